#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include <stb_image.h>

namespace testing_support {

using Rgb = std::array<float, 3>;

// A PNG read back as 8-bit RGB, rows from the top as the window showed them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // None when the file is missing or no PNG.
    static std::optional<Picture> load(const std::filesystem::path& file) {
        Picture pic;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &pic.width, &pic.height, &channels, 3);
        if (!data) return std::nullopt;
        pic.rgb.assign(data, data + static_cast<std::size_t>(pic.width) * pic.height * 3);
        stbi_image_free(data);
        return pic;
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {static_cast<float>(rgb[i]), static_cast<float>(rgb[i + 1]), static_cast<float>(rgb[i + 2])};
    }
};

inline bool near(Rgb got, Rgb want, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(got[i] - want[i]) > tolerance) return false;
    }
    return true;
}

inline Rgb scaled(Rgb c, float k) { return {c[0] * k, c[1] * k, c[2] * k}; }

}  // namespace testing_support
