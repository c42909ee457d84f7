#pragma once

namespace engine {

// How an image fills its rectangle.
enum class ImageType {
    Simple = 0,  // the sprite stretched over it
    Sliced = 1,  // nine-sliced: corners kept, edges and middle stretched
    Tiled = 2,
    Filled = 3,  // only the fill amount of it, along the fill method
};

}  // namespace engine
