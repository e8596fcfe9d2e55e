#include "platform/epilocname.h"

#include <string_view>

#include "platform/nameni.h"

namespace quelt {

namespace {

constexpr int kLocalityLength = 40;
// Characters that a file name must not keep: separators and wildcards, and every character that
// changes what a Windows batch line does when the name stands in one (& | < > ^ % " = , ; ! and
// ":", which a Windows path cannot hold in a name).
constexpr std::string_view kUnsafe = ", ;./\\!?[]|$+*#\"\xA3%()-&<>^=:";

bool unsafe(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7F || kUnsafe.find(c) != std::string_view::npos;
}

}  // namespace

void EPILOCNAME(bool generatedNameRule, const FixedText<40>& locality, FixedText<40>& cleaned, int& length) {
  const std::string_view text = locality.view();
  FixedText<40> work(text);
  if (generatedNameRule && (text[0] == 'n' || text[0] == 'N') && NAMENDM(text, kLocalityLength, '.') == 3) {
    // NAMENDM gives the position after the first occurrence (40 when there is none).
    const int from = NAMENDM(text, kLocalityLength, '_');
    work = text.substr(static_cast<std::size_t>(from - 1));
  }
  const int last = NAMENI(work.view(), kLocalityLength, ' ');
  for (int i = 0; i < last; ++i) {
    if (unsafe(work[i])) work[i] = '_';
  }
  length = NAMENI(work.view(), last, '_');
  cleaned = work;
}

}  // namespace quelt
