#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component_of.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Graphic;

// A screen-space surface that draws the graphics of its subtree. A root canvas (one with no
// canvas above it) covers the screen: its rectangle is the screen divided by its scale factor and
// its transform scales that back up, so the UI below it is laid out in canvas units. Canvases draw
// in order of their sorting order, lowest first, those of equal order in the order they were
// enabled; a nested canvas draws with the canvas above it unless it overrides sorting.
class Canvas : public ComponentOf<Canvas> {
public:
    Canvas();

    // A new object with a canvas (and a rect transform) at the root.
    static Canvas& create(const std::string& name, int sortingOrder = 0);

    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }
    float scaleFactor() const { return _scaleFactor; }
    // Factors of 0 or less, or not finite, are refused with a logged error.
    void setScaleFactor(float factor);
    bool overrideSorting() const { return _overrideSorting; }
    void setOverrideSorting(bool value) { _overrideSorting = value; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // A root canvas, or a nested one that overrides sorting.
    bool drawsSeparately() const;
    // Its position among the canvases drawing now, 0 first; -1 when it does not draw on its own.
    int renderOrder() const;

    // The canvases drawing now, in drawing order.
    static std::vector<Canvas*> drawOrder();
    // Re-fits root canvases to the screen when it or their scale factor changed.
    static void refreshAll();

    // A graphic as this canvas draws it: the alpha its canvas groups give it and, under rect masks
    // (on it or above it, inside the canvas or out), the part of the screen their rectangles leave.
    struct DrawnGraphic {
        Graphic* graphic = nullptr;
        float groupAlpha = 1.0f;
        bool clipped = false;
        Vector2 clipMin;  // past clipMax on an axis where the masks do not overlap
        Vector2 clipMax;
    };

    // The hits of this canvas at a screen point, topmost first, appended to `out`.
    void raycast(Vector2 point, std::vector<RaycastResult>& out) const;
    // What this canvas draws, first to last.
    std::vector<DrawnGraphic> graphicsInDrawOrder() const;

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::make_tuple(field("sortingOrder", &Canvas::_sortingOrder), field("scaleFactor", &Canvas::_scaleFactor),
                               field("overrideSorting", &Canvas::_overrideSorting));
    }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    template <class Visit>
    void walk(Visit&& visit) const;
    void fit();

    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    bool _overrideSorting = false;
    long _enableOrder = 0;
    int _fittedScreen = -1;
    float _fittedScale = 0.0f;
};

}  // namespace engine
