#pragma once
// Probability distributions and special functions. None of them throws: arguments outside the
// domain give NaN, overflow gives +infinity.
namespace quelt {

// Standard normal distribution function Phi(x) = P(Z <= x), from the complementary error function
// so that the lower tail keeps full relative precision (Phi(-10) = 7.6198530241605e-24).
double normalCdf(double x);

// Standard normal density.
double normalDensity(double x);

// Gamma function; NaN at 0 and the negative integers, +infinity on overflow (x > 171.62...).
double gammaFunction(double x);

// n! as a double: exact up to 22!, correctly rounded up to 170!, +infinity above, NaN for n < 0.
double factorial(int n);

// Chi-square distribution function P(X <= x) with `degrees` degrees of freedom (degrees > 0, not
// necessarily whole): 0 for x <= 0, NaN for degrees <= 0 or NaN arguments.
double chiSquareCdf(double x, double degrees);

// Upper tail probability of Student's t: P(|T| > |t|) with `degrees` degrees of freedom (two-sided
// p-value); NaN when degrees <= 0 or t is NaN.
double studentTTwoSidedP(double t, double degrees);

// Upper tail of the F distribution: P(F > f) with (numerator, denominator) degrees of freedom;
// NaN when either is <= 0 or f is NaN.
double fisherFUpperP(double f, double numeratorDegrees, double denominatorDegrees);

}  // namespace quelt
