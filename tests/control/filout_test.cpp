// The cut-back of the cumulative tables at a restart: each ends where it stood before the
// interrupted earthquake, which the resumed run processes again from its header.
#include "control/filout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "control/cumulative_files.h"
#include "control/output_tree.h"
#include "control/restart_step.h"
#include "processing/temp_record_formats.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;
using Files = std::map<std::string, Lines>;
using test::concatLines;
using test::tableRows;

// Earthquakes of the input file of these restarts: each of kPoints data points (N_DATA).
constexpr int kPoints = 3;

// A restarted run over `files` (names relative to the run folder) with the counters `c` in
// "RESTART.DAT", on an input file of earthquakes that fits them: the cards read, the files opened
// and cut back, and nothing written after; returns the files as the cut left them, and the
// counters the run then holds in `held`.
Files restartOver(const RestartCounters& c, std::string_view cards, const Files& files,
                  RestartCounters* held = nullptr, GeoExtent* extent = nullptr) {
  test::RunFixture f("y\n");
  test::writeFile(f.path("RESTART.DAT"), "    2.\\\n    2.\\\nH\n" + formatRestartCounters(c) + "\n");
  test::writeFile(f.path("input.dat"), test::earthquakesOfEqualSize(5, kPoints));
  for (const auto& [name, lines] : files) test::writeFile(f.path(name), test::joinLines(lines));
  f.readCards(cards);
  EXPECT_TRUE(f.run().restartMode);
  settleOutputTree(f.ctx());
  openCumulativeFiles(f.ctx());
  openTemporaryResultFiles(f.ctx());
  cutCumulativeFiles(f.ctx());
  f.ctx().units.closeAll();
  if (held) *held = f.run().restartCounters;
  if (extent) *extent = f.run().geoExtent;
  Files after;
  for (const auto& [name, lines] : files) after[name] = test::readLines(f.path(name));
  return after;
}

// Counters of earthquake `event` with method `method` under way, the `methods`-th method begun.
RestartCounters underWay(int event, int method, int methods) {
  RestartCounters c{};
  c[RestartFile::N_EVENT] = event;
  c[RestartFile::N_METH] = method;
  c[RestartFile::METHODS] = methods + 1;
  c[RestartFile::LN_REST] = (kPoints + 1) * event;
  c[RestartFile::N_DATA] = kPoints;
  c[RestartFile::N_USED] = kPoints;
  c[RestartFile::NMETHOD] = methods;
  return c;
}

// "outsummary.dat", "outlook.dat" and "MATLAB_PQ.DAT" carry no earthquake number: they keep their
// counter less the interrupted earthquake's share (one result of method 0 once its final pass has
// begun), and "outsummary.dat" its head, which NL_SUM leaves out.
TEST(FILOUT, TablesWithoutTheEventNumberKeepTheLinesBeforeTheInterruptedEarthquake) {
  const Lines matlab1 = {"hdr 1", "H 000001", "p", "p", "p"};
  const Lines matlab2 = {"hdr 2", "H 000002", "p", "p", "p"};
  struct Case {
    const char* what;
    RestartCounters counters;
    bool rowsWritten;  // the rows of the final pass of method 0 of the interrupted earthquake
    Lines summary;     // kept
    Lines outlook;
    Lines matlab;
  };
  RestartCounters firstMethodTwo = underWay(1, 2, 2);  // methods 0 and 2: its row of method 0 written
  firstMethodTwo[RestartFile::NL_SUM] = 1;
  firstMethodTwo[RestartFile::NL_LOK] = 2;
  firstMethodTwo[RestartFile::NL_MTL] = 5;
  RestartCounters secondFinal = underWay(2, 0, 1);  // final pass of method 0 under way, counted
  secondFinal[RestartFile::N_PROGR] = 2;
  secondFinal[RestartFile::NL_SUM] = 2;
  secondFinal[RestartFile::NL_LOK] = 4;
  secondFinal[RestartFile::NL_MTL] = 10;
  RestartCounters secondSample = underWay(2, 0, 1);  // a sample of method 0: nothing counted yet
  secondSample[RestartFile::N_PROGR] = 1;
  secondSample[RestartFile::N_BTSTR] = 5;
  secondSample[RestartFile::N_PROGB] = 5;
  secondSample[RestartFile::NL_SUM] = 1;
  secondSample[RestartFile::NL_LOK] = 2;
  secondSample[RestartFile::NL_MTL] = 5;
  const std::vector<Case> cases = {
      {"first earthquake, method 2", firstMethodTwo, true, {"head"}, {}, {}},
      {"final pass of method 0, rows not yet written",
       secondFinal,
       false,
       {"head", "row 1"},
       {"l1", "l1"},
       matlab1},
      {"final pass of method 0, rows written", secondFinal, true, {"head", "row 1"}, {"l1", "l1"}, matlab1},
      {"last sample of method 0", secondSample, false, {"head", "row 1"}, {"l1", "l1"}, matlab1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int event = c.counters[RestartFile::N_EVENT];
    Lines summary = {"head"};
    Lines outlook;
    Lines matlab;
    for (int e = 1; e < event || (e == event && c.rowsWritten); ++e) {
      summary.push_back("row " + std::to_string(e));
      outlook.insert(outlook.end(), 2, "l" + std::to_string(e));
      const Lines& block = e == 1 ? matlab1 : matlab2;
      matlab.insert(matlab.end(), block.begin(), block.end());
    }
    const Files after = restartOver(
        c.counters, "OUTLOOK       3\nOUTSUMM       3\nMATLAB\n",
        {{"outsummary.dat", summary}, {"outlook.dat", outlook}, {"MATLAB/MATLAB_PQ.DAT", matlab}});
    EXPECT_EQ(after.at("outsummary.dat"), c.summary);
    EXPECT_EQ(after.at("outlook.dat"), c.outlook);
    EXPECT_EQ(after.at("MATLAB/MATLAB_PQ.DAT"), c.matlab);
  }
}

// The tables whose rows begin with the earthquake's number drop the interrupted earthquake's last
// rows, whether or not the data set under way had written its own, and nothing else: not the head,
// not a row of an earlier earthquake.
TEST(FILOUT, NumberedTablesDropTheRowsOfTheInterruptedEarthquake) {
  struct Case {
    const char* what;
    RestartCounters counters;
    int summaryRows;  // rows of the interrupted earthquake (method results) in the "_new" tables
    int sampleRows;   // rows of its samples in the bootstrap tables
  };
  const int samples = 5;
  auto counters = [&](int method, int methods, int sample, bool finalCounted) {
    RestartCounters c = underWay(2, method, methods);
    c[RestartFile::N_BTSTR] = samples;
    c[RestartFile::N_PROGB] = sample;
    c[RestartFile::N_PROGR] = finalCounted || method > 0 ? 2 : 1;
    c[RestartFile::NL_SUMN] = 1 + 3 + methods;
    c[RestartFile::NL_LOKN] = 2 * (3 + methods);
    c[RestartFile::NL_SUMB] = 1 + 3 * samples + (methods - 1) * samples + sample;
    c[RestartFile::NL_LOKB] = 2 * (3 * samples + (methods - 1) * samples + sample);
    return c;
  };
  RestartCounters noSamples = counters(2, 2, 4, true);  // N_PROGB left over from earthquake 1
  noSamples[RestartFile::N_BTSTR] = 0;
  const std::vector<Case> cases = {
      {"final pass of method 0, its row written", counters(0, 1, samples, true), 1, samples},
      {"final pass of method 0, its row not yet written", counters(0, 1, samples, true), 0, samples},
      {"sample 3 of method 2, methods 0 and 2", counters(2, 2, 3, false), 1, samples + 3},
      {"final pass of method 4, methods 0, 2 and 4, its row written", counters(4, 3, samples, true), 3,
       3 * samples},
      {"method 2 of an earthquake without samples", noSamples, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines summaryBefore = concatLines({{"head"}, tableRows(1, 3, "m")});
    const Lines sampleBefore = concatLines({{"head"}, tableRows(1, 3 * samples, "s")});
    const Lines summary = concatLines({summaryBefore, tableRows(2, c.summaryRows, "m")});
    const Lines samplesTable = concatLines({sampleBefore, tableRows(2, c.sampleRows, "s")});
    Lines outlook;
    for (const std::string& row : concatLines({tableRows(1, 3, "m"), tableRows(2, c.summaryRows, "m")}))
      outlook.insert(outlook.end(), 2, row);
    Lines outlookSamples;
    for (const std::string& row :
         concatLines({tableRows(1, 3 * samples, "s"), tableRows(2, c.sampleRows, "s")}))
      outlookSamples.insert(outlookSamples.end(), 2, row);
    const Files after =
        restartOver(c.counters, "OUTLOOK       3\nOUTSUMM       2\nBTSTRP       2    5  0.0\nSECBTSTRP\n",
                    {{"outsummary_new.dat", summary},
                     {"outsummary_new.xls", summary},
                     {"outlook_new.dat", outlook},
                     {"outsummary_new_bootstrap.dat", samplesTable},
                     {"outsummary_new_bootstrap.xls", samplesTable},
                     {"outlook_new_bootstrap.dat", outlookSamples}});
    EXPECT_EQ(after.at("outsummary_new.dat"), summaryBefore);
    EXPECT_EQ(after.at("outsummary_new.xls"), summaryBefore);
    EXPECT_EQ(after.at("outlook_new.dat").size(), 6U);
    EXPECT_EQ(after.at("outsummary_new_bootstrap.dat"), sampleBefore);
    EXPECT_EQ(after.at("outsummary_new_bootstrap.xls"), sampleBefore);
    EXPECT_EQ(after.at("outlook_new_bootstrap.dat").size(), 6U * samples);
  }
}

// The counters the resumed run goes on from are the lines each table kept (without the head of
// "outsummary.dat", which NL_SUM leaves out), not those the interrupted run left: these count the
// interrupted earthquake, which the resumed run counts again, so that a second restart would find
// them ahead of the tables.
TEST(FILOUT, CountersTakeTheLinesTheTablesKept) {
  RestartCounters c = underWay(2, 2, 2);  // methods 0 and 2, a sample of method 2 under way
  c[RestartFile::N_PROGR] = 2;
  c[RestartFile::N_BTSTR] = 5;
  c[RestartFile::N_PROGB] = 3;
  c[RestartFile::NL_SUMN] = 1 + 3 + 1;
  c[RestartFile::NL_SUM] = 2;
  c[RestartFile::NL_LOKN] = 2 * 4;
  c[RestartFile::NL_LOK] = 4;
  c[RestartFile::NL_MTL] = 10;
  c[RestartFile::NL_SUMB] = 1 + 3 * 5 + 5 + 3;
  RestartCounters held{};
  const Lines summary = concatLines({{"head"}, tableRows(1, 3, "m"), tableRows(2, 1, "m")});
  Lines outlook;
  for (const std::string& row : concatLines({tableRows(1, 3, "m"), tableRows(2, 1, "m")}))
    outlook.insert(outlook.end(), 2, row);
  restartOver(c, "OUTLOOK       3\nMATLAB\nBTSTRP       2    5  0.0\nSECBTSTRP\n",
              {{"outsummary_new.dat", summary},
               {"outsummary_new.xls", summary},
               {"outsummary.dat", {"head", "row 1", "row 2"}},
               {"outlook_new.dat", outlook},
               {"outlook.dat", {"l1", "l1", "l2", "l2"}},
               {"MATLAB/MATLAB_PQ.DAT", Lines(10, "p")},
               {"outsummary_new_bootstrap.dat",
                concatLines({{"head"}, tableRows(1, 15, "s"), tableRows(2, 8, "s")})}},
              &held);
  EXPECT_EQ(held[RestartFile::NL_SUMN], 4);  // head and the 3 rows of earthquake 1
  EXPECT_EQ(held[RestartFile::NL_SUM], 1);
  EXPECT_EQ(held[RestartFile::NL_LOKN], 6);
  EXPECT_EQ(held[RestartFile::NL_LOK], 2);
  EXPECT_EQ(held[RestartFile::NL_MTL], 5);
  EXPECT_EQ(held[RestartFile::NL_SUMB], 16);
}

// A block of a temporary result file: final results (ten records and the data points) or a sample
// (seven records); the walk reads the id, result and box records, the others are stand-ins here.
Lines resultBlock(int event, bool final, int points, double latitude, double longitude) {
  const TempRecordParsers p;
  TempIdRecord id;
  id.eventNumber = event;
  id.sampleNumber = event;
  id.usedPointCount = points;
  TempResultRecord result;
  result.latitude = latitude;
  result.longitude = longitude;
  Lines block = {"header " + std::to_string(event), writeTempIdRecord(p, id),
                 writeTempResultRecord(p, result)};
  if (final) block.push_back(" error record");
  block.push_back(writeTempBoxRecord(p, TempBoxRecord{}));
  for (int i = 0; i < (final ? 5 + points : 3); ++i) block.push_back(" record");
  return block;
}

// The temporary result files keep their whole blocks before the interrupted earthquake, and the
// map extent of the resumed run covers their epicentres again; after the processing (N_DATA -1) no
// earthquake is processed again: the blocks and the depth-relation rows stay, only the general
// record that the end of the processing appends goes.
TEST(FILOUT, TemporaryResultFilesKeepTheBlocksBeforeTheInterruptedEarthquake) {
  const Lines finalsBefore =
      concatLines({resultBlock(1, true, 3, 42.0, 12.0), resultBlock(2, true, 4, 43.5, 11.0)});
  const Lines samplesBefore =
      concatLines({resultBlock(1, false, 3, 41.0, 12.5), resultBlock(2, false, 4, 42.5, 13.5)});
  const Lines deprel =
      concatLines({{" ID"}, tableRows(1, 1, "d"), tableRows(2, 1, "d"), tableRows(3, 2, "d")});
  const std::string cards = "OUTSUMM       2\nSECBTSTRP\nRELDEP\nBTSTRP       2    5  0.0\n";
  {
    SCOPED_TRACE("earthquake 3 under way");
    Lines finals = concatLines({finalsBefore, resultBlock(3, true, 5, 45.0, 15.0)});
    finals.resize(finals.size() - 2);  // broken off
    const Lines samples = concatLines({samplesBefore, resultBlock(3, false, 5, 40.0, 10.0)});
    RestartCounters held{};
    GeoExtent extent;
    const Files after = restartOver(
        underWay(3, 2, 2), cards,
        {{"OUT_TEMP.DAT", finals}, {"OUT_TEMP_BOOTSTRAP.DAT", samples}, {"DISINT/DEPREL.xls", deprel}}, &held,
        &extent);
    EXPECT_EQ(after.at("OUT_TEMP.DAT"), finalsBefore);
    EXPECT_EQ(after.at("OUT_TEMP_BOOTSTRAP.DAT"), samplesBefore);
    EXPECT_EQ(after.at("DISINT/DEPREL.xls"),
              concatLines({{" ID"}, tableRows(1, 1, "d"), tableRows(2, 1, "d")}));
    EXPECT_EQ(held[RestartFile::NL_OUT], static_cast<int>(finalsBefore.size()));
    EXPECT_EQ(held[RestartFile::NL_OUTB], static_cast<int>(samplesBefore.size()));
    EXPECT_EQ(extent, (GeoExtent{11.0, 13.5, 41.0, 43.5}));  // west, east, south, north
  }
  {
    SCOPED_TRACE("after the processing");
    RestartCounters over = underWay(3, 2, 2);
    over[RestartFile::N_DATA] = -1;
    const Lines finals = concatLines({finalsBefore, resultBlock(3, true, 5, 45.0, 15.0)});
    const Lines samples = concatLines({samplesBefore, resultBlock(3, false, 5, 40.0, 10.0)});
    GeoExtent extent;
    const Files after =
        restartOver(over, cards,
                    {{"OUT_TEMP.DAT", concatLines({finals, {"***** GENERAL *****", " extent"}})},
                     {"OUT_TEMP_BOOTSTRAP.DAT", samples},
                     {"DISINT/DEPREL.xls", deprel}},
                    nullptr, &extent);
    EXPECT_EQ(after.at("OUT_TEMP.DAT"), finals);
    EXPECT_EQ(after.at("OUT_TEMP_BOOTSTRAP.DAT"), samples);
    EXPECT_EQ(after.at("DISINT/DEPREL.xls"), deprel);
    EXPECT_EQ(extent, (GeoExtent{10.0, 15.0, 40.0, 45.0}));
  }
}

}  // namespace
}  // namespace quelt
