#pragma once

#include <bitset>

#include "engine/input/key.h"

namespace engine {

// The state of the keyboard as the window reports it: which keys are held, and which went down
// since the last frame ended. Without a window no key is ever down.
class Keyboard {
public:
    void press(Key key);
    void release(Key key);

    bool isDown(Key key) const { return _down.test(index(key)); }
    // Down in this frame, held or already let go again.
    bool wasPressedThisFrame(Key key) const { return _pressed.test(index(key)); }

    // The engine calls it at the end of every frame.
    void endFrame() { _pressed.reset(); }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    std::bitset<KeyCount> _down;
    std::bitset<KeyCount> _pressed;
};

}  // namespace engine
