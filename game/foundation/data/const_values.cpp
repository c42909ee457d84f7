/*
 * Forms the ids of indexed offers by joining a fixed prefix and a number, so index 3 of the glove
 * offer gives "glove_unlocked_index_3", and holds the one shared table of stat names.
 */
#include "game/foundation/data/const_values.h"

namespace hexring {

namespace {

// The index is not range-checked: -1 simply ends the id in "-1".
std::string indexed(std::string_view head, int index) { return std::string(head).append(std::to_string(index)); }

}  // namespace

const std::map<GateType, std::string_view>& ConstValues::GateTypeNamePair() {
    // Built on the first call and kept until the program exits, so returned references stay valid.
    static const std::map<GateType, std::string_view> names{
        {GateType::FireRate, "Spell Rate"},
        {GateType::Power, "Spell Power"},
        {GateType::FireRange, "Spell Range"},
    };
    return names;
}

std::string ConstValues::GloveRewardedID(int index) { return indexed("glove_unlocked_index_", index); }
std::string ConstValues::PetRewardedID(int index) { return indexed("pet_unlocked_index_", index); }
std::string ConstValues::CrystalRewardedID(int index) { return indexed("crystal_unlocked_index_", index); }
std::string ConstValues::ScrollCapacityRewardedID(int index) { return indexed("scroll_capacity_index_", index); }
std::string ConstValues::SpellGateRewardedID(int index) { return indexed("spell_gate_index_", index); }
std::string ConstValues::StatGateRewardedID(int index) { return indexed("stat_gate_index_", index); }

}  // namespace hexring
