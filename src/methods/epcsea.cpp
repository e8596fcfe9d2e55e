#include "methods/epcsea.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <string>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "methods/magni2.h"
#include "methods/maxlik.h"
#include "methods/sort.h"
#include "methods/trimn.h"
#include "methods/turned_frame.h"
#include "methods/wgtdis.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {
const char* const kMethodLines[6] = {
    " 2 free parameters (lat,lon)    ",    " 3 free parameters (lat,lon,dep)",
    " 3 free parameters (lat,lon,Ie) ",    " 4 free parameters (lat,lon,Ie,dep) ",
    " 5 free param.(lat,lon,Ie,dep,lin) ", " 6 free param.(lat,lon,Ie,dep,lin,log) ",
};

const Format kTextRecord("(A)");
const Format kLowDataRecord("(A,I5,A)");
const Format kStatisticRecord("(A,F15.4)");
const Format kPointRecord("(1X,A20,1X,F6.1,1X,I3,2(1X,F9.4),1X,F5.1,2(1X,F5.2),2F7.3)");
const Format kTotalRecord("(1X,A20,1X,6X,1X,3X,2(1X,8X),1X,5X,2(1X,F5.2),2F7.3)");

}  // namespace

void foldOverPole(double& latitude, double& longitude) {
  if (latitude > 90.0) {
    latitude = 180.0 - latitude;
    longitude += 180.0;
  } else if (latitude < -90.0) {
    latitude = -180.0 - latitude;
    longitude += 180.0;
  }
}

int locationStatusCode(EpcseaStatus status) { return status == EpcseaStatus::located ? 2 : 0; }

void azimuthalGap(int n, std::span<const double> azimuth, std::span<double> sorted, double& gap,
                  double& begin, double& end) {
  SORT(n, azimuth, sorted);
  sorted[n] = sorted[0] + 360.0;
  gap = 0.0;
  for (int i = 0; i < n; ++i) {
    const double d = sorted[i + 1] - sorted[i];
    if (d > gap) {
      gap = d;
      begin = sorted[i];
      end = std::fmod(sorted[i + 1], 360.0);
    }
  }
}

void EPCSEA(LocationData& data, EpcseaWork& work, const EpcseaInput& in, EpcseaResult& out, FileUnits& units,
            int unit) {
  const int m = in.settings.method;
  assert(m >= 1 && m <= 6);
  assert(static_cast<int>(in.latitude.size()) >= in.count &&
         static_cast<int>(in.longitude.size()) >= in.count &&
         static_cast<int>(in.intensity.size()) >= in.count);
  data.bilinearCoeffs = in.settings.bilinear;
  data.likelihoodFlag = in.settings.likelihood;
  out.status = EpcseaStatus::tooFewData;
  out.k = m == 1 ? 2 : m == 2 ? 3 : m;
  const int k = out.k;
  data.mdpCount = 0;

  units.write(unit, kTextRecord, " Attenuation function location method ");
  units.write(unit, kTextRecord, kMethodLines[m - 1]);
  units.writeLine(unit, "");

  // Selection: whole and half degrees; with the S law only points where the bilinear law still
  // predicts intensity 4 or more from the method-0 intensity.
  const double startLat = out.latitude;
  const double startLon = out.longitude;
  int n = 0;
  for (int i = 0; i < in.count && n < kMaxDataPoints; ++i) {
    if (!(std::fmod(in.intensity[i], 0.5) < 0.0001)) continue;
    const double d = DISTGEO(startLat, startLon, in.latitude[i], in.longitude[i]);
    if (in.settings.selectionLaw == 1 && !(out.intensity - DIEX_BILI(data, d) >= 4.0)) continue;
    data.mdpLatitude[n] = in.latitude[i];
    data.mdpLongitude[n] = in.longitude[i];
    work.index[n] = i;
    work.intensity[n] = in.intensity[i];
    work.distance[n] = d;
    ++n;
  }
  data.mdpCount = n;

  out.depth = kMissing;
  out.stdDev = kMissing;
  double aicc = kMissing;
  double bic = kMissing;
  data.currentDepth = data.attenuationDepth;

  if (n > 0) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += work.intensity[i] + DIEX(data, work.distance[i], data.currentDepth);
    out.intensity = sum / n;
  }
  const double ie0 = out.intensity;
  for (int i = 0; i < n; ++i) data.mdpDecrement[i] = ie0 - work.intensity[i];
  data.referenceIntensity = out.intensity;

  // At least one point, whatever the card says: a fit of nothing has no meaning.
  const int minData = in.settings.minData < 1 ? 1 : in.settings.minData;
  if (n < minData) {
    units.writeLine(unit, "");
    units.write(unit, kLowDataRecord, " N data low            : ", n, "  iteration abandoned");
    units.writeLine(unit, "");
    out.status = EpcseaStatus::tooFewData;
    return;
  }

  WGTDIS(in.settings.weightIntervals, n, work.distance, data.mdpWeight);

  // A search that reaches near a pole runs in a frame turned off it, centred on the start: the fit
  // sees the points there, and its solution, errors and covariance are turned back to the globe.
  std::optional<TurnedFrame> turned;
  double fitStartLat = startLat;
  double fitStartLon = startLon;
  if (reachesNearPole(startLat, in.settings.latHalfRange)) {
    turned.emplace(startLat, startLon);
    turned->turn(startLat, startLon, fitStartLat, fitStartLon);
    for (int i = 0; i < n; ++i)
      turned->turn(in.latitude[work.index[i]], in.longitude[work.index[i]], data.mdpLatitude[i],
                   data.mdpLongitude[i]);
  }

  MaxlikStart start;
  start.method = m;
  start.k = k;
  start.latitude = fitStartLat;
  start.longitude = fitStartLon;
  start.depth = data.currentDepth;
  start.intensity = ie0;
  start.a = data.attenuationLinear;
  start.b = data.attenuationLog;
  start.latHalfRange = in.settings.latHalfRange;
  start.lonHalfRange = in.settings.lonHalfRange;
  start.maxDepth = in.settings.maxDepth;
  const MaxlikResult fit = MAXLIK(data, start);
  out.bounds = boundsReached(m, k, maxlikBox(start, data.likelihoodFlag), fit.x);
  out.bounds.offsetsFromStart = turned.has_value();
  const double F = fit.f;
  out.objective = F;
  out.fitStatus = fit.status;
  out.fitEvaluations = fit.objectiveCalls;
  // A fit near a pole may pass over it: its latitude beyond the pole is the same place on the
  // meridian opposite, where the errors are taken too.
  std::array<double, 7> x = fit.x;
  foldOverPole(x[0], x[1]);

  ParameterErrors errors;
  errors.a = out.aError;
  errors.b = out.bError;
  out.fitVariables = fit.nv;
  out.withoutFreedom = n <= fit.nv;
  if (out.withoutFreedom) {
    // No degree of freedom: no errors (the a and b errors of the methods that fit them).
    if (k >= 5) errors.a = kMissing;
    if (k >= 6) errors.b = kMissing;
  } else {
    ERRORS(data, m, k, in.settings.outputLevel, units, unit, x, out.covariance, errors,
           turned ? &*turned : nullptr);
  }
  if (turned) {
    double latitude = 0.0;
    double longitude = 0.0;
    turned->turnBack(x[0], x[1], latitude, longitude);
    x[0] = latitude;
    x[1] = longitude;
    for (int i = 0; i < n; ++i) {
      data.mdpLatitude[i] = in.latitude[work.index[i]];
      data.mdpLongitude[i] = in.longitude[work.index[i]];
    }
  }
  out.latErrorKm = errors.latitude;
  out.lonErrorKm = errors.longitude;
  out.intensityError = errors.intensity;
  out.depthError = errors.depth;
  out.aError = errors.a;
  out.bError = errors.b;

  out.latitude = x[0];
  // The fit may cross the 180th meridian from a start near it: back into the input's range.
  out.longitude =
      intoLongitudeRange(x[1], longitudeRangeOf(in.longitude.first(static_cast<std::size_t>(in.count))));

  // A NaN fails every one of these tests.
  const bool errorsUsable = !out.withoutFreedom && errors.depth >= 0.0 && errors.intensity >= 0.0 &&
                            errors.latitude >= 0.0 && errors.longitude >= 0.0;
  // Axes that were not computed (ELLIPS did not run) give no eccentricity, not the 0 of two equal
  // presets; nor does an ellipsoid one of whose axes ELLIPS could not compute.
  out.eccentricity = kMissing;
  out.horizontalEccentricity = kMissing;
  if (errorsUsable) {
    ELLIPS(m, k, in.settings.outputLevel, units, unit, out.covariance, out.latitude, out.ellipse);
    out.eccentricity = ellipseEccentricity(out.ellipse.axis, m == 2 || m >= 4);
    EllipseAxes horizontal;
    ELLIPS(3, 3, in.settings.outputLevel, units, unit, out.covariance, out.latitude, horizontal);
    out.horizontalMajor = horizontal.axis[0];
    out.horizontalMajorAzimuth = horizontal.azimuth[0];
    out.horizontalMinor = horizontal.axis[2];
    out.horizontalMinorAzimuth = horizontal.azimuth[2];
    out.horizontalEccentricity = ellipseEccentricity(horizontal.axis, false);
  }

  // The Hessian evaluations left a trial depth behind: set the solution's.
  if (k >= 4)
    data.currentDepth = x[3];
  else if (m == 2)
    data.currentDepth = x[2];
  else
    data.currentDepth = data.attenuationDepth;
  out.depth = data.currentDepth;

  out.a = data.attenuationLinear;
  out.b = data.attenuationLog;
  if (m > 2) out.intensity = x[2];
  if (k >= 5) out.a = x[4];
  if (k == 6) out.b = x[5];

  if (data.likelihoodFlag == 0) {
    // F = (N/2) ln S with S the weighted mean square of the residuals (the weights sum to 1): the
    // residual sum of squares is N S.
    if (n > k) {
      const double s = std::exp(2.0 * F / n);
      out.stdDev = std::sqrt(n * s / (n - k));
    }
  } else {
    const int K = k + 1;
    if (n > K) {
      const double sigma = x[K - 1];
      out.stdDev = std::sqrt(n * sigma * sigma / (n - K));
    }
    if (n > K + 1) {
      aicc = -(F + K + static_cast<double>(K * (K + 1)) / (n - K - 1));
      bic = -(F + (K / 2.0) * std::log(n / 6.283185307));
    }
    if (in.settings.outputLevel >= 2) {
      units.write(unit, kStatisticRecord, " AICC                  : ", aicc);
      units.write(unit, kStatisticRecord, " BIC                   : ", bic);
      units.writeLine(unit, "");
    }
  }
  out.aicc = aicc;
  out.bic = bic;
  out.status = EpcseaStatus::located;

  // Residuals, azimuths and the nearest point, from the fitted epicentre.
  const double ie = out.intensity;
  const double depth = out.depth;
  double nearest = 100000.0;
  for (int i = 0; i < n; ++i) {
    const double d = DISTGEO(out.latitude, out.longitude, data.mdpLatitude[i], data.mdpLongitude[i]);
    work.distance[i] = d;
    work.azimuth[i] = AZIMU1(out.latitude, out.longitude, data.mdpLatitude[i], data.mdpLongitude[i], d);
    work.residual[i] = work.intensity[i] - (ie - DIEX6(d, depth, out.a, out.b));
    if (d < nearest) nearest = d;
  }
  out.nearestDistance = nearest;

  WGTDIS(in.settings.weightIntervals, n, work.distance, data.mdpWeight);

  double sumWeight = 0.0;
  double sumWeightedMagnitude = 0.0;
  double sumResidual = 0.0;
  for (int i = 0; i < n; ++i) {
    work.backIntensity[i] =
        work.intensity[i] + DIEXM6(work.distance[i], depth, out.a, out.b, data.attenuationDepth);
    work.magnitude[i] = in.settings.mIeCoefB * work.backIntensity[i] + in.settings.mIeCoefA;
    sumWeight += data.mdpWeight[i];
    sumWeightedMagnitude += data.mdpWeight[i] * work.magnitude[i];
    sumResidual += work.residual[i];
  }
  out.magnitude = sumWeightedMagnitude;
  out.magnitudeStd = STD(n, out.magnitude, work.magnitude);
  out.trimmedMagnitude = TRIMN(n, work.magnitude, work.sorted);
  int used = 0;
  out.trimmedMagnitudeStd = TRISTD1(n, out.trimmedMagnitude, work.magnitude, work.sorted, used);
  dropImplausibleIeMagnitude(out.magnitude, out.magnitudeStd);
  dropImplausibleIeMagnitude(out.trimmedMagnitude, out.trimmedMagnitudeStd);

  azimuthalGap(n, work.azimuth, work.sorted, out.gap, out.gapBegin, out.gapEnd);
  out.usedCount = n;

  if (in.settings.outputLevel >= 4) {
    units.write(unit, kTextRecord, " Data used to locate epi/hypocenter");
    units.writeLine(unit, "");
    units.write(unit, kTextRecord,
                " Locality                Dist Azi  Lat       Lon       Int  Res   Mag   Wgt");
    for (int i = 0; i < n; ++i) {
      const int j = work.index[i];
      std::string name = j < static_cast<int>(in.names.size()) ? in.names[j] : std::string();
      name.resize(20, ' ');
      double magnitude = work.magnitude[i];
      double spread = 0.0;
      dropImplausibleIeMagnitude(magnitude, spread);
      units.write(unit, kPointRecord, name, work.distance[i], static_cast<int>(work.azimuth[i] + 0.5),
                  data.mdpLatitude[i], data.mdpLongitude[i], work.intensity[i], work.residual[i], magnitude,
                  data.mdpWeight[i]);
    }
    units.write(unit, kTotalRecord, std::string(14, ' ') + "Total ", sumResidual / n, out.magnitude,
                sumWeight);
    units.writeLine(unit, "");
  }
}

}  // namespace quelt
