/*
 * Searches a square grid of trial epicentres for the one where the intensity points agree best on
 * a magnitude. At a node the points are turned into magnitudes from intensity and distance, and
 * their weighted spread about the mean is stored; the smallest spread decides the result. One set
 * of listing lines goes out during the search, a second after it, when the minimum is known. The
 * state object carries the summary file's open status and the working arrays from one call to the
 * next.
 */
#include "methods/sbew.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "methods/delaz.h"
#include "platform/angles.h"
#include "platform/console.h"
#include "platform/console_io.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"

namespace quelt {

namespace {

constexpr double kWeightPi = 3.14159;
constexpr double kDistanceLimit = 150.0;  // km
constexpr double kDepthTerm = 100.0;      // km^2, a 10 km depth
constexpr double kGridKmPerDegree = 111.0;
constexpr double kIntensityLimit = 8.0;

const Format kIdConsoleFormat("(2A)");
const Format kIdFormat("(A)");
const Format kStartFormat("(/,A,4(1X,F9.4))");
const Format kNodeFormat("(A,3(1X,F9.4))");
const Format kResultFormat("(A,3(1X,F9.4),1X,I6)");

std::string trimmedText(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string identificationField(std::string_view id) {
  std::string out(id.substr(0, std::min<std::size_t>(28, id.size())));
  out.resize(28, ' ');
  return out;
}

}  // namespace

void SBEW(const BewInput& in, BewResult& out, BewState& state, FileUnits& units, Console& console) {
  const std::string folder = trimmedText(in.outputFolder) + kBewFolder;
  const std::string base = trimmedText(in.basePath);
  // The folder has to exist before the summary file can be opened in it.
  createFolder(base + folder, units.workingFolder());
  const std::string summaryPath = base + folder + kBewSummaryName;
  if (!state.summaryOpened) {
    // Set before the attempt, so a failed open is not tried again; its status is kept for later
    // calls.
    state.summaryOpened = true;
    const OpenAccess access = in.continueFiles ? OpenAccess::Append : OpenAccess::Sequential;
    state.summaryOpenStatus = units.open(kBewSummaryUnit, summaryPath, OpenStatus::Unknown, access);
    if (in.continueFiles)
      units.open(kBewListingUnit, kBewListingName, OpenStatus::Unknown, access, Links::Refuse);
  }
  if (state.summaryOpenStatus != 0) {
    // Reported at every call; the unit's lines then go to its default file.
    console.list(" Something wrong with outfile = ", shownPath(summaryPath));
    console.list(" ** Try again **");
  }

  const std::string id = identificationField(in.identification);
  console.write(kIdConsoleFormat, " id = ", id);
  units.write(kBewListingUnit, kIdFormat, id);
  units.write(kBewSummaryUnit, kIdFormat, id);
  units.write(kBewListingUnit, kStartFormat, "Start values         :", in.centreLongitude, in.centreLatitude,
              in.halfWidth, in.step);
  units.write(kBewSummaryUnit, kStartFormat, "Start values         :", in.centreLongitude, in.centreLatitude,
              in.halfWidth, in.step);
  console.list(" number of array elements read = ", in.n);

  // Grid size. A ratio that is not a finite number, or a negative one, gives no usable grid and
  // stops the run like a grid that is too large.
  const double ratio = in.halfWidth / in.step;
  // The bound of 1e6 keeps the cast to int and 2 * k + 1 in range. The cast truncates: half width
  // 52 and step 5 give 10.4, so k = 10, a side of 21 and 441 nodes.
  const bool usable = std::isfinite(ratio) && ratio >= 0.0 && ratio < 1e6;
  const int k = usable ? static_cast<int>(ratio) : 0;
  const int side = 2 * k + 1;
  if (!usable || side > kBewMaxNodesPerSide) {
    console.line(" stop. must increase dim of output lists");
    console.list(in.halfWidth, in.step, ratio, usable ? side : 0, kBewMaxNodesPerSide);
    throw ProgramStop(kExitStopped, "stop. must increase dim of output lists");
  }
  // One step in degrees serves both directions, so away from the equator nodes lie closer together
  // east to west: at latitude 60 a 5 km step covers about 2.5 km.
  const double d = in.step / kGridKmPerDegree;
  out.stepDegrees = d;

  const int n = std::clamp(
      in.n, 0,
      static_cast<int>(std::min({in.latitudes.size(), in.longitudes.size(), in.intensities.size()})));
  const std::size_t nodes = static_cast<std::size_t>(side) * side;
  // The arrays only grow and may keep entries from a larger earlier grid, so the loops below must
  // run to nodes and n, not to the array sizes.
  if (state.nodeSpread.size() < nodes) {
    state.nodeLatitude.resize(nodes);
    state.nodeLongitude.resize(nodes);
    state.nodeMagnitude.resize(nodes);
    state.nodeSpread.resize(nodes);
  }
  if (state.pointMagnitude.size() < static_cast<std::size_t>(n)) {
    state.pointLatitude.resize(n);
    state.pointLongitude.resize(n);
    state.pointMagnitude.resize(n);
    state.pointWeight.resize(n);
  }
  // The geocentric latitude of a point does not depend on the node: converted once.
  int intensityPoints = 0;
  for (int p = 0; p < n; ++p) {
    state.pointLatitude[p] = GGTOGC(in.latitudes[p] * kRadiansPerDegree);
    state.pointLongitude[p] = in.longitudes[p] * kRadiansPerDegree;
    if (in.intensities[p] < kIntensityLimit) ++intensityPoints;
  }

  GeoReference ref;
  std::size_t node = 0;
  // Latitude changes in the outer loop and longitude in the inner one, so the centre is node 2 * k
  // * (k + 1), which is 220 for k = 10.
  for (int i = -k; i <= k; ++i) {
    for (int j = -k; j <= k; ++j, ++node) {
      const double lat = in.centreLatitude + i * d;
      const double lon = in.centreLongitude + j * d;
      // Must come before the DELAZ calls, which take the node from ref.
      REFPT(ref, GGTOGC(lat * kRadiansPerDegree), lon * kRadiansPerDegree);
      double sumAll = 0.0, sumLow = 0.0;
      for (int p = 0; p < n; ++p) {
        const DelazResult r = DELAZ(ref, state.pointLatitude[p], state.pointLongitude[p]);
        // The fixed 10 km depth keeps dh at 10 or more, so the logarithm never sees 0. Intensity 7
        // at the node itself gives (7 - 1.64 + 0.0526 + 2.63) / 1.41 = 5.70.
        const double dh = std::sqrt(r.x * r.x + r.y * r.y + kDepthTerm);
        const double m = (in.intensities[p] - 1.64 + 0.00526 * dh + 2.63 * std::log10(dh)) / 1.41;
        state.pointMagnitude[p] = m;
        // The cosine falls to about 0 at 150 km, so the weight meets the constant 0.1 without a
        // jump; at 75 km it is 0.81.
        state.pointWeight[p] =
            dh < kDistanceLimit ? 0.1 + std::cos(kWeightPi / 2.0 * dh / kDistanceLimit) : 0.1;
        sumAll += m;
        // Points of intensity 8 and above count in the spread but not in the node's magnitude.
        if (in.intensities[p] < kIntensityLimit) sumLow += m;
      }
      const double nodeMagnitude = sumLow / intensityPoints;  // 0/0 without such points: NaN
      const double mean = sumAll / n;
      double sumW2Dev = 0.0, sumW2 = 0.0;
      for (int p = 0; p < n; ++p) {
        // Squaring widens the contrast: the far weight 0.1 counts 0.01, while a point at dh = 10
        // counts about 1.2.
        const double w2 = state.pointWeight[p] * state.pointWeight[p];
        const double dev = state.pointMagnitude[p] - mean;
        sumW2Dev += w2 * dev * dev;
        sumW2 += w2;
      }
      state.nodeLatitude[node] = lat;
      state.nodeLongitude[node] = lon;
      state.nodeMagnitude[node] = nodeMagnitude;
      state.nodeSpread[node] = std::sqrt(sumW2Dev / sumW2);
      units.write(kBewListingUnit, kNodeFormat, "S1 ", lon, lat, nodeMagnitude);
    }
  }

  std::size_t chosen = 0;
  double smallest = state.nodeSpread[0];
  for (std::size_t m = 1; m < nodes; ++m) {
    // With equal spreads the later node wins.
    if (state.nodeSpread[m] <= smallest) {
      chosen = m;
      smallest = state.nodeSpread[m];
    }
  }
  for (std::size_t m = 0; m < nodes; ++m) {
    // Printed relative to the minimum, so a chosen node with a finite spread shows 0.
    units.write(kBewListingUnit, kNodeFormat, "r4 ", state.nodeLongitude[m], state.nodeLatitude[m],
                state.nodeSpread[m] - smallest);
  }

  out.longitude = state.nodeLongitude[chosen];
  out.latitude = state.nodeLatitude[chosen];
  out.magnitude = state.nodeMagnitude[chosen];
  out.intensityPoints = intensityPoints;
  console.list("Intensity Center, MI =", out.longitude, out.latitude, out.magnitude, intensityPoints);
  units.write(kBewSummaryUnit, kResultFormat, "Intensity Center, MI =", out.longitude, out.latitude,
              out.magnitude, intensityPoints);
}

}  // namespace quelt
