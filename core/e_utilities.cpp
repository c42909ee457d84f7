#include "core/e_utilities.h"

namespace kelvaro {
namespace {

float direction(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

engine::Vector3 EUtilities::ConvertDirection(engine::Vector3 v) { return {direction(v.x), direction(v.y), direction(v.z)}; }

engine::Vector2 EUtilities::ConvertDirection(engine::Vector2 v) { return {direction(v.x), direction(v.y)}; }

}  // namespace kelvaro
