// The C1 controls (U+0080 to U+009F) and the line and paragraph separators (U+2028, U+2029) in
// UTF-8 localities reach no file of the output tree, nor any file or folder name: each of their
// bytes is a blank from the start of the run, as a C0 control's byte is. A lone byte 0x80-0x9F is
// a Windows Latin-1 character and stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/event_input_file.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// The position of the first C1 control, U+2028 or U+2029 in UTF-8 within `text`, or npos.
std::size_t firstUnicodeControl(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return i;
    if (byte == 0xE2 && next == 0x80 && i + 2 < text.size() &&
        (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
      return i;
    }
  }
  return std::string_view::npos;
}

TEST(EventInputE2E, UnicodeControlCharactersReachNoFileTheRunWrites) {
  std::vector<test::InputEvent> events;
  const std::vector<std::string> localities = {"Nel\xC2\x85Line\xE2\x80\xA8Par\xE2\x80\xA9",
                                               "C1\xC2\x80\xC2\x9F"
                                               "end"};
  for (int k = 0; k < 2; ++k) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 42.5 + 0.5 * k, .longitude = 13.0},
        {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(80 + k)});
    test::InputEvent e = test::syntheticEvent(quake, localities[static_cast<std::size_t>(k)], 1915);
    e.points[0].name = "Pt\xE2\x80\xA8x";
    e.points[1].name =
        "Pt\xC2\x9B"
        "y";
    e.points[2].name = "Mil\x85";  // Windows Latin-1 ellipsis
    events.push_back(e);
  }
  test::ProcessRun run(
      "OUTFOLDER RUN\n"
      "OUTPUT        1\n"
      "TEMPFILE\n"
      "OUTLOOK       3\n"
      "OUTSUMM       3\n"
      "MATLAB\n"
      "RESUMEF\n"
      "RESUMEC\n"
      "PQMDPS\n"
      "RELDEP\n"
      "ATTLOC       10    1    0    0    0    0    0\n"
      "BTSTRP       10    6  0.0\n"
      "SECBTSTRP\n"
      "MAPINFO   1111111 11111111 11111111\n"
      "GMT       1111111 11111111 11111111\n"
      "BMAPINFO  1111111 11111111\n"
      "BGMT      1111111 11111111\n",
      events);
  ASSERT_EQ(run.runSeeded(20250103u).exitStatus, 0) << run.result().out;

  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.path("RUN"))) {
    const std::string name = entry.path().generic_string();
    EXPECT_EQ(firstUnicodeControl(name), std::string_view::npos) << name;
    if (!entry.is_regular_file() || entry.path().filename() == "outfull.dat") continue;
    ++files;
    const std::string text = test::readFile(entry.path());
    const std::size_t at = firstUnicodeControl(text);
    ASSERT_EQ(at, std::string_view::npos)
        << entry.path() << " at " << at << ": " << text.substr(at < 40 ? 0 : at - 40, 80);
  }
  EXPECT_GT(files, 100);
  // Each byte a blank, so the fields keep their columns; the names keep their other letters.
  const std::string summary = test::readFile(run.path("RUN/outsummary_new.xls"));
  EXPECT_NE(summary.find("Nel  Line   Par   "), std::string::npos);
  EXPECT_NE(summary.find("C1    end"), std::string::npos);
  const std::string temp = test::readFile(run.path("RUN/TEMP/OUT_TEMP.DAT"));
  EXPECT_NE(temp.find("Pt   x"), std::string::npos);
  EXPECT_NE(temp.find("Pt  y"), std::string::npos);
  EXPECT_NE(temp.find("Mil\x85"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(run.path("RUN/MAPINFO/INDIVIDUAL/1915_05_12_Nel__Line___Par")));
}

}  // namespace
}  // namespace quelt
