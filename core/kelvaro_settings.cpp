/*
 * Loads the settings asset on first access, prepares it with Init and keeps a reference that later
 * calls return directly.
 */
#include "core/kelvaro_settings.h"

#include "engine/data/asset_types.h"
#include "engine/engine.h"

namespace kelvaro {
namespace {

const engine::AssetType<KelvaroSettings> assetType("KelvaroSettings");

}  // namespace

KelvaroSettings* KelvaroSettings::ins() {
    if (auto* cached = m_ins.get()) return cached;
    auto* settings = engine::Engine::current().resources().load<KelvaroSettings>(resourcePath);
    if (!settings) {
        engine::Log::error("KelvaroSettings:null");
        return nullptr;
    }
    // The platform pointer is not among the stored fields, so a freshly loaded asset needs Init
    // before anyone uses it.
    settings->Init();
    m_ins = *settings;
    return settings;
}

void KelvaroSettings::Init() {
    platform_Android.PlatformKey = "Android";
    platform_IOS.PlatformKey = "IOS";
    platform = &platform_Android;
}

// Restores these five fields only; products, experiments and platform data stay as they are.
void KelvaroSettings::Reset() {
    ManualPurchaseManagerInit = false;
    PushInterval = 3.0f;
    LogLevel = kelvaro::LogLevel::WARNING;
    GDPRBannerPosY = 0.0f;
    GDPRBannerAnchorY = 0.8f;
}

}  // namespace kelvaro
