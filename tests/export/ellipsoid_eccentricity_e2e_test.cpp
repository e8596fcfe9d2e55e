// The eccentricity of the error ellipsoid in every file that carries it: a real set of 14 points
// (West Java, 1834) located by every method from 5 points on. Method 5's covariance has a negative
// eigenvalue in the middle of its ellipsoid ("Hessian matrix error", the medium axis not computed):
// no file may give that ellipsoid an eccentricity. Method 4's ellipsoid, on the same points, has its
// three axes and its eccentricity everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Field `index` (from 0) of a TAB-separated line, its blanks trimmed.
std::string tabField(const std::string& line, std::size_t index) {
  const std::vector<std::string> fields = test::tabFields(line);
  if (index >= fields.size()) return {};
  const std::size_t first = fields[index].find_first_not_of(' ');
  return first == std::string::npos ? std::string() : test::rtrim(fields[index].substr(first));
}

TEST(EllipsoidEccentricityE2E, OnlyAnEllipsoidWithEveryAxisHasOneInEveryFile) {
  test::InputEvent quake;
  quake.year = 1834;
  quake.month = 10;
  quake.day = 10;
  quake.locality = "West Java";
  quake.magnitude = 0.0;
  for (const auto& p : testing::kWestJava1834) quake.points.push_back({p[0], p[1], p[2], "Place"});
  test::ProcessRun run(
      "OUTPUT    2\nTEMPFILE\nATTLOC        5    1    1    1    1    1    1\nMAPINFO   1111100\n"
      "GMT       1111100\n",
      {quake});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const test::TempBlocks blocks = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_TRUE(blocks.error.empty()) << blocks.error;
  const std::string event = "1834_10_10_West_Java";
  for (std::size_t b = 0; b < blocks.results.size(); ++b) {
    const int m = blocks.ids[b].methodIndex;
    if (m != 4 && m != 5) continue;
    SCOPED_TRACE("m" + std::to_string(m));
    const TempResultRecord& r = blocks.results[b];
    // Axes and azimuths of the ellipsoid: major, medium, minor (999 where not computed, or beyond
    // 998 km once scaled).
    const double major = r.ellipsoid[0], medium = r.ellipsoid[3], minor = r.ellipsoid[6];
    std::string expected = "999.000";
    if (m == 5) {
      EXPECT_EQ(medium, 999.0);
      EXPECT_LT(minor, 998.0);
      EXPECT_EQ(r.ellipsoidEccentricity, 999.0);
    } else {
      ASSERT_LT(major, 998.0);
      ASSERT_LT(medium, 998.0);
      ASSERT_GT(minor, 0.0);
      EXPECT_NEAR(r.ellipsoidEccentricity, std::sqrt(1.0 - minor * minor / (major * major)), 1e-3);
      EXPECT_LT(r.ellipsoidEccentricity, 1.0);
      expected = writeText(Format("(F8.3)"), r.ellipsoidEccentricity);
      expected = expected.substr(expected.find_first_not_of(' '));
    }
    const std::string tag = "_m" + std::to_string(m) + "_";
    struct File {
      std::string path;
      std::size_t field;  // Hyp_Eccentricity_errh
    };
    const File files[] = {
        {"MAPINFO/INDIVIDUAL/" + event + "/F_ep" + tag + event + ".mid", 39},
        {"MAPINFO/INDIVIDUAL/" + event + "/F_bx" + tag + event + ".mid", 39},
        {"MAPINFO/SUMMARY/F_epi" + tag + "input.mid", 39},
        {"MAPINFO/SUMMARY/F_box" + tag + "input.mid", 39},
        {"GMT/INDIVIDUAL/" + event + "/F_ep" + tag + event + ".gmt", 40},
        {"GMT/SUMMARY/F_epi" + tag + "input.gmt", 40},
    };
    for (const File& f : files) {
      const std::vector<std::string> lines = run.lines(f.path);
      ASSERT_FALSE(lines.empty()) << f.path;
      for (const std::string& line : lines) EXPECT_EQ(tabField(line, f.field), expected) << f.path;
    }
  }
}

}  // namespace
}  // namespace quelt
