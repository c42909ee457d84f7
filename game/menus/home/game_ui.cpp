/*
 * Writes the stored virtual level into the home screen's caption once, in awake; a level of 7
 * reads "Level 7". A preference without a value falls back to VirtualLevelDefault, and a missing
 * text is skipped.
 */
#include "game/menus/home/game_ui.h"

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/menus/widgets/format_caption.h"

namespace hexring {
namespace {

const engine::ComponentType<GameUI> componentType("GameUI");

}  // namespace

void GameUI::awake() {
    const int level = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                     PlayerPrefsKeys::VirtualLevelDefault);
    if (engine::Text* text = txtLevel.get()) text->setText(FormatCaption(LevelFormat, level));
}

}  // namespace hexring
