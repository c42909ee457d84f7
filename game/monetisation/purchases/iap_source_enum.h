#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// Where a purchase was started; its name goes to analytics.
enum class IAPSourceEnum : int { None = 0, Offer = 1, Store = 2 };

template <>
struct EnumNames<IAPSourceEnum> {
    static constexpr std::string_view typeName = "IAPSourceEnum";
    static constexpr std::array<EnumEntry<IAPSourceEnum>, 3> entries{{
        {IAPSourceEnum::None, "None"},
        {IAPSourceEnum::Offer, "Offer"},
        {IAPSourceEnum::Store, "Store"},
    }};
};

constexpr std::string_view ToString(IAPSourceEnum value) { return EnumName(value); }

}  // namespace hexring
