#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/progression/spellbook/affector_chapter_map.h"

namespace hexring {

// The chapter-locked spells as the file holds them. Names match exactly; an empty name never
// matches, and of entries sharing a name the first one counts. Every operation returns at once
// for an empty name or while there is no list.
struct SpellFakeLockedData {
    // None until the first seeding or unlock creates it; written as null then.
    std::optional<std::vector<AffectorChapterMap>> lockedSpells;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("lockedSpells", &SpellFakeLockedData::lockedSpells));
    }

    bool ContainsAffector(const std::string& name) const;
    // An empty entry when the name is not listed.
    AffectorChapterMap GetAffector(const std::string& name) const;
    // Replaces the chapter of the listed entry; its unlock stays.
    void SetAffector(const std::string& name, int chapter);
    // Appends a locked entry.
    void AddAffector(const std::string& name, int chapter);
    void SetAffectorUnlocked(const std::string& name);

private:
    const AffectorChapterMap* Find(const std::string& name) const;
    AffectorChapterMap* Find(const std::string& name);
};

}  // namespace hexring
