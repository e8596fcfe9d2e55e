#include "platform/name_characters.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// Unicode's simple uppercase mapping as runs: from `first` to `last`, every `step`-th character
// (`first` included) has its capital at code + `offset`. Generated from field 12 of
// UnicodeData.txt, Unicode 14.0 (1,450 characters).
struct UppercaseRun {
  char32_t first;
  char32_t last;
  std::int32_t offset;
  std::int32_t step;
};

constexpr UppercaseRun kUppercaseRuns[] = {
    {0x61, 0x7A, -32, 1},        {0xB5, 0xB5, 743, 1},       {0xE0, 0xF6, -32, 1},
    {0xF8, 0xFE, -32, 1},        {0xFF, 0xFF, 121, 1},       {0x101, 0x12F, -1, 2},
    {0x131, 0x131, -232, 1},     {0x133, 0x137, -1, 2},      {0x13A, 0x148, -1, 2},
    {0x14B, 0x177, -1, 2},       {0x17A, 0x17E, -1, 2},      {0x17F, 0x17F, -300, 1},
    {0x180, 0x180, 195, 1},      {0x183, 0x185, -1, 2},      {0x188, 0x188, -1, 1},
    {0x18C, 0x18C, -1, 1},       {0x192, 0x192, -1, 1},      {0x195, 0x195, 97, 1},
    {0x199, 0x199, -1, 1},       {0x19A, 0x19A, 163, 1},     {0x19E, 0x19E, 130, 1},
    {0x1A1, 0x1A5, -1, 2},       {0x1A8, 0x1A8, -1, 1},      {0x1AD, 0x1AD, -1, 1},
    {0x1B0, 0x1B0, -1, 1},       {0x1B4, 0x1B6, -1, 2},      {0x1B9, 0x1B9, -1, 1},
    {0x1BD, 0x1BD, -1, 1},       {0x1BF, 0x1BF, 56, 1},      {0x1C5, 0x1C5, -1, 1},
    {0x1C6, 0x1C6, -2, 1},       {0x1C8, 0x1C8, -1, 1},      {0x1C9, 0x1C9, -2, 1},
    {0x1CB, 0x1CB, -1, 1},       {0x1CC, 0x1CC, -2, 1},      {0x1CE, 0x1DC, -1, 2},
    {0x1DD, 0x1DD, -79, 1},      {0x1DF, 0x1EF, -1, 2},      {0x1F2, 0x1F2, -1, 1},
    {0x1F3, 0x1F3, -2, 1},       {0x1F5, 0x1F5, -1, 1},      {0x1F9, 0x21F, -1, 2},
    {0x223, 0x233, -1, 2},       {0x23C, 0x23C, -1, 1},      {0x23F, 0x240, 10815, 1},
    {0x242, 0x242, -1, 1},       {0x247, 0x24F, -1, 2},      {0x250, 0x250, 10783, 1},
    {0x251, 0x251, 10780, 1},    {0x252, 0x252, 10782, 1},   {0x253, 0x253, -210, 1},
    {0x254, 0x254, -206, 1},     {0x256, 0x257, -205, 1},    {0x259, 0x259, -202, 1},
    {0x25B, 0x25B, -203, 1},     {0x25C, 0x25C, 42319, 1},   {0x260, 0x260, -205, 1},
    {0x261, 0x261, 42315, 1},    {0x263, 0x263, -207, 1},    {0x265, 0x265, 42280, 1},
    {0x266, 0x266, 42308, 1},    {0x268, 0x268, -209, 1},    {0x269, 0x269, -211, 1},
    {0x26A, 0x26A, 42308, 1},    {0x26B, 0x26B, 10743, 1},   {0x26C, 0x26C, 42305, 1},
    {0x26F, 0x26F, -211, 1},     {0x271, 0x271, 10749, 1},   {0x272, 0x272, -213, 1},
    {0x275, 0x275, -214, 1},     {0x27D, 0x27D, 10727, 1},   {0x280, 0x280, -218, 1},
    {0x282, 0x282, 42307, 1},    {0x283, 0x283, -218, 1},    {0x287, 0x287, 42282, 1},
    {0x288, 0x288, -218, 1},     {0x289, 0x289, -69, 1},     {0x28A, 0x28B, -217, 1},
    {0x28C, 0x28C, -71, 1},      {0x292, 0x292, -219, 1},    {0x29D, 0x29D, 42261, 1},
    {0x29E, 0x29E, 42258, 1},    {0x345, 0x345, 84, 1},      {0x371, 0x373, -1, 2},
    {0x377, 0x377, -1, 1},       {0x37B, 0x37D, 130, 1},     {0x3AC, 0x3AC, -38, 1},
    {0x3AD, 0x3AF, -37, 1},      {0x3B1, 0x3C1, -32, 1},     {0x3C2, 0x3C2, -31, 1},
    {0x3C3, 0x3CB, -32, 1},      {0x3CC, 0x3CC, -64, 1},     {0x3CD, 0x3CE, -63, 1},
    {0x3D0, 0x3D0, -62, 1},      {0x3D1, 0x3D1, -57, 1},     {0x3D5, 0x3D5, -47, 1},
    {0x3D6, 0x3D6, -54, 1},      {0x3D7, 0x3D7, -8, 1},      {0x3D9, 0x3EF, -1, 2},
    {0x3F0, 0x3F0, -86, 1},      {0x3F1, 0x3F1, -80, 1},     {0x3F2, 0x3F2, 7, 1},
    {0x3F3, 0x3F3, -116, 1},     {0x3F5, 0x3F5, -96, 1},     {0x3F8, 0x3F8, -1, 1},
    {0x3FB, 0x3FB, -1, 1},       {0x430, 0x44F, -32, 1},     {0x450, 0x45F, -80, 1},
    {0x461, 0x481, -1, 2},       {0x48B, 0x4BF, -1, 2},      {0x4C2, 0x4CE, -1, 2},
    {0x4CF, 0x4CF, -15, 1},      {0x4D1, 0x52F, -1, 2},      {0x561, 0x586, -48, 1},
    {0x10D0, 0x10FA, 3008, 1},   {0x10FD, 0x10FF, 3008, 1},  {0x13F8, 0x13FD, -8, 1},
    {0x1C80, 0x1C80, -6254, 1},  {0x1C81, 0x1C81, -6253, 1}, {0x1C82, 0x1C82, -6244, 1},
    {0x1C83, 0x1C84, -6242, 1},  {0x1C85, 0x1C85, -6243, 1}, {0x1C86, 0x1C86, -6236, 1},
    {0x1C87, 0x1C87, -6181, 1},  {0x1C88, 0x1C88, 35266, 1}, {0x1D79, 0x1D79, 35332, 1},
    {0x1D7D, 0x1D7D, 3814, 1},   {0x1D8E, 0x1D8E, 35384, 1}, {0x1E01, 0x1E95, -1, 2},
    {0x1E9B, 0x1E9B, -59, 1},    {0x1EA1, 0x1EFF, -1, 2},    {0x1F00, 0x1F07, 8, 1},
    {0x1F10, 0x1F15, 8, 1},      {0x1F20, 0x1F27, 8, 1},     {0x1F30, 0x1F37, 8, 1},
    {0x1F40, 0x1F45, 8, 1},      {0x1F51, 0x1F57, 8, 2},     {0x1F60, 0x1F67, 8, 1},
    {0x1F70, 0x1F71, 74, 1},     {0x1F72, 0x1F75, 86, 1},    {0x1F76, 0x1F77, 100, 1},
    {0x1F78, 0x1F79, 128, 1},    {0x1F7A, 0x1F7B, 112, 1},   {0x1F7C, 0x1F7D, 126, 1},
    {0x1F80, 0x1F87, 8, 1},      {0x1F90, 0x1F97, 8, 1},     {0x1FA0, 0x1FA7, 8, 1},
    {0x1FB0, 0x1FB1, 8, 1},      {0x1FB3, 0x1FB3, 9, 1},     {0x1FBE, 0x1FBE, -7205, 1},
    {0x1FC3, 0x1FC3, 9, 1},      {0x1FD0, 0x1FD1, 8, 1},     {0x1FE0, 0x1FE1, 8, 1},
    {0x1FE5, 0x1FE5, 7, 1},      {0x1FF3, 0x1FF3, 9, 1},     {0x214E, 0x214E, -28, 1},
    {0x2170, 0x217F, -16, 1},    {0x2184, 0x2184, -1, 1},    {0x24D0, 0x24E9, -26, 1},
    {0x2C30, 0x2C5F, -48, 1},    {0x2C61, 0x2C61, -1, 1},    {0x2C65, 0x2C65, -10795, 1},
    {0x2C66, 0x2C66, -10792, 1}, {0x2C68, 0x2C6C, -1, 2},    {0x2C73, 0x2C73, -1, 1},
    {0x2C76, 0x2C76, -1, 1},     {0x2C81, 0x2CE3, -1, 2},    {0x2CEC, 0x2CEE, -1, 2},
    {0x2CF3, 0x2CF3, -1, 1},     {0x2D00, 0x2D25, -7264, 1}, {0x2D27, 0x2D27, -7264, 1},
    {0x2D2D, 0x2D2D, -7264, 1},  {0xA641, 0xA66D, -1, 2},    {0xA681, 0xA69B, -1, 2},
    {0xA723, 0xA72F, -1, 2},     {0xA733, 0xA76F, -1, 2},    {0xA77A, 0xA77C, -1, 2},
    {0xA77F, 0xA787, -1, 2},     {0xA78C, 0xA78C, -1, 1},    {0xA791, 0xA793, -1, 2},
    {0xA794, 0xA794, 48, 1},     {0xA797, 0xA7A9, -1, 2},    {0xA7B5, 0xA7C3, -1, 2},
    {0xA7C8, 0xA7CA, -1, 2},     {0xA7D1, 0xA7D1, -1, 1},    {0xA7D7, 0xA7D9, -1, 2},
    {0xA7F6, 0xA7F6, -1, 1},     {0xAB53, 0xAB53, -928, 1},  {0xAB70, 0xABBF, -38864, 1},
    {0xFF41, 0xFF5A, -32, 1},    {0x10428, 0x1044F, -40, 1}, {0x104D8, 0x104FB, -40, 1},
    {0x10597, 0x105A1, -39, 1},  {0x105A3, 0x105B1, -39, 1}, {0x105B3, 0x105B9, -39, 1},
    {0x105BB, 0x105BC, -39, 1},  {0x10CC0, 0x10CF2, -64, 1}, {0x118C0, 0x118DF, -32, 1},
    {0x16E60, 0x16E7F, -32, 1},  {0x1E922, 0x1E943, -34, 1}};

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

}  // namespace

NameCharacter nameCharacterAt(std::string_view text, std::size_t at) {
  std::size_t length = 0;
  const char32_t code = utf8Character(text, at, length);
  if (length > 0) return {code, length};
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte >= 0x80 && byte <= 0x9F) return {kWindowsLatin1High[byte - 0x80], 1};
  return {byte, 1};
}

char32_t simpleUppercase(char32_t code) {
  const auto* run = std::upper_bound(std::begin(kUppercaseRuns), std::end(kUppercaseRuns), code,
                                     [](char32_t c, const UppercaseRun& r) { return c < r.first; });
  if (run == std::begin(kUppercaseRuns)) return code;
  --run;
  if (code > run->last || (code - run->first) % static_cast<char32_t>(run->step) != 0) return code;
  return static_cast<char32_t>(static_cast<std::int32_t>(code) + run->offset);
}

std::string caseKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const NameCharacter c = nameCharacterAt(text, at);
    appendUtf8(key, simpleUppercase(c.code));
    at += c.length;
  }
  return key;
}

std::string_view wholeCharactersHead(std::string_view text, std::size_t room) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = nameCharacterAt(text, end).length;
    if (end + length > room) break;
    end += length;
  }
  return text.substr(0, end);
}

bool isControlCharacter(const NameCharacter& c) {
  return c.code < 0x20 || c.code == 0x7F || (c.length > 1 && c.code >= 0x80 && c.code <= 0x9F) ||
         c.code == 0x2028 || c.code == 0x2029;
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
