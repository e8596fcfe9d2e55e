#include "processing/event_input.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/file_units.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/user_file_line.h"
#include "processing/locality_fields.h"
#include "processing/record_refusals.h"
#include "processing/scratch_records.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The items of the two lists, as the messages name them.
constexpr std::array<std::string_view, 14> kHeaderItems = {"year",
                                                           "month",
                                                           "day",
                                                           "hour",
                                                           "minute",
                                                           "second",
                                                           "locality",
                                                           "magnitude",
                                                           "data count",
                                                           "magnitude error",
                                                           "epicentral intensity",
                                                           "instrumental latitude",
                                                           "instrumental longitude",
                                                           "instrumental depth"};
constexpr std::size_t kHeaderDataCount = 8;
constexpr std::array<std::string_view, 4> kPointItems = {"latitude", "longitude", "intensity", "locality"};
constexpr std::size_t kPointLatitude = 0;
constexpr std::size_t kPointLongitude = 1;
constexpr std::size_t kPointIntensity = 2;
constexpr std::array<ItemKind, 14> kHeaderKinds = {
    ItemKind::whole, ItemKind::whole, ItemKind::whole, ItemKind::whole, ItemKind::whole,
    ItemKind::whole, ItemKind::text,  ItemKind::real,  ItemKind::whole, ItemKind::real,
    ItemKind::real,  ItemKind::real,  ItemKind::real,  ItemKind::real};
constexpr std::array<ItemKind, 4> kPointKinds = {ItemKind::real, ItemKind::real, ItemKind::realOrText,
                                                 ItemKind::text};

// A text of the input file goes into every kind of file the run writes: cells of TAB-separated
// tables, where a TAB, CR or LF would split or end a row, and text files that a reader may take
// apart at any control character (a Windows text-mode reader stops at ^Z, a UTF-8 reader may end a
// line at NEL or U+2028). Each byte of a control character (the C0 bytes and DEL, and in UTF-8 the
// C1 controls and the line and paragraph separators) is replaced by a blank as the text enters the
// run, so that the record keeps its columns.
void blankControlCharacters(std::string& text) { replaceControlCharacters(text, ' '); }

constexpr std::array<std::size_t, 6> kHeaderNeverNegative = {1, 2, 3, 4, 5, kHeaderDataCount};
constexpr std::array<std::size_t, 5> kHeaderDateParts = {1, 2, 3, 4, 5};
// The whole numbers of a header but the second, whose tenths may follow it.
constexpr std::array<std::size_t, 6> kHeaderWholeItems = {0, 1, 2, 3, 4, kHeaderDataCount};

// The values of a converted data point that are refused.
std::string pointValueFault(double latitude, double longitude, double intensity) {
  std::string fault = dataPointValueFault(latitude, longitude, intensity);
  if (fault.empty()) fault = coordinateFault("", latitude, longitude);
  if (fault.empty()) fault = intensityFault("intensity", intensity);
  return fault;
}

std::string readPoint(const Format& format, std::string_view record, PointValues& p, ReadTrace& trace,
                      LocalityCheck locality = LocalityCheck::applied);

// The values of a data point by item, its locality `locality`.
std::vector<ItemValue> pointValues(const PointValues& p, std::string locality) {
  return {{false, p.latitude, {}},
          {false, p.longitude, {}},
          {false, p.intensity, {}},
          {true, 0.0, std::move(locality)}};
}

// A data point read with `format`; `codedIntensity`: its intensity read as a text (a code).
RecordKind pointKind(const Format& format, bool codedIntensity = false) {
  return {.names = kPointItems,
          .card = "FORMATI",
          .textBytes = kPointLocalityBytes,
          .neverNegative = {},
          .dateParts = {},
          .format = &format,
          .read =
              [codedIntensity](const Format& with, std::string_view text, ReadTrace& trace) {
                PointValues p;
                std::string code(5, ' ');
                return codedIntensity
                           ? readRecordTraced(with, text, trace, p.latitude, p.longitude, code, p.locality)
                           : readRecordTraced(with, text, trace, p.latitude, p.longitude, p.intensity,
                                              p.locality);
              },
          .latitudeItem = static_cast<int>(kPointLatitude),
          .take =
              [](const Format& with, std::string_view text, std::vector<ItemValue>& values) {
                PointValues p;
                ReadTrace trace;
                if (!readPoint(with, text, p, trace).empty()) return false;
                blankControlCharacters(p.locality);
                values = pointValues(p, p.locality);
                return true;
              },
          .takeTyped =
              [](const Format& with, std::string_view text, std::vector<ItemValue>& values) {
                PointValues p;
                ReadTrace trace;
                if (!readPoint(with, text, p, trace, LocalityCheck::skipped).empty()) return false;
                blankControlCharacters(p.locality);
                const std::optional<std::string> locality =
                    typedLocality(trace, text, kPointLocalityItem, kPointLocalityBytes, p.locality);
                if (!locality) return false;
                values = pointValues(p, *locality);
                return true;
              },
          .header = false,
          .plural = "data points"};
}

// The locality of a data point read with `format` in its field, as `locality` says: its refusal,
// none when it is read as written.
RecordRefusal pointLocalityRefusal(const Format& format, const ReadTrace& trace, std::string_view record,
                                   LocalityCheck locality) {
  if (locality == LocalityCheck::skipped ||
      localityFieldFault(kPointItems, trace, record, kPointLocalityItem, kPointLocalityBytes).empty())
    return {};
  return localityFieldRefusal(pointKind(format), trace, record, kPointLocalityItem,
                              [&format](std::string_view text) {
                                PointValues p;
                                ReadTrace t;
                                return readPoint(format, text, p, t).empty();
                              });
}

// The data-point record converted with FORMATI and checked (its locality in its field as `locality`
// says): the words of its refusal, empty when it is taken.
RecordRefusal pointRefusal(const Format& format, std::string_view record, PointValues& p, ReadTrace& trace,
                           LocalityCheck locality = LocalityCheck::applied) {
  if (readRecordTraced(format, record, trace, p.latitude, p.longitude, p.intensity, p.locality) ==
      ReadStatus::error) {
    return conversionRefusal(pointKind(format), trace, record);
  }
  keepCharactersWhole(p.locality, record, trace, kPointLocalityItem);
  const std::string fault = pointValueFault(p.latitude, p.longitude, p.intensity);
  if (fault.empty()) return pointLocalityRefusal(format, trace, record, locality);
  return withTabs(pointKind(format), record, {fault}, [&format](std::string_view text) {
    PointValues q;
    ReadTrace t;
    return readPoint(format, text, q, t).empty();
  });
}

std::string readPoint(const Format& format, std::string_view record, PointValues& p, ReadTrace& trace,
                      LocalityCheck locality) {
  return pointRefusal(format, record, p, trace, locality).words();
}

void presetHeader(EventHeader& h) {
  h.locality.assign(40, ' ');
  h.magnitudeType.assign(4, ' ');
  h.magnitude2Type.assign(4, ' ');
  h.magnitude = h.magnitudeError = h.magnitude2 = h.magnitude2Error = h.epicentralIntensity = 0.0;
  h.dataCount = 0;
  h.instLatitude = h.instLongitude = h.instDepth = kMissing;
}

ReadStatus convertHeader(const Format& format, std::string_view record, EventHeader& h, bool withHypocentre,
                         ReadTrace& trace) {
  if (withHypocentre) {
    return readRecordTraced(format, record, trace, h.year, h.month, h.day, h.hour, h.minute, h.second,
                            h.locality, h.magnitude, h.dataCount, h.magnitudeError, h.epicentralIntensity,
                            h.instLatitude, h.instLongitude, h.instDepth);
  }
  return readRecordTraced(format, record, trace, h.year, h.month, h.day, h.hour, h.minute, h.second,
                          h.locality, h.magnitude, h.dataCount, h.magnitudeError, h.epicentralIntensity);
}

// A header read with `format`, with the instrumental hypocentre or without; taken whole by the
// reader of `run` (readHeaderRecord) where it is given.
RecordKind headerKind(const Format& format, bool withHypocentre, const RunParameters* run = nullptr) {
  RecordKind kind{.names = kHeaderItems,
                  .card = "FORMATE",
                  .textBytes = kHeaderLocalityBytes,
                  .neverNegative = kHeaderNeverNegative,
                  .dateParts = kHeaderDateParts,
                  .format = &format,
                  .read =
                      [withHypocentre](const Format& with, std::string_view text, ReadTrace& trace) {
                        auto h = std::make_unique<EventHeader>();
                        presetHeader(*h);
                        return convertHeader(with, text, *h, withHypocentre, trace);
                      },
                  .latitudeItem = -1,
                  .take = {},
                  .takeTyped = {},
                  .header = true,
                  .plural = "headers"};
  if (run == nullptr) return kind;
  // The values of the header that the reader of the run takes with `with`, by item, the locality as it
  // keeps it or (`typed`) as typed (typedLocality).
  const auto taken = [run](bool typed) {
    return [run, typed](const Format& with, std::string_view text, std::vector<ItemValue>& values) {
      auto h = std::make_unique<EventHeader>();
      ReadTrace trace;
      bool listRead = false;
      if (!readHeaderRecord(*run, with, text, *h, trace, listRead,
                            typed ? LocalityCheck::skipped : LocalityCheck::applied)
               .empty())
        return false;
      const std::optional<std::string> locality =
          typed ? typedLocality(trace, text, kHeaderLocalityItem, kHeaderLocalityBytes, h->locality)
                : h->locality;
      if (!locality) return false;
      values.clear();
      for (const int part : {h->year, h->month, h->day, h->hour, h->minute, h->second})
        values.push_back({false, static_cast<double>(part), {}});
      values.push_back({true, 0.0, *locality});
      for (const double number : {h->magnitude, static_cast<double>(h->dataCount), h->magnitudeError,
                                  h->epicentralIntensity, h->instLatitude, h->instLongitude, h->instDepth})
        values.push_back({false, number, {}});
      return true;
    };
  };
  kind.take = taken(false);
  kind.takeTyped = taken(true);
  return kind;
}

// The header's values that are refused once the record converted (its trace that of the longest
// list read). `countLimit`: a count above the points of one earthquake is refused too.
std::string headerFault(const EventHeader& h, bool withHypocentre, const ReadTrace& trace,
                        std::string_view record, bool countLimit = true) {
  const ReadField* count = trace.field(kHeaderDataCount);
  if (count == nullptr || isBlankText(ReadTrace::text(record, *count))) {
    std::string fault = "data count" + (count == nullptr ? std::string() : " (" + fieldPlace(*count) + ")") +
                        ": the field is empty";
    // A whole number that ends the record, after the field and set off from it by blanks in columns
    // that no field reads: the count typed late.
    const std::size_t end = record.find_last_not_of(" \t");
    const std::size_t begin = end == std::string_view::npos ? end : record.find_last_of(" \t", end);
    if (count != nullptr && count->record == 0 && begin != std::string_view::npos &&
        static_cast<int>(begin) >= count->firstColumn + count->width - 1 && end - begin <= 5 &&
        record.substr(begin + 1, end - begin).find_first_not_of("0123456789") == std::string_view::npos) {
      const int first = static_cast<int>(begin) + 2;
      const int last = static_cast<int>(end) + 1;
      fault += ", and the value \"" + std::string(record.substr(begin + 1, end - begin)) +
               "\" stands after it, in " +
               (first == last ? "column " + std::to_string(first)
                              : "columns " + std::to_string(first) + "-" + std::to_string(last)) +
               ", which no field of the format reads";
    }
    return fault + ": a header gives the number of data points that follow it (0 for none)";
  }
  if (h.dataCount < 0) {
    return "data count " + std::to_string(h.dataCount) +
           " is below 0: a header gives the number of data points that follow it";
  }
  if (countLimit && h.dataCount > kMaxDataPoints) {
    return "data count " + std::to_string(h.dataCount) + " is above " + std::to_string(kMaxDataPoints) +
           ", the most data points that one earthquake may have";
  }
  std::string fault = headerValueFault(h, withHypocentre);
  if (fault.empty()) fault = intensityFault("epicentral intensity", h.epicentralIntensity);
  if (fault.empty() && withHypocentre)
    fault = coordinateFault("instrumental ", h.instLatitude, h.instLongitude);
  return fault;
}

// A date as the messages show it: 1997-09-26 02:40.
std::string dateText(const EventHeader& h) {
  return writeText(Format("(I4.4,'-',I2.2,'-',I2.2,1X,I2.2,':',I2.2)"), h.year, h.month, h.day, h.hour,
                   h.minute);
}

// A record refused as a data point that has the layout of an earthquake header: read as a header,
// a date that exists and a count of points (0 too, written in its field; any number, as a format
// may read it).
bool hasHeaderLayout(const ProcessSetup& setup, std::string_view record, EventHeader& asHeader) {
  if (!setup.eventFormat) return false;
  presetHeader(asHeader);
  ReadTrace trace;
  if (convertHeader(*setup.eventFormat, record, asHeader, false, trace) == ReadStatus::error) return false;
  return headerFault(asHeader, false, trace, record, false).empty();
}

// The refusal of a record read as data point `number` of `earthquake` that has the layout of a
// header (the earthquake has fewer points than it announces); empty when it has not that layout.
std::string headerLayoutFault(const ProcessSetup& setup, std::string_view record,
                              const EarthquakeInInput& earthquake, int number) {
  EventHeader asHeader;
  if (earthquake.headerLine <= 0 || !hasHeaderLayout(setup, record, asHeader)) return {};
  return "the earthquake of line " + std::to_string(earthquake.headerLine) + " announces " +
         std::to_string(earthquake.announced) +
         " data points but has fewer: this record, read as its data point " + std::to_string(number) +
         ", is not one: it has the layout of an earthquake header (the date " + dateText(asHeader) +
         " and a count of " + std::to_string(asHeader.dataCount) + " data points)";
}

// A record that reads as a data point (`fault` empty) is one; a record refused as one may be the
// next header, which is then the reason.
bool takenAsPoint(const ProcessSetup& setup, std::string_view record, const EarthquakeInInput& earthquake,
                  int number, RecordRefusal& fault) {
  if (fault.empty()) return true;
  std::string header = headerLayoutFault(setup, record, earthquake, number);
  if (!header.empty()) fault = RecordRefusal{std::move(header)};
  return false;
}

void noteBlankPoint(EarthquakeInInput& earthquake, std::string_view record, int line) {
  if (earthquake.blankPointLine == 0 && isBlankLine(record)) earthquake.blankPointLine = line;
}

}  // namespace

void keepCharactersWhole(std::string& text, std::string_view record, const ReadTrace& trace,
                         std::size_t item) {
  const ReadField* field = trace.field(item);
  if (field == nullptr || field->record != 0 || (field->descriptor != 'A' && field->descriptor != 'G'))
    return;
  // A field wider than the text gives it its rightmost characters, a narrower one its left part.
  const auto width = static_cast<std::size_t>(std::max(field->width, 0));
  const std::size_t count = std::min(width, text.size());
  const std::size_t from = static_cast<std::size_t>(field->firstColumn - 1) + (width - count);
  text.replace(0, count, wholeCharactersField(record, from, count));
}

InputRecords::InputRecords(FileUnits& units, int unit, std::string& record, int& linesRead)
    : units_(units), unit_(unit), record_(record), linesRead_(linesRead) {}

bool InputRecords::next() {
  if (!readUserFileLine(units_, unit_, line_, linesRead_)) return false;
  record_.assign(line_, 0, std::min(line_.size(), static_cast<std::size_t>(kInputRecordLength)));
  record_.resize(kInputRecordLength, ' ');
  return true;
}

namespace {

// The header record read as readHeaderRecord reads it: the words of its refusal, empty when it is
// taken.
RecordRefusal headerRefusal(const RunParameters& run, const Format& eventFormat, std::string_view record,
                            EventHeader& h, ReadTrace& trace, bool& listRead,
                            LocalityCheck locality = LocalityCheck::applied) {
  presetHeader(h);
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  const bool withHypocentre = calibration ? run.attLetterGiven : run.catalogueOptions[kCatalogueHead];
  RecordRefusal fault;
  listRead = false;
  if (convertHeader(eventFormat, record, h, calibration && withHypocentre, trace) == ReadStatus::error) {
    fault = conversionRefusal(headerKind(eventFormat, calibration && withHypocentre, &run), trace, record);
  } else {
    listRead = true;
    if (!calibration && withHypocentre &&
        convertHeader(eventFormat, record, h, true, trace) == ReadStatus::error) {
      fault = conversionRefusal(headerKind(eventFormat, true, &run), trace, record);
    } else {
      const RecordKind kind = headerKind(eventFormat, withHypocentre, &run);
      bool pastLastField = false;
      fault = pastLastFieldFault(kind, trace, record, kHeaderWholeItems);
      if (fault.empty())
        fault = {headerFault(h, withHypocentre, trace, record)};
      else
        pastLastField = true;
      if (!fault.empty() && !pastLastField) {
        // A locality whose letters take more bytes than an editor shows columns may move the count.
        const RefusalWords refused = [&eventFormat, withHypocentre](std::string_view text,
                                                                    const Format* format) {
          auto asRead = std::make_unique<EventHeader>();
          presetHeader(*asRead);
          ReadTrace t;
          const Format& with = format != nullptr ? *format : eventFormat;
          if (convertHeader(with, text, *asRead, withHypocentre, t) == ReadStatus::error)
            return refusedFieldText(kHeaderItems, t, text);
          std::string words =
              pastLastFieldFault(headerKind(with, withHypocentre), t, text, kHeaderWholeItems).words();
          return words.empty() ? headerFault(*asRead, withHypocentre, t, text) : words;
        };
        if (const ReadField* count = trace.field(kHeaderDataCount))
          appendRefusal(fault, "", movedByBytes(kind, trace, record, count->firstColumn, refused));
        fault =
            withTabs(kind, record, std::move(fault), [&eventFormat, withHypocentre](std::string_view text) {
              auto asRead = std::make_unique<EventHeader>();
              presetHeader(*asRead);
              ReadTrace t;
              return convertHeader(eventFormat, text, *asRead, withHypocentre, t) != ReadStatus::error &&
                     pastLastFieldFault(headerKind(eventFormat, withHypocentre), t, text, kHeaderWholeItems)
                         .empty() &&
                     headerFault(*asRead, withHypocentre, t, text).empty();
            });
      }
      if (fault.empty() && locality == LocalityCheck::applied &&
          !localityFieldFault(kHeaderItems, trace, record, kHeaderLocalityItem, kHeaderLocalityBytes).empty())
        fault = localityFieldRefusal(kind, trace, record, kHeaderLocalityItem, [&](std::string_view text) {
          auto asRead = std::make_unique<EventHeader>();
          ReadTrace t;
          bool converted = false;
          return readHeaderRecord(run, eventFormat, text, *asRead, t, converted).empty();
        });
    }
  }
  keepCharactersWhole(h.locality, record, trace, kHeaderLocalityItem);
  blankControlCharacters(h.locality);
  return fault;
}

}  // namespace

std::string readHeaderRecord(const RunParameters& run, const Format& eventFormat, std::string_view record,
                             EventHeader& h, ReadTrace& trace, bool& listRead, LocalityCheck locality) {
  return headerRefusal(run, eventFormat, record, h, trace, listRead, locality).words();
}

RecordKind inputRecordKind(const RunParameters& run, const ProcessSetup& setup, bool header) {
  assert(setup.eventFormat && setup.intensityFormat);
  if (!header) return pointKind(*setup.intensityFormat);
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  return headerKind(*setup.eventFormat,
                    calibration ? run.attLetterGiven : run.catalogueOptions[kCatalogueHead], &run);
}

RecordRefusal inputRecordRefusal(const RunParameters& run, const ProcessSetup& setup, bool header,
                                 std::string_view record) {
  assert(setup.eventFormat && setup.intensityFormat);
  ReadTrace trace;
  if (header) {
    auto h = std::make_unique<EventHeader>();
    bool listRead = false;
    return headerRefusal(run, *setup.eventFormat, record, *h, trace, listRead);
  }
  PointValues p;
  return pointRefusal(*setup.intensityFormat, record, p, trace);
}

HeaderRecord readEarthquakeHeader(InputRecords& in, const RunParameters& run, const Format& eventFormat,
                                  const Format* intensityFormat, EventHeader& h,
                                  const EarthquakeInInput& previous) {
  HeaderRecord read;
  if (!in.next()) return read;
  if (in.line() == 1) {
    read.refusal = RecordRefusal{otherEncodingFault(in.record())};
    if (!read.refusal.empty()) {
      read.outcome = HeaderRead::refused;
      return read;
    }
  }
  // Blank lines before, between and after the earthquakes are passed over, however many. The last
  // one with text after its 50 blank columns may be a header whose date was left out.
  int textAfterBlankColumns = 0;
  while (isBlankRecord(in.record())) {
    read.blankRecords.emplace_back(std::string_view(in.record()).substr(0, 50));
    textAfterBlankColumns = isBlankLine(in.record()) ? 0 : in.line();
    if (!in.next()) return read;
  }
  const std::string_view record = in.record();
  ReadTrace trace;
  read.refusal = headerRefusal(run, eventFormat, record, h, trace, read.listRead);
  read.outcome = HeaderRead::refused;
  if (read.refusal.empty()) {
    read.outcome = HeaderRead::header;
    return read;
  }
  // The earthquake before may have more points than it announces.
  PointValues point;
  ReadTrace pointTrace;
  if (intensityFormat != nullptr && previous.headerLine > 0 &&
      readPoint(*intensityFormat, record, point, pointTrace, LocalityCheck::skipped).empty() &&
      !missingCoordinate(point.latitude) && !missingCoordinate(point.longitude)) {
    read.refusal.add("; the record has the layout of a data point: the earthquake of line " +
                     std::to_string(previous.headerLine) + ", which announces " +
                     std::to_string(previous.announced) + " data points, may have more");
    if (previous.blankPointLine > 0) {
      read.refusal.add(", or a blank line among them: line " + std::to_string(previous.blankPointLine) +
                       " is blank and counts as one of its data points, without coordinates");
    }
  }
  if (textAfterBlankColumns > 0) {
    read.refusal.add("; line " + std::to_string(textAfterBlankColumns) +
                     " before it was passed over as an empty record (its first 50 columns are blank) but "
                     "holds text after column 50: if it is the header of an earthquake, its date is missing");
  }
  return read;
}

std::string inputFormatFault(std::string_view text, bool header, int columnsBefore) {
  const std::size_t end = text.find_last_not_of(' ');
  const std::string_view written =
      end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
  std::optional<Format> format;
  try {
    format.emplace(written);
  } catch (const FormatError& e) {
    return "the format cannot be read: " + e.reason() +
           (e.column() > 0 ? " (column " + std::to_string(e.column() + columnsBefore) + ")" : std::string());
  }
  // A blank record converts with every field that can read its item: a failure is the format's.
  const std::string blank(kInputRecordLength, ' ');
  ReadTrace trace;
  std::size_t required = 0;
  if (header) {
    auto h = std::make_unique<EventHeader>();
    convertHeader(*format, blank, *h, true, trace);
    required = kHeaderDataCount + 1;
  } else {
    PointValues p;
    readRecordTraced(*format, blank, trace, p.latitude, p.longitude, p.intensity, p.locality);
    required = kPointIntensity + 1;
  }
  const std::string kindFault = header ? itemKindFault(kHeaderItems, kHeaderKinds, trace)
                                       : itemKindFault(kPointItems, kPointKinds, trace);
  if (!kindFault.empty()) return kindFault;
  if (trace.failedItem >= 0) {
    const auto item = static_cast<std::size_t>(trace.failedItem);
    const std::string name(header ? (item < kHeaderItems.size() ? kHeaderItems[item] : "item")
                                  : (item < kPointItems.size() ? kPointItems[item] : "item"));
    const ReadField* field = trace.field(item);
    return "the format cannot read the " + name +
           (field == nullptr ? std::string() : " (" + fieldPlace(*field) + ")") + ": " + trace.fault;
  }
  for (std::size_t item = 0; item < required; ++item) {
    if (trace.field(item) == nullptr) {
      return "the format gives the " + std::string(header ? kHeaderItems[item] : kPointItems[item]) +
             " no field in the record";
    }
  }
  return {};
}

bool readInputRecord(RunContext& ctx, ProcessWork& work) {
  InputRecords in(ctx.units, ctx.params.unitWords.inputFile, work.inputRecord, work.progress.linesRead);
  if (!in.next()) return false;
  work.inputRecordFault.clear();
  work.inputRecordLine = in.line();
  return true;
}

Flow readEventHeader(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  work.inputRecordFault.clear();
  if (!work.setup.eventFormat) return Flow::recordError;
  InputRecords in(ctx.units, run.unitWords.inputFile, work.inputRecord, work.progress.linesRead);
  EventHeader& h = work.event.header;
  const Format* pointFormat = work.setup.intensityFormat ? &*work.setup.intensityFormat : nullptr;
  const HeaderRecord read =
      readEarthquakeHeader(in, run, *work.setup.eventFormat, pointFormat, h, work.lastEarthquake);
  for (const std::string& blank : read.blankRecords) {
    ctx.units.writeList(run.unitWords.outfull, " Empty record: ", blank);
  }
  if (read.outcome == HeaderRead::endOfInput) return Flow::endOfInput;
  work.inputRecordLine = in.line();
  // The header record as the MATLAB table copies it; outfull.dat echoes the record as read.
  work.event.headerRecord = work.inputRecord;
  blankControlCharacters(work.event.headerRecord);
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  if (!calibration && read.listRead) {
    ctx.console.list("ooooo", h.dataCount, tabsNamed(run.eventFormat.view()),
                     tabsNamed(std::string_view(work.inputRecord).substr(0, 200)));
  }
  if (read.outcome == HeaderRead::refused) {
    work.inputRecordFault = read.refusal.words();
    return Flow::recordError;
  }
  work.lastEarthquake = {in.line(), h.dataCount};
  return Flow::next;
}

bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, PointValues& point,
                         EarthquakeInInput& earthquake, int number, int line, RecordRefusal& fault) {
  fault = {};
  noteBlankPoint(earthquake, record, line);
  if (!setup.intensityFormat) return false;
  ReadTrace trace;
  fault = pointRefusal(*setup.intensityFormat, record, point, trace);
  blankControlCharacters(point.locality);
  return takenAsPoint(setup, record, earthquake, number, fault);
}

bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, DataPoints& points, int index,
                         EarthquakeInInput& earthquake, int number, int line, std::string& fault) {
  PointValues p;
  RecordRefusal refusal;
  const bool taken = parseInputDataPoint(setup, record, p, earthquake, number, line, refusal);
  fault = refusal.words();
  if (!setup.intensityFormat) return taken;
  const auto i = static_cast<std::size_t>(index);
  points.latitude[i] = p.latitude;
  points.longitude[i] = p.longitude;
  points.intensity[i] = p.intensity;
  points.locality[i] = std::move(p.locality);
  return taken;
}

bool parseCodedDataPoint(const ProcessSetup& setup, const Format& codedFormat, std::string_view record,
                         std::string& intensityText, EarthquakeInInput& earthquake, int number, int line,
                         RecordRefusal& fault) {
  fault = {};
  noteBlankPoint(earthquake, record, line);
  PointValues p;
  ReadTrace trace;
  if (readRecordTraced(codedFormat, record, trace, p.latitude, p.longitude, intensityText, p.locality) ==
      ReadStatus::error) {
    fault = conversionRefusal(pointKind(codedFormat, true), trace, record);
    // The layout that the words advise is drawn from the format of the scan: one of the run's FORMATI,
    // the card the user writes, only where the two are the same.
    if (!setup.intensityFormat || setup.intensityFormat->text() != codedFormat.text())
      fault = RecordRefusal{fault.words()};
  } else {
    fault = RecordRefusal{coordinateFault("", p.latitude, p.longitude)};
    // The layout that the words advise is that of the run's FORMATI, the card the user writes.
    if (fault.empty()) {
      fault = setup.intensityFormat
                  ? pointLocalityRefusal(*setup.intensityFormat, trace, record, LocalityCheck::applied)
                  : RecordRefusal{localityFieldFault(kPointItems, trace, record, kPointLocalityItem,
                                                     kPointLocalityBytes)};
    }
  }
  return takenAsPoint(setup, record, earthquake, number, fault);
}

bool passOverInputDataPoint(const ProcessSetup& setup, std::string_view record, EarthquakeInInput& earthquake,
                            int number, int line, RecordRefusal& fault) {
  fault = {};
  noteBlankPoint(earthquake, record, line);
  if (!setup.intensityFormat) return true;
  PointValues p;
  ReadTrace trace;
  if (readPoint(*setup.intensityFormat, record, p, trace, LocalityCheck::skipped).empty()) return true;
  fault = RecordRefusal{headerLayoutFault(setup, record, earthquake, number)};
  return fault.empty();
}

bool isBlankRecord(std::string_view record) { return isBlankLine(record.substr(0, 50)); }

}  // namespace quelt