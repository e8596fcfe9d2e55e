// Texts of the input file in the TAB-separated tables: a TAB or CR inside a locality becomes a
// blank, so that every row keeps its columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process_run.h"

namespace quelt {
namespace {

TEST(EventInputE2E, SeparatorsInLocalitiesBecomeBlanks) {
  test::InputEvent quake = test::fivePointEvent();
  quake.locality = "Val\tNer\rina";
  quake.points[0].name = "Al\tpha";
  test::ProcessRun run("OUTPUT    1\nTEMPFILE\nATTLOC       10    0    0    0    1    0    0\n", {quake});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;

  const std::vector<std::string> xls = run.lines("outsummary_new.xls");
  ASSERT_EQ(xls.size(), 3U);
  for (std::size_t i = 1; i < xls.size(); ++i) {
    const std::vector<std::string> cells = test::tabFields(xls[i]);
    ASSERT_EQ(cells.size(), 87U) << xls[i];
    EXPECT_EQ(cells[23], "Val Ner ina" + std::string(29, ' '));
  }
  const std::vector<std::string> summary = run.lines("outsummary_new.dat");
  ASSERT_EQ(summary.size(), 3U);
  EXPECT_EQ(summary[1].substr(145, 11), "Val Ner ina");
  EXPECT_EQ(summary[1].size(), 703U);
  // The data points keep their names, with the TAB as a blank.
  const test::TempBlocks blocks = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_TRUE(blocks.error.empty()) << blocks.error;
  EXPECT_NE(test::readFile(run.path("TEMP/OUT_TEMP.DAT")).find("Al pha"), std::string::npos);
  const std::string outfull = test::readFile(run.path("outfull.dat"));
  EXPECT_EQ(outfull.find('\t'), std::string::npos);
}

}  // namespace
}  // namespace quelt
