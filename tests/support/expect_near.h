/*
 * Checks engine vectors and quaternions in tests one component at a time. Each expectNear overload
 * takes the caller's source location as a default argument, opens a scoped trace there with both
 * values as text, then runs one EXPECT_NEAR per component. These checks are not fatal, so one call
 * can report several components and the test goes on.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace testing_support {

namespace near_detail {

// A failure names the caller's line, not this header's, and shows both values whole.
inline std::string trace(std::string_view what, std::initializer_list<float> actual, std::initializer_list<float> expected) {
    // The text is made on every call, passing or not, because the trace needs it before the checks
    // run. With `what` "tip" it reads "tip: (1, 2) vs (1, 3)". The stream prints six significant
    // digits, so close values can look alike here while EXPECT_NEAR still gives their difference.
    std::ostringstream out;
    if (!what.empty()) out << what << ": ";
    auto show = [&out](std::initializer_list<float> v) {
        out << '(';
        for (const float* c = v.begin(); c != v.end(); ++c) out << (c == v.begin() ? "" : ", ") << *c;
        out << ')';
    };
    show(actual);
    out << " vs ";
    show(expected);
    return out.str();
}

}  // namespace near_detail

// Component by component, each within `tolerance`.
inline void expectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-4f, std::string_view what = {},
                       std::source_location at = std::source_location::current()) {
    // The trace needs a name: as a temporary it would be gone before the checks below. A helper
    // that wraps expectNear has to pass its own `at` on, or failures point into the helper.
    const testing::ScopedTrace scope(at.file_name(), static_cast<int>(at.line()),
                                     near_detail::trace(what, {actual.x, actual.y}, {expected.x, expected.y}));
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The tolerance holds for each axis, not for the distance: 0.00009 off on all three axes passes,
// though the points are about 0.00016 apart.
inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f, std::string_view what = {},
                       std::source_location at = std::source_location::current()) {
    const testing::ScopedTrace scope(at.file_name(), static_cast<int>(at.line()),
                                     near_detail::trace(what, {actual.x, actual.y, actual.z}, {expected.x, expected.y, expected.z}));
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The components as they stand: q and -q, the same turn, count as different here.
inline void expectNear(engine::Quaternion actual, engine::Quaternion expected, float tolerance = 1e-4f, std::string_view what = {},
                       std::source_location at = std::source_location::current()) {
    // The trace lists w last. (0, 0, 0, 1) against (0, 0, 0, -1) fails on w alone, by 2.
    const testing::ScopedTrace scope(at.file_name(), static_cast<int>(at.line()),
                                     near_detail::trace(what, {actual.x, actual.y, actual.z, actual.w},
                                                        {expected.x, expected.y, expected.z, expected.w}));
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

}  // namespace testing_support
