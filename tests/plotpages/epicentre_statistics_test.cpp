#include "plotpages/epicentre_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mapexport/export_event.h"
#include "support/bootstrap_page_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::BootstrapPageFixture;
using test::kAzimuthBatch;
using test::kDensityBatch;
using test::kEpicentreBatch;
using test::kEpicentreList;

// The x range (-R lower/upper/) of the longitude and latitude panels of the epicentre page.
std::vector<std::string> panelRanges(const BootstrapPageFixture& f) {
  std::vector<std::string> ranges;
  for (const std::string& line : f.lines(kEpicentreBatch)) {
    if (line.rfind("pshistogram", 0) != 0) continue;
    const std::size_t r = line.find(" -R");
    ranges.push_back(line.substr(r + 3, 20));
  }
  return ranges;
}

TEST(EpicentreStatisticsTest, SamplesAtOnePointFillOneCellOfAOneDegreeGrid) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) {
    f.event().sampleLatitude[i] = 38.2;
    f.event().sampleLongitude[i] = 15.6;
  }
  f.write();
  f.finish();
  // Grid 38 to 39 and 15 to 16 in cells of 0.02 degrees: the cell from 15.60 and 38.20.
  EXPECT_EQ(
      f.lines(kEpicentreList),
      std::vector<std::string>{"  15.61000000\t 38.21000000\t 100.000\t 100.000\t   40\t   40\t   40\t"});
  // The histograms span a tenth of a degree around the single value.
  const std::vector<std::string> ranges = panelRanges(f);
  ASSERT_EQ(ranges.size(), 8u);
  for (std::size_t k = 0; k < 8; k += 2) {
    EXPECT_EQ(ranges[k], "015.55000/015.65000/");
    EXPECT_EQ(ranges[k + 1], "038.15000/038.25000/");
  }
  EXPECT_EQ(f.consoleText(), "");
}

// A side of the samples that holds a single value (narrower than the widest bin, 0.02 degrees)
// spans a tenth of a degree around it in every panel and map of the pages; a wider side stays as
// it was.
TEST(EpicentreStatisticsTest, ASideThatHoldsASingleValueSpansATenthOfADegree) {
  struct Case {
    const char* what;
    double latitude, latitudeStep, longitude, longitudeStep;
    const char* longitudes;
    const char* latitudes;
  };
  for (const Case& c : {
           Case{"one meridian", 38.0, 0.1, 15.6, 0.0, "015.55000/015.65000/", "038.00000/038.10000/"},
           Case{"one parallel west and south", -33.0, 0.0, -71.6, 0.1, "-71.60000/-71.50000/",
                "-33.05000/-32.95000/"},
           Case{"within 0.015 degrees", 38.0, 0.015, 15.6, 0.005, "015.55250/015.65250/",
                "037.95750/038.05750/"},
           Case{"0.03 degrees is no single value", 38.0, 0.03, 15.6, 0.03, "015.60000/015.63000/",
                "038.00000/038.03000/"},
           Case{"next to the pole", 89.99, 0.0, 20.0, 0.1, "020.00000/020.10000/", "089.90000/090.00000/"},
       }) {
    BootstrapPageFixture f;
    for (int i = 0; i < 40; ++i) {
      f.event().sampleLatitude[i] = c.latitude + c.latitudeStep * (i % 2);
      f.event().sampleLongitude[i] = c.longitude + c.longitudeStep * (i % 2);
    }
    f.write();
    f.finish();
    const std::vector<std::string> ranges = panelRanges(f);
    ASSERT_EQ(ranges.size(), 8u) << c.what;
    EXPECT_EQ(ranges[0], c.longitudes) << c.what;
    EXPECT_EQ(ranges[1], c.latitudes) << c.what;
    // The 3-D views of the density page: a region of both spans, a map wider than its least width.
    for (const std::string& line : f.lines(kDensityBatch)) {
      if (line.rfind("pscoast  -R0", 0) != 0 && line.rfind("pscoast  -R-", 0) != 0) continue;
      EXPECT_EQ(line.find(" -JM0000.1 "), std::string::npos) << c.what << ": " << line;
    }
  }
}

TEST(EpicentreStatisticsTest, SpansThatDifferByMoreThanFourDegreesWidenTheSmallerOne) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) {
    f.event().sampleLatitude[i] = 37.0 + 2.0 * (i % 2);    // 37 to 39
    f.event().sampleLongitude[i] = 10.0 + 10.0 * (i % 2);  // 10 to 20
  }
  f.write();
  f.finish();
  const std::vector<std::string> ranges = panelRanges(f);
  ASSERT_EQ(ranges.size(), 8u);
  EXPECT_EQ(ranges[0], "010.00000/020.00000/");  // longitude
  EXPECT_EQ(ranges[1], "032.00000/044.00000/");  // latitude widened by INT(10) / 2 on each side
  // Two occupied cells, each half the samples.
  const std::vector<std::string> list = f.lines(kEpicentreList);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].substr(27, 18), " 100.000\t  50.000\t");
}

TEST(EpicentreStatisticsTest, AWideSpanAddsTheMarginToTheGridAndAMissingCoordinateIsReported) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) {
    f.event().sampleLatitude[i] = 20.0 + 25.0 * (i % 2);  // span 25: K = 1
    f.event().sampleLongitude[i] = 10.0 + 25.0 * (i % 2);
  }
  f.event().sampleLatitude[3] = 999.0;
  f.write();
  f.finish();
  // Grid 19 to 47 (1 degree more each side) and 9 to 37: cells of 0.56 degrees; the sample at
  // (10, 20) lies in column INT((10 - 9) / 0.56) = 1, row 1.
  const std::vector<std::string> list = f.lines(kEpicentreList);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].substr(0, 27), "   9.84000000\t 19.84000000\t");
  EXPECT_EQ(list[0].substr(45), "   20\t   40\t   20\t");
  EXPECT_EQ(list[1].substr(45), "   19\t   40\t   20\t");
  const std::vector<std::string> console = test::splitLines(f.consoleText());
  ASSERT_EQ(console.size(), 3u);
  EXPECT_EQ(console[0].substr(0, 4), " !! ");
  EXPECT_NE(console[0].find("999.0"), std::string::npos) << console[0];
  EXPECT_EQ(console[1].substr(0, 4), " Lla");
  EXPECT_EQ(console[2].substr(0, 4), " Llo");
}

// The earthquake and its samples moved by (dLat, dLon) degrees, box corners included.
void shift(BootstrapPageFixture& f, double dLat, double dLon) {
  ExportEvent& e = f.event();
  e.latitude += dLat;
  e.longitude += dLon;
  for (int i = 0; i < 40; ++i) {
    e.sampleLatitude[i] += dLat;
    e.sampleLongitude[i] += dLon;
  }
  e.boxLatitudeMin += dLat;
  e.boxLatitudeMax += dLat;
  e.boxLongitudeMin += dLon;
  e.boxLongitudeMax += dLon;
}

TEST(EpicentreStatisticsTest, AnEarthquakeWestAndSouthGetsItsPagesWithSignedLimits) {
  // The fixture's earthquake moved by whole degrees to 32.8 S, 70.4 W: the same samples in the same
  // cells of its grid, with signed limits.
  BootstrapPageFixture f;
  shift(f, -71.0, -86.0);
  f.write();
  f.finish();
  BootstrapPageFixture east;
  east.write();
  east.finish();
  const std::vector<std::string> list = f.lines(kEpicentreList);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.size(), east.lines(kEpicentreList).size());
  EXPECT_EQ(list[0].substr(0, 5), " -70.");
  EXPECT_NE(list[0].find("\t-32."), std::string::npos) << list[0];
  EXPECT_EQ(list[0].substr(27), east.lines(kEpicentreList)[0].substr(27));  // the same shares and counts
  ASSERT_TRUE(f.exists(kEpicentreBatch));
  EXPECT_EQ(panelRanges(f).front(), "-70.45000/-70.29400/");
  const std::vector<std::string> density = f.lines(kDensityBatch);
  ASSERT_FALSE(density.empty());
  const auto grid = std::find_if(density.begin(), density.end(),
                                 [](const std::string& l) { return l.rfind("triangulate ", 0) == 0; });
  ASSERT_NE(grid, density.end());
  EXPECT_NE(grid->find(" -R-70.77/-69.97/-33.15/-32.45 "), std::string::npos) << *grid;
  EXPECT_EQ(f.consoleText(), "");  // every sample found its cell
}

TEST(EpicentreStatisticsTest, SamplesAcrossTheDateLineShareOneNarrowGrid) {
  // Samples on both sides of the 180th meridian (179.95 E to 179.95 W) make one extent 0.1 degrees
  // wide, not one around the world.
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) {
    f.event().sampleLatitude[i] = -17.0 + 0.01 * (i % 5);
    f.event().sampleLongitude[i] = i % 2 ? -179.95 : 179.95;
  }
  f.write();
  f.finish();
  const std::vector<std::string> ranges = panelRanges(f);
  ASSERT_FALSE(ranges.empty());
  EXPECT_EQ(ranges.front(), "179.95000/180.05000/");
  const std::vector<std::string> list = f.lines(kEpicentreList);
  ASSERT_FALSE(list.empty());
  for (const std::string& line : list) {
    const double lon = std::stod(line.substr(0, 13));
    EXPECT_GT(lon, 179.9) << line;
    EXPECT_LT(lon, 180.1) << line;
  }
  EXPECT_EQ(f.consoleText(), "");
}

// Longitudes west of 100 W take the 13th column: the list keeps them as numbers that GMT reads
// (California, and Tonga just west of the 180th meridian).
TEST(EpicentreStatisticsTest, LongitudesWestOf100WestStayNumbersInTheList) {
  for (const double west : {-120.34, -179.93}) {
    BootstrapPageFixture f;
    for (int i = 0; i < 40; ++i) {
      f.event().sampleLatitude[i] = 35.7 + 0.01 * (i % 5);
      f.event().sampleLongitude[i] = west + 0.01 * (i % 4);
    }
    f.write();
    f.finish();
    const std::vector<std::string> list = f.lines(kEpicentreList);
    ASSERT_FALSE(list.empty()) << west;
    for (const std::string& line : list) {
      EXPECT_EQ(line.find('*'), std::string::npos) << line;
      const double lon = std::stod(line.substr(0, 13));
      EXPECT_GT(lon, west - 0.1) << line;
      EXPECT_LT(lon, west + 0.1) << line;
    }
  }
}

TEST(EpicentreStatisticsTest, WithoutAnyValidSampleNoListAndNoEpicentreOrDensityPage) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) f.event().sampleLatitude[i] = 999.0;
  f.write();
  f.finish();
  EXPECT_FALSE(f.exists(kEpicentreList));
  EXPECT_FALSE(f.exists(kEpicentreBatch));
  EXPECT_FALSE(f.exists(kDensityBatch));
  EXPECT_TRUE(f.exists(kAzimuthBatch));
}

}  // namespace
}  // namespace quelt
