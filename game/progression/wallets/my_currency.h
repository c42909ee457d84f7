#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hexring {

// Large amounts in short suffix notation: 1500 reads "1.5k", two and a half million "2.5M".
class MyCurrency {
public:
    MyCurrency() = delete;

    static constexpr std::array<const char*, 17> Suffixes{"",   "k",  "M",  "B",  "T",   "Qa",  "Qi",  "Si", "Sp",
                                                          "Oc", "N",  "Dc", "Un", "Duo", "Tre", "Qua", "Qui"};

    static std::string ConvertCurrency(std::int64_t cash);
};

}  // namespace hexring
