#include "processing/input_records_check.h"

#include <memory>
#include <string>

#include "platform/file_units.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "processing/event_thresholds.h"
#include "processing/locality_window_hint.h"
#include "processing/process_setup.h"
#include "processing/restart_counters.h"
#include "processing/tab_export_hint.h"
#include "processing/tempread.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// One pass over the earthquakes of the input file after its first `skip` records, each data point
// read by `readPoint(scan, header, number)`: the refused record, or none.
template <class ReadPoint>
std::optional<RefusedRecord> pass(RunContext& ctx, const ProcessSetup& setup, int skip, ReadPoint readPoint) {
  const RunParameters& run = ctx.params;
  if (ctx.units.openToRead(kInputFileUnit, inputPath(run)) != 0) return std::nullopt;
  EarthquakeScan scan(ctx.units, kInputFileUnit, run, setup);
  EventHeader h;
  std::optional<RefusedRecord> refused;
  bool pointRefused = false;
  const auto read = [&](const EventHeader& header, int number) {
    const PointRead point = readPoint(scan, header, number);
    pointRefused = point == PointRead::refused;
    return point;
  };
  if (scan.readPastDataPoints(skip) && !scanEarthquakes(scan, h, read))
    refused = RefusedRecord{scan.record(), scan.linesRead(), scan.fault()};
  ctx.units.close(kInputFileUnit);
  // A record typed with TABs: the advice of its words holds for the whole file, or is put right.
  if (refused && refused->record.find('\t') != std::string::npos)
    refused->fault = tabExportHint(ctx, !pointRefused, std::move(refused->fault));
  // A locality that its wider field cuts: the layout that keeps every name of the file whole.
  if (refused)
    refused->fault = localityWindowHint(ctx, !pointRefused, refused->record, std::move(refused->fault));
  return refused;
}

}  // namespace

std::optional<RefusedRecord> refusedInputRecord(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const auto setup = std::make_unique<ProcessSetup>();
  setInputFormats(run, *setup);
  if (!setup->eventFormat) return std::nullopt;

  std::optional<RefusedRecord> refused;
  int width = 5;
  const std::optional<Format> coded =
      scansIntensityCodes(run) ? codedIntensityFormat(run, width) : std::optional<Format>();
  if (coded) {
    std::string text;
    refused = pass(ctx, *setup, 0, [&](EarthquakeScan& scan, const EventHeader&, int number) {
      text.assign(static_cast<std::size_t>(width), ' ');
      return scan.nextCodedDataPoint(number, *coded, text);
    });
  }
  if (!refused && run.statRead) {
    refused = pass(ctx, *setup, 0, [](EarthquakeScan& scan, const EventHeader&, int number) {
      return scan.nextDataPoint(number, PointCheck::parsed);
    });
  }
  if (!refused && !processingWasOver(run)) {
    const int skip = continuesProcessing(run) ? recordsBeforeResumedEarthquake(run) : 0;
    refused = pass(ctx, *setup, skip, [&run](EarthquakeScan& scan, const EventHeader& h, int number) {
      const bool passedOver = thresholdVerdict(run, h) != ThresholdVerdict::kept;
      return scan.nextDataPoint(number, passedOver ? PointCheck::passedOver : PointCheck::parsed);
    });
  }
  return refused;
}

}  // namespace quelt
