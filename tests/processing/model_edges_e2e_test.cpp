// Results at the edges of the model, as whole runs leave them: magnitudes from Ie where the M-Ie
// relation in force gives more than 10, and fits that end on a bound of their box.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

// The F7.2 fields after a 25-character narrative label.
std::vector<double> valuesAfterLabel(const std::string& line) {
  std::vector<double> values;
  for (std::size_t at = 25; at + 7 <= line.size(); at += 7) values.push_back(std::stod(line.substr(at, 7)));
  return values;
}

bool magnitudeOrMissing(double m) { return m >= 0.0 && m <= 10.0; }
// A difference of magnitudes or of their errors: small, or the missing value.
bool differenceOrMissing(double d) { return d == 999.0 || std::fabs(d) < 10.0; }

const std::string kOnceLine = " Warning: M Regr. coef (a, b) gives M = 24.57 at Ie 12:";
const std::string kOnceLine2 = " magnitudes from Ie above 10 are left out; set M-IECATT";

// Law S (the defaults) turns Ie 9 into M 19: every magnitude from Ie is missing, in the temporary
// results, in the comparison tables and in the narrative, and the run says so once.
TEST(ModelEdgesE2E, MagnitudesFromIeAboveTenUnderTheDefaultLaw) {
  const testing::SyntheticQuake first = testing::makeSyntheticQuake({}, {.count = 40, .seed = 41});
  const testing::SyntheticQuake second =
      testing::makeSyntheticQuake({.latitude = 44.0, .longitude = 11.5}, {.count = 45, .seed = 42});
  test::ProcessRun run(
      "OUTPUT    4\nTEMPFILE\nATTMAG\nRESUMEF\nATTLOC       10    1    1    1    1    1    1\n",
      {test::syntheticEvent(first, "First", 1900), test::syntheticEvent(second, "Second", 1920)});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;

  // OUT_TEMP.DAT: the used magnitude and the eight estimates, method by method.
  const test::TempBlocks blocks = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_TRUE(blocks.error.empty()) << blocks.error;
  ASSERT_EQ(blocks.results.size(), 14U);
  for (std::size_t b = 0; b < blocks.results.size(); ++b) {
    const TempResultRecord& r = blocks.results[b];
    EXPECT_TRUE(magnitudeOrMissing(r.magnitude)) << b;
    for (std::size_t e = 0; e < r.magnitudeEstimates.size(); e += 2) {
      EXPECT_TRUE(magnitudeOrMissing(r.magnitudeEstimates[e])) << b << " " << e;
      // A missing magnitude has no error.
      if (r.magnitudeEstimates[e] == 0.0) {
        EXPECT_EQ(r.magnitudeEstimates[e + 1], 999.0) << b << " " << e;
      }
    }
    if (blocks.ids[b].methodIndex > 0) {
      EXPECT_EQ(r.magnitudeEstimates[4], 0.0) << b;  // mean of the data-point magnitudes
      EXPECT_EQ(r.magnitudeEstimates[8], 0.0) << b;  // magnitude of the fitted Ie
    }
  }

  // The per-method comparison tables: the eight magnitudes after BATT_ERH, each with two errors.
  for (int m = 0; m <= 6; ++m) {
    const Lines table = run.lines("RESUME/resume_m" + std::to_string(m) + ".xls");
    ASSERT_EQ(table.size(), 3U) << m;                                 // head and one row per earthquake
    const std::vector<std::string> head = test::tabFields(table[0]);  // labels blank-padded to 14
    std::size_t first = 0;
    while (first < head.size() && test::rtrim(head[first]) != "BATT_ERH") ++first;
    ASSERT_LT(first + 24, head.size());
    for (std::size_t row = 1; row < table.size(); ++row) {
      const std::vector<std::string> cells = test::tabFields(table[row]);
      for (std::size_t k = 0; k < 8; ++k) {
        const double value = std::stod(cells[first + 1 + 3 * k]);
        EXPECT_TRUE(magnitudeOrMissing(value)) << "m" << m << " " << head[first + 1 + 3 * k] << " " << value;
      }
    }
  }

  // The narrative: attenuation magnitudes missing, no difference taken with them.
  const Lines out = run.lines("outfull.dat");
  const Lines atn = test::linesStartingWith(out, " Moment magnitude (ATN): ");
  ASSERT_FALSE(atn.empty());
  for (const std::string& line : atn) {
    for (double m : valuesAfterLabel(line)) EXPECT_EQ(m, 0.0) << line;
  }
  const Lines differences = test::linesStartingWith(out, " Diff. Moment ");
  ASSERT_FALSE(differences.empty());
  for (const std::string& line : differences) {
    for (double d : valuesAfterLabel(line)) EXPECT_TRUE(differenceOrMissing(d)) << line;
  }
  // The data-point listings of the locations show no magnitude above 10 either.
  for (const std::string& line : test::linesStartingWith(out, "               Total ")) {
    EXPECT_EQ(line.substr(62, 6), "  0.00") << line;
  }

  // Said once, after the parameters summary, and on the console.
  EXPECT_EQ(test::countLines(test::joinLines(out), kOnceLine), 1);
  const int once = test::findLine(out, kOnceLine);
  EXPECT_GT(once, test::findLine(out, " Parameters summary"));
  EXPECT_EQ(out[static_cast<std::size_t>(once + 1)], kOnceLine2);
  EXPECT_EQ(test::countLines(run.result().out, kOnceLine), 1);
}

// Law E gives magnitudes below 10 on the whole scale: no such line, and the magnitudes are there.
TEST(ModelEdgesE2E, NoLineWhenTheRelationStaysBelowTen) {
  const testing::SyntheticQuake quake = testing::makeSyntheticQuake({}, {.count = 40, .seed = 41});
  test::ProcessRun run("OUTPUT    1\nTEMPFILE\nATTLOC       10    0    0    1    0    0    0\nATTLCOE   E\n",
                       {test::syntheticEvent(quake, "First", 1900)});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  EXPECT_EQ(test::findLine(run.lines("outfull.dat"), kOnceLine), -1);
  EXPECT_EQ(run.result().out.find("magnitudes from Ie"), std::string::npos);
  const test::TempBlocks blocks = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_EQ(blocks.results.size(), 2U);
  EXPECT_GT(blocks.results[1].magnitudeEstimates[4], 5.0);  // about 2.27 + 0.423 * 9
  EXPECT_LT(blocks.results[1].magnitudeEstimates[4], 7.0);
}

// An ATTLOC maximum depth above the reference depth (4.27 km) but below the depth these points
// call for (about 4.7 km): method 2 ends on it.
TEST(ModelEdgesE2E, FitOnTheDepthBound) {
  const testing::SyntheticQuake quake =
      testing::makeSyntheticQuake({.depth = 25.0}, {.count = 80, .noise = 0.3, .seed = 5});
  // ATTLOC: the switches of methods 1 to 6, then blank longitude and latitude half-ranges and a
  // largest depth of 3 km in columns 66 to 75.
  test::ProcessRun run(
      "OUTPUT    1\nATTLOC       10    0    1    0    0    0    0" + std::string(27, ' ') + "3.0\n",
      {test::syntheticEvent(quake, "Deep", 1900)});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines out = run.lines("outfull.dat");
  const int line = test::findLine(
      out, " Parameter on bound    : Depth (km)          3.00000, upper bound (ATTLOC maximum depth)");
  ASSERT_GE(line, 0);
  // In the location block, after the hypocentre and its uncertainties.
  EXPECT_EQ(out[static_cast<std::size_t>(line - 2)].substr(0, 25), " Computed Hypocenter   : ");
  EXPECT_EQ(out[static_cast<std::size_t>(line - 2)].substr(43, 9), "   3.0000");
  EXPECT_EQ(test::linesStartingWith(out, " Parameter on bound").size(), 1U);
  EXPECT_EQ(
      test::countLines(run.result().out,
                       " Method m2: solutions on a bound of the fit or above XII:     1 (see outfull.dat)"),
      1);
  EXPECT_EQ(run.result().out.find(" Method m0"), std::string::npos);
}

// Points on one side only: the barycentre starts north of the epicentre, and with a narrow
// latitude half-range the fit ends on its southern bound.
TEST(ModelEdgesE2E, FitOnTheLatitudeBound) {
  const testing::SyntheticQuake all =
      testing::makeSyntheticQuake({}, {.count = 200, .noise = 0.3, .seed = 9});
  test::InputEvent event = test::syntheticEvent(all, "North", 1900);
  std::vector<test::InputPoint> north;
  for (const test::InputPoint& p : event.points) {
    if (p.latitude > all.source.latitude + 0.05) north.push_back(p);
  }
  ASSERT_GT(north.size(), 30U);
  event.points = north;
  // ATTLOC: a latitude half-range of 0.005 degrees in columns 56 to 65 (the fit would move the
  // epicentre about 0.012 degrees south).
  test::ProcessRun run(
      "OUTPUT    1\nATTLOC       10    1    0    0    0    0    0" + std::string(15, ' ') + "0.005\n",
      {event});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines out = run.lines("outfull.dat");
  const Lines barycentre = test::linesStartingWith(out, " Computed Epicenter    : ");
  ASSERT_EQ(barycentre.size(), 2U);  // method 0, then method 1
  const double start = std::stod(barycentre[0].substr(25, 9));
  const double fitted = std::stod(barycentre[1].substr(25, 9));
  EXPECT_NEAR(fitted, start - 0.005, 1e-4);
  const std::string expected =
      writeText(Format("(' Parameter on bound    : ',A,F11.5,A)"), "Latitude        ", start - 0.005,
                ", lower bound (start - ATTLOC half-range)");
  EXPECT_GE(test::findLine(out, expected), 0);
  EXPECT_EQ(
      test::countLines(run.result().out,
                       " Method m1: solutions on a bound of the fit or above XII:     1 (see outfull.dat)"),
      1);
}

}  // namespace
}  // namespace quelt
