/*
 * Keeps the fill amount finite and clamped, whether it is set by a caller or loaded, and picks
 * which of two materials applies.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/log.h"
#include "engine/math/mathf.h"

namespace engine {

void Image::setFillAmount(float amount) {
    if (!std::isfinite(amount)) {
        Log::error("Image: a fill amount that is not finite is refused");
        return;
    }
    _fillAmount = Mathf::clamp01(amount);
}

UiMaterial* Image::material() const {
    if (_ownMaterial) return _ownMaterial.get();
    return _material.get();
}

void Image::setSharedMaterial(std::string path) {
    // material() prefers the own copy, so keeping it would hide the asset set here.
    _ownMaterial.reset();
    _material = AssetRef<UiMaterial>(std::move(path));
}

void Image::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    // Loaded data has not been through the setter, so it is clamped here; NaN or infinity becomes
    // 1.
    setFillAmount(std::isfinite(_fillAmount) ? _fillAmount : 1.0f);
}

}  // namespace engine
