// Calibrations on thin data, through the real binary: both calibrations (COMPCOEF, COMPCATT) over
// earthquakes of one magnitude, over five earthquakes of one data point each and over two
// earthquakes. No card of "outparm.dat" comes from a relation that is no fit: each keeps the values
// in force, and "outfull.dat" and the console say why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/calibration_synthetic.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

constexpr char kLeftOutCards[] = "OUTFOLDER RUN\nOUTPUT    1\nCOMPCOEF\nCOMPCATT\n";
// The cards in force without coefficient cards (law S, the defaults).
const Lines kCardsInForce = {"M-I0COEF     2.76800   0.35840",
                             "ATTLCOE   S       0.00850   1.04900     4.270",
                             "M-IECATT     2.46600   1.84200"};

// The cards of the run, the copied ones (before the calibrations) left aside.
Lines calibratedCards(const test::ProcessRun& run) {
  Lines cards;
  for (const std::string& line : run.lines("RUN/outparm.dat")) {
    if (line.starts_with("MAGCOEF") || line.starts_with("M-I0COEF") || line.starts_with("ATTLCOE") ||
        line.starts_with("M-IECATT") || line.starts_with(" "))
      cards.push_back(line);
  }
  return cards;
}

// The report of the attenuation fit: from "Attenuation function" to the validation.
Lines attenuationReport(const Lines& out) {
  const int from = test::findLine(out, " Attenuation function");
  const int to = test::findLine(out, " Validation according to Albarello and D'Amico (2005,BSSA)", from);
  if (from < 0 || to < 0) return {};
  return Lines(out.begin() + from, out.begin() + to);
}

void expectRelationLeftOut(const test::ProcessRun& run,
                           const std::vector<std::pair<std::string, std::string>>& cards) {
  const Lines out = run.lines("RUN/outfull.dat");
  for (const auto& [card, reason] : cards) {
    EXPECT_GE(test::findLine(out, test::leftOutLine(card, reason)), 0) << card << ": " << reason;
    EXPECT_EQ(test::countLines(run.result().out, test::leftOutLine(card, reason)), 1)
        << card << ": " << reason;
  }
  // No field of asterisks in the report of the attenuation fit (large errors included).
  const Lines report = attenuationReport(out);
  ASSERT_FALSE(report.empty());
  for (const std::string& line : report) EXPECT_EQ(line.find("**"), std::string::npos) << line;
}

TEST(CalibrationLeftOutE2E, EveryEarthquakeOfOneMagnitude) {
  // Forty earthquakes of one attenuation law (a fit inside its box), all of magnitude 5.5.
  std::vector<test::InputEvent> events = test::attenuationCalibrationEvents();
  for (test::InputEvent& event : events) event.magnitude = 5.5;
  test::ProcessRun run(kLeftOutCards, events);
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines cards = calibratedCards(run);
  // MAGCOEF is not written (no class fitted, the defaults stay); ATTLCOE takes its fit.
  ASSERT_EQ(cards.size(), 3U);
  EXPECT_EQ(cards[0], kCardsInForce[0]);
  EXPECT_EQ(cards[1].size(), 109U);
  EXPECT_EQ(cards[1].substr(0, 11), "ATTLCOE   S");
  EXPECT_EQ(cards[2], kCardsInForce[2]);
  expectRelationLeftOut(run, {{"M-I0COEF", "no spread: every intensity class has the same mean magnitude"},
                              {"M-IECATT", "no spread: every earthquake has the same magnitude"}});
  const Lines out = run.lines("RUN/outfull.dat");
  // No class fitted and no MAGCOEF card: the default table stays in force.
  const std::string magcoef =
      " MAGCOEF class   6.0 left out: no spread: every earthquake has the same magnitude; ";
  EXPECT_GE(test::findLine(out, magcoef + "the row in force has no s and w"), 0);
  EXPECT_EQ(test::countLines(run.result().out, magcoef + "the default table stays in force"), 1);
  EXPECT_NE(run.result().out.find(" MAGCOEF not written: no class fitted; the default table stays in force"),
            std::string::npos);
}

TEST(CalibrationLeftOutE2E, FiveEarthquakesOfOnePoint) {
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 5; ++k) {
    test::InputEvent event;
    event.year = 1900 + k;
    event.locality = "One point " + std::to_string(k + 1);
    event.magnitude = 5.0 + 0.3 * k;
    event.points = {{42.0 + 0.1 * k, 12.0 + 0.1 * k, 7.0 + 0.5 * k, "Place"}};
    events.push_back(event);
  }
  test::ProcessRun run(kLeftOutCards, events);
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  EXPECT_EQ(calibratedCards(run), kCardsInForce);
  expectRelationLeftOut(run, {{"ATTLCOE", "5 intensity data for 4 parameters and 5 earthquake levels"},
                              {"M-IECATT", "its fitted Ie come from ATTLCOE, which is left out"}});
}

TEST(CalibrationLeftOutE2E, TwoEarthquakes) {
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 2; ++k) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 42.0 + 0.3 * k, .longitude = 12.0 + 0.3 * k, .intensity = 7.0 + k},
        {.count = 10, .noise = 0.3, .seed = 20u + static_cast<unsigned>(k)});
    test::InputEvent event = test::syntheticEvent(quake, "Pair " + std::to_string(k + 1), 1900 + k);
    event.magnitude = 5.0 + 0.6 * k;
    events.push_back(event);
  }
  test::ProcessRun run(kLeftOutCards, events);
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  EXPECT_EQ(calibratedCards(run), kCardsInForce);
  const Lines out = run.lines("RUN/outfull.dat");
  const Lines bounds = test::linesStartingWith(out, " Parameter on bound    : ");
  ASSERT_FALSE(bounds.empty());
  const Lines attlcoe = test::linesStartingWith(out, " ATTLCOE left out: ");
  ASSERT_EQ(attlcoe.size(), 1U);
  EXPECT_TRUE(attlcoe[0].starts_with(" ATTLCOE left out: the bounded refit ended on a bound of its box ("))
      << attlcoe[0];
  expectRelationLeftOut(run, {{"M-IECATT", "its fitted Ie come from ATTLCOE, which is left out"},
                              {"M-I0COEF", "1 regression point for 2 parameters"}});
}

}  // namespace
}  // namespace quelt
