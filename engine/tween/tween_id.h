#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Transform;

// What a tween is known by: nothing, a string, a scene object or a raw identity. Objects are
// kept as their instance id and raw identities as a number, so an id never dangles and is never
// dereferenced. A Transform stands for its GameObject, as transform tweens target the object.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    TweenId(std::string_view text) : TweenId(std::string(text)) {}
    TweenId(const char* text) : TweenId(std::string(text ? text : "")) {}
    TweenId(const Object& object);
    TweenId(const Transform& transform);
    // Any address as an identity; it is compared, never followed.
    static TweenId identity(const void* address);

    bool empty() const { return _kind == Kind::None; }
    bool operator==(const TweenId& other) const {
        return _kind == other._kind && _value == other._value && _text == other._text;
    }
    // For log lines.
    std::string describe() const;

private:
    enum class Kind : std::uint8_t { None, Text, Object, Identity };

    Kind _kind = Kind::None;
    std::uint64_t _value = 0;
    std::string _text;
};

}  // namespace engine
