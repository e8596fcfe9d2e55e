// The calibration stage as the main program runs it: COMPCO and COMPCN on the run context, with
// the card copy and "Ie_values_eqk_Header_data.dat" in the output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "control/run_end.h"
#include "platform/unit_numbers.h"
#include "run/run_context.h"
#include "support/calibration_synthetic.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// A run context as the main program leaves it for the calibration stage: "outfull.dat" and the
// card copy open in the output folder "out", the law letter and the event marker E.
struct StageRun {
  StageRun() : console(in, out), ctx(console, folder.path()) {
    std::filesystem::create_directories(folder / "out");
    RunParameters& run = ctx.params;
    run.unitWords.outfull = kOutfullUnit;
    run.unitWords.outparm = kCardCopyUnit;
    run.outputPath = "out\\";
    run.outputPathLength = kOutfullUnit;
    ctx.folders.lawLetter = "E";
    ctx.folders.eventCodeLetter = "E";
    EXPECT_EQ(ctx.units.open(kOutfullUnit, "out\\outfull.dat"), 0);
    EXPECT_EQ(ctx.units.open(kCardCopyUnit, "out\\outparm.dat"), 0);
  }

  test::TempFolder folder;
  std::istringstream in;
  std::ostringstream out;
  Console console;
  RunContext ctx;
};

TEST(CalibrationStage, BothCalibrationsAppendTheirCardsInOrder) {
  StageRun stage;
  const test::TempFolder& folder = stage.folder;
  Console& console = stage.console;
  const std::ostringstream& out = stage.out;
  RunContext& ctx = stage.ctx;
  RunParameters& run = ctx.params;
  run.computeMagCoefficients = true;
  run.computeAttCoefficients = true;
  run.calibrationMinCount = 5;
  run.magClassCount = 1;
  run.magClassIntensity[0] = 5.0;
  run.magClassIntensity[1] = 5.5;
  ctx.units.writeLine(kCardCopyUnit, "COMPCOEF");  // the copied cards come first

  test::fillMagnitudeCalibration(ctx.calibration, run.calibrationCounters[kCalibrationEventCount],
                                 test::MagnitudeLaw{}, 50, 6, 0.2, 7u);
  int& pairs = run.calibrationCounters[kMioPairCount];
  for (int p = 0; p < 40; ++p) {
    storeMagnitudeIntensityPair(ctx.calibration, CalibrationPairKind::magnitudeCoefficients, pairs,
                                4.0 + 0.05 * p, 5.0 + 0.1 * p, p + 1, console);
  }
  test::SyntheticAttenuationSet set;
  set.events = 20;
  set.pointsPerEvent = 30;
  test::fillAttenuationStore(ctx.attenuationStore, test::AttenuationLaw{}, set, 99u);
  run.calibrationCounters[kAttCalibrationEventCount] = ctx.attenuationStore.storedEventCount;

  calibrate(ctx);
  ctx.units.closeAll();

  const std::vector<std::string> cards = test::readLines(folder / "out" / "outparm.dat");
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_EQ(cards[0], "COMPCOEF");
  EXPECT_EQ(cards[1], "MAGCOEF       1");
  EXPECT_EQ(cards[2].substr(0, 15), "        5.00000");
  EXPECT_EQ(cards[3].substr(0, 10), "M-I0COEF  ");
  EXPECT_EQ(cards[4].substr(0, 11), "ATTLCOE   E");
  EXPECT_EQ(cards[5].substr(0, 10), "M-IECATT  ");
  EXPECT_NE(run.magClassCoefficients[0][kMagCoefB], 0.0);

  const std::vector<std::string> table = test::readLines(folder / "out" / "Ie_values_eqk_Header_data.dat");
  ASSERT_EQ(table.size(), 21u);
  EXPECT_EQ(table[1].substr(0, 10), "    1 1900");
  EXPECT_EQ(ctx.likelihood.tableUnit, kIeValuesUnit);
  EXPECT_EQ(ctx.likelihood.usedEventCount, 20);

  const std::string console_text = out.str();
  EXPECT_NE(console_text.find(" Computing Sibol et. al. (1987) magnitude coefficients ..."),
            std::string::npos);
  EXPECT_NE(
      console_text.find(" Computing Pasolini et. al. (2008) attenuation and magnitude coefficients ..."),
      std::string::npos);
}

// A refit that ends on a bound of its box is left out: the console says so with the parameters, as
// the report does.
TEST(CalibrationStage, AnAttenuationFitOnItsBoundIsNamedOnTheConsole) {
  StageRun stage;
  RunContext& ctx = stage.ctx;
  RunParameters& run = ctx.params;
  run.computeAttCoefficients = true;
  // Intensities that grow with distance: the refit holds a and b at 0.
  test::SyntheticAttenuationSet set;
  set.events = 30;
  set.pointsPerEvent = 40;
  set.minIe = 5.0;
  set.maxIe = 6.0;
  test::fillAttenuationStore(ctx.attenuationStore, test::AttenuationLaw{0.0, -1.0, 8.0, 0.4}, set, 4242u);
  run.calibrationCounters[kAttCalibrationEventCount] = ctx.attenuationStore.storedEventCount;

  calibrate(ctx);
  ctx.units.closeAll();

  EXPECT_NE(stage.out.str().find("\n ATTLCOE left out: the bounded refit ended on a bound of its box (b); "
                                 "the card keeps the values in force\n"),
            std::string::npos)
      << stage.out.str();
  EXPECT_NE(stage.out.str().find("\n M-IECATT left out: its fitted Ie come from ATTLCOE, which is left out; "
                                 "the card keeps the values in force\n"),
            std::string::npos);
  EXPECT_GE(test::findLine(
                test::readLines(stage.folder / "out" / "outfull.dat"),
                " Parameter on bound    : Att. coeff. log.    0.00000, lower bound of the bounded refit"),
            0);
}

}  // namespace
}  // namespace quelt
