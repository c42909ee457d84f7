#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace hexring {

// The spawn a pooled object is out on. The pool lends a copy out again as soon as it is back, so a
// flow that outlives its spawn asks its lease before it touches the copy.
class PoolLease {
public:
    // Notes the spawn `object` is out on now (0 for an object that never came from the pool).
    void Take(const engine::GameObject& object);
    std::uint64_t Spawn() const { return _spawn; }

    // Still out on `spawn`; a copy that never came from the pool holds while `live`.
    static bool Holds(const engine::GameObject& object, std::uint64_t spawn, bool live);
    // Its tweens go with it: a move still running would carry the next spawn away.
    static void Return(engine::GameObject& object, std::uint64_t spawn);

private:
    std::uint64_t _spawn = 0;
};

}  // namespace hexring
