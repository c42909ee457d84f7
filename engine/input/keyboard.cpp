#include "engine/input/keyboard.h"

namespace engine {

// A key held down repeats in the window's events; only the first counts as a press.
void Keyboard::press(Key key) {
    if (!_down.test(index(key))) _pressed.set(index(key));
    _down.set(index(key));
}

void Keyboard::release(Key key) { _down.reset(index(key)); }

}  // namespace engine
