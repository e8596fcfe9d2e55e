// The row fields of a result: a missing value takes its uncertainty and spread with it, the depth
// texts, and the regressions and ellipse cells that the box and circle forms clear.
#include <gtest/gtest.h>

#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"

namespace quelt {
namespace {

using test::ChainStage;

// Fills in present values, none of them 999, so that whatever prepareRowFields clears can be told
// apart. It overwrites the depth and resets circleFlag, so tests call it after finalPass and set
// their missing values or the circle flag afterwards.
void withUncertainties(ProcessWork& w) {
  LocationCells& loc = w.dataSet.location;
  loc.latErrorKm = 1.0;
  loc.lonErrorKm = 2.0;
  loc.depth = 10.0;
  loc.depthError = 3.0;
  loc.intensityError = 0.5;
  w.chain.spreads.latitude = 4.0;
  w.chain.spreads.longitude = 5.0;
  w.chain.spreads.depth = 6.0;
  w.chain.spreads.intensity = 0.7;
  w.chain.azimuth.faultAzimuth = 40.0;
  w.chain.azimuth.azimuthUncertainty = 8.0;
  w.chain.spreads.azimuth = 9.0;
  w.dataSet.circleFlag = false;
  w.chain.magnitudes.magnitudeUsed = 6.0;
}

TEST(RowFields, MissingEpicentreClearsItsUncertaintiesFromAbove998) {
  // The limit is strict: 998.0 is still a latitude, while 998.5 already counts as missing although
  // it is not 999.
  for (const double latitude : {998.0, 998.5}) {
    ChainStage s;
    s.finalPass(2, {}, latitude, 13.0, 9.0);
    ProcessWork& w = s.work();
    // The flag stays false, so the clearing must come from the latitude itself.
    w.dataSet.epicentreMissing = false;
    withUncertainties(w);
    w.results.latErh[2] = 1.0;
    prepareRowFields(s.ctx(), w, ResultShape::box);
    const bool cleared = latitude > 998.0;
    EXPECT_EQ(w.dataSet.location.latErrorKm, cleared ? 999.0 : 1.0) << latitude;
    // The longitude of 13.0 is present, yet its spread goes too: the epicentre counts as one
    // value.
    EXPECT_EQ(w.chain.spreads.longitude, cleared ? 999.0 : 5.0) << latitude;
    EXPECT_EQ(w.results.latErh[2], cleared ? 999.0 : 1.0) << latitude;
  }
}

TEST(RowFields, EachMissingValueClearsItsOwnFieldsOnly) {
  ChainStage s;
  s.finalPass(2, {}, 43.0, 13.0, 0.0);  // epicentral intensity 0
  ProcessWork& w = s.work();
  withUncertainties(w);
  // For intensity and magnitude 0 also means missing, not just 999, so the errors that belong to
  // them must become 999.
  w.dataSet.location.intensity = 0.0;
  w.chain.magnitudes.magnitudeUsed = 0.0;
  w.chain.magnitudes.magnitudeUsedError = 0.3;
  w.chain.spreads.faultLength = 2.0;
  w.chain.rowMagnitudes.spare = 0.0;
  w.chain.rowMagnitudes.spareError = 0.1;
  // A present magnitude beside the missing ones; its uncertainty of 0.4 must survive.
  w.chain.rowMagnitudes.ie = 6.5;
  w.chain.rowMagnitudes.ieUncertainty = 0.4;
  prepareRowFields(s.ctx(), w, ResultShape::box);
  EXPECT_EQ(w.dataSet.location.intensityError, 999.0);
  EXPECT_EQ(w.chain.spreads.intensity, 999.0);
  EXPECT_EQ(w.results.i0Erh[2], 999.0);
  EXPECT_EQ(w.chain.magnitudes.magnitudeUsedError, 999.0);
  EXPECT_EQ(w.chain.spreads.faultLength, 999.0);
  EXPECT_EQ(w.chain.rowMagnitudes.spareError, 999.0);  // the spare magnitude is always missing
  EXPECT_EQ(w.chain.rowMagnitudes.ieUncertainty, 0.4);
  EXPECT_EQ(w.dataSet.location.latErrorKm, 1.0);
  EXPECT_EQ(w.chain.azimuth.azimuthUncertainty, 8.0);
  EXPECT_EQ(w.dataSet.location.depthError, 3.0);
}

// F8.3 gives eight characters: 1234.5678 fills them all as 1234.568, 999.0 gets one leading blank,
// and 12345.0 would need nine, so the field becomes asterisks.
TEST(RowFields, DepthTextsInF83) {
  EXPECT_EQ(depthFieldText(1234.5678), "1234.568");
  EXPECT_EQ(depthFieldText(999.0), " 999.000");
  EXPECT_EQ(depthFieldText(12345.0), "********");
  ChainStage s;
  s.finalPass(4, {}, 43.0, 13.0, 9.0);
  ProcessWork& w = s.work();
  withUncertainties(w);
  w.dataSet.location.depth = 999.0;  // a missing depth takes its uncertainty and spread with it
  prepareRowFields(s.ctx(), w, ResultShape::box);
  // The depth uncertainty was 3.0 and the spread 6.0 before the call, so the texts must be made
  // after the numbers are cleared.
  EXPECT_EQ(w.chain.texts.depth, " 999.000");
  EXPECT_EQ(w.chain.texts.depthUncertainty, " 999.000");
  EXPECT_EQ(w.chain.texts.depthBootstrapStd, " 999.000");
  EXPECT_EQ(w.chain.texts.depthCodeLetter, ' ');
}

TEST(RowFields, CircleClearsTheAzimuthAndTheEllipsesOfItsOwnMethodOnly) {
  ChainStage s;
  ProcessWork& w = s.work();
  // The cells are set for method 0 and method 4, while the pass below is for method 4; the index
  // in these arrays is the method number.
  w.results.elAxmx[0] = 3.0;
  w.results.e2Baxmx[0] = 4.0;
  w.results.elAxmx[4] = 5.0;
  w.results.e2Baxmx[4] = 6.0;
  s.finalPass(4, {}, 43.0, 13.0, 9.0);
  withUncertainties(w);
  // Has to follow withUncertainties, which sets the flag to false.
  w.dataSet.circleFlag = true;
  w.results.azErh[4] = 8.0;
  prepareRowFields(s.ctx(), w, ResultShape::circle);
  EXPECT_EQ(w.chain.azimuth.azimuthUncertainty, 999.0);
  EXPECT_EQ(w.chain.spreads.azimuth, 999.0);
  EXPECT_EQ(w.results.azErh[4], 999.0);
  EXPECT_EQ(w.results.elAxmx[4], 999.0);
  EXPECT_EQ(w.results.e2Baxmx[4], 999.0);
  EXPECT_EQ(w.results.elAxmx[0], 3.0);  // method 0's cells survive for the summary tables
  EXPECT_EQ(w.results.e2Baxmx[0], 4.0);
}

TEST(RowFields, MissingRegressionSlopeClearsItsValuesInTheBoxFormOnly) {
  for (const ResultShape shape : {ResultShape::box, ResultShape::circle}) {
    ChainStage s;
    s.finalPass(3, {}, 43.0, 13.0, 9.0);
    ProcessWork& w = s.work();
    withUncertainties(w);
    DisIntState& d = w.chain.disInt;
    DisIntFit& missing = d.centre[kDisIntEpicentre].doughnutCentral;
    // A slope of 999 marks the fit as missing. The intercept, the bootstrap deviation and the slot
    // mean then become 999 in the box form, while the circle form leaves 7.0, 0.01 and 0.5
    // untouched.
    missing.line.slope = 999.0;
    missing.line.intercept = 7.0;
    missing.bootstrapStdSlope = 0.01;
    d.slotMeans[kCentralSlope][3] = 0.5;
    DisIntFit& present = d.centre[kDisIntEpicentre].selectedLocalities;
    present.line.slope = -0.06;
    present.line.intercept = 8.5;
    prepareRowFields(s.ctx(), w, shape);
    const bool box = shape == ResultShape::box;
    EXPECT_EQ(missing.line.intercept, box ? 999.0 : 7.0);
    EXPECT_EQ(missing.bootstrapStdSlope, box ? 999.0 : 0.01);
    EXPECT_EQ(d.slotMeans[kCentralSlope][3], box ? 999.0 : 0.5);
    EXPECT_EQ(present.line.intercept, 8.5);
  }
}

TEST(RowFields, CircleSampleKeepsItsAzimuthForTheSummary) {
  ChainStage s;
  s.finalPass(0, {}, 43.0, 13.0, 9.0);
  s.makeSample(12);
  // The circle form clears azimuth uncertainties, but the azimuth of sample 12 itself is still
  // stored under its sample number in the replicates.
  s.work().chain.azimuth.faultAzimuth = 200.0;
  prepareRowFields(s.ctx(), s.work(), ResultShape::circle);
  EXPECT_EQ(s.work().replicates.azimuth[12], 200.0);
}

}  // namespace
}  // namespace quelt
