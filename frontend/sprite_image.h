#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace frontend {

// A sprite's pixels, decoded from content/sprites/<name>.png (RGBA, top row first), and its
// nine-slice border in pixels from an optional <name>.json beside it:
// {"border": {"left": L, "bottom": B, "right": R, "top": T}}.
class SpriteImage {
public:
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool isEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    };

    // The file of a sprite name under the content folder; none for a name that climbs out of it.
    static std::optional<std::filesystem::path> fileOf(const std::filesystem::path& contentRoot, std::string_view name);
    // None, logged, when the file is missing or does not decode.
    static std::optional<SpriteImage> load(const std::filesystem::path& contentRoot, std::string_view name);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Border border;
};

}  // namespace frontend
