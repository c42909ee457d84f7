/*
 * Detaches the queue before running it, so a report can queue more without disturbing the loop.
 */
#include "engine/services/deferred_reports.h"

#include <utility>

#include "engine/scene/world.h"

namespace engine {

void DeferredReports::runDue() {
    if (_due.empty()) return;
    auto due = std::move(_due);
    _due.clear();
    for (auto& report : due) World::guarded(report);
}

}  // namespace engine
