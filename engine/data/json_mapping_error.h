#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A JSON value that does not fit the field it is read into; the message names the member path.
class JsonMappingError : public std::runtime_error {
public:
    explicit JsonMappingError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
