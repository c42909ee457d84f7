#include "frontend/screenshot.h"

#include <algorithm>
#include <system_error>

#include <stb_image_write.h>

#include "engine/log.h"
#include "frontend/gl.h"

namespace frontend {

Screenshot Screenshot::capture(int width, int height) {
    Screenshot shot;
    if (width <= 0 || height <= 0) return shot;
    shot.width = width;
    shot.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> upsideDown(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    shot.rgba.resize(upsideDown.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(upsideDown.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    shot.rgba.data() + static_cast<std::size_t>(y) * row);
    }
    // The window shows no see-through pixels; the file should not have any either.
    for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
    return shot;
}

bool Screenshot::writePng(const std::filesystem::path& file) const {
    if (isEmpty()) {
        engine::Log::error("No frame was drawn, so there is no screenshot for " + file.string());
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".partial";
    if (!stbi_write_png(temporary.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        engine::Log::error("The screenshot cannot be written to " + file.string());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        engine::Log::error("The screenshot cannot be written to " + file.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace frontend
