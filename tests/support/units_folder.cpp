/*
 * Opens units on files of a temporary folder and reads them back as lines, throwing when a unit
 * cannot be opened.
 */
#include "support/units_folder.h"

#include <stdexcept>

#include "platform/paths.h"

namespace quelt::test {

void UnitsFolder::open(int unit, std::string_view name) {
  if (units_.open(unit, name, OpenStatus::Replace) != 0)
    throw std::runtime_error("cannot open " + std::string(name));
}

std::vector<std::string> UnitsFolder::lines(int unit) {
  const std::string name = units_.name(unit);
  // The file is read only after this close; a unit without a name is looked for under "fort.7"
  // when its number is 7.
  units_.close(unit);
  if (name.empty()) {
    const std::string fortName = "fort." + std::to_string(unit);
    if (!folder_.exists(fortName)) return {};
    return fileLines(fortName);
  }
  return fileLines(hostPath(name));
}

std::vector<std::string> UnitsFolder::fileLines(const std::filesystem::path& relative) const {
  return readLines(folder_.path() / relative);
}

}  // namespace quelt::test
