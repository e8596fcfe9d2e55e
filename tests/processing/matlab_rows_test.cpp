// The MATLAB card in runs of the whole program: "MATLAB_PQ.DAT" with the header line, the event
// row and every data-point record of each earthquake (once, also with bootstrap), and with
// SECBTSTRP the 70-character line of every bootstrap sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

std::string times(int n, std::string_view piece) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

TEST(MatlabRowsE2E, HeaderEventRowAndEveryDataPoint) {
  test::InputEvent quake = test::fivePointEvent();
  quake.points.push_back({43.2, 13.3, 1.5, "Dropped"});  // below INTRANGE: not used, still listed
  test::ProcessRun run("OUTPUT    1\nMATLAB\n", {quake});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines rows = run.lines("MATLAB/MATLAB_PQ.DAT");
  ASSERT_EQ(rows.size(), 8U);  // header line, event row, six data points

  std::string header = test::headerLine(quake);
  header.resize(1000, ' ');
  EXPECT_EQ(rows[0], header);
  const std::string event = "H 000001 S 1781/06/03  21:10  Cagliese" + std::string(32, ' ') + "    6    " +
                            times(6, "  999.0000") + "  " + times(6, "  999.0000") + times(6, "  999.000") +
                            times(2, "    0.000") + "   ";
  EXPECT_EQ(rows[1], event);
  EXPECT_EQ(rows[2], "   43.1000   13.1000   8.0 Alpha               ");
  EXPECT_EQ(rows[7], "   43.2000   13.3000   1.5 Dropped             ");
  EXPECT_FALSE(std::filesystem::exists(run.path("MATLAB/outsummary_new_MATLAB_bootstrap.dat")));
}

TEST(MatlabRowsE2E, BootstrapSampleLines) {
  const testing::SyntheticQuake quake = testing::makeSyntheticQuake({}, {.count = 20, .seed = 12});
  test::ProcessRun run("OUTPUT    1\nMATLAB\nBTSTRP       10   15  0.0\nSECBTSTRP\n",
                       {test::syntheticEvent(quake, "Synthetic", 1900)});
  ASSERT_EQ(run.runSeeded(8).exitStatus, 0) << run.result().out;
  EXPECT_EQ(run.lines("MATLAB/MATLAB_PQ.DAT").size(), 22U);  // the final pass only
  const Lines samples = run.lines("MATLAB/outsummary_new_MATLAB_bootstrap.dat");
  ASSERT_EQ(samples.size(), 15U);
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const std::string& line = samples[k];
    ASSERT_EQ(line.size(), 70U);
    EXPECT_EQ(line.substr(0, 12), "000001" + writeText(Format("(I6.6)"), static_cast<int>(k) + 1));
    EXPECT_EQ(line.substr(12, 3), " 0S");
    EXPECT_EQ(line.substr(67), "   ");
  }
}

}  // namespace
}  // namespace quelt
