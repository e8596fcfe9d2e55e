#pragma once
// The characters of the names that come from the input file (localities of the earthquakes and of
// their points), which may be UTF-8 or Windows Latin-1 (code page 1252), even mixed: a well-formed
// UTF-8 sequence (the shortest form of a character up to U+10FFFF, not a surrogate) is one
// character, and any other byte is one Windows Latin-1 character (the five bytes that code page
// leaves undefined, 0x81 0x8D 0x8F 0x90 0x9D, stand for themselves). A name is cut, cleaned and
// compared character by character, so that a UTF-8 character is never split.
//
// Names are compared as the case-insensitive file systems of Windows and macOS compare them, by
// Unicode's simple uppercase mapping (UnicodeData.txt, Unicode 14.0): "Kırıkkale" and
// "KIRIKKALE", "Waſſer" and "WASSER", "Città" and "CITTÀ" are one name.

#include <cstddef>
#include <string>
#include <string_view>

namespace quelt {

struct NameCharacter {
  char32_t code = 0;       // Unicode code point
  std::size_t length = 1;  // bytes of the text it takes: 1 for a byte read as Windows Latin-1
};

// The character of `text` that begins at byte `at` (below text.size()).
NameCharacter nameCharacterAt(std::string_view text, std::size_t at);

// Unicode's simple uppercase mapping of `code` (`code` itself when it has none: capitals,
// characters without case, "ß").
char32_t simpleUppercase(char32_t code);

// `text` with every character in its simple uppercase form, in UTF-8 (Windows Latin-1 bytes
// converted): two names are one name on a case-insensitive file system when their keys are equal.
std::string caseKey(std::string_view text);

// The first `room` bytes of `text`, or fewer so as not to cut a character in two.
std::string_view wholeCharactersHead(std::string_view text, std::size_t room);

// A control character, which no file the run writes may hold: the C0 controls and DEL, the C1
// controls U+0080 to U+009F when they come in UTF-8 (a lone byte 0x80-0x9F is a Windows Latin-1
// character), and the line and paragraph separators U+2028 and U+2029.
bool isControlCharacter(const NameCharacter& c);

// Every byte of each control character of `text` replaced by `replacement`, so that the text keeps
// its length and fixed columns stay where they are.
void replaceControlCharacters(std::string& text, char replacement);

}  // namespace quelt
