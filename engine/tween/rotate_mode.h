#pragma once

namespace engine {

// How a rotation tween reads its end value (Euler angles in degrees).
enum class RotateMode {
    // To the end rotation the short way on each axis: never more than half a turn per axis.
    Fast,
    // Straight from the start angles to the end angles: 720 about y turns twice.
    FastBeyond360,
    // Adds the angles to the start rotation about the axes of the tween's space (world for
    // world rotations, the parent's for local ones); beyond 360 as well.
    WorldAxisAdd,
    // Adds the angles about the object's own axes; beyond 360 as well.
    LocalAxisAdd,
};

}  // namespace engine
