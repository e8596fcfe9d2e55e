#include "methods/magni2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "methods/diex.h"
#include "methods/trimn.h"
#include "methods/wgtdis.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {
const Format kTitleFormat("(/,A,/)");
const Format kHeadFormat("(A,/)");
const Format kPointFormat("(1X,F5.1,F7.1,F6.2,F5.2,F6.2,F7.3)");
}  // namespace

void MAGNI2(const AttenuationMagnitudeInput& in, LocationData& location,
            AttenuationMagnitudeResult& out, int outputLevel, FileUnits& units, int unit) {
  location.bilinearCoeffs = in.bilinearCoeffs;
  if (!(in.n > in.minData)) {
    out.status = 0;
    return;
  }

  const int offered =
      std::min({in.n, static_cast<int>(in.distances.size()), static_cast<int>(in.intensities.size())});
  std::vector<double> intensity, distance, backProjected;
  intensity.reserve(offered);
  distance.reserve(offered);
  backProjected.reserve(offered);
  for (int i = 0; i < offered; ++i) {
    const double ii = in.intensities[i];
    const double d = in.distances[i];
    if (!(ii > 2.0)) continue;
    if (!(std::fmod(ii, 0.5) < 0.0001)) continue;
    if (in.lawOption == 1 && !(in.epicentralIntensity - DIEX_BILI(location, d) >= 4.0)) continue;
    const double decrement =
        DIEXM6(d, in.depth, in.attenuationLinear, in.attenuationLog, in.attenuationDepth);
    intensity.push_back(ii);
    distance.push_back(d);
    backProjected.push_back(ii + decrement);
  }
  const int k = static_cast<int>(intensity.size());
  if (!(k > in.minData)) {
    out.dataUsed = k;
    out.status = 0;
    return;
  }

  std::vector<double> weight(k), work(k);
  WGTDIS(in.weightIntervals, k, distance, weight);
  double meanIe = 0.0;
  for (int j = 0; j < k; ++j) meanIe += weight[j] * backProjected[j];
  double var = 0.0;
  for (int j = 0; j < k; ++j) var += weight[j] * (backProjected[j] - meanIe) * (backProjected[j] - meanIe);
  const double sd = std::sqrt(var);
  const double trimmedIe = TRIMN(k, backProjected, work);
  int kept = 0;
  const double trimmedSd = TRISTD1(k, trimmedIe, backProjected, work, kept);

  const double a = in.mIeCoefA, b = in.mIeCoefB;
  out.intensity = meanIe;
  out.magnitude = b * meanIe + a;
  out.magnitudeError = b * sd / std::sqrt(k - 1.0);
  out.trimmedMagnitude = b * trimmedIe + a;
  out.trimmedError = b * trimmedSd / std::sqrt(static_cast<double>(kept));
  if (out.magnitude > 10.0) {
    out.magnitude = 0.0;
    out.magnitudeError = 999.0;
    out.trimmedMagnitude = 999.0;
    out.trimmedError = 999.0;
  }
  out.dataUsed = k;
  out.status = 1;

  if (outputLevel < 5) return;
  units.write(unit, kTitleFormat, "Data used to compute magnitude (ATN)");
  units.write(unit, kHeadFormat, "    I    Dist    Ie    M   Res    Wgt");
  for (int j = 0; j < k; ++j) {
    const double pointMagnitude = b * backProjected[j] + a;
    units.write(unit, kPointFormat, intensity[j], distance[j], backProjected[j], pointMagnitude,
                pointMagnitude - out.magnitude, weight[j]);
  }
}

}  // namespace quelt
