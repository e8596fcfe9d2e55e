#pragma once
// EPILOCNAME: an earthquake's 40-character locality made safe for a file name.
//
// With the generated-name rule set, a locality whose first character is "n" or "N" and whose first
// "." is in column 2 (the form "N.000017_05_12" that processing gives earthquakes without a
// locality) is replaced by the text after its first "_" (blank-padded to 40; the rule without any
// "_" leaves column 40 alone). Then, up to the last non-blank character and character by character
// (a UTF-8 character is one, whatever its bytes: platform/name_characters.h), each of the characters
// , blank ; . / \ ! ? [ ] | $ + * # " pound-sign % ( ) - & < > ^ = :
// and every control character (tab, the C1 controls and U+2028/U+2029 included) becomes one "_",
// so that a name can stand in a Windows batch line as it is; letters (accented ones too), digits,
// the apostrophe and "_" are kept. The pound sign is the byte 0xA3 of Windows Latin-1 or the UTF-8
// character; the byte 0xA3 inside a UTF-8 character ("ã", "Σ") is no pound sign. The five bytes
// that Windows Latin-1 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) become "_" too.
//
// The cleaned text is UTF-8, whatever the locality's encoding: a Windows Latin-1 character is
// written in its UTF-8 form ("Ciudad M\xE9xico" gives "Ciudad_M\xC3\xA9xico", as "Ciudad
// M\xC3\xA9xico" does), so that every path made of it is UTF-8 and one name gives one path. It
// keeps the whole characters that fit in its 40 bytes. The length returned is the position of the
// last byte that is not "_" (0 when there is none); the cleaned text keeps its trailing
// underscores.

#include <string_view>

#include "platform/fixed_text.h"

namespace quelt {

void EPILOCNAME(bool generatedNameRule, const FixedText<40>& locality, FixedText<40>& cleaned, int& length);

// Whether `text` could be a cleaned text of EPILOCNAME: at most 40 bytes of whole UTF-8 characters,
// none of them one that EPILOCNAME replaces (so no blank, no separator of folders, no point, no
// control character).
bool isCleanedLocality(std::string_view text);

}  // namespace quelt
