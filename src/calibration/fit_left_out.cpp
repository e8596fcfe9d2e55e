#include "calibration/fit_left_out.h"

#include <cmath>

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

std::string slopeFault(std::string_view noSpread, double slope, std::optional<double> rSquared,
                       std::string_view slopeName, std::string_view wrongSign) {
  if (!noSpread.empty()) return "no spread: " + std::string(noSpread);
  if (rSquared && !std::isfinite(*rSquared)) return std::string(slopeName) + " undefined (R2 not finite)";
  if (slope == 0.0) return std::string(slopeName) + " is zero";
  if (slope < 0.0) return std::string(wrongSign);
  return {};
}

bool withoutSpread(std::span<const double> values) {
  for (double value : values) {
    if (value != values.front()) return false;
  }
  return true;
}

std::string leftOutLine(std::string_view what, std::string_view reason) {
  return std::string(what) + " left out: " + std::string(reason) + "; the card keeps the values in force";
}

}  // namespace quelt
