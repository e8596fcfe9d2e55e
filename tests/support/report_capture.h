#pragma once
// A report unit for library tests: a FileUnits in a fresh temporary folder with "outfull.dat"
// open on unit 4, and the records written so far read back as lines.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt::testing {

class ReportCapture {
 public:
  ReportCapture();
  ~ReportCapture();
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;

  FileUnits& units() { return *units_; }
  int unit() const { return 4; }
  // The records of "outfull.dat" so far, without line ends.
  std::vector<std::string> lines();

 private:
  test::TempFolder folder_;
  std::unique_ptr<FileUnits> units_;
};

}  // namespace quelt::testing
