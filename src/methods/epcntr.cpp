#include "methods/epcntr.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/distgeo.h"
#include "methods/trimn.h"
#include "methods/turned_frame.h"
#include "platform/angles.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "run/location_data.h"

namespace quelt {

namespace {

const Format kHeadFormat("(/,1X,A,/)");
const Format kTextFormat("(1X,A)");
const Format kPointFormat("(1X,2F9.4,1X,F5.1,1X,A)");

// Trimmed mean of `values` and its error in degrees and km (999 with fewer than two values);
// the error in km is 111.195 times the error in degrees times `factor`.
void barycentre(int c, std::span<const double> values, std::span<double> work, double& mean, double& errorDeg,
                double& errorKm, double factor) {
  mean = TRIMN(c, values, work);
  int used = 0;
  const double spread = TRISTD1(c, mean, values, work, used);
  if (isPresent(spread)) {
    errorDeg = spread / std::sqrt(static_cast<double>(used));
    errorKm = kKmPerDegree * errorDeg * factor;
  } else {
    errorDeg = kMissing;
    errorKm = kMissing;
  }
}

// The barycentre of points of which one lies within a degree of a pole, taken in the frame turned
// off the pole about their mean place (the direction of the sum of their unit vectors), where their
// latitudes and longitudes are degrees about north and east as anywhere else. Its errors in km, north
// and east at the frame's centre, are turned to the north and east of the barycentre (each spread
// taken as independent of the other, as the two trimmed spreads are); the error in degrees of
// longitude, which grows without bound towards the pole, is 999 where it is not below 998. False,
// with r untouched, when the points have no mean place.
bool turnedBarycentre(int c, std::span<const double> latitude, std::span<const double> longitude,
                      std::span<double> work, EpcntrResult& r) {
  double centreLat = 0.0, centreLon = 0.0;
  if (!meanPlace(latitude.first(c), longitude.first(c), centreLat, centreLon)) return false;
  const TurnedFrame frame(centreLat, centreLon);
  std::array<double, kMaxDataPoints> turnedLat;
  std::array<double, kMaxDataPoints> turnedLon;
  for (int j = 0; j < c; ++j) frame.turn(latitude[j], longitude[j], turnedLat[j], turnedLon[j]);
  double meanLat = 0.0, meanLon = 0.0, errorDeg = 0.0, northKm = 0.0, eastKm = 0.0;
  barycentre(c, turnedLat, work, meanLat, errorDeg, northKm, 1.0);
  barycentre(c, turnedLon, work, meanLon, errorDeg, eastKm, std::cos(meanLat * kRadiansPerDegree));
  frame.turnBack(meanLat, meanLon, r.latitude, r.longitude);
  if (!isPresent(northKm) || !isPresent(eastKm)) {
    r.latErrorDeg = r.lonErrorDeg = r.latErrorKm = r.lonErrorKm = kMissing;
    return true;
  }
  const double gamma = frame.northAzimuth(meanLat, meanLon) * kRadiansPerDegree;
  const double cg = std::cos(gamma), sg = std::sin(gamma);
  r.latErrorKm = std::hypot(cg * northKm, sg * eastKm);
  r.lonErrorKm = std::hypot(sg * northKm, cg * eastKm);
  r.latErrorDeg = r.latErrorKm / kKmPerDegree;
  const double lonErrorDeg = r.lonErrorKm / (kKmPerDegree * std::cos(r.latitude * kRadiansPerDegree));
  r.lonErrorDeg = lonErrorDeg < kPresentLimit ? lonErrorDeg : kMissing;
  return true;
}
}  // namespace

EpcntrResult EPCNTR(int n, std::span<const double> latitude, std::span<const double> longitude,
                    std::span<const double> intensity, int minPointsI0, int outputLevel,
                    std::span<const std::string> names, FileUnits& units, int unit) {
  EpcntrResult r;
  if (n < 1) return r;
  if (n > kMaxDataPoints) n = kMaxDataPoints;

  std::array<double, kMaxDataPoints> selLat;
  std::array<double, kMaxDataPoints> selLon;
  std::array<double, kMaxDataPoints> selInt;
  std::array<int, kMaxDataPoints> selIndex;
  std::array<double, kMaxDataPoints> work;

  // Top class.
  const double imax = MAXV(n, intensity);
  const double lower = std::fmod(imax, 1.0) == 0.0 ? imax : imax - 0.5;
  int c = 0;
  auto append = [&](int i) {
    selLat[c] = latitude[i];
    selLon[c] = longitude[i];
    selInt[c] = intensity[i];
    selIndex[c] = i;
    ++c;
  };
  for (int i = 0; i < n; ++i)
    if (lower <= intensity[i] && intensity[i] <= imax) append(i);
  // One widening at most.
  if (c < minPointsI0)
    for (int i = 0; i < n; ++i)
      if (lower - 1.0 <= intensity[i] && intensity[i] < lower) append(i);

  if (outputLevel >= 2) {
    units.write(unit, kHeadFormat, "Used data to compute epicenter:");
    units.write(unit, kTextFormat, "    Lat     Lon    I  locality");
    for (int j = 0; j < c; ++j) {
      const int i = selIndex[j];
      const std::string name = i < static_cast<int>(names.size()) ? names[i] : std::string();
      units.write(unit, kPointFormat, selLat[j], selLon[j], selInt[j], name.substr(0, 20));
    }
    units.writeLine(unit, " ");
  }

  const bool nearPole = anyNearPole(std::span<const double>(selLat).first(c));
  r.nearPole = nearPole && turnedBarycentre(c, selLat, selLon, work, r);
  if (!r.nearPole) {
    barycentre(c, selLat, work, r.latitude, r.latErrorDeg, r.latErrorKm, 1.0);
    // Longitudes are averaged relative to the first point of the maximum intensity, so that points on
    // both sides of the 180th meridian stay together; the barycentre returns to the input's range.
    // The longitude error in km uses the cosine of the barycentre latitude.
    std::array<double, kMaxDataPoints> unwrappedLon;
    const auto top = std::find(intensity.begin(), intensity.begin() + n, imax);
    const double reference = top != intensity.begin() + n ? longitude[top - intensity.begin()] : longitude[0];
    for (int j = 0; j < c; ++j) unwrappedLon[j] = unwrapLongitude(selLon[j], reference);
    barycentre(c, unwrappedLon, work, r.longitude, r.lonErrorDeg, r.lonErrorKm,
               std::cos(r.latitude * kRadiansPerDegree));
  }
  r.longitude = intoLongitudeRange(r.longitude, longitudeRangeOf(longitude.first(n)));
  r.selectedCount = c;

  // Extended set: the selection, then the band two degrees below the top class.
  int e = c;
  for (int i = 0; i < n; ++i)
    if (lower - 2.0 <= intensity[i] && intensity[i] < lower - 1.0) selInt[e++] = intensity[i];
  r.maxIntensity = MAXV(e, selInt);
  r.intensity = r.maxIntensity;
  int atMax = 0;
  double second = 0.0;
  for (int j = 0; j < e; ++j) {
    if (selInt[j] == r.intensity)
      ++atMax;
    else if (selInt[j] > second)
      second = selInt[j];
  }
  if (n != 1 && atMax <= 1) r.intensity = std::max(r.intensity - 1.0, second);
  return r;
}

}  // namespace quelt
