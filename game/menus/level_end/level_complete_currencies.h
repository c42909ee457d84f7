#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/text.h"

namespace hexring {

// The level-end screen's lines of what the run earned: the level's coins and the tomes gained
// since the run began. A line with nothing to show is hidden.
class LevelCompleteCurrencies : public engine::ComponentOf<LevelCompleteCurrencies> {
public:
    // Each inside the object that is hidden with it.
    engine::Ref<engine::Text> m_TextEarnedGold;
    engine::Ref<engine::Text> m_TextEarnedTome;
    // The tome balance at the run's start.
    int m_LastTome = 0;

    static constexpr auto fields() {
        using S = LevelCompleteCurrencies;
        return std::make_tuple(engine::field("m_TextEarnedGold", &S::m_TextEarnedGold),
                               engine::field("m_TextEarnedTome", &S::m_TextEarnedTome));
    }

    void ForceInit();
    void ForceUpdate();
};

}  // namespace hexring
