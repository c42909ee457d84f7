#pragma once

#include <vector>

#include "engine/services/debug_options.h"

namespace kelvaro {

// The core debug options, category "KelVaro" of the debug options panel.
class SROptionsVaroCore {
public:
    static constexpr const char* category = "KelVaro";

    static SROptionsVaroCore& ins();
    int clickDelete = 0;

    // Start-up hook after the first scene loads.
    static void Init();
    void PrintInfo();
    // Wipes everything and quits on the fifth press.
    void DeleteSave_x5();

    std::vector<engine::DebugOptions::Option> Options();
};

}  // namespace kelvaro
