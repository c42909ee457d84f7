#pragma once

#include "core/action_result_base.h"

namespace kelvaro {

// One request slot that serves every view id.
template <class R, class V>
class ActionResultSingle : public ActionResultBase<R, V> {
public:
    ActionResult<R, V>& GetActionResult(std::string_view) override { return actionResultSingle; }
    void ClearAll() override { actionResultSingle.Clear(); }

    ActionResult<R, V> actionResultSingle;
};

}  // namespace kelvaro
