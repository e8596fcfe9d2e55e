#pragma once
// Attenuation-function location, methods m1 to m6: selects the data points, fits the log-linear
// decrement law by maximum likelihood (or weighted least squares) from the method-0 start,
// and derives errors, error ellipses, fit statistics, magnitudes and the azimuthal gap. A fit with
// no more used data points than fitted variables gets no errors and no ellipses.
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "methods/errors.h"
#include "methods/maxlik.h"
#include "platform/missing_value.h"
#include "run/location_data.h"

namespace quelt {

class FileUnits;

// What the location reads of the run configuration: everything but the data points.
struct EpcseaSettings {
  double mIeCoefA = 2.466;  // M = mIeCoefB * Ie + mIeCoefA
  double mIeCoefB = 1.842;
  std::array<double, 3> bilinear{0.53, 0.055, 0.022};  // a0, a1, a2 of DIEX_BILI
  double latHalfRange = 2.0;                           // attLocParameters (ATTLOC), degrees
  double lonHalfRange = 2.0;
  double maxDepth = 250.0;  // km
  int method = 1;           // 1 to 6
  int outputLevel = 1;      // OUTPUT
  int minData = 10;         // attLocMinData (ATTLOC); below 1 counts as 1
  int weightIntervals = 1;  // distanceWeightIntervals (WGTDIS)
  int likelihood = 1;       // regressionMethod (METREGR): copied to likelihoodFlag
  int selectionLaw = 2;     // 1 when the regression-law letter is S, 2 otherwise

  // Equal when equal bit for bit (a NaN equals itself, -0.0 differs from +0.0): equal settings
  // locate the same data the same way. The record has no padding (below), so the comparison takes
  // in every field, one added later included.
  friend bool operator==(const EpcseaSettings& a, const EpcseaSettings& b) {
    return std::memcmp(&a, &b, sizeof(EpcseaSettings)) == 0;
  }
};
static_assert(std::is_trivially_copyable_v<EpcseaSettings>);
// A field added to EpcseaSettings is added here too; the fields are ordered so that none is padded.
static_assert(sizeof(EpcseaSettings) == 8 * sizeof(double) + 6 * sizeof(int),
              "EpcseaSettings is compared byte for byte: it must hold its fields and no padding");

// What the location reads: its settings, and the data points of the data set (a member added
// here beside the settings must also be compared where fits are matched, processing/sample_fits.cpp).
struct EpcseaInput {
  EpcseaSettings settings;
  int count = 0;                      // data points offered (at most 2,500 are used)
  std::span<const double> latitude;   // degrees
  std::span<const double> longitude;  // degrees
  std::span<const double> intensity;
  std::span<const std::string> names;  // 20-character locality names
};

// How a location ended. Only `located` gives a solution: the best point of the fit, whether the
// minimiser converged or stopped short (EpcseaResult::fitStatus says which).
enum class EpcseaStatus {
  tooFewData,  // fewer selected data points than the minimum: no fit was made
  located,
};

// A latitude beyond a pole (above 90 or below -90, degrees) as the place it stands for: the same
// angle from the pole on the meridian opposite (longitude + 180). Any other position is left as
// it is.
void foldOverPole(double& latitude, double& longitude);

// The location status as the location records keep it: 0 not located, 2 located.
int locationStatusCode(EpcseaStatus status);

// Results. Fields marked in/out are read first; every field that a path does not write keeps
// the value the caller put there (the defaults below are the usual presets).
struct EpcseaResult {
  int k = 0;                   // number of model parameters
  double latitude = kMissing;  // in: start (method-0 epicentre); out: fitted, degrees
  double longitude = kMissing;
  double latErrorKm = kMissing;
  double lonErrorKm = kMissing;
  double intensity = kMissing;  // in: method-0 Ie; out: fitted (m3..m6) or starting Ie
  int usedCount = 0;
  double stdDev = kMissing;           // standard deviation of the fit
  double gap = kMissing;              // largest azimuthal gap, degrees
  double nearestDistance = kMissing;  // km
  double intensityError = kMissing;
  double depth = kMissing;  // km: fitted (m2, m4..m6) or attenuationDepth
  double depthError = kMissing;
  Matrix7 covariance{};
  EllipseAxes ellipse;  // error ellipse or ellipsoid (major, intermediate, minor)
  // sqrt(1 - minor^2 / major^2) of the computed semi-axes, however long (a semi-axis of 998 km or
  // more included); 999 when the axes were not computed or one of them is not positive (the medium
  // axis of an ellipsoid too: ellipseEccentricity).
  double eccentricity = kMissing;
  double horizontalMajor = kMissing;  // horizontal error ellipse, km and degrees
  double horizontalMajorAzimuth = kMissing;
  double horizontalMinor = kMissing;
  double horizontalMinorAzimuth = kMissing;
  double horizontalEccentricity = kMissing;  // as eccentricity, of the horizontal ellipse
  EpcseaStatus status = EpcseaStatus::tooFewData;
  // How the minimiser of a located fit ended (converged, a limit, a failed line search, a
  // non-finite value, ...); the solution is its best point in every case.
  MinimizerStatus fitStatus = MinimizerStatus::Converged;
  double a = kMissing;  // coefficients used, errors written for m5, m6 (b: m6)
  double aError = kMissing;
  double b = kMissing;
  double bError = kMissing;
  // Weighted mean, spread, trimmed mean and its spread of the per-point magnitudes M-Ie; a mean
  // above 10 is no result: 0 with spread 999 (as MAGNI2 does).
  double magnitude = kMissing;
  double magnitudeStd = kMissing;
  double trimmedMagnitude = kMissing;
  double trimmedMagnitudeStd = kMissing;
  double gapBegin = kMissing;  // azimuths where the largest gap begins and ends
  double gapEnd = kMissing;
  // The fitted variables that ended on a bound of the fit's box (latitude and longitude within
  // the ATTLOC half-ranges of the start, depth within 1 km and the ATTLOC maximum, ...).
  BoundsReached bounds;
  // Variables of a located fit: k, and sigma with the class-probability likelihood.
  int fitVariables = 0;
  // A located fit whose used data points are not above its variables: such a fit passes through
  // its data, and the curvature of its objective tells nothing of their scatter. Its errors, error
  // ellipse and ellipsoid are not computed (999, the ellipse axes -1), its covariance is left as
  // it was and its report gets no matrices.
  bool withoutFreedom = false;
  // Fit diagnostics: the information criteria (also in the report), the objective, the effort.
  double aicc = kMissing;
  double bic = kMissing;
  double objective = kMissing;  // objective value at the solution
  int fitEvaluations = 0;       // objective evaluations of the bounded fit
};

// Work arrays of one location, reused between calls (no allocation per call).
struct EpcseaWork {
  std::array<int, kMaxDataPoints> index{};  // offered position of each selected point
  std::array<double, kMaxDataPoints> intensity{};
  std::array<double, kMaxDataPoints> distance{};
  std::array<double, kMaxDataPoints + 1> azimuth{};
  std::array<double, kMaxDataPoints + 1> sorted{};
  std::array<double, kMaxDataPoints> residual{};
  std::array<double, kMaxDataPoints> backIntensity{};
  std::array<double, kMaxDataPoints> magnitude{};
};

// Largest gap between consecutive azimuths (degrees, 0 to below 360) of n >= 1 points: sorts
// them into `sorted` (room for n + 1), closes the circle with the first plus 360 and keeps the
// first of equal gaps; begin is the azimuth where it starts, end MOD(the next one, 360).
void azimuthalGap(int n, std::span<const double> azimuth, std::span<double> sorted, double& gap,
                  double& begin, double& end);

// Locates one data set. The decrement-law coefficients are those of `data`; the selected
// points, referenceIntensity and currentDepth of `data` are rewritten. Reports go to `unit`.
// A fit whose latitudes reach within a degree of a pole (the start plus or minus the latitude
// half-range) runs in the frame turned off the pole about the start (TurnedFrame), where its box
// is the half-ranges about the start in that frame's degrees (EpcseaResult::bounds says so); its
// epicentre, covariance, errors and ellipses are turned back to the globe's latitude, longitude,
// north and east at the epicentre. The fit sees the same distances as on the globe.
void EPCSEA(LocationData& data, EpcseaWork& work, const EpcseaInput& in, EpcseaResult& out, FileUnits& units,
            int unit);

}  // namespace quelt
