/*
 * Puts two buttons on the debug options panel, one that prints the build number and one that wipes
 * the saves. A start-up hook runs Init(), which prints once and then registers the buttons. Both
 * act on the single shared instance, which also keeps the press count.
 */
#include "core/sr_options_varo_core.h"

#include <string>

#include "core/common.h"
#include "core/kelvaro_settings.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"

namespace kelvaro {
namespace {

const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "SROptionsVaroCore.Init", &SROptionsVaroCore::Init);

}  // namespace

SROptionsVaroCore& SROptionsVaroCore::ins() {
    static SROptionsVaroCore options;
    return options;
}

void SROptionsVaroCore::Init() {
    ins().PrintInfo();
    engine::Engine::current().debugOptions().addContainer(ins().Options());
}

void SROptionsVaroCore::PrintInfo() {
    if (auto* settings = KelvaroSettings::ins()) engine::Log::warning("buildNumber:" + std::to_string(settings->buildNumber));
}

void SROptionsVaroCore::DeleteSave_x5() {
    // The count before this press: the first four presses see 0 to 3 and only print, the fifth
    // sees 4 and wipes.
    const int before = clickDelete++;
    if (before == 4) Common::DeleteAllSaveAndQuit();
    else PrintInfo();
}

std::vector<engine::DebugOptions::Option> SROptionsVaroCore::Options() {
    using Option = engine::DebugOptions::Option;
    Option print{category, "PrintInfo", Option::Kind::Button, {}, {}, [] { ins().PrintInfo(); }};
    Option wipe{category, "DeleteSave_x5", Option::Kind::Button, {}, {}, [] { ins().DeleteSave_x5(); }};
    return {print, wipe};
}

}  // namespace kelvaro
