#pragma once
// Bounded fit of the free parameters of one location method (m1 to m6).
#include <array>

#include "methods/likel_sim6.h"
#include "platform/minimizer_types.h"
#include "run/location_data.h"

namespace quelt {

struct MaxlikStart {
  int method = 1;         // 1 to 6
  int k = 2;              // number of model parameters: 2, 3, 3, 4, 5, 6 for m1..m6
  double latitude = 0.0;  // degrees
  double longitude = 0.0;
  double depth = 4.27;     // km
  double intensity = 0.0;  // epicentral intensity (free for m3 to m6; not clamped to its bounds)
  double a = 0.0085;
  double b = 1.049;
  double latHalfRange = 2.0;  // degrees
  double lonHalfRange = 2.0;  // degrees
  double maxDepth = 250.0;    // km
};

struct MaxlikResult {
  std::array<double, 7> x{};  // fitted variables: lat, lon, [Ie], [depth], [a], [b], [sigma]
  int nv = 0;                 // number of variables: k, or k + 1 with the likelihood
  double f = 0.0;             // objective at x
  // How the minimiser ended. Whatever it says, x is the best point found and f the value there.
  MinimizerStatus status = MinimizerStatus::Converged;
  int iterations = 0;
  int functionEvaluations = 0;  // values asked for by the minimiser
  int gradientEvaluations = 0;  // gradients used at accepted points
  int objectiveCalls = 0;       // every evaluation of the objective, gradients included
};

// The box of a fit: the start and the bounds of each of its nv variables, in the layout of x.
struct MaxlikBox {
  int nv = 0;
  std::array<double, 7> start{};
  std::array<double, 7> lower{};
  std::array<double, 7> upper{};
};

// The box MAXLIK fits in for this start (nv = k, or k + 1 when likelihoodFlag is 1).
MaxlikBox maxlikBox(const MaxlikStart& start, int likelihoodFlag);

// What variable i (from 0) of the fit of method m with k model parameters is.
enum class FitVariable { latitude, longitude, intensity, depth, linear, logarithmic, sigma };
FitVariable fitVariable(int method, int k, int i);

// A variable that ended on a bound of its box: which bound, and its value.
struct BoundReached {
  FitVariable variable = FitVariable::latitude;
  bool upper = false;
  double bound = 0.0;
};
struct BoundsReached {
  int count = 0;
  std::array<BoundReached, 7> variable{};
  // A fit that ran in a frame turned off a pole (TurnedFrame): the bounds of its latitude and
  // longitude are offsets from the start in degrees of that frame, about north and east of the start.
  bool offsetsFromStart = false;
};

// The variables of x that lie on a bound of the box, in the order of x. A variable counts as on
// its bound within a ten-thousandth of the box's width (the fit stops on the bound, or so close to
// it that the last digits printed do not tell them apart); a variable fixed by its box
// (lower == upper) never counts, nor the longitude of a box over a pole (a whole turn) or a
// latitude bound beyond the pole (the same places lie within the box on the near side).
BoundsReached boundsReached(int method, int k, const MaxlikBox& box, const std::array<double, 7>& x);

// Variables and bounds: latitude and longitude within their half-ranges of the start; a box whose
// latitudes reach over a pole spans a whole turn of longitude (at least 180 degrees either side of
// the start), the cap around the pole, and its latitudes beyond the pole stand for the meridian
// opposite (EPCSEA folds them back, foldOverPole). Ie in
// [-1, 14]; depth in [1, maxDepth]; a in [1e-5, 0.15]; b in [0.25, 4]; sigma from 1.0 in
// [0.1, 4] when data.likelihoodFlag is 1. The bounded quasi-Newton minimiser of the numerical
// services with the objective's analytic gradient (locationObjectiveGradient), at most 100
// iterations, 800 function and 800 gradient evaluations; its other settings are its defaults.
// Never fails: x is the best point found within the bounds, and the status says how the fit
// ended (a limit, a failed line search or a non-finite value leaves the best point so far). The
// objective writes trial depths into data.currentDepth; at the end it holds the depth of x when
// the depth is a variable. The values of the data points are kept in a work space on the stack
// (LocationFitWork, about 120 kB).
MaxlikResult MAXLIK(LocationData& data, const MaxlikStart& start);
// The same fit (the same result, bit for bit) with the values of the data points kept in the
// caller's `work`, which is bound to data's points here; fits running side by side each need their
// own.
MaxlikResult MAXLIK(LocationData& data, const MaxlikStart& start, LocationFitWork& work);

}  // namespace quelt
