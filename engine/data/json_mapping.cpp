#include "engine/data/json_mapping.h"

namespace engine {

Json JsonMapping::parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw JsonMappingError(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace engine
