// Whether the magnitude-intensity relation of COMPCOEF (card M-I0COEF) is written or left out, over
// generated catalogues: earthquakes of 60 data points whose I0 is the barycentre's (EPCNTR, as the
// run stores it with the header's magnitude, one decimal), the magnitudes following
// M = 2.5 + 0.5 Ie + N(0, 0.5) (sound relations) or M = 6.0 + N(0, 0.5) (none), 20 catalogues each
// of 10 and of 20 earthquakes. The relation is decided on the earthquakes' pairs: a sound one is
// seldom left out (3 catalogues of 10 earthquakes in 20 here lack the data), one of 20 earthquakes
// is not, and a relation that is not there is written at most once in 40 catalogues (once here,
// as a test at two standard errors lets through about one in 40). Decided on the line through the
// class means (4 to 8 points, blind to how many earthquakes each class holds), the same catalogues
// left out 4 and 1 sound relations and wrote 5 null ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calibration/compca.h"
#include "methods/epcntr.h"
#include "platform/file_units.h"
#include "support/report_capture.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using testing::ReportCapture;
using testing::SeededRandom;

struct Catalogue {
  std::vector<double> magnitude;  // the header's, one decimal
  std::vector<double> intensity;  // I0 of the barycentre
  std::vector<int> earthquake;    // its number: one pair an earthquake
};

// `events` earthquakes of epicentral intensity uniform in 6 to 10; M = intercept + slope Ie + N(0, 0.5).
Catalogue catalogue(int events, double intercept, double slope, std::uint64_t seed) {
  SeededRandom random(seed);
  Catalogue c;
  ReportCapture report;
  for (int e = 0; e < events; ++e) {
    testing::SyntheticSource source;
    source.intensity = 6.0 + 4.0 * random.uniform();
    testing::SyntheticOptions options;
    options.count = 60;
    options.seed = seed * 1000 + static_cast<std::uint64_t>(e);
    const testing::SyntheticQuake q = testing::makeSyntheticQuake(source, options);
    const EpcntrResult m0 = EPCNTR(static_cast<int>(q.intensity.size()), q.latitude, q.longitude, q.intensity,
                                   3, 1, q.names, report.units(), report.unit());
    const double m = intercept + slope * source.intensity + 0.5 * random.normal();
    c.magnitude.push_back(std::round(10.0 * m) / 10.0);
    c.intensity.push_back(m0.intensity);
    c.earthquake.push_back(e + 1);
  }
  return c;
}

TEST(MagnitudeRelationSignificance, SoundRelationsAreWrittenAndNullOnesLeftOut) {
  test::TempFolder folder;
  FileUnits units(folder.path());
  struct Tally {
    int soundLeftOut = 0;
    int nullWritten = 0;
  };
  Tally tally[2];
  const int sizes[2] = {10, 20};
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < 20; ++k) {
      for (const bool sound : {true, false}) {
        const std::uint64_t seed = 100 * static_cast<std::uint64_t>(sizes[s]) + 2 * k + (sound ? 0 : 1);
        const Catalogue c = sound ? catalogue(sizes[s], 2.5, 0.5, seed) : catalogue(sizes[s], 6.0, 0.0, seed);
        ASSERT_EQ(units.open(4, "outfull.dat"), 0);
        ASSERT_EQ(units.open(5, "outparm.dat"), 0);
        const MagnitudeIntensityRelation r = magnitudeIntensityRelation(
            c.magnitude, c.intensity, c.earthquake, sizes[s], 30, "M-I0COEF  ", {2.768, 0.3584}, units, 4, 5);
        units.closeAll();
        const bool leftOut = !r.leftOut.empty();
        if (sound && leftOut) ++tally[s].soundLeftOut;
        if (!sound && !leftOut) ++tally[s].nullWritten;
        // A relation that is written rises; one left out names the slope of its pairs.
        if (leftOut) {
          EXPECT_NE(r.leftOut.find(" over " + std::to_string(r.regressionPairs) + " pairs from I0 5.25 up (" +
                                   std::to_string(r.regressionEarthquakes) + " earthquakes)"),
                    std::string::npos)
              << r.leftOut;
        } else {
          EXPECT_GT(r.slope, 0.0);
        }
      }
    }
  }
  // The class-means rule: 4, 1 and 5 on these catalogues.
  EXPECT_LE(tally[0].soundLeftOut, 3);
  EXPECT_EQ(tally[1].soundLeftOut, 0);
  EXPECT_LE(tally[0].nullWritten + tally[1].nullWritten, 1);
}

}  // namespace
}  // namespace quelt
