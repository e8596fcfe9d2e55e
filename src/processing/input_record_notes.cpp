#include "processing/input_record_notes.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/unit_io.h"
#include "processing/locality_fields.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr std::size_t kHourItem = 3;  // among the items of a header
constexpr std::size_t kMinuteItem = 4;

// The fields of a record of the input file as the run's reader of that kind places them: those of
// a blank record, as a format places its fields whatever the record holds.
ReadTrace fieldsOf(const RunParameters& run, const ProcessSetup& setup, bool header) {
  const RecordKind kind = inputRecordKind(run, setup, header);
  ReadTrace trace;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), trace);
  return trace;
}

// The field of a number item of the first record, when the read reaches it.
std::optional<ReadField> numberField(const ReadTrace& trace, std::size_t item) {
  const ReadField* f = trace.field(item);
  if (f == nullptr || f->record != 0 || f->width <= 0) return std::nullopt;
  return *f;
}

// A whole-number field that holds no digit, which is read as 0.
bool withoutDigit(std::string_view record, const std::optional<ReadField>& f) {
  if (!f) return false;
  const auto from = static_cast<std::size_t>(std::max(f->firstColumn - 1, 0));
  for (const char c : record.substr(std::min(from, record.size()), static_cast<std::size_t>(f->width))) {
    if (std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A date whose year, month and day are given (none of them the value of a missing part).
bool dateGiven(const EventHeader& h) {
  return h.year != 0 && h.year != 9999 && h.month >= 1 && h.month <= 12 && h.day >= 1 && h.day <= 31;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string fileWords(std::string_view inputFile) {
  return "The input file " + inQuotes(inputFile) + " has ";
}

}  // namespace

InputRecordNoter::InputRecordNoter(const RunParameters& run, const ProcessSetup& setup,
                                   InputRecordNotes& notes)
    : notes_(notes) {
  const auto place = [](const ReadTrace& trace, std::size_t item) {
    LocalityPlace p;
    if (const ReadField* f = localityField(trace, item); f != nullptr) {
      p.field = *f;
      const int after = f->firstColumn + f->width;
      p.runsOnPossible = after <= static_cast<int>(kInputRecordLength) && skipped(trace, after);
    }
    return p;
  };
  const ReadTrace header = fieldsOf(run, setup, true);
  hour_ = numberField(header, kHourItem);
  minute_ = numberField(header, kMinuteItem);
  headerLocality_ = place(header, kHeaderLocalityItem);
  pointLocality_ = place(fieldsOf(run, setup, false), kPointLocalityItem);
}

void InputRecordNoter::header(std::string_view record, int line, const EventHeader& h) {
  if (dateGiven(h) && (withoutDigit(record, hour_) || withoutDigit(record, minute_))) {
    if (notes_.blankTimes++ == 0) {
      notes_.blankTimeLine = line;
      notes_.blankTimeHour = h.hour;
      notes_.blankTimeMinute = h.minute;
    }
  }
  locality(headerLocality_, record, line, h.locality);
}

void InputRecordNoter::dataPoint(std::string_view record, int line, const PointValues& p) {
  locality(pointLocality_, record, line, p.locality);
}

void InputRecordNoter::locality(const LocalityPlace& place, std::string_view record, int line,
                                std::string_view read) {
  if (!place.runsOnPossible) return;
  const int last = place.field->firstColumn + place.field->width - 1;
  if (shownBlank(record, last) || shownBlank(record, last + 1)) return;
  if (notes_.cutLocalities++ >= static_cast<int>(kCutLocalitiesNamed)) return;
  // As typed: from the first character of the name in its field to the end of the word that runs on
  // past it.
  int end = last + 1;
  while (!shownBlank(record, end + 1)) ++end;
  const NameColumns name = nameColumns(record, *place.field);
  const int first = name.empty() ? last : name.first;
  notes_.cut.push_back({line, nameRead(record, first, end - first + 1), std::string(trimBlanks(read))});
}

std::string blankTimesNote(std::string_view inputFile, const InputRecordNotes& notes) {
  if (notes.blankTimes == 0) return {};
  const bool one = notes.blankTimes == 1;
  const std::string time = writeText(Format("(I2.2,':',I2.2)"), notes.blankTimeHour, notes.blankTimeMinute);
  return fileWords(inputFile) + std::to_string(notes.blankTimes) +
         (one ? " header whose hour or minute is left blank while its date is given (line "
              : " headers whose hour or minute is left blank while their date is given (the first at line ") +
         std::to_string(notes.blankTimeLine) + ", read as " + time +
         "): a blank hour or minute is read as 0, midnight or the full hour; an unknown hour or minute is "
         "written 99";
}

std::string cutLocalitiesNote(std::string_view inputFile, const InputRecordNotes& notes) {
  if (notes.cutLocalities == 0) return {};
  const bool one = notes.cutLocalities == 1;
  std::string names;
  for (std::size_t k = 0; k < notes.cut.size(); ++k) {
    const CutLocality& c = notes.cut[k];
    names += (k == 0 ? "" : ", ") + inQuotes(c.typed) + " (line " + std::to_string(c.line) + ")" +
             (k == 0 ? " is read as " : " as ") + inQuotes(c.read);
  }
  if (const int more = notes.cutLocalities - static_cast<int>(notes.cut.size()); more > 0)
    names += ", and " + std::to_string(more) + " more";
  return fileWords(inputFile) + std::to_string(notes.cutLocalities) +
         (one ? " locality cut where its field ends: " : " localities cut where their field ends: ") + names +
         ": a locality keeps 20 bytes (a header's 40), and no more columns than its field has, so a name "
         "that runs on past its field is cut there";
}

void writeInputRecordNotes(RunContext& ctx, const InputRecordNotes& notes) {
  const std::string file = shownPath(ctx.params.inputFileName.view());
  std::vector<std::string> named;
  for (std::string note : {blankTimesNote(file, notes), cutLocalitiesNote(file, notes)}) {
    if (!note.empty()) named.push_back(std::move(note));
  }
  writeStartNotes(ctx, named);
}

void writeStartNotes(RunContext& ctx, const std::vector<std::string>& notes) {
  const RunParameters& run = ctx.params;
  const int outfull = run.unitWords.outfull;
  std::vector<std::string> records;  // of the notes that the narrative is to hold
  for (const std::string& note : notes) {
    ctx.console.list(note);
    records.push_back(listDirected(note));
  }
  // A resume of a run that began its processing: that run handed its narrative to the system
  // before its first data set, the notes with it. One that had not may have been killed before
  // the notes reached its narrative, or before it wrote them.
  if (continuesProcessing(run)) return;
  writeToNarrativeOnce(ctx, outfull, std::move(records));
}

}  // namespace quelt
