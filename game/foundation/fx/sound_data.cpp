/*
 * Finds the table entry for a kind of sound, and checks as game content that the table is
 * complete. The check loads the table from resources and calls Find for each value of SoundType,
 * so a new kind without an entry is reported by name.
 */
#include "game/foundation/fx/sound_data.h"

#include "engine/data/asset_types.h"
#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {
namespace {

const engine::AssetType<SoundData> assetType("SoundData");

// Every kind the game plays has a clip that loads.
const ContentCheck soundCheck("SoundData", [](ContentValidator::Report& report) {
    auto* table = engine::Engine::current().resources().load<SoundData>("Data/SoundData");
    if (!table) return report.problem("the sound table is missing");
    for (SoundType type : EnumValues<SoundType>()) {
        MySound* sound = table->Find(type);
        if (!sound) {
            report.problem("no sound of kind " + std::string(ToString(type)));
            continue;
        }
        if (sound->clips.empty()) report.problem(std::string(ToString(type)) + " has no clip");
        for (const auto& clip : sound->clips) {
            if (!clip) report.problem(std::string(ToString(type)) + " has a clip that does not load");
        }
    }
});

}  // namespace

// The entry is returned writable because SoundManager keeps its running play count in it. The
// pointer holds until allSounds changes.
MySound* SoundData::Find(SoundType type) {
    for (auto& sound : allSounds) {
        if (sound.soundType == type) return &sound;
    }
    return nullptr;
}

}  // namespace hexring
