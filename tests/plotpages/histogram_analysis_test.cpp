#include "plotpages/histogram_analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quelt {
namespace {

// Bins of the azimuth analysis (1 degree, 0 to 180) filled with given counts.
class AnalysisTest : public ::testing::Test {
 protected:
  void analyse(const std::vector<std::pair<int, int>>& binCounts) {
    std::vector<double> values;
    for (const auto& [bin, count] : binCounts) values.insert(values.end(), count, static_cast<double>(bin));
    HISTOGRAM(1.0, 0.0, 180.0, values, static_cast<int>(values.size()), 998.0, *bins);
    HISTOGRAM_ANALYSIS(*bins, WaterLevels{}, *result);
  }
  std::vector<int> flagged() const {
    std::vector<int> out;
    for (int i = 0; i <= bins->lastBin; ++i) {
      if (result->peakFlag[i]) out.push_back(i);
    }
    return out;
  }
  std::unique_ptr<HistogramBins> bins = std::make_unique<HistogramBins>();
  std::unique_ptr<HistogramAnalysis> result = std::make_unique<HistogramAnalysis>();
};

TEST_F(AnalysisTest, OneFullBinIsThePeakAndEveryCutReadsFromItToItself) {
  analyse({{45, 50}});
  EXPECT_EQ(flagged(), std::vector<int>{45});
  EXPECT_DOUBLE_EQ(result->percentOfPeak[45], 100.0);
  EXPECT_DOUBLE_EQ(result->percentOfPeak[44], 0.0);
  EXPECT_DOUBLE_EQ(result->binWeight[45], 5000.0);
  EXPECT_EQ(result->cumulativeCount[44], 0);
  EXPECT_EQ(result->cumulativeCount[181], 50);
  for (int k = 1; k <= 100; ++k) {
    EXPECT_EQ(result->cutLowBin[k], 45);
    EXPECT_EQ(result->cutHighBin[k], 45);
    EXPECT_DOUBLE_EQ(result->cutRange[k], 0.0);
  }
  EXPECT_DOUBLE_EQ(result->percentileRange[25], 0.0);
  EXPECT_DOUBLE_EQ(result->cumulativePercent[45], 100.0);
}

TEST_F(AnalysisTest, OfTwoEqualHighestBinsTheLaterIsThePeakAndTheEarlierASecondPeak) {
  analyse({{40, 20}, {50, 20}});
  EXPECT_EQ(flagged(), (std::vector<int>{40, 50}));
  EXPECT_EQ(result->cutLowBin[100], 40);
  EXPECT_EQ(result->cutHighBin[100], 50);
  EXPECT_DOUBLE_EQ(result->cutRange[100], 10.0);
}

TEST_F(AnalysisTest, ABumpAboveTheLowestLevelBeyondAGapIsFlaggedOneBelowItIsNot) {
  // Main peak around 90 (adjoining bins widen it without a flag), a bump of 30% at 120 and one of
  // 20% at 20.
  analyse({{89, 60}, {90, 100}, {91, 70}, {120, 30}, {20, 20}});
  EXPECT_EQ(flagged(), (std::vector<int>{90, 120}));
  // The cut ranges: at 25% from 89 to 120, at 15% from 20 to 120, at 100% only the peak.
  EXPECT_EQ(result->cutLowBin[25], 89);
  EXPECT_EQ(result->cutHighBin[25], 120);
  EXPECT_EQ(result->cutLowBin[15], 20);
  EXPECT_DOUBLE_EQ(result->cutRange[15], 100.0);
  EXPECT_DOUBLE_EQ(result->cutRange[100], 0.0);
}

TEST_F(AnalysisTest, CutLevelsTakeTheWholePercentageWithHalvesUp) {
  // Percentages 49.5 and 49.4 of a peak of 1000.
  analyse({{10, 1000}, {30, 495}, {60, 494}});
  EXPECT_DOUBLE_EQ(result->percentOfPeak[30], 49.5);
  EXPECT_EQ(result->cutHighBin[50], 30);  // 49.5 counts as 50
  EXPECT_EQ(result->cutHighBin[49], 60);  // 49.4 counts as 49
  EXPECT_EQ(result->cutLowBin[50], 10);
}

TEST_F(AnalysisTest, PercentileRangesAreWidthsBetweenSymmetricPercentileBins) {
  // 100 samples: 10 at 10, 40 at 20, 40 at 30, 10 at 40 degrees.
  analyse({{10, 10}, {20, 40}, {30, 40}, {40, 10}});
  // Cumulative: 10% to bin 10, 50% to bin 20, 90% to bin 30, 100% to bin 40.
  EXPECT_DOUBLE_EQ(result->percentileRange[25], 10.0);  // 75% in bin 30, 25% in bin 20
  EXPECT_DOUBLE_EQ(result->percentileRange[5], 30.0);   // 95% in bin 40, 5% in bin 10
  EXPECT_DOUBLE_EQ(result->percentileRange[10], 20.0);  // 90% not exceeded before bin 40: 40 - 20
  EXPECT_DOUBLE_EQ(result->percentileRange[100], 0.0);
  EXPECT_EQ(result->percentileBin[0], 0);
  EXPECT_EQ(result->percentileBin[100], 0);
}

TEST_F(AnalysisTest, WithoutCountedValuesNothingIsFlaggedBeyondTheFirstBinAndNothingFails) {
  analyse({});
  EXPECT_DOUBLE_EQ(result->percentOfPeak[0], 0.0);
  EXPECT_EQ(result->cutLowBin[1], 181);
  EXPECT_EQ(result->cutHighBin[1], 0);
}

}  // namespace
}  // namespace quelt
