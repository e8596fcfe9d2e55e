#include "processing/input_records_check.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_units.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "processing/event_input.h"
#include "processing/event_thresholds.h"
#include "processing/input_record_notes.h"
#include "processing/layout_hints.h"
#include "processing/process_setup.h"
#include "processing/restart_counters.h"
#include "processing/selection_date_notes.h"
#include "processing/tab_export_hint.h"
#include "processing/tempread.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr std::size_t kTabLinesNamed = 5;  // the lines that the note of TABs names, at most

// The last column that the run's format reads in a header (`header`) or a data point.
int lastColumnRead(const RunParameters& run, const ProcessSetup& setup, bool header) {
  const RecordKind kind = inputRecordKind(run, setup, header);
  ReadTrace trace;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), trace);
  int last = 0;
  for (const auto* fields : {&trace.fields, &trace.laterFields}) {
    for (const ReadField& f : *fields) {
      if (f.record == 0) last = std::max(last, f.firstColumn + f.width - 1);
    }
  }
  return last;
}

// A TAB in the first `last` columns of `record` that an editor shows wider than one column.
bool tabMovesValues(std::string_view record, int last) {
  const std::string_view read = record.substr(0, std::min(record.size(), static_cast<std::size_t>(last)));
  if (read.find('\t') == std::string_view::npos) return false;
  std::string spaced(read);
  std::replace(spaced.begin(), spaced.end(), '\t', ' ');
  return tabStopLayout(read, kTabStop).text != spaced;
}

// One pass over the earthquakes of the input file after its first `skip` records, each data point
// read by `readPoint(scan, header, number)`, true where it is read for its values: the refused
// record, or none. `tabs`, where given, gets the records read with a TAB; `notes`, where given,
// what the processing takes of the earthquakes that it does not pass over (input_record_notes.h);
// `dates`, where given, every header.
template <class ReadPoint>
std::optional<RefusedRecord> pass(RunContext& ctx, const ProcessSetup& setup, int skip, ReadPoint readPoint,
                                  RecordsWithTabs* tabs = nullptr, InputRecordNotes* notes = nullptr,
                                  SelectionDateMatch* dates = nullptr) {
  const RunParameters& run = ctx.params;
  if (ctx.units.openToRead(kInputFileUnit, inputPath(run)) != 0) return std::nullopt;
  EarthquakeScan scan(ctx.units, kInputFileUnit, run, setup);
  EventHeader h;
  std::optional<RefusedRecord> refused;
  bool pointRefused = false;
  if (!setup.intensityFormat) {  // the cards refuse such a FORMATI before
    tabs = nullptr;
    notes = nullptr;
  }
  const int headerEnd = tabs != nullptr ? lastColumnRead(run, setup, true) : 0;
  const int pointEnd = tabs != nullptr ? lastColumnRead(run, setup, false) : 0;
  std::optional<InputRecordNoter> noter;
  if (notes != nullptr) noter.emplace(run, setup, *notes);
  const auto noteTabs = [&](int last) {
    if (tabs == nullptr || !tabMovesValues(scan.record(), last)) return;
    ++tabs->count;
    if (tabs->lines.size() < kTabLinesNamed) tabs->lines.push_back(scan.linesRead());
  };
  const auto atHeader = [&](const EventHeader& header) {
    noteTabs(headerEnd);
    if (dates != nullptr) dates->header(header);
    if (noter && thresholdVerdict(run, header) == ThresholdVerdict::kept)
      noter->header(scan.record(), scan.linesRead(), header);
  };
  const auto read = [&](const EventHeader& header, int number) {
    bool valuesRead = false;
    const PointRead point = readPoint(scan, header, number, valuesRead);
    pointRefused = point == PointRead::refused;
    if (point == PointRead::taken && valuesRead) {
      noteTabs(pointEnd);
      if (noter) noter->dataPoint(scan.record(), scan.linesRead(), scan.point());
    }
    return point;
  };
  RecordRefusal refusal;
  if (scan.readPastDataPoints(skip) && !scanEarthquakes(scan, h, atHeader, read)) {
    refused = RefusedRecord{scan.record(), scan.linesRead(), {}};
    refusal = scan.refusal();
  }
  ctx.units.close(kInputFileUnit);
  // The layout that the words advise holds for the whole file, or is put right, and the records refused
  // for the same cause are named with their mends.
  if (refused) refused->fault = tabExportHint(ctx, !pointRefused, refused->line, refusal);
  return refused;
}

}  // namespace

std::optional<RefusedRecord> refusedInputRecord(RunContext& ctx, RecordsWithTabs* tabs,
                                                InputRecordNotes* notes, SelectionDateMatch* dates) {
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
    refused = pass(ctx, *setup, 0, [&](EarthquakeScan& scan, const EventHeader&, int number, bool&) {
      text.assign(static_cast<std::size_t>(width), ' ');
      return scan.nextCodedDataPoint(number, *coded, text);
    });
  }
  if (!refused && run.statRead) {
    refused = pass(ctx, *setup, 0, [](EarthquakeScan& scan, const EventHeader&, int number, bool&) {
      return scan.nextDataPoint(number, PointCheck::parsed);
    });
  }
  if (!refused && !processingWasOver(run)) {
    const int skip = continuesProcessing(run) ? recordsBeforeResumedEarthquake(run) : 0;
    refused = pass(
        ctx, *setup, skip,
        [&run](EarthquakeScan& scan, const EventHeader& h, int number, bool& valuesRead) {
          valuesRead = thresholdVerdict(run, h) == ThresholdVerdict::kept;
          return scan.nextDataPoint(number, valuesRead ? PointCheck::parsed : PointCheck::passedOver);
        },
        tabs, notes, dates);
    // The headers before the earthquake that a resume resumes at, read for the dates alone.
    if (!refused && dates != nullptr && skip > 0) matchHeaders(ctx, *dates, skip);
  } else if (!refused && dates != nullptr) {
    matchHeaders(ctx, *dates);  // the processing was over: no header is checked
  }
  if (refused && tabs != nullptr) *tabs = RecordsWithTabs();
  if (refused && notes != nullptr) *notes = InputRecordNotes();
  return refused;
}

std::string recordsWithTabsNote(const RunContext& ctx, const RecordsWithTabs& tabs) {
  if (tabs.count == 0) return {};
  std::string lines = tabs.count == 1 ? "line " : "lines ";
  for (std::size_t k = 0; k < tabs.lines.size(); ++k) {
    if (k > 0)
      lines +=
          k + 1 == tabs.lines.size() && static_cast<int>(tabs.lines.size()) == tabs.count ? " and " : ", ";
    lines += std::to_string(tabs.lines[k]);
  }
  if (tabs.count > static_cast<int>(tabs.lines.size())) lines += ", ...";
  return "The input file \"" + shownPath(ctx.params.inputFileName.view()) + "\" has " +
         std::to_string(tabs.count) + (tabs.count == 1 ? " record" : " records") + " read with a TAB (" +
         lines +
         "): a TAB is read as one column, where an editor shows more (the blanks up to its next stop), so "
         "what follows it stands further left than the editor shows";
}

}  // namespace quelt
