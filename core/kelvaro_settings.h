#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/ab_test_element.h"
#include "core/experiment_element.h"
#include "core/log_level.h"
#include "core/platform_config.h"
#include "core/product_data.h"
#include "engine/data/asset.h"
#include "engine/ref.h"

namespace kelvaro {

// The studio settings asset. The game reads the build number, the product catalogue and the
// manual store start; the rest is editor data for the publisher's tooling.
class KelvaroSettings : public engine::AssetOf<KelvaroSettings> {
public:
    static constexpr const char* resourcePath = "Kelvaro/KelvaroSettings";

    int ApplicationID = 0;
    int buildNumber = 1;
    bool packageAutoUpdate = true;
    bool ManualPurchaseManagerInit = false;
    std::vector<ProductData> Products;
    std::string GameLogo;  // sprite resource path
    float GDPRBannerPosY = 0.0f;
    float GDPRBannerAnchorY = 0.8f;
    float PushInterval = 3.0f;
    kelvaro::LogLevel LogLevel = kelvaro::LogLevel::WARNING;
    std::vector<ABTestElement> ABTestElements;
    std::vector<ExperimentElement> ExperimentElements;
    bool initNotification = true;
    std::string NotificationTitle = "We missed you!";
    std::string NotificationMessage = "Isn't it the perfect time for a little more?";
    PlatformConfig* platform = nullptr;  // set by Init, not stored; points into this asset
    PlatformConfig platform_Android;
    PlatformConfig platform_IOS;

    static inline engine::Ref<KelvaroSettings> m_ins;

    static constexpr auto fields() {
        using K = KelvaroSettings;
        return std::make_tuple(
            engine::field("ApplicationID", &K::ApplicationID), engine::field("buildNumber", &K::buildNumber),
            engine::field("packageAutoUpdate", &K::packageAutoUpdate),
            engine::field("ManualPurchaseManagerInit", &K::ManualPurchaseManagerInit),
            engine::field("Products", &K::Products), engine::field("GameLogo", &K::GameLogo),
            engine::field("GDPRBannerPosY", &K::GDPRBannerPosY), engine::field("GDPRBannerAnchorY", &K::GDPRBannerAnchorY),
            engine::field("PushInterval", &K::PushInterval), engine::field("LogLevel", &K::LogLevel),
            engine::field("ABTestElements", &K::ABTestElements), engine::field("ExperimentElements", &K::ExperimentElements),
            engine::field("initNotification", &K::initNotification),
            engine::field("NotificationTitle", &K::NotificationTitle),
            engine::field("NotificationMessage", &K::NotificationMessage),
            engine::field("platform_Android", &K::platform_Android), engine::field("platform_IOS", &K::platform_IOS));
    }

    // The loaded settings, or none (logged "KelvaroSettings:null") when the asset is missing; the
    // next access tries again.
    static KelvaroSettings* ins();
    void Init();
    // The editor's reset action.
    void Reset();
};

}  // namespace kelvaro
