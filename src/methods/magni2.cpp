/*
 * Estimates a magnitude from intensity points by carrying each one back to an epicentral intensity
 * and averaging twice, once with distance weights and once trimmed. MAGNI2 filters the points into
 * three parallel vectors, and the weights follow the same index, so one index means one point
 * through to the report. The same range test then screens the two results and each reported point.
 */
#include "methods/magni2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "methods/diex.h"
#include "methods/trimn.h"
#include "methods/wgtdis.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {
const Format kTitleFormat("(/,A,/)");
const Format kMagni2Head("(A,/)");
const Format kMagni2Point("(1X,F5.1,F7.1,F6.2,F5.2,F6.2,F7.3)");
}  // namespace

void MAGNI2(const AttenuationMagnitudeInput& in, LocationData& location, AttenuationMagnitudeResult& out,
            int outputLevel, FileUnits& units, int unit) {
  // Has to precede the selection loop, which hands `location` to DIEX_BILI.
  location.bilinearCoeffs = in.bilinearCoeffs;
  if (!(in.n > in.minData)) {
    out.status = 0;
    return;
  }

  // The smallest of the three sizes keeps the loop inside both spans. The test above looks at in.n
  // alone, so spans shorter than n are caught by the later test on k.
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
    // 6.5 leaves remainder 0 and stays; 6.25 leaves 0.25 and is skipped.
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
  // No division by a weight total follows, so the weights are taken as already summing to 1.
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
  // The offset a shifts a magnitude without spreading it, so only b scales the deviation. With 11
  // points the divisor is sqrt(10).
  out.magnitudeError = b * sd / std::sqrt(k - 1.0);
  out.trimmedMagnitude = b * trimmedIe + a;
  out.trimmedError = b * trimmedSd / std::sqrt(static_cast<double>(kept));
  // The trimmed magnitude goes with the mean when that is dropped, and alone when it is out of
  // range itself; a missing magnitude is 0, as the preset of every magnitude cell.
  if (dropImplausibleIeMagnitude(out.magnitude, out.magnitudeError)) {
    out.trimmedMagnitude = 0.0;
    out.trimmedError = kMissing;
  }
  // After a drop just above, the trimmed magnitude is 0, which passes the range test, so this call
  // leaves the pair as it is.
  dropImplausibleIeMagnitude(out.trimmedMagnitude, out.trimmedError);
  out.dataUsed = k;
  out.status = 1;

  if (outputLevel < 5) return;
  units.write(unit, kTitleFormat, "Data used to compute magnitude (ATN)");
  units.write(unit, kMagni2Head, "    I    Dist    Ie    M   Res    Wgt");
  for (int j = 0; j < k; ++j) {
    double pointMagnitude = b * backProjected[j] + a;
    double residual = kMissing;
    // A residual needs both magnitudes: it stays 999 when the point's own is dropped or the
    // event's is the missing value 0.
    if (!dropImplausibleIeMagnitude(pointMagnitude, residual) && out.magnitude > 0.0)
      residual = pointMagnitude - out.magnitude;
    units.write(unit, kMagni2Point, intensity[j], distance[j], backProjected[j], pointMagnitude, residual,
                weight[j]);
  }
}

bool dropImplausibleIeMagnitude(double& magnitude, double& spread) {
  if (!ieMagnitudeOutOfRange(magnitude)) return false;
  magnitude = 0.0;
  spread = kMissing;
  return true;
}

// The relation is linear, so its largest value lies at one end of the scale, and testing both ends
// covers either sign of b. With a = 1 and b = 0.8, intensity 12 gives 10.6 and the answer is true.
bool ieRelationExceedsCeiling(double a, double b) {
  constexpr double kLowestIntensity = 1.0;
  constexpr double kHighestIntensity = 12.0;
  return ieMagnitudeOutOfRange(b * kLowestIntensity + a) || ieMagnitudeOutOfRange(b * kHighestIntensity + a);
}

}  // namespace quelt
