/*
 * Finds one axis direction from weighted points. A first pass prepares decrements, weights and the
 * sine and cosine of the doubled azimuths, because doubling makes the two ends of an axis
 * coincide. The steps then sum the points within growing decrement bounds, and a step with enough
 * points can get a mean azimuth and its uncertainty. One step is chosen by its mean distance, and
 * its points are gone through again for the listing and the Kuiper test. Both public functions run
 * this same routine, with a variant flag that selects formulas and rules.
 */
#include "methods/orienn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "methods/sort.h"
#include "platform/angles.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

constexpr int kMaxSteps = 8;
// Lies outside (-90, 90], so a step without an azimuth can be told by equality.
constexpr double kNoAzimuth = 200.0;
constexpr double kStartBestDistance = 10000.0;
// Keeps 1 - R away from zero; at the cap kappa is about 500000 instead of infinite.
constexpr double kMaxResultant = 0.999999;

enum class Variant { orienn, orient };

const Format kStepFormat("(1X,F5.1,F7.1,I4,F6.1)");
const Format kBestDistanceFormat("(1X,A,F7.1)");
const Format kTextFormat("(1X,A)");
const Format kPointFormatN("(1X,F6.1,1X,F3.1,1X,F6.1,1X,F7.4,1X,A20)");
const Format kPointFormatT("(1X,F6.1,1X,F5.1,1X,F6.1,1X,F7.4,1X,A20)");

struct Step {
  double azimuth = kNoAzimuth;  // degrees, (-90, 90]; 200 = none
  double distance = 0.0;        // mean distance, or the plain sum when too few points
  int count = 0;
  double rayleigh = 0.0;
  double error = 0.0;
};

// Kuiper test of uniformity on angles in [0, 360): the first level whose critical value V reaches.
double kuiperLevel(std::vector<double>& values) {
  const int m = static_cast<int>(values.size());
  std::vector<double> sorted(values.size());
  SORT(m, values, sorted);
  double dPlus = 0.0;
  double dMinus = 0.0;
  // V adds the largest excess over the uniform distribution to the largest shortfall. Four values
  // of 90 give x = 0.25, so dPlus = 0.75, dMinus = 0.25 and V = 1; f = 1 / 2.275 = 0.44, and V
  // passes 2.001 * f = 0.88, which is level 0.01.
  for (int i = 1; i <= m; ++i) {
    const double x = sorted[i - 1] / 360.0;
    dPlus = std::max(dPlus, static_cast<double>(i) / m - x);
    dMinus = std::max(dMinus, x - static_cast<double>(i - 1) / m);
  }
  const double v = dPlus + dMinus;
  const double root = std::sqrt(static_cast<double>(m));
  const double f = 1.0 / (root + 0.155 + 0.24 / root);
  if (v >= 2.001 * f) return 0.01;
  if (v >= 1.862 * f) return 0.025;
  if (v >= 1.747 * f) return 0.05;
  if (v >= 1.62 * f) return 0.10;
  return 1.0;
}

double folded(double azimuth) { return azimuth < 0.0 ? azimuth + 180.0 : azimuth; }

void orient(Variant variant, const AzimuthInput& in, AzimuthResult& out, FileUnits& units, int unit) {
  const int n = std::clamp(
      in.n, 0, static_cast<int>(std::min({in.distances.size(), in.azimuths.size(), in.intensities.size()})));
  const int steps = std::min(in.maxDecrements, kMaxSteps);

  // Point decrements and weights; the sine and cosine of the doubled azimuth, plain and weighted.
  std::vector<double> decrement(n), weight(n), sin2(n), cos2(n), wsin(n), wcos(n);
  const auto un = static_cast<std::size_t>(n);
  // The terms given ahead are used only when all three spans cover the n points.
  const bool termsGiven =
      in.cubeRootDistances.size() >= un && in.sinDoubled.size() >= un && in.cosDoubled.size() >= un;
  double maxWeight = 0.0;
  for (int i = 0; i < n; ++i) {
    decrement[i] = in.referenceIntensity - in.intensities[i];
    if (in.azimuths[i] == kMissing) {
      weight[i] = sin2[i] = cos2[i] = wsin[i] = wcos[i] = 0.0;
    } else {
      // Without the clamp at 0, a decrement of -0.46 would divide by zero with the default
      // coefficients. At 27 km the cube root is 3, so decrement 0 weighs 3 / 0.495 = 6.07 and
      // decrement 1 weighs 3 / 1.57 = 1.91.
      const double u = (std::max(decrement[i], 0.0) - in.cramCoefA) / in.cramCoefB;
      double cubeRoot = 0.0;
      if (termsGiven) {
        cubeRoot = in.cubeRootDistances[i];
        sin2[i] = in.sinDoubled[i];
        cos2[i] = in.cosDoubled[i];
      } else {
        azimuthTerms(in.distances[i], in.azimuths[i], cubeRoot, sin2[i], cos2[i]);
      }
      weight[i] = cubeRoot / u;
      wsin[i] = weight[i] * sin2[i];
      wcos[i] = weight[i] * cos2[i];
    }
    maxWeight = std::max(maxWeight, weight[i]);
  }
  // Weight 0 marks a point without an azimuth, which must enter no step.
  auto inStep = [&](int i, double bound) { return weight[i] != 0.0 && decrement[i] <= bound; };

  std::array<Step, kMaxSteps> step{};
  for (int k = 0; k < steps; ++k) {
    const double bound = 0.5 * k;
    Step& st = step[k];
    double sumSin = 0.0, sumCos = 0.0, sumWeight = 0.0, sumDistance = 0.0;
    for (int i = 0; i < n; ++i) {
      if (!inStep(i, bound)) continue;
      ++st.count;
      sumSin += wsin[i];
      sumCos += wcos[i];
      sumWeight += weight[i];
      sumDistance += in.distances[i];
    }
    if (st.count < in.minPoints) {
      st.distance = sumDistance;
      continue;
    }
    st.distance = sumDistance / st.count;
    // Directions that cancel have no mean, and atan2(0, 0) would return 0 as if it were an
    // azimuth.
    if (sumSin == 0.0 && sumCos == 0.0) continue;

    const double nk = st.count;
    const double s = sumSin / nk, c = sumCos / nk, w = sumWeight / nk;
    // Halving undoes the doubling. Azimuths -80 and 80 of equal weight double to -160 and 160,
    // whose mean is 180, so the result is 90, not the plain average 0.
    st.azimuth = std::atan2(s, c) / kRadiansPerDegree / 2.0;
    const double rho = std::sqrt(s * s + c * c);
    double r = rho / w;
    double kappa;
    if (r < 0.65) {
      kappa = (r / 6.0) * (12.0 + 6.0 * r * r + 5.0 * std::pow(r, 4));
    } else {
      // The cap changes r itself, so it also acts on z and on the ORIENN error; only the ORIENT
      // error reads kappa.
      r = std::min(r, kMaxResultant);
      const double q = 1.0 - r;
      kappa = 1.0 / (2.0 * q - q * q - q * q * q);
    }
    const double z = (variant == Variant::orienn ? 1.0 : 2.0) * nk * r * r;
    double p = std::exp(-z) * (1.0 + (2.0 * z - z * z) / (4.0 * nk) -
                               (24.0 * z - 132.0 * z * z + 76.0 * std::pow(z, 3) - 9.0 * std::pow(z, 4)) /
                                   (288.0 * nk * nk));
    // The series can drop below zero for few points: in ORIENT three points with R near 1 give z =
    // 6 and a bracket near -1.06.
    if (p < 0.0) p = 0.0;
    st.rayleigh = p;

    if (variant == Variant::orienn) {
      const double meanSin = s / rho, meanCos = c / rho;
      double sumWeightedCos = 0.0, sumW = 0.0;
      for (int i = 0; i < n; ++i) {
        if (!inStep(i, bound)) continue;
        // Taking the difference from its sine and cosine avoids trouble at the 360 degree wrap. It
        // is an angle between doubled azimuths, hence the halving of the error below.
        const double d =
            std::atan2(sin2[i] * meanCos - cos2[i] * meanSin, cos2[i] * meanCos + sin2[i] * meanSin);
        sumWeightedCos += weight[i] * std::cos(2.0 * d);
        sumW += weight[i];
      }
      const double delta = (1.0 - sumWeightedCos / sumW) / (2.0 * r * r);
      st.error = std::sqrt(delta / nk) / kRadiansPerDegree / 2.0;
    } else {
      st.error = 1.0 / std::sqrt(nk * r * kappa) / kRadiansPerDegree;
    }
  }

  // ORIENN gives up at once, silently, when its widest step has no azimuth (also with no step).
  if (variant == Variant::orienn && (steps < 1 || step[steps - 1].azimuth == kNoAzimuth)) {
    out.status = 1;
    return;
  }

  const bool listing = in.outputLevel >= 2;
  if (listing) {
    units.writeLine(unit, "");
    units.writeLine(unit, "  DI     Dist    N   Azim");
    for (int k = 0; k < steps; ++k) {
      const Step& st = step[k];
      if (st.azimuth != kNoAzimuth) {
        units.write(unit, kStepFormat, 0.5 * k, st.distance, st.count, folded(st.azimuth));
      } else {
        units.write(unit, kStepFormat, 0.5 * k, st.distance, st.count);
      }
    }
    units.writeLine(unit, " ");
  }

  // Step choice: the mean distance closest to half the fault length (IEEE division: L = 0 makes
  // every distance infinitely far, so ORIENT chooses nothing and ORIENN every candidate in turn).
  const double halfLength = in.faultLength / 2.0;
  // With half length 20 km, this start misses by 499, while steps averaging 14 and 25 km miss by
  // 0.30 and 0.25, so the second is taken.
  double best = kStartBestDistance;
  int chosen = -1;
  for (int k = 0; k < steps; ++k) {
    if (step[k].azimuth == kNoAzimuth) continue;
    const double e = std::abs(1.0 - step[k].distance / halfLength);
    const double eBest = std::abs(1.0 - best / halfLength);
    const bool take = variant == Variant::orienn ? e <= eBest : e < eBest;
    if (take) {
      chosen = k;
      best = step[k].distance;
    }
  }
  // The early return above guarantees that the widest step exists here and has an azimuth.
  if (variant == Variant::orienn && halfLength > step[steps - 1].distance) {
    chosen = steps - 1;
    best = step[chosen].distance;
  }

  if (chosen < 0) {
    out.status = 1;
    out.azimuth = kNoAzimuth;
    out.circularError = 0.0;
    out.rayleighProbability = 0.0;
    out.kuiperLevel = 0.0;
    out.pointCount = 0;
    return;
  }

  // Rebuilt from the chosen step, so inStep picks the very points that were summed for it.
  const double bound = 0.5 * chosen;
  if (listing) {
    units.writeLine(unit, "");
    units.write(unit, kBestDistanceFormat, "Average distance closer to half fault length: ", best);
    units.write(unit, kBestDistanceFormat, "Maximum intensity decrement                   ", bound);
    units.writeLine(unit, "");
    units.write(unit, kTextFormat, "Used data for azimuth:");
    units.writeLine(unit, "");
    units.writeLine(unit, variant == Variant::orienn ? " Azim   DI   Dist    Wgt  locality"
                                                     : " Azim    DI   Dist    Wgt  locality");
  }
  std::vector<double> kuiperValues;
  kuiperValues.reserve(step[chosen].count);
  const Format& pointFormat = variant == Variant::orienn ? kPointFormatN : kPointFormatT;
  for (int i = 0; i < n; ++i) {
    if (!inStep(i, bound)) continue;
    const double a = in.azimuths[i];
    // Adding 360 before fmod prevents a negative value: -30 is tested as 300 by ORIENN, which
    // doubles it, and as 330 by ORIENT.
    kuiperValues.push_back(variant == Variant::orienn ? std::fmod(2.0 * a + 360.0, 360.0)
                                                      : std::fmod(a + 360.0, 360.0));
    if (listing) {
      const std::string noName;
      const std::string& name = i < static_cast<int>(in.localities.size()) ? in.localities[i] : noName;
      units.write(unit, pointFormat, folded(a), decrement[i], in.distances[i], weight[i] / maxWeight, name);
    }
  }
  units.writeLine(unit, " ");

  out.status = 0;
  out.azimuth = folded(step[chosen].azimuth);
  out.circularError = step[chosen].error;
  out.rayleighProbability = step[chosen].rayleigh;
  // The list is not empty, because a step with no point has zero sums and gets no azimuth.
  out.kuiperLevel = kuiperLevel(kuiperValues);
  out.pointCount = step[chosen].count;
}

}  // namespace

void ORIENN(const AzimuthInput& in, AzimuthResult& out, FileUnits& units, int unit) {
  orient(Variant::orienn, in, out, units, unit);
}

void ORIENT(const AzimuthInput& in, AzimuthResult& out, FileUnits& units, int unit) {
  orient(Variant::orient, in, out, units, unit);
}

}  // namespace quelt
