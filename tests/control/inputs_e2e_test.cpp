// The parameter cards as a user meets them: the real binary in a temporary folder, standard input
// from a file, the console and the files the run writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/admin_setting.h"
#include "support/card_run.h"
#include "support/process_run.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::contains;
using test::hasBlock;
using test::padded;
using test::readLines;
using test::ScopedAdminSetting;
using test::splitLines;
using test::TempFolder;
using Lines = std::vector<std::string>;

const std::string kPassword(ScopedAdminSetting::kPassword);

// Which binary runs: the program, or the test build that takes the administrator setting of the
// tests (ScopedAdminSetting).
enum class Binary { program, testBuild };

// One run of the program over `cards` in a fresh folder (with an empty console input: every pause
// returns at once).
struct ProgramRun {
  explicit ProgramRun(std::string_view cards, Binary binary = Binary::program) {
    test::writeFile(folder / "inpparm.dat", cards);
    test::writeFile(folder / "input.dat", "");  // an input file without earthquakes
    result = binary == Binary::program ? test::runBinary(folder.path(), "")
                                       : test::runSeededBinary(folder.path(), "");
  }
  Lines outfull() const { return readLines(folder / "outfull.dat"); }
  // The summary lines of "outfull.dat", from "Parameters summary" to the end of the cards' part.
  Lines summary() const {
    const Lines lines = outfull();
    const auto start = std::find(lines.begin(), lines.end(), " Parameters summary");
    const auto end = std::find(start, lines.end(), " QUELT Program Release 4.0: Apr 2010 upgraded Nov 2018");
    return Lines(start, end);
  }

  TempFolder folder;
  test::RunResult result;
};

// The summary of a card file without cards: every default.
Lines defaultSummary() {
  return {" Parameters summary",
          "",
          " Input file:     input.dat",
          "",
          " Event fmt:      " + padded("(i5,5i2,15x,a20,1x,f5.1,1x,i5)"),
          "",
          " Intensity fmt:  " + padded("(2f7.3,1x,a5,1x,a20)"),
          "",
          " Magnitude coef: ",
          "",
          " Intensity       a              b              c       ",
          "   1.0        0.00000        0.00000",
          "   2.0        3.55400        0.02500        0.02400",
          "   3.0        3.42200        0.03800        0.02300",
          "   4.0        3.03400        0.07400        0.01900",
          "   4.6        4.34000        0.02200        0.01500",
          "   5.0        3.27700        0.10300        0.01200",
          "   5.5        0.00000        0.00000",
          "   6.0        3.82900        0.07000        0.01500",
          "   6.5        4.19800        0.09400        0.00900",
          "   7.0        4.39400        0.09100        0.00900",
          "",
          " Cram   coef (a, b)    :    -0.460     0.930",
          "",
          " M-Io   coef (a, b)    :     2.768     0.358",
          "",
          " Length coef (a, b)    :    -2.440     0.590",
          "",
          " Width  coef (a, b)    :    -1.010     0.320",
          "",
          " Azimuth algorithm parameters:",
          "",
          " Min No. of points     :    3",
          " Max No. of decrements :    4",
          "",
          " Normal output",
          ""};
}

TEST(ParameterCardsE2E, CommentsOnlyGiveTheDefaultSummary) {
  ScopedAdminSetting none(false);
  ProgramRun run(" a comment line\n% another\n# and another\n\n");
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.out;
  const Lines outfull = run.outfull();
  ASSERT_GE(outfull.size(), 6U);
  EXPECT_EQ(Lines(outfull.begin(), outfull.begin() + 6),
            (Lines{"  Input Cards: ", "", "", " End of Input Cards ", "", ""}));
  EXPECT_EQ(run.summary(), defaultSummary());
  EXPECT_TRUE(contains(run.result.out, " Reading formats and run-time parameters\n"));
  EXPECT_FALSE(fs::exists(run.folder / "RESTART.DAT"));  // a complete run
}

TEST(ParameterCardsE2E, CardErrorsAreReportedAndTheRunStopsAfterTheCards) {
  ScopedAdminSetting none(false);
  ProgramRun run(
      "OUTPUT        1\n"
      "FOO\n"            // unknown: pass-2 report
      "OUT\tPUT  2\n"    // a tab in the keyword columns: pass-1 report, then pass-2 report; named by
                         // its number, never echoed
      "OUTLOOK   x\n");  // unreadable value: bad-value record, no pause
  EXPECT_NE(run.result.exitStatus, 0);
  const Lines console = splitLines(run.result.out);
  const std::string pause(Console::kPausePrompt);
  // Each report names the line of inpparm.dat and why.
  const std::string tab =
      " Line 3 of inpparm.dat: column 4 holds \"<TAB>\", which no keyword holds: columns 1-10 hold a card's "
      "keyword, in letters, digits, blanks, '-', '&' and '%'";
  EXPECT_TRUE(
      hasBlock(console, {" WARNING !", " Unrecognized parameter card: line 3 of inpparm.dat", tab, pause}));
  EXPECT_TRUE(hasBlock(console, {" WARNING !", " unrecognized parameter card: line 2 of inpparm.dat",
                                 " Line 2 of inpparm.dat: columns 1-3 hold no card's keyword", pause}));
  EXPECT_TRUE(
      hasBlock(console, {" WARNING !", " unrecognized parameter card: line 3 of inpparm.dat", tab, pause}));
  EXPECT_FALSE(contains(run.result.out, "FOO"));
  EXPECT_FALSE(contains(run.result.out, "PUT  2"));
  // Three lines passed the check of pass 1, so OUTLOOK is the seventh card.
  EXPECT_TRUE(
      contains(run.result.out, "\n ICODE N.           7 OUTLOOK    CODE -" + padded("x", 190) +
                                   "-\n OUTLOOK (line 4 of inpparm.dat): the value \"x\" (column 11): "
                                   "letters in a number\n ****"));
  EXPECT_TRUE(hasBlock(console, {" errors in input Cards", "", " Program termination due to errors", pause}));
  const Lines outfull = run.outfull();
  EXPECT_FALSE(hasBlock(outfull, {" Parameters summary"}));
  EXPECT_EQ(Lines(outfull.end() - 2, outfull.end()),
            (Lines{"  Ierrmod:            1", " errors in input Cards"}));
  EXPECT_TRUE(fs::exists(run.folder / "RESTART.DAT"));
}

TEST(ParameterCardsE2E, AdministratorGateWithAndWithoutTheSetting) {
  const std::string cards =
      kPassword + "\nCOMPCOEF      5\nTEMPFILE\nOUTPUT        1\n" + kPassword + " again\n";
  {
    ScopedAdminSetting none(false);
    ProgramRun run("TEMPFILE\n", Binary::testBuild);
    EXPECT_NE(run.result.exitStatus, 0);
    EXPECT_TRUE(contains(run.result.out,
                         " WARNING !\n unrecognized parameter card: TEMPFILE  \n TEMPFILE (line 1 of "
                         "inpparm.dat): it is an advanced card: Administrator setting not installed (" +
                             none.file().string() + ")\n"));
  }
  ScopedAdminSetting setting;
  ProgramRun run(cards, Binary::testBuild);
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.out;
  EXPECT_EQ(test::countLines(run.result.out, "  PASSWORD 1 ADMINISTRATOR: OK !"), 2);
  EXPECT_FALSE(contains(run.result.out, "PASSWORD 2"));
  EXPECT_FALSE(contains(run.result.out, "unrecognized"));
  EXPECT_TRUE(fs::is_directory(run.folder / "TEMP"));  // TEMPFILE keeps the temporary results there
  EXPECT_TRUE(fs::exists(run.folder / "outparm.dat"));
  // The password is in no file the run wrote, nor on the console.
  EXPECT_FALSE(contains(run.result.out, kPassword));
  for (const auto& entry : fs::recursive_directory_iterator(run.folder.path())) {
    if (!entry.is_regular_file() || entry.path().filename() == "inpparm.dat") continue;
    EXPECT_FALSE(contains(test::readFile(entry.path()), kPassword)) << entry.path();
  }
}

TEST(ParameterCardsE2E, SummaryLinesOfTheCards) {
  ScopedAdminSetting none(false);
  ProgramRun run(
      "SELMAG      550\n"
      "AZPAR         5    9\n"
      "ATTLOC        0    0    1    0    0    1\n"
      "MAPINFO   1100100\n"
      "GMT       0011000\n"
      "BTSTRP       20  100  0.0\n");
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.out;
  const Lines summary = run.summary();
  EXPECT_TRUE(hasBlock(
      summary, {"", " Atten. lg-ln  coef    : 0.850E-02     1.049     S", "",
                " Atten. Depth          :     4.270", "", " M Regr.  coef (a, b)  :     2.466     1.842"}));
  EXPECT_TRUE(hasBlock(summary, {"", " Create MAPINFO import files for:", "", " Epicenters (summary)",
                                 " Boxes (summary)", " Intensity points (single earthquakes)", "",
                                 " Create GMT import files for:", "", " Epicenters (single earthquakes)",
                                 " Boxes (single earthquakes)", "", " Compute Boxes only for M .GE.  5.50"}));
  EXPECT_TRUE(hasBlock(
      summary, {"", " Compute epicenter using attenuation function ", "", " Min No. of data       :   10", "",
                " Methods used          :    2    5", "", " Azimuth algorithm parameters:", "",
                " Min No. of points     :    5", " Max No. of decrements :    8 (input value reduced)", "",
                " Bootstrap enabled ", "", " No. of bstrp samples  : 100", " Minimum number of data:  20", "",
                " Normal output"}));

  // The long form with a data factor.
  ProgramRun longForm("BTSTRP      200  0.7  abc       1.5   15  all\n");
  EXPECT_TRUE(hasBlock(longForm.summary(),
                       {"", " Bootstrap enabled ", "", " No. of bstrp samples  : 200 + ndata* 1.50",
                        " Minimum number of data:  15"}));
}

// A MAGCOEF card copied into "outparm.dat" by a COMPCATT run (which does not recompute it) reads
// back as the same table.
TEST(ParameterCardsE2E, MagcoefReadBackFromTheCardCopy) {
  ScopedAdminSetting none(false);
  const std::string cards =
      "COMPCATT      5\n"
      "MAGCOEF       3\n"
      "            4.0          3.034          0.074          0.019  0.1500  1.0000   3\n"
      "            5.0          3.277          0.103            0.0 NaN     NaN       4\n"
      "            6.0          3.829          0.070          0.015  0.2000  0.5000   5\n"
      "OUTPUT        2\n";
  ProgramRun first(cards);
  ASSERT_EQ(first.result.exitStatus, 0) << first.result.out;
  const std::string copy = test::readFile(first.folder / "outparm.dat");
  ProgramRun second(copy);
  ASSERT_EQ(second.result.exitStatus, 0) << second.result.out;
  const Lines rows = {" Intensity       a              b              c    std Reg MWgt   df",
                      "   4.0        3.03400        0.07400        0.01900  0.1500  1.0    3",
                      "   5.0        3.27700        0.10300                 0.0000  0.0    4",
                      "   6.0        3.82900        0.07000        0.01500  0.2000  0.5    5",
                      "",
                      " New weighting method "};
  EXPECT_TRUE(hasBlock(first.summary(), rows));
  EXPECT_EQ(second.summary(), first.summary());
  // The copy of the copy begins with the same cards (the calibration appends its own after them).
  const Lines copyLines = splitLines(copy);
  const Lines secondCopy = readLines(second.folder / "outparm.dat");
  ASSERT_GE(copyLines.size(), 6U);
  ASSERT_GE(secondCopy.size(), 6U);
  EXPECT_EQ(Lines(secondCopy.begin(), secondCopy.begin() + 6),
            Lines(copyLines.begin(), copyLines.begin() + 6));
}

// A calibration run whose cards hold an error found once the output folder is placed (a number
// that cannot be read) ends on card errors leaving "outfull.dat" and "RESTART.DAT" alone: no
// "outparm.dat", and that of an earlier run in the folder stays as it was. The control: the same
// cards without the error write the card copy over it.
TEST(ParameterCardsE2E, ACalibrationRunEndedByCardErrorsWritesNoCardCopy) {
  ScopedAdminSetting none(false);
  const std::string cards = "OUTFOLDER RUN\nCOMPCOEF      5\nOUTPUT        1\n";
  const std::string earlier = "the cards of an earlier run\n";
  for (const bool withError : {true, false}) {
    SCOPED_TRACE(withError ? "with a card error" : "without");
    TempFolder folder;
    test::writeFile(folder / "inpparm.dat", cards + (withError ? "SELMAG      abc\n" : ""));
    test::writeFile(folder / "input.dat", "");
    test::writeFile(folder / "RUN" / "outparm.dat", earlier);
    const test::RunResult result = test::runBinary(folder.path(), "");
    if (withError) {
      EXPECT_EQ(result.exitStatus, 1) << result.out;
      EXPECT_TRUE(contains(result.out, "errors in input Cards")) << result.out;
      EXPECT_EQ(test::readFile(folder / "RUN" / "outparm.dat"), earlier);
      std::vector<std::string> files;
      for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file())
          files.push_back(fs::relative(entry.path(), folder.path()).generic_string());
      }
      std::sort(files.begin(), files.end());
      EXPECT_EQ(files,
                (Lines{"RESTART.DAT", "RUN/outfull.dat", "RUN/outparm.dat", "inpparm.dat", "input.dat"}));
    } else {
      EXPECT_EQ(result.exitStatus, 0) << result.out;
      const Lines copy = readLines(folder / "RUN" / "outparm.dat");
      ASSERT_GE(copy.size(), 3U);
      EXPECT_EQ(test::rtrim(copy[0]), "OUTFOLDER RUN");
      EXPECT_EQ(test::rtrim(copy[1]), "COMPCOEF      5");
      EXPECT_EQ(test::rtrim(copy[2]), "OUTPUT        1");
    }
  }
}

// The card copy of a calibration run is held in a scratch file of the temporary folder (TMPDIR)
// until the cards are read without error. When that file cannot be made (a TMPDIR where no file can
// be made, /proc, or one that does not exist), the run ends (status 4) naming the scratch folder and
// TMPDIR, not "outparm.dat", which an earlier run left there and which stays as it was; the run
// never began, so it leaves no RESTART.DAT and the next start asks no question. So for both
// calibration cards. The control: a temporary folder that can hold it.
TEST(ParameterCardsE2E, AScratchFileOfTheCardCopyThatCannotBeMadeIsNamed) {
  ScopedAdminSetting none(false);
  // The program with TMPDIR set for it alone (env sets it and runs the program).
  const auto runWith = [](const std::string& folder, const fs::path& run) {
    return test::runBinary("/usr/bin/env", run, "", 120, {"TMPDIR=" + folder, QUELT_BINARY});
  };
  const std::string earlier = "the cards of an earlier run\n";
  TempFolder scratch;
  const std::string missing = (scratch / "missing" / "x").string();
  const std::string where =
      " (the folder that TMPDIR names holds the scratch files: set TMPDIR to another folder to move them)\n";
  for (const std::string card : {"COMPCOEF      5", "COMPCATT"}) {
    for (const auto& [folder, reason] :
         std::vector<std::pair<std::string, std::string>>{{"/proc", "No such file or directory"},
                                                          {missing, "No such file or directory"},
                                                          {scratch.path().string(), ""}}) {
      SCOPED_TRACE(card + " with TMPDIR=" + folder);
      TempFolder run;
      test::writeFile(run / "inpparm.dat", "OUTFOLDER RUN\n" + card + "\nOUTPUT        1\n");
      test::writeFile(run / "input.dat", "");
      test::writeFile(run / "RUN" / "outparm.dat", earlier);
      const test::RunResult result = runWith(folder, run.path());
      EXPECT_FALSE(fs::exists(run / "RESTART.DAT"));
      if (!reason.empty()) {
        EXPECT_EQ(result.exitStatus, 4) << result.out;
        EXPECT_TRUE(
            contains(result.out, " Unable to open a scratch file in \"" + folder + "\": " + reason + where))
            << result.out;
        EXPECT_FALSE(contains(result.out, "outparm.dat")) << result.out;
        EXPECT_EQ(test::readFile(run / "RUN" / "outparm.dat"), earlier);
        // The next start begins a new run: no restart question.
        const test::RunResult next = test::runBinary(run.path(), "");
        EXPECT_FALSE(contains(next.out, "RESTART (y/n)")) << next.out;
      } else {
        EXPECT_EQ(result.exitStatus, 0) << result.out;
        EXPECT_EQ(test::rtrim(readLines(run / "RUN" / "outparm.dat").at(1)), card);
        EXPECT_TRUE(fs::is_empty(scratch.path()));  // the scratch file leaves nothing behind
      }
    }
  }
}

TEST(ParameterCardsE2E, Vers3GivesTheOldReleaseAndRefusesVersion4Cards) {
  ScopedAdminSetting none(false);
  ProgramRun run("VERS3\nOUTPUT        1\n");
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_TRUE(hasBlock(splitLines(run.result.out), {"", " Release 3.3: Nov 2004", "", ""}));
  EXPECT_TRUE(hasBlock(run.outfull(), {"", " QUELT Program Release 3.3: Nov 2004", ""}));

  ProgramRun refused("VERS3\nATTLOC        0    1\n");
  EXPECT_NE(refused.result.exitStatus, 0);
  EXPECT_TRUE(contains(refused.result.out, " WARNING !\n unrecognized parameter card: ATTLOC    \n"));
}

// An output path longer than its 200-character record: the run ends on the card error, with the
// reason, and nothing is made under the refused path, whole or cut (the run's files stay where a run
// without folder cards leaves them).
TEST(ParameterCardsE2E, OutputPathBeyondItsRecordEndsTheRun) {
  ProgramRun run("PATHCD    " + std::string(150, 'b') + "\nOUTFOLDER " + std::string(60, 'o') +
                 "\nOUTPUT        1\nMAPINFO   1111100\nGMT       1111100\nPQMDPS\nRELDEP\n");
  EXPECT_EQ(run.result.exitStatus, 1) << run.result.out;
  EXPECT_TRUE(contains(run.result.out,
                       " WARNING !\n PATHCD and OUTFOLDER: the output path would have 212 characters, more "
                       "than the 200 that hold it: refused\n"))
      << run.result.out;
  EXPECT_TRUE(contains(run.result.out, "errors in input Cards"));
  for (const auto& entry : fs::recursive_directory_iterator(run.folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.starts_with("bbb") || name.starts_with("ooo")) << entry.path();
    EXPECT_FALSE(name == "MAPINFO" || name == "GMT" || name == "CARDS") << entry.path();
  }
  EXPECT_TRUE(fs::exists(run.folder / "outfull.dat"));
}

// An output path that fills its record to the last character is carried whole: every folder of the
// output tree lies inside the output folder, and the batch lines name it whole.
TEST(ParameterCardsE2E, OutputPathThatFillsItsRecordIsWhole) {
  const std::string base(140, 'b');
  const std::string folder(58, 'o');  // 141 + 59 characters with their '\'
  const testing::SyntheticQuake quake =
      testing::makeSyntheticQuake({}, {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = 90});
  test::ProcessRun run(
      "PATHCD    " + base + "\nOUTFOLDER " + folder +
          "\nOUTPUT        1\nTEMPFILE\nMATLAB\nRESUMEF\nPQMDPS\nRELDEP\nMONDRIAN\n"
          "ATTLOC       10    1    0    0    0    0    0\nBTSTRP       10    8  0.0\nSECBTSTRP\n"
          "MAPINFO   1111100\nGMT       1111100\n",
      {test::syntheticEvent(quake, "Long Path", 1915)});
  ASSERT_EQ(run.runSeeded(7u).exitStatus, 0) << run.result().out;
  const auto folders = [](const fs::path& at) {
    Lines names;
    for (const auto& entry : fs::directory_iterator(at)) {
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(folders(run.folder().path()), Lines{base});
  EXPECT_EQ(folders(run.path(base)), Lines{folder});
  EXPECT_EQ(folders(run.path(base + "/" + folder)), (Lines{"CARDS", "DISINT", "FAULT", "GMT", "HISTOGRAM",
                                                           "MAPINFO", "MATLAB", "PQ", "RESUME", "TEMP"}));
  const Lines master = readLines(run.path(base + "/" + folder + "/CARDS/Cards_Earthquake_m0.bat"));
  EXPECT_NE(std::find(master.begin(), master.end(), "call " + base + "\\" + folder + "\\CARDS\\SETTING.BAT"),
            master.end());
}

// Ends inside the card reader: shown on the console, with a non-zero exit status.
TEST(ParameterCardsE2E, LawConflictAndOneCharacterFileStopTheRun) {
  ScopedAdminSetting setting;
  ProgramRun law(kPassword + "\nATTLCOE   E    0.00200     1.100     5.000\nPARREGR       S\n",
                 Binary::testBuild);
  EXPECT_NE(law.result.exitStatus, 0);
  EXPECT_TRUE(contains(
      law.result.out, "\n Warning: different Regression laws for ATTLCOE and CPARREGR\n\n\n Program stop\n"));
  EXPECT_TRUE(hasBlock(law.outfull(), {" Warning: different Regression laws for ATTLCOE and CPARREGR", "", "",
                                       " Program stop", ""}));
  EXPECT_TRUE(fs::exists(law.folder / "RESTART.DAT"));

  ProgramRun file("FILE      x\n");
  EXPECT_NE(file.result.exitStatus, 0);
  EXPECT_TRUE(contains(file.result.out, " WARNING : input file -" + padded("x", 300) + "-\n"));
  EXPECT_TRUE(fs::exists(file.folder / "RESTART.DAT"));
}

}  // namespace
}  // namespace quelt
