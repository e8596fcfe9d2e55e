#include "processing/tempread.h"

#include <gtest/gtest.h>

#include <string>

#include "control/init_defaults.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "support/event_input_file.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

TEST(TextIntensityFormat, ReplacesExactlyTheIntensityDescriptor) {
  struct Case {
    const char* format;
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"(2f7.3,1x,a5,1x,a20)", "(f7.3,f7.3,1x,a5,1x,a20)", 5},
      {"(2f7.3,1x,f5.1,1x,a20)", "(f7.3,f7.3,1x,a5,1x,a20)", 5},
      {"(2F7.3,1X,F4.1)", "(F7.3,F7.3,1X,a4)", 4},  // a last descriptor keeps the closing parenthesis
      {"(3f8.2,a20)", "(f8.2,f8.2,a8,a20)", 8},     // a repeat count covering the intensity
      {"(2(f7.3,1x),f6.2,1x,a20)", "(f7.3,1x,f7.3,1x,a6,1x,a20)", 6},
      {"(f7.3 f7.3 1x f5.1 1x a20)", "(f7.3,f7.3,1x,a5,1x,a20)", 5},  // blanks for commas
      {"('x',2f7.3,t20,f5.1,a20)", "('x',f7.3,f7.3,t20,a5,a20)", 5},
  };
  for (const Case& c : cases) {
    int width = 0;
    const std::optional<std::string> text = textIntensityFormat(c.format, width);
    ASSERT_TRUE(text.has_value()) << c.format;
    EXPECT_EQ(*text, c.text) << c.format;
    EXPECT_EQ(width, c.width) << c.format;
  }
  int width = 0;
  EXPECT_FALSE(textIntensityFormat("(2f7.3)", width).has_value());  // no third item in one pass
  EXPECT_FALSE(textIntensityFormat("2f7.3,f5.1", width).has_value());
}

TEST(TextIntensityFormat, TheRewrittenFormatReadsTheFieldAsText) {
  int width = 0;
  const std::optional<std::string> text = textIntensityFormat("(2f7.3,1x,f5.1,1x,a20)", width);
  ASSERT_TRUE(text.has_value());
  double lat = 0.0;
  double lon = 0.0;
  std::string intensity(5, ' ');
  std::string name(20, ' ');
  ASSERT_NE(readRecord(Format(*text), " 43.100 13.100 VII   Alpha", lat, lon, intensity, name),
            ReadStatus::error);
  EXPECT_EQ(intensity, "VII  ");
  EXPECT_EQ(lat, 43.1);
}

// The scan lists the earthquakes with data, asks once for every code (6.3 needs a confirmation,
// "n" asks again) and shows the conversions. It reads the file as the processing does: a
// byte-order mark and blank lines are passed over, no header of theirs counted.
TEST(IntensityCodePrescan, AsksOnceForEachCodeAndConfirmsOddValues) {
  test::InputEvent event = test::fivePointEvent();
  event.points[1].name = "Beta";
  std::string input = "\xEF\xBB\xBF" + test::inputFileText({event}) + "\n \t\r\n";
  // Intensity texts: 7.3 and F are codes, 6.5 a value; F appears twice.
  test::InputEvent other;
  other.year = 1800;
  other.locality = "Other";
  other.announcedCount = 3;
  input += test::headerLine(other) + "\n";
  input += " 43.000 13.000 7.3   One\n 43.010 13.010 F     Two\n 43.020 13.020 F     Three\n\n\n";
  test::RunFixture f("6.3\nn\n6.5\n7\n");
  setMainProgramDefaults(f.run(), f.folders());
  setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
  test::writeFile(f.path("input.dat"), input);
  ASSERT_EQ(f.ctx().units.open(kInputFileUnit, "input.dat", OpenStatus::Old), 0);
  f.run().unitWords.inputFile = kInputFileUnit;
  auto owner = std::make_unique<ProcessWork>();
  ProcessWork& work = *owner;
  work.setup.eventFormat.emplace(f.run().eventFormat.view());
  IntensityCodeTable table;
  intensityCodePrescan(f.ctx(), work, table);
  ASSERT_EQ(table.count, 2);
  EXPECT_EQ(table.code[0], "7.3  ");
  EXPECT_EQ(table.code[1], "F    ");
  EXPECT_DOUBLE_EQ(table.value[0], 6.5);
  const std::string console = f.consoleText();
  EXPECT_NE(console.find(" N. HEADERS       :            2"), std::string::npos);
  EXPECT_NE(console.find(" 1781/ 6/ 3 21:10 Cagliese" + std::string(22, ' ') + " M:  6.2 N:    5 I:  0.0"),
            std::string::npos);
  EXPECT_NE(console.find(" WARNING! NOT INTEGER OR HALF DEGREE VALUE!"), std::string::npos);
  std::size_t asked = 0;
  for (std::size_t p = console.find("VALUE FOR :7.3"); p != std::string::npos;
       p = console.find("VALUE FOR :7.3", p + 1)) {
    ++asked;
  }
  EXPECT_EQ(asked, 2U);  // asked again after "n"
  EXPECT_NE(console.find(" START VALUE: F     END -> 7    "), std::string::npos);
  EXPECT_FALSE(f.ctx().units.isOpen(kInputFileUnit));
}

}  // namespace
}  // namespace quelt

namespace quelt {
namespace {

// More than 100 distinct codes: the table keeps the first 100 and says so.
TEST(IntensityCodePrescan, CodeTableIsCutAtItsLimit) {
  test::InputEvent event = test::fivePointEvent();
  event.points.clear();
  for (int i = 0; i < 105; ++i) event.points.push_back({43.0, 13.0, 0.0, "P"});
  std::string input = test::headerLine(event) + "\n";
  for (int i = 0; i < 105; ++i) input += " 43.000 13.000 C" + std::to_string(100 + i) + " P\n";
  test::RunFixture f;
  setMainProgramDefaults(f.run(), f.folders());
  setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
  test::writeFile(f.path("input.dat"), input);
  ASSERT_EQ(f.ctx().units.open(kInputFileUnit, "input.dat", OpenStatus::Old), 0);
  f.run().unitWords.inputFile = kInputFileUnit;
  auto owner = std::make_unique<ProcessWork>();
  owner->setup.eventFormat.emplace(f.run().eventFormat.view());
  IntensityCodeTable table;
  intensityCodePrescan(f.ctx(), *owner, table);
  EXPECT_EQ(table.count, IntensityCodeTable::kMaxCodes);
  EXPECT_EQ(table.code[99], "C199 ");
  EXPECT_NE(f.consoleText().find("more than 100 intensity codes"), std::string::npos);
}

}  // namespace
}  // namespace quelt

namespace quelt {
namespace {

// With option t the codes come from "intcor.txt", whose blank lines (empty, blanks, TABs) hold no
// code: no blank code with a blank value among them.
TEST(IntensityCodePrescan, TheCodeFilePassesOverBlankLines) {
  test::RunFixture f;
  setMainProgramDefaults(f.run(), f.folders());
  setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
  f.run().tempReadOption = "t";
  test::writeFile(f.path("intcor.txt"), "\n7.3   6.5\n   \n\t\nF     7\n\n");
  auto owner = std::make_unique<ProcessWork>();
  IntensityCodeTable table;
  intensityCodePrescan(f.ctx(), *owner, table);
  ASSERT_EQ(table.count, 2);
  EXPECT_TRUE(table.present);
  EXPECT_EQ(table.code[0], "7.3  ");
  EXPECT_EQ(table.answer[0], "6.5  ");
  EXPECT_EQ(table.code[1], "F    ");
  EXPECT_EQ(table.answer[1], "7    ");
}

}  // namespace
}  // namespace quelt
