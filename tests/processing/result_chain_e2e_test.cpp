// The result chain as a user meets it: the real binary in a temporary folder on a small synthetic
// earthquake (stretched along 35 degrees, epicentre 43 N 13 E) with methods 0 and 4, and the files
// the run leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "processing/temp_record_formats.h"
#include "support/admin_setting.h"
#include "support/elongated_field.h"
#include "support/event_input_file.h"
#include "support/process_run.h"
#include "support/quake_input_file.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::readLines;
using test::ScopedAdminSetting;
using test::tabFields;
using test::TempFolder;
using Lines = std::vector<std::string>;

constexpr int kPoints = 60;

// The rows of an earthquake (they begin with its number), whatever head the table has.
Lines rowsOf(const Lines& lines) {
  Lines rows;
  for (const std::string& l : lines) {
    if (l.starts_with("000001")) rows.push_back(l);
  }
  return rows;
}

// The lines of `lines` from the first that starts with `from` to the first after it that starts
// with `to` (not included).
Lines section(const Lines& lines, std::string_view from, std::string_view to) {
  const auto begin =
      std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(from); });
  const auto end = std::find_if(begin == lines.end() ? begin : begin + 1, lines.end(),
                                [&](const std::string& l) { return l.starts_with(to); });
  return {begin, end};
}

bool hasPrefix(const Lines& lines, std::string_view prefix) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
}

struct ChainRun {
  explicit ChainRun(std::string_view extraCards) {
    testing::ElongatedFieldOptions options;
    options.count = kPoints;
    options.radius = 60.0;
    quake = testing::makeElongatedField(options);
    testing::QuakeHeaderLine header;
    header.magnitude = 5.8;
    test::writeFile(folder / "input.dat", testing::quakeInputText(header, quake));
    test::writeFile(folder / "inpparm.dat", std::string(ScopedAdminSetting::kPassword) +
                                                "\nATTLOC\nOUTLOOK       3\nOUTSUMM       3\nTEMPFILE\n" +
                                                std::string(extraCards));
    result = test::runSeededBinary(folder.path(), "");  // the test build takes the password line
  }
  Lines lines(std::string_view name) const { return readLines(folder / name); }

  ScopedAdminSetting admin;
  TempFolder folder;
  testing::SyntheticQuake quake;
  test::RunResult result;
};

TEST(ResultChainE2E, MethodsZeroAndFourWriteTheirResultLinesRowsAndBlocks) {
  ChainRun run("");
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;

  // outfull.dat: the result lines of each method pass.
  const Lines outfull = run.lines("outfull.dat");
  const Lines m0 = section(outfull, " Location method       :     0", " Location method       :     4");
  const Lines m4 = section(outfull, " Location method       :     4", " STOP PROCESSING:");
  for (const Lines* pass : {&m0, &m4}) {
    EXPECT_TRUE(hasPrefix(*pass, "  Az. INT. GAP (min,max): "));
    EXPECT_TRUE(hasPrefix(*pass, " Moment magnitude      : "));
    EXPECT_TRUE(hasPrefix(*pass, " No. of radii used     : "));
    EXPECT_TRUE(hasPrefix(*pass, " Fault length (Km)     : "));
    EXPECT_TRUE(hasPrefix(*pass, " Fault azimuth (deg)   : "));
    EXPECT_TRUE(hasPrefix(*pass, " Box vertices          : "));
  }
  EXPECT_TRUE(hasPrefix(m4, " Rms (intensity degs)  : "));
  EXPECT_TRUE(hasPrefix(m4, " Epic. intensity unc.  : "));
  EXPECT_FALSE(hasPrefix(m0, " Rms (intensity degs)  : "));

  // outsummary_new.dat and .xls: one final row per method, near the true epicentre.
  const Lines summary = rowsOf(run.lines("outsummary_new.dat"));
  ASSERT_EQ(summary.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& row = summary[i];
    ASSERT_EQ(row.size(), 703U);
    EXPECT_EQ(row.substr(7, 2), i == 0 ? " 0" : " 4");
    EXPECT_EQ(row.substr(12, 16), "1693/01/11  13:3");
    const double lat = std::stod(row.substr(34, 9));
    const double lon = std::stod(row.substr(64, 9));
    EXPECT_LT(DISTGEO(lat, lon, 43.0, 13.0), 20.0) << row.substr(0, 80);
    EXPECT_EQ(row.substr(145, 9), "Synthetic");
    EXPECT_EQ(row.substr(186, 5), "   60");
    EXPECT_EQ(row.substr(199, 5), "    -");  // no bootstrap
  }
  const Lines xls = rowsOf(run.lines("outsummary_new.xls"));
  ASSERT_EQ(xls.size(), 2U);
  EXPECT_EQ(tabFields(xls[1]).size(), 87U);
  EXPECT_EQ(tabFields(xls[1])[9], summary[1].substr(34, 9));  // the same latitude

  // outsummary.dat: method 0 only; the outlook tables: a row and its shape line per result.
  const Lines old = run.lines("outsummary.dat");
  ASSERT_EQ(
      std::count_if(old.begin(), old.end(), [](const std::string& l) { return l.starts_with("01/11/1693"); }),
      1);
  const Lines outlook = run.lines("outlook_new.dat");
  ASSERT_EQ(outlook.size(), 4U);
  EXPECT_EQ(outlook[0].size(), 697U);
  EXPECT_TRUE(outlook[1].starts_with("000001 BOX    ") || outlook[1].starts_with("000001 CIRCLE "));
  EXPECT_EQ(run.lines("outlook.dat").size(), 2U);

  // OUT_TEMP.DAT: a block of 10 + 60 records per method, then the map extent.
  const Lines temp = run.lines("TEMP/OUT_TEMP.DAT");
  ASSERT_EQ(temp.size(), 2U * (10 + kPoints) + 2U);
  const TempRecordParsers p;
  for (std::size_t b = 0; b < 2; ++b) {
    const std::size_t first = b * (10 + kPoints);
    TempHeaderRecord header;
    ASSERT_TRUE(tempRecordRead(readTempHeaderRecord(p, temp[first], header)));
    EXPECT_EQ(header.usedPointCount, kPoints);
    EXPECT_EQ(header.magnitude, 5.8);
    TempIdRecord id;
    ASSERT_TRUE(tempRecordRead(readTempIdRecord(p, temp[first + 1], id)));
    EXPECT_EQ(id.methodIndex, b == 0 ? 0 : 4);
    EXPECT_EQ(id.methodCode, b == 0 ? "m0" : "m4");
    EXPECT_EQ(id.usedPointCount, kPoints);
    TempResultRecord result;
    ASSERT_TRUE(tempRecordRead(readTempResultRecord(p, temp[first + 2], result)));
    EXPECT_NEAR(result.latitude, std::stod(summary[b].substr(34, 9)), 1e-9);
    EXPECT_NEAR(result.boxLength, std::stod(summary[b].substr(266, 8)), 1e-3);
    TempErrorRecord error;
    ASSERT_TRUE(tempRecordRead(readTempErrorRecord(p, temp[first + 3], error)));
    EXPECT_EQ(error.latitudeBst, 999.0);
    TempFlagRecord1 flags;
    ASSERT_TRUE(tempRecordRead(readTempFlagRecord1(p, temp[first + 5], flags)));
    EXPECT_FALSE(flags.noEpicentre);
    EXPECT_TRUE(flags.finalPass);
    TempMdpRecord point;
    ASSERT_TRUE(tempRecordRead(readTempMdpRecord(p, temp[first + 10], point)));
    EXPECT_NEAR(point.latitude, run.quake.latitude[0], 1e-4);
  }
  EXPECT_EQ(temp[temp.size() - 2], "***** GENERAL *****");
}

TEST(ResultChainE2E, SmallMagnitudesGetCirclesAndTheOptionalFilesAreWritten) {
  ChainRun run("SELMAG     9.0\nRELDEP\nPQMDPS\n");
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  const Lines outfull = run.lines("outfull.dat");
  EXPECT_EQ(std::count(outfull.begin(), outfull.end(), " Azimuth computations skipped"), 2);
  EXPECT_FALSE(hasPrefix(outfull, " Box vertices"));

  const Lines summary = rowsOf(run.lines("outsummary_new.dat"));
  ASSERT_EQ(summary.size(), 2U);
  for (const std::string& row : summary) {
    ASSERT_EQ(row.size(), 703U);
    EXPECT_EQ(row.substr(193, 4), "   -");   // NAZ
    EXPECT_EQ(row.substr(206, 5), "    -");  // AZIM
  }
  const Lines outlook = run.lines("outlook_new.dat");
  ASSERT_EQ(outlook.size(), 4U);
  EXPECT_TRUE(outlook[1].starts_with("000001 CIRCLE "));
  EXPECT_EQ(outlook[1].size(), 90U);
  const Lines old = run.lines("outsummary.dat");
  ASSERT_FALSE(old.empty());
  EXPECT_TRUE(old.back().ends_with("     -      -        -       -"));

  // RELDEP: the class and regression rows of both methods; PQMDPS: the point files.
  EXPECT_EQ(rowsOf(run.lines("DISINT/DEPREL.xls")).size(), 2U);
  EXPECT_EQ(rowsOf(run.lines("DISINT/ROSETTAm.xls")).size(), 2U);
  EXPECT_TRUE(fs::exists(run.folder / "DISINT/INDIVIDUAL/1693_01_11_13_30_m4_DisInt_Range_MDPs.dat"));
  EXPECT_EQ(run.lines("PQ/INDIVIDUAL/1693_01_11_13_30_m0_MDPs.dat").size(),
            static_cast<std::size_t>(kPoints));
  EXPECT_TRUE(fs::exists(run.folder / "PQ/INDIVIDUAL/1693_01_11_13_30_m4_MDPs.dat"));
}

// A file that the earthquake writes of its own (PQMDPS, RELDEP) and that cannot be made ends the run
// (status 4), naming it and what stands there, where it used to be passed over and the run said it
// had completed. The control: the good run before each, which writes it (a run that starts the
// earthquake removes the files an earlier run left under its names, so each case starts from one).
TEST(ResultChainE2E, AFileOfTheEarthquakeThatCannotBeMadeEndsTheRun) {
  ChainRun run("RELDEP\nPQMDPS\n");
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  for (const char* name : {"PQ/INDIVIDUAL/1693_01_11_13_30_m4_MDPs.dat",
                           "DISINT/INDIVIDUAL/1693_01_11_13_30_m4_DisInt_Range.dat"}) {
    SCOPED_TRACE(name);
    const test::RunResult good = test::runSeededBinary(run.folder.path(), "");
    ASSERT_EQ(good.exitStatus, 0) << good.out;
    ASSERT_TRUE(fs::is_regular_file(run.folder / name));
    fs::remove(run.folder / name);
    fs::create_directory(run.folder / name);
    const test::RunResult stopped = test::runSeededBinary(run.folder.path(), "");
    EXPECT_EQ(stopped.exitStatus, 4) << stopped.out;
    EXPECT_EQ(test::countLines(stopped.out, " Unable to open file \"" + std::string(name) +
                                                "\": a folder stands in its place"),
              1)
        << stopped.out;
    EXPECT_FALSE(test::contains(stopped.out, "Program completed successfully"));
    fs::remove(run.folder / name);
  }
}

// The export after the run: the summary files take the stem of the input file's own name (the
// input folder joined in front of it, ".\", is not part of a file name) and each earthquake
// gets its own folder.
TEST(ResultChainE2E, MapExportNamesItsFilesAfterTheInputFile) {
  ChainRun run("MAPINFO   1111100\nGMT       1111100\n");
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  for (const char* name : {"MAPINFO/SUMMARY/F_epi_m0_input.mif", "MAPINFO/SUMMARY/F_epi_m4_input.mid",
                           "GMT/SUMMARY/F_epi_m0_input.gmt", "GMT/SUMMARY/F_epi_m4_input.bat"}) {
    EXPECT_TRUE(fs::exists(run.folder / name)) << name;
  }
  EXPECT_EQ(rowsOf(run.lines("MAPINFO/SUMMARY/F_epi_m4_input.mid")).size(), 0U);
  EXPECT_EQ(run.lines("MAPINFO/SUMMARY/F_epi_m4_input.mid").size(), 1U);
  EXPECT_TRUE(fs::is_directory(run.folder / "GMT/INDIVIDUAL"));
}

// Nothing an earthquake reads comes from the earthquake before it. The same earthquake X (20
// points: no bootstrap; no instrumental epicentre: no reference fit; a small magnitude: a circle
// with SELMAG) is run after an earthquake A (60 points with bootstrap, an instrumental epicentre and
// a box) and after an earthquake B (20 points elsewhere, neither), with the same random numbers
// for X: every line X writes, in every table and in "outfull.dat", reads the same.
std::string headerWithHypocentre(const test::InputEvent& e, bool instrumental) {
  return test::headerLine(e) +
         (instrumental ? "  0.30  9.00  43.0200  13.0100  10.0000"
                       : "  0.30  6.00 999.0000 999.0000 999.0000") +
         "\n";
}

std::string eventText(const test::InputEvent& e, bool instrumental) {
  std::string text = headerWithHypocentre(e, instrumental);
  for (const test::InputPoint& p : e.points) text += test::pointLine(p) + "\n";
  return text;
}

test::InputEvent quakeOf(const testing::SyntheticSource& source, int points, std::uint64_t seed,
                         std::string_view locality, int year, double magnitude) {
  const testing::SyntheticQuake q =
      testing::makeSyntheticQuake(source, {.count = points, .maxDistance = 60.0, .noise = 0.4, .seed = seed});
  test::InputEvent e = test::syntheticEvent(q, locality, year);
  e.magnitude = magnitude;
  return e;
}

// The lines earthquake 2 writes: its rows in the tables (they begin with its number) and its part
// of "outfull.dat" (from its number to the end of the computations).
Lines linesOfTheSecond(const test::ProcessRun& run) {
  Lines out;
  for (const char* table : {"outsummary_new.dat", "outsummary_new.xls", "outlook_new.dat",
                            "DISINT/DEPREL.xls", "DISINT/ROSETTAh.xls", "DISINT/ROSETTAm.xls"}) {
    for (const std::string& line : run.lines(table)) {
      if (line.starts_with("000002")) out.push_back(std::string(table) + ": " + line);
    }
  }
  for (const std::string& line :
       section(run.lines("outfull.dat"), " Event #               :    2", " END OF COMPUTATIONS ")) {
    // The counter line of "RESTART.DAT" echoed here counts the lines of the whole run.
    if (!line.starts_with("Bootstrap info:")) out.push_back("outfull: " + line);
  }
  return out;
}

TEST(ResultChainE2E, AnEarthquakeReadsNothingOfTheOneBefore) {
  const std::string cards =
      "OUTPUT        2\nOUTSUMM       3\nOUTLOOK       3\nATTLOC       10    0    0    0    1    0    0\n"
      "BTSTRP       30   20  0.0\nRELDEP\nSELMAG     5.5\nHEAD\n"
      "FORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,i5,2f6.2,3f9.4)\n";
  const test::InputEvent a =
      quakeOf({.latitude = 43.0, .longitude = 13.0, .intensity = 10.0}, 60, 1, "A", 1900, 6.5);
  const test::InputEvent b =
      quakeOf({.latitude = 40.0, .longitude = 16.0, .intensity = 6.5}, 20, 2, "B", 1900, 4.5);
  const test::InputEvent x =
      quakeOf({.latitude = 44.0, .longitude = 11.0, .intensity = 7.0}, 20, 3, "X", 1950, 4.8);
  test::ProcessRun afterA(cards, eventText(a, true) + eventText(x, false));
  test::ProcessRun afterB(cards, eventText(b, false) + eventText(x, false));
  ASSERT_EQ(afterA.runSeeded(5).exitStatus, 0) << afterA.result().out;
  ASSERT_EQ(afterB.runSeeded(5).exitStatus, 0) << afterB.result().out;

  // The first earthquakes are what they should be.
  const Lines outfullA = afterA.lines("outfull.dat");
  EXPECT_EQ(std::count(outfullA.begin(), outfullA.end(), " Bootstrap sample size :    20"), 2);
  EXPECT_TRUE(hasPrefix(outfullA, " Box vertices"));
  EXPECT_EQ(rowsOf(afterA.lines("DISINT/ROSETTAh.xls")).size(), 1U);
  const Lines outfullB = afterB.lines("outfull.dat");
  EXPECT_EQ(std::count(outfullB.begin(), outfullB.end(), " Bootstrap sample size :    20"), 0);

  const Lines second = linesOfTheSecond(afterA);
  ASSERT_GT(second.size(), 50U);
  EXPECT_TRUE(hasPrefix(second, "outfull:  Azimuth computations skipped")) << "X is a circle";
  EXPECT_TRUE(hasPrefix(second, "DISINT/ROSETTAh.xls: 000002")) << "X has its ROSETTAh row";
  const Lines other = linesOfTheSecond(afterB);
  ASSERT_EQ(second.size(), other.size());
  for (std::size_t i = 0; i < second.size(); ++i) EXPECT_EQ(second[i], other[i]);
}

}  // namespace
}  // namespace quelt
