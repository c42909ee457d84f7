#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// A spell shown locked until a chapter.
struct AffectorChapterUnlockPair {
    std::string affectorName;  // the spell card's name
    int unlockedChapter = 0;   // bosses beaten from which it is offered; shown as one more

    bool operator==(const AffectorChapterUnlockPair&) const = default;
    static constexpr auto fields() {
        using S = AffectorChapterUnlockPair;
        return std::make_tuple(engine::field("affectorName", &S::affectorName),
                               engine::field("unlockedChapter", &S::unlockedChapter));
    }
};

}  // namespace hexring
