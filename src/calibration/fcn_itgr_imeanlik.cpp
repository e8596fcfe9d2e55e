/*
 * Computes negative log-likelihoods, so a smaller value means a better fit. Both objectives add up
 * intensityClassTerm over their points. FCN_ITGR_IMEANLIK first stores each event's means in data
 * and then reads them back point by point, so calls that share one LikelihoodData must not
 * overlap.
 */
#include "calibration/fcn_itgr_imeanlik.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "platform/distributions.h"

namespace quelt {

double DENSNORINTGR1(double sigma, double intensity, double mu) {
  const double p = normalCdf((intensity + 0.5 - mu) / sigma) - normalCdf((intensity - 0.5 - mu) / sigma);
  // Far from mu both normal values can round to the same number; the floor then keeps the
  // logarithm finite, at about -46.05.
  return p <= 0.0 ? 1.0e-20 : p;
}

double DENSNORINTGR(double sigma, double intensity, double mu) {
  return std::log(DENSNORINTGR1(sigma, intensity, mu));
}

double intensityClassTerm(double intensity, double mu, double sigma) {
  if (std::fmod(intensity, 1.0) == 0.0) return DENSNORINTGR(sigma, intensity, mu);
  // An intensity of 6.5 averages the classes 6 and 7; with mu = 6.5 and sigma = 1 each has
  // probability 0.3413, giving -1.075.
  const double l1 = std::clamp(DENSNORINTGR(sigma, intensity - 0.5, mu), -100.0, 100.0);
  const double l2 = std::clamp(DENSNORINTGR(sigma, intensity + 0.5, mu), -100.0, 100.0);
  return std::log(0.5 * std::exp(l1) + 0.5 * std::exp(l2));
}

double FCN_ITGR_IMEANLIK(LikelihoodData& data, std::span<const double> x) {
  const std::size_t n = x.size();
  assert(n >= 4);
  const double alpha = x[0];
  const double beta = x[1];
  const double h = x[n - 2];
  const double sigma = x[n - 1];
  // Only the square of h is used, so its sign has no effect.
  const double h2 = h * h;

  for (int k = 0; k < data.usedEventCount; ++k) {
    const int first = data.firstSel[static_cast<std::size_t>(k)];
    const int last = data.lastSel[static_cast<std::size_t>(k)];
    double sumR = 0.0, sumLnR = 0.0;
    for (int j = first; j <= last; ++j) {
      const double d = data.selDistance[static_cast<std::size_t>(j)];
      const double r = std::sqrt(d * d + h2);
      sumR += r;
      sumLnR += std::log(r);
    }
    // The range includes both ends: 3 .. 7 is five points.
    const double count = static_cast<double>(last - first + 1);
    const double meanR = sumR / count;
    const double meanLnR = sumLnR / count;
    const double level = data.eventLevel[static_cast<std::size_t>(k)];
    for (int j = first; j <= last; ++j) {
      data.selMeanR[static_cast<std::size_t>(j)] = meanR;
      data.selMeanLnR[static_cast<std::size_t>(j)] = meanLnR;
      data.selLevel[static_cast<std::size_t>(j)] = level;
    }
  }

  double f = 0.0;
  for (int j = 0; j < data.selCount; ++j) {
    const auto i = static_cast<std::size_t>(j);
    const double d = data.selDistance[i];
    const double r = std::sqrt(d * d + h2);
    // Centring on the event means makes mu average to the event's level over its points, whatever
    // alpha and beta are.
    const double mu =
        (std::log(r) - data.selMeanLnR[i]) * beta + (r - data.selMeanR[i]) * alpha + data.selLevel[i];
    f += intensityClassTerm(data.selIntensity[i], mu, sigma);
  }
  return -f;
}

double FCN_MEDIA_IOSS(const LikelihoodData& data, std::span<const double> x) {
  assert(x.size() >= 2);
  const double mu = x[0];
  const double sigma = x[1];
  double f = 0.0;
  for (int j = 0; j < data.fitCount; ++j)
    f += intensityClassTerm(data.fitIntensity[static_cast<std::size_t>(j)], mu, sigma);
  return -f;
}

}  // namespace quelt
