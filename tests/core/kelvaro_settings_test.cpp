/*
 * Checks how KelvaroSettings::ins() loads the settings asset and what Reset puts back. A loaded
 * instance is handed out again by later calls, while a failed load gives null and is not
 * remembered, so the next call reads the asset anew.
 */
#include <gtest/gtest.h>

#include "core/kelvaro_settings.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::KelvaroSettings;

class Settings : public testing_support::EngineFixture {};

TEST_F(Settings, TheShippedAssetLoadsWithItsDefaults) {
    auto* s = KelvaroSettings::ins();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->buildNumber, 1);
    EXPECT_FALSE(s->ManualPurchaseManagerInit);
    EXPECT_EQ(s->LogLevel, kelvaro::LogLevel::WARNING);
    EXPECT_FLOAT_EQ(s->GDPRBannerAnchorY, 0.8f);
    EXPECT_EQ(s->NotificationTitle, "We missed you!");
    // platform points at a member of the same settings object, so the addresses are compared, not
    // the contents.
    EXPECT_EQ(s->platform, &s->platform_Android);
    EXPECT_EQ(s->platform_Android.PlatformKey, "Android");
    EXPECT_EQ(s->platform_IOS.PlatformKey, "IOS");
    EXPECT_TRUE(s->platform_Android.MediationKey.empty());
    EXPECT_EQ(KelvaroSettings::ins(), s);
}

TEST_F(Settings, AMissingAssetIsReportedAndTriedAgain) {
    testing_support::ContentFolder content;
    // The root is switched before ins() is called here, so the null comes from a load and not from
    // an instance found earlier.
    e().resources().setRoot(content.root());
    EXPECT_EQ(KelvaroSettings::ins(), nullptr);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "KelvaroSettings:null"), 1u);
    content.write("Kelvaro/KelvaroSettings", R"({"buildNumber": 12, "Products": [{"ProductID": "no_ads", "ProductType": 1}]})");
    auto* s = KelvaroSettings::ins();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->buildNumber, 12);
    ASSERT_EQ(s->Products.size(), 1u);
    // The asset stores the product type as a number; 1 is read as NonConsumable.
    EXPECT_EQ(s->Products[0].ProductType, engine::ProductType::NonConsumable);
}

TEST_F(Settings, ResetRestoresTheEditorDefaults) {
    auto* s = KelvaroSettings::ins();
    ASSERT_NE(s, nullptr);
    // The fields are first moved off their defaults, since otherwise a Reset that did nothing
    // would pass.
    s->ManualPurchaseManagerInit = true;
    s->PushInterval = 9;
    s->LogLevel = kelvaro::LogLevel::FATAL;
    s->Reset();
    EXPECT_FALSE(s->ManualPurchaseManagerInit);
    EXPECT_EQ(s->PushInterval, 3.0f);
    EXPECT_EQ(s->LogLevel, kelvaro::LogLevel::WARNING);
}

}  // namespace
