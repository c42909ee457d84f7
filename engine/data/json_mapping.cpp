/*
 * Passes the text straight to JsonReader, whose depth limit and errors apply.
 */
#include "engine/data/json_mapping.h"

#include "engine/data/json_reader.h"

namespace engine {

Json JsonMapping::parse(std::string_view text) { return JsonReader::parse(text); }

}  // namespace engine
