#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/spellbook/affector_chapter_map.h"
#include "game/progression/spellbook/spell_fake_locked_data.h"

namespace hexring {

// The spells shown locked until a chapter, whatever the player bought, kept in
// "SpellFakeLocked.json" in the data folder. Seeded from the fake-unlock asset's own pairs at every
// remote configuration; the fake-unlock tutorial removes a lock. It stores and answers; comparing
// chapters is its readers' business.
//
// A damaged file is kept aside and read as empty, so the next seeding writes the locks anew. A
// file that cannot be read at all, or not moved aside, leaves the manager without data for the
// launch and is never written over. Without a data folder the list lives in memory only.
class SpellFakeLockedManager {
public:
    using SpellFakeLockedData = hexring::SpellFakeLockedData;
    using AffectorChapterMap = hexring::AffectorChapterMap;

    SpellFakeLockedManager() = delete;

    static constexpr const char* FileName = "SpellFakeLocked.json";
    static constexpr const char* NoDataMessage = "Handle me!";

    static std::filesystem::path fullSavePath();

    // After the first scene loads, a frame before the remote configuration arrives.
    static void Init();
    // Lists the spell, or gives a listed one the chapter keeping its unlock; then saves.
    static void SetSpellLockedByDefault(const std::string& affectorName, int unlockedChapter);
    // Unlocks a listed spell and saves; an unlisted one is left and nothing is written.
    static void UnlockSpell(const std::string& affectorName);
    // Listed and not unlocked; the chapter is not consulted.
    static bool IsSpellLocked(const std::string& affectorName);
    // The listed entry, locked or not; an empty entry and false otherwise.
    static bool TryGetFakeUnlocked(const std::string& affectorName, AffectorChapterMap& entry);
    static std::vector<AffectorChapterMap> GetList();
    // The whole file, rewritten.
    static void Save();

private:
    // The data with a list, for a change to `affectorName`; none for an empty name, or without
    // data ("Handle me!").
    static SpellFakeLockedData* WritableData(const std::string& affectorName);

    static inline std::optional<SpellFakeLockedData> s_spellFakeLockedData;
};

}  // namespace hexring
