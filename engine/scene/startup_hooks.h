#pragma once

#include <string>
#include <vector>

namespace engine {

// The load phases in which the engine calls start-up hooks, in the order it calls them.
enum class StartupPhase { SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

// Hooks registered at static initialisation, run by the engine around the first scene load.
// Within a phase they run by `order`, then by name, so a run never depends on link order.
class StartupHooks {
public:
    using Hook = void (*)();
    struct Entry {
        StartupPhase phase;
        int order;
        std::string name;
        Hook hook;
    };

    static void add(StartupPhase phase, std::string name, Hook hook, int order = 0);
    static std::vector<Entry> inPhase(StartupPhase phase);
    // Runs a phase's hooks; a hook that throws is logged and the next one runs.
    static void run(StartupPhase phase);
};

// Registers a hook from a static object in the file that owns it.
struct StartupHook {
    StartupHook(StartupPhase phase, const char* name, StartupHooks::Hook hook, int order = 0) {
        StartupHooks::add(phase, name, hook, order);
    }
};

}  // namespace engine
