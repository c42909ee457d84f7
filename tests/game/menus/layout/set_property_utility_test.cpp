/*
 * Runs one sequence of SetStruct calls over an int, a vector, an enum and a string, to show that
 * it writes and answers true only when the new value differs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/vector2.h"
#include "game/menus/layout/fit_mode.h"
#include "game/menus/layout/set_property_utility.h"

namespace {

using hexring::SetPropertyUtility;

template <class T>
void expectAssignsOnlyAChange(T start, T other) {
    T current = start;
    // start and other must compare unequal. Both refusals are covered: the starting value before
    // the write, the new value after it.
    EXPECT_FALSE(SetPropertyUtility::SetStruct(current, start));
    EXPECT_EQ(current, start);
    EXPECT_TRUE(SetPropertyUtility::SetStruct(current, other));
    EXPECT_EQ(current, other);
    EXPECT_FALSE(SetPropertyUtility::SetStruct(current, other));
}

TEST(SetPropertyUtility, AssignsAndAnswersTrueOnlyWhenTheValueDiffers) {
    expectAssignsOnlyAChange(3, 4);
    expectAssignsOnlyAChange(engine::Vector2{1, 2}, engine::Vector2{1, 2.5f});
    expectAssignsOnlyAChange(hexring::FitMode::Unconstrained, hexring::FitMode::LimitedPreferredSize);
    expectAssignsOnlyAChange(std::string("a"), std::string("b"));
}

}  // namespace
