#pragma once

#include <string>
#include <vector>

#include "game/foundation/config/records/required_hit_reward_pair.h"

namespace hexring {

// The arithmetic of a gate's level table: entry 0 is the base level, entry k the extra value that
// reaches level k.
namespace gate_steps {

using Table = std::vector<RequiredHitRewardPair>;

// The level |value| reaches; 0 for an empty table.
int LevelOf(const Table& steps, float value);
// |value| less every entry, from entry 0 on, that still fits in what is left.
float Remainder(const Table& steps, float value);
// The hits of the first `count` entries.
float HitsOf(const Table& steps, int count);
// The reward of the entry at `level`; 0 past the table.
int RewardAt(const Table& steps, int level);
// The shortest text that reads back as `value` ("2", "12.5").
std::string Number(float value);

}  // namespace gate_steps
}  // namespace hexring
