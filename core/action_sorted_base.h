/*
 * Routes event calls to the ActionSorted that a derived class picks for a view id, so callers use
 * the same interface whether ids have separate events or share one. The forwarding methods resolve
 * their target through GetActionSorted on each call and hold no state here. Calls that leave the
 * id out meet at ViewCore::ConstClient.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/action_sorted.h"
#include "core/view_core.h"

namespace kelvaro {

// Addresses one ordered event per view id.
template <class V>
class ActionSortedBase {
public:
    virtual ~ActionSortedBase() = default;

    // Returns a reference into the implementer's own storage, so it has to yield an event for
    // whatever id comes in. ActionSortedMulti creates a missing one, which means that even
    // GetBuffer or ClearView can add an entry there.
    virtual ActionSorted<V>& GetActionSorted(std::string_view viewId) = 0;
    virtual void ClearAll() = 0;

    void Register(bool isRegister, const TaskDelegate<V>& call, std::string_view viewId = ViewCore::ConstClient,
                  std::int32_t order = 0, bool canBuffer = false) {
        GetActionSorted(viewId).Register(isRegister, call, order, canBuffer);
    }
    engine::Task<> Invoke(V value, std::string_view viewId = ViewCore::ConstClient, bool canBuffer = false) {
        return GetActionSorted(viewId).Invoke(std::move(value), canBuffer);
    }
    engine::Task<> InvokeFirst(V value, std::string_view viewId = ViewCore::ConstClient) {
        return GetActionSorted(viewId).InvokeFirst(std::move(value));
    }
    engine::Task<> InvokeLast(V value, std::string_view viewId = ViewCore::ConstClient) {
        return GetActionSorted(viewId).InvokeLast(std::move(value));
    }
    void SetBuffer(V value, std::string_view viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).SetBuffer(std::move(value));
    }
    V GetBuffer(std::string_view viewId = ViewCore::ConstClient) { return GetActionSorted(viewId).GetBuffer(); }
    void ClearBuffer(std::string_view viewId = ViewCore::ConstClient) { GetActionSorted(viewId).ClearBuffer(); }
    void ClearOrder(std::int32_t order, std::string_view viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).ClearOrder(order);
    }
    // Empties the event behind one id. Where one event serves all ids, this clears it for the
    // others too.
    void ClearView(std::string_view viewId = ViewCore::ConstClient) { GetActionSorted(viewId).Clear(); }
};

}  // namespace kelvaro
