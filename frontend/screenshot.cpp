/*
 * Takes a drawn frame from OpenGL to a PNG file in three steps. readBack copies the raw pixels
 * into a reusable buffer, of() turns them into an upright RGBA image, and writePng saves that.
 * Only readBack calls OpenGL, so the conversion and the writing need no current context. Bad sizes
 * travel along as an empty frame and an empty shot until writePng reports them.
 */
#include "frontend/screenshot.h"

#include <algorithm>
#include <system_error>

#include <stb_image_write.h>

#include "engine/log.h"
#include "frontend/gl.h"

namespace frontend {

void Screenshot::readBack(int width, int height, ReadBack& frame) {
    if (width <= 0 || height <= 0) {
        frame = {};
        return;
    }
    frame.width = width;
    frame.height = height;
    // No alpha: the window shows no see-through pixels, so the file has none either.
    frame.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // OpenGL pads rows to 4 bytes by default: a row 3 pixels wide would take 12 bytes instead of 9
    // and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
}

Screenshot Screenshot::of(const ReadBack& frame) {
    Screenshot shot;
    const auto w = static_cast<std::size_t>(std::max(frame.width, 0)), h = static_cast<std::size_t>(std::max(frame.height, 0));
    // Checked before the copy, which trusts the sizes when it reads the buffer.
    if (w == 0 || h == 0 || frame.rgb.size() < w * h * 3) return shot;
    shot.width = frame.width;
    shot.height = frame.height;
    shot.rgba.resize(w * h * 4);
    for (std::size_t y = 0; y < h; ++y) {
        // Rows are taken from the far end: with 4 rows, output row 0 comes from row 3.
        const std::uint8_t* from = frame.rgb.data() + (h - 1 - y) * w * 3;
        std::uint8_t* to = shot.rgba.data() + y * w * 4;
        for (std::size_t x = 0; x < w; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    return shot;
}

bool Screenshot::writePng(const std::filesystem::path& file) const {
    if (isEmpty()) {
        engine::Log::error("No frame was drawn, so there is no screenshot for " + file.string());
        return false;
    }
    // The temporary file lies beside the target, so the rename stays within one folder.
    std::filesystem::path temporary = file;
    temporary += ".partial";
    if (!stbi_write_png(temporary.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        engine::Log::error("The screenshot cannot be written to " + file.string());
        std::error_code ignored;
        // The error code overload keeps a failed clean-up from throwing.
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
