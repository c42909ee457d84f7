/*
 * Turns scene objects, transforms and raw addresses into plain comparable ids, and renders any id
 * as text for log lines.
 */
#include "engine/tween/tween_id.h"

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

TweenId::TweenId(const Object& object) : _kind(Kind::Object), _value(object.instanceId()) {}

TweenId::TweenId(const Transform& transform) : TweenId(static_cast<const Object&>(transform.gameObject())) {}

TweenId TweenId::identity(const void* address) {
    TweenId id;
    id._kind = Kind::Identity;
    // An object's instance id may be the same number as this; the kind keeps the two ids unequal,
    // since equality compares both.
    id._value = reinterpret_cast<std::uintptr_t>(address);
    return id;
}

std::string TweenId::describe() const {
    switch (_kind) {
        case Kind::None: return "(no id)";
        case Kind::Text: return "\"" + _text + "\"";
        case Kind::Object: return "object #" + std::to_string(_value);
        case Kind::Identity: return "identity " + std::to_string(_value);
    }
    return "?";
}

}  // namespace engine
