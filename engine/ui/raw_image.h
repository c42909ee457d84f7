#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

// A texture drawn as it is over the rectangle: a texture by name, or a render target (a camera's
// output) by name, which wins when both are set. The UV rectangle picks the part shown.
class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    const std::string& texture() const { return _texture; }
    void setTexture(std::string texture) { _texture = std::move(texture); }
    const std::string& renderTarget() const { return _renderTarget; }
    void setRenderTarget(std::string target) { _renderTarget = std::move(target); }
    // The render target when set, else the texture.
    const std::string& source() const { return _renderTarget.empty() ? _texture : _renderTarget; }
    Rect uvRect() const { return _uvRect; }
    void setUvRect(Rect uv) { _uvRect = uv; }

    static constexpr auto fields() {
        return std::tuple_cat(graphicFields(),
                              std::make_tuple(field("texture", &RawImage::_texture),
                                              field("renderTarget", &RawImage::_renderTarget),
                                              field("uvRect", &RawImage::_uvRect)));
    }

private:
    std::string _texture;
    std::string _renderTarget;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
