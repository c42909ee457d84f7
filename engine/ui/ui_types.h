#pragma once

namespace engine {

// The UI components under their type names, so screens can be documents. Every UI component's
// constructor calls `ensureRegistered`, which keeps the registrations linked in wherever the
// toolkit is used.
class UiTypes {
public:
    static void ensureRegistered();
};

}  // namespace engine
