/*
 * Runs actions either on the main thread or on detached threads of their own. The start-up hook
 * registers a scene-load handler, which starts a pump that drains the queue once per frame while
 * the engine is playing. ExecuteInThread feeds that queue or starts a thread at once. Exceptions
 * from actions are logged on both paths.
 */
#include "core/mn_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

#include "core/ext_task.h"
#include "core/varo_app.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "engine/tasks/wait.h"

namespace kelvaro {
namespace {

const engine::StartupHook registerHook(engine::StartupPhase::SubsystemRegistration, "MnThread.Register",
                                       &MnThread::Register);

bool playing() {
    auto* e = engine::Engine::tryCurrent();
    return e && e->isPlaying();
}

// Thread priorities as niceness: below normal is honoured; above normal needs rights we may not
// have, and is then left at normal.
void applyPriority(int priority) {
    static constexpr int niceness[] = {10, 5, 0, -5, -10};
    // A priority outside 0 to 4 counts as normal: 7 becomes 2, which gives niceness 0.
    if (priority < 0 || priority > 4) priority = 2;
    // On Linux niceness belongs to the single thread, so the thread's own id is needed to leave
    // the others alone.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, tid, niceness[priority]);
}

}  // namespace

ActionQueue& MnThread::actionQueue() {
    static ActionQueue queue;
    return queue;
}

void MnThread::Register() {
    VaroApp::InitAfterSceneLoad.Register(true, &MnThread::InitAfterSceneLoad, ViewCore::ConstClient, -10, false);
}

engine::Task<> MnThread::InitAfterSceneLoad(std::any) {
    // Not awaited, because the pump lasts as long as play does and would keep this handler from
    // finishing.
    ExtTask::NoWait(AsyncUpdate());
    co_await ExtTask::WaitInstant();
}

void MnThread::Drain() {
    std::function<void()> action;
    // Loops until the queue is empty, so an action must not requeue itself endlessly or the frame
    // would never end.
    while (actionQueue().TryDequeue(action)) {
        if (!action) continue;
        // One failing action must not stop the ones behind it.
        try {
            action();
        } catch (...) {
            engine::Log::exception(std::current_exception());
        }
    }
}

engine::Task<> MnThread::AsyncUpdate() {
    while (playing()) {
        co_await engine::nextFrame();
        Drain();
    }
}

void MnThread::ExecuteInThread(std::function<void()> call, bool useMainThread, int priority) {
    if (useMainThread) {
        actionQueue().Enqueue(std::move(call));
        return;
    }
    std::thread([call = std::move(call), priority] {
        applyPriority(priority);
        try {
            // An exception that escaped a thread's function would terminate the whole process.
            if (call) call();
        } catch (...) {
            engine::Log::exception(std::current_exception());
        }
    }).detach();
}

}  // namespace kelvaro
