#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/foundation/stats/upgrade_data_pair.h"
#include "game/run/bosses/boss_manager.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace run_testing {

// A game scene for the objects placed along the course: the run scene with a boss manager (the
// chapter picks the arena's looks), a player to move by hand and shots that hit with exactly the
// power they are given (no upgrade, no bounds).
class CourseObjectTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        engine::GameObject::create("Bosses").addComponent<hexring::BossManager>();
        for (auto& row : hexring::ScriptableObjectManager::BoundariesData()->boundaries) {
            if (row.gateType != hexring::GateType::Power) continue;
            row.min = 0.0f;
            row.max = 1000.0f;
        }
        _noPowerUpgrade = std::make_shared<hexring::UpgradeDataPair>();
        _noPowerUpgrade->allPairs = {{0, 0.0f}};
        _noPowerUpgrade->isLoaded = true;
        hexring::StatUpgradeValues::Answer(hexring::StatUpgradeValues::Kind::Power, _noPowerUpgrade.get());
    }
    void TearDown() override {
        hexring::StatUpgradeValues::Answer(hexring::StatUpgradeValues::Kind::Power, nullptr);
        RunTest::TearDown();
    }

    static hexring::BulletArgs shot(float power) {
        hexring::BulletArgs args;
        args.power = power;
        return args;
    }
    // The object at a path of child names below `root` ("Skins/Stone_0").
    static engine::GameObject& part(engine::GameObject& root, const std::string& path) {
        engine::GameObject* at = &root;
        for (std::size_t from = 0; from <= path.size();) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            at = &testing_support::child(*at, path.substr(from, to - from));
            from = to + 1;
        }
        return *at;
    }
    void placePlayer(float z) { playerObject->transform().setPosition({0.0f, 0.0f, z}); }
    // Bosses beaten so far: chapter 0 fights in STONE_01, chapter 1 in TREE_01.
    void chapter(int bossesBeaten) {
        e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, bossesBeaten);
    }

private:
    std::shared_ptr<hexring::UpgradeDataPair> _noPowerUpgrade;
};

}  // namespace run_testing
