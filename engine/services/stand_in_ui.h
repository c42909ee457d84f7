#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

// The few widgets the service stand-ins draw themselves (ads, the banner), built in code since
// the engine carries no content of its own.
namespace stand_in_ui {

// A coloured rectangle between two anchor points of its parent, filling them.
Image& panel(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Color color);
// A centred label filling its parent.
Text& label(GameObject& parent, const std::string& name, const std::string& text, float fontSize);
// A labelled button of `size` with its centre at `anchor` of its parent.
Button& button(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size);

}  // namespace stand_in_ui
}  // namespace engine
