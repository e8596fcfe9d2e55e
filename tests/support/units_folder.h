#pragma once
// A temporary folder (see TempFolder) with a FileUnits working in it, for the tests of routines
// that write to units: units are opened on named files or left unconnected (they then write to
// "fort.<unit>"), and what was written is read back as lines after the unit is closed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt::test {

class UnitsFolder {
 public:
  UnitsFolder() : units_(folder_.path()) {}

  FileUnits& units() { return units_; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Opens `name` (relative to the folder) on `unit`, replacing any earlier content.
  void open(int unit, std::string_view name);
  // Closes `unit` and returns the lines of its file; an unconnected unit that wrote nothing has
  // none.
  std::vector<std::string> lines(int unit);
  // Lines of a file under the folder (closing nothing).
  std::vector<std::string> fileLines(const std::filesystem::path& relative) const;

 private:
  TempFolder folder_;
  FileUnits units_;
};

}  // namespace quelt::test
