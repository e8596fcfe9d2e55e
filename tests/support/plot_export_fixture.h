#pragma once
// A run context and export work area set up as the GMT pass of the export finds them: output path
// "out\" with its GMT, CARDS and HISTOGRAM folders created, input file "catalog.dat", the plot
// folders and the CARDS and HISTOGRAM folder texts filled, the reference depth 4.27 km. Tests set
// the switches, methods and the event themselves.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mapexport/export_work_area.h"
#include "support/export_fixture.h"
#include "support/run_fixture.h"

namespace quelt::test {

class PlotExportFixture {
 public:
  explicit PlotExportFixture(std::string_view consoleInput = "");

  RunContext& ctx() { return fixture_.ctx(); }
  RunParameters& run() { return fixture_.run(); }
  ExportWorkArea& work() { return *work_; }
  ExportEvent& event() { return work_->event; }
  std::filesystem::path path(std::string_view relative) const;  // '\' taken as '/'
  std::vector<std::string> lines(std::string_view relative) const;
  bool exists(std::string_view relative) const;
  std::string consoleText() const { return fixture_.consoleText(); }

  // A plain block with every result value present: epicentre 44.0 N 12.0 E, depth 8 km, magnitude
  // 5.5, box 20 x 10 km at azimuth 30, errors and ellipses of both kinds, date 1905-03-12 06:52,
  // locality "Foo bar".
  void presentEvent();

 private:
  RunFixture fixture_;
  std::unique_ptr<ExportWorkArea> work_;
};

}  // namespace quelt::test
