// The ATTLCOE card that the attenuation calibration (COMPCATT) writes, as a later run reads it: the
// real binary calibrates on synthetic earthquakes, and its "outparm.dat" is the card file of a second
// run, whose card reader takes the coefficients.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

// The value of a report line "<label> <value>" of "outfull.dat" (the label ends in ':').
double reported(const Lines& outfull, const std::string& label) {
  const auto line = std::find_if(outfull.begin(), outfull.end(),
                                 [&](const std::string& l) { return l.rfind(" " + label, 0) == 0; });
  EXPECT_NE(line, outfull.end()) << label;
  return line == outfull.end() ? NAN : std::stod(line->substr(label.size() + 1));
}

TEST(CompcnCardE2E, TheAttlcoeCardOfACalibrationIsReadByTheNextRun) {
  test::ScopedAdminSetting none(false);
  const std::string input = test::inputFileText(test::attenuationCalibrationEvents());

  test::TempFolder first;
  test::writeFile(first / "inpparm.dat", "OUTPUT        1\nCOMPCATT      5\nATTMAG\n");
  test::writeFile(first / "input.dat", input);
  const test::RunResult calibration = test::runBinary(first.path(), "");
  ASSERT_EQ(calibration.exitStatus, 0) << calibration.out;
  const Lines report = test::readLines(first / "outfull.dat");
  const double a = reported(report, "Linear coeff. (a):");
  const double b = reported(report, "Log coeff. (b)   :");
  const double h = reported(report, "Ref. depth (h)   :");
  ASSERT_TRUE(std::isfinite(a) && std::isfinite(b) && std::isfinite(h));
  const std::string cards = test::readFile(first / "outparm.dat");
  ASSERT_NE(cards.find("\nATTLCOE   "), std::string::npos) << cards;

  test::TempFolder second;
  test::writeFile(second / "inpparm.dat", cards);
  test::writeFile(second / "input.dat", input);
  const test::RunResult next = test::runBinary(second.path(), "");
  ASSERT_EQ(next.exitStatus, 0) << next.out;
  const Lines summary = test::readLines(second / "outfull.dat");
  // The parameters summary of the second run shows the coefficients its card reader took.
  std::string letter(1, ' ');
  double linear = 0.0;
  double logarithmic = 0.0;
  const auto line = std::find_if(summary.begin(), summary.end(), [](const std::string& l) {
    return l.rfind(" Atten. lg-ln  coef    :", 0) == 0;
  });
  ASSERT_NE(line, summary.end());
  ASSERT_EQ(readRecord(Format("(24X,E10.0,F10.0,5X,A1)"), *line, linear, logarithmic, letter),
            ReadStatus::ok);
  EXPECT_NEAR(linear, a, 1e-5);  // three significant digits in the summary, five decimals in the report
  EXPECT_NEAR(logarithmic, b, 0.0006);
  EXPECT_EQ(letter, "S");
  EXPECT_NEAR(reported(summary, "Atten. Depth          :"), h, 0.0006);
}

}  // namespace
}  // namespace quelt
