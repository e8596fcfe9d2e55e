#include "support/report_capture.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace quelt::testing {

ReportCapture::ReportCapture() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quelt-report-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  units_ = std::make_unique<FileUnits>(folder_, folder_);
  if (units_->open(4, "outfull.dat") != 0) throw std::runtime_error("cannot open outfull.dat");
}

ReportCapture::~ReportCapture() {
  units_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> ReportCapture::lines() {
  units_->flush(4);
  std::ifstream in(folder_ / "outfull.dat", std::ios::binary);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

}  // namespace quelt::testing
