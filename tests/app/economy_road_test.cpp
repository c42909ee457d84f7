/*
 * Plays the real scenes from a copy of the shipped content to check how money moves at two points:
 * the income saved when a level ends, and the price taken when an upgrade is bought. Both tests
 * share a fixture that clears static signal state, then hooks a counter of run starts and
 * registers the scenes before the engine starts up. Each test steps frame by frame until the game
 * reaches the state it needs, acts, and compares the saved balance with figures the game itself
 * gave.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/pointer_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/game_scenes.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/run/entry_scene.h"
#include "game/run/states/input_manager.h"
#include "support/bot_lines.h"
#include "support/shipped_content.h"

namespace {

using hexring::StateEnum;

// The real scenes, with the bot or a pointer of the test's own.
class EconomyRoad : public testing_support::ShippedContentCopy {
protected:
    void SetUp() override {
        ShippedContentCopy::SetUp();
        // Signals are static and outlast a test, so they are cleared first; the run counter has to
        // be added after the reset or it would be dropped with the rest.
        engine::SignalRegistry::resetAll();
        hexring::GameSignals::_isEnded = false;
        useDataFolder();
        hexring::GameSignals::StartGameAction.add(engine::Delegate<void()>::callable(this, [this] { ++runsStarted; }));
        hexring::GameScenes::RegisterAll(e().scenes());
    }

    // None also stands for having no input manager yet, so this can be polled from the first
    // frame.
    static StateEnum state() {
        auto* input = hexring::InputManager::Instance();
        return input ? input->CurrentStateEnum() : StateEnum::None;
    }

    // The income of each level record in the analytics journal.
    std::vector<double> reported() {
        std::vector<double> out;
        for (const auto& record : e().analytics().recordsOf("level_completed")) {
            out.push_back(record["params"]["earned_money"].get<double>());
        }
        return out;
    }

    int runsStarted = 0;
    testing_support::BotLines out;
};

// The level-end blocks earned 40 before the income upgrade; the level's end saves that income at
// once, reports it, and never again.
TEST_F(EconomyRoad, TheLevelsEndSavesItsIncomeOnceAndTheBotReportsIt) {
    hexring::Autoplay bot(1, 30.0, out.stream());
    e().startUp();
    std::int64_t income = -1;
    for (int frame = 0; frame < 60 * 40 && !bot.finished(); ++frame) {
        step();
        bot.afterFrame(e());
        // A negative income marks the level as not ended yet, so the block runs on the first
        // RunState frame only.
        if (income < 0 && state() == StateEnum::RunState) {
            auto* economy = hexring::EconomyManager::Instance();
            ASSERT_NE(economy, nullptr);
            economy->incomeForLevel = 40;
            // Read back through the getter because the upgrade may change the 40; the checks below
            // compare with this figure.
            income = economy->IncomeForLevel();
            hexring::GameSignals::EndGame(true, 3);
            // The repeat would double the balance or add a second journal record if it were paid
            // out again.
            hexring::GameSignals::EndGame(true, 3);
        }
    }
    ASSERT_TRUE(bot.finished());
    ASSERT_GT(income, 0);
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), income);
    EXPECT_EQ(reported(), std::vector<double>{static_cast<double>(income)});
    const auto line = out.only();
    EXPECT_EQ(line["result"], "boss_killed");
    EXPECT_EQ(line["earned"], income);
    EXPECT_EQ(line["coins"], income);
}

// A press on the power row's coin button buys a level; the tap surface below never hears it.
TEST_F(EconomyRoad, TheCoinButtonBuysALevelWithoutStartingTheRun) {
    e().preferences().setString(hexring::PlayerPrefsKeys::MoneyString, "5000");
    e().startUp();
    hexring::UpgradeElement* power = nullptr;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        step();
        auto* upgrades = hexring::UpgradeManager::Instance();
        power = upgrades ? upgrades->power.get() : nullptr;
        if (power && power->IsInitialised() && state() == StateEnum::EmptyState && !e().findObjectOfType<hexring::EntryScene>()) break;
    }
    ASSERT_TRUE(power && power->IsInitialised());
    // Taken before the tap: once the level is bought, the same call quotes the following level's
    // price.
    const std::int64_t price = power->GetNextPriceValue().price;
    ASSERT_EQ(power->txtValue->text(), "Lv.1");

    const engine::Rect button = power->btnPurchase->gameObject().getComponent<engine::RectTransform>()->screenRect();
    engine::PointerDriver pointer(e());
    pointer.tap({button.x + button.width / 2, button.y + button.height / 2});
    pointer.wait(2);

    // The label runs one ahead of the stored level, so stored level 1 reads Lv.2.
    EXPECT_EQ(power->UpgradeData()->level, 1);
    EXPECT_EQ(power->txtValue->text(), "Lv.2");
    EXPECT_NE(power->txtPrice->text().find(std::to_string(power->GetNextPriceValue().price)), std::string::npos)
        << power->txtPrice->text();
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 5000 - price);
    EXPECT_EQ(runsStarted, 0);
    EXPECT_EQ(state(), StateEnum::EmptyState);
}

}  // namespace
