/*
 * Keeps a list of named checks, runs them in the order they were added and flattens their findings
 * into one list of lines. A startup hook triggers the run after the scene load and sends each line
 * to the error log.
 */
#include "game/foundation/data/content_validator.h"

#include <exception>
#include <utility>

#include "engine/log.h"
#include "engine/scene/startup_hooks.h"

namespace hexring {
namespace {

// A function-local static exists from its first use, so static objects in other files can register
// before this file's own statics are initialised.
std::vector<std::pair<std::string, ContentValidator::Check>>& checks() {
    static std::vector<std::pair<std::string, ContentValidator::Check>> all;
    return all;
}

// The shipped content is checked once the first scene has loaded its assets' folders.
const engine::StartupHook validateHook(engine::StartupPhase::AfterSceneLoad, "ContentValidator.RunAndLog",
                                       [] { ContentValidator::RunAndLog(); }, 200);

}  // namespace

void ContentValidator::AddCheck(std::string name, Check check) { checks().emplace_back(std::move(name), std::move(check)); }

std::vector<std::string> ContentValidator::Run() {
    std::vector<std::string> out;
    for (const auto& [name, check] : checks()) {
        Report report;
        try {
            check(report);
        } catch (const std::exception& e) {
            // A throwing check keeps the problems it had already reported, and the checks after it
            // still run.
            report.problem(std::string("the check failed: ") + e.what());
        }
        for (const auto& p : report.problems()) out.push_back(name + ": " + p);
    }
    return out;
}

bool ContentValidator::RunAndLog() {
    const auto problems = Run();
    for (const auto& p : problems) engine::Log::error("Content: " + p);
    return problems.empty();
}

}  // namespace hexring
