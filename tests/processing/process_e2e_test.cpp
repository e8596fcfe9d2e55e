// Event processing as a user meets it: the real binary in a temporary folder with small input
// files, and what it leaves in "outfull.dat", "RESTART.DAT" and on the console.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "platform/fortran_format.h"
#include "run/restart_writes.h"
#include "support/angles.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::contains;
using test::InputEvent;
using test::linesStartingWith;
using test::readLines;
using test::TempFolder;
using test::writeFile;
using Lines = std::vector<std::string>;

int find(const Lines& lines, std::string_view prefix, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
  }
  return -1;
}

struct ProgramRun {
  ProgramRun(const std::string& cards, const std::string& input, std::string_view answer = "") {
    writeFile(folder / "inpparm.dat", cards);
    writeFile(folder / "input.dat", input);
    result = test::runBinary(folder.path(), answer);
  }
  Lines outfull() const { return readLines(folder / "outfull.dat"); }
  TempFolder folder;
  test::RunResult result;
};

// The barycentre lines of the five-point earthquake (top class widened to the points of 7 and
// more: four points, plain mean and standard deviation).
Lines expectedBarycentreLines() {
  const double lats[4] = {43.10, 43.12, 43.08, 43.14};
  const double lons[4] = {13.10, 13.08, 13.14, 13.12};
  auto errorDeg = [](const double* v) {
    double mean = 0.0;
    for (int i = 0; i < 4; ++i) mean += v[i] / 4.0;
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += (v[i] - mean) * (v[i] - mean);
    return std::sqrt(sum / 3.0) / 2.0;
  };
  const double latKm = test::kKmPerDegree * errorDeg(lats);
  const double lonKm = test::kKmPerDegree * errorDeg(lons) * std::cos(43.11 * test::kRadiansPerDegree);
  return {" Barycentre location method",
          "",
          " Computed Epicenter    :   43.1100  13.1100",
          writeText(Format("(A,2F9.4)"), " Epicenter uncert. (km): ", latKm, lonKm),
          " No. of used data      :     4",
          " Maximum intensity     :     8.0",
          " Epicentral intensity  :     7.5",
          " Magnitude (from I0)   :    5.46"};  // 0.3584 * 7.5 + 2.768
}

TEST(ProcessE2E, FivePointEarthquakeWithNumericIntensityFormat) {
  ProgramRun run("FORMATI   (2f7.3,1x,f5.1,1x,a20)\n", test::inputFileText({test::fivePointEvent()}));
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  const Lines out = run.outfull();
  const int block = test::findLine(out, " Event #               :    1");
  ASSERT_GE(block, 0);
  const Lines expectedBlock = {" Event #               :    1",
                               "",
                               "                          Year Mo Da Ho Mi Se ",
                               " Date                  :  1781  6  3 21 10  0",
                               " Epicentral area       : Cagliese            ",
                               " Input magnitude       :   6.20",
                               " No. of intensity data :     5",
                               "",
                               " Used data: all data   :     5",
                               ""};
  EXPECT_EQ(Lines(out.begin() + block, out.begin() + block + 10), expectedBlock);
  EXPECT_EQ(out[static_cast<std::size_t>(block - 1)], std::string(44, '*'));
  const Lines expected = expectedBarycentreLines();
  const int bary = test::findLine(out, expected[0]);
  ASSERT_GE(bary, 0);
  EXPECT_EQ(Lines(out.begin() + bary, out.begin() + bary + 8), expected);
  const int stop = find(out, " STOP PROCESSING: ", bary);
  ASSERT_GE(stop, 0);
  EXPECT_EQ(out[static_cast<std::size_t>(stop)], listDirected("STOP PROCESSING: ", 7, 7));
  EXPECT_GE(test::findLine(out, " END OF COMPUTATIONS ", stop), 0);
  EXPECT_FALSE(fs::exists(run.folder / "RESTART.DAT"));
  EXPECT_TRUE(contains(run.result.out, "PROCESSING EVENT: 1781  6  3 21 10 Cagliese                 5 m0_"));
}

TEST(ProcessE2E, DefaultIntensityFormatReadsTheSameEarthquake) {
  ProgramRun numeric("FORMATI   (2f7.3,1x,f5.1,1x,a20)\n", test::inputFileText({test::fivePointEvent()}));
  ProgramRun textual("OUTPUT    1\n", test::inputFileText({test::fivePointEvent()}));
  ASSERT_EQ(textual.result.exitStatus, 0);
  const Lines a = numeric.outfull();
  const Lines b = textual.outfull();
  const int fromA = test::findLine(a, " ---- PROCESSING NEW EVENT ----");
  const int fromB = test::findLine(b, " ---- PROCESSING NEW EVENT ----");
  ASSERT_GE(fromA, 0);
  ASSERT_GE(fromB, 0);
  EXPECT_EQ(Lines(a.begin() + fromA, a.end()), Lines(b.begin() + fromB, b.end()));
}

TEST(ProcessE2E, MagnitudeThresholdSkipsAnEarthquakeAndTheNextStartsAtItsHeader) {
  InputEvent small = test::fivePointEvent();
  small.magnitude = 4.0;
  small.locality = "Small";
  InputEvent big = test::fivePointEvent();
  big.locality = "Big";
  ProgramRun run("THRMAG    5.0\n", test::inputFileText({small, big}));
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  // THRMAG tags the output folder.
  fs::path outfull;
  for (const auto& entry : fs::recursive_directory_iterator(run.folder.path())) {
    if (entry.path().filename() == "outfull.dat") outfull = entry.path();
  }
  ASSERT_FALSE(outfull.empty());
  const Lines out = readLines(outfull);
  const int skip = test::findLine(out, " MAG. < threshold   : 4.00");
  ASSERT_GE(skip, 1);
  const Lines expected = {"",
                          " MAG. < threshold   : 4.00",
                          "",
                          " < 5.00",
                          "",
                          " EVENT skipped      :    1",
                          listDirected("STOP PROCESSING: ", 0, 7),
                          " ---- PROCESSING NEW EVENT ----"};
  EXPECT_EQ(Lines(out.begin() + skip - 1, out.begin() + skip + 7), expected);
  // The second earthquake keeps the next number and is read from its own header.
  EXPECT_GE(test::findLine(out, " Event #               :    2"), 0);
  EXPECT_GE(test::findLine(out, " Epicentral area       : Big                 "), 0);
  EXPECT_EQ(test::findLine(out, " Event #               :    1"), -1);
  const Lines expectedBary = expectedBarycentreLines();
  EXPECT_GE(test::findLine(out, expectedBary[2]), 0);
}

TEST(ProcessE2E, BlankLineBeforeAHeaderIsPassedOver) {
  const std::string input = "\n" + test::inputFileText({test::fivePointEvent()});
  ProgramRun run("OUTPUT    1\n", input);
  ASSERT_EQ(run.result.exitStatus, 0);
  const Lines out = run.outfull();
  EXPECT_GE(test::findLine(out, listDirected(" Empty record: ", std::string(50, ' '))), 0);
  EXPECT_GE(test::findLine(out, expectedBarycentreLines()[2]), 0);
}

TEST(ProcessE2E, UnreadableHeaderEndsTheRunWithoutCalibrationOrExport) {
  InputEvent good = test::fivePointEvent();
  std::string input = test::inputFileText({good});
  std::string bad = test::headerLine(good);
  bad.replace(bad.size() - 5, 5, "  1x3");  // letters in the count field
  input += bad + "\n";
  ProgramRun run("OUTPUT    1\nCOMPCOEF      3\n", input);
  EXPECT_NE(run.result.exitStatus, 0);
  const Lines out = run.outfull();
  const int error = test::findLine(out, "  Input record error: ");
  ASSERT_GE(error, 0);
  std::string record = bad;
  record.resize(1000, ' ');
  EXPECT_EQ(out[static_cast<std::size_t>(error + 1)], record);
  EXPECT_EQ(out[static_cast<std::size_t>(error + 2)], "  Anomalous End Program");
  EXPECT_EQ(out[static_cast<std::size_t>(error + 3)], "");
  EXPECT_TRUE(contains(out[static_cast<std::size_t>(error + 4)], "Input file format error \"input.dat\""));
  // The console names the file (as the file system sees it) and the line, shows the record and
  // says which field cannot be read and why.
  EXPECT_TRUE(contains(run.result.out, " Input record error: line 7 of \"input.dat\":\n " + bad +
                                           "\n data count (columns 58-62, I5): \"1x3\": letters in a number"
                                           "\n Input file format error \"input.dat\"\n"));
  EXPECT_EQ(test::findLine(out, " END OF COMPUTATIONS "), -1);
  // Refused at the start, before any table or temporary result file is opened: no restart question
  // is left where none stood.
  EXPECT_FALSE(fs::exists(run.folder / "RESTART.DAT"));
  EXPECT_FALSE(contains(run.result.out, "Computing Sibol"));  // no calibration
  EXPECT_FALSE(fs::exists(run.folder / "OUT_TEMP.DAT"));
}

TEST(ProcessE2E, MissingInputFileIsAnErrorAndIsNotCreated) {
  TempFolder folder;
  writeFile(folder / "inpparm.dat", "OUTPUT    1\n");
  const test::RunResult result = test::runBinary(folder.path(), "");
  EXPECT_NE(result.exitStatus, 0);
  EXPECT_TRUE(contains(result.out, " Error opening INPUT FILE :input.dat"));
  EXPECT_FALSE(fs::exists(folder / "input.dat"));
  EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));  // refused at the start: no restart question left
  EXPECT_FALSE(contains(result.out, "Program completed successfully"));
  EXPECT_GE(test::findLine(readLines(folder / "outfull.dat"), " Error opening INPUT FILE :input.dat"), 0);
}

// The counter line after each data set, as "Bootstrap info: " echoes it.
std::vector<RestartCounters> counterEchoes(const Lines& out) {
  std::vector<RestartCounters> echoes;
  for (const std::string& line : linesStartingWith(out, "Bootstrap info: ")) {
    echoes.push_back(*parseRestartCounters(line.substr(16)));
  }
  return echoes;
}

TEST(ProcessE2E, CounterLinesOfMethodsZeroAndFour) {
  const testing::SyntheticQuake quake = testing::makeSyntheticQuake({}, {.count = 40, .seed = 7});
  ProgramRun run("ATTLOC       10    0    0    0    1    0    0\n",
                 test::inputFileText({test::syntheticEvent(quake, "Synthetic", 1900)}));
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  const std::vector<RestartCounters> echoes = counterEchoes(run.outfull());
  ASSERT_EQ(echoes.size(), 2U);
  const RestartCounters& last = echoes[1];
  EXPECT_EQ(last[RestartFile::N_EVENT], 1);
  EXPECT_EQ(last[RestartFile::N_METH], 4);
  EXPECT_EQ(last[RestartFile::METHODS], 3);
  EXPECT_EQ(last[RestartFile::NL_SUMN], 3);
  EXPECT_EQ(last[RestartFile::NL_SUM], 1);
  EXPECT_EQ(last[RestartFile::NL_LOKN], 4);
  EXPECT_EQ(last[RestartFile::LN_REST], 41);
  EXPECT_EQ(last[RestartFile::N_DATA], 40);
  EXPECT_EQ(last[RestartFile::NL_MTL], 42);
  EXPECT_EQ(last[RestartFile::NMETHOD], 1);
  EXPECT_EQ(echoes[0][RestartFile::N_METH], 0);
  EXPECT_EQ(echoes[0][RestartFile::NL_OUT], 10 + echoes[0][RestartFile::N_USED]);
  EXPECT_EQ(last[RestartFile::NL_OUT], 20 + echoes[0][RestartFile::N_USED] + last[RestartFile::N_USED]);
}

// The location lines of methods 1 to 6 on a synthetic earthquake: each within a few km of the
// source.
TEST(ProcessE2E, AttenuationMethodsLocateASyntheticEarthquake) {
  const testing::SyntheticSource source{.latitude = 43.0, .longitude = 13.0, .intensity = 9.0};
  const testing::SyntheticQuake quake =
      testing::makeSyntheticQuake(source, {.count = 150, .noise = 0.3, .seed = 3});
  ProgramRun run("ATTLOC       10    1    1    1    1    1    1\nOUTPUT        2\n",
                 test::inputFileText({test::syntheticEvent(quake, "Synthetic", 1900)}));
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  const Lines out = run.outfull();
  std::vector<std::string> positions = linesStartingWith(out, " Computed Epicenter    : ");
  for (const std::string& line : linesStartingWith(out, " Computed Hypocenter   : "))
    positions.push_back(line);
  ASSERT_EQ(positions.size(), 7U);  // method 0, methods 1 and 3, methods 2, 4, 5 and 6
  for (const std::string& line : positions) {
    double lat = 0.0;
    double lon = 0.0;
    ASSERT_NE(readRecord(Format("(25X,2F9.4)"), line, lat, lon), ReadStatus::error) << line;
    const double dLat = (lat - source.latitude) * test::kKmPerDegree;
    const double dLon =
        (lon - source.longitude) * test::kKmPerDegree * std::cos(43.0 * test::kRadiansPerDegree);
    EXPECT_LT(std::hypot(dLat, dLon), 5.0) << line;
  }
  EXPECT_EQ(linesStartingWith(out, " Error ellipsoid (3D)  : ").size(), 4U);
  EXPECT_EQ(linesStartingWith(out, " Error ellipse (2D)    : ").size(), 6U);
  EXPECT_EQ(linesStartingWith(out, " Location method       : ").size(), 7U);
  EXPECT_EQ(test::findLine(out, " Solution unreliable, discarded"), -1);
  EXPECT_EQ(counterEchoes(out).back()[RestartFile::METHODS], 8);
}

// An earthquake on the 180th meridian, its data points on both sides of it (179.9 E and 179.9 W):
// every method locates it within a few km, with longitudes in the range the input uses, and writes
// its row.
TEST(ProcessE2E, AnEarthquakeAcrossTheDateLineIsLocatedByEveryMethod) {
  const testing::SyntheticSource source{.latitude = -17.0, .longitude = 179.999, .intensity = 9.0};
  const testing::SyntheticQuake quake =
      testing::makeSyntheticQuake(source, {.count = 150, .maxDistance = 80.0, .noise = 0.3, .seed = 3});
  test::InputEvent fiji = test::syntheticEvent(quake, "Fiji", 1953);
  int east = 0;
  int west = 0;
  for (std::size_t i = 0; i < quake.latitude.size(); ++i) {
    double lon = quake.longitude[i];
    if (lon > 180.0) lon -= 360.0;
    (lon > 0.0 ? east : west) += 1;
    fiji.points[i] = {quake.latitude[i], lon, quake.intensity[i], "P" + std::to_string(i + 1)};
  }
  const std::string input = test::inputFileText({fiji}, test::kWidePointFormat);
  ASSERT_GT(east, 20);
  ASSERT_GT(west, 20);
  ProgramRun run(
      "ATTLOC       10    1    1    1    1    1    1\nOUTPUT        1\nOUTSUMM       3\n"
      "FORMATI   (2f9.3,1x,a5,1x,a20)\n",
      input);
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  const Lines rows = readLines(run.folder / "outsummary_new.xls");
  ASSERT_EQ(rows.size(), 8U);  // the head and one row per method
  for (std::size_t m = 0; m <= 6; ++m) {
    const std::vector<std::string> cells = test::tabFields(rows[m + 1]);
    ASSERT_EQ(std::stoi(cells[1]), static_cast<int>(m));
    const double lat = std::stod(cells[9]);
    const double lon = std::stod(cells[12]);
    EXPECT_GE(lon, -180.0) << m;
    EXPECT_LE(lon, 180.0) << m;
    EXPECT_LT(DISTGEO(lat, lon, source.latitude, source.longitude), 5.0) << m << ": " << lat << " " << lon;
  }
  EXPECT_EQ(test::findLine(run.outfull(), " Solution unreliable, discarded"), -1);
}

// A run of many earthquakes, killed at a chosen record (the seeded program ends itself there) and
// restarted with "y": the earthquakes after the interrupted one read the same in "outfull.dat" as in a run
// that went through. (Only the new summary table is asked for: its restart share is the method index, 0
// here.)
TEST(ProcessE2E, RestartAfterAKillGivesTheSameResults) {
  std::vector<InputEvent> events;
  for (int k = 0; k < 40; ++k) {
    const testing::SyntheticSource source{.latitude = 42.0 + 0.05 * k, .longitude = 12.5 + 0.03 * k};
    const testing::SyntheticQuake quake =
        testing::makeSyntheticQuake(source, {.count = 300, .seed = static_cast<std::uint64_t>(10 + k)});
    events.push_back(test::syntheticEvent(quake, "Quake" + std::to_string(k + 1), 1900 + k));
  }
  const std::string cards = "OUTSUMM       2\nOUTPUT        2\n";
  ProgramRun whole(cards, test::inputFileText(events));
  ASSERT_EQ(whole.result.exitStatus, 0);

  TempFolder folder;
  writeFile(folder / "inpparm.dat", cards);
  writeFile(folder / "input.dat", test::inputFileText(events));
  // Killed at the counters line of the fifth earthquake's data set (the first replacement of
  // "RESTART.DAT" is the new file of the restart step), before the file takes it.
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", {6, "RESTART.DAT"}, &missed)) << missed;
  int interrupted = 0;
  {
    const Lines restart = readLines(folder / "RESTART.DAT");
    ASSERT_GE(restart.size(), 4U);
    const auto counters = parseRestartCounters(restart[3]);
    ASSERT_TRUE(counters);
    interrupted = (*counters)[RestartFile::N_EVENT];
  }
  EXPECT_EQ(interrupted, 4);
  ASSERT_LT(interrupted, 40) << "interrupted too late to compare";
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  // The result lines from the earthquake after the interrupted one to the end. The counter echoes
  // are left out: the line counters go on from the interrupted run's last counter line, which
  // already counted the interrupted earthquake's data set once.
  // The killed run had begun that earthquake before it died: look after the restart notice.
  auto tail = [&](const Lines& out) {
    const int notice = test::findLine(out, "     RESTART QUELT PROGRAM");
    const int from = test::findLine(
        out, writeText(Format("(A,I4)"), " Event #               : ", interrupted + 1), std::max(notice, 0));
    Lines kept;
    for (int i = std::max(from, 0); from >= 0 && i < static_cast<int>(out.size()); ++i) {
      const std::string& line = out[static_cast<std::size_t>(i)];
      if (line.rfind("Bootstrap info: ", 0) != 0) kept.push_back(line);
    }
    return kept;
  };
  const Lines expected = tail(whole.outfull());
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(tail(readLines(folder / "outfull.dat")), expected);
  EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
}

}  // namespace
}  // namespace quelt
