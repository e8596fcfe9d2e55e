// Rows of data sets whose selection keeps no data point: an earthquake of the real program whose
// points all lie outside INTRANGE, and the rows of a bootstrap sample (library, SECBTSTRP).
#include "processing/rows_without_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/init_defaults.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/event_state.h"
#include "processing/row_layouts.h"
#include "support/process_run.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

int rowsStarting(const Lines& lines, std::string_view prefix) {
  int n = 0;
  for (const std::string& line : lines) n += line.starts_with(prefix) ? 1 : 0;
  return n;
}

TEST(RowsWithoutSolutionE2E, EarthquakeOutsideTheIntensityRange) {
  test::InputEvent quake = test::fivePointEvent();
  for (test::InputPoint& p : quake.points) p.intensity = 1.5;  // INTRANGE 2.0 to 12.0
  test::ProcessRun run(
      "OUTPUT    1\nTEMPFILE\nATTLOC       10    1    1    1    1    1    1\nELLIPCL   0.68\n", {quake});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;

  const Lines out = run.lines("outfull.dat");
  const int message = test::findLine(out, " Insufficient data to compute epicenter");
  ASSERT_GE(message, 0);
  EXPECT_EQ(out[static_cast<std::size_t>(message + 1)], " Magnitude and azimuth computations skipped");
  EXPECT_GE(test::findLine(out, listDirected("STOP PROCESSING: ", true, 0), message), 0);
  EXPECT_EQ(rowsStarting(out, " Location method       : "), 1);  // methods 1 to 6 do not run

  const Lines summary = run.lines("outsummary_new.dat");
  ASSERT_EQ(summary.size(), 2U);  // the head and the row of method 0
  const std::string& row = summary[1];
  EXPECT_EQ(row.size(), 703U);
  EXPECT_EQ(row.substr(0, 34), "000001  0 S 1781/06/03  21:10     ");  // ES blank
  EXPECT_EQ(row.substr(145, 40), "Cagliese" + std::string(32, ' '));
  EXPECT_EQ(row.substr(34, 9), "        -");                       // LAT
  EXPECT_EQ(row.substr(94, 8), "       -");                        // DEPTH
  EXPECT_EQ(row.substr(120, 1), " ");                              // TL
  EXPECT_EQ(row.substr(199, 5), "    -");                          // NBSTR: no bootstrap
  EXPECT_EQ(row.substr(698, 5), "  -  ");                          // Ie
  EXPECT_EQ(row.find_first_not_of(" -", 185), std::string::npos);  // every value a dash

  const Lines old = run.lines("outsummary.dat");
  ASSERT_EQ(old.size(), 2U);
  EXPECT_EQ(old[1], "06/03/1781  21:10      -        -        -    Cagliese" + std::string(32, ' ') +
                        "       -       -        -       -        -");

  const Lines xls = run.lines("outsummary_new.xls");
  ASSERT_EQ(xls.size(), 2U);
  const std::vector<std::string> cells = test::tabFields(xls[1]);
  ASSERT_EQ(cells.size(), 87U);
  EXPECT_EQ(cells[0], "000001");
  EXPECT_EQ(cells[19], "  0.00");      // ME
  EXPECT_EQ(cells[24], "    0");       // NTOT
  EXPECT_EQ(cells[26], "    0");       // NBSTR: the sample count of the earthquake
  EXPECT_EQ(cells[40], "0.68000000");  // CONF_LEVEL: the ELLIPCL value
  EXPECT_EQ(cells[69], "  0.008500");  // AATT of the run
  EXPECT_EQ(cells[83], "  6.20");      // MS: the header magnitude
  EXPECT_EQ(cells[86], "999.0");       // Ie

  // No block of the earthquake in the temporary result file: only the closing record of the run.
  const Lines temp = run.lines("TEMP/OUT_TEMP.DAT");
  ASSERT_EQ(temp.size(), 2U);
  EXPECT_EQ(temp[0], "***** GENERAL *****");
}

// The rows of a bootstrap sample without data points go to the bootstrap twins (SECBTSTRP).
TEST(RowsWithoutSolution, SampleRowsOfTheBootstrapTwins) {
  test::RunFixture f;
  setMainProgramDefaults(f.run(), f.folders());
  setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
  RunParameters& run = f.run();
  run.bootstrapEnabled = true;
  run.bootstrapActive = true;
  run.secondaryBootstrap = true;
  run.matlabOutput = true;
  run.xlsOutput = true;
  run.bootstrapSamples = 62;
  run.unitWords.outsummaryNew = kOutsummaryNewBootstrapUnit;
  run.unitWords.outsummaryXls = kOutsummaryXlsBootstrapUnit;
  run.unitWords.outsummaryMatlabBootstrap = kMatlabBootstrapUnit;
  for (int unit :
       {kOutsummaryNewBootstrapUnit, kOutsummaryXlsBootstrapUnit, kMatlabBootstrapUnit, kOutsummaryNewUnit})
    ASSERT_EQ(f.ctx().units.open(unit, "u" + std::to_string(unit)), 0);
  f.folders().eventCodeLetter = "S";
  auto work = std::make_unique<ProcessWork>();
  work->event.eventId = 12;
  EventHeader& h = work->event.header;
  h.year = 1703;
  h.month = 2;
  h.day = 2;
  h.hour = 11;
  h.minute = 5;
  h.locality = "B.00007_Aquilano" + std::string(24, ' ');
  h.magnitude = 6.7;
  h.magnitudeError = 999.0;
  h.magnitudeType = "Mw  ";
  work->pass.finalPass = false;
  work->pass.sampleNumber = 7;
  work->pass.outputMethod = 3;
  writeRowsWithoutSolution(f.ctx(), *work);
  for (int unit :
       {kOutsummaryNewBootstrapUnit, kOutsummaryXlsBootstrapUnit, kMatlabBootstrapUnit, kOutsummaryNewUnit})
    f.ctx().units.close(unit);

  const Lines dat = test::readLines(f.path("u67"));
  ASSERT_EQ(dat.size(), 1U);
  // The row as its layout reads, piece by piece.
  auto times = [](int n, std::string_view piece) {
    std::string text;
    for (int i = 0; i < n; ++i) text += piece;
    return text;
  };
  const std::string expected = "000012  3 S 1703/02/02  11:05   " + std::string(" ") +
                               times(6, "         -") + " " + times(2, "      -") + "   " + h.locality + " " +
                               "    -" + "  " + "   -" + " " + times(2, "     -") + times(2, "        -") +
                               times(3, "     -") + times(2, "        -") + " " + "         -" +
                               times(14, "        -") + times(4, "          -") + times(7, "      -") + " " +
                               "     -" + "      -" + " " + "   -" + " " + "  -  ";
  EXPECT_EQ(dat[0].size(), 485U);
  EXPECT_EQ(dat[0], expected);

  const Lines xls = test::readLines(f.path("u52"));
  ASSERT_EQ(xls.size(), 1U);
  const std::vector<std::string> cells = test::tabFields(xls[0]);
  ASSERT_EQ(cells.size(), 61U);
  EXPECT_EQ(cells[1], " 3");
  EXPECT_EQ(cells[16], "  0.00");    // ME
  EXPECT_EQ(cells[19], h.locality);  // LOCALITY: the sample tag
  EXPECT_EQ(cells[57], "  6.70");    // MS
  EXPECT_EQ(cells[58], "999.00");    // its error

  const Lines matlab = test::readLines(f.path("u70"));
  ASSERT_EQ(matlab.size(), 1U);
  EXPECT_EQ(matlab[0], "000012000007 3S 999.000 999.000999.00999  0.0  0.00   0.000   0.000   ");
  EXPECT_TRUE(test::readLines(f.path("u7")).empty());  // nothing in the table of final rows

  // Without SECBTSTRP a sample leaves no row at all.
  test::RunFixture g;
  setMainProgramDefaults(g.run(), g.folders());
  g.run().bootstrapEnabled = true;
  g.run().unitWords.outsummaryNew = kOutsummaryNewUnit;
  ASSERT_EQ(g.ctx().units.open(kOutsummaryNewUnit, "u7"), 0);
  writeRowsWithoutSolution(g.ctx(), *work);
  g.ctx().units.close(kOutsummaryNewUnit);
  EXPECT_TRUE(test::readLines(g.path("u7")).empty());
}

}  // namespace
}  // namespace quelt
