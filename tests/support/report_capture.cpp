#include "support/report_capture.h"

#include <fstream>
#include <stdexcept>

namespace quelt::testing {

ReportCapture::ReportCapture() : units_(std::make_unique<FileUnits>(folder_.path(), folder_.path())) {
  if (units_->open(4, "outfull.dat") != 0) throw std::runtime_error("cannot open outfull.dat");
}

ReportCapture::~ReportCapture() = default;

std::vector<std::string> ReportCapture::lines() {
  units_->flush(4);
  std::ifstream in(folder_.path() / "outfull.dat", std::ios::binary);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

}  // namespace quelt::testing
