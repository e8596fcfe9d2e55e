#pragma once
// A reference catalogue filled by one of its loaders (STRHYP, STRHYP2) in a temporary folder: the
// input folder text is "IN\", the loader's file is written to "IN/" first, and the lines the loader
// wrote to the console are kept.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calibration/reference_catalogue.h"
#include "calibration/reference_files.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "run/output_folders.h"
#include "run/zone_table.h"
#include "support/test_support.h"

namespace quelt::test {

// A record of the fixed-column list "merge2.prn", every column given.
struct Merge2Record {
  int year = 1980, month = 11, day = 23, hour = 18, minute = 34;
  double second = 53.8;
  std::string locality = "Irpinia";
  double latitude = 40.776, longitude = 15.309, depth = 10.0;
  std::string code = "ISC";
  std::string tag = "TAG-1";
  std::array<double, 5> value{6.9, 5.8, 6.0, 6.5, 6.8};
  std::array<double, 5> error{0.1, 0.2, 0.0, 0.0, 0.15};
  std::array<int, 5> integer{1, 2, 3, 4, 5};
  double extra1 = 12345.0, extra2 = 1.5;
  int extraInteger = 7;
  double extra3 = 123.0;
  std::string mark = "M";
};

// The record as a line of "merge2.prn" (207 columns, without line end).
std::string merge2Line(const Merge2Record& r);

// A line of the merged catalogue "MERGE_CPTIe_csd.txt": columns 1..90 that the caller fills
// (empty when not given), TAB-separated; columns beyond 90 hold "x".
struct MergedLine {
  std::vector<std::string> columns = std::vector<std::string>(90);
  std::string& operator[](int k) { return columns[k - 1]; }
  std::string text(int count) const;
};

struct CatalogueLoad {
  using Loader = ReferenceFileRead (*)(ReferenceCatalogue&, const ZoneTable&, std::string_view, FileUnits&,
                                       Console&, int);

  CatalogueLoad();

  // Runs the loader over the folder as it is; returns its whole console text, whose lines replace
  // consoleLines, keeps what it wrote to the narrative unit in narrativeLines and what it returned
  // in `read`.
  std::string runLoader(Loader loader);
  // Writes `text` to "IN/<fileName>", then runs the loader.
  void load(Loader loader, std::string_view fileName, std::string_view text);
  // Reads the zone file `text` (as "zones.txt") into `zones`, as event processing does before the
  // loaders.
  void loadZones(std::string_view text);

  TempFolder folder;
  OutputFolders folders;
  ZoneTable zones;
  ReferenceCatalogue catalogue;
  ReferenceFileRead read;
  std::vector<std::string> consoleLines;
  std::vector<std::string> narrativeLines;  // the records of "outfull.dat"
};

}  // namespace quelt::test
