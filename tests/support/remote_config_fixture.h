#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/signals/signal_registry.h"
#include "game/foundation/config/remote_config_assets.h"
#include "game/foundation/data/const_values.h"
#include "support/engine_fixture.h"

namespace testing_support {

template <class... Assets>
struct AssetKinds {};

template <class... Assets, class F>
void forEachKind(AssetKinds<Assets...>, F&& f) {
    (f(std::type_identity<Assets>{}), ...);
}

// The configuration assets whose resolved record is stored under their own key.
using StoredKinds =
    AssetKinds<hexring::AdvertisementRemoteConfig, hexring::CapacityLayerRemoteConfig, hexring::ChestsRemoteConfig,
               hexring::ClaimFactorOfferRemoteConfig, hexring::CrystalEvolveOfferRemoteConfig,
               hexring::DoubleHandRemoteConfig, hexring::FakeSpellUnlockRemoteConfig, hexring::FrenzyModeRemoteConfig,
               hexring::GateSpellRemoteConfig, hexring::GateStatRemoteConfig, hexring::GloveOfferRemoteConfig,
               hexring::IAPOfferRemoteConfig, hexring::LevelEndClaimRemoteConfig, hexring::LevelEndEntitiesRemoteConfig,
               hexring::LevelOrderRemoteConfig, hexring::MeteorLikeSpellsRC, hexring::NoAdsRemoteConfig,
               hexring::PetRemoteConfig, hexring::RatePopupRemoteConfig, hexring::ScrollCapacityOfferRemoteConfig,
               hexring::SpellGateOfferRemoteConfig, hexring::SpellUnlockOrderRemoteConfig,
               hexring::SpellUpgradesRemoteConfig, hexring::StatGateOfferRemoteConfig,
               hexring::UnlockSpellOfferRemoteConfig, hexring::UpgradeStepRemoteConfig,
               hexring::WandProgressRemoteConfig, hexring::WandStatsRemoteConfig>;

// A fresh engine in batch mode with empty hubs; the game starts with a remote document of the
// test's choosing.
class RemoteConfigFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
        e().setBatchMode(true);
    }

    // Starts the game with `document` as the remote configuration; the loaded event comes with
    // the next step.
    void startWith(const std::string& document) {
        std::string error;
        ASSERT_TRUE(e().remoteConfig().setDocumentText(document, &error)) << error;
        e().startUp();
    }

    template <class Asset>
    std::vector<Asset*> all() {
        return e().resources().loadAll<Asset>(hexring::ConstValues::RemoteConfigsPath);
    }

    template <class Asset>
    Asset& first() {
        auto assets = all<Asset>();
        if (assets.empty()) throw std::runtime_error("the configuration folder lacks an asset the test needs");
        return *assets.front();
    }
};

}  // namespace testing_support
