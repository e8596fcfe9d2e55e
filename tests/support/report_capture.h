#pragma once
// A report unit for library tests: a UnitsFolder with "outfull.dat" open on its unit, and the
// records written so far read back as lines.
#include <string>
#include <vector>

#include "platform/file_units.h"
#include "platform/unit_numbers.h"
#include "support/units_folder.h"

namespace quelt::testing {

class ReportCapture {
 public:
  ReportCapture() { folder_.open(unit(), "outfull.dat"); }

  FileUnits& units() { return folder_.units(); }
  int unit() const { return kOutfullUnit; }
  // The records of "outfull.dat" so far, without line ends (the unit stays open).
  std::vector<std::string> lines();

 private:
  test::UnitsFolder folder_;
};

}  // namespace quelt::testing
