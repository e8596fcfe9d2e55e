// The program as a user starts it: the real binary in a temporary folder, standard input from a
// file, and the files it leaves behind.
#include "control/main_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "control/restart_step.h"
#include "platform/fortran_format.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::concatLines;
using test::contains;
using test::countLines;
using test::hasBlock;
using test::namesIn;
using test::readFile;
using test::readLines;
using test::runBinary;
using test::splitLines;
using test::tableRows;
using test::TempFolder;
using test::writeFile;

using Lines = std::vector<std::string>;

std::string zeroCounters() { return formatRestartCounters(RestartCounters{}); }

Lines freshRestartFile() { return {"    2.\\", "    2.\\", "H", zeroCounters()}; }

const Lines kClosingLines = {"",
                             " Program completed successfully",
                             " Full results in outfull.dat",
                             " Summary of results in outsummary.dat",
                             " Summary of results in outsummary_new.dat",
                             " Summary of results in outsummary_new.xls",
                             ""};

TEST(MainProgram, EmptyFolderEndsWithoutParameterFile) {
  TempFolder tmp;
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_NE(result.exitStatus, 0);
  EXPECT_TRUE(contains(result.out, "      PROGRAM TO COMPUTE EPICENTER, MAGNITUDE AND FAULT AZIMUTH\n"));
  EXPECT_EQ(countLines(result.out, " Unable to open file \"inpparm.dat\""), 2);
  EXPECT_TRUE(hasBlock(splitLines(result.out), {"", " Program termination due to errors"}));
  EXPECT_FALSE(contains(result.out, "RESTART (y/n)"));
  EXPECT_EQ(readFile(tmp / "outfull.dat"), " Unable to open file \"inpparm.dat\"\n");
  EXPECT_EQ(readLines(tmp / "RESTART.DAT"), freshRestartFile());
  EXPECT_EQ(namesIn(tmp.path()), (std::vector<std::string>{"RESTART.DAT", "outfull.dat"}));
}

// A card file that is no file, a FIFO (which would hold the run up) or a link to a device (which
// gives bytes without end), is not read: the run ends at once as it ends without a card file.
TEST(MainProgram, ACardFileThatIsNoFileIsNeitherReadNorWaitedOn) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a link to a device");
    TempFolder tmp;
    if (fifo) {
      ASSERT_EQ(::mkfifo((tmp / "inpparm.dat").c_str(), 0644), 0);
    } else {
      fs::create_symlink("/dev/zero", tmp / "inpparm.dat");
    }
    const test::RunResult result = runBinary(tmp.path(), "", 30);
    EXPECT_EQ(result.exitStatus, 1) << result.out;
    EXPECT_EQ(countLines(result.out, " Unable to open file \"inpparm.dat\""), 2) << result.out;
  }
}

TEST(MainProgram, ExistingRestartFileAnsweredNoIsWrittenFresh) {
  for (const char* answer : {"n\n", "", "  y\n", "N\n"}) {  // the end of input means no too
    TempFolder tmp;
    writeFile(tmp / "RESTART.DAT", "    4RUN\\\n    4RUN\\\nH\n        3       0\n");
    const test::RunResult result = runBinary(tmp.path(), answer);
    // The line before the question says what each answer does.
    EXPECT_TRUE(
        hasBlock(splitLines(result.out),
                 {" An interrupted run left RESTART.DAT: y resumes it; n starts a new run, which overwrites "
                  "the output of the interrupted one",
                  " " + std::string(50, '*'), "  RESTART (y/n): (default: n) ", " " + std::string(50, '*')}))
        << answer;
    EXPECT_EQ(readLines(tmp / "RESTART.DAT"), freshRestartFile()) << answer;
    EXPECT_TRUE(fs::exists(tmp / "outfull.dat")) << answer;  // a new run, in the working folder
  }
}

TEST(MainProgram, RestartAnsweredYesAppendsTheNoticeInTheRestoredFolder) {
  TempFolder tmp;
  writeFile(tmp / "RESTART.DAT", "    2.\\\n    4RUN\\\nH\n" + zeroCounters() + "\n");
  writeFile(tmp / "RUN" / "outfull.dat", "line of the interrupted run\n");
  writeFile(tmp / "inpparm.dat", "OUTFOLDER RUN\nOUTPUT    1\n");
  writeFile(tmp / "input.dat", "");
  const test::RunResult result = runBinary(tmp.path(), "yes\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_TRUE(hasBlock(splitLines(result.out),
                       {" " + std::string(50, '-'), "  RESTART ->T", " " + std::string(50, '-')}));
  const Lines outfull = readLines(tmp / "RUN" / "outfull.dat");
  ASSERT_GE(outfull.size(), 7U);
  EXPECT_EQ(
      Lines(outfull.begin(), outfull.begin() + 7),
      (Lines{"line of the interrupted run", "", std::string(33, '+'), " PROBLEMS IN PREVIOUS PROCESSING ",
             "     RESTART QUELT PROGRAM", std::string(33, '+'), ""}));
  EXPECT_FALSE(fs::exists(tmp / "outfull.dat"));  // nothing moved out of the restored folder
  EXPECT_FALSE(fs::exists(tmp / "RESTART.DAT"));
  EXPECT_TRUE(fs::exists(tmp / "RUN" / "outsummary_new.dat"));
}

TEST(MainProgram, RestartKeepsTheRestoredFolderWithoutAddingItsTagsAgain) {
  TempFolder tmp;
  writeFile(tmp / "RESTART.DAT", "    2.\\\n   14RUN_MWmn00045\\\nH\n" + zeroCounters() + "\n");
  writeFile(tmp / "RUN_MWmn00045" / "outfull.dat", "");
  // The same cards (which end on a card error, after the folders): the tags join the OUTFOLDER value
  // once, as in the interrupted run.
  writeFile(tmp / "inpparm.dat", "OUTFOLDER RUN\nTHRMAG    4.5\nNOSUCHCARD\n");
  const test::RunResult result = runBinary(tmp.path(), "y\n");
  EXPECT_NE(result.exitStatus, 0);
  EXPECT_TRUE(fs::is_directory(tmp / "RUN_MWmn00045"));
  EXPECT_EQ(namesIn(tmp.path()), (std::vector<std::string>{"RESTART.DAT", "RUN_MWmn00045", "inpparm.dat"}));
  EXPECT_TRUE(contains(result.out, " OUTPUT DIRECTORY: RUN_MWmn00045/\n"));
}

// A threshold run without OUTFOLDER writes to the working folder's tagged folder (under PATHCD with
// that card). Resumed from a RESTART.DAT whose folders are the working folder (written before the
// cards placed the output, or with its folder line blanked) or the tagged folder, it writes there
// too: the folder of its cards, never the working folder or a folder tagged twice.
TEST(MainProgram, RestartOfAThresholdRunWithoutOutfolderWritesToTheTaggedFolder) {
  struct Case {
    std::string pathcd;   // the PATHCD card, or none
    std::string restart;  // the folder lines of RESTART.DAT
    std::string output;   // where the run writes, below the working folder
  };
  const std::string tagged = "._MWmn00045";
  for (const Case& c :
       {Case{"", "    2.\\\n    2.\\\n", tagged}, Case{"", "    2.\\\n    0\n", tagged},
        Case{"", "    0\n    0\n", tagged}, Case{"", "    2.\\\n   12" + tagged + "\\\n", tagged},
        Case{"PATHCD    base\n", "    2.\\\n    2.\\\n", "base/" + tagged},
        Case{"PATHCD    base\n", "    5base\\\n   12" + tagged + "\\\n", "base/" + tagged}}) {
    SCOPED_TRACE(c.pathcd + c.restart);
    TempFolder tmp;
    writeFile(tmp / "RESTART.DAT", c.restart + "H\n" + zeroCounters() + "\n");
    if (c.restart.find(tagged) != std::string::npos) fs::create_directories(tmp / c.output);
    writeFile(tmp / "inpparm.dat", c.pathcd + "OUTPUT    1\nTHRMAG    4.5\n");
    writeFile(tmp / "input.dat", "");
    const test::RunResult result = runBinary(tmp.path(), "y\n");
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    EXPECT_TRUE(contains(result.out, "  RESTART ->T\n"));
    EXPECT_TRUE(fs::exists(tmp / c.output / "outsummary_new.dat"));
    EXPECT_TRUE(fs::exists(tmp / c.output / "outfull.dat"));
    EXPECT_EQ(namesIn(tmp.path()),
              (std::vector<std::string>{c.output.substr(0, c.output.find('/')), "inpparm.dat", "input.dat"}));
  }
}

TEST(MainProgram, UnusableRestartFileEndsAtOnceAndStaysAsItWas) {
  struct Case {
    const char* content;
    const char* why;
  };
  const Case files[] = {
      // a length that is not a number
      {"abcde\n    2.\\\nH\n        0\n",
       " Line 1 of RESTART.DAT is no folder line: columns 1-5 hold no length from 0 to 200: \"abcde\""},
      // too short: no counters line
      {"    2.\\\n    2.\\\n", " RESTART.DAT ends after line 2, before its counters line"},
      // a folder length beyond its field
      {"    2.\\\n  999X\\\nH\n",
       " Line 2 of RESTART.DAT is no folder line: columns 1-5 hold no length from 0 to 200: \"  999X\\\""},
  };
  for (const auto& [content, why] : files) {
    TempFolder tmp;
    writeFile(tmp / "RESTART.DAT", content);
    writeFile(tmp / "inpparm.dat", "OUTPUT    1\n");
    const test::RunResult result = runBinary(tmp.path(), "y\n");
    EXPECT_EQ(result.exitStatus, 3) << content;
    EXPECT_TRUE(
        hasBlock(splitLines(result.out),
                 {" " + std::string(50, '-'), "  FILE - RESTART.DAT - UNUSABLE", why,
                  " Put back RESTART.DAT as the interrupted run left it, or answer n: a new run starts and "
                  "overwrites the output of the interrupted one",
                  "      RESTART NOT POSSIBLE ", "          END PROGRAM ", " " + std::string(50, '-')}))
        << content << result.out;
    EXPECT_EQ(readFile(tmp / "RESTART.DAT"), content);
    EXPECT_EQ(namesIn(tmp.path()), (std::vector<std::string>{"RESTART.DAT", "inpparm.dat"})) << content;
  }
}

// A RESTART.DAT in another layout, or one whose folders are not those that the cards give (here
// the working folder: no folder card) is refused before anything is written: the working folder,
// the restored folder and a folder outside keep every file as it was. The message shows the
// folder as the file system sees it.
TEST(MainProgram, RestartFileOfAnotherLayoutOrOtherFoldersIsRefusedUntouched) {
  RestartCounters counters{};
  counters[RestartFile::N_EVENT] = 2;
  counters[RestartFile::LN_REST] = 40;
  counters[RestartFile::N_DATA] = 10;
  std::string sevenColumns = " ";
  for (int value : counters) sevenColumns += writeText(Format("(1X,I7)"), value);
  struct Case {
    std::string base;
    std::string output;
    std::string countersLine;
    std::string folderShown;  // the folder of the message; empty for a layout fault
  };
  TempFolder tmp;
  const fs::path work = tmp / "work";
  const fs::path outside = tmp / "outside";
  const std::string absolute = outside.string() + "/";
  const std::string own = formatRestartCounters(counters);
  const std::vector<Case> cases = {
      {".\\", "RUN\\", sevenColumns, ""},
      {".\\", "RUN\\", own.substr(0, own.size() - 24), ""},
      {".\\", "..\\outside\\", own, "../outside/"},
      {".\\", "RUN\\..\\..\\outside\\", own, "../outside/"},
      {"..\\", "outside\\", own, "../outside/"},
      {absolute, "RUN\\", own, absolute + "RUN/"},
      {".\\", "RUN\\", own, "RUN/"},
      // An absolute output folder below the base path is a folder below the working folder.
      {".\\", absolute, own, absolute.substr(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + " " + c.output + " [" + c.countersLine + "]");
    fs::remove_all(work);
    fs::remove_all(outside);
    const std::string restart = formatRestartFolderLine(static_cast<int>(c.base.size()), c.base) + "\n" +
                                formatRestartFolderLine(static_cast<int>(c.output.size()), c.output) +
                                "\nH\n" + c.countersLine + "\n";
    writeFile(work / "RESTART.DAT", restart);
    writeFile(work / "inpparm.dat", "OUTPUT    1\n");
    writeFile(work / "RUN" / "outfull.dat", "restored\n");
    writeFile(outside / "outfull.dat", "not the run's\n");
    writeFile(outside / "RUN" / "outfull.dat", "not the run's\n");
    const test::RunResult result = runBinary(work, "y\n");
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_TRUE(contains(result.out, "  FILE - RESTART.DAT - UNUSABLE\n")) << result.out;
    if (!c.folderShown.empty()) {
      EXPECT_TRUE(contains(result.out, " Folder of RESTART.DAT not given by the cards: " + c.folderShown +
                                           "\n The cards give the folder: .\n"))
          << result.out;
    }
    EXPECT_EQ(readFile(work / "RESTART.DAT"), restart);
    EXPECT_EQ(namesIn(work), (std::vector<std::string>{"RESTART.DAT", "RUN", "inpparm.dat"}));
    EXPECT_EQ(namesIn(work / "RUN"), (std::vector<std::string>{"outfull.dat"}));
    EXPECT_EQ(readFile(work / "RUN" / "outfull.dat"), "restored\n");
    EXPECT_EQ(namesIn(outside), (std::vector<std::string>{"RUN", "outfull.dat"}));
    EXPECT_EQ(readFile(outside / "outfull.dat"), "not the run's\n");
    EXPECT_EQ(readFile(outside / "RUN" / "outfull.dat"), "not the run's\n");
  }
  // A base path elsewhere is the run's own when the PATHCD card of the cards names it.
  fs::remove_all(work);
  fs::remove_all(outside);
  const std::string restart = formatRestartFolderLine(static_cast<int>(absolute.size()), absolute) +
                              "\n    4RUN\\\nH\n" + formatRestartCounters(RestartCounters{}) + "\n";
  writeFile(work / "RESTART.DAT", restart);
  writeFile(work / "inpparm.dat", "OUTPUT    1\nPATHCD    " + absolute + "\nOUTFOLDER RUN\n");
  writeFile(work / "input.dat", "");
  writeFile(outside / "RUN" / "outfull.dat", "restored\n");
  const test::RunResult result = runBinary(work, "y\n");
  EXPECT_EQ(result.exitStatus, 0) << result.out;
  EXPECT_TRUE(contains(result.out, "  RESTART ->T\n"));
  EXPECT_EQ(readLines(outside / "RUN" / "outfull.dat").front(), "restored");
}

TEST(MainProgram, CompleteRunWithDefaultTables) {
  TempFolder tmp;
  writeFile(tmp / "inpparm.dat", "OUTPUT        1\n");
  writeFile(tmp / "input.dat", "");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_EQ(result.exitStatus, 0);
  const Lines console = splitLines(result.out);
  EXPECT_TRUE(hasBlock(
      console,
      {" ***********************************************", "    INPUT FILE OR PATHCD OR INPUT DIRECTORY",
       " ***********************************************", " PATH  DIRECTORY : .", " INPUT DIRECTORY : .",
       " INPUT FILE      : input.dat", " OUTPUT DIRECTORY: .",
       " ***********************************************"}));
  EXPECT_TRUE(hasBlock(console, {"", " Release 4.0: Apr 2010 upgraded Nov 2018", "", ""}));
  ASSERT_GE(console.size(), kClosingLines.size());
  EXPECT_EQ(Lines(console.end() - static_cast<long>(kClosingLines.size()), console.end()), kClosingLines);
  EXPECT_TRUE(contains(result.out, " Opening output file: outsummary_new.dat\n"));
  EXPECT_FALSE(contains(result.out, "outlook"));
  EXPECT_EQ(namesIn(tmp.path()),
            (std::vector<std::string>{"inpparm.dat", "input.dat", "outfull.dat", "outsummary.dat",
                                      "outsummary_new.dat", "outsummary_new.xls"}));
  EXPECT_TRUE(hasBlock(readLines(tmp / "outfull.dat"),
                       {"", " QUELT Program Release 4.0: Apr 2010 upgraded Nov 2018", ""}));
}

TEST(MainProgram, Vers3ChangesTheReleaseLinesAndTheClosingLines) {
  TempFolder tmp;
  writeFile(tmp / "inpparm.dat", "VERS3\n");
  writeFile(tmp / "input.dat", "");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_TRUE(contains(result.out, "\n Release 3.3: Nov 2004\n"));
  EXPECT_TRUE(contains(readFile(tmp / "outfull.dat"), "\n QUELT Program Release 3.3: Nov 2004\n"));
  EXPECT_TRUE(contains(result.out, " Summary of results in outsummary.dat\n\n"));
  EXPECT_FALSE(contains(result.out, "Summary of results in outsummary_new"));
}

TEST(MainProgram, ThresholdTagsPlaceTheOutputFolderAndOutfullMovesThere) {
  const std::string cards = "OUTFOLDER RUN\nTHRMAG    4.5\nTHRDEP    30\n";
  // A complete run: the folder, "outfull.dat" inside it, "RESTART.DAT" gone at the end.
  {
    TempFolder tmp;
    writeFile(tmp / "inpparm.dat", cards);
    writeFile(tmp / "input.dat", "");
    const test::RunResult result = runBinary(tmp.path(), "");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(fs::is_directory(tmp / "RUN_MWmn00045_DPmx00030"));
    EXPECT_TRUE(fs::exists(tmp / "RUN_MWmn00045_DPmx00030" / "outfull.dat"));
    EXPECT_TRUE(fs::exists(tmp / "RUN_MWmn00045_DPmx00030" / "outsummary_new.dat"));
    EXPECT_FALSE(fs::exists(tmp / "outfull.dat"));
    EXPECT_FALSE(fs::exists(tmp / "RESTART.DAT"));
    EXPECT_TRUE(contains(result.out, " OUTPUT DIRECTORY: RUN_MWmn00045_DPmx00030/\n"));
    // The lines written before the move came along: the echo of pass 1 and the opening line.
    const Lines outfull = readLines(tmp / "RUN_MWmn00045_DPmx00030" / "outfull.dat");
    ASSERT_FALSE(outfull.empty());
    EXPECT_EQ(outfull[0], "  Input Cards:");
    EXPECT_EQ(countLines(test::joinLines(outfull), " OUTFOLDER RUN"), 1);  // pass 1, moved without blanks
  }
  // While the run lasts "RESTART.DAT" names the new folder: a card error keeps it to be seen.
  {
    TempFolder tmp;
    writeFile(tmp / "inpparm.dat", cards + "NOSUCHCARD\n");
    const test::RunResult result = runBinary(tmp.path(), "");
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(readLines(tmp / "RESTART.DAT"),
              (Lines{"    2.\\", "   24RUN_MWmn00045_DPmx00030\\", "H", zeroCounters()}));
  }
}

TEST(MainProgram, MovedOutfullKeepsWholeLines) {
  TempFolder tmp;
  std::string longCard = "OUTPUT    1";
  longCard.resize(199, ' ');
  longCard += 'Z';  // column 200
  writeFile(tmp / "inpparm.dat", longCard + "\nOUTFOLDER RUN\n");
  writeFile(tmp / "input.dat", "");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_EQ(result.exitStatus, 0);
  const Lines outfull = readLines(tmp / "RUN" / "outfull.dat");
  EXPECT_EQ(countLines(test::joinLines(outfull), " " + longCard), 2);  // both echoes, 201 characters
}

TEST(MainProgram, CardErrorsEndTheRunAfterTheFolders) {
  TempFolder tmp;
  // A TAB in the keyword columns is reported with them; a '$' there, in columns 1-13 that are a
  // password of either rule (whatever setting the machine has), makes a line that could be the
  // administrator-password line, which is named by its number only.
  writeFile(tmp / "inpparm.dat", "OUTPUT    1\nNOSUCHCARD 1\nOUT$pu.T12    2\nOUT\tPUT   2\n");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_NE(result.exitStatus, 0);
  // A line that is not a card is named by its number and the columns at fault, never by its text.
  EXPECT_TRUE(contains(result.out, " WARNING !\n Unrecognized parameter card: line 4 of inpparm.dat\n"));
  EXPECT_FALSE(contains(result.out, "PUT   2"));
  EXPECT_TRUE(contains(result.out,
                       " WARNING !\n Line 3 of inpparm.dat not accepted (it could be the "
                       "administrator-password line, so it is not shown): "));
  EXPECT_FALSE(contains(result.out, "OUT$pu"));
  EXPECT_TRUE(contains(result.out,
                       " WARNING !\n unrecognized parameter card: line 2 of inpparm.dat\n Line 2 "
                       "of inpparm.dat: columns 1-10 hold no card's keyword\n"));
  EXPECT_FALSE(contains(result.out, "NOSUCHCARD"));
  EXPECT_TRUE(
      hasBlock(splitLines(result.out), {" errors in input Cards", "", " Program termination due to errors"}));
  const Lines outfull = readLines(tmp / "outfull.dat");
  ASSERT_GE(outfull.size(), 2U);
  EXPECT_EQ(Lines(outfull.end() - 2, outfull.end()),
            (Lines{"  Ierrmod:            1", " errors in input Cards"}));
  // No table is opened and no folder made: the working folder keeps what it held, with the
  // narrative and the restart file.
  EXPECT_EQ(test::entriesUnder(tmp.path()),
            (std::set<std::string>{"RESTART.DAT", "inpparm.dat", "outfull.dat"}));
}

TEST(MainProgram, OneCharacterFileNameEndsTheProgram) {
  TempFolder tmp;
  writeFile(tmp / "inpparm.dat", "FILE      x\n");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_NE(result.exitStatus, 0);
  std::string name = "x";
  name.resize(300, ' ');
  EXPECT_TRUE(contains(result.out, "  WARNING : input file -" + name + "-\n"));
  EXPECT_FALSE(contains(result.out, "Program completed successfully"));
  EXPECT_TRUE(fs::exists(tmp / "RESTART.DAT"));
}

// Found by the checks at the start of the run: the run never began, and leaves no "RESTART.DAT"
// where none stood.
TEST(MainProgram, RequiredFileThatCannotBeOpenedEndsTheRunNamingIt) {
  TempFolder tmp;
  writeFile(tmp / "inpparm.dat", "OUTPUT    1\n");
  writeFile(tmp / "input.dat", "");
  fs::create_directory(tmp / "OUT_TEMP.DAT");  // a folder in the place of the file
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_EQ(result.exitStatus, 4);
  EXPECT_TRUE(contains(result.out, " Unable to open file \"OUT_TEMP.DAT\": a folder stands in its place\n"));
  EXPECT_FALSE(contains(result.out, "Program completed successfully"));
  EXPECT_FALSE(fs::exists(tmp / "RESTART.DAT"));
}

// A folder of the output that the run may not write in: the first file it cannot make is named with
// why, found before the run opens any table; the folder that cannot be made is named where the
// cards place it, and again as the run ends before it opens any table (status 4).
TEST(MainProgram, AFileInAFolderThatCannotBeWrittenIsNamedWithWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  struct Line {
    std::string text;
    int times = 1;
  };
  struct Case {
    const char* outfolder;
    std::vector<Line> console;
  };
  const Case cases[] = {
      {"RUN", {{" Unable to open file \"RUN/OUT_TEMP.DAT\": Permission denied"}}},
      {"RUN/SUB",
       {{" Unable to create folder \"RUN/SUB/\": Permission denied", 2},
        {" Unable to open file \"RUN/SUB/outsummary_new.dat\": No such file or directory", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outfolder);
    TempFolder tmp;
    writeFile(tmp / "inpparm.dat", "OUTFOLDER " + std::string(c.outfolder) + "\nOUTPUT    1\n");
    writeFile(tmp / "input.dat", "");
    fs::create_directory(tmp / "RUN");
    fs::permissions(tmp / "RUN", fs::perms::owner_read | fs::perms::owner_exec);
    const test::RunResult result = runBinary(tmp.path(), "");
    fs::permissions(tmp / "RUN", fs::perms::owner_all);
    EXPECT_EQ(result.exitStatus, 4) << result.out;
    for (const Line& line : c.console) EXPECT_EQ(countLines(result.out, line.text), line.times) << result.out;
  }
}

TEST(MainProgram, CalibrationRunKeepsTheCardCopyWithoutTheRecomputedCards) {
  TempFolder tmp;
  writeFile(tmp / "inpparm.dat",
            "% calibration of the magnitude coefficients\n"
            "OUTFOLDER OUTPUT\n"
            "COMPCOEF      3\n"
            "MAGCOEF       1\n"
            "            4.0          3.034          0.074          0.019  0.1500  1.0000   3\n"
            "M-I0COEF     2.768    0.3584\n"
            "OUTPUT    1\n");
  writeFile(tmp / "input.dat", "");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_EQ(result.exitStatus, 0);
  Lines copy = readLines(tmp / "OUTPUT" / "outparm.dat");
  ASSERT_EQ(copy.size(), 7U);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(copy[i].size(), 200U);
    copy[i] = test::rtrim(copy[i]);
  }
  // The calibration appends its cards after the copy; with no earthquake stored nothing is fitted,
  // and the cards carry the values in force.
  EXPECT_EQ(copy, (Lines{"% calibration of the magnitude coefficients", "OUTFOLDER OUTPUT", "COMPCOEF      3",
                         "OUTPUT    1", "MAGCOEF       1",
                         "        4.00000        3.03400        0.07400        0.01900  0.1500  1.0000   3",
                         "M-I0COEF     2.76800   0.35840"}));
  EXPECT_TRUE(
      hasBlock(splitLines(result.out),
               {"", " Computing Sibol et. al. (1987) magnitude coefficients ...",
                " MAGCOEF class   4.0 left out: 0 earthquakes for 3 parameters; the card keeps the values in "
                "force",
                " MAGCOEF:  1 of  1 classes left out, their rows keep the values in force (see outfull.dat)",
                " M-I0COEF left out: 0 regression points for 2 parameters; the card keeps the values in "
                "force"}));
  EXPECT_TRUE(contains(result.out, " New parameters cards in OUTPUT/outparm.dat\n"));
  EXPECT_TRUE(hasBlock(readLines(tmp / "OUTPUT" / "outfull.dat"), {"", "  COMPCOEF Bootstrap disabled", ""}));
}

// Folders as a Linux user gives them: an absolute OUTFOLDER, and a PATHCD of two levels that do not
// exist yet. Both runs complete, with their tables in the folder, and the console shows the paths
// as the file system sees them.
TEST(MainProgram, AbsoluteOutputFolderAndNewTwoLevelBasePathComplete) {
  TempFolder elsewhere;
  const std::string absolute = (elsewhere / "abs" / "run1").string();
  const struct {
    std::string cards;
    std::string folder;  // where the tables go, relative to the run's folder when not absolute
    std::string pathLine;
    std::string outputLine;
  } cases[] = {
      {"OUTFOLDER " + absolute + "\n", absolute, " PATH  DIRECTORY : " + (elsewhere / "abs").string() + "/",
       " OUTPUT DIRECTORY: run1/"},
      {"PATHCD    RUNS/one\nOUTFOLDER set\n", "RUNS/one/set", " PATH  DIRECTORY : RUNS/one/",
       " OUTPUT DIRECTORY: set/"},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    writeFile(tmp / "inpparm.dat", c.cards + "OUTSUMM       3\nCOMPCOEF      1\n");
    writeFile(tmp / "input.dat", test::inputFileText({test::fivePointEvent()}));
    const test::RunResult result = runBinary(tmp.path(), "");
    EXPECT_EQ(result.exitStatus, 0) << c.cards << result.out;
    const fs::path folder = fs::path(c.folder).is_absolute() ? fs::path(c.folder) : tmp.path() / c.folder;
    for (const char* table : {"outsummary_new.dat", "outsummary_new.xls", "outsummary.dat"}) {
      EXPECT_GE(readLines(folder / table).size(), 2U) << c.cards << table;  // head and the row
    }
    EXPECT_TRUE(fs::exists(folder / "outfull.dat")) << c.cards;
    EXPECT_FALSE(fs::exists(tmp / "outfull.dat")) << c.cards;
    const Lines console = splitLines(result.out);
    EXPECT_TRUE(std::find(console.begin(), console.end(), c.pathLine) != console.end()) << c.pathLine;
    EXPECT_TRUE(std::find(console.begin(), console.end(), c.outputLine) != console.end()) << c.outputLine;
    const std::string cardsLine = " New parameters cards in " + (fs::path(c.folder) / "outparm.dat").string();
    EXPECT_TRUE(std::find(console.begin(), console.end(), cardsLine) != console.end()) << cardsLine;
  }
}

// An interrupted run: earthquake 3 was being processed with method 2 (methods 0 to 2 enabled) when
// it stopped; its rows of methods 0 and 1 are in the tables.
RestartCounters interruptedCounters() {
  RestartCounters c{};
  c[RestartFile::N_EVENT] = 3;
  c[RestartFile::N_PROGR] = 3;
  c[RestartFile::N_METH] = 2;
  c[RestartFile::METHODS] = 3;
  c[RestartFile::LN_REST] = 18;  // three earthquakes of five data points in the input file
  c[RestartFile::N_DATA] = 5;
  c[RestartFile::N_USED] = 5;
  c[RestartFile::NL_SUMN] = 10;  // head and 8 rows written, the row of the data set under way counted
  c[RestartFile::NL_SUM] = 3;
  c[RestartFile::NL_LOKN] = 18;
  c[RestartFile::NL_LOK] = 2;  // not above L = 2: the table starts again from its first line
  c[RestartFile::NL_MTL] = 21;
  c[RestartFile::NL_SUMB] = 1;
  c[RestartFile::NMETHOD] = 2;
  return c;
}

void writeInterruptedRun(const TempFolder& tmp) {
  writeFile(tmp / "RESTART.DAT",
            "    2.\\\n    4OUT\\\nH\n" + formatRestartCounters(interruptedCounters()) + "\n");
  const std::string cards = "OUTFOLDER OUT\nOUTLOOK       3\nMATLAB\nOUTPUT    1\n";
  writeFile(tmp / "inpparm.dat", cards);
  writeFile(tmp / "input.dat", test::earthquakesOfEqualSize(3, 5));
  // What the tables held when earthquake 3 began: the lines the restart keeps.
  ProcessingPoint start;
  start.kind = ProcessingPoint::Kind::earthquakeStart;
  start.eventNumber = 3;
  start.lines[RestartFile::NL_SUMN - RestartFile::NL_SUMN] = 7;
  start.lines[RestartFile::NL_SUM - RestartFile::NL_SUMN] = 2;
  start.lines[RestartFile::NL_LOKN - RestartFile::NL_SUMN] = 12;
  start.lines[RestartFile::NL_MTL - RestartFile::NL_SUMN] = 14;
  test::writeRestartState(tmp.path(), cards, start);
  writeFile(tmp / "OUT" / "outfull.dat", "interrupted\n");
  const Lines summaryNew =
      concatLines({{"head"}, tableRows(1, 3, "m"), tableRows(2, 3, "m"), tableRows(3, 2, "m")});
  writeFile(tmp / "OUT" / "outsummary_new.dat", test::joinLines(summaryNew));
  writeFile(tmp / "OUT" / "outsummary_new.xls", test::joinLines(summaryNew));
  writeFile(tmp / "OUT" / "outsummary.dat", test::joinLines({"head", "row 1", "row 2", "row 3"}));
  writeFile(tmp / "OUT" / "outlook_new.dat",
            test::joinLines(concatLines({tableRows(1, 6, "l"), tableRows(2, 6, "l"), tableRows(3, 4, "l")})));
  writeFile(tmp / "OUT" / "outlook.dat", test::joinLines({"000003 a", "000003 b"}));
  Lines matlab;
  for (int i = 1; i <= 21; ++i) matlab.push_back("pq " + std::to_string(i));
  writeFile(tmp / "OUT" / "MATLAB" / "MATLAB_PQ.DAT", test::joinLines(matlab));
}

TEST(MainProgram, RestartCutsEachTableBackByTheShareOfTheInterruptedEarthquake) {
  TempFolder tmp;
  writeInterruptedRun(tmp);
  const test::RunResult result = runBinary(tmp.path(), "y\n");
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  const fs::path out = tmp / "OUT";
  // Each table holds the lines it kept, then the rows that the resumed run wrote for earthquake 3
  // (the rows of the interrupted run's earthquake 3 are gone).
  auto expectKeptThenNew = [](const Lines& lines, const Lines& kept, std::string_view oldRow) {
    ASSERT_GE(lines.size(), kept.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(kept.size())), kept);
    for (std::size_t i = kept.size(); i < lines.size(); ++i) EXPECT_FALSE(lines[i].starts_with(oldRow)) << i;
  };
  // With the event check: L = N_METH rows, but only those of earthquake 3 (the last one unseen).
  const Lines keptSummary = concatLines({{"head"}, tableRows(1, 3, "m"), tableRows(2, 3, "m")});
  expectKeptThenNew(readLines(out / "outsummary_new.dat"), keptSummary, "000003 m");
  expectKeptThenNew(readLines(out / "outsummary_new.xls"), keptSummary, "000003 m");
  expectKeptThenNew(readLines(out / "outlook_new.dat"),
                    concatLines({tableRows(1, 6, "l"), tableRows(2, 6, "l")}), "000003 l");
  // Without the check: the counter less the share of method 0 (1 for outsummary.dat, which keeps its
  // head besides, N_DATA + 2 for MATLAB_PQ.DAT).
  expectKeptThenNew(readLines(out / "outsummary.dat"), {"head", "row 1", "row 2"}, "row ");
  Lines matlab;
  for (int i = 1; i <= 14; ++i) matlab.push_back("pq " + std::to_string(i));
  expectKeptThenNew(readLines(out / "MATLAB" / "MATLAB_PQ.DAT"), matlab, "pq ");
  // L not below the counter: the table is opened again from its start.
  expectKeptThenNew(readLines(out / "outlook.dat"), {}, "000003 ");
  EXPECT_FALSE(fs::exists(tmp / "RESTART.DAT"));
}

TEST(MainProgram, LibraryEntryRunsInTheFolderItIsGiven) {
  TempFolder tmp;
  writeFile(tmp / "inpparm.dat", "OUTFOLDER RUN\n");
  writeFile(tmp / "input.dat", "");
  const fs::path before = fs::current_path();
  const test::RunResult library = test::runInProcess(tmp.path(), "");
  EXPECT_EQ(library.exitStatus, 0);
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_TRUE(fs::exists(tmp / "RUN" / "outfull.dat"));
  EXPECT_FALSE(fs::exists(before / "RUN"));
  // The binary writes the same console lines.
  TempFolder other;
  writeFile(other / "inpparm.dat", "OUTFOLDER RUN\n");
  writeFile(other / "input.dat", "");
  EXPECT_EQ(runBinary(other.path(), "").out, library.out);
}

TEST(MainProgram, OutfullFollowsABasePathWithoutAnOutputFolder) {
  TempFolder tmp;
  fs::create_directory(tmp / "runs");
  writeFile(tmp / "inpparm.dat", "PATHCD    runs\n");
  writeFile(tmp / "input.dat", "");
  const test::RunResult result = runBinary(tmp.path(), "");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_TRUE(fs::exists(tmp / "runs" / "outfull.dat"));
  EXPECT_TRUE(fs::exists(tmp / "runs" / "outsummary_new.dat"));
  EXPECT_FALSE(fs::exists(tmp / "outfull.dat"));
}

TEST(MainProgram, RestartFileOfThreeLinesIsTakenOverInItsFourLineForm) {
  TempFolder tmp;
  RestartCounters counters{};  // N_EVENT 0: stopped before its first data set, the cards not checked
  counters[RestartFile::N_EVENT] = 0;
  counters[RestartFile::LN_REST] = 24;
  counters[RestartFile::N_DATA] = 5;
  writeFile(tmp / "RESTART.DAT", "    2.\\\n    2.\\\n" + formatRestartCounters(counters) + "\n");
  writeFile(tmp / "input.dat", test::earthquakesOfEqualSize(4, 5));
  writeFile(tmp / "outsummary.dat", "head\n");     // the head that the interrupted run wrote
  writeFile(tmp / "inpparm.dat", "NOSUCHCARD\n");  // a card error keeps the file to be seen
  const test::RunResult result = runBinary(tmp.path(), "Y\n");
  EXPECT_NE(result.exitStatus, 0);
  EXPECT_TRUE(contains(result.out, "  RESTART ->T\n"));
  EXPECT_EQ(readLines(tmp / "RESTART.DAT"),
            (Lines{"    2.\\", "    2.\\", "H", formatRestartCounters(counters)}));
}

// The work files that the program writes by a fixed name, in the working folder or beside the
// tables, and removes or writes over as its own: a link planted at such a name is never written
// through. The run ends naming the file (status 4), the link and the file it names as they were.
TEST(MainProgram, WorkFilesOfFixedNamesAreNeverWrittenThroughALink) {
  test::ScopedAdminSetting admin;
  const std::string password = std::string(test::ScopedAdminSetting::kPassword) + "\n";
  struct Case {
    const char* name;
    std::string cards;
  };
  const std::vector<Case> cases = {
      {"OUT_TEMP.DAT", "OUTPUT    1\n"},
      {"outfull_bootstrap.dat", "OUTPUT    1\n"},
      {"OUT_TEMP_BOOTSTRAP.DAT", password + "BTSTRP       10  2.0            0.0   10  all\nSECBTSTRP\n"},
      {"OUT_TEMP_CALIBRATION.DAT", "COMPCOEF      3\n"},
      {"filetemp.txt", "MAPINFO   1111100\n"},
      {"fort.26", "BEW\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder tmp;
    const fs::path work = tmp / "work";
    writeFile(work / "inpparm.dat", c.cards);
    writeFile(work / "input.dat", test::earthquakesOfEveryKind());
    writeFile(tmp / "victim.txt", "the victim's text\n");
    fs::create_symlink("../victim.txt", work / c.name);
    const test::RunResult result = test::runSeeded(work, "", 1);
    EXPECT_EQ(readFile(tmp / "victim.txt"), "the victim's text\n");
    EXPECT_EQ(result.exitStatus, 4) << result.out;
    // The message says why: the link, which the run does not follow.
    EXPECT_TRUE(contains(result.out, " Unable to open file \"" + std::string(c.name) +
                                         "\": a symbolic link stands in its place, which the run does not "
                                         "follow: remove the link\n"))
        << result.out;
    EXPECT_TRUE(fs::is_symlink(work / c.name));
  }
}

// A symbolic link at the name of a table that points to nothing (its target's folder missing): the
// run ends naming the file (status 4) and says that the link points nowhere and what to do; the link
// stays and nothing is made where it points. The control: a link to a file that exists is written
// through, as the tables follow links, and the run goes through.
TEST(MainProgram, ALinkThatPointsToNothingAtATableIsNamedAsSuch) {
  for (const bool pointsToAFile : {false, true}) {
    SCOPED_TRACE(pointsToAFile ? "a link to a file" : "a link to nothing");
    TempFolder tmp;
    const fs::path work = tmp / "work";
    writeFile(work / "inpparm.dat", "OUTFOLDER RUN\nOUTPUT        1\n");
    writeFile(work / "input.dat", test::earthquakesOfEveryKind());
    fs::create_directories(work / "RUN");
    if (pointsToAFile) writeFile(tmp / "kept" / "table.dat", "");
    fs::create_symlink(tmp / "kept" / "table.dat", work / "RUN" / "outsummary_new.dat");
    const test::RunResult result = runBinary(work, "");
    EXPECT_TRUE(fs::is_symlink(work / "RUN" / "outsummary_new.dat"));
    if (pointsToAFile) {
      EXPECT_EQ(result.exitStatus, 0) << result.out;
      EXPECT_FALSE(readFile(tmp / "kept" / "table.dat").empty());
    } else {
      EXPECT_EQ(result.exitStatus, 4) << result.out;
      EXPECT_TRUE(contains(result.out,
                           " Unable to open file \"RUN/outsummary_new.dat\": a symbolic link stands in "
                           "its place and points to nothing that exists: remove the link\n"))
          << result.out;
      EXPECT_FALSE(fs::exists(tmp / "kept"));
    }
  }
}

// A symbolic link that points to nothing in the place of an earthquake's folder (its target's
// folder missing): the run ends naming the first file it would write there (status 4) and says that
// the link in the place of the folder points nowhere and what to do; the link stays and nothing is
// made where it points. The control: a link to a folder that exists is written through, and the run
// goes through with the listings of the earthquake's samples in that folder.
TEST(MainProgram, ALinkThatPointsToNothingAtAnEarthquakesFolderIsNamedAsSuch) {
  for (const bool pointsToAFolder : {false, true}) {
    SCOPED_TRACE(pointsToAFolder ? "a link to a folder" : "a link to nothing");
    TempFolder tmp;
    const fs::path work = tmp / "work";
    writeFile(work / "inpparm.dat",
              "OUTFOLDER RUN\nBTSTRP       10    5  0.0\nSECBTSTRP\nGMT       1111100\n");
    writeFile(work / "input.dat", test::earthquakesOfEveryKind());
    fs::create_directories(work / "RUN");
    if (pointsToAFolder) fs::create_directories(tmp / "kept" / "quake");
    fs::create_symlink(tmp / "kept" / "quake", work / "RUN" / "1900_05_12_Quake1");
    const test::RunResult result = runBinary(work, "");
    EXPECT_TRUE(fs::is_symlink(work / "RUN" / "1900_05_12_Quake1"));
    if (pointsToAFolder) {
      EXPECT_EQ(result.exitStatus, 0) << result.out;
      EXPECT_TRUE(fs::exists(tmp / "kept" / "quake" / "H_epi_lon_bst_m0_1900_05_12_Quake1.xls"));
    } else {
      EXPECT_EQ(result.exitStatus, 4) << result.out;
      EXPECT_TRUE(contains(result.out,
                           "\": a symbolic link stands in the place of its folder "
                           "\"RUN/1900_05_12_Quake1\" and points to nothing that exists: remove "
                           "the link\n"))
          << result.out;
      EXPECT_TRUE(contains(result.out, " Unable to open file \"RUN/1900_05_12_Quake1/H_")) << result.out;
      EXPECT_FALSE(fs::exists(tmp / "kept"));
    }
  }
}

}  // namespace
}  // namespace quelt
