#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace frontend {

// A frame's pixels, RGBA with the top row first, as a PNG file wants them.
class Screenshot {
public:
    // A frame as the driver hands it over: RGB, bottom row first, rows unpadded.
    struct ReadBack {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgb;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The current framebuffer's back buffer, `width` x `height` pixels from its bottom left, into
    // `frame`, whose room is kept from one frame to the next: cheap enough for every frame.
    static void readBack(int width, int height, ReadBack& frame);
    // Turned the right way up and opaque, as the window showed it.
    static Screenshot of(const ReadBack& frame);
    bool isEmpty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    // Written whole or not at all (through a temporary file); false, logged, when it cannot be.
    bool writePng(const std::filesystem::path& file) const;
};

}  // namespace frontend
