/*
 * Turns a sprite name into a file path, decodes the PNG there and adds the border from its
 * settings file. Without pixels there is no sprite, while bad settings are logged and cost only
 * the border. fileOf does the name checks for load, and works on the path's text without looking
 * at the disk.
 */
#include "frontend/sprite_image.h"

#include <string>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/data/file_system.h"
#include "engine/data/json_mapping_error.h"
#include "engine/data/json_reader.h"
#include "engine/log.h"

namespace frontend {

std::optional<std::filesystem::path> SpriteImage::fileOf(const std::filesystem::path& contentRoot, std::string_view name) {
    const std::filesystem::path relative{std::string(name)};
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    // Compares whole path parts, so "ui/../x" is refused while "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    std::filesystem::path file = contentRoot / "sprites" / relative;
    // Appended rather than set as the extension, so "hero.v2" becomes "hero.v2.png" and keeps its
    // ".v2".
    file += ".png";
    return file;
}

std::optional<SpriteImage> SpriteImage::load(const std::filesystem::path& contentRoot, std::string_view name) {
    const auto file = fileOf(contentRoot, name);
    if (!file) {
        engine::Log::error("The sprite name '" + std::string(name) + "' is not a path under content/sprites");
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count 4 bytes per
    // pixel; channels receives the file's own count and is not used.
    stbi_uc* pixels = stbi_load(file->string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        engine::Log::error("The sprite " + std::string(name) + " cannot be read from " + file->string() + ": " +
                           (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return std::nullopt;
    }
    SpriteImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // The decoder's buffer is copied by now and has to be released through stb.
    stbi_image_free(pixels);

    std::filesystem::path meta = *file;
    meta.replace_extension(".json");
    if (std::filesystem::exists(meta)) {
        nlohmann::json json;
        try {
            json = engine::JsonReader::parseSorted(engine::FileSystem::readFile(meta).value_or(""));
        } catch (const engine::JsonMappingError&) {
            // A discarded value is not an object, so text that does not parse ends in the same
            // error branch as a wrong shape.
            json = nlohmann::json::value_t::discarded;
        }
        const auto border = json.is_object() ? json.find("border") : json.end();
        if (json.is_object() && border != json.end() && border->is_object()) {
            // A side that is absent, not a number or negative counts as 0: {"left": 8, "top": -2}
            // gives a left border of 8 and no others.
            auto side = [&](const char* key) {
                auto it = border->find(key);
                return it != border->end() && it->is_number() ? std::max(0.0f, it->get<float>()) : 0.0f;
            };
            image.border = {side("left"), side("bottom"), side("right"), side("top")};
        } else {
            engine::Log::error("The sprite settings " + meta.string() + " are not {\"border\": {...}}; the sprite has no border");
        }
    }
    return image;
}

}  // namespace frontend
