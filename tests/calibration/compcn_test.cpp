#include "calibration/compcn.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calibration/storcoa.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "support/calibration_synthetic.h"
#include "support/test_support.h"

namespace quelt {
namespace {

class CompcnTest : public ::testing::Test {
 protected:
  CompcnTest() : console(in, out) {}

  AttenuationCalibrationResult run(char law, char marker) {
    FileUnits units(folder.path());
    units.open(kOutfullUnit, "outfull.dat");
    units.open(kCardCopyUnit, "outparm.dat");
    likelihood.tableUnit = kIeValuesUnit;
    units.open(likelihood.tableUnit, "Ie_values_eqk_Header_data.dat");
    AttenuationCalibrationResult r =
        COMPCN(law, marker, kOutfullUnit, kCardCopyUnit, 1, store, likelihood, units, console, inForce);
    units.closeAll();
    outfull = test::readLines(folder / "outfull.dat");
    cards = test::readLines(folder / "outparm.dat");
    table = test::readLines(folder / "Ie_values_eqk_Header_data.dat");
    return r;
  }

  // One earthquake with the given points through STORCOA.
  void addEvent(const std::vector<double>& distances, const std::vector<double>& intensities, double ie,
                double magnitude, double magnitudeError = 0.3) {
    AttenuationEventInput input;
    input.epicentreLat = 43.0;
    input.epicentreLon = 12.5;
    input.pointCount = static_cast<int>(distances.size());
    input.year = 1915;
    input.month = 1;
    input.day = 13;
    input.hour = 6;
    input.minute = 52;
    input.second = 0;
    input.locality = "Marsica";
    input.distances = distances;
    input.intensities = intensities;
    input.epicentralIntensity = ie;
    input.magnitude = magnitude;
    input.magnitudeError = magnitudeError;
    STORCOA(store, storeCount, input, console);
  }

  std::istringstream in;
  std::ostringstream out;
  Console console;
  test::TempFolder folder;
  AttenuationCalibrationData store;
  int storeCount = 0;
  LikelihoodData likelihood;
  AttenuationCardsInForce inForce;  // law S
  std::vector<std::string> outfull, cards, table;
};

// The cards of the law in force (E or S) and of the relation in force, which a fit left out keeps.
const std::vector<std::string> kCardsInForceE = {"ATTLCOE   E       0.00850   1.04900     4.270",
                                                 "M-IECATT     2.46600   1.84200"};
const std::vector<std::string> kCardsInForceS = {"ATTLCOE   S       0.00850   1.04900     4.270",
                                                 "M-IECATT     2.46600   1.84200"};
constexpr char kRelationOfALeftOutFit[] = "its fitted Ie come from ATTLCOE, which is left out";

TEST(AttenuationSelection, CandidatesAndTheDistanceTest) {
  // Ie 8 at D = 0: R0 = 10, decrement 0.53 + 0.055 * 10 = 1.08, P = 6.92; the observed intensity
  // does not enter.
  EXPECT_TRUE(attenuationPointCounts(2.0, 0.0, 8.0, false));
  EXPECT_TRUE(attenuationPointCounts(6.5, 0.0, 8.0, false));
  EXPECT_FALSE(attenuationPointCounts(6.3, 0.0, 8.0, false));  // neither whole nor half
  EXPECT_FALSE(attenuationPointCounts(6.3, 0.0, 8.0, true));
  // The widened 32-bit constants decide at the margin: 5.08 - 1.0799999684 > 4.
  EXPECT_TRUE(attenuationPointCounts(5.0, 0.0, 5.08, false));
  // A prediction of exactly 4.0 is not used.
  const double r0 = std::sqrt(60.0 * 60.0 + 100.0);
  const double decrement = kBilinearC0 + kBilinearC1 * 45.0 + kBilinearC2 * (r0 - 45.0);
  const double ie = 4.0 + decrement;
  ASSERT_EQ(ie - decrement, 4.0);
  EXPECT_FALSE(attenuationPointCounts(5.0, 60.0, ie, false));
  EXPECT_TRUE(attenuationPointCounts(5.0, 60.0, ie + 1e-9, false));
  // Without the test every whole or half degree counts, however far.
  EXPECT_TRUE(attenuationPointCounts(3.0, 5000.0, 6.0, true));
  EXPECT_FALSE(attenuationPointCounts(3.0, 5000.0, 6.0, false));
}

TEST(AttenuationSelection, RangeOfTheUnconstrainedResult) {
  struct Case {
    std::array<double, 4> params;
    bool accepted;
  };
  const Case cases[] = {
      {{-0.005, -1.0, 45.0, 0.6}, true},   // h below twice its upper bound
      {{-0.005, -1.0, 61.0, 0.6}, false},  // h beyond it
      {{0.0, 0.0, 10.0, 0.6}, true},       // alpha and beta at 0
      {{1e-6, -1.0, 10.0, 0.6}, false},    // a positive alpha
      {{-0.005, 0.01, 10.0, 0.6}, false},  // a positive beta
      {{-0.02, -1.0, 10.0, 0.6}, false},   // alpha below its lower bound
      {{-0.005, -1.0, 0.05, 0.6}, false},  // h below 0.1
      {{-0.005, -1.0, 10.0, 3.9}, true},   // sigma up to 4
      {{-0.005, -1.0, 10.0, std::nan("")}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(attenuationFitAccepted(c.params), c.accepted) << c.params[2];
}

// The ATTLCOE card as the card reader takes it: law letter in column 11, a, b, h from column 16.
struct AttlcoeCard {
  std::string keyword = std::string(10, ' ');
  std::string letter = std::string(1, ' ');
  double a = 0.0, b = 0.0, h = 0.0;
};
AttlcoeCard readAttlcoe(const std::string& line) {
  AttlcoeCard card;
  EXPECT_EQ(readRecord(Format("(A10,A1,4X,3F10.0)"), line, card.keyword, card.letter, card.a, card.b, card.h),
            ReadStatus::ok);
  return card;
}

TEST_F(CompcnTest, RecoversASyntheticAttenuationLaw) {
  const test::AttenuationLaw law{0.004, 1.0, 8.0, 0.5};
  test::SyntheticAttenuationSet set;
  set.events = 120;
  set.pointsPerEvent = 80;
  set.magnitudeScatter = 0.0;  // magnitude = 0.5 + 0.55 Ie
  test::fillAttenuationStore(store, law, set, 97531u);
  const AttenuationCalibrationResult r = run('E', 'E');

  EXPECT_FALSE(r.boundedRefit);
  EXPECT_EQ(likelihood.usedEventCount, 120);
  EXPECT_EQ(likelihood.selCount, 9600);
  const double a = -r.params[kAttAlpha], b = -r.params[kAttBeta], h = r.params[kAttDepth];
  EXPECT_NEAR(a, law.a, 4.0 * r.stdErrors[kAttAlpha]);
  EXPECT_NEAR(b, law.b, 4.0 * r.stdErrors[kAttBeta]);
  EXPECT_NEAR(h, law.h, 4.0 * r.stdErrors[kAttDepth]);
  EXPECT_NEAR(r.params[kAttSigma], law.sigma, 0.02);
  EXPECT_LT(r.stdErrors[kAttDepth], 1.0);
  EXPECT_NEAR(r.correlation[1][1], 1.0, 1e-12);
  EXPECT_NEAR(r.correlation[0][1], r.correlation[1][0], 1e-9);
  // After the fit the distances are hypocentral at the fitted h.
  EXPECT_NEAR(likelihood.selDistance[0], std::sqrt(store.distance(0, 0) * store.distance(0, 0) + h * h),
              1e-9);

  // The fitted Ie of an earthquake is close to the Ie it was generated with.
  EXPECT_NEAR(r.fittedIe[0], store.events[0].epicentralIntensity, 0.4);
  EXPECT_EQ(r.regressionPairs, 120);
  EXPECT_NEAR(r.magnitudeRelation.coefficient, 0.55, 0.04);
  EXPECT_NEAR(r.magnitudeRelation.intercept, 0.5, 0.35);
  EXPECT_DOUBLE_EQ(r.magnitudeRelation.eta, 0.22 * 0.22 / 0.25);

  ASSERT_EQ(cards.size(), 2u);
  const AttlcoeCard card = readAttlcoe(cards[0]);
  EXPECT_EQ(card.keyword, "ATTLCOE   ");
  EXPECT_EQ(card.letter, "E");
  EXPECT_NEAR(card.a, a, 5e-6);
  EXPECT_NEAR(card.b, b, 5e-6);
  EXPECT_NEAR(card.h, h, 5e-4);
  EXPECT_EQ(cards[0].size(), 109u);
  EXPECT_EQ(cards[0].substr(95), "    120   9600");
  double sigma = 0.0, seA = 0.0, seB = 0.0, seH = 0.0, seSigma = 0.0;
  ASSERT_EQ(readRecord(Format("(45X,F10.0,2F10.0,F10.0,F10.0)"), cards[0], sigma, seA, seB, seH, seSigma),
            ReadStatus::ok);
  EXPECT_NEAR(sigma, r.params[kAttSigma], 5e-6);
  EXPECT_NEAR(seH, r.stdErrors[kAttDepth], 5e-4);
  // M-IECATT: two fields of ten columns from column 11, intercept then coefficient.
  std::string keyword(10, ' ');
  double c = 0.0, d = 0.0;
  ASSERT_EQ(readRecord(Format("(A10,2F10.3)"), cards[1], keyword, c, d), ReadStatus::ok);
  EXPECT_EQ(keyword, "M-IECATT  ");
  EXPECT_NEAR(c, r.magnitudeRelation.intercept, 5e-6);
  EXPECT_NEAR(d, r.magnitudeRelation.coefficient, 5e-6);

  // The report echoes the card and prints a and b as positive numbers.
  EXPECT_GE(test::findLine(outfull, writeText(Format("(1X,A,1X,F8.5)"), "Linear coeff. (a):", a)), 0);
  EXPECT_GE(test::findLine(outfull, " " + cards[0].substr(0, 45)), 0);
  EXPECT_GE(test::findLine(outfull, " " + cards[1]), 0);
  EXPECT_GE(test::findLine(outfull, " Total number of int. data   used         9600"), 0);
  EXPECT_GE(test::findLine(outfull, "            a          b          h        sigma"), 0);
}

TEST_F(CompcnTest, StandardErrorsMatchTheScatterOfTheFitsOverSeeds) {
  // The same law drawn with twelve seeds: the standard errors COMPCN reports are about the scatter
  // of its estimates from seed to seed (neither several times too small nor too large).
  const test::AttenuationLaw law{0.004, 1.0, 8.0, 0.5};
  test::SyntheticAttenuationSet set;
  set.events = 40;
  set.pointsPerEvent = 50;
  constexpr int kSeeds = 12;
  std::array<std::vector<double>, 3> estimates;
  std::array<double, 3> meanError{};
  for (int seed = 1; seed <= kSeeds; ++seed) {
    store = AttenuationCalibrationData{};
    likelihood = LikelihoodData{};
    test::fillAttenuationStore(store, law, set, 1000u + static_cast<std::uint32_t>(seed));
    const AttenuationCalibrationResult r = run('E', 'E');
    ASSERT_FALSE(r.boundedRefit) << seed;
    const int index[3] = {kAttAlpha, kAttBeta, kAttDepth};
    for (std::size_t p = 0; p < 3; ++p) {
      estimates[p].push_back(r.params[index[p]]);
      meanError[p] += r.stdErrors[index[p]] / kSeeds;
    }
  }
  for (std::size_t p = 0; p < 3; ++p) {
    double mean = 0.0;
    for (const double x : estimates[p]) mean += x / kSeeds;
    double squares = 0.0;
    for (const double x : estimates[p]) squares += (x - mean) * (x - mean);
    const double scatter = std::sqrt(squares / (kSeeds - 1));
    EXPECT_GT(meanError[p], 0.5 * scatter) << p << ": error " << meanError[p] << ", scatter " << scatter;
    EXPECT_LT(meanError[p], 2.0 * scatter) << p << ": error " << meanError[p] << ", scatter " << scatter;
  }
}

TEST_F(CompcnTest, TableOfUsedEarthquakesAndTheRegressionPairs) {
  // Earthquake 1: magnitude 0 (listed, not a regression pair); its 6.3 point is not used but counted
  // in npo. Earthquake 2: no usable point at all (skipped without trace). Earthquake 3: an error of
  // 999 (listed as 0.00). Earthquake 4: an ordinary one.
  addEvent({5.0, 20.0, 40.0}, {8.0, 6.3, 6.0}, 8.5, 0.0);
  addEvent({10.0, 30.0}, {7.3, 6.1}, 8.0, 5.0);
  addEvent({2.0, 15.0, 35.0, 60.0}, {9.0, 8.0, 7.5, 6.0}, 9.2, 5.84, 999.0);
  addEvent({3.0, 25.0, 50.0}, {7.0, 6.0, 5.0}, 7.4, 4.9);
  const AttenuationCalibrationResult r = run('E', 'E');

  EXPECT_EQ(likelihood.usedEventCount, 3);
  EXPECT_EQ(likelihood.selCount, 9);
  EXPECT_EQ(r.usedEvents, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(likelihood.firstSel, (std::vector<int>{0, 2, 6}));
  EXPECT_EQ(likelihood.lastSel, (std::vector<int>{1, 5, 8}));
  EXPECT_EQ(r.regressionPairs, 2);
  // Pairs rounded to one decimal through formatted text.
  EXPECT_DOUBLE_EQ(r.regressionMagnitude[0], 5.8);
  EXPECT_DOUBLE_EQ(r.regressionMagnitude[1], 4.9);
  EXPECT_DOUBLE_EQ(r.regressionIe[0], std::stod(writeText(Format("(F5.1)"), r.fittedIe[2])));

  const std::string head =
      "  eqk year mm dd ho mi se epicentral area                              lon       lat    mag   err   "
      "npo  "
      "I0    Ie";
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0], head);
  const Format row("(1X,I4,1X,I4,5(1X,I2),1X,A40,2(1X,F9.4),2(1X,F5.2),1X,I4,2(1X,F5.2))");
  EXPECT_EQ(table[1], writeText(row, 1, 1915, 1, 13, 6, 52, 0, "Marsica" + std::string(33, ' '), 12.5, 43.0,
                                0.0, 0.3, 3, 8.5, r.fittedIe[0]));
  EXPECT_EQ(table[2].substr(0, 103),
            "    2 1915  1 13  6 52  0 Marsica                                    12.5000   43.0000  5.84  "
            "0.00    4");
  EXPECT_EQ(table[2].size(), 115u);
  // "outfull.dat" has the same head and rows, once, in the same order.
  const int at = test::findLine(outfull, head);
  ASSERT_GE(at, 0);
  EXPECT_EQ(test::findLine(outfull, head, at + 1), -1);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(outfull[static_cast<std::size_t>(at + k)], table[static_cast<std::size_t>(k)]);
  EXPECT_EQ(outfull[static_cast<std::size_t>(at + 5)], " Mw-Ie GOR regression");
}

TEST_F(CompcnTest, LawLetterAndMarkerSwitchTheDistanceTest) {
  // Ie 6: the near points are predicted above 4, the point at 150 km is not.
  addEvent({0.0, 20.0, 150.0}, {6.0, 5.0, 3.0}, 6.0, 5.0);
  struct Case {
    char law, marker;
    int selected;
  };
  for (const Case c : {Case{'S', 'E', 2}, Case{'s', 'E', 2}, Case{'E', 'M', 2}, Case{'E', 'V', 2},
                       Case{'E', 'E', 3}, Case{'E', 'K', 3}}) {
    run(c.law, c.marker);
    EXPECT_EQ(likelihood.selCount, c.selected) << c.law << c.marker;
  }
}

TEST_F(CompcnTest, OutOfRangeResultIsRefittedWithinTheBounds) {
  // Intensities that grow with distance: the unconstrained fit gives a positive log coefficient.
  const test::AttenuationLaw law{0.0, -1.0, 8.0, 0.4};
  test::SyntheticAttenuationSet set;
  set.events = 30;
  set.pointsPerEvent = 40;
  set.minIe = 5.0;
  set.maxIe = 6.0;
  test::fillAttenuationStore(store, law, set, 4242u);
  const AttenuationCalibrationResult r = run('E', 'E');
  EXPECT_TRUE(r.boundedRefit);
  for (std::size_t p = 0; p < 4; ++p) {
    EXPECT_GE(r.params[p], kAttenuationLower[p]);
    EXPECT_LE(r.params[p], kAttenuationUpper[p]);
  }
  EXPECT_NEAR(r.params[kAttBeta], 0.0, 1e-6);  // held at its upper bound
  // The report names it (and the linear coefficient, held at 0 too), as b = -beta with its bound.
  EXPECT_EQ(attenuationParametersOnBoundNames(r.onBound), "a, b");
  const int line = test::findLine(outfull, " Log coeff. (b)   :  0.00000");
  ASSERT_GE(line, 0);
  EXPECT_EQ(
      test::findLine(
          outfull, " Parameter on bound    : Att. coeff. log.    0.00000, lower bound of the bounded refit"),
      line + 7);
  // A fit that wanted to go beyond its box is no result: both cards keep the values in force (the
  // magnitude relation rests on the fitted Ie of this fit).
  // Only b stands on a limit of the box: a = 0 is the law without anelastic decay.
  EXPECT_EQ(r.attenuationLeftOut, "the bounded refit ended on a bound of its box (b)");
  EXPECT_EQ(r.relationLeftOut, kRelationOfALeftOutFit);
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("ATTLCOE", r.attenuationLeftOut)), 0);
  EXPECT_EQ(cards, kCardsInForceE);
}

// Earthquakes of one data point each: the distance terms are centred on each earthquake's own
// means, so such points tell the level of their earthquake and nothing of the attenuation. The fit
// stays where it started, with no error; it is no result, and the magnitude relation of its fitted
// Ie is none either.
TEST_F(CompcnTest, OnePointEarthquakesAreNoAttenuationFit) {
  for (int k = 0; k < 5; ++k) addEvent({5.0 + 10.0 * k}, {7.0 + 0.5 * k}, 7.5 + 0.5 * k, 5.0 + 0.3 * k);
  const AttenuationCalibrationResult r = run('E', 'E');
  EXPECT_EQ(likelihood.usedEventCount, 5);
  EXPECT_EQ(likelihood.selCount, 5);
  EXPECT_EQ(r.attenuationLeftOut, "5 intensity data for 4 parameters and 5 earthquake levels");
  EXPECT_EQ(r.relationLeftOut, kRelationOfALeftOutFit);
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("ATTLCOE", r.attenuationLeftOut)), 0);
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("M-IECATT", kRelationOfALeftOutFit)), 0);
  EXPECT_EQ(cards, kCardsInForceE);

  // One point more than the parameters and the levels together: a fit.
  addEvent({5.0, 25.0, 40.0, 60.0, 80.0, 100.0}, {8.0, 7.0, 6.5, 6.0, 5.0, 4.0}, 8.5, 6.0);
  likelihood = LikelihoodData{};
  run('E', 'E');
  EXPECT_EQ(likelihood.selCount, 11);
  EXPECT_EQ(
      test::findLine(outfull, test::leftOutLine(
                                  "ATTLCOE", "11 intensity data for 4 parameters and 6 earthquake levels")),
      -1);
}

// A magnitude relation of earthquakes that all have the same magnitude, over a sound attenuation
// fit: ATTLCOE takes its fit, M-IECATT keeps the relation in force.
TEST_F(CompcnTest, EqualMagnitudesGiveNoMagnitudeRelation) {
  test::SyntheticAttenuationSet set;
  set.events = 40;
  set.pointsPerEvent = 50;
  set.magnitudeIntercept = 5.5;
  set.magnitudeSlope = 0.0;
  test::fillAttenuationStore(store, test::AttenuationLaw{}, set, 1001u);
  const AttenuationCalibrationResult r = run('E', 'E');
  EXPECT_EQ(r.attenuationLeftOut, "");
  EXPECT_EQ(r.relationLeftOut, "no spread: every earthquake has the same magnitude");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].size(), 109u);
  EXPECT_EQ(cards[1], "M-IECATT     2.46600   1.84200");
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("M-IECATT", r.relationLeftOut)), 0);
}

TEST(AttenuationSelection, ParametersOnABoundOfTheRefit) {
  struct Case {
    std::array<double, 4> params;  // alpha, beta, h, sigma
    std::string names;
    std::vector<double> bounds;  // as printed: a = -alpha, b = -beta
    std::vector<bool> upper;
  };
  const std::vector<Case> cases = {
      {{-0.005, -1.0, 8.0, 0.7}, "", {}, {}},
      {{0.0, -1.0, 0.1, 0.7}, "a, h", {0.0, 0.1}, {false, false}},
      {{-0.01, 0.0, 30.0, 2.0}, "a, b, h, sigma", {0.01, 0.0, 30.0, 2.0}, {true, false, true, true}},
      {{-0.0000005, -3.0, 29.999, 0.01},
       "a, b, h, sigma",
       {0.0, 3.0, 30.0, 0.01},
       {false, true, true, false}},
      {{-0.000002, -2.9996, 29.99, 0.0103}, "", {}, {}},  // just beyond a ten-thousandth of each box
  };
  for (const Case& c : cases) {
    const std::vector<AttenuationParameterOnBound> onBound = attenuationParametersOnBound(c.params);
    EXPECT_EQ(attenuationParametersOnBoundNames(onBound), c.names);
    ASSERT_EQ(onBound.size(), c.bounds.size()) << c.names;
    for (std::size_t i = 0; i < onBound.size(); ++i) {
      EXPECT_EQ(onBound[i].bound, c.bounds[i]) << c.names << " " << i;
      EXPECT_EQ(onBound[i].upper, c.upper[i]) << c.names << " " << i;
    }
  }
}

TEST_F(CompcnTest, NoUsablePointLeavesBothCardsWithTheValuesInForce) {
  addEvent({10.0, 20.0}, {6.3, 5.2}, 8.0, 5.0);
  const AttenuationCalibrationResult r = run('S', 'S');
  EXPECT_EQ(likelihood.usedEventCount, 0);
  EXPECT_EQ(likelihood.selCount, 0);
  for (double p : r.params) EXPECT_TRUE(std::isnan(p));
  EXPECT_GE(test::findLine(outfull, " Total number of earthquakes used            0"), 0);
  EXPECT_GE(test::findLine(outfull, " Linear coeff. (a):      NaN"), 0);
  // Nothing was fitted: the cards carry the law in force, as the card reader takes it back.
  EXPECT_EQ(r.attenuationLeftOut, "0 intensity data for 4 parameters");
  EXPECT_EQ(r.relationLeftOut, kRelationOfALeftOutFit);
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("ATTLCOE", r.attenuationLeftOut)), 0);
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("M-IECATT", kRelationOfALeftOutFit)), 0);
  EXPECT_EQ(cards, kCardsInForceS);
  EXPECT_EQ(table.size(), 1u);  // the head only
  // The console lines of the fit: 4, then the diagonal labelled b, n, h, sig, then four cov.
  const std::vector<std::string> lines = test::splitLines(out.str());
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[lines.size() - 9], "            4");
  EXPECT_EQ(lines[lines.size() - 8].substr(0, 2), " b");
  EXPECT_EQ(lines[lines.size() - 5].substr(0, 4), " sig");
  EXPECT_EQ(lines.back().substr(0, 4), " cov");
}

}  // namespace
}  // namespace quelt
