/*
 * Builds the text that names an earthquake and sets it into the "rem" comment lines of the
 * batches.
 */
#include "plotpages/event_label.h"

#include <algorithm>

#include "platform/fortran_format.h"
#include "platform/migens.h"

namespace quelt {

std::string eventLabel(std::string_view namePrefix, const EventDateTexts& date, std::string_view locality,
                       int localityLength) {
  // The clamp comes before the cast is used, since a negative length would turn into a huge
  // unsigned one.
  const std::size_t n = static_cast<std::size_t>(std::clamp(localityLength, 0, 40));
  std::string label = namePrefixPiece(namePrefix);
  label += date.year.str() + "_" + date.month.str() + "_" + date.day.str() + "_";
  label += locality.substr(0, std::min(n, locality.size()));
  return label;
}

std::string sectorCommentLine(double centre, int count, double percent, std::string_view label) {
  const Format layout("(A,2X,F8.3,2X,I8,2X,F8.3,2X,A)");
  return writeText(layout, "rem ", centre, count, percent, label);
}

std::string circleCommentLine(std::string_view label) {
  // 4 + 32 characters match the 36 that the sector layout puts before its label; change both
  // together.
  return "rem " + std::string(32, ' ') + std::string(label);
}

std::string boxCommentLine(std::string_view label) { return "rem   " + std::string(label); }

}  // namespace quelt
