#pragma once
// A check value over a text: 32 hexadecimal digits (a 128-bit BLAKE2b digest of its bytes), which a
// file that the program keeps for itself is written with, so that a change of any byte of it
// (by hand, or the file cut short) is seen when it is read back.

#include <string>
#include <string_view>

namespace quelt {

inline constexpr std::size_t kCheckValueDigits = 32;

std::string checkValue(std::string_view text);

}  // namespace quelt
