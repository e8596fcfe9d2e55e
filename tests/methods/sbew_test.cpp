/*
 * Runs SBEW, a grid search for an intensity centre, on small sets of points whose best node is
 * known beforehand. A Grid collects the points and turns them into a BewInput; a BewRun holds the
 * units folder, the console and the BewState and passes that input to SBEW. The checks then read
 * the result, the console text and the lines of the listing and summary units. Runs on one BewRun
 * share its state and unit files, so their lines add up.
 */
#include "methods/sbew.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_numbers.h"
#include "support/angles.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

struct Grid {
  std::vector<double> lat, lon, intensity;
  void add(double la, double lo, double i) {
    lat.push_back(la);
    lon.push_back(lo);
    intensity.push_back(i);
  }
  BewInput input(double lat0, double lon0, double h, double s) const {
    BewInput in;
    in.basePath = "";
    in.outputFolder = "OUT\\";
    // The count comes from the latitudes, so points must go in through add, which keeps the three
    // lists equally long.
    in.n = static_cast<int>(lat.size());
    in.latitudes = lat;
    in.longitudes = lon;
    in.intensities = intensity;
    in.centreLatitude = lat0;
    in.centreLongitude = lon0;
    in.halfWidth = h;
    in.step = s;
    return in;
  }
};

struct BewRun {
  UnitsFolder folder;
  std::istringstream in;
  std::ostringstream out;
  // Members are built in the order declared, so both streams exist when the console is given them.
  Console console{in, out};
  BewState state;
  // SBEW makes its BeW folder below this one but fails when the parent is missing, so OUT must
  // stand first.
  BewRun() { createFolder("OUT\\", folder.path()); }
  BewResult run(const BewInput& input) {
    BewResult r;
    SBEW(input, r, state, folder.units(), console);
    return r;
  }
};

// Four points 20 km north, south, east and west of (lat0, lon0).
Grid cross(double lat0, double lon0, double intensity) {
  Grid g;
  // A degree of longitude shrinks with the cosine of the latitude: at 43 degrees, 20 km take about
  // 0.18 degrees northward but 0.25 eastward.
  const double dLat = 20.0 / test::kKmPerDegree,
               dLon = 20.0 / (test::kKmPerDegree * std::cos(lat0 * test::kRadiansPerDegree));
  g.add(lat0 + dLat, lon0, intensity);
  g.add(lat0 - dLat, lon0, intensity);
  g.add(lat0, lon0 + dLon, intensity);
  g.add(lat0, lon0 - dLon, intensity);
  return g;
}

TEST(SbewTest, SymmetricPointsChooseTheCentre) {
  BewRun b;
  const Grid g = cross(43.0, 13.0, 6.0);
  const BewResult r = b.run(g.input(43.0, 13.0, 10.0, 1.0));  // 21 x 21 nodes
  EXPECT_NEAR(r.latitude, 43.0, 1e-12);
  EXPECT_NEAR(r.longitude, 13.0, 1e-12);
  // sqrt(400 + 100) = 22.36, so the magnitude is (4.36 + 0.118 + 3.549) / 1.41, about 5.69.
  const double dh = std::sqrt(20.0 * 20.0 + 100.0);
  EXPECT_NEAR(r.magnitude, (6.0 - 1.64 + 0.00526 * dh + 2.63 * std::log10(dh)) / 1.41, 0.01);
  EXPECT_EQ(r.intensityPoints, 4);
  EXPECT_NEAR(r.stepDegrees, 1.0 / 111.0, 1e-15);
}

TEST(SbewTest, EqualSpreadsLastNodeWinsAndNodeOneWhenStrictlySmallest) {
  BewRun b;
  Grid same;
  same.add(43.0, 13.0, 7.0);
  same.add(43.0, 13.0, 7.0);  // equal magnitudes at every node: every spread is 0
  BewResult r = b.run(same.input(43.0, 13.0, 5.0, 1.0));
  const double d = 1.0 / 111.0;
  // The last of the 11 x 11 nodes lies 5 steps north and east of the start: a tie goes to the
  // later node.
  EXPECT_NEAR(r.latitude, 43.0 + 5 * d, 1e-12);
  EXPECT_NEAR(r.longitude, 13.0 + 5 * d, 1e-12);

  // Centred on the first node, the south-west corner, the cross has its smallest spread there, and
  // no later node may replace it.
  const Grid corner = cross(43.0 - 5 * d, 13.0 - 5 * d, 6.0);
  r = b.run(corner.input(43.0, 13.0, 5.0, 1.0));
  EXPECT_NEAR(r.latitude, 43.0 - 5 * d, 1e-12);
  EXPECT_NEAR(r.longitude, 13.0 - 5 * d, 1e-12);
}

TEST(SbewTest, IntensitiesOfEightAndAboveStayOutOfTheNodeMagnitude) {
  BewRun b;
  Grid g = cross(43.0, 13.0, 6.0);
  g.add(43.0, 13.0, 9.0);
  const BewResult withHigh = b.run(g.input(43.0, 13.0, 2.0, 1.0));
  EXPECT_EQ(withHigh.intensityPoints, 4);
  // 8.0 itself is already left out; with no point remaining the magnitude is NaN, which only isnan
  // can test.
  Grid high = cross(43.0, 13.0, 8.0);
  const BewResult none = b.run(high.input(43.0, 13.0, 2.0, 1.0));
  EXPECT_TRUE(std::isnan(none.magnitude));
  EXPECT_EQ(none.intensityPoints, 0);
}

TEST(SbewTest, GridSizeFromHalfWidthAndStep) {
  BewRun b;
  const Grid g = cross(43.0, 13.0, 6.0);
  // 100 / 1.25 gives 80 steps to each side, so 2 x 80 + 1 = 161 nodes a side, which is still
  // accepted.
  b.run(g.input(43.0, 13.0, 100.0, 100.0 / 80.0));
  std::vector<std::string> lines = b.folder.lines(kBewListingUnit);
  long s1 = 0, r4 = 0;
  for (const std::string& l : lines) {
    s1 += l.rfind("S1 ", 0) == 0;
    r4 += l.rfind("r4 ", 0) == 0;
  }
  EXPECT_EQ(s1, 161 * 161);
  EXPECT_EQ(r4, 161 * 161);

  // 79.99999 steps are cut to 79, not rounded to 80, which gives 159 nodes a side. A fresh BewRun
  // keeps the first listing out of the count.
  BewRun c;
  c.run(g.input(43.0, 13.0, 79.99999, 1.0));
  lines = c.folder.lines(kBewListingUnit);
  s1 = 0;
  for (const std::string& l : lines) s1 += l.rfind("S1 ", 0) == 0;
  EXPECT_EQ(s1, 159 * 159);

  BewRun e;
  // 81 steps would need 163 nodes a side, too many for the output lists.
  EXPECT_THROW(e.run(g.input(43.0, 13.0, 81.0, 1.0)), ProgramStop);
  EXPECT_NE(e.out.str().find(" stop. must increase dim of output lists"), std::string::npos);
}

TEST(SbewTest, SummaryBlockAndListingFile) {
  BewRun b;
  const Grid g = cross(43.0, 13.0, 6.0);
  b.run(g.input(43.0, 13.0, 1.0, 1.0));
  b.run(g.input(43.0, 13.0, 1.0, 1.0));
  const std::vector<std::string> summary = b.folder.lines(kBewSummaryUnit);
  // Each call adds four lines; the second does not overwrite the first.
  ASSERT_EQ(summary.size(), 8u);
  EXPECT_EQ(summary[0], std::string(28, ' '));
  EXPECT_EQ(summary[1], "");
  EXPECT_EQ(summary[2], "Start values         :   13.0000   43.0000    1.0000    1.0000");
  EXPECT_EQ(summary[3].substr(0, 42), "Intensity Center, MI =   13.0000   43.0000");
  EXPECT_EQ(summary[3].substr(summary[3].size() - 7), "      4");
  EXPECT_TRUE(std::filesystem::exists(b.folder.path() / "OUT/BeW/BeW_outsummary.txt"));
  // The node listing goes to the default file of unit 26: 3 lines of head, 9 S1 and 9 r4 lines.
  EXPECT_EQ(b.folder.lines(kBewListingUnit).size(), 2u * (3u + 9u + 9u));
  EXPECT_NE(b.out.str().find(" number of array elements read = "), std::string::npos);
}

TEST(SbewTest, SummaryFileThatCannotBeOpenedIsReportedAtEveryCall) {
  BewRun b;
  const Grid g = cross(43.0, 13.0, 6.0);
  BewInput in = g.input(43.0, 13.0, 1.0, 1.0);
  in.outputFolder = "MISSING\\DEEPER\\";  // the folder cannot be made: its parent is missing
  b.run(in);
  // The second call tries the file again, so a failed opening must not be kept in the state as
  // done.
  b.run(in);
  const std::string console = b.out.str();
  std::size_t count = 0;
  for (std::size_t at = console.find("** Try again **"); at != std::string::npos;
       at = console.find("** Try again **", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(b.folder.lines(kBewSummaryUnit).size(), 8u);  // the unit's lines reach its default file
}

}  // namespace
}  // namespace quelt
