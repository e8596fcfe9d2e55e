#pragma once
// Test helper of the estimator tests: a macroseismic field whose isoseismals are stretched along a
// known strike.
#include <string>
#include <vector>

#include "support/synthetic_quake.h"

namespace quelt::testing {

struct ElongatedFieldOptions {
  double latitude = 43.0;  // epicentre, degrees
  double longitude = 13.0;
  double strike = 35.0;    // degrees clockwise from north
  double intensity = 9.0;  // epicentral intensity
  double aspect = 3.0;     // isoseismal length / width; 1 gives a circular field
  int count = 400;         // data points, uniform over a disc
  double radius = 80.0;    // km
  double depth = 10.0;     // km, of the decrement law
  double noise = 0.25;     // intensity noise before the rounding to half degrees
  std::uint64_t seed = 7;
};

// Points uniform over a disc; intensity = Ie - DIEX6(re, depth, 0.0085, 1.049) + noise, rounded to
// half degrees, with re = sqrt(u^2 + (aspect v)^2) from the along-strike (u) and across-strike
// (v) offsets in km. Points below intensity 2 are kept out.
SyntheticQuake makeElongatedField(const ElongatedFieldOptions& options);

}  // namespace quelt::testing
