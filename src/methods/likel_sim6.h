#pragma once
// Objective functions of the attenuation-function location. Each takes the number of variables
// n and the variable vector x (at least n values) and returns the value to minimise; every other
// input comes from `data` (the selected data points and the fixed model parameters).
//
// Layout of x: LIKEL_SIMI / FEPC_*I (epicentral intensity fixed at referenceIntensity):
//   latitude, longitude, [depth (method 2)], [sigma]
// LIKEL_SIM6 / FEPC_*6 (epicentral intensity free):
//   latitude, longitude, Ie, [depth], [a], [b], [sigma]
// sigma is present (last) when data.likelihoodFlag is 1. Whenever the depth is a variable, the
// evaluation first stores it into data.currentDepth. No allocation, no failure: a class
// probability of 0 pushes the value to about 1e10; a zero residual sum gives minus infinity.
//
// The points are taken in blocks: distances, decrements, normal distribution functions and
// logarithms are computed for a whole block at once (platform/vector_math.h), and the sums run
// over the points in their order. The distance comes from the chord between the places as unit
// vectors (the same great-circle distance as DISTGEO's, without the loss of digits of its cosine at
// short distances), and a class probability is computed as the same band mirrored to the lower
// tail, so that both keep their relative accuracy.
#include <array>
#include <span>

#include "run/location_data.h"

namespace quelt {

// likelihoodFlag 0: (mdpCount / 2) ln FEPC_SIM6; likelihoodFlag 1: FEPC_MET6.
double LIKEL_SIM6(LocationData& data, int n, std::span<const double> x);
// likelihoodFlag 0: (mdpCount / 2) ln FEPC_SIMI; likelihoodFlag 1: FEPC_METI.
double LIKEL_SIMI(LocationData& data, int n, std::span<const double> x);

// Weighted residual sum of squares, Ie free (n model parameters).
double FEPC_SIM6(LocationData& data, int n, std::span<const double> x);
// Weighted residual sum of squares, Ie fixed (n model parameters).
double FEPC_SIMI(LocationData& data, int n, std::span<const double> x);
// Negative class-probability log-likelihood, Ie free (n - 1 model parameters, sigma = x(n)).
double FEPC_MET6(LocationData& data, int n, std::span<const double> x);
// Negative class-probability log-likelihood, Ie fixed (n - 1 model parameters, sigma = x(n)).
double FEPC_METI(LocationData& data, int n, std::span<const double> x);

// Probability of the intensity class c for a predicted intensity and sigma:
// Phi(z + 0.5) - Phi(z - 0.5) with z = (c - predicted) / sigma (a band of width sigma).
double classProbability(double c, double predicted, double sigma);

// Values of the data points that do not change during a fit: their places as unit vectors from
// the centre of the Earth and their two intensity classes. bindLocationFit fills it from the
// current points of a record; it then serves the evaluations on that record until its points,
// reference intensity or decrements change. Fits that run side by side each need their own.
struct LocationFitWork {
  std::array<double, kMaxDataPoints> x{};       // cos(latitude) cos(longitude)
  std::array<double, kMaxDataPoints> y{};       // cos(latitude) sin(longitude)
  std::array<double, kMaxDataPoints> z{};       // sin(latitude)
  std::array<double, kMaxDataPoints> classA{};  // INT(I + 0.5 + 0.01)
  std::array<double, kMaxDataPoints> classB{};  // INT(I + 0.01)
  const LocationData* boundTo = nullptr;
  int count = 0;
};

// Fills `work` for the current points of `data`.
void bindLocationFit(LocationFitWork& work, const LocationData& data);

}  // namespace quelt

namespace quelt {

// The objective of location method m (1 to 6): LIKEL_SIM6 for m >= 3, LIKEL_SIMI otherwise.
double locationObjective(LocationData& data, int method, int n, std::span<const double> x);

// The objective of location method m and, in gradient[0..n), its derivatives with respect to the
// n variables of x, from the same pass over the points (the value is the one locationObjective
// gives). The derivatives are those of the smooth function the objective computes: a point at
// zero distance contributes nothing to the latitude and longitude derivatives; the points before
// the last one with a class probability that is not above 0 contribute nothing (the sum is
// replaced by a constant there). With a zero residual sum (likelihoodFlag 0) the value is minus
// infinity and the derivatives are not finite.
double locationObjectiveGradient(LocationData& data, int method, int n, std::span<const double> x,
                                 std::span<double> gradient);
// The same through the work space of a fit (bound to `data` by bindLocationFit).
double locationObjectiveGradient(LocationData& data, const LocationFitWork& work, int method, int n,
                                 std::span<const double> x, std::span<double> gradient);

}  // namespace quelt
