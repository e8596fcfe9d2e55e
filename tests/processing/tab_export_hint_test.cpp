// The layout that a refusal advises is handed on as a value, with its own words: made true of the
// whole file whatever words stand before and after it, so that a refusal given a prefix or reworded
// keeps its advice.
#include "processing/tab_export_hint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/init_defaults.h"
#include "processing/event_input.h"
#include "processing/process_setup.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

// Three rows of a spreadsheet under the default layout, the third with a latitude of 9 characters
// that takes one stop more: the TAB advice of the first row does not hold for the file, and the
// words for the whole file name the row that does not line up and the columns of a fixed-width export.
TEST(TabExportHint, TheAdviceHoldsForARefusalWhoseWordsChange) {
  test::RunFixture f;
  setMainProgramDefaults(f.run(), f.folders());
  setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
  const std::string first = "-33.458\t-70.631\t9\tSantiago";
  test::writeFile(f.path("input.dat"),
                  " 19230901115832               Tokyo                  7.9    3\n" + first +
                      "\n-33.4\t-70.61\t8.5\tMaipu\n-33.51234\t-70.7\t7\tPuente Alto Centro\n");
  const auto setup = std::make_unique<ProcessSetup>();
  setInputFormats(f.run(), *setup);
  const RecordRefusal refusal = inputRecordRefusal(f.run(), *setup, false, first);
  ASSERT_TRUE(refusal.advice.has_value()) << refusal.words();
  ASSERT_EQ(refusal.advice->words, ", which the FORMATI (f8.3,f8.3,a8,a20) reads");
  const std::string fileWords =
      ", but the data points of the file do not line up under one set of columns once the TABs are written "
      "as blanks up to each stop: line 4 (1 of the 3 data points of the file) is not read as typed so; write "
      "the file in columns (a fixed-width export), each value within the columns that the FORMATI "
      "(f10.3,f8.3,a4,1x,a18) reads, wide enough for the widest value of each column";
  struct Case {
    const char* what;
    std::string before, after;
  };
  const Case cases[] = {
      {"as the reader words it", refusal.before, refusal.after},
      {"a prefix added", "line 2 of \"input.dat\": " + refusal.before, refusal.after},
      {"reworded", "the TABs of this row part its values; written as an editor shows them", ""},
      {"a note after it", refusal.before, "; see the README"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordRefusal changed = refusal;
    changed.before = c.before;
    changed.after = c.after;
    EXPECT_EQ(tabExportHint(f.ctx(), false, 2, changed), c.before + fileWords + c.after);
  }
}

}  // namespace
}  // namespace quelt
