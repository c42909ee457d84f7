/*
 * Compares the shared game constants with literal values: resource paths, rewarded ids, gate
 * display names and tuning numbers. Text checks run over small local tables, and the tests keep no
 * state between them, so they can run in any order. Changing a constant on purpose means changing
 * its literal here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "game/foundation/data/const_values.h"

namespace {

using hexring::ConstValues;

// Texts copied by hand from the constants list.
TEST(ConstValuesTexts, ResourcePathsAndIds) {
    // Both columns are string_view, so the comparison is by content and not by pointer.
    const struct {
        std::string_view constant;
        std::string_view expected;
    } cases[] = {
        {ConstValues::IconDataPath, "Data/IconData"},
        {ConstValues::SpellDataPath, "Data/SpellData"},
        {ConstValues::BoundariesDataPath, "Data/BoundariesData"},
        {ConstValues::FactoryPrefabsPath, "Factory/FactoryPrefabs"},
        {ConstValues::NewObjectEffectMaterialPath, "Materials/NewObjectEffect"},
        {ConstValues::NotificationCanvasPath, "Factory/NotificationCanvas"},
        {ConstValues::LoadingCanvasPath, "Factory/LoadingCanvas"},
        {ConstValues::RatePopupCanvasPath, "Factory/RatePopupCanvas"},
        {ConstValues::ChestCanvasPath, "Factory/ChestCanvas"},
        {ConstValues::RemoteConfigsPath, "RemoteConfigs"},
        {ConstValues::DoubleHandRewardedID, "double_hand"},
        {ConstValues::FrenzyModeRewardedID, "frenzy_mode"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.constant, c.expected);
}

TEST(ConstValuesTexts, GateStatNames) {
    using hexring::GateType;
    const std::map<GateType, std::string_view> expected{
        {GateType::FireRate, "Spell Rate"}, {GateType::Power, "Spell Power"}, {GateType::FireRange, "Spell Range"}};
    // Comparing whole maps makes an extra, missing or renamed entry fail.
    EXPECT_EQ(ConstValues::GateTypeNamePair(), expected);
    // The value 7 is not among the three keys. at() throws for it, where operator[] would insert
    // an empty name.
    EXPECT_THROW(ConstValues::GateTypeNamePair().at(static_cast<GateType>(7)), std::out_of_range);
}

TEST(ConstValuesTexts, RewardedIdsFormatTheIndex) {
    const struct {
        // Every builder takes an int and returns a string, so one function-pointer type covers
        // them all. The indexes 10 and 1234 show that longer numbers are written without padding
        // or digit grouping.
        std::string (*build)(int);
        int index;
        std::string_view expected;
    } cases[] = {
        {&ConstValues::GloveRewardedID, 0, "glove_unlocked_index_0"},
        {&ConstValues::PetRewardedID, 3, "pet_unlocked_index_3"},
        {&ConstValues::CrystalRewardedID, 1, "crystal_unlocked_index_1"},
        {&ConstValues::ScrollCapacityRewardedID, 2, "scroll_capacity_index_2"},
        {&ConstValues::SpellGateRewardedID, 10, "spell_gate_index_10"},
        {&ConstValues::StatGateRewardedID, 1234, "stat_gate_index_1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.build(c.index), c.expected);
}

// EXPECT_FLOAT_EQ accepts a difference of a few units in the last place, while the integer counts
// and the vector are compared with ==.
TEST(ConstValuesNumbers, TuningValues) {
    EXPECT_FLOAT_EQ(ConstValues::HorizontalSensitivity, 0.01f);
    EXPECT_FLOAT_EQ(ConstValues::HorizontalSmoothTime, 0.1f);
    EXPECT_FLOAT_EQ(ConstValues::ProjectileSpeed, 25.0f);
    EXPECT_FLOAT_EQ(ConstValues::RunStateSpeed, 3.5f);
    EXPECT_FLOAT_EQ(ConstValues::FinishStateSpeed, 2.5f);
    EXPECT_EQ(ConstValues::SpellOrderCount, 4);
    EXPECT_EQ(ConstValues::MaxSpellOrderCapacity, 3);
    EXPECT_EQ(ConstValues::HorizontalMinMax, engine::Vector2(-3.5f, 3.5f));
}

}  // namespace
