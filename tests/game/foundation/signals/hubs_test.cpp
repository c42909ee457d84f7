// Includes every hub with nothing but the forward declarations of the payloads that later
// systems define: the hubs must compile, and take handlers, without those definitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/chest_signals.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/pet_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/signals/tutorial_signals.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;

// The slots are static members shared by all tests in the process. They are emptied before each
// test, because a handler left by an earlier one would spoil the counts and could run again.
class Hubs : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
    }
};

// One slot of each hub, each with a payload that is only declared here.
TEST_F(Hubs, SlotsWithDeclaredPayloadsTakeHandlersAndResetEmptiesThem) {
    // The handlers take their payloads by reference and never look inside. C++ allows a reference
    // to a type that is only declared, so this line compiles without the payload's definition.
    GameSignals::OpenIAPSpellOfferPopup.add([](ProductBase&, SpellAffectorDataBaseSo&) {});
    GameSignals::ShowDynamicUI.add([](const PopupUIParams&) {});
    PlayerSignals::OnChangedBulletArgs.add([](const BulletArgs&) {});
    // This slot is a question with an answer, not an announcement. Returning a pointer also needs
    // no more than a declaration of the class.
    PlayerSignals::GetPlayerController.add([]() -> PlayerController* { return nullptr; });
    SpellSignals::SelectSpellOrder.add([](SpellOrder&) {});
    SpellSignals::OnHoveredSpellAffectorUI.add([](IAffectorSlot*) {});
    CurrencySignals::ShowMoneyEffect.add([](engine::Vector2, float, const std::function<void()>&, const std::function<void()>&) {});
    BossSignals::GetBossLayer.add([]() -> BossLayer* { return nullptr; });
    ChestSignals::OnChestAnimationSpawned.add([](const std::vector<ChestRewardResult>&) {});
    PetSignals::EquipPet.add([](int, int) {});
    NavBarSignals::OnNavBarPanelManuallyOpened.add([](engine::GameObject*) {});
    IAPSignals::IAPPopupRequest.add([](const BundlePopupArgs&) {});
    OsprelAdSignals::TryShowRewarded.add([](const RewardedParams&) {});
    // This slot is filled by assigning a whole delegate where the others use add. It must count
    // one handler just the same.
    OsprelSignals::Transaction = OsprelSignals::TransactionDel(
        [](const std::string&, std::int64_t, std::int64_t, const std::string&) {});

    // The counts are gathered first so that a single comparison shows every slot that differs. A
    // new slot needs an add above and a count here; the expected list takes its length from this
    // one.
    const std::vector<std::size_t> filled{
        GameSignals::OpenIAPSpellOfferPopup.count(), GameSignals::ShowDynamicUI.count(),
        PlayerSignals::OnChangedBulletArgs.count(),  PlayerSignals::GetPlayerController.count(),
        SpellSignals::SelectSpellOrder.count(),      SpellSignals::OnHoveredSpellAffectorUI.count(),
        CurrencySignals::ShowMoneyEffect.count(),    BossSignals::GetBossLayer.count(),
        ChestSignals::OnChestAnimationSpawned.count(), PetSignals::EquipPet.count(),
        NavBarSignals::OnNavBarPanelManuallyOpened.count(), IAPSignals::IAPPopupRequest.count(),
        OsprelAdSignals::TryShowRewarded.count(),    OsprelSignals::Transaction.count()};
    EXPECT_EQ(filled, std::vector<std::size_t>(filled.size(), 1));

    engine::SignalRegistry::resetAll();
    // A sample across the hubs, including the assigned slot: the reset must empty a slot however
    // it was filled.
    EXPECT_TRUE(GameSignals::OpenIAPSpellOfferPopup.empty());
    EXPECT_TRUE(PlayerSignals::GetPlayerController.empty());
    EXPECT_TRUE(ChestSignals::OnChestAnimationSpawned.empty());
    EXPECT_TRUE(OsprelAdSignals::TryShowRewarded.empty());
    EXPECT_TRUE(OsprelSignals::Transaction.empty());
    // A slot that returns a value answers with an empty one when it has no handler, here null.
    // Calling it after the reset shows that a caller needs no check for a provider before asking,
    // only a check of the answer.
    EXPECT_EQ(BossSignals::GetBossLayer(), nullptr);
}

// The chest screen's signals have no handler in the game; raising them must be harmless.
TEST_F(Hubs, ChestSignalsRaiseWithNoHandler) {
    ChestSignals::OnChestAnimationStarted();
    ChestSignals::OnChestAnimationFinished();
    // An exception inside a raise is logged and does not reach the caller, so a test that only
    // made the calls would pass even if they failed. The log has to be checked as well.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

// The bridge's slots are assigned whole: a second assignment replaces the first.
TEST_F(Hubs, OsprelSlotsAreReplacedByAssignment) {
    std::vector<std::string> seen;
    // The prefix tells which handler ran. This one must leave no trace, because the slot is
    // assigned again before it is raised.
    OsprelSignals::OsprelEvent = OsprelSignals::OsprelEventDel::callable(
        &seen, [&seen](const std::string& type, const std::vector<CustomParams>&) { seen.push_back("first:" + type); });
    OsprelSignals::OsprelEvent = OsprelSignals::OsprelEventDel::callable(
        &seen, [&seen](const std::string& type, const std::vector<CustomParams>& parameters) {
            // at(0) throws on an empty list, so the raise below has to pass at least one
            // parameter.
            seen.push_back("second:" + type + ":" + parameters.at(0).Name);
        });
    // The type "chapter_unlocked" and the parameter "chapter" combine to
    // "second:chapter_unlocked:chapter". If assignment had added instead of replaced, an entry
    // starting with "first:" would stand before it and the count would be 2.
    OsprelSignals::OsprelEvent("chapter_unlocked", {CustomParams("chapter", 2)});
    EXPECT_EQ(seen, (std::vector<std::string>{"second:chapter_unlocked:chapter"}));
    EXPECT_EQ(OsprelSignals::OsprelEvent.count(), 1u);
}

}  // namespace
