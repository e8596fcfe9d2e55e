#pragma once
// EventLabel: the text that names an earthquake in the comment lines of the service batches:
// the name prefix (up to its first blank: "F_"), the year, month and day texts each followed by
// "_", and the first n characters of the file-name-safe locality (13 + n characters, never padded).
//
// The three comment lines that carry it (each a whole record ending with the label):
//   sector line  "rem ", 2 blanks, bin centre F8.3, 2 blanks, count I8, 2 blanks, percent F8.3,
//                2 blanks, label (from column 37)
//   circle line  "rem ", 32 blanks, label (from column 37)
//   box line     "rem ", 2 blanks, label (from column 7)

#include <string>
#include <string_view>

#include "mapexport/event_texts.h"

namespace quelt {

std::string eventLabel(std::string_view namePrefix, const EventDateTexts& date, std::string_view locality,
                       int localityLength);

std::string sectorCommentLine(double centre, int count, double percent, std::string_view label);
std::string circleCommentLine(std::string_view label);
std::string boxCommentLine(std::string_view label);

}  // namespace quelt
