/*
 * Keeps non-owning pointers to live slots in a function-local static, built on first use, so slots
 * that are themselves globals can register during static initialisation.
 */
#include "engine/signals/signal_registry.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<SignalSlotBase*>& slots() {
    static std::vector<SignalSlotBase*> all;
    return all;
}

}  // namespace

void SignalRegistry::add(SignalSlotBase* slot) { slots().push_back(slot); }

void SignalRegistry::remove(SignalSlotBase* slot) { std::erase(slots(), slot); }

void SignalRegistry::resetAll() {
    for (auto* slot : slots()) slot->clear();
}

}  // namespace engine
