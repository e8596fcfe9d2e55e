#pragma once
// The characters of the texts that come from the user's files (the localities of the earthquakes
// and of their points, the records that the console echoes, the values of the cards), which may be
// UTF-8 or Windows Latin-1 (code page 1252), even mixed: a well-formed UTF-8 sequence (the shortest
// form of a character up to U+10FFFF, not a surrogate) is one character, and any other byte is one
// Windows Latin-1 character (the five bytes that code page leaves undefined, 0x81 0x8D 0x8F 0x90
// 0x9D, stand for themselves). nameCharacterAt is the one reader of that rule and
// isControlCharacter the one rule for control characters: the names, the console and the card
// values all read their texts through them. A name is cut, cleaned and compared character by
// character, so that a UTF-8 character is never split.
//
// Names are compared as the case-insensitive file systems of Windows and macOS compare them, by
// Unicode's simple uppercase mapping (platform/uppercase_table.h, made from Unicode's data by
// scripts/make-uppercase-table): "Kırıkkale" and "KIRIKKALE", "Waſſer" and "WASSER",
// "Città" and "CITTÀ" are one name.

#include <cstddef>
#include <string>
#include <string_view>

namespace quelt {

// The UTF-8 byte-order mark (U+FEFF) that some editors put at the start of a text file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct NameCharacter {
  char32_t code = 0;       // Unicode code point
  std::size_t length = 1;  // bytes of the text it takes: 1 for an ASCII character and for a byte read
                           // as Windows Latin-1, 2 to 4 for a well-formed UTF-8 sequence
};

// The character of `text` that begins at byte `at` (below text.size()).
NameCharacter nameCharacterAt(std::string_view text, std::size_t at);

// The columns in which an editor with a fixed-width font shows `c`: 2 for the wide characters of
// the East Asian scripts (Hangul Jamo, CJK ideographs and symbols, kana, Hangul syllables, the
// fullwidth forms), 1 for every other.
int columnsShown(const NameCharacter& c);

// Unicode's simple uppercase mapping of `code` (`code` itself when it has none: capitals,
// characters without case, "ß").
char32_t simpleUppercase(char32_t code);

// `text` with every character in its simple uppercase form, in UTF-8 (Windows Latin-1 bytes
// converted): two names are one name on a case-insensitive file system when their keys are equal.
std::string caseKey(std::string_view text);

// `code` written in UTF-8 at the end of `out`.
void appendUtf8(std::string& out, char32_t code);

// `text` with every character in UTF-8: a text in UTF-8 as it is, each Windows Latin-1 byte as the
// UTF-8 form of its character ("Citt\xE0" gives "Citt\xC3\xA0").
std::string utf8Text(std::string_view text);

// The first `room` bytes of `text`, or fewer so as not to cut a character in two.
std::string_view wholeCharactersHead(std::string_view text, std::size_t room);

// The `count` bytes of `text` from byte `from` on (blanks where `text` ends before them), as a field
// of that width cut out of `text` holds them, but with a blank for every byte of a character that
// the field would cut: one that begins before `from` or ends after from + count (the characters
// read from the start of `text`). So a fixed-width field of a name never holds a piece of a
// character, and keeps its width.
std::string wholeCharactersField(std::string_view text, std::size_t from, std::size_t count);

// A control character, which no file the run writes may hold: the C0 controls and DEL, the C1
// controls U+0080 to U+009F when they come in UTF-8 (a lone byte 0x80-0x9F is a Windows Latin-1
// character), and the line and paragraph separators U+2028 and U+2029.
bool isControlCharacter(const NameCharacter& c);

// `value` in `digits` upper-case hexadecimal digits ("1B", "009B", "2028"), as the console and the
// messages name a byte or the code point of a control character.
std::string hexDigits(char32_t value, int digits);

// Every byte of each control character of `text` replaced by `replacement`, so that the text keeps
// its length and fixed columns stay where they are.
void replaceControlCharacters(std::string& text, char replacement);

}  // namespace quelt
