#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// What a menu upgrade is bought with.
enum class PurchaseType : int {
    CurrentMoney = 0,
};

template <>
struct EnumNames<PurchaseType> {
    static constexpr std::string_view typeName = "PurchaseType";
    static constexpr std::array<EnumEntry<PurchaseType>, 1> entries{{{PurchaseType::CurrentMoney, "CurrentMoney"}}};
};

}  // namespace hexring
