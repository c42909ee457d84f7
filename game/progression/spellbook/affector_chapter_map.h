#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One spell held back until a chapter.
struct AffectorChapterMap {
    // The spell card's name.
    std::string lockedAffectorName;
    // Bosses beaten from which the spell may be revealed; shown to the player as one more.
    int unlockedChapter = 0;
    // The lock has been removed, for good.
    bool isUnlocked = false;

    bool operator==(const AffectorChapterMap&) const = default;
    static constexpr auto fields() {
        using S = AffectorChapterMap;
        return std::make_tuple(engine::field("lockedAffectorName", &S::lockedAffectorName),
                               engine::field("unlockedChapter", &S::unlockedChapter),
                               engine::field("isUnlocked", &S::isUnlocked));
    }
};

}  // namespace hexring
