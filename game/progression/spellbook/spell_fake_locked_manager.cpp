/*
 * Loads the chapter locks from their file into one static object, answers questions from it and
 * writes the whole object back after a change. Having no object is a state of its own: the file
 * could not be used, so queries find nothing and changes are refused. An object without a list
 * means that nothing has been stored yet. Changes go through WritableData first and end in Save.
 */
#include "game/progression/spellbook/spell_fake_locked_manager.h"

#include <exception>
#include <stdexcept>

#include "engine/data/file_system.h"
#include "engine/data/json_mapping.h"
#include "engine/data/json_reader.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"

namespace hexring {
namespace {

// Before this hook has run there is no data: queries report spells as not listed, and changes log
// an error.
const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "SpellFakeLockedManager.Init",
                                   &SpellFakeLockedManager::Init);

const std::filesystem::path& dataFolder() { return engine::Engine::current().persistentDataPath(); }

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

std::filesystem::path SpellFakeLockedManager::fullSavePath() { return dataFolder() / FileName; }

void SpellFakeLockedManager::Init() {
    // Dropped first, so that each early return or failed parse below leaves no data unless it sets
    // some.
    s_spellFakeLockedData.reset();
    if (dataFolder().empty()) {
        // Without a data folder the locks live in memory for this launch, and Save does nothing.
        s_spellFakeLockedData.emplace();
        return;
    }
    std::string error;
    if (!engine::FileSystem::createDirectories(dataFolder(), &error)) engine::Log::error(error);
    const auto path = fullSavePath();
    const auto read = engine::FileSystem::read(path);
    // The file may be intact, so the data stays unset; an empty object here would let the next
    // Save overwrite it.
    if (read.unreadable()) {
        engine::Log::error("The chapter locks " + path.string() + " cannot be read (" + read.error +
                           "); none for this launch, and the file is left as it is");
        return;
    }
    if (!read.read() || blank(read.text)) {
        s_spellFakeLockedData.emplace();
        return;
    }
    try {
        const engine::Json document = engine::JsonReader::parse(read.text);
        // Thrown into the handler below, so valid JSON of the wrong kind is treated like a parse
        // error.
        if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
        s_spellFakeLockedData = engine::JsonMapping::read<SpellFakeLockedData>(document);
        return;
    } catch (const std::exception& damage) {
        error = damage.what();
    }
    // Out of the way, so that the next seeding writes the locks anew.
    if (const auto aside = engine::FileSystem::keepAside(path)) {
        engine::Log::error("The chapter locks " + path.string() + " are damaged (" + error + "); kept as " +
                           aside->string() + " and read as empty");
        // Set only once the damaged file has been moved. If the move fails the data stays unset,
        // which keeps Save from replacing the file.
        s_spellFakeLockedData.emplace();
    } else {
        engine::Log::error("The chapter locks " + path.string() + " are damaged (" + error +
                           ") and cannot be moved aside; none for this launch, and nothing is written to them");
    }
}

SpellFakeLockedData* SpellFakeLockedManager::WritableData(const std::string& affectorName) {
    if (affectorName.empty()) return nullptr;
    if (!s_spellFakeLockedData) {
        engine::Log::error(NoDataMessage);
        return nullptr;
    }
    // AddAffector ignores a missing list, so without this the first seeding would be lost.
    if (!s_spellFakeLockedData->lockedSpells) s_spellFakeLockedData->lockedSpells.emplace();
    return &*s_spellFakeLockedData;
}

void SpellFakeLockedManager::SetSpellLockedByDefault(const std::string& affectorName, int unlockedChapter) {
    SpellFakeLockedData* data = WritableData(affectorName);
    if (!data) return;
    // Seeding again moves the chapter but does not lock the spell again: an entry unlocked at
    // chapter 3 and seeded with 5 stays unlocked.
    if (data->ContainsAffector(affectorName)) data->SetAffector(affectorName, unlockedChapter);
    else data->AddAffector(affectorName, unlockedChapter);
    Save();
}

void SpellFakeLockedManager::UnlockSpell(const std::string& affectorName) {
    SpellFakeLockedData* data = WritableData(affectorName);
    // An unlisted name is neither added nor saved.
    if (!data || !data->ContainsAffector(affectorName)) return;
    data->SetAffectorUnlocked(affectorName);
    Save();
}

bool SpellFakeLockedManager::IsSpellLocked(const std::string& affectorName) {
    AffectorChapterMap entry;
    // A spell that is not listed counts as not locked.
    return TryGetFakeUnlocked(affectorName, entry) && !entry.isUnlocked;
}

bool SpellFakeLockedManager::TryGetFakeUnlocked(const std::string& affectorName, AffectorChapterMap& entry) {
    // Cleared first, so a reused entry does not keep the previous spell's values after a false.
    entry = {};
    if (!s_spellFakeLockedData || !s_spellFakeLockedData->ContainsAffector(affectorName)) return false;
    entry = s_spellFakeLockedData->GetAffector(affectorName);
    return true;
}

std::vector<SpellFakeLockedManager::AffectorChapterMap> SpellFakeLockedManager::GetList() {
    if (!s_spellFakeLockedData || !s_spellFakeLockedData->lockedSpells) return {};
    return *s_spellFakeLockedData->lockedSpells;
}

void SpellFakeLockedManager::Save() {
    if (!s_spellFakeLockedData || dataFolder().empty()) return;
    std::string error;
    // A failed write may come back as false with a message or as an exception; both reach the one
    // log line. The change stays in memory, and callers are not told.
    try {
        if (engine::FileSystem::writeFileAtomic(fullSavePath(), engine::JsonMapping::write(*s_spellFakeLockedData, true),
                                                &error))
            return;
    } catch (const std::exception& unwritable) {
        error = unwritable.what();
    }
    engine::Log::error("The chapter locks cannot be saved: " + error);
}

}  // namespace hexring
