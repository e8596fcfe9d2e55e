#pragma once
// LikelihoodData: work data of the attenuation calibration. The main program fills only the unit
// of the per-earthquake table "Ie_values_eqk_Header_data.dat" before the calibration runs.

namespace quelt {

inline constexpr int kIeValuesUnit = 999999;

struct LikelihoodData {
  int ieValuesUnit = 0;  // unit of "Ie_values_eqk_Header_data.dat" (kIeValuesUnit while it is open)
};

}  // namespace quelt
