/*
 * Tries ever shorter number formats until one fits the field, taking an asterisk in the written
 * text as the sign of overflow.
 */
#include "calibration/report_number.h"

#include "platform/fortran_format.h"

namespace quelt {

namespace {

bool fits(const std::string& text) { return text.find('*') == std::string::npos; }

}  // namespace

std::string reportNumber(double value, int width, int decimals) {
  const std::string w = std::to_string(width);
  std::string text;
  // With width 8 and 3 decimals, 12345.678 needs nine columns, so the next try, F8.2, gives
  // 12345.68.
  for (int d = decimals; d >= 0; --d) {
    text = writeText(Format("(F" + w + "." + std::to_string(d) + ")"), value);
    if (fits(text)) return text;
  }
  for (int d = width - 6; d >= 1; --d) {
    const std::string exponent = writeText(Format("(E" + w + "." + std::to_string(d) + ")"), value);
    if (fits(exponent)) return exponent;
  }
  // Reached when no form fits; the text is then that of the last fixed try.
  return text;
}

}  // namespace quelt
