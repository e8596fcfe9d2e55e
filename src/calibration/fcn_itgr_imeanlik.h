#pragma once
// Intensity-class likelihoods of the attenuation calibration. An observed intensity stands for a
// class of a normally distributed intensity: a whole degree I for the interval I - 0.5 .. I + 0.5,
// a half degree for an even chance of the two whole classes next to it.
//
// FCN_ITGR_IMEANLIK: negative log-likelihood of the attenuation parameters x = (alpha, beta, h,
//   sigma) over all selected points of LikelihoodData (alpha, beta from positions 1 and 2, h from
//   position N - 1, sigma from position N). The expected intensity of point j of used earthquake k
//   at hypocentral distance R = sqrt(D^2 + h^2) (km) is
//     mu = L_k + alpha (R - mean R_k) + beta (ln R - mean ln R_k),
//   the means taken over the selected points of k at the same h. Every call recomputes the means
//   and leaves them, with L_k, in selMeanR, selMeanLnR and selLevel.
// FCN_MEDIA_IOSS: negative log-likelihood of (level, spread) over fitIntensity[0 .. fitCount).
// DENSNORINTGR1(sigma, I, mu): Phi((I + 0.5 - mu) / sigma) - Phi((I - 0.5 - mu) / sigma), a value
//   not above 0 replaced by 1.0E-20 (NaN passes through); DENSNORINTGR is its natural logarithm.
//
// Nothing is validated: a sigma of 0 or below gives what the formulas give (the floor above, or
// NaN). The functions never allocate.

#include <span>

#include "run/likelihood_data.h"

namespace quelt {

double DENSNORINTGR1(double sigma, double intensity, double mu);
double DENSNORINTGR(double sigma, double intensity, double mu);

// Log-probability of the class of one observed intensity: DENSNORINTGR for a whole degree
// (unclamped); for any other value the mean of the probabilities of the classes I - 0.5 and
// I + 0.5, each log-probability clamped to -100 .. 100 first.
double intensityClassTerm(double intensity, double mu, double sigma);

double FCN_ITGR_IMEANLIK(LikelihoodData& data, std::span<const double> x);
double FCN_MEDIA_IOSS(const LikelihoodData& data, std::span<const double> x);

}  // namespace quelt
