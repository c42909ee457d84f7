#pragma once

namespace hexring {

// Something whose running effect can be ended for good.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace hexring
