#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/log.h"
#include "game/foundation/config/records/level_end_claim_properties.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/monetisation/purchases/product_base.h"
#include "level_end_fixture.h"

namespace {

using Change = std::pair<int, float>;
using level_end_testing::kSlotCentre;

// The needle of the shipped screen, opened with the target held by the test.
class Needle : public level_end_testing::LevelEndScreen {
protected:
    void open(float angle) {
        root->setActive(true);
        aimAt(angle);
        needle->OnChangeValue.addListener(engine::Delegate<void(int, float)>::callable(
            this, [this](int index, float value) { changes.emplace_back(index, value); }));
        step();
    }
    float textScale(int slot) { return needle->txtMultipliers[static_cast<std::size_t>(slot)]->transform().localScale().x; }
    std::string slotText(int slot) { return needle->txtMultipliers[static_cast<std::size_t>(slot)]->text(); }
    float pivotAngle() {
        const float z = needle->rotationObj->transform().localRotation().eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    std::vector<Change> changes;
};

struct Remap {
    float angle;
    int slot;
};

// Slots are listed from the largest angle down; each covers its own angle up to the one before.
TEST_F(Needle, AnAngleFallsInTheFirstSlotAtOrBelowIt) {
    ASSERT_EQ(needle->minMaxValues.size(), 5u);
    for (const Remap& c : {Remap{180.0f, 0}, Remap{60.0f, 0}, Remap{36.0f, 0}, Remap{35.99f, 1}, Remap{12.0f, 1},
                           Remap{0.0f, 2}, Remap{-12.0f, 2}, Remap{-12.01f, 3}, Remap{-36.0f, 3}, Remap{-36.01f, 4},
                           Remap{-60.0f, 4}, Remap{-180.0f, 4}, Remap{-180.5f, -1}}) {
        EXPECT_EQ(needle->RemapValue(c.angle), c.slot) << c.angle;
    }
}

// The shipped slots cover every direction: the widest sweep stays within the outer two.
TEST_F(Needle, TheSweepNeverLeavesTheArc) {
    root->setActive(true);
    std::vector<int> seen(5, 0);
    for (int frame = 0; frame < 2 * 75 + 10; ++frame) {
        step();
        ++seen[static_cast<std::size_t>(needle->value)];
    }
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "no slot"), 0u);
    for (int slot = 0; slot < 5; ++slot) EXPECT_GT(seen[static_cast<std::size_t>(slot)], 0) << slot;
}

TEST_F(Needle, SlotsShowTheRemoteMultipliersAndTheFourthKeepsItsOwnWithoutAPurchase) {
    open(kSlotCentre[3]);
    EXPECT_EQ((std::vector<std::string>{slotText(0), slotText(1), slotText(2), slotText(3), slotText(4)}),
              (std::vector<std::string>{"2x", "3x", "5x", "3x", "2x"}));
    EXPECT_FLOAT_EQ(needle->GetValue(), 3.0f);
}

// Starting in slot 0 is no change; entering slot 3 is one, once, and raises its text.
TEST_F(Needle, EnteringASlotIsAnnouncedOnceAndRaisesItsText) {
    open(kSlotCentre[0]);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(needle->value, 0);

    aimAt(kSlotCentre[2]);
    step();
    aimAt(kSlotCentre[3]);
    step(10);
    EXPECT_EQ(changes, (std::vector<Change>{{2, 5.0f}, {3, 3.0f}}));
    EXPECT_EQ(needle->value, 3);
    EXPECT_NEAR(pivotAngle(), kSlotCentre[3], 0.05f);
    EXPECT_FLOAT_EQ(textScale(3), hexring::TapTimingArc::RisenScale);
    for (int slot : {0, 1, 2, 4}) EXPECT_FLOAT_EQ(textScale(slot), 1.0f) << slot;
}

// A multiplier bought while the screen is open takes the fourth slot, value and text.
TEST_F(Needle, APurchaseWhileOpenChangesTheFourthSlot) {
    open(kSlotCentre[3]);
    auto* product = e().resources().load<hexring::ProductBase>("IAP/Products/ClaimMultiplier");
    ASSERT_NE(product, nullptr);
    prefs().setInt(hexring::PlayerPrefsKeys::LevelEndClaimOverrideInt, 7);
    hexring::IAPSignals::IAPProductPurchased.raise(*product);
    EXPECT_EQ(slotText(3), "7x");
    EXPECT_FLOAT_EQ(needle->GetValue(), 7.0f);
    EXPECT_EQ(slotText(2), "5x");
}

// Frozen, the needle keeps its slot and its angle; restarted, it points at the target again.
TEST_F(Needle, AFrozenNeedleKeepsItsSlotAndARestartJumpsToTheTarget) {
    open(kSlotCentre[1]);
    changes.clear();
    EXPECT_FLOAT_EQ(needle->GetValueAndStop(), 3.0f);
    aimAt(kSlotCentre[2]);
    step(5);
    EXPECT_EQ(needle->value, 1);
    EXPECT_NEAR(pivotAngle(), kSlotCentre[1], 0.05f);
    EXPECT_TRUE(changes.empty());

    needle->Restart();
    step();
    EXPECT_EQ(needle->value, 2);
    EXPECT_EQ(changes, (std::vector<Change>{{2, 5.0f}}));
    EXPECT_NEAR(pivotAngle(), 0.0f, 0.05f);
}

TEST_F(Needle, TheXKeyFreezesItAndLogsTheValue) {
    open(kSlotCentre[2]);
    e().keyboard().press(engine::Key::X);
    step();
    EXPECT_FALSE(needle->_isActive);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "VALUE:5"), 1u);
    aimAt(kSlotCentre[0]);
    step();
    EXPECT_EQ(needle->value, 2);
}

// A document shorter than the arc: the slots past its end take its last value, and it is logged.
TEST_F(Needle, SlotsPastAShortDocumentTakeItsLastValue) {
    hexring::RemoteConfigContainer::AddValueOrUpdate("level_end_claim", hexring::LevelEndClaimProperties{{1.5f, 2.5f, 4.0f}, 2});
    open(kSlotCentre[4]);
    EXPECT_EQ((std::vector<std::string>{slotText(0), slotText(1), slotText(2), slotText(3), slotText(4)}),
              (std::vector<std::string>{"1.5x", "2.5x", "4x", "4x", "4x"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "3 multipliers for 5 slots"), 1u);
    EXPECT_FLOAT_EQ(needle->GetValue(), 4.0f);
}

// An angle no slot covers reads as the last slot.
TEST_F(Needle, AnUncoveredAngleReadsAsTheLastSlot) {
    needle->minMaxValues.back().angle = -50.0f;
    open(-55.0f);
    EXPECT_EQ(needle->value, 4);
    EXPECT_EQ(changes, (std::vector<Change>{{4, 2.0f}}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "no slot"), 1u);
}

}  // namespace
