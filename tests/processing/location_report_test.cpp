// The end of the location report of methods 1 to 6, the magnitude of the fitted Ie and the store
// of the location results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"

namespace quelt {
namespace {

using test::ChainStage;

// The lines from " Rms" (or " HYPO") on.
std::vector<std::string> report(ChainStage& s) {
  // Copies the lines from whichever of the two openings comes first to the end. With neither
  // present, start equals out.end() and the result is an empty vector, which the test of a
  // discarded location relies on.
  std::vector<std::string> out = s.outfull();
  const auto start = std::find_if(out.begin(), out.end(), [](const std::string& l) {
    return l.starts_with(" HYPO with respect") || l.starts_with(" Rms (intensity degs)");
  });
  return {start, out.end()};
}

// No fit is run here: the cells get fixed numbers, so the printed text can be worked out by hand,
// e.g. a stdDev of 0.77 as "0.7700" and an attenuationA of 0.0085 as "0.850E-02".
void located(ChainStage& s, int method) {
  s.finalPass(method, {}, 43.0, 13.0, 9.0);
  LocationCells& loc = s.work().dataSet.location;
  loc.status = 2;
  loc.stdDev = 0.77;
  loc.usedCount = 5;
  loc.gap = 28.2;
  loc.nearestDistance = 1.5;
  loc.intensityError = 0.4;
  loc.attenuationA = 0.0085;
  loc.attenuationAError = 0.001;
  loc.attenuationB = 1.049;
  loc.attenuationBError = 0.1;
  loc.depth = 6.0;
  loc.dataMagnitudeMean = 5.9;
}

// The tail grows with what a method fits: nothing for 1 and 2, the intensity uncertainty for 3,
// the linear coefficient as well for 5, and the logarithmic one on top for 6.
TEST(LocationReport, LinesByMethod) {
  struct Case {
    int method;
    std::vector<std::string> tail;  // the lines after " Epicentral intensity"
  };
  const std::vector<std::string> none;
  const std::vector<std::string> unc = {" Epic. intensity unc.  :    0.40"};
  const std::vector<std::string> lin = {" Epic. intensity unc.  :    0.40", "",
                                        " Attenuation coeff.lin.:  0.850E-02",
                                        " Att. coeff.lin. unc.  :  0.100E-02"};
  // Starts from the linear lines because method 6 prints them unchanged before its own two.
  std::vector<std::string> log = lin;
  log.push_back(" Attenuation coeff.log.:  0.105E+01");
  log.push_back(" Att. coeff.log. unc.  :  0.100E+00");
  for (const Case& c : {Case{1, none}, Case{2, none}, Case{3, unc}, Case{5, lin}, Case{6, log}}) {
    // A fresh stage for each case, so that the lines of one method cannot show up in the report of
    // the next.
    ChainStage s;
    located(s, c.method);
    finishLocationReport(s.ctx(), s.work());
    // located() writes neither intensity cell, so both 9.00 values go back to the 9.0 it hands to
    // finalPass. Comparing the whole vector also proves that no comparison with method 0 is
    // printed without the OUTPUT setting.
    std::vector<std::string> expected = {
        " Rms (intensity degs)  :    0.7700",  " No. of used data      :     5",
        " Max. azim. gap (deg)  :       28.2", " Min. epic. dist. (km) :        1.5",
        " Maximum intensity     :    9.00",    " Epicentral intensity  :    9.00"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(report(s), expected) << c.method;
  }
}

TEST(LocationReport, ComparisonWithMethodZeroFromOutput4) {
  ChainStage s("OUTPUT        4\n");
  // Slot 0 holds the method-0 solution, placed 0.1 degree north of the 43.0 that located() uses.
  // At about 111.195 km per degree that is 11.1195 km; the fitted point lies to the south, hence
  // the negative first difference and the azimuth of 180.
  s.work().results.lat[0] = 43.1;
  s.work().results.lon[0] = 13.0;
  located(s, 4);
  finishLocationReport(s.ctx(), s.work());
  const std::vector<std::string> lines = report(s);
  // Stops the test here if the report is short, since the checks below index up to lines[5].
  ASSERT_GE(lines.size(), 6U);
  EXPECT_EQ(lines[0], " HYPO with respect to 0  ");
  // Four values on three descriptors: the fourth on a line of its own that repeats the text.
  EXPECT_EQ(lines[1], " Hypo. difference (km) :  -11.1195   0.0000   1.7300");
  EXPECT_EQ(lines[2], " Hypo. difference (km) :    1.7300");
  EXPECT_TRUE(lines[3].starts_with(" Epic. distance,azimuth:   11.1195"));
  EXPECT_TRUE(lines[3].ends_with("180.0000"));
  EXPECT_NEAR(s.work().chain.methodZero.distance, 11.1195, 1e-3);
  EXPECT_EQ(lines[5], " Rms (intensity degs)  :    0.7700");
}

TEST(LocationReport, IeMagnitudeAndItsUncertainty) {
  struct Case {
    double ieError;
    int used;
    double uncertainty;
  };
  // The relation of law E: M about 6.1 for Ie 9.
  for (const Case& c :
       {Case{0.4, 5, 0.423 * 0.4 / 2.0}, Case{0.0, 5, 999.0}, Case{998.0, 5, 999.0}, Case{0.4, 1, 999.0}}) {
    ChainStage s;
    s.ctx().params.mIeCoefA = 2.27;
    s.ctx().params.mIeCoefB = 0.423;
    located(s, 4);
    // Must follow located(), which sets these two cells to 0.4 and 5 itself and would overwrite
    // the case.
    s.work().dataSet.location.intensityError = c.ieError;
    s.work().dataSet.location.usedCount = c.used;
    finishLocationReport(s.ctx(), s.work());
    EXPECT_NEAR(s.work().chain.magnitudes.ieMagnitude, 2.27 + 0.423 * 9.0, 1e-9);
    EXPECT_NEAR(s.work().chain.magnitudes.ieMagnitudeUncertainty, c.uncertainty, 1e-9)
        << c.ieError << " " << c.used;
    EXPECT_NEAR(s.work().results.mtaErh[4], c.uncertainty, 1e-9);
  }
}

// The default law S gives 2.466 + 1.842 * 9 = 19.0 for Ie 9: no magnitude at all, like MAGNI2's
// magnitudes above 10, in the cells and in the bootstrap replicates.
TEST(LocationReport, IeMagnitudeAboveTenIsMissing) {
  ChainStage s;
  located(s, 4);
  // The same error and count give a finite uncertainty in the test above, so the 999.0 expected
  // here can come only from the missing magnitude.
  s.work().dataSet.location.intensityError = 0.4;
  s.work().dataSet.location.usedCount = 5;
  finishLocationReport(s.ctx(), s.work());
  EXPECT_EQ(s.work().chain.magnitudes.ieMagnitude, 0.0);
  EXPECT_EQ(s.work().chain.magnitudes.ieMagnitudeUncertainty, 999.0);
  EXPECT_EQ(s.work().results.mta[4], 0.0);
  EXPECT_EQ(s.work().results.mtaErh[4], 999.0);
}

TEST(LocationReport, DiscardedLocationStoresItsResetValues) {
  ChainStage s;
  s.finalPass(5, {}, 999.0, 999.0, 0.0);  // what the location stage leaves of a discarded fit
  LocationCells& loc = s.work().dataSet.location;
  loc.status = 0;
  loc.maxIntensity = 0.0;
  loc.usedCount = 0;
  loc.attenuationA = 0.0085;
  loc.attenuationB = 1.049;
  finishLocationReport(s.ctx(), s.work());
  const MethodResults& r = s.work().results;
  EXPECT_EQ(r.lat[5], 999.0);
  EXPECT_EQ(r.nep[5], 0);
  EXPECT_EQ(r.i0[5], 0.0);
  // The coefficient is stored as it stands in the cells even though the fit was discarded; only
  // its error is marked missing.
  EXPECT_EQ(r.aatt[5], 0.0085);
  EXPECT_EQ(r.aattErh[5], 999.0);
  EXPECT_EQ(r.mta[5], 0.0);
  EXPECT_EQ(r.mtaErh[5], 999.0);
  EXPECT_TRUE(report(s).empty());  // no report lines of its own

  ChainStage sample;
  sample.finalPass(5, {}, 999.0, 999.0, 0.0);
  sample.makeSample(9);
  // Primed with a nonzero value, so that the zero checked below must have been written by the
  // call.
  sample.work().replicates.meanMagnitude[9] = 4.0;
  finishLocationReport(sample.ctx(), sample.work());
  EXPECT_EQ(sample.work().replicates.meanMagnitude[9], 0.0);
  EXPECT_EQ(sample.work().replicates.ieMagnitude[9], 0.0);
  EXPECT_EQ(sample.work().results.lat[5], 999.0);
}

}  // namespace
}  // namespace quelt
