/*
 * Pins the numbers and names of the haptic presets and checks what the service records when asked
 * to play them. A preset may be given as an enum value or as a plain number, and both ways lead to
 * one played list, in which None and unknown values leave no entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/haptics.h"
#include "support/engine_fixture.h"

namespace {

using engine::HapticType;
using engine::Haptics;
using engine::LogLevel;

class HapticsTest : public testing_support::EngineFixture {};

TEST_F(HapticsTest, PresetNumbersAreFixedForTheEditor) {
    // The position in this table is the expected number, from Selection at 0 to None at 9, so
    // reordering the enum breaks the test along with any number stored by an editor.
    const std::vector<std::pair<HapticType, const char*>> presets = {
        {HapticType::Selection, "Selection"},       {HapticType::Success, "Success"},
        {HapticType::Warning, "Warning"},           {HapticType::Failure, "Failure"},
        {HapticType::LightImpact, "LightImpact"},   {HapticType::MediumImpact, "MediumImpact"},
        {HapticType::HeavyImpact, "HeavyImpact"},   {HapticType::RigidImpact, "RigidImpact"},
        {HapticType::SoftImpact, "SoftImpact"},     {HapticType::None, "None"},
    };
    ASSERT_EQ(presets.size(), static_cast<std::size_t>(Haptics::presetCount));
    for (std::size_t i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE(presets[i].second);
        EXPECT_EQ(static_cast<int>(presets[i].first), static_cast<int>(i));
        EXPECT_EQ(Haptics::fromNumber(static_cast<int>(i)), presets[i].first);
        EXPECT_STREQ(Haptics::nameOf(presets[i].first), presets[i].second);
    }
    EXPECT_FALSE(Haptics::fromNumber(-1));
    // The count is 10 while the last preset is 9, so the count itself is the first number out of
    // range.
    EXPECT_FALSE(Haptics::fromNumber(Haptics::presetCount));
}

TEST_F(HapticsTest, PlaysAreRecordedInOrder) {
    auto& haptics = e().haptics();
    haptics.play(HapticType::MediumImpact);
    haptics.play(6);  // heavy, as an editor binding gives it
    haptics.play(HapticType::None);
    haptics.play(HapticType::MediumImpact);
    EXPECT_EQ(haptics.played(),
              (std::vector<HapticType>{HapticType::MediumImpact, HapticType::HeavyImpact, HapticType::MediumImpact}));
    haptics.clearPlayed();
    EXPECT_TRUE(haptics.played().empty());
}

TEST_F(HapticsTest, AnUnknownNumberIsLoggedAndPlaysNothing) {
    auto& haptics = e().haptics();
    for (int bad : {-1, 10, 99}) haptics.play(bad);
    // A cast can put any small number into the enum, so the typed call needs the range check too.
    // With the three numbers above that makes four errors.
    haptics.play(static_cast<HapticType>(12));
    EXPECT_TRUE(haptics.played().empty());
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Unknown haptic preset"), 4u);
}

}  // namespace
