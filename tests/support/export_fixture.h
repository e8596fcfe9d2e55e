#pragma once
// A run context for the tests of the export stage: a temporary working folder, a console on
// string streams, the export work area, and helpers to place the temporary result files and read
// back what the writers wrote.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mapexport/export_work_area.h"
#include "plotscripts/plot_units.h"
#include "run/run_context.h"
#include "support/run_fixture.h"

namespace quelt::test {

class ExportFixture {
 public:
  // The output path is "OUT\" (the output folder under an empty base path); per-earthquake folders
  // are created; the reference depth of the depth classes is 4.27 km; method 0 is enabled.
  explicit ExportFixture(std::string consoleInput = "");

  RunContext& ctx() { return fixture_.ctx(); }
  RunParameters& run() { return fixture_.run(); }
  ExportWorkArea& work() { return *work_; }
  ExportEvent& event() { return work_->event; }
  PlotUnits& plotUnits() { return plotUnits_; }
  const std::filesystem::path& folder() const { return fixture_.folder().path(); }
  std::string console() const { return fixture_.consoleText(); }

  // The earthquake of 12 March 1905 06:52, "Old Mill (Upper)", at 43.5 N 12.25 E, depth 10 km, with
  // a box of 24 x 12 km at azimuth 30 dipping 45 whose corners come from BOX.
  void oldMillEvent();
  // Sets the folder texts of the MAPINFO\ and GMT\ trees and creates them (what a pass set-up does).
  void makePlotFolders();
  // Writes the lines into the file and opens it on the unit, as the main program leaves the
  // temporary result files (120 "OUT_TEMP.DAT", 130 "OUT_TEMP_BOOTSTRAP.DAT").
  void placeTempFile(int unit, const std::string& name, const std::string& text);

  bool exists(const std::string& relative) const;
  std::string text(const std::string& relative) const;
  std::vector<std::string> lines(const std::string& relative) const;

 private:
  RunFixture fixture_;
  std::unique_ptr<ExportWorkArea> work_;
  PlotUnits plotUnits_{};
};

// The objects of a MIF file's lines after its 65-line result-table head (none when it is shorter).
std::vector<std::string> mifObjects(const std::vector<std::string>& mif);

// The texts of the eight MAPINFO\ and GMT\ plot folders, in their places.
void setPlotFolderTexts(PlotFolders& folders);

// The MapInfo folders of the Old Mill earthquake (oldMillEvent) and of the summaries of the run.
inline constexpr char kOldMillMapInfoFolder[] = "OUT\\MAPINFO\\INDIVIDUAL\\1905_03_12_Old_Mill__Upper\\";
inline constexpr char kMapInfoSummaryFolder[] = "OUT\\MAPINFO\\SUMMARY\\";

}  // namespace quelt::test
