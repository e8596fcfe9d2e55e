/*
 * Moves longitudes by whole turns of 360 degrees, counting the turns with floor so that negative
 * angles work as well. The wrappable test comes before each shift and looks at the magnitude, so
 * -999 is left alone like 999.
 */
#include "platform/longitudes.h"

#include <cmath>

#include "platform/missing_value.h"

namespace quelt {

namespace {
bool wrappable(double longitude) { return isPresent(std::fabs(longitude)); }
}  // namespace

double longitudeDifference(double a, double b) {
  const double d = a - b;
  if (!wrappable(a) || !wrappable(b)) return d;
  // For a = 179.9 and b = -179.9, d is 359.8 and floor(539.8 / 360) is 1, giving -0.2.
  return d - 360.0 * std::floor((d + 180.0) / 360.0);
}

double unwrapLongitude(double longitude, double reference) {
  if (!wrappable(longitude) || !wrappable(reference)) return longitude;
  // Whole turns only, so that a longitude already near the reference keeps its exact value.
  return longitude - 360.0 * std::floor((longitude - reference + 180.0) / 360.0);
}

LongitudeRange longitudeRangeOf(std::span<const double> longitudes) {
  for (const double x : longitudes) {
    if (wrappable(x) && x > 180.0) return LongitudeRange::positive360;
  }
  return LongitudeRange::signed180;
}

double intoLongitudeRange(double longitude, LongitudeRange range) {
  if (!wrappable(longitude)) return longitude;
  const double low = range == LongitudeRange::positive360 ? 0.0 : -180.0;
  const double high = low + 360.0;
  // The upper ends differ: 180 stays 180 in the signed range, but 360 becomes 0 in the positive
  // one.
  const bool inside = range == LongitudeRange::positive360 ? longitude < high : longitude <= high;
  if (longitude >= low && inside) return longitude;
  return longitude - 360.0 * std::floor((longitude - low) / 360.0);
}

}  // namespace quelt
