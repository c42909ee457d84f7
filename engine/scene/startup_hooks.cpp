/*
 * Collects hooks in one process-wide list and runs those of a phase, sorted, each behind its own
 * catch.
 */
#include "engine/scene/startup_hooks.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"

namespace engine {
namespace {

std::vector<StartupHooks::Entry>& registry() {
    // Made on first use, so static objects in other files can add hooks whatever the order of
    // static initialisation.
    static std::vector<StartupHooks::Entry> hooks;
    return hooks;
}

}  // namespace

void StartupHooks::add(StartupPhase phase, std::string name, Hook hook, int order) {
    registry().push_back({phase, order, std::move(name), hook});
}

std::vector<StartupHooks::Entry> StartupHooks::inPhase(StartupPhase phase) {
    std::vector<Entry> out;
    for (const auto& e : registry()) {
        if (e.phase == phase) out.push_back(e);
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    return out;
}

void StartupHooks::run(StartupPhase phase) {
    // inPhase returns copies, so a hook may add others without disturbing this loop.
    for (const auto& e : inPhase(phase)) {
        try {
            e.hook();
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }
}

}  // namespace engine
