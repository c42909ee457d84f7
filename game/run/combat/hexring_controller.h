#pragma once

#include <memory>
#include <tuple>

#include "engine/scene/component_of.h"

namespace hexring {

class SpellOrder;

// The spell ring: selects one of the four spell orders at a time, the next after every cast the
// main hand throws. Its holders, its turn and the evolved countdown come with the ring itself;
// until then a selection follows at once.
class HexringController : public engine::ComponentOf<HexringController> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    // 1 at fire rate 0, 2 at the fire-rate bound, more above it: the ring's, the holders' and the
    // preview's durations are divided by it.
    static float TimeScale();

    int SpellHolderIndex() const { return _spellHolderIndex; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnPreviewBullet() {}
    void OnThrewBullet();
    void SpellOrdersChanged();
    void SelectCurrent();

    int _spellHolderIndex = 0;
};

}  // namespace hexring
