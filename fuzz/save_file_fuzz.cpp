#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/auto_save_s.h"
#include "engine/data/preferences.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services/device_identity.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// One game with a data folder of its own for the whole run; each input stands in turn as every
// file the game keeps there, and is read back as the game reads it at start.
struct Game {
    testing_support::TemporaryFolder folder{"hexring-fuzz-saves"};
    engine::Engine e;

    Game() {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        e.resources().setRoot(HEXRING_CONTENT_DIR);
        e.setBatchMode(true);
        e.setPersistentDataPath(data());
        e.startUp();
    }
    fs::path data() const { return folder / "data"; }
    fs::path saves() const { return data() / kelvaro::AutoSaveS::saveFolderName; }
};

Game& game() {
    static Game g;
    return g;
}

// The folder as a fresh install has it, with `bytes` at `file`.
void put(Game& g, const fs::path& file, const std::string& bytes) {
    std::error_code ignored;
    fs::remove_all(g.data(), ignored);
    fs::create_directories(g.saves());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& g = game();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    if (hexring::SpellDataSo* spells = hexring::ScriptableObjectManager::SpellData()) {
        put(g, g.saves() / (spells->savePath + ".json"), bytes);
        spells->Load();
    }
    if (auto* upgrade = g.e.resources().load<hexring::UpgradeDataBase>("Data/Upgrades/Power")) {
        put(g, g.saves() / (upgrade->savePath + ".json"), bytes);
        upgrade->Load();
        (void)upgrade->GetNextPriceValue();
        upgrade->Upgrade();
    }
    put(g, g.data() / engine::Preferences::fileName, bytes);
    engine::Preferences preferences;
    preferences.open(g.data() / engine::Preferences::fileName);
    put(g, g.data() / engine::DeviceIdentity::fileName, bytes);
    (void)engine::DeviceIdentity::load(g.data());
    return 0;
}
