#pragma once

#include <any>
#include <locale>
#include <optional>

#include "engine/tasks/task.h"

namespace kelvaro {

// Keeps number formatting and parsing in the classic "C" form, with "." as the decimal
// separator, whatever the device's locale: from the first moment of the process and again after
// every pause and focus change.
class Helper {
public:
    static inline std::optional<std::locale> customCulture;
    static inline float timeFixCultureInfo = -1.0f;

    // Start-up hook of the subsystem-registration phase.
    static void Register();
    static void FixCultureInfo();

    static engine::Task<> InitBeforeSceneLoad(std::any value);
    static engine::Task<> OnApplication_Pause(bool paused);
    static engine::Task<> OnApplication_Focus(bool focused);
};

}  // namespace kelvaro
