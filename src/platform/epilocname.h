#pragma once
// EPILOCNAME: an earthquake's 40-character locality made safe for a file name.
//
// With the generated-name rule set, a locality whose first character is "n" or "N" and whose first
// "." is in column 2 (the form "N.000017_05_12" that processing gives earthquakes without a
// locality) is replaced by the text after its first "_" (blank-padded to 40; the rule without any
// "_" leaves column 40 alone). Then, up to the last non-blank character, each of the characters
// , blank ; . / \ ! ? [ ] | $ + * # " pound-sign (byte 0xA3) % ( ) - & < > ^ = :
// and every control character (tab included) becomes "_", so that a name can stand in a Windows
// batch line as it is; letters (accented ones too), digits, the apostrophe and "_" are kept. The
// length returned is the position of the last character that is not "_" among
// those columns (0 when there is none); the cleaned text keeps its trailing underscores.

#include "platform/fixed_text.h"

namespace quelt {

void EPILOCNAME(bool generatedNameRule, const FixedText<40>& locality, FixedText<40>& cleaned, int& length);

}  // namespace quelt
