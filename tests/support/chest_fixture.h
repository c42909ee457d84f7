#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/progression/chests/chest_flow_manager.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_so.h"
#include "game/progression/chests/chest_ui.h"
#include "game/progression/wallets/economy_manager.h"
#include "support/engine_fixture.h"

namespace testing_support {

// The chest keeper, the wallet and the chest flow with a stand-in spell book, on the shipped
// chest screen. Chests are made with sure lines of fixed amounts; the spell book's inventory is
// `inventory`; "chest_unlock" events land in `unlocked`.
class ChestFixture : public EngineFixture {
protected:
    struct Line {
        const char* prize;  // under Data/ChestRewards
        int amount;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        useDataFolder();
        start();
    }

    // A fresh engine on the same data folder, as after quitting the game.
    void restart() {
        const auto folder = useDataFolder();
        engine.emplace();
        engine->resources().setRoot(HEXRING_CONTENT_DIR);
        engine->setPersistentDataPath(folder);
        start();
    }

    // The game scene's pieces; the flow's pass starts with the first frame.
    void buildScene() {
        auto& managers = engine::GameObject::create("Managers");
        auto& chests = managers.addComponent<hexring::ChestManager>();
        chests.chestsRemoteConfig = engine::AssetRef<hexring::ChestsRemoteConfig>("RemoteConfigs/ChestsRemoteConfig");
        chests.chestRewardDataSo = engine::AssetRef<hexring::ChestRewardDataSo>(hexring::ChestManager::QueuePath);
        managers.addComponent<hexring::EconomyManager>();
        book = &engine::GameObject::create("Spellbook");
        book->setActive(false);
        auto& flows = engine::GameObject::create("Flow");
        flows.setActive(false);
        flow = &flows.addComponent<hexring::ChestFlowManager>();
        flow->spellbookUI = *book;
        flows.setActive(true);
    }

    // A chest the queue can name, paying each line surely.
    void makeChest(const std::string& id, hexring::ChestType type, const std::vector<Line>& lines) {
        auto chest = std::make_shared<hexring::ChestSo>();
        chest->chestId = id;
        chest->chestType = type;
        for (const Line& line : lines) {
            chest->rewards.push_back({1.0f, engine::AssetRef<hexring::ChestRewardBaseSo>(std::string("Data/ChestRewards/") + line.prize),
                                      {line.amount, line.amount}});
        }
        hexring::ChestManager::RemoteChests().push_back(std::move(chest));
    }

    hexring::ChestUI* screen() const { return hexring::ChestUI::Instance(); }
    static bool shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }

    // Steps until `done` holds, at most `limit` frames; false when it never did.
    template <class Done>
    bool stepUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    bool open() {
        if (!screen()) return false;
        screen()->OnTapToOpenClick();
        return stepUntil([this] { return screen() && shown(screen()->btnTapToClaim); });
    }

    bool claim() {
        if (!screen()) return false;
        screen()->OnClaimClick();
        return stepUntil([this] { return !screen(); });
    }

    std::vector<hexring::SpellInventorySlotInfo> inventory;
    std::vector<std::string> unlocked;
    engine::GameObject* book = nullptr;
    hexring::ChestFlowManager* flow = nullptr;

private:
    void start() {
        engine::SignalRegistry::resetAll();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        hexring::ChestManager::RemoteChests().clear();
        hexring::SpellSignals::InventorySlots.add(
            engine::Delegate<std::vector<hexring::SpellInventorySlotInfo>()>::callable(this, [this] { return inventory; }));
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>& params) {
                    if (type != hexring::ChestUI::UnlockEvent || params.empty()) return;
                    unlocked.push_back(std::get<std::string>(params[0].Value));
                }));
    }
};

}  // namespace testing_support
