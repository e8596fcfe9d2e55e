#pragma once
// A run context set up as the export stage leaves it for the bootstrap page writer (WRITEGMTOUT):
// the output tree ".\OUT\" with its CARDS, HISTOGRAM and GMT folders in a temporary folder, the
// method styles, the two built-in palettes, the method's five master batches, regional map batch,
// two service batches and azimuth summary file opened on their units, and one earthquake
// (28 December 1908, Messina) with deterministic bootstrap samples.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mapexport/export_work_area.h"
#include "mapexport/palette_table.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotscripts/plot_units.h"
#include "run/run_context.h"
#include "support/run_fixture.h"

namespace quelt::test {

// The built-in palettes of the page writer's cards: angle 45 rows from 1 to 91, percentage 20 rows
// from 1 to 101, coloured by the reversed "seis" palette.
PaletteTable builtInAnglePalette();
PaletteTable builtInPercentPalette();

class BootstrapPageFixture {
 public:
  explicit BootstrapPageFixture(int method = 0, int samples = 40);

  RunContext& ctx() { return fixture_.ctx(); }
  RunParameters& run() { return fixture_.run(); }
  ExportWorkArea& area() { return *area_; }
  ExportEvent& event() { return area_->event; }
  PlotUnits& plotUnits() { return plotUnits_; }
  const std::filesystem::path& root() const { return fixture_.folder().path(); }
  std::string consoleText() const { return fixture_.consoleText(); }
  int method() const { return method_; }

  // Calls the writer for the earthquake as it stands.
  void write();
  // Ends the master batches (HISTENDBAT) and closes every file.
  void finish();

  // Lines of a file under the output folder, e.g. "CARDS/1908_12_28_Messina/x.bat" (closes nothing).
  std::vector<std::string> lines(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // The event folder below a top folder: "CARDS/1908_12_28_Messina/".
  std::string eventFolder(const std::string& top) const;
  std::string masterBatch(int kind) const;  // file name under OUT/CARDS of master batch kind 0 to 4
  std::string regionalBatch() const;
  std::string colouredBoxBatch() const;
  std::string bootstrapBoxBatch() const;
  std::string summaryFile() const;

  // The locality of the plain block and its file-name-safe form with its length.
  void setLocality(const std::string& locality, const std::string& cleaned, int cleanedLength);

  // Sets every bootstrap sample (and the sample boxes) from simple sequences.
  void setSamples(int samples);

 private:
  RunFixture fixture_;
  std::unique_ptr<ExportWorkArea> area_;
  std::unique_ptr<BootstrapPageWork> pages_ = std::make_unique<BootstrapPageWork>();
  PlotUnits plotUnits_{};
  int method_ = 0;
  FixedText<40> locality_;
  FixedText<40> cleaned_;
  int cleanedLength_ = 7;
};

// The pages and lists of method 0 for the fixture's earthquake, under the output folder.
inline constexpr char kEpicentreBatch[] =
    "CARDS/1908_12_28_Messina/H_bootst_epi_bst_m0_1908_12_28_Messina.bat";
inline constexpr char kAzimuthBatch[] = "CARDS/1908_12_28_Messina/H_bootst_azi_bst_m0_1908_12_28_Messina.bat";
inline constexpr char kMagnitudeBatch[] =
    "CARDS/1908_12_28_Messina/H_bootst_mag_bst_m0_1908_12_28_Messina.bat";
inline constexpr char kDepthBatch[] = "CARDS/1908_12_28_Messina/H_bootst_dep_bst_m0_1908_12_28_Messina.bat";
inline constexpr char kDensityBatch[] =
    "CARDS/1908_12_28_Messina/Cards_Earthquake_bst_m0_1908_12_28_Messina.bat";
inline constexpr char kEpicentreList[] = "HISTOGRAM/1908_12_28_Messina/H_epi_bst_m0_1908_12_28_Messina.xls";
inline constexpr char kRoseList[] = "HISTOGRAM/1908_12_28_Messina/H_azim_bst_m0_1908_12_28_Messina.xls";

}  // namespace quelt::test
