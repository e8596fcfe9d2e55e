// Summary file count report.
#include "plotscripts/nfilegeneral.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/console.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Runs the report on a console that writes to a string stream and returns all it printed, so that
// a test can compare whole lines with their padding.
std::string report(const SummaryFamilySwitches& mapinfo, const SummaryFamilySwitches& gmt, int last,
                   const std::array<bool, 7>& enabled) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  NFILEGENERAL(console, mapinfo, gmt, last, enabled);
  return out.str();
}

// The Main and error lines multiply files per method by the methods counted: 10 x 7 = 70 three
// times gives the 210 of Mapinfo, while 8 x 7 = 56 and twice 9 x 7 = 63 give the 182 of GMT.
TEST(FileCountReport, EverythingOnForSevenMethods) {
  SummaryFamilySwitches all;
  all.fill(true);
  std::array<bool, 7> enabled;
  enabled.fill(true);
  EXPECT_EQ(report(all, all, 6, enabled),
            " Mapinfo general Files open \n"
            " Main      : 10 n methods:   7 Total: 70\n"
            " ERR Errors: 10 n methods:   7 Total: 70\n"
            " BST Errors: 10 n methods:   7 Total: 70\n"
            "\n"
            " TOTAL Mapinfo Files open for   7 methods 210\n"
            " GMT general Files open \n"
            " Main      :  8 n methods:   7 Total: 56\n"
            " ERR Errors:  9 n methods:   7 Total: 63\n"
            " BST Errors:  9 n methods:   7 Total: 63\n"
            "\n"
            " TOTAL   GMT   Files open for   7 methods 182\n");
}

TEST(FileCountReport, NoMethodCountsNothingAndMethodsAboveTheLastAreIgnored) {
  SummaryFamilySwitches some{};
  some[1] = some[9] = true;
  std::array<bool, 7> enabled{};
  // Method 5 is enabled but lies above the last method, 4, so 0 methods are counted. The files per
  // method still show, 4 on a Main line, and only the totals fall to 0.
  enabled[5] = true;
  const std::string text = report(some, some, 4, enabled);
  EXPECT_NE(text.find(" Main      :  4 n methods:   0 Total:  0\n"), std::string::npos);
  EXPECT_NE(text.find(" TOTAL Mapinfo Files open for   0 methods   0\n"), std::string::npos);
  EXPECT_NE(text.find(" TOTAL   GMT   Files open for   0 methods   0\n"), std::string::npos);
}

}  // namespace
}  // namespace quelt
