/*
 * Reads bytes that may mix UTF-8 and code page 1252 as a sequence of characters, to measure, cut,
 * clean or convert them. The loops over a text start at byte 0, take the character there from
 * nameCharacterAt and advance by its length, which is at least 1, so they end and stay on
 * character boundaries. UTF-8 is tried first and the single-byte reading is the fallback, so no
 * byte is rejected. caseKey and utf8Text re-encode the codes through appendUtf8; the cutting and
 * cleaning functions keep the original bytes.
 */
#include "platform/name_characters.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/uppercase_table.h"

namespace quelt {

namespace {

// Code page 1252 in bytes 0x80-0x9F (an undefined byte stands for itself).
constexpr std::array<char32_t, 32> kWindowsLatin1High = {
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

// A well-formed UTF-8 character of more than one byte at `at`: its code, with its length in bytes;
// length 0 when none begins there.
char32_t utf8Character(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those from 0xF5 on only codes above
  // U+10FFFF; ASCII also gives 0 and is left to the caller.
  length = lead >= 0xC2 && lead <= 0xDF   ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
  if (length == 0 || at + length > text.size()) {
    length = 0;
    return 0;
  }
  // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For E2 82
  // AC the code grows from 0x2 to 0x82 to 0x20AC.
  char32_t code = lead & (0x7Fu >> length);
  for (std::size_t i = at + 1; i < at + length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    // A length of 0 also ends the loop, whose bound is at + length.
    if ((next & 0xC0u) != 0x80u) length = 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const char32_t smallest = length == 3 ? 0x800 : 0x10000;
  if ((length > 2 && code < smallest) || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) length = 0;
  return length == 0 ? 0 : code;
}

}  // namespace

NameCharacter nameCharacterAt(std::string_view text, std::size_t at) {
  std::size_t length = 0;
  const char32_t code = utf8Character(text, at, length);
  if (length > 0) return {code, length};
  const auto byte = static_cast<unsigned char>(text[at]);
  // Bytes 0xA0-0xFF need no table: code page 1252 gives them the code points of the same value.
  if (byte >= 0x80 && byte <= 0x9F) return {kWindowsLatin1High[byte - 0x80], 1};
  return {byte, 1};
}

int columnsShown(const NameCharacter& c) {
  // The ranges of East Asian Width W and F in the planes that texts of places use.
  constexpr std::pair<char32_t, char32_t> kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},  {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
      {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},  {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
  if (c.length < 3) return 1;
  for (const auto& [first, last] : kWide) {
    if (c.code >= first && c.code <= last) return 2;
  }
  return 1;
}

char32_t simpleUppercase(char32_t code) {
  // Finds the first run that starts after code, so the run before it is the only candidate; this
  // needs the runs sorted by first.
  const auto* run = std::upper_bound(std::begin(kUppercaseRuns), std::end(kUppercaseRuns), code,
                                     [](char32_t c, const UppercaseRun& r) { return c < r.first; });
  if (run == std::begin(kUppercaseRuns)) return code;
  --run;
  // In a run from 0x101 with step 2, 0x103 would be mapped and 0x102 returned unchanged.
  if (code > run->last || (code - run->first) % static_cast<char32_t>(run->step) != 0) return code;
  return static_cast<char32_t>(static_cast<std::int32_t>(code) + run->offset);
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

std::string caseKey(std::string_view text) {
  std::string key;
  // Only a first estimate: the single byte 0x80 becomes the three bytes E2 82 AC.
  key.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const NameCharacter c = nameCharacterAt(text, at);
    appendUtf8(key, simpleUppercase(c.code));
    at += c.length;
  }
  return key;
}

std::string utf8Text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const NameCharacter c = nameCharacterAt(text, at);
    appendUtf8(out, c.code);
    at += c.length;
  }
  return out;
}

std::string_view wholeCharactersHead(std::string_view text, std::size_t room) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = nameCharacterAt(text, end).length;
    // With room 5, "Citt\xC3\xA0" stops at 4 bytes, because its last character would end at 6.
    if (end + length > room) break;
    end += length;
  }
  return text.substr(0, end);
}

std::string wholeCharactersField(std::string_view text, std::size_t from, std::size_t count) {
  std::string field(count, ' ');
  const std::size_t end = std::min(from + count, text.size());
  // The scan starts at 0, not at from, because from may lie inside a character and reading there
  // would take a continuation byte for a Windows Latin-1 character.
  for (std::size_t at = 0; at < end;) {
    const std::size_t length = nameCharacterAt(text, at).length;
    if (at >= from && at + length <= from + count)
      text.substr(at, length).copy(field.data() + (at - from), length);
    at += length;
  }
  return field;
}

bool isControlCharacter(const NameCharacter& c) {
  // The length tells two readings of one code apart: C2 81 is a control character, the lone byte
  // 0x81 is not.
  return c.code < 0x20 || c.code == 0x7F || (c.length > 1 && c.code >= 0x80 && c.code <= 0x9F) ||
         c.code == 0x2028 || c.code == 0x2029;
}

std::string hexDigits(char32_t value, int digits) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string text;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kHex[(value >> shift) & 0xFu];
  return text;
}

void replaceControlCharacters(std::string& text, char replacement) {
  for (std::size_t at = 0; at < text.size();) {
    const NameCharacter c = nameCharacterAt(text, at);
    if (isControlCharacter(c))
      std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), c.length, replacement);
    at += c.length;
  }
}

}  // namespace quelt
