#include "mapexport/outplots.h"

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace quelt {
namespace {

// The end step of the export: the temporary result files go unless TEMPFILE keeps them.
TEST(OUTPLOTS, DeletesTheTemporaryResultFilesUnlessKept) {
  for (bool keep : {false, true}) {
    test::RunFixture f;
    RunContext& ctx = f.ctx();
    ctx.params.tempFileOption = keep;
    ctx.params.secondaryBootstrap = true;
    ASSERT_EQ(ctx.units.open(120, "OUT_TEMP.DAT"), 0);
    ASSERT_EQ(ctx.units.open(130, "OUT_TEMP_BOOTSTRAP.DAT"), 0);
    ctx.resultUnits.tempResultUnit = 120;
    ctx.resultUnits.tempBootstrapUnit = 130;
    ExportWorkArea work;
    PlotUnits plotUnits{};
    OUTPLOTS(ctx, work, plotUnits);
    EXPECT_FALSE(ctx.units.isOpen(120));
    EXPECT_FALSE(ctx.units.isOpen(130));
    EXPECT_EQ(std::filesystem::exists(f.path("OUT_TEMP.DAT")), keep);
    EXPECT_EQ(std::filesystem::exists(f.path("OUT_TEMP_BOOTSTRAP.DAT")), keep);
  }
}

}  // namespace
}  // namespace quelt
