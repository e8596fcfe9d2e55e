// The output check: a whole run with bootstrap, MapInfo and GMT over a table of generated
// earthquakes (every quadrant, the 180th meridian, 85 to 89.9 degrees north and south, bootstrap
// samples at one place and on one meridian, names cut inside a UTF-8 character and a Latin-1 name),
// every file it writes read back for what a user relies on: places that exist,
// eccentricities of ellipses that were computed, GMT regions and histogram ranges that span
// something within the poles with every map on its sheet, paths in UTF-8, no control character.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/fortran_format.h"
#include "support/event_input_file.h"
#include "support/output_check.h"
#include "support/page_regions.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

// How the data points of an earthquake lie.
enum class PointLayout {
  field,     // 30 points scattered around the epicentre, as a real earthquake's
  onePlace,  // 12 points at the epicentre itself: every bootstrap sample locates there
  meridian,  // 12 points along the epicentre's meridian: every sample locates on it
};

struct CheckedQuake {
  const char* locality;  // the header's field of 20 bytes
  double latitude;
  double longitude;
  PointLayout points;
  int year;
};

// One row an earthquake; add rows for new cases.
constexpr CheckedQuake kCheckedQuakes[] = {
    {"Norcia", 42.83, 13.11, PointLayout::field, 2016},           // north and east
    {"New Madrid", 36.6, -89.6, PointLayout::field, 1811},        // north and west
    {"Napier", -39.5, 176.9, PointLayout::field, 1931},           // south and east
    {"Valparaiso", -33.011, -71.599, PointLayout::field, 1906},   // south and west
    {"Date line", -17.0, 179.999, PointLayout::field, 1953},      // points on both sides of 180
    {"One place SW", -33.0, -71.0, PointLayout::onePlace, 1902},  // every sample at one place
    {"North 85", 85.0, -40.0, PointLayout::field, 1985},          // tall Mercator pages
    {"South 85", -85.0, 30.0, PointLayout::field, 1986},          //
    {"North 89", 89.0, 10.0, PointLayout::field, 1989},           // points over the pole
    {"South 89", -89.0, -10.0, PointLayout::field, 1990},         //
    {"North 89.9", 89.9, 100.0, PointLayout::field, 1991},        // fits that reach over the pole
    {"South 89.9", -89.9, -100.0, PointLayout::field, 1992},      //
    {"One place", 43.0, 13.0, PointLayout::onePlace, 1900},       // ellipses without their axes
    {"One meridian", 43.0, 13.0, PointLayout::meridian, 1901},    //
    {"Meridian 180", -17.0, 180.0, PointLayout::meridian, 1903},  //
    // Names cut by the 20-byte field inside a character, and a name in Latin-1.
    {"Κεφαλονιά Αργοστόλι", 38.2, 20.5, PointLayout::field, 1953},
    {"Санкт-Петербург", 59.9, 30.3, PointLayout::field, 1954},
    {"Terremoto 😀😀😀", 40.0, 15.0, PointLayout::field, 1955},
    {"Ciudad M\xE9xico", 19.4, -99.1, PointLayout::field, 1624},
};

// A data point; one that the generator put beyond a pole lies over it, on the other meridian.
test::InputPoint point(double latitude, double longitude, double intensity, int number) {
  double lat = latitude;
  double lon = longitude;
  if (std::fabs(lat) > 90.0) {
    lat = std::copysign(180.0, lat) - lat;
    lon += 180.0;
  }
  return {lat, std::remainder(lon, 360.0), intensity, "P" + std::to_string(number)};
}

std::string checkedInput() {
  std::vector<test::InputEvent> events;
  std::uint64_t seed = 41;
  for (const CheckedQuake& q : kCheckedQuakes) {
    test::InputEvent e = test::eventWithoutPoints(q.locality, q.year, 8.0);
    std::vector<test::InputPoint>& points = e.points;
    int count = 0;
    if (q.points == PointLayout::field) {
      const testing::SyntheticSource source{
          .latitude = q.latitude, .longitude = q.longitude, .intensity = 9.0};
      const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
          source, {.count = 30, .maxDistance = 80.0, .noise = 0.3, .seed = ++seed});
      for (std::size_t i = 0; i < quake.latitude.size(); ++i) {
        points.push_back(point(quake.latitude[i], quake.longitude[i], quake.intensity[i], ++count));
      }
    } else {
      for (int k = 0; k < 12; ++k) {
        const bool meridian = q.points == PointLayout::meridian;
        const double latitude = meridian ? q.latitude + 0.1 * (k - 6) : q.latitude;
        const double intensity = meridian ? 8.0 - 0.5 * std::abs(k - 6) : 6.0 + k % 3;
        points.push_back(point(latitude, q.longitude, intensity, ++count));
      }
    }
    events.push_back(e);
  }
  return test::inputFileText(events, test::kWidePointFormat);
}

// Every method with 10 bootstrap samples, their tables and pages; every table, MapInfo and GMT
// file; SETGMT, so that every page names its orientation.
constexpr char kCheckCards[] =
    "OUTFOLDER RUN\n"
    "SETGMT    gmtenv.bat\n"
    "OUTPUT        1\n"
    "ATTLOC       10    1    1    1    1    1    1\n"
    "BTSTRP       10   10  0.0\n"
    "SECBTSTRP\n"
    "FORMATI   (2f9.3,1x,a5,1x,a20)\n"
    "OUTLOOK       3\n"
    "OUTSUMM       3\n"
    "MAPINFO   1111111\n"
    "GMT       1111111 11111111 11111111\n"
    "BGMT      1111111 11111111\n";

TEST(OutputCheckE2E, EveryFileHoldsPlacesEllipsesRegionsAndNamesThatExist) {
  test::ProcessRun run(kCheckCards, checkedInput());
  const test::RunResult& result = run.runSeeded(20261216u);
  ASSERT_EQ(result.exitStatus, 0) << result.out;

  const test::OutputCheckReport output = test::checkRunOutput(run.folder().path());
  for (const std::string& fault : output.faults) ADD_FAILURE() << fault;
  const test::PageRegionReport pages = test::checkPageRegions(run.folder().path());
  for (const std::string& fault : pages.faults) ADD_FAILURE() << fault;

  // Every earthquake and method: the tables, MIF and MID pairs, GMT data files, listings and pages.
  EXPECT_GT(output.files, 2000);
  EXPECT_GT(output.coordinates, 25000);
  EXPECT_GT(output.eccentricities, 8000);
  EXPECT_GT(pages.maps, 900);
  EXPECT_GT(pages.histograms, 2000);
}

}  // namespace
}  // namespace quelt
