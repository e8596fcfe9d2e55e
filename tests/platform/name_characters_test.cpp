#include "platform/name_characters.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <wctype.h>

#include <string>

namespace quelt {
namespace {

TEST(NameCharactersTest, WellFormedUtf8IsOneCharacterAnyOtherByteWindowsLatin1) {
  struct Case {
    std::string text;
    char32_t code;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {"\xC3\xA3o", 0xE3, 2},            // ã
      {"\xCE\xA3", 0x3A3, 2},            // Σ
      {"\xE2\x80\xA8", 0x2028, 3},       // line separator
      {"\xF0\x90\x90\xA8", 0x10428, 4},  // Deseret small long i
      {"\xE3o", 0xE3, 1},                // ã in Latin-1
      {"\xA3", 0xA3, 1},                 // pound sign in Latin-1
      {"\x9A", 0x161, 1},                // š in code page 1252
      {"\x80", 0x20AC, 1},               // euro sign in code page 1252
      {"\x81", 0x81, 1},                 // undefined in code page 1252
      {"\xC3", 0xC3, 1},                 // a lead byte at the end of the text
      {"\xC3"
       "A",
       0xC3, 1},                      // a lead byte before a byte that does not continue it
      {"\xC0\xA3", 0xC0, 1},          // overlong form of the pound sign
      {"\xE0\x80\xAF", 0xE0, 1},      // overlong form of "/"
      {"\xED\xA0\x80", 0xED, 1},      // a surrogate
      {"\xF4\x90\x80\x80", 0xF4, 1},  // beyond U+10FFFF
      {"\xE2\x80", 0xE2, 1},          // a character cut in two
  };
  for (const Case& c : cases) {
    const NameCharacter got = nameCharacterAt(c.text, 0);
    EXPECT_EQ(got.code, c.code) << c.text;
    EXPECT_EQ(got.length, c.length) << c.text;
  }
}

// The table against the C library's own, which takes the simple uppercase mapping of the same
// Unicode version: every code point. (The uppercase_table test makes the table again from Unicode's
// data, whatever the C library's version.)
// An editor shows the wide characters of the East Asian scripts in two columns, every other in one:
// a locality typed to line up on screen takes as many columns as those.
TEST(NameCharactersTest, WideEastAsianCharactersTakeTwoColumnsOnScreen) {
  const struct {
    const char* text;
    int columns;
  } cases[] = {{"A", 1},
               {"\xC3\xA0", 1} /* à */,
               {"Κ", 1},
               {"東", 2},
               {"区", 2},
               {"か", 2},
               {"한", 2},
               {"Ａ", 2} /* fullwidth A */,
               {"ｱ", 1} /* halfwidth katakana */,
               {"\xE0", 1} /* à in Windows Latin-1 */};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(columnsShown(nameCharacterAt(c.text, 0)), c.columns);
  }
}

TEST(NameCharactersTest, SimpleUppercaseMappingOfEveryCodePoint) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no C.UTF-8 locale";
  // U+0264 got its capital in Unicode 16: a C library of a later version maps more letters.
  if (towupper_l(0x264, utf8) != 0x264) {
    freelocale(utf8);
    GTEST_SKIP() << "the C library's Unicode is later than 15.0";
  }
  int differ = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const auto expected = static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), utf8));
    if (simpleUppercase(c) != expected && ++differ <= 10) {
      ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": "
                    << static_cast<unsigned>(simpleUppercase(c)) << " against "
                    << static_cast<unsigned>(expected);
    }
  }
  freelocale(utf8);
  EXPECT_EQ(differ, 0);
}

TEST(NameCharactersTest, CaseKeysMeetAsCaseInsensitiveFileSystemsCompareNames) {
  struct Case {
    std::string first;
    std::string second;
    bool same;
  };
  const Case cases[] = {
      {"K\xC4\xB1r\xC4\xB1kkale", "KIRIKKALE", true},  // dotless ı is I
      {"Wa\xC5\xBF\xC5\xBF"
       "er",
       "WASSER", true},  // long s is S
      {"Wa\xC3\x9F"
       "er",
       "WASSER", false},                   // ß has no simple capital
      {"\xC4\xB0zmir", "Izmir", false},    // İ is its own capital, not I
      {"Citt\xE0", "CITT\xC3\x80", true},  // Latin-1 against UTF-8
      {"\x9A"
       "ibenik",
       "\xC5\xA0IBENIK", true},    // code page 1252 against UTF-8
      {"\x83", "\xC6\x91", true},  // ƒ in code page 1252, Ƒ in UTF-8
      {"\xCF\x83\xCE\xAC\xCE\xBC\xCE\xBF\xCF\x82", "\xCE\xA3\xCE\x86\xCE\x9C\xCE\x9F\xCE\xA3",
       true},  // σάμος with final sigma, ΣΆΜΟΣ
      {"\xD1\x83\xD1\x84\xD0\xB0", "\xD0\xA3\xD0\xA4\xD0\x90", true},  // уфа, УФА
      {"Hu\xE1\xBA\xBF", "HU\xE1\xBA\xBE", true},                      // Huế, HUẾ
      {"\xEF\xBD\x81", "\xEF\xBC\xA1", true},                          // fullwidth a, A
      {"Citta", "Citt\xC3\xA0", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(caseKey(c.first) == caseKey(c.second), c.same) << c.first << " " << c.second;
  }
  EXPECT_EQ(caseKey("K\xC4\xB1r\xC4\xB1kkale"), "KIRIKKALE");
  EXPECT_EQ(caseKey("Citt\xE0"), "CITT\xC3\x80");  // the key is UTF-8 whatever the name's encoding
  EXPECT_EQ(caseKey("a\xC3"), "A\xC3\x83");        // a lone lead byte is the Latin-1 letter Ã
}

TEST(NameCharactersTest, HeadsKeepCharactersWhole) {
  const std::string name = "S\xC3\xA3o\xE2\x80\xA8x";  // S ã o U+2028 x: bytes 1, 2, 1, 3, 1
  EXPECT_EQ(wholeCharactersHead(name, 0), "");
  EXPECT_EQ(wholeCharactersHead(name, 1), "S");
  EXPECT_EQ(wholeCharactersHead(name, 2), "S");
  EXPECT_EQ(wholeCharactersHead(name, 3), "S\xC3\xA3");
  EXPECT_EQ(wholeCharactersHead(name, 6), "S\xC3\xA3o");
  EXPECT_EQ(wholeCharactersHead(name, 7), "S\xC3\xA3o\xE2\x80\xA8");
  EXPECT_EQ(wholeCharactersHead(name, 100), name);
  EXPECT_EQ(wholeCharactersHead("Citt\xE0 x", 5), "Citt\xE0");  // Latin-1: a byte a character
}

// A field cut out of a text (a locality longer than its field, the first 20 bytes of a locality)
// keeps its width but never a piece of a character: Greek and Cyrillic take 2 bytes, an emoji 4.
TEST(NameCharactersTest, FieldsCutFromATextHoldWholeCharacters) {
  struct Case {
    std::string text;
    std::size_t from;
    std::size_t count;
    std::string field;
  };
  const std::string greek = "\xCE\x9A\xCE\xB5\xCF\x86";  // Κεφ
  const std::string emoji =
      "ab\xF0\x9F\x8C\x8B"
      "cd";  // ab 🌋 cd
  const Case cases[] = {
      {greek, 0, 6, greek},
      {greek, 0, 5, "\xCE\x9A\xCE\xB5 "},  // cut after the lead byte of φ
      {greek, 0, 4, "\xCE\x9A\xCE\xB5"},   // cut between characters
      {greek, 0, 1, " "},
      {greek, 1, 4, " \xCE\xB5 "},          // from inside Κ to inside φ
      {greek, 2, 6, "\xCE\xB5\xCF\x86  "},  // the text ends inside the field: blanks
      {emoji, 0, 3, "ab "},
      {emoji, 0, 4, "ab  "},
      {emoji, 0, 5, "ab   "},
      {emoji, 0, 6, "ab\xF0\x9F\x8C\x8B"},
      {emoji, 3, 5, "   cd"},
      {emoji, 7, 1, "d"},
      // Latin-1: each byte a character, none cut.
      {"Citt\xE0 di Castello", 0, 5, "Citt\xE0"},
      {"Citt\xE0 di Castello", 4, 1, "\xE0"},
      // A lead byte that nothing continues is a Latin-1 letter, kept.
      {"abc\xCE", 0, 4, "abc\xCE"},
      {"abc\xCE"
       "d",
       0, 4, "abc\xCE"},
      {"", 0, 3, "   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wholeCharactersField(c.text, c.from, c.count), c.field)
        << c.text << " " << c.from << " " << c.count;
  }
}

TEST(NameCharactersTest, Utf8TextWritesLatin1BytesAsTheirCharacters) {
  EXPECT_EQ(utf8Text("Ciudad M\xE9xico"), "Ciudad M\xC3\xA9xico");
  EXPECT_EQ(utf8Text("Ciudad M\xC3\xA9xico"), "Ciudad M\xC3\xA9xico");      // UTF-8 as it is
  EXPECT_EQ(utf8Text("\x80 \x9A \x81"), "\xE2\x82\xAC \xC5\xA1 \xC2\x81");  // code page 1252
  EXPECT_EQ(utf8Text("\xF0\x9F\x8C\x8B \xF0\x9F"), "\xF0\x9F\x8C\x8B \xC3\xB0\xC5\xB8");
  EXPECT_EQ(utf8Text("plain"), "plain");
  EXPECT_EQ(hexDigits(0x1B, 2), "1B");
  EXPECT_EQ(hexDigits(0x2028, 4), "2028");
  EXPECT_EQ(hexDigits(0x9B, 4), "009B");
}

TEST(NameCharactersTest, ControlCharactersAreReplacedByteForByte) {
  struct Case {
    std::string text;
    std::string replaced;
  };
  const Case cases[] = {
      {"a\tb\x7F"
       "c",
       "a_b_c"},
      {"a\xC2\x85"
       "b",
       "a__b"},                      // NEL, a C1 control in UTF-8
      {"\xC2\x80\xC2\x9F", "____"},  // first and last C1 controls
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "a___b___"},                      // line and paragraph separators
      {"\x85\x81\x9D", "\x85\x81\x9D"},  // lone bytes are Windows Latin-1 characters
      {"\xC2\xA0\xC2\xA3\xE2\x80\xA7", "\xC2\xA0\xC2\xA3\xE2\x80\xA7"},  // no-break space, £, U+2027
      {"\xE2\x80", "\xE2\x80"},  // a separator cut in two is Latin-1 text
      {"S\xC3\xA3o", "S\xC3\xA3o"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    replaceControlCharacters(text, '_');
    EXPECT_EQ(text, c.replaced) << c.text;
  }
}

}  // namespace
}  // namespace quelt
