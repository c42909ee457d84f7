#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "frontend/gl.h"
#include "frontend/sprite_image.h"

namespace frontend {

// GPU textures of sprites by name, uploaded on first use and kept until the cache goes. A sprite
// that cannot be loaded is logged once and reads as none from then on.
class TextureCache {
public:
    struct Texture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
        SpriteImage::Border border;
    };

    explicit TextureCache(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for an empty name or a sprite that cannot be loaded; valid until the cache goes.
    const Texture* get(std::string_view name);

private:
    std::filesystem::path _root;
    std::map<std::string, Texture, std::less<>> _textures;
};

}  // namespace frontend
