/*
 * Forwards each call to the slot that GetActionResult returns, so a subclass decides only how view
 * ids map to slots and how all are cleared.
 */
#pragma once

#include <string_view>

#include "core/action_result.h"
#include "core/view_core.h"

namespace kelvaro {

// Addresses one request slot per view id.
template <class R, class V>
class ActionResultBase {
public:
    virtual ~ActionResultBase() = default;

    // A reference, because Set and ClearView change the slot in place; a copy would lose the
    // provider.
    virtual ActionResult<R, V>& GetActionResult(std::string_view viewId) = 0;
    virtual void ClearAll() = 0;

    void Set(const TaskResultDelegate<R, V>& call, std::string_view viewId = ViewCore::ConstClient) {
        GetActionResult(viewId).Set(call);
    }
    engine::Task<R> Invoke(V value, std::string_view viewId = ViewCore::ConstClient) {
        return GetActionResult(viewId).Invoke(std::move(value));
    }
    void ClearView(std::string_view viewId = ViewCore::ConstClient) { GetActionResult(viewId).Clear(); }
};

}  // namespace kelvaro
