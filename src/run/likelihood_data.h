#pragma once
// LikelihoodData: work data that the attenuation calibration COMPCN shares with its likelihood
// functions (FCN_ITGR_IMEANLIK, FCN_MEDIA_IOSS) and its validation (NCALC_MEZZI_ALB): the selected
// data points of the used earthquakes (index j, 0-based), the index range and intensity level of
// each used earthquake (index k, 0-based), the per-point mean distance terms and the fitted
// parameters. The main program sets only tableUnit, before the calibration.
//
// The point arrays are sized by COMPCN to its selection before any fit, so the objective functions
// never allocate.

#include <array>
#include <vector>

namespace quelt {

// Positions in attParams.
enum AttenuationParameter : int { kAttAlpha = 0, kAttBeta = 1, kAttDepth = 2, kAttSigma = 3 };
inline constexpr int kAttParameterCount = 4;

struct LikelihoodData {
  int tableUnit = 0;  // unit of "Ie_values_eqk_Header_data.dat" (kIeValuesUnit while it is open)

  // Per selected point.
  std::vector<double> selMeanLnR;    // mean of ln R over the points of its earthquake (R in km)
  std::vector<double> selIntensity;  // observed intensity
  std::vector<double> selDistance;   // epicentral distance D, km; after the fit hypocentral R
  std::vector<double> selLevel;      // eventLevel of its earthquake
  std::vector<double> selMeanR;      // mean R over the points of its earthquake, km
  int selCount = 0;

  // Intensities of the one earthquake whose level FCN_MEDIA_IOSS fits.
  std::vector<double> fitIntensity;
  int fitCount = 0;

  // Per used earthquake.
  std::vector<double> eventLevel;  // intensity level from its own fit
  std::vector<int> firstSel;       // index of its first selected point
  std::vector<int> lastSel;        // index of its last selected point (firstSel - 1 when none)
  int usedEventCount = 0;

  // The fitted alpha (linear, per km), beta (logarithmic), h (km) and sigma, by AttenuationParameter.
  std::array<double, 10> attParams{};
};

}  // namespace quelt
