#include "calibration/fit_left_out.h"

#include <algorithm>
#include <cmath>

#include "calibration/report_number.h"

namespace quelt {

std::string fitLeftOutReason(int data, std::string_view dataName, int parameters,
                             std::initializer_list<double> cardValues, std::string_view shapeFault) {
  if (data < parameters + 1) {
    std::string name(dataName);
    if (data == 1 && name.ends_with('s')) name.pop_back();  // "1 earthquake"
    return std::to_string(data) + " " + name + " for " + std::to_string(parameters) + " parameters";
  }
  for (double value : cardValues) {
    if (!std::isfinite(value)) return "the fit is not finite";
  }
  return std::string(shapeFault);
}

namespace {

// A number of a left-out line: as the report writes it (F10.5, or fewer decimals, or an exponent,
// where that does not fit), without its leading blanks.
std::string figure(double value) {
  const std::string text = reportNumber(value, 10, 5);
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

std::string slopeFault(std::string_view noSpread, const FittedSlope& slope, std::optional<double> rSquared,
                       std::string_view wrongSign) {
  if (!noSpread.empty()) return "no spread: " + std::string(noSpread);
  if (rSquared && !std::isfinite(*rSquared)) return std::string(slope.name) + " undefined (R2 not finite)";
  // The one rule of every magnitude relation: a slope above zero by two standard errors.
  if (slope.value > 2.0 * slope.stdError) return {};
  const std::string figures = std::string(slope.name) + " " + figure(slope.value) + " +- " +
                              figure(slope.stdError) + " over " + std::to_string(slope.count) + " " +
                              std::string(slope.countName);
  if (slope.value < 0.0) return std::string(wrongSign) + ": " + figures;
  return figures + " is not above zero by two standard errors";
}

std::string notAboveZero(std::string_view name, double value) {
  if (value > 0.0) return {};
  return std::string(name) + " " + figure(value) + " is not above zero";
}

bool withoutSpread(std::span<const double> values) {
  for (double value : values) {
    if (value != values.front()) return false;
  }
  return true;
}

std::string leftOutLine(std::string_view what, std::string_view reason, std::string_view consequence) {
  return std::string(what) + " left out: " + std::string(reason) + "; " + std::string(consequence);
}

}  // namespace quelt
