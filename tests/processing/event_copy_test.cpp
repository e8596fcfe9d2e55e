#include "processing/event_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "control/init_defaults.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/scratch_records.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

struct CopyFixture : ::testing::Test {
  CopyFixture() {
    setMainProgramDefaults(f.run(), f.folders());
    setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
    EXPECT_EQ(f.ctx().units.open(kOutfullUnit, "outfull.dat"), 0);
    f.run().unitWords.outfull = kOutfullUnit;
  }
  test::RunFixture f;
  std::unique_ptr<ProcessWork> owner = std::make_unique<ProcessWork>();
  ProcessWork& work = *owner;
};

TEST_F(CopyFixture, LaterMethodsGetOnlyHalfDegreePointsAboveTheLowerBound) {
  EventWork& event = work.event;
  event.methodZeroLatitude = 43.0;
  event.methodZeroLongitude = 13.0;
  event.methodZeroIntensity = 9.0;
  const RunParameters& run = f.run();                                // INTRANGE 2.0 to 12.0
  EXPECT_FALSE(laterMethodPoint(run, 'S', event, 43.1, 13.1, 2.0));  // the lower bound is excluded
  EXPECT_TRUE(laterMethodPoint(run, 'S', event, 43.1, 13.1, 2.5));
  EXPECT_FALSE(laterMethodPoint(run, 'S', event, 43.1, 13.1, 5.3));  // not a half degree
  EXPECT_FALSE(laterMethodPoint(run, 'S', event, 0.0, 13.1, 6.0));
  EXPECT_FALSE(laterMethodPoint(run, 'X', event, 43.1, 13.1, 6.0));  // no law: no point
  EXPECT_TRUE(laterMethodPoint(run, 'e', event, 43.1, 13.1, 6.0));
  // Law S: the method-0 Ie minus the bilinear decrement at the distance must be 4 or more.
  EXPECT_FALSE(laterMethodPoint(run, 'S', event, 46.0, 13.0, 6.0));
  EXPECT_TRUE(laterMethodPoint(run, 'E', event, 46.0, 13.0, 6.0));
  event.methodZeroLatitude = 999.0;
  EXPECT_FALSE(laterMethodPoint(run, 'E', event, 43.1, 13.1, 6.0));
}

// The header of the later-method copy states the number of points it writes, so the data set read
// back holds every one of them.
TEST_F(CopyFixture, LaterMethodCopyStatesTheCountItWrites) {
  EventWork& event = work.event;
  event.eventId = 7;
  event.eventDataCount = 4;
  event.methodZeroLatitude = 43.0;
  event.methodZeroLongitude = 13.0;
  event.methodZeroIntensity = 8.0;
  event.header.dataCount = 3;  // the used count of method 0, which the copy does not take
  DataPoints& p = event.points;
  const double intensity[4] = {7.0, 5.3, 6.5, 2.0};
  for (int i = 0; i < 4; ++i) {
    p.latitude[i] = 43.0 + 0.01 * i;
    p.longitude[i] = 13.0;
    p.intensity[i] = intensity[i];
  }
  p.count = 4;
  ASSERT_EQ(copyEventForLaterMethods(f.ctx(), work), Flow::next);
  std::string line;
  ASSERT_TRUE(f.ctx().units.readLine(kLaterEventCopyUnit, line));
  int id = 0;
  EventHeader header;
  ASSERT_TRUE(readDataSetHeader(line, work.setup.scratch, id, header));
  EXPECT_EQ(id, 7);
  EXPECT_EQ(header.dataCount, 2);
  int records = 0;
  while (f.ctx().units.readLine(kLaterEventCopyUnit, line)) ++records;
  EXPECT_EQ(records, 2);
}

TEST_F(CopyFixture, BootstrapDecisionCountsSamples) {
  RunParameters& run = f.run();
  run.bootstrapEnabled = true;
  run.bootstrapDataFactor = 0.5;
  run.bootstrapMinData = 10;
  work.setup.bootstrapBaseSamples = 50;
  work.event.usableDataCount = 25;
  decideBootstrap(f.ctx(), work);
  EXPECT_EQ(run.bootstrapSamples, 62);
  EXPECT_TRUE(run.bootstrapActive);
  EXPECT_FALSE(work.pass.finalPass);

  run.bootstrapDataFactor = 3.0;
  work.event.usableDataCount = 2000;
  decideBootstrap(f.ctx(), work);
  EXPECT_EQ(run.bootstrapSamples, 5000);

  work.event.usableDataCount = 9;
  decideBootstrap(f.ctx(), work);
  EXPECT_EQ(run.bootstrapSamples, 0);
  EXPECT_FALSE(run.bootstrapActive);
  EXPECT_TRUE(work.pass.finalPass);
  EXPECT_TRUE(work.pass.bootstrapSkipped);
  f.ctx().units.close(kOutfullUnit);
  const std::string out = test::readFile(f.path("outfull.dat"));
  EXPECT_EQ(out,
            " Bootstrap sample size :    62\n\n"
            " Btstrp size reduced to:  5000\n\n Bootstrap sample size :  5000\n\n"
            " Bootstrap sample size :     0\n\n");

  // "sel": an earthquake whose date is not listed gets no samples.
  run.bootstrapSelection = "sel";
  run.bootstrapEventCount = 1;
  run.bootstrapEventDates[0] = {1781, 6, 3, 21, 10};
  work.event.usableDataCount = 25;
  work.event.header.year = 1782;
  decideBootstrap(f.ctx(), work);
  EXPECT_EQ(run.bootstrapSamples, 0);
  EXPECT_TRUE(work.pass.finalPass);
  EXPECT_FALSE(work.pass.bootstrapSkipped);
}

}  // namespace
}  // namespace quelt
