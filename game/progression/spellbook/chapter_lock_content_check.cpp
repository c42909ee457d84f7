// A chapter lock names its spell by the card's name: a name that no inventory spell has, or one
// listed twice, is a lock that never shows (the first entry of a name is the only one read).
#include <set>
#include <string>

#include "game/foundation/config/assets/fake_spell_unlock_remote_config.h"
#include "game/foundation/config/assets/spell_unlock_order_remote_config.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"

namespace hexring {
namespace {

// The names of the spells the spell book shows: the unlock order's inventory cards.
std::set<std::string> ShownSpellNames() {
    std::set<std::string> names;
    const auto* order = FirstRemoteConfig<SpellUnlockOrderRemoteConfig>();
    if (!order) return names;
    for (const auto& entry : order->defaultProperties.spellUnlockOrders) {
        const SpellAffectorDataBaseSo* spell = entry.GetSpell();
        if (spell && spell->addInventory) names.insert(spell->affectorName);
    }
    return names;
}

const ContentCheck chapterLockCheck("ChapterLocks", [](ContentValidator::Report& report) {
    const auto* config = FirstRemoteConfig<FakeSpellUnlockRemoteConfig>();
    if (!config) return report.problem("no FakeSpellUnlockRemoteConfig in the configuration folder");
    if (!ScriptableObjectManager::SpellData()) return report.problem("there is no spell data to check the locks against");
    const std::set<std::string> shown = ShownSpellNames();
    std::set<std::string> listed;
    for (const auto& pair : config->defaultProperties.affectorChapterUnlockPairs) {
        const std::string lock = "the lock \"" + pair.affectorName + "\" of chapter " + std::to_string(pair.unlockedChapter);
        if (pair.affectorName.empty()) {
            report.problem("a lock of chapter " + std::to_string(pair.unlockedChapter) + " names no spell");
            continue;
        }
        if (!listed.insert(pair.affectorName).second) report.problem(lock + " names a spell locked before");
        if (!shown.count(pair.affectorName)) report.problem(lock + " names no spell of the unlock order");
        if (pair.unlockedChapter < 0) report.problem(lock + " comes before the first chapter");
    }
});

}  // namespace
}  // namespace hexring
