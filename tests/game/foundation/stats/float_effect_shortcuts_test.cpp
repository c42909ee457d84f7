#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/player_signals.h"
#include "support/engine_fixture.h"

namespace {

using hexring::FloatEffect;
using hexring::PlayerSignals;
using Journal = std::vector<std::string>;

struct Shortcut {
    const char* effectId;
    const PlayerSignals::FloatEffectLookup& (*get)();
};

void PrintTo(const Shortcut& s, std::ostream* os) { *os << s.effectId; }

class FloatEffectShortcuts : public testing_support::EngineFixture, public ::testing::WithParamInterface<Shortcut> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
    }

    // A provider that notes which id it was asked for and answers a token of its own. The
    // tokens are never dereferenced: the modifier type is not needed to tell answers apart.
    engine::Delegate<FloatEffect*(const std::string&)> provider(const char* label, char& token) {
        return engine::Delegate<FloatEffect*(const std::string&)>::callable(
            &token, [this, label, &token](const std::string& id) {
                journal.push_back(std::string(label) + ":" + id);
                return reinterpret_cast<FloatEffect*>(&token);
            });
    }

    Journal journal;
    char first = 0;
    char second = 0;
};

TEST_P(FloatEffectShortcuts, SameFunctionEveryTimeAskingAfreshOnEachCall) {
    const auto& shortcut = GetParam().get();
    EXPECT_EQ(&shortcut, &GetParam().get());

    // Before any provider registers, the shortcut answers nothing and fails nothing.
    EXPECT_EQ(shortcut(), nullptr);

    PlayerSignals::GetFloatEffect.add(provider("first", first));
    EXPECT_EQ(shortcut(), reinterpret_cast<FloatEffect*>(&first));
    EXPECT_EQ(shortcut(), reinterpret_cast<FloatEffect*>(&first));

    // A new level's adjuster takes over: the kept function follows it.
    PlayerSignals::GetFloatEffect.remove(provider("first", first));
    PlayerSignals::GetFloatEffect.add(provider("second", second));
    EXPECT_EQ(shortcut(), reinterpret_cast<FloatEffect*>(&second));

    const std::string id = GetParam().effectId;
    EXPECT_EQ(journal, (Journal{"first:" + id, "first:" + id, "second:" + id}));
}

INSTANTIATE_TEST_SUITE_P(Effects, FloatEffectShortcuts,
                         ::testing::Values(Shortcut{"speed", &PlayerSignals::GetSpeedEffect},
                                           Shortcut{"fire_rate", &PlayerSignals::GetFireRateEffect},
                                           Shortcut{"power", &PlayerSignals::GetPowerEffect}),
                         [](const ::testing::TestParamInfo<Shortcut>& info) { return std::string(info.param.effectId); });

}  // namespace
