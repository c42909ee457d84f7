#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/json_value.h"

namespace engine {

// Reads JSON text that comes from outside the code: remote documents, save files, preferences,
// content. A value nested deeper than `MaxDepth` is refused before anything recurses over it,
// and an object is built in time that grows with its size, however many members it has (the
// insertion-ordered object searches its members on every insert). A member named twice keeps the
// first one's place and the last one's value.
class JsonReader {
public:
    static constexpr int MaxDepth = 256;

    // Throws JsonMappingError for text that is not one JSON value or is nested too deep.
    static Json parse(std::string_view text);
    // The same into nlohmann's sorted object, for readers that want their keys in order.
    static nlohmann::json parseSorted(std::string_view text);
};

}  // namespace engine
