// Whole runs over earthquakes in every quadrant, on the 180th meridian and near both poles: the
// region of every map page the run writes (per-earthquake pages of every object, the
// intensity-point page, the summary pages, the regional map, the bootstrap pages) encloses every
// point that the page draws, lies within the latitudes its projection draws, and its map stands on
// its sheet; no file that a batch hands to GMT holds a number turned into asterisks; every
// histogram encloses its samples and its tallest bar; every grid holds at most a million nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/fortran_format.h"
#include "support/event_input_file.h"
#include "support/page_regions.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

struct Quake {
  const char* locality;
  double latitude;
  double longitude;
  int year;
};

// Valparaiso 1906 and Napier 1931 where they struck, New Madrid in the central United States, an
// Italian earthquake, one on the 180th meridian with data points on both sides of it, one in
// California (120 W: longitudes that need a wider field), Tonga just west of the 180th meridian, and
// earthquakes at 80 N, 78 S, 85 N and 85 S, whose Mercator pages grow tall and whose boxes reach
// towards the poles. At 89.99 S a smaller earthquake (magnitude 5.5) whose points lie along great
// circles and keep their longitudes within 180 degrees of its own, -200 to 160 (its bootstrap
// samples and their small boxes stand all round the pole, and the pages of a sample reached to 386).
constexpr Quake kQuakes[] = {
    {"Norcia", 42.83, 13.11, 2016},      {"New Madrid", 36.6, -89.6, 1811},
    {"Napier", -39.5, 176.9, 1931},      {"Valparaiso", -33.011, -71.599, 1906},
    {"Date line", -17.0, 179.999, 1953}, {"California", 35.7, -120.3, 1857},
    {"Tonga", -17.2, -179.9, 1977},      {"Svalbard", 80.0, 20.0, 1976},
    {"Ross", -78.0, 166.0, 1960},        {"North", 85.0, -40.0, 1990},
    {"South", -85.0, 30.0, 1991},        {"Pole", -89.99, -20.0, 1992},
};

// The input file in a layout wide enough for longitudes beyond 100 degrees west, the longitudes
// of the data points in -180 to 180 but those of the earthquake near the pole.
std::string inputText() {
  std::vector<test::InputEvent> events;
  std::uint64_t seed = 40;
  for (const Quake& q : kQuakes) {
    const testing::SyntheticSource source{.latitude = q.latitude, .longitude = q.longitude, .intensity = 9.0};
    const bool nearPole = std::abs(q.latitude) > 89.0;
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 60, .maxDistance = 90.0, .noise = 0.3, .seed = ++seed, .greatCircles = nearPole});
    test::InputEvent e = test::eventWithoutPoints(q.locality, q.year, nearPole ? 5.5 : 8.5);
    for (std::size_t i = 0; i < quake.latitude.size(); ++i) {
      double lon = quake.longitude[i];
      if (lon > 180.0 && !nearPole) lon -= 360.0;
      e.points.push_back({quake.latitude[i], lon, quake.intensity[i], "P" + std::to_string(i + 1)});
    }
    events.push_back(e);
  }
  return test::inputFileText(events, test::kWidePointFormat);
}

// The GMT environment card makes every map page name its orientation, so that a landscape page is
// held to the sheet turned.
constexpr char kCards[] =
    "OUTFOLDER RUN\n"
    "SETGMT    gmtenv.bat\n"
    "OUTPUT        1\n"
    "ATTLOC       10    1    1    0    0    0    0\n"
    "BTSTRP       10   20  0.0\n"
    "SECBTSTRP\n"
    "FORMATI   (2f9.3,1x,a5,1x,a20)\n"
    "USEMAG\n"
    "GMT       1111111 11111111 11111111\n"
    "BGMT      1111111 11111111\n";

// The pages that must have been checked: for each earthquake its own pages (epicentre, box,
// azimuth, intensity points, error figures, the pages of its bootstrap samples, its density page),
// and the summary pages and regional maps of the method.
std::vector<std::string> pagesOf(const std::string& quake) {
  const std::string date = quake.substr(0, 11);  // "1906_05_12_"
  const std::string name = quake.substr(11);
  const std::string own = "RUN/GMT/INDIVIDUAL/" + quake + "/";
  const std::string samples = "RUN/GMT/INDIVIDUAL/BOOTSTRAP/" + date + "B_00001_" + name + "/";
  return {own + "F_ep_m1_" + quake + ".bat",
          own + "F_bx_m1_" + quake + ".bat",
          own + "F_az_m1_" + quake + ".bat",
          own + "F_qt_" + quake + ".bat",
          own + "F_ep_erh_m1_" + quake + ".bat",
          own + "F_bx_bst_m1_" + quake + ".bat",
          samples + "Bootstrap_ep_m1_" + date + "B_00001_" + name + ".bat",
          samples + "Bootstrap_bx_m1_" + date + "B_00001_" + name + ".bat",
          "RUN/CARDS/" + quake + "/Cards_Earthquake_bst_m1_" + quake + ".bat"};
}

// Magnitude 8.5 (USEMAG): boxes 376 km long reach well beyond the one-degree margin of the pages,
// and from 85 N and 85 S towards the poles.
TEST(MapRegionsE2E, EveryPageEnclosesWhatItDrawsAndStandsOnItsSheet) {
  test::ProcessRun run(kCards, inputText());
  const test::RunResult& result = run.runSeeded(20261215u);
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  const test::PageRegionReport report = test::checkPageRegions(run.folder().path());
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;

  std::vector<std::string> expected = {
      "RUN/GMT/SUMMARY/F_epi_m1_input.bat",     "RUN/GMT/SUMMARY/F_box_m1_input.bat",
      "RUN/GMT/SUMMARY/F_epi_erh_m1_input.bat", "RUN/GMT/SUMMARY/BOOTSTRAP/Bootstrap_box_m1_input.bat",
      "RUN/CARDS/Resume_Regional_m1_input.bat", "RUN/CARDS/Service_colored_box_m1_input.bat"};
  for (const char* quake :
       {"2016_05_12_Norcia", "1811_05_12_New_Madrid", "1931_05_12_Napier", "1906_05_12_Valparaiso",
        "1953_05_12_Date_line", "1857_05_12_California", "1977_05_12_Tonga", "1976_05_12_Svalbard",
        "1960_05_12_Ross", "1990_05_12_North", "1991_05_12_South", "1992_05_12_Pole"}) {
    for (const std::string& page : pagesOf(quake)) expected.push_back(page);
  }
  for (const std::string& page : expected) {
    EXPECT_TRUE(std::binary_search(report.drawingBatches.begin(), report.drawingBatches.end(), page))
        << page << " drew no point that was checked";
  }
  EXPECT_GT(report.points, 10000);
  // Every map page of the 11 earthquakes and the method's summaries, the histograms and roses of
  // their bootstrap pages (epicentre, azimuth, magnitude, density), and their lists and listings.
  EXPECT_GT(report.maps, 700);
  EXPECT_GT(report.histograms, 1000);
  EXPECT_GT(report.dataFiles, 600);
  // The density grids of the bootstrap pages (each over a million nodes at 0.001 degrees, as the
  // boxes of these earthquakes span degrees).
  EXPECT_GT(report.grids, 150);
}

// The case tests/cases/export_grid_million: 17 synthetic earthquakes, every method with 10
// bootstrap samples, run by quelt_seeded with the seed 4242, which seeds each earthquake's random
// numbers by its number. SYNTH 017 has its 150 points; the 16 before it are cut to 5 points, fewer
// than the 10 that BTSTRP asks for a bootstrap. Its density region by method 4 reaches 41.125
// degrees south, written 41.12 (F6.2 writes a half of an exact double to even): the grid of
// 012.93/014.03/041.12/042.03 would hold 1101 by 911 nodes at 0.001 degrees, and takes 0.002 on its
// page and on the method's regional map. Its region by method 1, 012.87/013.99/041.14/041.99 (1121
// by 851 nodes), keeps 0.001.
TEST(MapRegionsE2E, AGridOfMoreThanAMillionNodesAsWrittenTakesACoarserStep) {
  test::TempFolder folder;
  test::copyCase("export_grid_million", folder.path());
  const test::RunResult result =
      test::runBinary(std::filesystem::path(QUELT_SEEDED_BINARY), folder.path(), "", 120, {"4242"});
  ASSERT_EQ(result.exitStatus, 0) << result.out << result.err;
  const test::PageRegionReport report = test::checkPageRegions(folder.path());
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
  EXPECT_GT(report.grids, 30);

  const std::string quake = "1745_04_12_SYNTH_017";
  const std::string page = "RUN/CARDS/" + quake + "/Cards_Earthquake_bst_m";
  const auto gridLines = [&](const std::string& batch, char method) {
    const std::string grid = "H_epi_bst_m" + std::string(1, method) + "_" + quake + ".grd ";
    std::vector<std::string> found;
    for (const std::string& line : test::readLines(folder / batch)) {
      if (line.starts_with("triangulate ") && test::contains(line, grid)) found.push_back(line);
    }
    return found;
  };
  const struct {
    char method;
    const char* region;
    const char* step;
  } grids[] = {{'4', "012.93/014.03/041.12/042.03", "0.002"}, {'1', "012.87/013.99/041.14/041.99", "0.001"}};
  for (const auto& g : grids) {
    SCOPED_TRACE(std::string("method ") + g.method);
    // The density page and its event block; the event block on the regional map.
    const std::vector<std::pair<std::string, std::size_t>> batches = {
        {page + g.method + "_" + quake + ".bat", 2},
        {"RUN/CARDS/Resume_Regional_m" + std::string(1, g.method) + "_input.bat", 1}};
    for (const auto& [batch, count] : batches) {
      const std::vector<std::string> lines = gridLines(batch, g.method);
      EXPECT_EQ(lines.size(), count) << batch;
      for (const std::string& line : lines) {
        EXPECT_TRUE(test::contains(line, " -R" + std::string(g.region) + " -J") &&
                    line.ends_with(" -I" + std::string(g.step) + " > NUL"))
            << line;
      }
    }
  }
}

}  // namespace
}  // namespace quelt
