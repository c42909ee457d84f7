/*
 * Loads a sprite when its name is first asked for, uploads it as an RGBA texture and answers later
 * requests from the map, where an id of 0 stands for a failed load.
 */
#include "frontend/texture_cache.h"

namespace frontend {

// The OpenGL context must still be current here.
TextureCache::~TextureCache() {
    for (auto& [name, t] : _textures) {
        if (t.id) glDeleteTextures(1, &t.id);
    }
}

const TextureCache::Texture* TextureCache::get(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = _textures.find(name); it != _textures.end()) return it->second.id ? &it->second : nullptr;
    // The entry goes in before the load, so a failure leaves its id at 0 and the next request
    // returns null without trying again.
    Texture& t = _textures[std::string(name)];
    auto image = SpriteImage::load(_root, name);
    if (!image) return nullptr;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
    t.width = image->width;
    t.height = image->height;
    t.border = image->border;
    return &t;
}

}  // namespace frontend
