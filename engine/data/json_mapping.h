#pragma once

#include <string>
#include <string_view>

#include "engine/data/json_value.h"

namespace engine {

// Records to JSON text and back through their declared fields. Numbers are written and read in
// the "C" form whatever the locale; 64-bit integers stay exact; enumerations are numbers. A value
// that does not fit its field throws JsonMappingError naming the member.
class JsonMapping {
public:
    // Text that is not UTF-8 cannot be written and throws JsonMappingError.
    template <class T>
    static std::string write(const T& value, bool indented = false) {
        const Json json = toJson(value);
        try {
            return json.dump(indented ? 2 : -1);
        } catch (const Json::exception& e) {
            throw JsonMappingError(std::string("cannot write JSON: ") + e.what());
        }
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
    // Text, not a JSON string value, whatever converts to both.
    template <class T>
    static T read(const std::string& text) {
        return read<T>(std::string_view(text));
    }
    template <class T>
    static T read(const char* text) {
        return read<T>(std::string_view(text));
    }

    // Into an existing record: members the text leaves out keep their value, in nested records
    // and in the elements of lists and maps the text lists again too.
    template <FieldRecord T>
    static void overwrite(T& target, const Json& json) {
        JsonValue<T>::overwrite(json, target);
    }
    template <FieldRecord T>
    static void overwrite(T& target, std::string_view text) {
        overwrite(target, parse(text));
    }
    template <FieldRecord T>
    static void overwrite(T& target, const std::string& text) {
        overwrite(target, std::string_view(text));
    }
    template <FieldRecord T>
    static void overwrite(T& target, const char* text) {
        overwrite(target, std::string_view(text));
    }

    // Text to a JSON value; malformed or too deeply nested text throws JsonMappingError.
    static Json parse(std::string_view text);
};

}  // namespace engine
