#pragma once

#include <tuple>

#include "core/mono_singleton.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/progression/upgrades/upgrade_element.h"

namespace hexring {

// The menu's seven upgrades: wires their conditions, turns stat upgrades into fresh shot stats,
// and answers for the upgrades' current values while it stands.
class UpgradeManager : public engine::ComponentOf<UpgradeManager, kelvaro::MonoSingleton<UpgradeManager>> {
public:
    engine::Ref<UpgradeElement> power;
    engine::Ref<UpgradeElement> fireRate;
    engine::Ref<UpgradeElement> fireRange;
    engine::Ref<UpgradeElement> progress;
    engine::Ref<UpgradeElement> income;
    engine::Ref<UpgradeElement> spellCapacity;
    engine::Ref<UpgradeElement> newSpellUnlock;
    // The spell book screen, found on first need.
    engine::Ref<engine::GameObject> _spellbookUI;

    static constexpr auto fields() {
        using S = UpgradeManager;
        return std::make_tuple(engine::field("power", &S::power), engine::field("fireRate", &S::fireRate),
                               engine::field("fireRange", &S::fireRange), engine::field("progress", &S::progress),
                               engine::field("income", &S::income), engine::field("spellCapacity", &S::spellCapacity),
                               engine::field("newSpellUnlock", &S::newSpellUnlock),
                               engine::field("_spellbookUI", &S::_spellbookUI));
    }

    static constexpr const char* NextChapterMessage = "Come back next chapter";

    // A locked spell of the book is not held back for a later chapter, or none is held back.
    bool NewSpellUnlockable();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void Answer(bool answering);
};

}  // namespace hexring
