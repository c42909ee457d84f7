#pragma once

#include <memory>
#include <string>

#include "engine/data/asset_ref.h"
#include "engine/ui/fill_method.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_type.h"
#include "engine/ui/ui_material.h"

namespace engine {

// A sprite (by name) drawn over the rectangle, tinted by the colour: simple, sliced, tiled or
// filled by a fill amount in [0, 1] along a fill method from a fill origin. It may carry a
// material; giving it its own copy leaves the shared one alone.
class Image : public ComponentOf<Image, Graphic> {
public:
    const std::string& sprite() const { return _sprite; }
    void setSprite(std::string sprite) { _sprite = std::move(sprite); }
    ImageType type() const { return _type; }
    void setType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void setFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    // Kept in [0, 1]; a value that is not finite is refused with a logged error.
    void setFillAmount(float amount);
    int fillOrigin() const { return _fillOrigin; }
    void setFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void setFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool preserveRatio() const { return _preserveRatio; }
    void setPreserveRatio(bool preserve) { _preserveRatio = preserve; }

    // Its own material when given one, else the shared asset; null when it has neither.
    UiMaterial* material() const;
    void setMaterial(std::shared_ptr<UiMaterial> material) { _ownMaterial = std::move(material); }
    // The shared asset by resource path (its own material is dropped).
    void setSharedMaterial(std::string path);

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::tuple_cat(graphicFields(),
                              std::make_tuple(field("sprite", &Image::_sprite), field("type", &Image::_type),
                                              field("fillMethod", &Image::_fillMethod), field("fillAmount", &Image::_fillAmount),
                                              field("fillOrigin", &Image::_fillOrigin),
                                              field("fillClockwise", &Image::_fillClockwise),
                                              field("preserveRatio", &Image::_preserveRatio),
                                              field("material", &Image::_material)));
    }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveRatio = false;
    AssetRef<UiMaterial> _material;
    std::shared_ptr<UiMaterial> _ownMaterial;
};

}  // namespace engine
