// The magnitude a data set uses, its code letter, the fault dimensions that follow from it and the
// SELMAG threshold of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ChainStage;

struct UsedCase {
  const char* name;
  int method;
  double m0;        // method-0 radii magnitude of the earthquake
  double m0FromI0;  // method-0 magnitude from Ie
  double radii;     // radii magnitude of the method (methods 1 to 6)
  double atn;       // its attenuation magnitude
  double fromI0;    // its magnitude from Ie
  double expected;
  char code;
};

TEST(UsedMagnitude, FirstQualifyingSourceDecides) {
  const UsedCase cases[] = {
      {"method 0 radii", 0, 6.03, 5.81, 0, 0, 0, 6.03, 'o'},
      {"method 0 radii of 9.99 is not used", 0, 9.99, 5.81, 0, 0, 0, 5.81, 'i'},
      {"method 0 never takes the attenuation magnitude", 0, 0.0, 0.0, 0, 5.2, 0, 0.0, ' '},
      {"method 4 radii of 0.1 is not used", 4, 6.0, 5.0, 0.1, 5.2, 5.5, 5.2, 'a'},
      {"method 4 from Ie last", 4, 6.0, 5.0, 0.0, 0.0, 5.5, 5.5, 'i'},
      {"method 4 radii", 4, 6.0, 5.0, 6.2, 5.2, 5.5, 6.2, 'o'},
  };
  for (const UsedCase& c : cases) {
    ChainStage s;
    s.finalPass(c.method, {}, 43.0, 13.0, 9.0);
    ProcessWork& w = s.work();
    w.event.m0MomentMagnitude = c.m0;
    w.event.m0MagnitudeFromI0 = c.m0FromI0;
    w.chain.methodZeroMagnitudeError = 0.3;
    w.chain.magnitudes.radiiMagnitudeCode = 'o';
    const auto m = static_cast<std::size_t>(c.method);
    w.results.mm[m] = c.radii;
    w.results.mmErh2[m] = 0.4;
    w.results.mm2[m] = c.atn;
    w.results.mt[m] = c.fromI0;
    chooseUsedMagnitude(s.ctx(), w);
    EXPECT_EQ(w.chain.magnitudes.magnitudeUsed, c.expected) << c.name;
    EXPECT_EQ(w.chain.magnitudes.magnitudeCode, c.code) << c.name;
    EXPECT_EQ(w.results.me[m], c.expected) << c.name;
  }
}

TEST(UsedMagnitude, HeaderMagnitudeOverridesWithUsemag) {
  for (const double header : {6.1, 9.99, 0.0}) {
    ChainStage s("USEMAG\n");
    s.finalPass(0, {}, 43.0, 13.0, 9.0);
    ProcessWork& w = s.work();
    w.event.header.magnitude = header;
    w.event.header.magnitudeError = 0.2;
    w.event.m0MomentMagnitude = 6.03;
    w.chain.spreads.magnitude = 0.15;
    chooseUsedMagnitude(s.ctx(), w);
    const bool overridden = header == 6.1;
    EXPECT_EQ(w.chain.magnitudes.magnitudeUsed, overridden ? 6.1 : 6.03) << header;
    EXPECT_EQ(w.chain.magnitudes.magnitudeCode, overridden ? 's' : ' ') << header;
    EXPECT_EQ(w.chain.spreads.magnitude, overridden ? 999.0 : 0.15) << header;
    EXPECT_EQ(test::hasLine(s.outfull(), " Used magnitude        :    6.10"), overridden) << header;
  }
}

TEST(MagnitudeComparison, EachRowTakesItsOwnDifferenceWithItsSign) {
  // Method 4 located at (43, 13) with Ie 9 over a synthetic field, card ATTMAG; the earthquake's
  // method-0 magnitudes from the radii and from Ie are 5.0 and 5.5.
  testing::SyntheticOptions options;
  options.count = 80;
  options.seed = 6;
  const testing::SyntheticQuake q = testing::makeSyntheticQuake({}, options);
  std::vector<test::StagePoint> points;
  for (std::size_t i = 0; i < q.intensity.size(); ++i)
    points.push_back({q.latitude[i], q.longitude[i], q.intensity[i]});
  for (const int method : {4, 0}) {
    ChainStage s;
    s.run().attenuationMagnitude = true;
    // A flat M-Ie relation keeps every magnitude from Ie of this field below 10, so that none is
    // left out as missing and each row has its difference.
    s.run().mIeCoefA = 2.0;
    s.run().mIeCoefB = 0.2;
    s.finalPass(method, points, 43.0, 13.0, 9.0);
    ProcessWork& w = s.work();
    w.event.m0MomentMagnitude = 5.0;
    w.event.m0MagnitudeFromI0 = 5.5;
    dataPointDistances(s.ctx(), w);
    isoseismalRadii(s.ctx(), w);
    magnitudeFromRadii(s.ctx(), w);
    attenuationMagnitudeStage(s.ctx(), w);
    const MagnitudeCells& mag = w.chain.magnitudes;
    ASSERT_NE(mag.atnStatus, 0) << method;
    const MagnitudeComparison& c = w.comparison;
    const auto one = [](const ComparisonRow& row, double difference) {
      return row.count == 1 && std::fabs(row.sum - difference) < 1e-12 &&
             std::fabs(row.sumSquares - difference * difference) < 1e-12;
    };
    EXPECT_TRUE(one(c[kIntNewClas], mag.atnIntensity - 9.0)) << method;
    // Method 0's own pass compares with the radii magnitude it has just made itself.
    const double m0 = method == 0 ? w.event.m0MomentMagnitude : 5.0;
    EXPECT_TRUE(one(c[kMagNewClas], mag.atnMagnitude - m0)) << method;
    if (method == 0) {
      // Method 0 is no attenuation location: neither its Ie magnitude nor the Atten rows.
      for (const ComparisonRowIndex row : {kAtten1Radii, kAttenRadii, kAttenAtten1})
        EXPECT_EQ(c[row].count, 0);
      continue;
    }
    const double fromI0 = s.run().mI0CoefB * 9.0 + s.run().mI0CoefA;
    EXPECT_TRUE(one(c[kAtten1Radii], fromI0 - 5.0));
    EXPECT_TRUE(one(c[kAttenRadii], 5.0 - mag.atnMagnitude));
    // The Ie magnitude of an attenuation location's own report is missing (0): a difference with
    // it is no difference, and the row stays empty.
    EXPECT_EQ(c[kAttenAtten1].count, 0);
  }
}

TEST(FaultDimensions, LengthAndWidthFromTheUsedMagnitude) {
  struct Case {
    double magnitude, length, width;
  };
  for (const Case& c : {Case{6.0, 12.589254, 8.128305}, Case{9.9, 0.0, 0.0}, Case{9.89, 2483.7, 142.8},
                        Case{0.0, 0.0, 0.0}}) {
    ChainStage s;
    s.finalPass(2, {}, 43.0, 13.0, 9.0);
    s.work().chain.magnitudes.magnitudeUsed = c.magnitude;
    faultDimensions(s.ctx(), s.work());
    EXPECT_NEAR(s.work().chain.faultLength, c.length, 0.05) << c.magnitude;
    EXPECT_NEAR(s.work().chain.faultWidth, c.width, 0.05) << c.magnitude;
    EXPECT_NEAR(s.work().results.length[2], c.length, 0.05) << c.magnitude;
  }
  ChainStage s;
  s.finalPass(0, {}, 43.0, 13.0, 9.0);
  s.work().chain.magnitudes.magnitudeUsed = 9.89;
  faultDimensions(s.ctx(), s.work());
  const std::vector<std::string> out = s.outfull();
  const auto line = std::find(out.begin(), out.end(), " Fault length (Km)     :  2483.7");
  ASSERT_NE(line, out.end());
  EXPECT_EQ(*(line - 1), "");
  EXPECT_EQ(*(line + 1), " Fault width (Km)      :   142.8");  // no bootstrap lines without BTSTRP
}

TEST(FaultDimensions, BootstrapSampleKeepsItsValuesAndWritesNoSpreadLines) {
  ChainStage s;
  s.finalPass(0, {}, 43.0, 13.0, 9.0);
  s.makeSample(17);
  s.work().chain.magnitudes.magnitudeUsed = 6.0;
  faultDimensions(s.ctx(), s.work());
  EXPECT_EQ(s.work().replicates.magnitude[17], 6.0);
  EXPECT_NEAR(s.work().replicates.faultLength[17], 12.589254, 1e-5);
  EXPECT_EQ(s.work().results.length[0], 999.0);  // the cells are the final pass's
  const std::vector<std::string> out = s.outfull();
  EXPECT_FALSE(test::anyLineHas(out, "Btstrp"));
}

TEST(FaultDimensions, SelmagSendsSmallMagnitudesToTheCircle) {
  for (const double magnitude : {5.0, 4.99, 0.0}) {
    ChainStage s("SELMAG     5.0\n");
    ASSERT_TRUE(s.run().boxesAboveMagnitude);
    s.run().mapinfoSwitches[7] = true;
    s.finalPass(0, {}, 43.0, 13.0, 9.0);
    s.work().dataSet.circleFlag = false;
    s.work().chain.magnitudes.magnitudeUsed = magnitude;
    const bool circle = boxMagnitudeThreshold(s.ctx(), s.work());
    EXPECT_EQ(circle, magnitude < 5.0) << magnitude;
    EXPECT_EQ(s.work().dataSet.circleFlag, circle) << magnitude;
    EXPECT_EQ(s.run().mapinfoSwitches[7], !circle) << magnitude;
    if (circle) {
      const std::vector<std::string> out = s.outfull();
      ASSERT_GE(out.size(), 3U);
      EXPECT_EQ(out[out.size() - 3], "");
      EXPECT_EQ(out[out.size() - 2],
                magnitude == 0.0 ? " Magnitude too small: 0.00" : " Magnitude too small: 4.99");
      EXPECT_EQ(out.back(), " Azimuth computations skipped");
    }
  }
}

// A difference of two magnitudes is a magnitude difference only when both are present (0 and 999
// are missing); the end-of-run comparison takes no other.
TEST(UsedMagnitude, DifferencesWithAMissingMagnitude) {
  struct Case {
    double a, b, difference;
  };
  for (const Case& c : {Case{6.5, 6.0, 0.5}, Case{6.5, 0.0, 999.0}, Case{0.0, 6.0, 999.0},
                        Case{6.5, 999.0, 999.0}, Case{999.0, 6.0, 999.0}, Case{0.0, 0.0, 999.0}}) {
    EXPECT_DOUBLE_EQ(magnitudeDifference(c.a, c.b), c.difference) << c.a << " " << c.b;
    ComparisonRow row;
    addMagnitudeDifference(row, c.a, c.b);
    EXPECT_EQ(row.count, c.difference == 999.0 ? 0 : 1);
    EXPECT_DOUBLE_EQ(row.sum, c.difference == 999.0 ? 0.0 : c.difference);
  }
}

}  // namespace
}  // namespace quelt
