/*
 * Flushes the report unit before reading its file, so buffered records are included.
 */
#include "support/report_capture.h"

namespace quelt::testing {

std::vector<std::string> ReportCapture::lines() {
  folder_.units().flush(unit());
  return folder_.fileLines("outfull.dat");
}

}  // namespace quelt::testing
