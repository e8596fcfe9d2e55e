#pragma once
// Intensity decrement laws: the expected drop of intensity (degrees of the macroseismic scale)
// from the epicentre to a point at epicentral distance D (km), for a source at depth h (km).
#include "run/location_data.h"

namespace quelt {

// Bilinear law with the depth fixed at 10 km: R = sqrt(D^2 + 100);
// a0 + a1 R below R = 45, a0 + 45 a1 + a2 (R - 45) from R = 45 on (coefficients of `data`).
double DIEX_BILI(const LocationData& data, double D);
double DIEX_BILI(const std::array<double, 3>& coeffs, double D);

// Log-linear law a (R - h) + b (ln R - ln h), R = sqrt(D^2 + h^2), with a and b of `data`.
double DIEX(const LocationData& data, double D, double h);

// The same law with the coefficients given.
double DIEX6(double D, double h, double a, double b);

// The law referred to a reference depth h0: a (R - h0) + b (ln R - ln h0), R = sqrt(D^2 + h^2).
double DIEXM6(double D, double h, double a, double b, double h0);

}  // namespace quelt
