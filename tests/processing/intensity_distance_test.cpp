// The intensity-distance regressions of a data set: which centres are analysed, the per-sample
// coefficients, the bootstrap summary with its report, and the two files per centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/angles.h"
#include "support/chain_stage.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::StagePoint;

// 12 points north of (43, 13) from 2 to 46 km, intensity falling 0.05 per km from 9.
std::vector<StagePoint> line() {
  std::vector<StagePoint> points;
  for (int i = 0; i < 12; ++i) {
    const double d = 2.0 + 4.0 * i;
    // Rounding to half degrees bends the straight line a little: at 2 km 8.9 becomes 9.0, at 46 km
    // 6.7 becomes 6.5. A fitted slope is therefore only near -0.05, which is why the tests allow
    // 0.01.
    points.push_back({43.0 + d / test::kKmPerDegreeOfArc, 13.0, std::round(2.0 * (9.0 - 0.05 * d)) / 2.0});
  }
  return points;
}

// To be called before the regressions run: it sets the output path and the folder of the
// per-centre files, and creates that folder on disk, where file() then looks for them.
void setUpFolders(ChainStage& s) {
  s.run().outputPath = ".\\";
  s.run().outputPathLength = 2;
  s.ctx().folders.individualFolders[kDisintIndividualFolder].text = "DISINT\\INDIVIDUAL\\";
  // The length is kept apart from the text and must change with it: 6 + 1 + 10 + 1 = 18, each
  // escaped backslash being one character.
  s.ctx().folders.individualFolders[kDisintIndividualFolder].length = 18;
  std::filesystem::create_directories(s.fixture().path("DISINT/INDIVIDUAL"));
}

std::string file(std::string_view name) {
  return "DISINT/INDIVIDUAL/1783_03_05_14_07_" + std::string(name) + ".dat";
}

TEST(IntensityDistance, DateTagOfTheFileNames) {
  EventWork event;
  event.yearText = "-693";
  event.monthText = "01";
  event.dayText = "11";
  event.hourText = "13";
  event.minuteText = "30";
  EXPECT_EQ(eventDateTag(event), "-693_01_11_13_30_");
  // A later earthquake of the same date and minute.
  event.minuteTagSuffix = "_ev4";
  // The suffix goes before the closing underscore, so a file name can still be appended directly
  // to the tag.
  EXPECT_EQ(eventDateTag(event), "-693_01_11_13_30_ev4_");
}

TEST(IntensityDistance, MethodZeroAnalysesBothCentresAndWritesTheirFiles) {
  ChainStage s("RELDEP\n");
  setUpFolders(s);
  s.finalPass(0, line(), 43.0, 13.0, 9.0);
  s.work().dataSet.epicentreMissing = false;
  // The header's position is the same point as the solution given to finalPass, so the slopes of
  // both centres can be checked against the same -0.05.
  s.work().event.header.instLatitude = 43.0;
  s.work().event.header.instLongitude = 13.0;
  intensityDistanceRegressions(s.ctx(), s.work());
  const DisIntResults& epi = s.work().chain.disInt.centre[kDisIntEpicentre];
  EXPECT_NEAR(epi.selectedLocalities.line.slope, -0.05, 0.01);
  EXPECT_NEAR(s.work().chain.disInt.centre[kDisIntReference].selectedLocalities.line.slope, -0.05, 0.01);
  const std::vector<std::string> points = test::readLines(s.fixture().path(file("Hypo_DisInt_Range_MDPs")));
  ASSERT_EQ(points.size(), 12U);
  // The nearest point, 2 km north: 2 km are about 0.018 degrees, hence latitude 43.0180. The third
  // field is the method.
  EXPECT_EQ(points[0], "  2.000000\t  9.0\t0\t  13.0000\t  43.0180\tP1                  ");
  EXPECT_TRUE(std::filesystem::exists(s.fixture().path(file("Hypo_DisInt_Range"))));
  EXPECT_TRUE(std::filesystem::exists(s.fixture().path(file("m0_DisInt_Range_MDPs"))));
  // Closed before reading, since records still held by the open unit might not be in the file yet.
  s.ctx().units.close(kDisIntFileUnit);  // the ring file of the last centre stays open
  const std::vector<std::string> rings = test::readLines(s.fixture().path(file("m0_DisInt_Range")));
  ASSERT_FALSE(rings.empty());
  EXPECT_TRUE(rings[0].starts_with("  5.000000\t"));
}

TEST(IntensityDistance, LaterMethodsAndEmptyWindowsWriteLess) {
  {
    ChainStage s("RELDEP\n");
    setUpFolders(s);
    s.finalPass(3, line(), 43.0, 13.0, 9.0);
    s.work().dataSet.epicentreMissing = false;
    s.work().event.header.instLatitude = 43.0;
    s.work().event.header.instLongitude = 13.0;
    intensityDistanceRegressions(s.ctx(), s.work());
    EXPECT_FALSE(std::filesystem::exists(s.fixture().path(file("Hypo_DisInt_Range"))));
    const std::vector<std::string> points = test::readLines(s.fixture().path(file("m3_DisInt_Range_MDPs")));
    ASSERT_FALSE(points.empty());
    // The distance takes 10 characters, the TAB one and the intensity 5, so the method's field
    // with its two TABs begins at index 16.
    EXPECT_EQ(points[0].substr(16, 3), "\t3\t");
    // 999.0 stands for a slope that was not fitted: method 3 writes the points of its centre but
    // leaves this regression out.
    EXPECT_EQ(s.work().chain.disInt.centre[kDisIntReference].selectedLocalities.line.slope, 999.0);
  }
  {
    // A new stage in its own block, so that the missing file below is judged without the state of
    // the method 3 run.
    ChainStage s("RELDEP\n");
    setUpFolders(s);
    std::vector<StagePoint> far = line();
    // One degree is about 111 km, so the distances become about 113 to 157 km.
    for (StagePoint& p : far) p.latitude += 1.0;  // beyond 50 km: an empty window
    s.finalPass(0, far, 43.0, 13.0, 9.0);
    s.work().dataSet.epicentreMissing = false;
    intensityDistanceRegressions(s.ctx(), s.work());
    EXPECT_FALSE(std::filesystem::exists(s.fixture().path(file("m0_DisInt_Range_MDPs"))));
    EXPECT_EQ(s.work().chain.disInt.centre[kDisIntEpicentre].doughnutCentral.line.slope, 999.0);
  }
}

TEST(IntensityDistance, SamplesKeepTheirCoefficientsAndTheFinalPassSummarisesThem) {
  ChainStage s("RELDEP\n");
  setUpFolders(s);
  s.finalPass(2, line(), 43.0, 13.0, 9.0);
  s.work().dataSet.epicentreMissing = false;
  s.makeSample(2);
  intensityDistanceRegressions(s.ctx(), s.work());
  DisIntState& d = s.work().chain.disInt;
  // Replicates are indexed by the sample number, counted from 1, so sample 2 is found at index 2.
  const double sampleSlope = d.replicates[kDisIntEpicentre][kSelectedSlope][2];
  EXPECT_NEAR(sampleSlope, -0.05, 0.01);
  EXPECT_FALSE(std::filesystem::exists(s.fixture().path(file("m2_DisInt_Range"))));

  // The final pass after four samples, sample 3 without a window fit (or without a solution): the
  // summary takes every sample that fitted, the last one included, whatever the count of solutions.
  d.replicates[kDisIntEpicentre][kSelectedSlope][1] = sampleSlope - 0.01;
  // As a slope, 999.0 would ruin the mean, so the summary has to leave this sample out.
  d.replicates[kDisIntEpicentre][kSelectedSlope][3] = 999.0;
  d.replicates[kDisIntEpicentre][kSelectedSlope][4] = sampleSlope + 0.01;
  s.finalPass(2, line(), 43.0, 13.0, 9.0);
  s.work().dataSet.epicentreMissing = false;
  s.run().bootstrapEnabled = true;
  // Fewer solutions than samples on purpose: a summary that stopped at index 3 would miss sample 4
  // and give a mean 0.005 too low.
  s.work().bootstrap.solutionCount = 3;
  s.work().bootstrap.sampleCount = 4;
  intensityDistanceRegressions(s.ctx(), s.work());
  const DisIntFit& fit = d.centre[kDisIntEpicentre].selectedLocalities;
  // The slopes left are s - 0.01, s and s + 0.01, whose mean is s. This also needs the replicates
  // to outlast the second finalPass.
  EXPECT_NEAR(fit.bootstrapMeanSlope, sampleSlope, 1e-12);
  // The deviation divides by n - 1: the square root of 0.0002 / 2 is 0.01, while dividing by 3
  // would give about 0.0082.
  EXPECT_NEAR(fit.bootstrapStdSlope, 0.01, 1e-12);
  EXPECT_EQ(d.slotMeans[kSelectedSlope][2], fit.bootstrapMeanSlope);
  const std::vector<std::string> out = s.outfull();
  // The match is exact, so the blanks at both ends of the heading count.
  const auto heading = std::find(out.begin(), out.end(), " Selected Localities ");
  ASSERT_NE(heading, out.end());
  EXPECT_EQ(*(heading - 1), "");
  EXPECT_TRUE((heading + 3)->starts_with(" Btstrp mean          :   -0.0"));
  EXPECT_NE(std::find(out.begin(), out.end(), " Doughnuts: mean point  "), out.end());
}

}  // namespace
}  // namespace quelt
