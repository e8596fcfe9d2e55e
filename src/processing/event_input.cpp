#include "processing/event_input.h"

#include <string>

#include "platform/console_io.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "processing/scratch_records.h"
#include "run/run_context.h"

namespace quelt {

namespace {

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool accepted(ReadStatus status) { return status != ReadStatus::error; }

// A text of the input file goes into every kind of file the run writes: cells of TAB-separated
// tables, where a TAB, CR or LF would split or end a row, and text files that a reader may take
// apart at any control character (a Windows text-mode reader stops at ^Z, a UTF-8 reader may end a
// line at NEL or U+2028). Each byte of a control character (the C0 bytes and DEL, and in UTF-8 the
// C1 controls and the line and paragraph separators) is replaced by a blank as the text enters the
// run, so that the record keeps its columns.
void blankControlCharacters(std::string& text) { replaceControlCharacters(text, ' '); }

bool parseHeader(const Format& format, std::string_view record, EventHeader& h, bool withHypocentre) {
  if (withHypocentre) {
    return accepted(readRecord(format, record, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality,
                               h.magnitude, h.dataCount, h.magnitudeError, h.epicentralIntensity,
                               h.instLatitude, h.instLongitude, h.instDepth));
  }
  return accepted(readRecord(format, record, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality,
                             h.magnitude, h.dataCount, h.magnitudeError, h.epicentralIntensity));
}

}  // namespace

bool parseEventHeader(const RunParameters& run, const Format& format, std::string_view record,
                      EventHeader& h) {
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  const bool parsed =
      calibration ? parseHeader(format, record, h, run.attLetterGiven)
                  : parseHeader(format, record, h, false) &&
                        (!run.catalogueOptions[kCatalogueHead] || parseHeader(format, record, h, true));
  blankControlCharacters(h.locality);
  return parsed;
}

bool readInputRecord(RunContext& ctx, ProcessWork& work) {
  std::string line;
  if (!ctx.units.readLine(ctx.params.unitWords.inputFile, line)) return false;
  if (line.size() > static_cast<std::size_t>(kInputRecordLength)) line.resize(kInputRecordLength);
  line.resize(kInputRecordLength, ' ');
  work.inputRecord = std::move(line);
  work.inputRecordFault.clear();
  ++work.progress.linesRead;
  work.inputRecordLine = work.progress.linesRead;
  return true;
}

Flow readEventHeader(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  if (!readInputRecord(ctx, work)) return Flow::endOfInput;
  const std::string_view first50 = std::string_view(work.inputRecord).substr(0, 50);
  if (isBlank(first50)) {
    ctx.units.writeList(run.unitWords.outfull, " Empty record: ", first50);
    if (!readInputRecord(ctx, work)) return Flow::endOfInput;
  }
  // The header record as the MATLAB table copies it; outfull.dat echoes the record as read.
  work.event.headerRecord = work.inputRecord;
  blankControlCharacters(work.event.headerRecord);

  EventHeader& h = work.event.header;
  h.locality.assign(40, ' ');
  h.magnitudeType.assign(4, ' ');
  h.magnitude2Type.assign(4, ' ');
  h.magnitude2 = 0.0;
  h.magnitude2Error = 0.0;
  if (!work.setup.eventFormat) return Flow::recordError;
  const Format& format = *work.setup.eventFormat;
  const std::string_view record = work.inputRecord;
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  if (calibration) {
    if (!parseEventHeader(run, format, record, h)) return Flow::recordError;
  } else {
    if (!parseHeader(format, record, h, false)) return Flow::recordError;
    ctx.console.list("ooooo", h.dataCount, run.eventFormat.view(), record.substr(0, 200));
    if (run.catalogueOptions[kCatalogueHead] && !parseHeader(format, record, h, true))
      return Flow::recordError;
    blankControlCharacters(h.locality);
  }
  const bool withHypocentre = calibration ? run.attLetterGiven : run.catalogueOptions[kCatalogueHead];
  work.inputRecordFault = headerValueFault(h, withHypocentre);
  return work.inputRecordFault.empty() ? Flow::next : Flow::recordError;
}

bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, DataPoints& points, int index,
                         std::string& fault) {
  fault.clear();
  if (!setup.intensityFormat) return false;
  const auto i = static_cast<std::size_t>(index);
  std::string& locality = points.locality[i];
  locality.assign(20, ' ');
  const bool read = accepted(readRecord(*setup.intensityFormat, record, points.latitude[i],
                                        points.longitude[i], points.intensity[i], locality));
  blankControlCharacters(locality);
  if (!read) return false;
  fault = dataPointValueFault(points.latitude[i], points.longitude[i], points.intensity[i]);
  return fault.empty();
}

}  // namespace quelt
