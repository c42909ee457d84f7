#pragma once

#include "engine/signals/delegate.h"
#include "engine/tasks/task.h"

namespace kelvaro {

// An asynchronous handler: takes one V, returns a task. Equal when it binds the same function
// to the same target.
template <class V>
using TaskDelegate = engine::Delegate<engine::Task<>(V)>;

// An asynchronous provider: takes one V, returns a task that yields an R.
template <class R, class V>
using TaskResultDelegate = engine::Delegate<engine::Task<R>(V)>;

}  // namespace kelvaro
