/*
 * Wraps the spell and chapter pairs in a record with one serialised field.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/affector_chapter_unlock_pair.h"

namespace hexring {

// The spells shown locked until a chapter.
struct FakeSpellUnlockMap {
    // Nothing here rejects a spell listed twice, so code that searches the pairs has to settle
    // which one counts.
    std::vector<AffectorChapterUnlockPair> affectorChapterUnlockPairs;

    bool operator==(const FakeSpellUnlockMap&) const = default;
    static constexpr auto fields() {
        using S = FakeSpellUnlockMap;
        return std::make_tuple(engine::field("affectorChapterUnlockPairs", &S::affectorChapterUnlockPairs));
    }
};

}  // namespace hexring
