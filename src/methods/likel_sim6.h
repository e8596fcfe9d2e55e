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
#include <span>

#include "methods/location_data.h"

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

}  // namespace quelt

namespace quelt {

// The objective of location method m (1 to 6): LIKEL_SIM6 for m >= 3, LIKEL_SIMI otherwise.
double locationObjective(LocationData& data, int method, int n, std::span<const double> x);

}  // namespace quelt
