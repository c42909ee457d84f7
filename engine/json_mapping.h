#pragma once

#include <string>
#include <string_view>

#include "engine/json_value.h"

namespace engine {

// Records to JSON text and back through their declared fields. Numbers are written and read in
// the "C" form whatever the locale; 64-bit integers stay exact; enumerations are numbers. A value
// that does not fit its field throws JsonMappingError naming the member.
class JsonMapping {
public:
    template <class T>
    static std::string write(const T& value, bool indented = false) {
        return toJson(value).dump(indented ? 2 : -1);
    }

    // A fresh value: members the text leaves out take their empty value.
    template <class T>
    static T read(const Json& json) {
        T value = emptyValue<T>();
        fromJson(json, value);
        return value;
    }
    template <class T>
    static T read(std::string_view text) {
        return read<T>(parse(text));
    }

    // Into an existing record: members the text leaves out keep their value.
    template <FieldRecord T>
    static void overwrite(T& target, const Json& json) {
        JsonValue<T>::overwrite(json, target);
    }
    template <FieldRecord T>
    static void overwrite(T& target, std::string_view text) {
        overwrite(target, parse(text));
    }

    // Text to a JSON value; malformed text throws JsonMappingError.
    static Json parse(std::string_view text);
};

}  // namespace engine
