/*
 * Puts the classic locale in force for both C++ and C number handling. A start-up hook applies it
 * and registers handlers for scene load, pause and focus, which apply it again. All of them go
 * through FixCultureInfo, where a shared time stamp skips repeats at the same clock reading.
 */
#include "core/helper.h"

#include <clocale>
#include <iostream>

#include "core/ext_task.h"
#include "core/varo_app.h"
#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/scene/startup_hooks.h"

namespace kelvaro {
namespace {

const engine::StartupHook registerHook(engine::StartupPhase::SubsystemRegistration, "Helper.Register", &Helper::Register);

// Gives 0 while there is no engine. The stamp starts at -1, so the first call still gets past the
// time check.
float unscaledNow() {
    auto* e = engine::Engine::tryCurrent();
    return e ? e->clock().unscaledTime() : 0.0f;
}

}  // namespace

void Helper::Register() {
    FixCultureInfo();
    VaroApp::InitBeforeSceneLoad.Register(true, &Helper::InitBeforeSceneLoad, ViewCore::ConstClient, -11, false);
    VaroApp::OnApplication_Pause.Register(true, &Helper::OnApplication_Pause, ViewCore::ConstClient, -10, false);
    VaroApp::OnApplication_Focus.Register(true, &Helper::OnApplication_Focus, ViewCore::ConstClient, -10, false);
}

void Helper::FixCultureInfo() {
    if (!customCulture) customCulture = std::locale::classic();
    const float now = unscaledNow();
    // Already applied at this moment of the clock.
    if (engine::Mathf::approximately(now, timeFixCultureInfo)) return;
    timeFixCultureInfo = now;
    std::locale::global(*customCulture);
    std::setlocale(LC_ALL, "C");
    // A new global locale reaches only streams built afterwards; the standard streams already
    // exist and keep their old one until imbued.
    for (std::ios_base* stream : {static_cast<std::ios_base*>(&std::cout), static_cast<std::ios_base*>(&std::cerr),
                                  static_cast<std::ios_base*>(&std::clog)}) {
        stream->imbue(*customCulture);
    }
}

engine::Task<> Helper::InitBeforeSceneLoad(std::any) {
    FixCultureInfo();
    co_await ExtTask::WaitInstant();
}

engine::Task<> Helper::OnApplication_Pause(bool) {
    FixCultureInfo();
    co_await ExtTask::WaitInstant();
}

engine::Task<> Helper::OnApplication_Focus(bool) {
    FixCultureInfo();
    co_await ExtTask::WaitInstant();
}

}  // namespace kelvaro
