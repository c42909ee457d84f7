#pragma once

#include <string>
#include <utility>
#include <variant>

namespace hexring {

// One analytics parameter: a name with a text, integer or floating-point value. Built once and
// then only read; lists of them travel by const reference.
class CustomParams {
public:
    enum class ParamType { String, Int, Double };
    using ValueType = std::variant<std::string, int, double>;

    CustomParams(std::string name, std::string value)
        : Name(std::move(name)), Type(ParamType::String), Value(std::move(value)) {}
    CustomParams(std::string name, int value) : Name(std::move(name)), Type(ParamType::Int), Value(value) {}
    // Money goes through here, converted from its 64-bit count.
    CustomParams(std::string name, double value) : Name(std::move(name)), Type(ParamType::Double), Value(value) {}

    bool operator==(const CustomParams&) const = default;

    std::string Name;
    ParamType Type;
    ValueType Value;
};

}  // namespace hexring
