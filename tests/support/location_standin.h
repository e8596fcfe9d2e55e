#pragma once
// A stand-in for the location likelihood of the attenuation-function fit, used to test and time the
// bounded minimiser: 400 synthetic data points around a known source, and the class-probability
// negative log-likelihood over seven variables (latitude, longitude, epicentral intensity, depth,
// linear and logarithmic attenuation coefficients, sigma). Header-only so the benchmarks can use it
// too. The objective allocates nothing.
#include <Eigen/Core>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "angles.h"  // by its own folder: the benchmarks include this header by its path
#include "platform/distributions.h"

namespace quelt::testing {

struct StandInSource {
  double latitude = 43.0;  // degrees
  double longitude = 12.0;
  double intensity = 8.5;      // epicentral intensity
  double depth = 8.0;          // km
  double linear = 0.0085;      // a, per km
  double logarithmic = 1.049;  // b
  double sigma = 0.6;          // intensity scatter
  double maxDistance = 120.0;  // km
};

class StandInLocationLikelihood {
 public:
  static constexpr int kPoints = 400;
  static constexpr int kVariables = 7;

  explicit StandInLocationLikelihood(const StandInSource& source = {}, std::uint32_t seed = 12345)
      : source_(source) {
    std::minstd_rand0 generator(seed);
    auto uniform = [&generator] {
      return (static_cast<double>(generator()) - 0.5) / static_cast<double>(std::minstd_rand0::modulus - 1);
    };
    const double cosLat = std::cos(source.latitude * test::kRadiansPerDegree);
    for (int i = 0; i < kPoints; ++i) {
      const double r = 1.0 + (source.maxDistance - 1.0) * std::sqrt(uniform());
      const double theta = 2.0 * std::numbers::pi * uniform();
      latitude_[i] = source.latitude + r * std::cos(theta) / test::kKmPerDegree;
      longitude_[i] = source.longitude + r * std::sin(theta) / (test::kKmPerDegree * cosLat);
      const double distance = greatCircle(source.latitude, source.longitude, latitude_[i], longitude_[i]);
      const double normal =
          std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * std::numbers::pi * uniform());
      double observed = source.intensity -
                        decrement(distance, source.depth, source.linear, source.logarithmic) +
                        source.sigma * normal;
      observed = std::round(observed * 2.0) / 2.0;
      intensity_[i] = std::clamp(observed, 2.0, 12.0);
    }
  }

  // Negative log-likelihood at x = (lat, lon, Ie, depth, a, b, sigma).
  double operator()(Eigen::Ref<const Eigen::VectorXd> x) const {
    const double lat = x[0], lon = x[1], ie = x[2], depth = x[3], a = x[4], b = x[5], sigma = x[6];
    double logLikelihood = 0.0;
    for (int i = 0; i < kPoints; ++i) {
      const double distance = greatCircle(lat, lon, latitude_[i], longitude_[i]);
      const double predicted = ie - decrement(distance, depth, a, b);
      const double observed = intensity_[i];
      const double classA = std::trunc(observed + 0.5 + 0.01);
      const double classB = std::trunc(observed + 0.01);
      for (const double cls : {classA, classB}) {
        const double z = (cls - predicted) / sigma;
        const double p = normalCdf(z + 0.5) - normalCdf(z - 0.5);
        logLikelihood += p > 0.0 ? 0.5 * std::log(p) : -1e300;
      }
      if (logLikelihood < -1e299) logLikelihood = -1e10;
    }
    return kPoints * std::log(sigma) - logLikelihood;
  }

  const StandInSource& source() const { return source_; }

  // Start and bounds as the location fit builds them: the epicentre +-2 degrees around a start
  // that is off the source, intensity in [-1, 14], depth in [1, 250], a in [1e-5, 0.15],
  // b in [0.25, 4], sigma in [0.1, 4] starting at 1.
  Eigen::Matrix<double, 7, 1> start() const {
    Eigen::Matrix<double, 7, 1> x;
    x << source_.latitude + 0.25, source_.longitude - 0.2, 7.0, 4.27, 0.0085, 1.049, 1.0;
    return x;
  }
  Eigen::Matrix<double, 7, 1> lower() const {
    const auto s = start();
    Eigen::Matrix<double, 7, 1> v;
    v << s[0] - 2.0, s[1] - 2.0, -1.0, 1.0, 1e-5, 0.25, 0.1;
    return v;
  }
  Eigen::Matrix<double, 7, 1> upper() const {
    const auto s = start();
    Eigen::Matrix<double, 7, 1> v;
    v << s[0] + 2.0, s[1] + 2.0, 14.0, 250.0, 0.15, 4.0, 4.0;
    return v;
  }

 private:
  static double greatCircle(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * test::kRadiansPerDegree, p2 = lat2 * test::kRadiansPerDegree;
    const double dp = p2 - p1, dl = (lon2 - lon1) * test::kRadiansPerDegree;
    const double s = std::sin(0.5 * dp) * std::sin(0.5 * dp) +
                     std::cos(p1) * std::cos(p2) * std::sin(0.5 * dl) * std::sin(0.5 * dl);
    return 2.0 * test::kEarthRadiusKm * std::asin(std::sqrt(std::min(1.0, s)));
  }
  static double decrement(double distance, double depth, double a, double b) {
    const double r = std::sqrt(distance * distance + depth * depth);
    return a * (r - depth) + b * (std::log(r) - std::log(depth));
  }

  StandInSource source_;
  std::array<double, kPoints> latitude_{};
  std::array<double, kPoints> longitude_{};
  std::array<double, kPoints> intensity_{};
};

}  // namespace quelt::testing
