#include "calibration/fit_left_out.h"

#include <cmath>

namespace quelt {

std::string fitLeftOutReason(int data, std::string_view dataName, int parameters,
                             std::initializer_list<double> cardValues, std::string_view wrongSign) {
  if (data < parameters + 1) {
    std::string name(dataName);
    if (data == 1 && name.ends_with('s')) name.pop_back();  // "1 earthquake"
    return std::to_string(data) + " " + name + " for " + std::to_string(parameters) + " parameters";
  }
  for (double value : cardValues) {
    if (!std::isfinite(value)) return "the fit is not finite";
  }
  return std::string(wrongSign);
}

std::string leftOutLine(std::string_view what, std::string_view reason) {
  return std::string(what) + " left out: " + std::string(reason) + "; the card keeps the values in force";
}

}  // namespace quelt
