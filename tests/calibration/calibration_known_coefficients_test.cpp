// Both calibrations as the main program runs them (calibrate: COMPCO, then COMPCN), on generated
// catalogues whose coefficients are known: the attenuation law of the earthquakes' intensities and
// their magnitudes, the magnitude coefficients of an intensity class and the line of the
// magnitude/intensity pairs. A card that takes its fit matches the truth within two of its standard
// errors; a card left out keeps the values in force, and the console and "outfull.dat" say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "control/init_defaults.h"
#include "control/run_end.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "run/run_context.h"
#include "support/calibration_synthetic.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

// What a case expects of one card: its fit, or its left-out line, whose reason begins and ends so
// (the figures between come from the generated data).
struct CardExpectation {
  bool fitted = true;
  std::string reasonStart;
  std::string reasonEnd;
};

const CardExpectation kFitted{};

struct Case {
  std::string name;
  test::AttenuationLaw law;           // the intensities of the stored earthquakes
  test::SyntheticAttenuationSet set;  // their number, Ie range and magnitudes
  test::MagnitudeLaw classLaw;        // the magnitudes of the earthquakes of the coefficient class
  test::MagnitudeIntensityLine pairs;
  std::uint32_t seed = 1;
  bool onZero = false;  // the bounded refit of the attenuation ends on a = 0
  CardExpectation attlcoe, mIecatt, magcoef, mI0coef;
};

// The cards in force of a run without coefficient cards (law S).
constexpr char kAttlcoeInForce[] = "ATTLCOE   S       0.00850   1.04900     4.270";
constexpr char kMIecattInForce[] = "M-IECATT     2.46600   1.84200";
constexpr char kMI0coefInForce[] = "M-I0COEF     2.76800   0.35840";
constexpr char kClassName[] = "MAGCOEF class   5.0";

// The calibration stage after a run of the default cards with COMPCOEF and COMPCATT: one class of
// the magnitude table (5.0 <= I < 5.5), "outfull.dat" and the card copy open in "out".
struct CalibrationRun {
  // `classes`: the rows of the magnitude table, from 5.0 in steps of 0.5; only the first has
  // earthquakes.
  explicit CalibrationRun(const Case& c, int classes = 1) : console(in, out), ctx(console, folder.path()) {
    std::filesystem::create_directories(folder / "out");
    RunParameters& run = ctx.params;
    setDefaults(run, ctx.folders, ctx.catalogueCoefficientSets, ctx.bilinear);
    ctx.folders.eventCodeLetter = "S";
    run.computeMagCoefficients = true;
    run.computeAttCoefficients = true;
    run.calibrationMinCount = 5;
    run.magClassCount = classes;
    for (int k = 0; k <= classes; ++k) run.magClassIntensity[static_cast<std::size_t>(k)] = 5.0 + 0.5 * k;
    run.unitWords.outfull = kOutfullUnit;
    run.unitWords.outparm = kCardCopyUnit;
    run.outputPath = "out\\";
    run.outputPathLength = 4;
    EXPECT_EQ(ctx.units.open(kOutfullUnit, "out\\outfull.dat"), 0);
    EXPECT_EQ(ctx.units.open(kCardCopyUnit, "out\\outparm.dat"), 0);

    test::fillMagnitudeCalibration(ctx.calibration, run.calibrationCounters[kCalibrationEventCount],
                                   c.classLaw, 40, 6, 0.2, c.seed);
    test::fillMagnitudeIntensityPairs(ctx.calibration, run.calibrationCounters[kMioPairCount], c.pairs, 200,
                                      c.seed + 1);
    test::fillAttenuationStore(ctx.attenuationStore, c.law, c.set, c.seed + 2);
    run.calibrationCounters[kAttCalibrationEventCount] = ctx.attenuationStore.storedEventCount;

    calibrate(ctx);
    ctx.units.closeAll();
    cards = test::readLines(folder / "out" / "outparm.dat");
    outfull = test::readLines(folder / "out" / "outfull.dat");
    consoleLines = test::splitLines(out.str());
  }

  test::TempFolder folder;
  std::istringstream in;
  std::ostringstream out;
  Console console;
  RunContext ctx;
  Lines cards, outfull, consoleLines;
};

// The value of the first labelled report line after the line `after`.
double reportValue(const Lines& outfull, std::string_view after, std::string_view label) {
  const int from = test::findLine(outfull, after);
  EXPECT_GE(from, 0) << after;
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < outfull.size(); ++i) {
    if (outfull[i].starts_with(label)) return std::stod(outfull[i].substr(label.size()));
  }
  ADD_FAILURE() << label << " after " << after;
  return NAN;
}

// The card that begins with `keyword`; empty when there is none.
std::string card(const Lines& cards, std::string_view keyword) {
  const Lines found = test::linesStartingWith(cards, keyword);
  EXPECT_LE(found.size(), 1U) << keyword;
  return found.empty() ? std::string() : found.front();
}

void expectNear(double value, double truth, double stdError, std::string_view what) {
  EXPECT_TRUE(std::isfinite(stdError)) << what;
  // Two standard errors, and the last decimal of the card.
  EXPECT_LE(std::abs(value - truth), 2.0 * stdError + 5e-6)
      << what << ": " << value << " +- " << stdError << ", truth " << truth;
}

// A card left out: its line once on the console and once in "outfull.dat", the reason as expected,
// and what a run that reads the cards does (a row of the default MAGCOEF table has no s and w; when
// no class is fitted no MAGCOEF card is written and the default table stays in force).
void expectLeftOut(const CalibrationRun& run, std::string_view what, const CardExpectation& expected,
                   std::string_view outfullTail = "the card keeps the values in force",
                   std::string_view consoleTail = "the card keeps the values in force") {
  const std::string head = " " + std::string(what) + " left out: ";
  for (const Lines* lines : {&run.consoleLines, &run.outfull}) {
    const std::string tail = "; " + std::string(lines == &run.outfull ? outfullTail : consoleTail);
    const Lines found = test::linesStartingWith(*lines, head);
    ASSERT_EQ(found.size(), 1U) << what << (lines == &run.outfull ? " in outfull.dat" : " on the console");
    const std::string& line = found.front();
    ASSERT_TRUE(line.ends_with(tail)) << line;
    const std::string reason = line.substr(head.size(), line.size() - head.size() - tail.size());
    EXPECT_TRUE(reason.starts_with(expected.reasonStart)) << reason;
    EXPECT_TRUE(reason.ends_with(expected.reasonEnd)) << reason;
  }
}

void expectNotLeftOut(const CalibrationRun& run, std::string_view what) {
  const std::string head = " " + std::string(what) + " left out: ";
  EXPECT_TRUE(test::linesStartingWith(run.consoleLines, head).empty()) << what;
  EXPECT_TRUE(test::linesStartingWith(run.outfull, head).empty()) << what;
}

void checkAttlcoe(const CalibrationRun& run, const Case& c) {
  const std::string line = card(run.cards, "ATTLCOE");
  if (!c.attlcoe.fitted) {
    EXPECT_EQ(line, kAttlcoeInForce);
    expectLeftOut(run, "ATTLCOE", c.attlcoe);
    return;
  }
  expectNotLeftOut(run, "ATTLCOE");
  std::string keyword, letter;
  double a = 0, b = 0, h = 0, sigma = 0, aError = 0, bError = 0, hError = 0, sigmaError = 0;
  int events = 0, points = 0;
  ASSERT_EQ(readRecord(Format("(A10,A1,4X,2F10.5,F10.3,F10.5,2F10.5,F10.3,F10.5,2I7)"), line, keyword, letter,
                       a, b, h, sigma, aError, bError, hError, sigmaError, events, points),
            ReadStatus::ok)
      << line;
  EXPECT_EQ(events, c.set.events);
  if (c.onZero) {
    EXPECT_EQ(a, 0.0);
    EXPECT_GE(test::findLine(run.outfull,
                             " Parameter on bound    : Att. coeff. lin.    0.00000, lower bound of "
                             "the bounded refit"),
              0);
  }
  expectNear(a, c.law.a, aError, "ATTLCOE a");
  expectNear(b, c.law.b, bError, "ATTLCOE b");
  expectNear(h, c.law.h, hError, "ATTLCOE h");
}

void checkMIecatt(const CalibrationRun& run, const Case& c) {
  const std::string line = card(run.cards, "M-IECATT");
  if (!c.mIecatt.fitted) {
    EXPECT_EQ(line, kMIecattInForce);
    expectLeftOut(run, "M-IECATT", c.mIecatt);
    return;
  }
  expectNotLeftOut(run, "M-IECATT");
  std::string keyword;
  double intercept = 0, coefficient = 0;
  ASSERT_EQ(readRecord(Format("(A10,2F10.5)"), line, keyword, intercept, coefficient), ReadStatus::ok)
      << line;
  constexpr char kReport[] = " Mw-Ie GOR regression";
  expectNear(coefficient, c.set.magnitudeSlope, reportValue(run.outfull, kReport, " Coefficient std      :"),
             "M-IECATT d");
  expectNear(intercept, c.set.magnitudeIntercept,
             reportValue(run.outfull, kReport, " Intercept std        :"), "M-IECATT c");
}

void checkMagcoef(const CalibrationRun& run, const Case& c) {
  const Lines rows = test::linesStartingWith(run.cards, "        5.00000");
  if (!c.magcoef.fitted) {
    // No class fitted: no table, the defaults stay in force.
    EXPECT_TRUE(test::linesStartingWith(run.cards, "MAGCOEF").empty());
    EXPECT_TRUE(rows.empty());
    expectLeftOut(run, kClassName, c.magcoef, "the row in force has no s and w",
                  "the default table stays in force");
    return;
  }
  expectNotLeftOut(run, kClassName);
  ASSERT_EQ(rows.size(), 1U);
  double intensity = 0, a = 0, b = 0, cc = 0;
  ASSERT_EQ(readRecord(Format("(4F15.5)"), rows[0], intensity, a, b, cc), ReadStatus::ok) << rows[0];
  // The standard errors from the class line of the report.
  const Lines classLines = test::linesStartingWith(run.outfull, "    5.00");
  ASSERT_EQ(classLines.size(), 1U);
  double ci = 0, fa = 0, ea = 0, fb = 0, eb = 0, fc = 0, ec = 0;
  int rowCount = 0;
  ASSERT_EQ(
      readRecord(Format("(1X,F7.2,I5,3(F8.3,3X,F8.4))"), classLines[0], ci, rowCount, fa, ea, fb, eb, fc, ec),
      ReadStatus::ok)
      << classLines[0];
  expectNear(a, c.classLaw.a, ea, "MAGCOEF a");
  expectNear(b, c.classLaw.b, eb, "MAGCOEF b");
  expectNear(cc, c.classLaw.c, ec, "MAGCOEF c");
}

void checkMI0coef(const CalibrationRun& run, const Case& c) {
  const std::string line = card(run.cards, "M-I0COEF");
  if (!c.mI0coef.fitted) {
    EXPECT_EQ(line, kMI0coefInForce);
    expectLeftOut(run, "M-I0COEF", c.mI0coef);
    return;
  }
  expectNotLeftOut(run, "M-I0COEF");
  std::string keyword;
  double intercept = 0, slope = 0;
  ASSERT_EQ(readRecord(Format("(A10,2F10.3)"), line, keyword, intercept, slope), ReadStatus::ok) << line;
  constexpr char kReport[] = " Total number of earthquakes used for M-Io         200";
  // The card has three decimals.
  expectNear(slope, c.pairs.slope, reportValue(run.outfull, kReport, " Coefficient std      :") + 5e-4,
             "M-I0COEF slope");
  expectNear(intercept, c.pairs.intercept,
             reportValue(run.outfull, kReport, " Intercept std        :") + 5e-4, "M-I0COEF intercept");
}

std::vector<Case> cases() {
  // Forty earthquakes of 80 points, magnitude = 0.5 + 0.55 Ie with the errors in Ie and magnitude
  // that M-IECATT assumes; pairs over whole classes of I0 (centres 5.5 to 10.0).
  test::SyntheticAttenuationSet sound;
  sound.events = 40;
  sound.pointsPerEvent = 80;
  sound.magnitudeScatter = 0.22;
  sound.ieScatter = 0.5;
  const test::MagnitudeIntensityLine line{0.6, 0.55, 0.1, 5.25, 10.25};
  const test::MagnitudeIntensityLine noLine{5.5, 0.0, 0.3, 5.25, 10.25};
  const CardExpectation notAboveZero{false, "the coefficient d ",
                                     " over 40 earthquakes is not above zero by two standard errors"};

  std::vector<Case> list;
  Case c;
  c.name = "a sound catalogue";
  c.law = {0.004, 1.0, 8.0, 0.5};
  c.set = sound;
  c.pairs = line;
  c.attlcoe = c.mIecatt = c.magcoef = c.mI0coef = kFitted;
  c.seed = 9;
  list.push_back(c);

  // No linear term, 200 points an earthquake: the free optimum of a lies beyond 0 (in one catalogue
  // in two or three; in this one), the bounded refit ends on a = 0, the law without anelastic decay.
  c.name = "a = 0";
  c.law = {0.0, 1.5, 10.0, 0.5};
  c.set.pointsPerEvent = 200;
  c.seed = 2;
  c.onZero = true;
  list.push_back(c);

  // Every earthquake of Ie 8: the fitted Ie spread less than their error, and the pairs of the
  // magnitude relation of I0 fall in two classes.
  c.name = "Ie without spread";
  c.onZero = false;
  c.law = {0.004, 1.0, 8.0, 0.5};
  c.set = sound;
  c.set.minIe = c.set.maxIe = 8.0;
  c.set.ieScatter = 0.0;
  c.pairs.minI0 = 7.3;
  c.pairs.maxI0 = 8.0;
  c.seed = 5;
  c.mIecatt = notAboveZero;
  c.mI0coef = {false, "2 regression points for 2 parameters", ""};
  list.push_back(c);

  // Magnitudes that follow neither the intensity nor the felt area.
  c.name = "magnitudes that do not follow the intensity";
  c.set = sound;
  c.set.magnitudeIntercept = 5.5;
  c.set.magnitudeSlope = 0.0;
  c.set.magnitudeScatter = 0.3;
  c.classLaw = {5.5, 0.0, 0.0, 0.3};
  c.pairs = noLine;
  c.seed = 8;
  c.mIecatt = notAboveZero;
  c.magcoef = {false, "the felt-area slope b ",
               " over 40 earthquakes is not above zero by two standard errors"};
  c.mI0coef = {false, "the slope of the magnitude-intensity pairs ",
               " over 200 pairs from I0 5.25 up (200 earthquakes) is not above zero by two standard errors"};
  list.push_back(c);
  return list;
}

TEST(CalibrationKnownCoefficients, CardsMatchTheTruthOrAreLeftOutWithTheirReasons) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const CalibrationRun run(c);
    checkAttlcoe(run, c);
    checkMIecatt(run, c);
    checkMagcoef(run, c);
    checkMI0coef(run, c);
  }
}

// A table of the defaults (no MAGCOEF card) with one class fitted and one without earthquakes: the
// MAGCOEF card is written, the class left out with the default row, whose s and w are 0; a run that
// reads the card passes such a row over (MAGNI1), and the console says so.
TEST(CalibrationKnownCoefficients, ARowOfTheDefaultTableLeftOutIsPassedOverByTheNextRun) {
  Case c = cases().front();
  const CalibrationRun run(c, 2);
  const Lines rows = test::linesStartingWith(run.cards, "        5.50000");
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_TRUE(rows[0].ends_with("  0.0000  0.0000   0")) << rows[0];
  const int line =
      test::findLine(run.consoleLines,
                     " MAGCOEF class   5.5 left out: 0 earthquakes for 3 parameters; its card row "
                     "carries s = w = 0: a run that reads the card passes this class over");
  EXPECT_GE(line, 0);
  EXPECT_EQ(
      test::findLine(run.consoleLines,
                     " MAGCOEF:  1 of  2 classes left out, their rows carry s = w = 0: a run that reads "
                     "the card passes them over (see outfull.dat)",
                     line),
      line + 1);
  EXPECT_GE(test::findLine(run.outfull,
                           " MAGCOEF rows left out with s = w = 0: a run that reads the card passes over the "
                           "classes   5.5"),
            0);
}

}  // namespace
}  // namespace quelt
