// The magnitude calibration of a whole run over a handful of earthquakes: nothing in outparm.dat
// that is not a result, and outparm.dat read back as the cards of a second run gives the
// magnitudes of the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

std::vector<test::InputEvent> fourEarthquakes() {
  std::vector<test::InputEvent> events;
  const double magnitudes[4] = {6.3, 5.9, 5.2, 4.8};
  const double intensities[4] = {7.0, 7.5, 8.5, 9.0};
  for (int i = 0; i < 4; ++i) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 42.0 + i, .longitude = 12.0 + 0.5 * i, .intensity = intensities[i]},
        {.count = 30 + 5 * i, .seed = static_cast<std::uint64_t>(60 + i)});
    test::InputEvent event = test::syntheticEvent(quake, "Quake " + std::to_string(i + 1), 1900 + 10 * i);
    event.magnitude = magnitudes[i];
    events.push_back(event);
  }
  return events;
}

// Four earthquakes are too few for any class of the magnitude table (three coefficients each) and
// give a magnitude-intensity line that falls with intensity: every card keeps the values in force,
// the report and the console say why, and a second run on the cards of outparm.dat computes the
// same magnitudes and writes the same cards.
TEST(CompcoE2E, FourEarthquakesLeaveTheCardsInForce) {
  test::ProcessRun first("OUTFOLDER RUN\nOUTPUT    1\nCOMPCOEF\n", fourEarthquakes());
  ASSERT_EQ(first.runBinary().exitStatus, 0) << first.result().out;
  const Lines cards = first.lines("RUN/outparm.dat");
  for (const std::string& card : cards) EXPECT_EQ(card.find("NaN"), std::string::npos) << card;
  // The default table stays in force (no MAGCOEF card); M-I0COEF carries the default relation.
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards.back(), "M-I0COEF     2.76800   0.35840");
  EXPECT_TRUE(test::linesStartingWith(cards, "MAGCOEF").empty());

  const Lines out = first.lines("RUN/outfull.dat");
  EXPECT_EQ(test::linesStartingWith(out, " MAGCOEF class ").size(), 10U);  // every class of the default table
  // The console names them too.
  EXPECT_EQ(test::linesStartingWith(test::splitLines(first.result().out), " MAGCOEF class ").size(), 10U);
  EXPECT_GE(
      test::findLine(out,
                     " MAGCOEF class   4.0 left out: 3 earthquakes for 3 parameters; the row in force has "
                     "no s and w"),
      0);
  EXPECT_GE(test::findLine(out,
                           " M-I0COEF left out: magnitude falls with intensity (slope below zero): the slope "
                           "of the magnitude-intensity pairs -0.53333 +- 0.10000 over 4 pairs from I0 5.25 "
                           "up (4 earthquakes); "
                           "the card keeps the values in force"),
            0);
  EXPECT_NE(
      first.result().out.find(" MAGCOEF not written: no class fitted; the default table stays in force"),
      std::string::npos);
  EXPECT_NE(first.result().out.find(" M-I0COEF left out: magnitude falls with intensity"), std::string::npos);

  // outparm.dat as the cards of a second run over the same earthquakes.
  std::string again;
  for (const std::string& card : cards) again += test::rtrim(card) + "\n";
  test::ProcessRun second(again, fourEarthquakes());
  ASSERT_EQ(second.runBinary().exitStatus, 0) << second.result().out;
  EXPECT_EQ(second.lines("RUN/outsummary_new.dat"), first.lines("RUN/outsummary_new.dat"));
  EXPECT_EQ(second.lines("RUN/outsummary_new.xls"), first.lines("RUN/outsummary_new.xls"));
  const Lines out2 = second.lines("RUN/outfull.dat");
  for (const std::string_view label : {" Moment magnitude      : ", " Magnitude (from I0)   : "}) {
    EXPECT_FALSE(test::linesStartingWith(out, label).empty());
    EXPECT_EQ(test::linesStartingWith(out2, label), test::linesStartingWith(out, label)) << label;
  }
  EXPECT_EQ(second.lines("RUN/outparm.dat"), cards);
}

// With ATTLOC an earthquake gives a magnitude-intensity pair for each of its solutions (method 1
// besides method 0): the slope tested is that of the pairs, counted as pairs, and the earthquakes
// they come from are counted apart.
TEST(CompcoE2E, TheSlopeTestedIsThatOfThePairsOfEverySolution) {
  test::ProcessRun run("OUTFOLDER RUN\nOUTPUT    1\nCOMPCOEF\nATTLOC\n", fourEarthquakes());
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines out = run.lines("RUN/outfull.dat");
  EXPECT_GE(test::findLine(out, " Total number of earthquakes used for M-Io           6"), 0);
  EXPECT_GE(test::findLine(out,
                           " M-I0COEF left out: magnitude falls with intensity (slope below zero): the slope "
                           "of the magnitude-intensity pairs -0.25485 +- 0.08889 over 6 pairs from I0 5.25 "
                           "up (4 earthquakes); "
                           "the card keeps the values in force"),
            0);
}

// An earthquake of I0 below 5.25 gives a pair that the run counts but that no regression class
// holds: the slope is tested over the pairs from I0 5.25 up, and the words say so.
TEST(CompcoE2E, OnlyThePairsFromI0Of5Point25UpEnterTheTest) {
  std::vector<test::InputEvent> events = fourEarthquakes();
  const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
      {.latitude = 46.0, .longitude = 14.0, .intensity = 4.5}, {.count = 50, .seed = 64});
  test::InputEvent low = test::syntheticEvent(quake, "Quake 5", 1940);
  low.magnitude = 4.4;
  events.push_back(low);
  test::ProcessRun run("OUTFOLDER RUN\nOUTPUT    1\nCOMPCOEF\n", events);
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines out = run.lines("RUN/outfull.dat");
  EXPECT_GE(test::findLine(out, " Total number of earthquakes used for M-Io           5"), 0);
  EXPECT_GE(
      test::findLine(out,
                     " M-I0COEF left out: magnitude falls with intensity (slope below zero): the slope "
                     "of the magnitude-intensity pairs -0.53333 +- 0.10000 over 4 pairs from I0 5.25 up "
                     "(4 earthquakes); the card keeps the values in force"),
      0);
}

}  // namespace
}  // namespace quelt
