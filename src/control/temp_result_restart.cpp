#include "control/temp_result_restart.h"

#include "processing/result_stages.h"
#include "processing/temp_record_formats.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {
// Records of a block before its data-point records.
constexpr int kFinalBlockRecords = 10;
constexpr int kSampleBlockRecords = 7;
}  // namespace

KeptResultBlocks keptResultBlocks(const std::vector<std::string>& lines, ResultBlocks kind, int eventNumber,
                                  RunParameters& run) {
  const TempRecordParsers p;
  const int n = static_cast<int>(lines.size());
  KeptResultBlocks kept;
  while (kept.lines < n) {
    const std::string& header = lines[static_cast<std::size_t>(kept.lines)];
    if (header.starts_with('*') || kept.lines + 2 >= n) break;  // the general record, or a broken block
    TempIdRecord id;
    TempResultRecord result;
    if (!tempRecordRead(readTempIdRecord(p, lines[static_cast<std::size_t>(kept.lines + 1)], id)) ||
        !tempRecordRead(readTempResultRecord(p, lines[static_cast<std::size_t>(kept.lines + 2)], result))) {
      break;
    }
    if (eventNumber > 0 && id.eventNumber == eventNumber) break;
    const int length =
        kind == ResultBlocks::finalResults ? kFinalBlockRecords + id.usedPointCount : kSampleBlockRecords;
    if (id.usedPointCount < 0 || kept.lines + length > n) break;
    TempBoxRecord box;
    const int boxRecord = kind == ResultBlocks::finalResults ? 4 : 3;  // after the error record, if any
    if (!tempRecordRead(readTempBoxRecord(p, lines[static_cast<std::size_t>(kept.lines + boxRecord)], box)))
      break;
    kept.corners.latitude = box.latitude;
    kept.corners.longitude = box.longitude;
    widenMapExtent(run, result.latitude, result.longitude);
    kept.boxDip = result.boxDip;
    kept.lines += length;
  }
  return kept;
}

}  // namespace quelt
