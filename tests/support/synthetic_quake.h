#pragma once
// Synthetic earthquakes of known source for the tests: N data points scattered around a known
// epicentre with intensities Ie - DIEX6(D, h, a, b) plus Gaussian noise, rounded to half degrees.
// The same seed gives the same data set on every platform (own uniform and normal draws).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quelt::testing {

struct SyntheticSource {
  double latitude = 43.0;   // degrees
  double longitude = 13.0;  // degrees
  double intensity = 9.0;   // epicentral intensity Ie
  double depth = 4.27;      // km
  double a = 0.0085;        // linear coefficient (per km)
  double b = 1.049;         // logarithmic coefficient
};

struct SyntheticOptions {
  int count = 100;             // data points
  double maxDistance = 120.0;  // km; distances are uniform in [minDistance, maxDistance], so
                               // the points thin out away from the epicentre
  double minDistance = 0.5;    // km
  double noise = 0.5;          // standard deviation of the intensity noise
  double minIntensity = 2.0;   // points whose rounded intensity falls below are drawn again
  std::uint64_t seed = 1;
  // Each point at its distance and azimuth along a great circle, its longitude within 180 degrees of
  // the source's: the places of an earthquake near a pole, where offsets in degrees of latitude and
  // longitude would leave the sphere. Off: offsets in degrees (111.195 km each, east-west divided
  // by the cosine of the source's latitude), as the tests have always drawn them.
  bool greatCircles = false;
};

struct SyntheticQuake {
  SyntheticSource source;
  std::vector<double> latitude;
  std::vector<double> longitude;
  std::vector<double> intensity;
  std::vector<double> distance;    // true epicentral distance, km (DISTGEO)
  std::vector<std::string> names;  // "SYN00001" ... blank-padded to 20 characters
};

SyntheticQuake makeSyntheticQuake(const SyntheticSource& source, const SyntheticOptions& options);

// A real set beside the synthetic ones: the 14 data points of the West Java earthquake of 1834
// (latitude, longitude, intensity), as an input file with 2F8.3 holds them. Located from their
// barycentre with at least 5 points, method 5's covariance has a negative eigenvalue in the middle
// of its ellipsoid (the medium axis not computed), while method 4 computes all three axes.
inline constexpr double kWestJava1834[14][3] = {
    {-7.114, 107.657, 6}, {-6.152, 106.822, 8}, {-6.598, 106.797, 8}, {-6.697, 106.967, 8},
    {-6.797, 107.003, 6}, {-6.779, 106.913, 4}, {-6.817, 107.137, 8}, {-6.326, 107.334, 4},
    {-6.867, 109.136, 3}, {-6.029, 106.168, 4}, {-5.450, 105.500, 4}, {-6.524, 106.900, 7},
    {-6.363, 106.833, 7}, {-6.364, 106.859, 7}};

// Small seeded generator: uniform in [0, 1) from the top 53 bits of std::mt19937_64 (whose
// sequence the standard fixes), normal by Box-Muller (the standard distributions are not
// portable).
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double uniform();
  double normal();

 private:
  std::mt19937_64 engine_;
};

}  // namespace quelt::testing
