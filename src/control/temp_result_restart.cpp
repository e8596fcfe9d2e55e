#include "control/temp_result_restart.h"

#include <array>
#include <string>
#include <string_view>

#include "processing/result_stages.h"
#include "processing/temp_record_formats.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {
// Records of a block before its data-point records.
constexpr int kFinalBlockRecords = 10;
constexpr int kSampleBlockRecords = 7;
// The records of a block that are read: the header, the id, the result, the error and the box
// records (the last at 4 of a final result, at 3 of a sample).
constexpr std::size_t kReadRecords = 5;
}  // namespace

KeptResultBlocks keptResultBlocks(BlockLineReader& file, ResultBlocks kind, int eventNumber,
                                  RunParameters& run) {
  const TempRecordParsers p;
  KeptResultBlocks kept;
  std::array<std::string, kReadRecords> records;  // the first records of a block, reused
  for (;;) {
    std::size_t read = 0;
    for (std::string_view line; read < records.size() && file.next(line);)
      records[read++].assign(withoutCarriageReturn(line));
    // The general record, or a broken block.
    if (read < 3 || records[0].starts_with('*')) break;
    TempIdRecord id;
    TempResultRecord result;
    if (!tempRecordRead(readTempIdRecord(p, records[1], id)) ||
        !tempRecordRead(readTempResultRecord(p, records[2], result))) {
      break;
    }
    if (eventNumber > 0 && id.eventNumber == eventNumber) break;
    if (id.usedPointCount < 0) break;
    const long long length = kind == ResultBlocks::finalResults
                                 ? kFinalBlockRecords + static_cast<long long>(id.usedPointCount)
                                 : kSampleBlockRecords;
    // The block whole in the file.
    long long lines = static_cast<long long>(read);
    for (std::string_view line; lines < length && file.next(line);) ++lines;
    if (lines < length) break;
    TempBoxRecord box;
    // After the error record, if any.
    const std::size_t boxRecord = kind == ResultBlocks::finalResults ? 4 : 3;
    if (!tempRecordRead(readTempBoxRecord(p, records[boxRecord], box))) break;
    kept.corners.latitude = box.latitude;
    kept.corners.longitude = box.longitude;
    widenMapExtent(run, result.latitude, result.longitude);
    kept.boxDip = result.boxDip;
    kept.lines += static_cast<int>(length);
  }
  return kept;
}

}  // namespace quelt
