/*
 * Checks that number formatting is switched back to a decimal point at start-up and whenever the
 * application is paused or focused, even after the device locale has changed to a decimal comma.
 * The tests set the process-wide C++ locale themselves and then trigger the callbacks.
 */
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "core/helper.h"
#include "core/varo_app.h"
#include "support/engine_fixture.h"

namespace {

// A device locale that writes "1,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// The locale takes ownership of the new facet and deletes it with its last copy.
void setCommaLocale() { std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)); }

std::string formatted(double v) {
    // A stream picks up the global locale when it is constructed, so a new one is needed for each
    // call.
    std::ostringstream out;
    out << v;
    return out.str();
}

class CultureFix : public testing_support::EngineFixture {};

TEST_F(CultureFix, NumbersUseThePointFromStartAndAfterEveryPause) {
    setCommaLocale();
    ASSERT_EQ(formatted(1.5), "1,5");
    e().startUp();
    EXPECT_EQ(formatted(1.5), "1.5");

    // The fix runs at most once per frame, so each further callback needs a frame of its own.
    step();
    setCommaLocale();
    e().setApplicationPaused(true);  // back from the background
    EXPECT_EQ(formatted(1.5), "1.5");

    step();
    setCommaLocale();
    e().setApplicationFocused(true);
    EXPECT_EQ(formatted(1.5), "1.5");
}

TEST_F(CultureFix, TwoPausesInOneFrameApplyItOnce) {
    e().startUp();
    step();
    e().setApplicationPaused(true);
    const float appliedAt = kelvaro::Helper::timeFixCultureInfo;
    setCommaLocale();
    e().setApplicationPaused(false);
    EXPECT_EQ(formatted(1.5), "1,5") << "the second callback of the frame found it already applied";
    EXPECT_EQ(kelvaro::Helper::timeFixCultureInfo, appliedAt);
    step();
    e().setApplicationPaused(true);
    EXPECT_EQ(formatted(1.5), "1.5");
}

TEST_F(CultureFix, RegistrationFixesAtOnceAndSubscribes) {
    setCommaLocale();
    kelvaro::Helper::Register();
    EXPECT_EQ(formatted(0.25), "0.25");
    // The numbers are the sort keys under which the callbacks are registered.
    EXPECT_TRUE(kelvaro::VaroApp::InitBeforeSceneLoad.actionSortedSingle.sortedList.contains(-11));
    EXPECT_TRUE(kelvaro::VaroApp::OnApplication_Pause.actionSortedSingle.sortedList.contains(-10));
    EXPECT_TRUE(kelvaro::VaroApp::OnApplication_Focus.actionSortedSingle.sortedList.contains(-10));
}

}  // namespace
