// The zone file and the reference catalogues as a user meets them: the real binary in a temporary
// folder with small files, its console, "outfull.dat", its exit status and the comparison tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "platform/fortran_format.h"
#include "platform/program_stop.h"
#include "support/catalogue_load.h"
#include "support/process_run.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;
using test::contains;

int countOf(std::string_view text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The five-point earthquake (method-0 epicentre 43.11, 13.11) on 1997-09-26 at 09:40.
test::InputEvent quake1997() {
  test::InputEvent e = test::fivePointEvent();
  e.year = 1997;
  e.month = 9;
  e.day = 26;
  e.hour = 9;
  e.minute = 40;
  return e;
}

test::Merge2Record iscRecord(double latitude, double longitude, double depth) {
  test::Merge2Record r;
  r.year = 1997;
  r.month = 9;
  r.day = 26;
  r.hour = 9;
  r.minute = 40;
  r.second = 25.0;
  r.latitude = latitude;
  r.longitude = longitude;
  r.depth = depth;
  return r;
}

test::MergedLine mergedRecord(const std::string& code) {
  test::MergedLine l;
  l[1] = "1997";
  l[2] = "9";
  l[3] = "26";
  l[4] = "9";
  l[5] = "40";
  l[6] = "26.0";
  l[7] = "Umbria-Marche";
  l[8] = "43.08";
  l[10] = "12.81";
  l[12] = "6";
  l[20] = code;
  l[21] = "5.9";
  return l;
}

const std::string kCommonCards = "OUTPUT    1\nRESUMEC\n";

// The value of the column headed `label` in the first row of a tab-separated table.
std::string cell(const Lines& table, std::string_view label) {
  if (table.size() < 2) return "(no row)";
  const std::vector<std::string> heads = test::tabFields(table[0]);
  const std::vector<std::string> row = test::tabFields(table[1]);
  for (std::size_t k = 0; k < heads.size() && k < row.size(); ++k) {
    if (test::rtrim(heads[k]) == label) return row[k];
  }
  return "(no column)";
}

// Two ISC records in the minute of the earthquake, the far one last: the near one (2.2 km from the
// method-0 epicentre) stands in the tables.
TEST(ReferenceFilesE2E, TheNearerOfTwoSameMinuteRecordsIsMatched) {
  test::ProcessRun run(kCommonCards + "RESUMEM\nHYPO\n", {quake1997()});
  test::writeFile(run.path("merge2.prn"), test::merge2Line(iscRecord(43.13, 13.11, 8.0)) + "\n" +
                                              test::merge2Line(iscRecord(44.5, 13.5, 30.0)) + "\n");
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const Lines differences = run.lines("RESUME/resume_hypocenter_catalog_dif.xls");
  EXPECT_EQ(cell(differences, "D_m0_ISC_DIE"),
            writeText(Format("(F8.3)"), DISTGEO(43.11, 13.11, 43.13, 13.11)));
  EXPECT_EQ(cell(differences, "D_m0_ISC_LAT"), "   0.020");
  const Lines catalogue = run.lines("RESUME/resume_hypocenter_catalog.xls");
  EXPECT_EQ(cell(catalogue, "ISC_LAT"), "  43.130");
}

// The catalogue is read from the folder of the input file, however INPFOLDER and PATHCD place it:
// a relative INPFOLDER below PATHCD, one that begins with "./" from the working folder. A
// catalogue in the working folder is not the one the cards name.
TEST(ReferenceFilesE2E, TheCatalogueIsReadFromTheFolderOfTheInputFile) {
  struct Case {
    const char* cards;
    const char* folder;  // of the input file and the catalogue
  };
  for (const Case& c :
       {Case{"PATHCD    base\nINPFOLDER inp\nOUTFOLDER RUN\n", "base/inp"},
        Case{"PATHCD    base\nINPFOLDER ./inp\nOUTFOLDER RUN\n", "inp"}, Case{"INPFOLDER inp\n", "inp"}}) {
    SCOPED_TRACE(c.cards);
    test::ProcessRun run(kCommonCards + "RESUMEM\nHYPO\n" + c.cards, {quake1997()});
    std::filesystem::create_directories(run.path(c.folder));
    std::filesystem::rename(run.path("input.dat"), run.path(std::string(c.folder) + "/input.dat"));
    test::writeFile(run.path(std::string(c.folder) + "/merge2.prn"),
                    test::merge2Line(iscRecord(43.13, 13.11, 8.0)) + "\n");
    test::writeFile(run.path("merge2.prn"), test::merge2Line(iscRecord(44.5, 13.5, 30.0)) + "\n");
    ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
    const std::string output = std::filesystem::exists(run.path("base/RUN")) ? "base/RUN/" : "";
    EXPECT_EQ(cell(run.lines(output + "RESUME/resume_hypocenter_catalog.xls"), "ISC_LAT"), "  43.130");
  }
}

// 29 February of a year that is not a leap year is no date: the record is left out with a remark
// that names the file and the line, on the console and in "outfull.dat", and an earthquake of
// 1 March at the same minute matches nothing (the record would have counted as 1 March).
TEST(ReferenceFilesE2E, AnImpossibleCatalogueDateIsLeftOutAndMatchesNothing) {
  test::InputEvent quake = quake1997();
  quake.month = 3;
  quake.day = 1;
  quake.hour = 12;
  quake.minute = 0;
  test::ProcessRun run(kCommonCards + "RESUMEM\nHYPO\n", {quake});
  test::Merge2Record leapDay = iscRecord(43.13, 13.11, 8.0);
  leapDay.month = 2;
  leapDay.day = 29;
  leapDay.hour = 12;
  leapDay.minute = 0;
  test::Merge2Record otherDay = iscRecord(44.5, 13.5, 30.0);  // keeps ISC in the source list
  const std::string impossible = test::merge2Line(leapDay);
  test::writeFile(run.path("merge2.prn"), test::merge2Line(otherDay) + "\n" + impossible + "\n");
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const std::string remark =
      " Catalogue line not read (\"merge2.prn\", line 2, impossible day 29 of February "
      "1997): " +
      test::rtrim(impossible);
  EXPECT_EQ(test::countLines(run.result().out, remark), 1) << run.result().out;
  EXPECT_EQ(test::countLines(test::joinLines(run.lines("outfull.dat")), remark), 1);
  const Lines catalogue = run.lines("RESUME/resume_hypocenter_catalog.xls");
  EXPECT_EQ(cell(catalogue, "ISC_LAT"), "   0.000");  // no ISC record matched
  EXPECT_EQ(cell(catalogue, "ISC_%_DEP"), " 999.000");
}

// A file that a card names and that cannot be opened ends the run: its name and the system's reason
// once on the console and in "outfull.dat", no calibration or export, a non-zero exit status.
TEST(ReferenceFilesE2E, AMissingZoneOrCatalogueFileEndsTheRun) {
  struct Case {
    std::string cards;
    std::string message;
  };
  const Case cases[] = {
      {"POLY      zones.txt\n", "Unable to open file \"zones.txt\": No such file or directory"},
      {"RESUMEM\nHYPO\n", "Unable to open file \"merge2.prn\": No such file or directory"},
      {"RESUMEM\nCPTI\n", "Unable to open file \"MERGE_CPTIe_csd.txt\": No such file or directory"},
      {"POLY      zones\n", "Unable to open file \"zones\": a folder stands in its place"},
  };
  for (const Case& c : cases) {
    test::ProcessRun run(kCommonCards + c.cards, {quake1997()});
    std::filesystem::create_directory(run.path("zones"));
    const test::RunResult& result = run.runBinary();
    EXPECT_EQ(result.exitStatus, kExitFileError) << c.cards;
    EXPECT_EQ(countOf(result.out, c.message), 1) << result.out;
    EXPECT_TRUE(contains(result.out, "Program termination due to errors")) << c.cards;
    EXPECT_FALSE(contains(result.out, "Program completed successfully")) << c.cards;
    EXPECT_FALSE(contains(result.out, "PROCESSING EVENT")) << c.cards;
    EXPECT_GE(test::findLine(run.lines("outfull.dat"), " " + c.message), 0) << c.cards;
    EXPECT_FALSE(std::filesystem::exists(run.path("merge2_test.prn")));
    EXPECT_FALSE(std::filesystem::exists(run.path("RESTART.DAT")));  // refused at the start: none left
  }
}

// The zone file is read once: its report and its remarks appear once, though both catalogues are
// loaded after it. With HYPO and CPTI together a notice says what the merged catalogue replaces,
// on the console and in "outfull.dat".
TEST(ReferenceFilesE2E, ZoneReportOnceAndTheNoticeOfBothCatalogues) {
  test::ProcessRun run(kCommonCards + "POLY      zones.txt\nRESUMEM\nHYPO\nCPTI\n", {quake1997()});
  // An unclosed square (no repeat of the first vertex) in the first group.
  const std::string square = testing::zoneVertexLines(testing::unitSquare(10, 5, 40));
  test::writeFile(run.path("zones.txt"),
                  "> ***\n" + square.substr(0, square.rfind('\n', square.size() - 2) + 1) + ">\n");
  test::writeFile(run.path("merge2.prn"), test::merge2Line(iscRecord(43.13, 13.11, 8.0)) + "\n" +
                                              test::merge2Line(iscRecord(44.5, 13.5, 30.0)) + "\n" +
                                              test::merge2Line(iscRecord(44.6, 13.5, 30.0)) + "\n");
  test::writeFile(run.path("MERGE_CPTIe_csd.txt"), mergedRecord("EMSC").text(21) + "\n");
  const test::RunResult& result = run.runBinary();
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  EXPECT_EQ(countOf(result.out, "Search offshore epicenters"), 1);
  const std::string zoneRemark =
      " Zone file \"zones.txt\", line 5: polygon not closed: its last vertex does not repeat the first, and "
      "is "
      "dropped";
  EXPECT_EQ(countOf(result.out, zoneRemark + "\n"), 1) << result.out;
  EXPECT_EQ(test::countLines(test::joinLines(run.lines("outfull.dat")), zoneRemark), 1);  // there too
  const Lines notice = {
      " HYPO and CPTI cards together: \"MERGE_CPTIe_csd.txt\" is loaded over \"merge2.prn\" from record "
      "1",
      " Record 1 of \"merge2.prn\" is replaced (the tag, and the columns a merged line lacks, stay)",
      " Records 2 to 3 stay from \"merge2.prn\", but the source list holds only the sources of "
      "\"MERGE_CPTIe_csd.txt\"",
  };
  const Lines console = test::splitLines(result.out);
  const int at = test::findLine(console, notice[0]);
  ASSERT_GE(at, 0) << result.out;
  EXPECT_EQ(Lines(console.begin() + at, console.begin() + at + 3), notice);
  EXPECT_EQ(test::countLines(result.out, notice[0]), 1);
  const Lines outfull = run.lines("outfull.dat");
  const int inOutfull = test::findLine(outfull, notice[0]);
  ASSERT_GE(inOutfull, 0);
  EXPECT_EQ(Lines(outfull.begin() + inOutfull, outfull.begin() + inOutfull + 3), notice);
}

// The catalogues load only with RESUMEM: HYPO or CPTI without it says so instead of comparing with
// nothing in silence; the run goes on.
TEST(ReferenceFilesE2E, CatalogueCardsWithoutResumem) {
  test::ProcessRun run(kCommonCards + "HYPO\nCPTI\n", {quake1997()});
  const test::RunResult& result = run.runBinary();
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  for (const char* line : {" HYPO card without RESUMEM: \"merge2.prn\" is not loaded",
                           " CPTI card without RESUMEM: \"MERGE_CPTIe_csd.txt\" is not loaded"}) {
    EXPECT_EQ(test::countLines(result.out, line), 1) << result.out;
    EXPECT_GE(test::findLine(run.lines("outfull.dat"), line), 0) << line;
  }
}

}  // namespace
}  // namespace quelt
