#include "platform/epilocname.h"

#include <string>
#include <string_view>

#include "platform/name_characters.h"
#include "platform/nameni.h"

namespace quelt {

namespace {

constexpr int kLocalityLength = 40;
// Characters that a file name must not keep: separators and wildcards, and every character that
// changes what a Windows batch line does when the name stands in one (& | < > ^ % " = , ; ! and
// ":", which a Windows path cannot hold in a name).
constexpr std::string_view kUnsafe = ", ;./\\!?[]|$+*#\"%()-&<>^=:";
constexpr char32_t kPoundSign = 0xA3;

// The five bytes that code page 1252 leaves undefined stand for the C1 controls of their value,
// which a file name cannot hold either.
bool unsafe(const NameCharacter& c) {
  return isControlCharacter(c) || (c.code >= 0x80 && c.code <= 0x9F) || c.code == kPoundSign ||
         (c.code < 0x80 && kUnsafe.find(static_cast<char>(c.code)) != std::string_view::npos);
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
  // Character by character, so that a byte of a UTF-8 character is never taken for a Latin-1 one
  // (the byte 0xA3 ends the capital sigma and "ã" in UTF-8), and each character in UTF-8, so that a
  // name gives one path whichever of the two encodings it comes in.
  const std::string_view name =
      work.view().substr(0, static_cast<std::size_t>(NAMENI(work.view(), kLocalityLength, ' ')));
  std::string safe;
  for (std::size_t at = 0; at < name.size();) {
    const NameCharacter c = nameCharacterAt(name, at);
    if (unsafe(c)) {
      safe += '_';
    } else {
      appendUtf8(safe, c.code);
    }
    at += c.length;
  }
  // A Latin-1 letter takes two or three bytes in UTF-8: the name keeps the whole characters that fit.
  safe.resize(wholeCharactersHead(safe, kLocalityLength).size());
  length = NAMENI(safe, static_cast<int>(safe.size()), '_');
  cleaned = safe;
}

bool isCleanedLocality(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(kLocalityLength)) return false;
  for (std::size_t at = 0; at < text.size();) {
    const NameCharacter c = nameCharacterAt(text, at);
    // A byte of 0x80 or above read by itself is a Windows Latin-1 character, which the cleaned text
    // holds in its UTF-8 form only.
    if (unsafe(c) || (c.code >= 0x80 && c.length == 1)) return false;
    at += c.length;
  }
  return true;
}

}  // namespace quelt
