/*
 * Opens named files on units in a temporary folder, throwing when an open fails, and reads them
 * back as lines.
 */
#include "support/plot_capture.h"

#include <stdexcept>

namespace quelt::test {

void PlotCapture::open(int unit, std::string_view name) {
  if (units_.open(unit, name, OpenStatus::Replace) != 0)
    throw std::runtime_error("cannot open " + std::string(name));
}

std::vector<std::string> PlotCapture::lines(int unit) {
  // The name is asked for while the unit is still open.
  const std::string name = units_.name(unit);
  units_.close(unit);
  return readLines(folder_.path() / name);
}

std::vector<std::string> PlotCapture::fileLines(std::string_view name) const {
  return readLines(folder_.path() / name);
}

}  // namespace quelt::test
