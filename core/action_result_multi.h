/*
 * Keeps the slots in a map keyed by view id, so a provider set under one id never answers for
 * another.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/action_result_base.h"

namespace kelvaro {

// One request slot per view id, each created empty on first use.
template <class R, class V>
class ActionResultMulti : public ActionResultBase<R, V> {
public:
    // Even Invoke or ClearView on an unknown id adds an entry, which stays until ClearAll.
    ActionResult<R, V>& GetActionResult(std::string_view viewId) override {
        auto it = actionResultMulti.find(viewId);
        if (it == actionResultMulti.end()) it = CreateId(viewId);
        return it->second;
    }
    // Destroys the slots themselves, so references returned earlier dangle.
    void ClearAll() override { actionResultMulti.clear(); }

    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, ActionResult<R, V>, std::less<>> actionResultMulti;

private:
    auto CreateId(std::string_view viewId) { return actionResultMulti.emplace(std::string(viewId), ActionResult<R, V>()).first; }
};

}  // namespace kelvaro
