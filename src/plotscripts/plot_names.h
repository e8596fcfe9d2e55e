#pragma once
// Names and option texts of the GMT map pages.
//
// A name piece (a 12-character prefix) contributes its characters before its first blank found
// from the second character on; an error prefix that begins with "---" contributes nothing.
// Data names: kind prefix + object prefix + error prefix + the 3 characters of the method tag,
// then, for a summary page, the first stemLength characters of the input file name, for a
// single-earthquake page the year (4), "_", month (2), "_", day (2), "_" and the first
// localityLength characters of the locality. The page name is "plot_" + the data name up to its
// first blank (from the second character on) + ".ps". Both are blank-padded to 300 characters.
//
// An option text (25 characters) carries GMT options between writers: its content is the text
// before the first '!' found from the second character on, all 25 characters when there is none;
// the content keeps its own leading and trailing blanks.

#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace quelt {

struct PageNamePieces {
  std::string_view kindPrefix;
  std::string_view objectPrefix;
  std::string_view errorPrefix;
  std::string_view methodTag;
};

FixedText<300> summaryDataName(const PageNamePieces& pieces, std::string_view inputFileName, int stemLength);
FixedText<300> eventDataName(const PageNamePieces& pieces, std::string_view year, std::string_view month,
                             std::string_view day, std::string_view locality, int localityLength);
FixedText<300> pageNameOf(const FixedText<300>& dataName);

// A name up to its first blank found from the second character on.
std::string nameUpToBlank(std::string_view name);

// The content of an option text.
std::string optionContent(std::string_view optionText);

// An option text holding `options` followed by the end mark " !".
FixedText<25> optionText(std::string_view options);

// Length of the input stem: the characters of the input file name before its first '.' found
// from the second character on, 300 when there is none.
int inputStemLength(std::string_view inputFileName);
// The input stem as it enters a name: the input file name before its first '.' found from the
// second character on and before its first blank (the whole name when it has neither).
std::string inputStem(std::string_view inputFileName);

}  // namespace quelt
