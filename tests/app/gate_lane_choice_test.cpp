/*
 * Checks, case by case, which sideways lane is chosen for a given player position and set of
 * sighted gates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/gate_lane_choice.h"

namespace {

using hexring::GateLaneChoice;
using Sighting = GateLaneChoice::Sighting;

// Each sighting is x, z and reward, with an optional flag that is false for a passed or locked
// gate; lane is the x expected back.
struct LaneCase {
    const char* name;
    float playerZ;
    std::vector<Sighting> gates;
    float lane;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of raw
// bytes.
void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.name; }

class BotLane : public ::testing::TestWithParam<LaneCase> {};

TEST_P(BotLane, RunsToTheBestGateOfTheNearestRowAhead) {
    EXPECT_FLOAT_EQ(GateLaneChoice::Lane(GetParam().playerZ, GetParam().gates), GetParam().lane);
}

// Rows are matched loosely in z: gates at 30 and 30.5 compete, while one at 60 loses to 30 even
// with reward 9 against 1. On equal rewards the x nearest 0 wins, then the order listed.
INSTANTIATE_TEST_SUITE_P(
    Gates, BotLane,
    ::testing::Values(
        LaneCase{"no_gates", 0, {}, 0.0f},
        LaneCase{"highest_reward", 0, {{-2.3f, 30, 1}, {0, 30, 3}, {2.3f, 30, 2}}, 0.0f},
        LaneCase{"a_red_gate_loses_to_a_small_green_one", 0, {{-2.3f, 30, -10}, {2.3f, 30, 1}}, 2.3f},
        LaneCase{"of_two_red_gates_the_milder", 0, {{-2.3f, 30, -10}, {2.3f, 30, -2}}, 2.3f},
        LaneCase{"tie_to_the_centre", 0, {{-2.3f, 30, 2}, {0, 30.5f, 2}, {2.3f, 30, 2}}, 0.0f},
        LaneCase{"tie_between_the_sides_keeps_the_first", 0, {{2.3f, 30, 2}, {-2.3f, 30, 2}}, 2.3f},
        LaneCase{"the_nearest_row_not_the_best_row", 0, {{-2.3f, 60, 9}, {2.3f, 30, 1}, {0, 30, 0}}, 2.3f},
        LaneCase{"a_row_behind_does_not_count", 35, {{-2.3f, 30, 9}, {2.3f, 60, 1}}, 2.3f},
        LaneCase{"a_passed_row_does_not_count", 0, {{-2.3f, 30, 9, false}, {0, 30, 9, false}, {2.3f, 60, 1}}, 2.3f},
        LaneCase{"a_locked_gate_does_not_count", 0, {{-2.3f, 30, 9, false}, {2.3f, 30, 1}}, 2.3f}));

}  // namespace
