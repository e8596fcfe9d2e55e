/*
 * Checks that the calibration stores of an interrupted run come back unchanged from the store file
 * when the run is restarted. storeEarthquake fills the stores and appends what is new to the file;
 * restartAt saves a copy of them in kept, empties them and lets openCalibrationStoreFile read the
 * file back, so kept holds the expected values. The run counters tie the steps together: they are
 * the store sizes that the append and the reopening work with. Lines of the file start with a
 * six-digit earthquake number and a record letter, which the tests use to count records or to cut
 * one short.
 */
#include "calibration/calibration_store_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calibration/storcoa.h"
#include "control/run_end.h"
#include "platform/unit_numbers.h"
#include "run/calibration_data.h"
#include "run/restart_file.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::kNotANumber;

// A calibration run in the fixture's folder, its stores filled earthquake by earthquake as
// processing fills them, and written at each earthquake's end.
class CalibrationStoreFileTest : public ::testing::Test {
 protected:
  // The output path, the empty temporary folder and the zeroed counters are set before the file is
  // opened, because opening works from the run context as it stands at that moment.
  CalibrationStoreFileTest() {
    RunParameters& run = f.run();
    run.computeMagCoefficients = true;
    run.computeAttCoefficients = true;
    run.outputPath = ".\\";
    run.outputPathLength = 2;
    f.folders().tempFolder.length = 0;
    run.calibrationCounters.fill(0);
    file = openCalibrationStoreFile(f.ctx());
  }

  // Earthquake `number`: one earthquake of each store, one pair of each kind, values that only 17
  // significant digits give back.
  void storeEarthquake(int number) {
    RunContext& ctx = f.ctx();
    RunParameters& run = f.run();
    // One third for earthquake 1 and one sixth for earthquake 2: neither has a finite binary or
    // decimal expansion, so a value written with too few digits reads back different.
    const double x = 1.0 / (3.0 * number);
    // The returned index is the earthquake's place in the per-earthquake arrays: 0 for the first
    // one stored.
    const auto i = static_cast<std::size_t>(
        beginCalibrationEvent(ctx.calibration, run.calibrationCounters[kCalibrationEventCount], ctx.console));
    ctx.calibration.eventIntensity[i] = 7.0 + x;
    ctx.calibration.eventMagnitude[i] = 5.0 + x;
    // Earthquake 1 carries a NaN and earthquake 2 the value 999.0, so both have to pass through
    // the text of the file.
    ctx.calibration.eventMagnitudeSigma[i] = number == 1 ? kNotANumber : 999.0;
    ctx.calibration.classDataCount[i][3] = 4 + number;
    ctx.calibration.classRadius[i][3] = 12.0 + x;
    // About 3.3e-301 for earthquake 1: a three-digit exponent, which the written field must have
    // room for.
    ctx.calibration.classWeight[i][3] = 1e-300 * x;
    storeMagnitudeIntensityPair(ctx.calibration, CalibrationPairKind::magnitudeCoefficients,
                                run.calibrationCounters[kMioPairCount], 5.0 + x, 7.5, number, ctx.console);
    // The intensity differs from the 7.5 of the pair above, so values swapped between the two
    // kinds of pair would show in the comparison.
    storeMagnitudeIntensityPair(ctx.calibration, CalibrationPairKind::attenuation,
                                run.calibrationCounters[kAttMioPairCount], 5.0 + x, 8.0 - x, number,
                                ctx.console);
    const std::vector<double> distances = {0.0, 10.0 + x, 123.456789012345678};
    const std::vector<double> intensities = {8.0, 7.5, 4.0 + x};
    AttenuationEventInput in;
    in.epicentreLat = 43.0 + x;
    in.epicentreLon = -12.0 - x;
    in.pointCount = 3;
    in.year = 1900 + number;
    in.month = 9;
    in.day = 26;
    in.hour = 9;
    in.minute = 40;
    in.second = 25;
    // The comma, the blank and the apostrophe would upset a reader that splits the record on
    // separators or takes quotes as delimiters.
    in.locality = "Umbria-Marche, d'Arco";
    in.distances = distances;
    in.intensities = intensities;
    in.epicentralIntensity = 8.0 + x;
    in.magnitude = 5.0 + x;
    in.magnitudeError = 0.1 * x;
    STORCOA(ctx.attenuationStore, run.calibrationCounters[kAttCalibrationEventCount], in, ctx.console);
    // The marker differs between the earthquakes so that a restart shows which one's marker it
    // took back.
    ctx.folders.eventCodeLetter = number == 1 ? "V" : "S";
    // Comes last, once the stores, their counters and the marker are complete for this earthquake.
    appendCalibrationStores(ctx, file, number);
  }

  // A restart of the run: the stores empty as processing starts them, the counters of the
  // interrupted earthquake, and the file read back.
  void restartAt(int eventNumber, int dataCount) {
    RunContext& ctx = f.ctx();
    // The copy has to be taken before the stores are emptied below; it is what the tests compare
    // the restored values with.
    const CalibrationData written = ctx.calibration;
    kept = {written, ctx.attenuationStore};
    // The unit is closed first so that the text is in the file and the unit is free to be opened
    // again.
    ctx.units.close(kCalibrationStoreUnit);
    ctx.calibration = CalibrationData{};
    ctx.attenuationStore = AttenuationCalibrationData{};
    // The marker is set to "S" here, so a "V" found after the restart can only have come from the
    // file.
    ctx.folders.eventCodeLetter = "S";
    f.run().calibrationCounters.fill(0);
    f.run().restartMode = true;
    // The interrupted earthquake and its data count decide what is kept: (2, 3) drops earthquake
    // 2, which is processed again, while (2, -1) keeps it.
    f.run().restartCounters[RestartFile::N_EVENT] = eventNumber;
    f.run().restartCounters[RestartFile::N_DATA] = dataCount;
    file = openCalibrationStoreFile(ctx);
  }

  test::RunFixture f;
  CalibrationStoreFile file;
  struct {
    CalibrationData calibration;
    AttenuationCalibrationData attenuation;
  } kept;
};

// A NaN is unequal to itself, so two NaN values are accepted as the same explicitly; other values
// must match exactly, with no tolerance.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST_F(CalibrationStoreFileTest, ARestartTakesBackTheEarlierEarthquakesToTheLastBit) {
  storeEarthquake(1);
  storeEarthquake(2);
  restartAt(2, 3);  // earthquake 2 is processed again

  const RunContext& ctx = f.ctx();
  const CalibrationData& c = ctx.calibration;
  // Two earthquakes were written but the second was interrupted, so each of the four counters
  // comes back as 1.
  EXPECT_EQ(f.run().calibrationCounters, (std::array<int, 4>{1, 1, 1, 1}));
  // The handle starts from the counts just read back, so the next append continues after
  // earthquake 1 instead of writing it again.
  EXPECT_EQ(file.written, f.run().calibrationCounters);
  ASSERT_EQ(c.eventIntensity.size(), 1u);
  EXPECT_EQ(c.eventIntensity[0], kept.calibration.eventIntensity[0]);
  EXPECT_EQ(c.eventMagnitude[0], kept.calibration.eventMagnitude[0]);
  EXPECT_TRUE(std::isnan(c.eventMagnitudeSigma[0]));
  EXPECT_EQ(c.classDataCount[0], kept.calibration.classDataCount[0]);
  EXPECT_EQ(c.classRadius[0], kept.calibration.classRadius[0]);
  EXPECT_EQ(c.classWeight[0], kept.calibration.classWeight[0]);
  EXPECT_EQ(c.mioMagnitude[0], kept.calibration.mioMagnitude[0]);
  EXPECT_EQ(c.attMioIntensity[0], kept.calibration.attMioIntensity[0]);
  // Each pair keeps the earthquake it comes from.
  EXPECT_EQ(c.mioEarthquake, std::vector<int>{1});
  EXPECT_EQ(c.attMioEarthquake, std::vector<int>{1});

  const AttenuationCalibrationData& a = ctx.attenuationStore;
  const AttenuationCalibrationEvent& e = a.events.at(0);
  const AttenuationCalibrationEvent& w = kept.attenuation.events.at(0);
  EXPECT_EQ(a.storedEventCount, 1);
  EXPECT_EQ(a.events.size(), 1u);
  EXPECT_EQ(e.locality.view(), w.locality.view());
  EXPECT_EQ(e.year, 1901);
  EXPECT_EQ(e.second, 25);
  for (const auto& [got, want] : {std::pair{e.epicentreLat, w.epicentreLat},
                                  {e.epicentreLon, w.epicentreLon},
                                  {e.epicentralIntensity, w.epicentralIntensity},
                                  {e.magnitude, w.magnitude},
                                  {e.magnitudeError, w.magnitudeError}}) {
    EXPECT_TRUE(same(got, want)) << got << " " << want;
  }
  ASSERT_EQ(e.mdpCount, 3);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(a.distance(0, j), kept.attenuation.distance(0, j));
    EXPECT_EQ(a.intensity(0, j), kept.attenuation.intensity(0, j));
  }
  EXPECT_EQ(a.largestMdpCount, 3);
  EXPECT_EQ(ctx.folders.eventCodeLetter.view(), "V");  // the marker of earthquake 1

  // The resumed run writes earthquake 2 again after earthquake 1: the file holds each once.
  storeEarthquake(2);
  // The unit is still open, so its buffered lines must reach the disk before the file is read by
  // name.
  f.ctx().units.flushAll();
  int first = 0;
  int second = 0;
  for (const std::string& line : test::splitLines(test::readFile(f.path(kCalibrationStoreName)))) {
    first += line.starts_with("000001 C") ? 1 : 0;
    second += line.starts_with("000002 C") ? 1 : 0;
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(CalibrationStoreFileTest, AfterTheProcessingEveryEarthquakeComesBackAndABrokenTailIsCut) {
  storeEarthquake(1);
  storeEarthquake(2);
  f.ctx().units.close(kCalibrationStoreUnit);
  // A run killed while it wrote the points of an attenuation earthquake.
  std::string text = test::readFile(f.path(kCalibrationStoreName));
  // The last point record of earthquake 2 is cut 20 characters after its start, which leaves a
  // line begun but not finished.
  const std::size_t lastPoint = text.rfind("000002 D");
  test::writeFile(f.path(kCalibrationStoreName), text.substr(0, lastPoint + 20));
  restartAt(2, -1);  // the processing was over: no earthquake is processed again

  // The third counter is that of the attenuation earthquakes. It falls to 1 because the points of
  // earthquake 2 are incomplete, while the other records of that earthquake were whole and still
  // count 2.
  EXPECT_EQ(f.run().calibrationCounters, (std::array<int, 4>{2, 2, 1, 2}));
  EXPECT_EQ(f.ctx().attenuationStore.events.size(), 1u);
  EXPECT_EQ(f.ctx().calibration.eventMagnitudeSigma[1], 999.0);
  f.ctx().units.flushAll();
  // The incomplete earthquake must be gone from the file as well as from the store, or a later
  // append would follow a broken record.
  for (const std::string& line : test::splitLines(test::readFile(f.path(kCalibrationStoreName)))) {
    EXPECT_FALSE(line.starts_with("000002 A") || line.starts_with("000002 D")) << line;
  }
}

TEST_F(CalibrationStoreFileTest, ANewRunStartsTheFileEmptyAndTheCompleteEndRemovesIt) {
  storeEarthquake(1);
  f.ctx().units.close(kCalibrationStoreUnit);
  // Restart mode was not set in this test, so opening discards the records of the earlier run
  // instead of reading them.
  file = openCalibrationStoreFile(f.ctx());  // a new run in the same folder
  EXPECT_EQ(test::readFile(f.path(kCalibrationStoreName)), "");
  endOfRun(f.ctx());  // the complete end of the run
  EXPECT_FALSE(std::filesystem::exists(f.path(kCalibrationStoreName)));
}

}  // namespace
}  // namespace quelt
