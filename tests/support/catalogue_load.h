#pragma once
// A reference catalogue filled by one of its loaders (STRHYP, STRHYP2) in a temporary folder: the
// input folder text is "IN\", the loader's file is written to "IN/" first, and the lines the loader
// wrote to the console are kept.

#include <string>
#include <string_view>
#include <vector>

#include "calibration/reference_catalogue.h"
#include "calibration/zone_table.h"
#include "control/output_folders.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt::test {

struct CatalogueLoad {
  using Loader = void (*)(ReferenceCatalogue&, ZoneTable&, const OutputFolders&, FileUnits&, Console&);

  CatalogueLoad();

  // Runs the loader over the folder as it is; returns its whole console text, whose lines replace
  // consoleLines.
  std::string runLoader(Loader loader);
  // Writes `text` to "IN/<fileName>", then runs the loader.
  void load(Loader loader, std::string_view fileName, std::string_view text);

  TempFolder folder;
  OutputFolders folders;
  ZoneTable zones;
  ReferenceCatalogue catalogue;
  std::vector<std::string> consoleLines;
};

}  // namespace quelt::test
