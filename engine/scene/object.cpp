/*
 * Gives objects their ids from one atomic counter and ties tasks to an object's life through weak
 * pointers, so the object does not keep its tasks alive.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <atomic>

#include "engine/tasks/task_scheduler.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextInstanceId{1};

}  // namespace

Object::Object(std::string name) : _name(std::move(name)), _instanceId(g_nextInstanceId++) {}

Object::~Object() = default;

void Object::bindTask(const std::shared_ptr<TaskStateBase>& task) {
    if (_boundTasks.size() >= _pruneAt) {
        std::erase_if(_boundTasks, [](const auto& w) { return w.expired(); });
        // The next sweep waits for twice the survivors, at least 8: 3 left gives 8, 10 left gives
        // 20.
        _pruneAt = std::max<std::size_t>(8, _boundTasks.size() * 2);
    }
    _boundTasks.push_back(task);
}

std::size_t Object::boundTaskCount() const {
    return static_cast<std::size_t>(std::count_if(_boundTasks.begin(), _boundTasks.end(), [](const auto& w) {
        auto s = w.lock();
        return s && !s->done();
    }));
}

void Object::markDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    // The flag is already set and the list moved out, so a nested call returns at once and a
    // bindTask during the kills cannot disturb the loop.
    auto tasks = std::move(_boundTasks);
    _boundTasks.clear();
    for (auto& weak : tasks) {
        if (auto state = weak.lock()) TaskScheduler::kill(state);
    }
}

}  // namespace engine
