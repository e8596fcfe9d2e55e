#pragma once
// COMPCN: calibration of the intensity attenuation function and of its magnitude relation (card
// COMPCATT), run once after processing, after COMPCO.
//
// Attenuation model: the expected intensity at hypocentral distance R = sqrt(D^2 + h^2) (km) of a
// point of earthquake k is L_k + alpha (R - mean R_k) + beta (ln R - mean ln R_k); a, b = -alpha,
// -beta are the decrement coefficients of a (R - h) + b ln(R / h) that the location methods use.
//
// Steps: select the whole and half-degree points of the stored earthquakes (with law letter S or
// s, or marker M or V, only those whose bilinear prediction from Ie exceeds intensity 4); fit each
// used earthquake's intensity level (FCN_MEDIA_IOSS, unconstrained); fit (alpha, beta, h, sigma) by
// maximum likelihood of intensity classes (FCN_ITGR_IMEANLIK), unconstrained, refitted within
// bounds from the start values when the result leaves its accepted range; covariance from the
// inverse finite-difference Hessian; report in "outfull.dat"; validation (NCALC_MEZZI_ALB); card
// ATTLCOE. Then the fitted epicentral intensity of each used earthquake, the table of used
// earthquakes (to "outfull.dat" and the unit tableUnit of LikelihoodData, when open), the
// orthogonal regression magnitude = c + d Ie (GORREG) and the card M-IECATT.
//
// Console: an empty line first, then after the fit the integer 4 and the diagonal of the
// covariance matrix labelled "b", "n", "h", "sig", then four lines "cov".
//
// With no usable point at all there is nothing to fit: the parameters, their errors and the
// matrices are NaN and are reported so. A Hessian that cannot be inverted gives NaN errors and
// matrices. A report value that does not fit its field is written with fewer decimals, or with an
// exponent, never as asterisks.
//
// ATTLCOE is left out (fit_left_out.h): a report line says why, and the card carries the law letter
// and the a, b and h in force (columns 1 to 45 only), when the selected points are not above the
// four parameters and the levels of the used earthquakes together (each earthquake's level takes
// one of its points: one-point earthquakes tell nothing of the attenuation), when a parameter is
// not finite, when the bounded refit left a parameter on a limit of its box (each parameter on a
// bound is named in the report, " Parameter on bound    : ", with its bound; a = 0, no anelastic
// decay, is a physical limit and the fit is kept), or with a or b below zero (intensity rising
// with distance). M-IECATT is left out likewise when ATTLCOE is (its fitted Ie come from that fit),
// with fewer than three regression pairs, a relation that is not finite, pairs without spread
// (every earthquake the same magnitude or the same fitted Ie), or a coefficient d that is not above
// zero by two standard errors.
// An error of a card that takes its fit and cannot be computed is written 999. Nothing stops the
// run.

#include <array>
#include <string>
#include <vector>

#include "calibration/compca.h"
#include "calibration/gorreg.h"
#include "calibration/ncalc_mezzi_alb.h"
#include "platform/minimizer_types.h"
#include "run/attenuation_calibration_data.h"
#include "run/likelihood_data.h"

namespace quelt {

class Console;
class FileUnits;
struct RunContext;

// Constants of the selection: 32-bit float literals widened to double, as the fit has always used them.
inline constexpr double kBilinearC0 = 0.5299999713897705;    // 0.53f
inline constexpr double kBilinearC1 = 0.054999999701976776;  // 0.055f, per km up to the hinge
inline constexpr double kBilinearC2 = 0.02199999988079071;   // 0.022f, per km beyond the hinge
inline constexpr double kBilinearHinge = 45.0;               // km
inline constexpr double kSelectionDepthSquared = 100.0;      // (10 km)^2
inline constexpr double kSelectionMinIntensity = 4.0;

// Start values of the global fit (32-bit float literals widened), and its bounds.
inline constexpr std::array<double, 4> kAttenuationStart = {-0.009267061948776245, -0.9162405133247375, 1.0,
                                                            1.0162744522094727};
inline constexpr std::array<double, 4> kAttenuationLower = {-0.01, -3.0, 0.1, 0.01};
inline constexpr std::array<double, 4> kAttenuationUpper = {0.0, 0.0, 30.0, 2.0};

// The cards in force for the run, which a fit left out keeps.
struct AttenuationCardsInForce {
  double linear = 0.0085;                   // attenuationLinear (LocationData)
  double logarithmic = 1.049;               // attenuationLog
  double depth = 4.27;                      // attenuationDepth, km
  RelationInForce magnitude{2.466, 1.842};  // mIeCoefA, mIeCoefB
};

// A parameter that the bounded refit left on a bound of its box, in the form the report and the
// card give it (a = -alpha and b = -beta, so a bound of alpha or beta is the other bound of a or b).
struct AttenuationParameterOnBound {
  int parameter = kAttAlpha;  // AttenuationParameter
  bool upper = false;         // the upper bound of the printed parameter
  double bound = 0.0;         // the bound, as printed
};

struct AttenuationCalibrationResult {
  std::array<double, 4> params{};     // alpha, beta, h, sigma (as in LikelihoodData::attParams)
  std::array<double, 4> stdErrors{};  // sqrt(|covariance(i, i)|)
  std::array<std::array<double, 4>, 4> covariance{};
  std::array<std::array<double, 4>, 4> correlation{};
  bool boundedRefit = false;                            // the unconstrained result was out of range
  std::vector<AttenuationParameterOnBound> onBound;     // of the bounded refit: its parameters on a bound
  MinimizerStatus status = MinimizerStatus::Converged;  // of the fit whose result was kept
  double objective = 0.0;                               // negative log-likelihood at params
  std::vector<int> usedEvents;                          // per used earthquake: its index in the store
  std::vector<double> selMagnitude;                     // per selected point: its earthquake's magnitude
  std::vector<double> fittedIe;  // per selected point: the intensity at R = h of its earthquake
  std::array<ValidationRow, 12> validation{};
  int regressionPairs = 0;                  // used earthquakes with a positive magnitude
  std::vector<double> regressionIe;         // their fitted Ie, rounded to one decimal
  std::vector<double> regressionMagnitude;  // their magnitude, rounded to one decimal
  OrthogonalRegression magnitudeRelation;   // magnitude = intercept + coefficient * Ie
  std::string attenuationLeftOut;  // why ATTLCOE keeps the values in force; empty when it takes the fit
  std::string relationLeftOut;     // the same for M-IECATT
};

// Is the point a candidate of the selection, and does it count? (The observed intensity decides
// only the candidacy: a whole or half degree.)
bool attenuationPointCounts(double intensity, double distance, double epicentralIntensity,
                            bool acceptAllPoints);

// Is the unconstrained result of the global fit accepted? Every parameter within its lower bound
// and twice its upper bound (alpha and beta in [lower, 0], h in [0.1, 60], sigma in [0.01, 4]);
// a NaN is not.
bool attenuationFitAccepted(const std::array<double, 4>& params);

// The parameters of the bounded refit that lie on a bound of its box: within a ten-thousandth of
// the box's width (the fit stops on the bound, or so close that the printed digits do not tell
// them apart).
std::vector<AttenuationParameterOnBound> attenuationParametersOnBound(const std::array<double, 4>& params);

// Is the bound a physical limit of the law rather than a limit of the box? Only a = 0 (no anelastic
// decay) is; b = 0 or 3, a = 0.01, h = 0.1 or 30 km and sigma = 0.01 or 2 are where the box stops
// the fit.
bool attenuationBoundIsPhysical(const AttenuationParameterOnBound& bound);

// The names of the parameters on a bound, as the report calls them ("a, h").
std::string attenuationParametersOnBoundNames(const std::vector<AttenuationParameterOnBound>& onBound);

// lawLetter and markerLetter as the main program passes them; outputLevel is accepted and not used.
AttenuationCalibrationResult COMPCN(char lawLetter, char markerLetter, int outfullUnit, int cardUnit,
                                    int outputLevel, const AttenuationCalibrationData& store,
                                    LikelihoodData& likelihood, FileUnits& units, Console& console,
                                    const AttenuationCardsInForce& inForce = {});

// The call of the main program: the law letter and the event marker of ctx.folders, the units of
// ctx.params, ctx.attenuationStore and ctx.likelihood ("Ie_values_eqk_Header_data.dat" open on
// ctx.likelihood.tableUnit), the coefficients in force of ctx.location and ctx.params.
AttenuationCalibrationResult COMPCN(RunContext& ctx);

}  // namespace quelt
