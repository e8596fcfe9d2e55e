#pragma once
// Lines written by the plot-script writers: a FileUnits in a temporary folder with units opened
// on named files, read back after closing.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt::test {

class PlotCapture {
 public:
  PlotCapture() : units_(folder_.path()) {}

  FileUnits& units() { return units_; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Opens `name` (relative to the folder) on `unit`, replacing any earlier content.
  void open(int unit, std::string_view name);
  // Closes `unit` and returns the lines of its file.
  std::vector<std::string> lines(int unit);
  // Lines of a file under the folder (closing nothing).
  std::vector<std::string> fileLines(std::string_view name) const;

 private:
  TempFolder folder_;
  FileUnits units_;
};

}  // namespace quelt::test
