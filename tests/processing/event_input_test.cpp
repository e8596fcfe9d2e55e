// Records of the input file: numeric fields that are not finite numbers, values that the program's
// records cannot hold and impossible header dates end the run as input record errors; texts in the
// TAB-separated tables, where a TAB or CR inside a locality becomes a blank, so that every row keeps its
// columns; the control characters of the localities (C0, DEL, C1 and the Unicode line and paragraph
// separators) reach no file that the run writes.
#include "processing/event_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// NaN, infinities and numbers beyond a double in a numeric field of a data record are input record
// errors: the run ends with exit status 2 and the console names the file and the line, shows the
// record as read and says which field holds what and why it is refused.
TEST(EventInputE2E, NonFiniteFieldsAreInputRecordErrors) {
  // Layouts with fields wide enough for every word: the magnitude of the header; the latitude,
  // longitude and intensity of a data point.
  const std::string cards =
      "FORMATE   (i5,5i2,15x,a20,1x,f10.1,1x,i5)\nFORMATI   (2f10.3,1x,a10,1x,a20)\nOUTPUT    1\n";
  auto header = [](std::string_view magnitude) {
    return " 1997 926 940 0" + std::string(15, ' ') + test::padded("Colfiorito", 20) + " " +
           test::rightIn(magnitude, 10) + " " + test::rightIn("3", 5);
  };
  auto point = [](std::string_view lat, std::string_view lon, std::string_view intensity) {
    return test::rightIn(lat, 10) + test::rightIn(lon, 10) + " " + test::padded(intensity, 10) + " " +
           "Place";
  };
  struct Field {
    const char* name;
    const char* place;  // its columns and descriptor
    int line;           // of the input file
    std::function<std::string(std::string_view)> input;
  };
  const std::string first = point("43.030", "12.890", "8.0") + "\n";
  const std::string third = point("43.100", "12.800", "7.0") + "\n";
  // The earthquake with the header's magnitude and the second point's fields as given.
  auto input = [&](std::string_view magnitude, std::string_view lat, std::string_view lon,
                   std::string_view intensity) {
    return header(magnitude) + "\n" + first + point(lat, lon, intensity) + "\n" + third;
  };
  const Field fields[] = {
      {"magnitude", "columns 52-61, F10.1", 1,
       [&](std::string_view w) { return input(w, "43.0", "12.9", "7"); }},
      {"latitude", "columns 1-10, F10.3", 3,
       [&](std::string_view w) { return input("5.7", w, "12.9", "7"); }},
      {"longitude", "columns 11-20, F10.3", 3,
       [&](std::string_view w) { return input("5.7", "43.0", w, "7"); }},
      {"intensity", "columns 22-31, A10", 3,
       [&](std::string_view w) { return input("5.7", "43.0", "12.9", w); }},
  };
  {
    test::TempFolder folder;
    folder.write("inpparm.dat", cards);
    folder.write("input.dat", fields[0].input("5.7"));
    const test::RunResult good = test::runInProcess(folder.path(), "");
    ASSERT_EQ(good.exitStatus, 0) << good.out;  // the layouts read the record with a number
  }
  struct Word {
    const char* text;
    const char* why;
  };
  const Word words[] = {{"NaN", "NaN is not a number"},
                        {"nan", "NaN is not a number"},
                        {"Inf", "an infinity is not a number"},
                        {"Infinity", "an infinity is not a number"},
                        {"1e999", "a number beyond the range of the program's numbers"},
                        {"-1e999", "a number beyond the range of the program's numbers"}};
  for (const Field& field : fields) {
    for (const auto& [word, why] : words) {
      test::TempFolder folder;
      folder.write("inpparm.dat", cards);
      const std::string input = field.input(word);
      folder.write("input.dat", input);
      const test::RunResult run = test::runInProcess(folder.path(), "");
      const std::string at = std::string(field.name) + " " + word;
      EXPECT_EQ(run.exitStatus, 2) << at << run.out;
      const std::string record = test::splitLines(input)[static_cast<std::size_t>(field.line - 1)];
      EXPECT_NE(run.out.find(" Input record error: line " + std::to_string(field.line) +
                             " of \"input.dat\":\n " + record + "\n " + field.name + " (" + field.place +
                             "): \"" + word + "\": " + why + "\n Input file format error \"input.dat\"\n"),
                std::string::npos)
          << at << run.out;
    }
  }
}

// A value that its input layout reads but the program's own records cannot hold (an intensity of
// 1000. or -100, a year of 99999, a magnitude of 1000.), and a header date or time that no calendar
// has, are refused at their first read: exit status 2, and the console names the line of the input
// file, shows the record and says why; nothing is blamed on a scratch copy or written as asterisks.
TEST(EventInputE2E, ValuesTheRecordsCannotHoldAreRefusedAtTheirLine) {
  const test::InputEvent quake = test::fivePointEvent();  // 1781-06-03 21:10, five points
  const std::string header = test::headerLine(quake);
  const std::string point = test::pointLine(quake.points[1]);
  // Columns (1-based) of the default layouts: header (i5,5i2,15x,a20,1x,f5.1,1x,i5), point
  // (2f7.3,1x,a5,1x,a20).
  auto replaced = [](std::string line, std::size_t first, std::string_view text) {
    return line.replace(first - 1, text.size(), text);
  };
  struct Case {
    std::string cards;
    std::string header, point;  // the earthquake's header and its second point
    int line;                   // of the refused record; 0: none is refused
    std::string why;
  };
  const std::string hypocentre = "HEAD\nFORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,i5,2f5.1,3f10.3)\n";
  const Case cases[] = {
      {"", header, replaced(point, 16, "1000."), 3,
       "intensity 1000 is beyond what the program's records hold (-99.9 to 999.9)"},
      {"", header, replaced(point, 16, "-100 "), 3,
       "intensity -100 is beyond what the program's records hold (-99.9 to 999.9)"},
      {"", replaced(header, 1, "99999"), point, 1,
       "year 99999 is beyond what the program's records hold (-999 to 9999)"},
      {"", replaced(header, 1, " 1997 229"), point, 1, "impossible date or time: day 29 of February 1997"},
      {"", replaced(header, 10, "24"), point, 1, "impossible date or time: hour 24"},
      {"", replaced(header, 52, "1000."), point, 1,
       "magnitude 1000 is beyond what the program's records hold (-99.99 to 999.99)"},
      {hypocentre, header + std::string(10, ' ') + "    43.000    13.000 99999.000", point, 1,
       "instrumental depth 99999 is beyond what the program's records hold (-999.999 to 9999.999)"},
      {hypocentre, header + std::string(10, ' ') + "    95.000    13.000    10.000", point, 1,
       "instrumental latitude 95 is beyond -90 to 90: no place has it; the instrumental longitude field "
       "holds "
       "13, which would be a valid latitude: latitude and longitude may be swapped"},
      {hypocentre, header + std::string(10, ' ') + "  -999.000  -999.000    10.000", point, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string input = c.header + "\n" + test::pointLine(quake.points[0]) + "\n" + c.point + "\n";
    for (std::size_t k = 2; k < quake.points.size(); ++k) input += test::pointLine(quake.points[k]) + "\n";
    test::ProcessRun run("OUTPUT    1\nTEMPFILE\n" + c.cards, input);
    const test::RunResult& result = run.runBinary();
    if (c.line == 0) {  // the missing values of the instrumental hypocentre are no fault
      EXPECT_EQ(result.exitStatus, 0) << result.out;
      continue;
    }
    EXPECT_EQ(result.exitStatus, 2) << result.out;
    const std::string record = test::rtrim(test::splitLines(input)[static_cast<std::size_t>(c.line - 1)]);
    EXPECT_NE(
        result.out.find(" Input record error: line " + std::to_string(c.line) + " of \"input.dat\":\n " +
                        record + "\n " + c.why + "\n Input file format error \"input.dat\"\n"),
        std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("a record copied from"), std::string::npos);
    const std::vector<std::string> outfull = run.lines("outfull.dat");
    const int error = test::findLine(outfull, "  Input record error: ");
    ASSERT_GE(error, 0);
    EXPECT_EQ(test::rtrim(outfull[static_cast<std::size_t>(error + 1)]), record);
    // Refused at the start: no temporary result file is written.
    EXPECT_FALSE(std::filesystem::exists(run.path("TEMP/OUT_TEMP.DAT")));
  }
}

// A locality longer than its field is cut where the format's field ends, never inside a UTF-8
// character: A20 or A40 into the 40 bytes of a header's locality (the left part, the rest blank),
// A50 (its rightmost 40 bytes). A text that fits, a Latin-1 letter at the cut and a number field
// are read as before.
TEST(EventInput, LocalitiesCutByTheirFieldKeepWholeCharacters) {
  const std::string greek =
      "\xCE\x9A\xCE\xB5\xCF\x86\xCE\xB1\xCE\xBB\xCE\xBF\xCE\xBD\xCE\xB9\xCE\xAC";  // Κεφαλονιά
  const std::string alpha =
      "\xCE\x91\xCF\x81\xCE\xB3\xCE\xBF\xCF\x83\xCF\x84\xCF\x8C\xCE\xBB\xCE\xB9";  // Αργοστόλι
  const std::string volcano = "\xF0\x9F\x8C\x8B";
  struct Case {
    std::string format;
    std::string text;      // from column 3 of the record, after "1 "
    std::string locality;  // without its trailing blanks
  };
  const Case cases[] = {
      {"(i1,1x,a20)", greek + " " + alpha, greek},                            // Α cut after its first byte
      {"(i1,1x,a20)", "x" + greek + " " + alpha, "x" + greek},                // cut between characters
      {"(i1,1x,a20)", std::string(17, 'e') + volcano, std::string(17, 'e')},  // 🌋 cut after 3 bytes
      {"(i1,1x,a20)", std::string(18, 'e') + volcano, std::string(18, 'e')},
      {"(i1,1x,a20)", std::string(19, 'e') + volcano, std::string(19, 'e')},
      {"(i1,1x,a20)", std::string(16, 'e') + volcano + "!", std::string(16, 'e') + volcano},
      {"(i1,1x,a40)", "x" + greek + " " + alpha + " " + alpha, "x" + greek + " " + alpha},  // Α cut
      {"(i1,1x,a)", greek + " " + alpha + " " + alpha,
       greek + " " + alpha + " " + alpha.substr(0, 2)},                         // A: 40 bytes, cut between
      {"(i1,1x,a20)", "Ciudad de M\xE9xico Norte", "Ciudad de M\xE9xico Nor"},  // Latin-1: a byte each
      {"(i1,1x,a20)", std::string(19, 'e') + "\xC3" + "x", std::string(19, 'e') + "\xC3"},  // Latin-1 Ã
      {"(i1,1x,a20)", greek, greek},
      // The rightmost 40 bytes of 50: they begin inside "Κ" (bytes 9-10 of the field).
      {"(i1,1x,a50)", "abcdefghi" + greek + " " + alpha, " " + greek.substr(2) + " " + alpha},
  };
  for (const Case& c : cases) {
    const std::string record = "1 " + c.text;
    int one = 0;
    std::string locality(40, ' ');
    ReadTrace trace;
    ASSERT_EQ(readRecordTraced(Format(c.format), record, trace, one, locality), ReadStatus::ok) << c.text;
    keepCharactersWhole(locality, record, trace, 1);
    EXPECT_EQ(locality.size(), 40U);
    EXPECT_EQ(test::rtrim(locality), c.locality) << c.format << " " << c.text;
  }
  // The number item is no text: nothing changes.
  std::string number = "12";
  ReadTrace trace;
  int value = 0;
  ASSERT_EQ(readRecordTraced(Format("(i2)"), "12", trace, value), ReadStatus::ok);
  keepCharactersWhole(number, "12", trace, 0);
  EXPECT_EQ(number, "12");
}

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

// The first control character of a C0 row in `text`: a byte below 0x20 but the TAB and the line
// ends ("\n", "\r\n"), or DEL; npos when there is none.
std::size_t firstC0Control(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
    if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F) return i;
  }
  return std::string_view::npos;
}

// The first control character of a C1 row in `text`: a C1 control (U+0080 to U+009F) or the line
// or paragraph separator (U+2028, U+2029) in UTF-8; npos when there is none.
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

// The names of the first points of each earthquake of the C0 row: every C0 control and DEL in some
// name, four a name, then a NUL.
std::vector<std::string> c0PointNames() {
  const std::string controls =
      std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x0F", 12) +
      std::string("\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x7F", 17);
  std::vector<std::string> names;
  for (std::size_t i = 0; 4 * i < controls.size(); ++i)
    names.push_back("P" + controls.substr(4 * i, 4) + std::to_string(i));
  names.push_back(std::string("Nul\0z", 5));
  return names;
}

// A text that a file of the run holds.
struct HeldText {
  const char* file;
  std::string text;
};

// Control characters in the localities of two earthquakes and of their points.
struct ControlsCase {
  const char* name;
  std::array<std::string, 2> localities;
  std::vector<std::string> pointNames;  // of the first points of each earthquake
  std::uint64_t quakeSeed;              // of the first earthquake, the second's is one more
  std::uint32_t runSeed;
  std::size_t (*firstControl)(std::string_view text);
  std::vector<HeldText> held;        // the names keep their other letters, each control byte a blank
  std::vector<std::string> folders;  // folders of the run named after an earthquake
};

void PrintTo(const ControlsCase& c, std::ostream* os) { *os << c.name; }

class ControlCharacters : public ::testing::TestWithParam<ControlsCase> {};

// Control characters in the localities of the earthquakes and of their points reach no file of the
// output tree, nor any file or folder name: each of their bytes is a blank from the start of the
// run, so the fields keep their columns. Only the TAB separators of the tables and the line ends
// stay; outfull.dat may echo a record as read. The rows: the C0 controls (NUL, BEL, ESC, ^Z, FF, the
// other C0 bytes) and DEL; the C1 controls (U+0080 to U+009F) and the line and paragraph separators
// (U+2028, U+2029) in UTF-8, beside a lone byte 0x80-0x9F, a Windows Latin-1 character that stays.
TEST_P(ControlCharacters, ReachNoFileTheRunWrites) {
  const ControlsCase& c = GetParam();
  std::vector<test::InputEvent> events;
  for (std::size_t k = 0; k < 2; ++k) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 42.5 + 0.5 * static_cast<double>(k), .longitude = 13.0},
        {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = c.quakeSeed + k});
    test::InputEvent e = test::syntheticEvent(quake, c.localities[k], 1915);
    for (std::size_t i = 0; i < c.pointNames.size(); ++i) e.points[i].name = c.pointNames[i];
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
      "RESUMEM\n"
      "PQMDPS\n"
      "RELDEP\n"
      "MONDRIAN\n"
      "BEW\n"
      "ATTLOC       10    1    0    0    0    0    0\n"
      "BTSTRP       10    8  0.0\n"
      "SECBTSTRP\n"
      "MAPINFO   1111111 11111111 11111111\n"
      "GMT       1111111 11111111 11111111\n"
      "BMAPINFO  1111111 11111111\n"
      "BGMT      1111111 11111111\n",
      events);
  ASSERT_EQ(run.runSeeded(c.runSeed).exitStatus, 0) << run.result().out;

  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.path("RUN"))) {
    const std::string name = entry.path().generic_string();
    EXPECT_EQ(c.firstControl(name), std::string_view::npos) << name;
    if (!entry.is_regular_file() || entry.path().filename() == "outfull.dat") continue;
    ++files;
    const std::string text = test::readFile(entry.path());
    const std::size_t at = c.firstControl(text);
    ASSERT_EQ(at, std::string_view::npos)
        << entry.path() << ": byte " << static_cast<int>(static_cast<unsigned char>(text[at])) << " at " << at
        << ": " << text.substr(at < 40 ? 0 : at - 40, 80);
  }
  EXPECT_GT(files, 100);
  for (const HeldText& held : c.held) {
    EXPECT_TRUE(test::contains(test::readFile(run.path(held.file)), held.text))
        << held.file << ": " << held.text;
  }
  for (const std::string& folder : c.folders)
    EXPECT_TRUE(std::filesystem::is_directory(run.path(folder))) << folder;
}

INSTANTIATE_TEST_SUITE_P(
    EventInputE2E, ControlCharacters,
    ::testing::Values(ControlsCase{"C0",
                                   {std::string("Nul\0Bel\aEsc\x1BSub\x1A", 16), "Form\fFeed\x7F"},
                                   c0PointNames(),
                                   70,
                                   20250101u,
                                   firstC0Control,
                                   {{"RUN/outsummary_new.xls", "Nul Bel Esc Sub "},
                                    {"RUN/TEMP/OUT_TEMP.DAT", "Nul z"}},
                                   {}},
                      ControlsCase{"C1",
                                   {"Nel\xC2\x85Line\xE2\x80\xA8Par\xE2\x80\xA9",
                                    "C1\xC2\x80\xC2\x9F"
                                    "end"},
                                   {"Pt\xE2\x80\xA8x",
                                    "Pt\xC2\x9B"
                                    "y",
                                    "Mil\x85"},  // a Windows Latin-1 ellipsis
                                   80,
                                   20250103u,
                                   firstUnicodeControl,
                                   {{"RUN/outsummary_new.xls", "Nel  Line   Par   "},
                                    {"RUN/outsummary_new.xls", "C1    end"},
                                    {"RUN/TEMP/OUT_TEMP.DAT", "Pt   x"},
                                    {"RUN/TEMP/OUT_TEMP.DAT", "Pt  y"},
                                    {"RUN/TEMP/OUT_TEMP.DAT", "Mil\x85"}},
                                   {"RUN/MAPINFO/INDIVIDUAL/1915_05_12_Nel__Line___Par"}}),
    [](const ::testing::TestParamInfo<ControlsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelt
