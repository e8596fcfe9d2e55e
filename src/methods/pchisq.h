#pragma once
// Chi-square density, distribution function and quantile (the quantile scales the error
// ellipses to a confidence level).

namespace quelt {

// Work record of the chi-square routines: the density and the quantile objective take a single
// argument and read the rest from here.
struct ChiSquareData {
  double chiDegrees = 0.0;      // degrees of freedom of CCHISQ
  double quantileTarget = 0.0;  // target of CCHISQX
  int quantileDegrees = 0;      // degrees of freedom of CCHISQX
};

// Probability that a chi-square variable with nu degrees of freedom is at most x: closed series
// for even nu (1 for nu <= 0), adaptive quadrature of the density for odd nu (relative 1e-6).
double PCHISQ(ChiSquareData& data, double x, int nu);
// Density at x with data.chiDegrees degrees of freedom.
double CCHISQ(const ChiSquareData& data, double x);
// Quantile: Newton steps from x = 0.5 (at most 14, stopping after the first step below 1e-6);
// the last x is returned whether or not it converged. p must lie strictly between 0 and 1.
double XCHISQ(ChiSquareData& data, double p, int nu);
// The same Newton iteration with a library distribution function in place of PCHISQ.
double XCHISQ1(ChiSquareData& data, double p, int nu);
// The level y in [0, 1] whose quantile XCHISQ(y, nu) is closest to p (a bounded search).
double CHISQX(ChiSquareData& data, double p, int nu);
// (quantileTarget - XCHISQ(y, quantileDegrees))^2.
double CCHISQX(ChiSquareData& data, double y);

}  // namespace quelt
