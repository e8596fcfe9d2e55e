// The bootstrap summaries of an earthquake near a pole against those of the same earthquake at 45
// degrees: the same pattern of data points (the same distances and azimuths from the source, along
// great circles) and, with one seed, the same samples of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/event_input_file.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Five decimals of a degree: the pattern is the same to a metre at every latitude.
constexpr char kFinePointFormat[] = "(2f11.5,1x,a5,1x,a20)";

constexpr char kPoleCards[] =
    "OUTPUT    2\n"
    "ATTLOC       10    1    0    0    1    0    0\n"
    "BTSTRP       10   40  0.0\n"
    "FORMATI   (2f11.5,1x,a5,1x,a20)\n";

const double kLatitudes[] = {60.0, 89.5, 89.9, 89.99, -89.5, -89.9, -89.99};

test::InputEvent patternAt(double latitude, int k) {
  const testing::SyntheticSource source{
      .latitude = latitude, .longitude = 20.0, .intensity = 8.0, .depth = 10.0};
  const testing::SyntheticQuake q = testing::makeSyntheticQuake(
      source, {.count = 60, .maxDistance = 100.0, .noise = 0.4, .seed = 5, .greatCircles = true});
  test::InputEvent e = test::eventWithoutPoints("Pattern" + std::to_string(k), 1900 + k, 5.5);
  for (std::size_t i = 0; i < q.latitude.size(); ++i) {
    e.points.push_back({q.latitude[i], q.longitude[i], q.intensity[i], "P" + std::to_string(i + 1)});
  }
  return e;
}

// Per method: the spreads north and east of the samples' epicentres (km) and the two axes of their
// ellipse (km, unscaled, as the report of OUTPUT 2 gives them).
struct Summary {
  double north, east, major, minor;
};

// The summaries of a run over the pattern at `latitude`, per method in the order of outfull.dat.
std::vector<Summary> summariesAt(double latitude) {
  test::ProcessRun run(kPoleCards, test::inputFileText({patternAt(latitude, 1)}, kFinePointFormat));
  EXPECT_EQ(run.runSeeded(52).exitStatus, 0) << run.result().out;
  std::vector<Summary> all;
  for (const std::string& line : run.lines("outfull.dat")) {
    double a = 0.0, b = 0.0, c = 0.0;
    if (line.starts_with(" Epic. Btstrp std (km) : ") || line.starts_with(" Hypo. Btstrp std (km) : ")) {
      EXPECT_NE(readRecord(Format("(25X,2F9.4)"), line, a, b), ReadStatus::error) << line;
      all.push_back({a, b, 0.0, 0.0});
    }
    if (line.starts_with(" Epi. semi-major axis  : ") && !all.empty()) {
      EXPECT_NE(readRecord(Format("(25X,3F9.4)"), line, a, b, c), ReadStatus::error) << line;
      all.back().major = a;
    }
    if (line.starts_with(" Epi. semi-minor axis  : ") && !all.empty()) {
      EXPECT_NE(readRecord(Format("(25X,3F9.4)"), line, a, b, c), ReadStatus::error) << line;
      all.back().minor = a;
    }
  }
  return all;
}

// Methods 0, 1 and 4 over 40 samples, fixed seed. Within a degree of a pole each sample's fit stands
// up to about 0.1 km from its place at 45 N, and spreads are of 1.3 to 3.3 km: the spreads' total
// (north and east together) and the axes of the bootstrap ellipse are within 7% of those at 45 N, the
// north and east spreads each within 10% (north at the samples, a kilometre from the pole, is not
// quite the source's). Taken in degrees, the latitude spread of method 0 was 0.72 to 1.02 times the
// one at 45 N, its longitude spread up to 1.93 times, and the axes of the ellipses 0.77 to 1.35 times.
TEST(BootstrapPoleE2E, SummariesNearAPoleAreThoseAt45Degrees) {
  const std::vector<Summary> at45 = summariesAt(45.0);
  ASSERT_EQ(at45.size(), 3U);
  for (const double latitude : kLatitudes) {
    const std::vector<Summary> near = summariesAt(latitude);
    ASSERT_EQ(near.size(), at45.size());
    for (std::size_t m = 0; m < near.size(); ++m) {
      SCOPED_TRACE("method " + std::to_string(m == 2 ? 4 : m) + " at " + std::to_string(latitude));
      const Summary& s = near[m];
      const Summary& a = at45[m];
      EXPECT_NEAR(std::hypot(s.north, s.east), std::hypot(a.north, a.east),
                  0.07 * std::hypot(a.north, a.east));
      EXPECT_NEAR(s.major, a.major, 0.07 * a.major);
      EXPECT_NEAR(s.minor, a.minor, 0.07 * a.minor);
      EXPECT_NEAR(s.north, a.north, 0.1 * a.north);
      EXPECT_NEAR(s.east, a.east, 0.1 * a.east);
    }
  }
}

}  // namespace
}  // namespace quelt
