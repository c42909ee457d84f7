#include <map>
#include <string>

#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/enum_names.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {
namespace {

constexpr const char* prizeFolder = "Data/ChestRewards";

// A chest line finds its prize kind by type: a type with none never pays, one with two is ambiguous.
const ContentCheck prizeKindsCheck("ChestPrizeKinds", [](ContentValidator::Report& report) {
    std::map<ChestRewardType, int> kinds;
    for (const auto* prize : engine::Engine::current().resources().loadAll<ChestRewardBaseSo>(prizeFolder)) {
        ++kinds[prize->chestRewardType()];
    }
    for (const auto& entry : EnumNames<ChestRewardType>::entries) {
        const int count = kinds[entry.value];
        if (count != 1) {
            report.problem(std::to_string(count) + " prize kinds of type " + std::string(entry.name) + " in " + prizeFolder +
                           "; there must be one");
        }
    }
});

}  // namespace
}  // namespace hexring
