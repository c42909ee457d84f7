/*
 * Searches and edits the list of chapter locks in memory; saving is left to the caller. Lookups
 * and changes to existing entries share one search.
 */
#include "game/progression/spellbook/spell_fake_locked_data.h"

#include <algorithm>

namespace hexring {

// The result points into the vector, so it must not be kept across AddAffector, which may move the
// entries.
const AffectorChapterMap* SpellFakeLockedData::Find(const std::string& name) const {
    if (name.empty() || !lockedSpells) return nullptr;
    const auto it = std::find_if(lockedSpells->begin(), lockedSpells->end(),
                                 [&](const AffectorChapterMap& entry) { return entry.lockedAffectorName == name; });
    return it == lockedSpells->end() ? nullptr : &*it;
}

AffectorChapterMap* SpellFakeLockedData::Find(const std::string& name) {
    return const_cast<AffectorChapterMap*>(static_cast<const SpellFakeLockedData&>(*this).Find(name));
}

bool SpellFakeLockedData::ContainsAffector(const std::string& name) const { return Find(name) != nullptr; }

// Returns a copy; changing it does not change the list.
AffectorChapterMap SpellFakeLockedData::GetAffector(const std::string& name) const {
    const AffectorChapterMap* entry = Find(name);
    return entry ? *entry : AffectorChapterMap{};
}

void SpellFakeLockedData::SetAffector(const std::string& name, int chapter) {
    if (AffectorChapterMap* entry = Find(name)) entry->unlockedChapter = chapter;
}

void SpellFakeLockedData::AddAffector(const std::string& name, int chapter) {
    if (name.empty() || !lockedSpells) return;
    // Does not look for an existing entry: a second one with the same name would stay hidden
    // behind the first, so callers check ContainsAffector beforehand.
    lockedSpells->push_back({name, chapter, false});
}

void SpellFakeLockedData::SetAffectorUnlocked(const std::string& name) {
    if (AffectorChapterMap* entry = Find(name)) entry->isUnlocked = true;
}

}  // namespace hexring
