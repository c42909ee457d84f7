#pragma once

namespace engine {

// Which properties of a rect transform a layout component sets, as bit flags.
namespace DrivenProperties {
enum : unsigned {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    SizeDeltaX = 1u << 6,
    SizeDeltaY = 1u << 7,
    PivotX = 1u << 8,
    PivotY = 1u << 9,
    Rotation = 1u << 10,
    Scale = 1u << 11,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
};
}  // namespace DrivenProperties

}  // namespace engine
