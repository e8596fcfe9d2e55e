#include "run/event_names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quelt {

namespace {

// A well-formed UTF-8 character of more than one byte at `at` (the shortest form of a character up
// to U+10FFFF, not a surrogate): its code, with its length in bytes; length 0 when none begins there.
char32_t utf8Character(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = lead >= 0xC2 && lead <= 0xDF   ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
  if (length == 0 || at + length > text.size()) {
    length = 0;
    return 0;
  }
  char32_t code = lead & (0x7Fu >> length);
  for (std::size_t i = at + 1; i < at + length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0u) != 0x80u) length = 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const char32_t smallest = length == 3 ? 0x800 : 0x10000;
  if ((length > 2 && code < smallest) || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) length = 0;
  return length == 0 ? 0 : code;
}

// The letters that Windows Latin-1 (the Windows form of ISO 8859-1) puts in bytes 0x80-0x9F.
constexpr std::array<std::pair<unsigned char, char32_t>, 7> kWindowsLatin1Letters = {{{0x8A, 0x160},
                                                                                      {0x8C, 0x152},
                                                                                      {0x8E, 0x17D},
                                                                                      {0x9A, 0x161},
                                                                                      {0x9C, 0x153},
                                                                                      {0x9E, 0x17E},
                                                                                      {0x9F, 0x178}}};

// The character of a name at `at` and its length in bytes. The input file may be UTF-8 or Windows
// Latin-1: a well-formed UTF-8 sequence is one character, any other byte a Latin-1 character.
char32_t characterAt(std::string_view text, std::size_t at, std::size_t& length) {
  const char32_t code = utf8Character(text, at, length);
  if (length > 0) return code;
  length = 1;
  const auto byte = static_cast<unsigned char>(text[at]);
  for (const auto& [windows, letter] : kWindowsLatin1Letters) {
    if (byte == windows) return letter;
  }
  return byte;
}

// Greek small letters with an accent and their capitals, which lie apart.
constexpr std::array<std::pair<char32_t, char32_t>, 7> kGreekAccented = {{{0x3AC, 0x386},
                                                                          {0x3AD, 0x388},
                                                                          {0x3AE, 0x389},
                                                                          {0x3AF, 0x38A},
                                                                          {0x3CC, 0x38C},
                                                                          {0x3CD, 0x38E},
                                                                          {0x3CE, 0x38F}}};

// The capital of a letter of the Latin, Greek and Cyrillic alphabets (other characters as they
// are), as the case-insensitive file systems compare names.
char32_t capital(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
      (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) || (c >= 0x430 && c <= 0x44F)) {
    return c - 0x20;
  }
  if (c == 0xFF) return 0x178;
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  // Latin Extended-A: capital and small letter side by side.
  const bool evenPairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenPairs && c % 2 == 1) || (oddPairs && c % 2 == 0)) return c - 1;
  for (const auto& [small, capitalLetter] : kGreekAccented) {
    if (c == small) return capitalLetter;
  }
  return c;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Names are compared without regard to letter case, accented letters included, in whichever of
// the two encodings they come: the key holds every character in its capital form, in UTF-8.
std::string keyOf(std::string_view scope, std::string_view name) {
  const std::string text = std::string(scope) + '\n' + std::string(name);
  std::string key;
  key.reserve(text.size());
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    appendUtf8(key, capital(characterAt(text, at, length)));
  }
  return key;
}

// The first `room` bytes of `name`, or fewer so as not to cut a UTF-8 character in two.
std::string_view headOf(std::string_view name, std::size_t room) {
  std::size_t end = 0;
  for (std::size_t length = 0; end < name.size(); end += length) {
    characterAt(name, end, length);
    if (end + length > room) break;
  }
  return name.substr(0, std::min(end, name.size()));
}

// The distinct form number `round` (0, 1, ...) of `name` for earthquake `event`.
std::string distinctName(std::string_view name, int event, int round, std::size_t maxLength) {
  std::string suffix = (name.empty() ? "ev" : "_ev") + std::to_string(event);
  if (round > 0) suffix += "_" + std::to_string(round);
  const std::size_t room = maxLength > suffix.size() ? maxLength - suffix.size() : 0;
  return std::string(headOf(name, room)) + suffix;
}

}  // namespace

std::string EventNames::nameOf(std::string_view scope, std::string_view name, int event,
                               std::size_t maxLength, bool claim) {
  const std::string key = keyOf(scope, name);
  if (const auto given = given_.find({key, event}); given != given_.end()) return given->second;
  const auto owner = owner_.find(key);
  std::string result(name);
  if (owner != owner_.end() && owner->second != event) {
    // A later earthquake: the first distinct form that no other earthquake uses.
    for (int round = 0;; ++round) {
      result = distinctName(name, event, round, maxLength);
      const auto taken = owner_.find(keyOf(scope, result));
      if (taken == owner_.end() || taken->second == event) break;
    }
  }
  if (claim) {
    owner_.emplace(keyOf(scope, result), event);
    given_.emplace(std::make_pair(key, event), result);
  }
  return result;
}

void eventFolderLocality(EventNames& names, int event, std::string_view year, std::string_view month,
                         std::string_view day, FixedText<40>& cleaned, int& length, bool claim) {
  const std::string scope = std::string(year) + "_" + std::string(month) + "_" + std::string(day) + "_";
  const std::string name = names.nameOf(scope, cleaned.head(std::clamp(length, 0, 40)), event, 40, claim);
  if (name == cleaned.head(std::clamp(length, 0, 40))) return;
  cleaned = name;
  length = static_cast<int>(name.size());
}

std::string eventMinuteName(EventNames& names, int event, std::string_view dateAndMinute, bool claim) {
  return names.nameOf("minute", dateAndMinute, event, std::string::npos, claim);
}

}  // namespace quelt
