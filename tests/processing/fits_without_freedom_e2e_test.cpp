// Earthquakes with a handful of data points, located by every attenuation method with ATTLOC's
// minimum lowered: a fit whose used points are not above its fitted parameters (sigma among them
// under the class-probability likelihood) passes through its data, and its errors, error ellipse
// and ellipsoid are not computed. The run says so in the location block and on the console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

// Fitted parameters of method m with the likelihood: lat, lon, [Ie], [depth], [a], [b], and sigma.
int fittedParameters(int m) { return (m == 1 ? 2 : m == 2 ? 3 : m) + 1; }

bool missing(double value) { return value == 999.0; }

TEST(FitsWithoutFreedomE2E, NoErrorsWhereTheUsedDataAreNotAboveTheParameters) {
  struct Case {
    std::vector<int> keep;  // the points of the five-point earthquake that stay
  };
  // Three points: no method has freedom. Five points: m1 to m3 (3, 4, 4 parameters) do, m4 to m6
  // (5, 6, 7 parameters) do not.
  for (const Case& c : {Case{{0, 1, 4}}, Case{{0, 1, 2, 3, 4}}}) {
    test::InputEvent quake = test::fivePointEvent();
    std::vector<test::InputPoint> points;
    for (int i : c.keep) points.push_back(quake.points[static_cast<std::size_t>(i)]);
    quake.points = points;
    const int n = static_cast<int>(points.size());
    test::ProcessRun run(
        "OUTPUT    2\nTEMPFILE\nATTLOC        3    1    1    1    1    1    1\nATTMAG        3\n", {quake});
    ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
    const test::TempBlocks blocks = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
    ASSERT_TRUE(blocks.error.empty()) << blocks.error;
    ASSERT_EQ(blocks.results.size(), 7U) << n;
    const Lines out = run.lines("outfull.dat");
    int withoutErrors = 0;
    for (std::size_t b = 1; b < blocks.results.size(); ++b) {
      const int m = blocks.ids[b].methodIndex;
      const TempResultRecord& r = blocks.results[b];
      const std::string what = std::to_string(n) + " points, m" + std::to_string(m);
      ASSERT_EQ(r.usedPointCount, n) << what;
      const bool withoutFreedom = n <= fittedParameters(m);
      EXPECT_EQ(missing(r.latitudeErrH), withoutFreedom) << what << " " << r.latitudeErrH;
      EXPECT_EQ(missing(r.longitudeErrH), withoutFreedom) << what << " " << r.longitudeErrH;
      EXPECT_EQ(missing(r.ellipse2D[0]), withoutFreedom) << what << " " << r.ellipse2D[0];
      EXPECT_EQ(missing(r.ellipse2D[2]), withoutFreedom) << what << " " << r.ellipse2D[2];
      if (!withoutFreedom) continue;
      ++withoutErrors;
      if (m >= 3) {
        EXPECT_TRUE(missing(r.intensityErrH)) << what;
      }
      if (m != 1 && m != 3) {
        EXPECT_TRUE(missing(r.depthErrH)) << what;
        for (std::size_t axis = 0; axis < 9; axis += 3) EXPECT_TRUE(missing(r.ellipsoid[axis])) << what;
      }
      if (m >= 5) {
        EXPECT_TRUE(missing(r.attenuation[1])) << what;  // AATT_ERH
      }
      if (m == 6) {
        EXPECT_TRUE(missing(r.attenuation[3])) << what;  // BATT_ERH
      }
      // The location block says why, and names the axes that were not computed.
      const int block = test::findLine(out, " Location method       :     " + std::to_string(m));
      ASSERT_GE(block, 0) << what;
      const int line = test::findLine(out,
                                      " Errors not computed   : " + std::to_string(n) + " used data for " +
                                          std::to_string(fittedParameters(m)) + " fitted parameters",
                                      block);
      ASSERT_GE(line, 0) << what;
      EXPECT_EQ(
          test::findLine(out, " Axis not computed     : minor axis of the error ellipse (2D)", line) - line,
          m == 1 || m == 3 ? 5 : 12)
          << what;
      EXPECT_EQ(
          test::countLines(run.result().out,
                           " Method m" + std::to_string(m) +
                               ": solutions without errors (used data not above the fitted parameters):     "
                               "1 (see outfull.dat)"),
          1)
          << what;
    }
    EXPECT_EQ(withoutErrors, n == 3 ? 6 : 3);
    EXPECT_EQ(static_cast<int>(test::linesStartingWith(out, " Errors not computed   : ").size()),
              withoutErrors);
    int console = 0;
    for (const std::string& line : test::splitLines(run.result().out))
      console += line.find("solutions without errors") != std::string::npos ? 1 : 0;
    EXPECT_EQ(console, withoutErrors);
  }
}

}  // namespace
}  // namespace quelt
