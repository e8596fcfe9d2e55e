#include "platform/check_value.h"

#include <sodium.h>

#include <array>

namespace quelt {

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
}  // namespace

std::string checkValue(std::string_view text) {
  std::array<unsigned char, kCheckValueDigits / 2> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  std::string hex;
  hex.reserve(kCheckValueDigits);
  for (const unsigned char byte : digest) {
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0x0f];
  }
  return hex;
}

}  // namespace quelt
