#include "processing/locality_window_hint.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include "platform/blanks.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "processing/event_input.h"
#include "processing/locality_fields.h"
#include "processing/process_setup.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr std::size_t kLinesNamed = 5;  // the lines that the words name, at most

// A record of the kind read: its numbers in the order of the items, its locality.
struct Read {
  std::string fault;
  ReadTrace trace;
  std::vector<double> numbers;
  std::string locality;
};

// The readers of the run for headers or data points, with the run's format or another.
class Readers {
 public:
  Readers(const RunParameters& run, bool header)
      : run_(run), header_(header), setup_(std::make_unique<ProcessSetup>()) {
    setInputFormats(run_, *setup_);
  }
  bool usable() const { return setup_->eventFormat && setup_->intensityFormat; }
  const Format& format() const { return header_ ? *setup_->eventFormat : *setup_->intensityFormat; }
  std::size_t item() const { return header_ ? kHeaderLocalityItem : kPointLocalityItem; }
  int keeps() const { return static_cast<int>(header_ ? kHeaderLocalityBytes : kPointLocalityBytes); }

  // `record` read with `format` (the run's when null), as the run reads it or with its locality not
  // looked at.
  void read(std::string_view record, const Format* format, LocalityCheck locality, Read& out) {
    const Format& with = format != nullptr ? *format : this->format();
    out.numbers.clear();
    if (header_) {
      bool listRead = false;
      out.fault = readHeaderRecord(run_, with, record, h_, out.trace, listRead, locality);
      const EventHeader& h = h_;
      out.numbers = {static_cast<double>(h.year),
                     static_cast<double>(h.month),
                     static_cast<double>(h.day),
                     static_cast<double>(h.hour),
                     static_cast<double>(h.minute),
                     static_cast<double>(h.second),
                     h.magnitude,
                     static_cast<double>(h.dataCount),
                     h.magnitudeError,
                     h.epicentralIntensity,
                     h.instLatitude,
                     h.instLongitude,
                     h.instDepth};
      out.locality = h.locality;
    } else {
      PointValues p;
      out.fault = readDataPointRecord(with, record, p, out.trace, locality);
      out.numbers = {p.latitude, p.longitude, p.intensity};
      out.locality = std::move(p.locality);
    }
  }
  int dataCount() const { return h_.dataCount; }

 private:
  const RunParameters& run_;
  bool header_;
  std::unique_ptr<ProcessSetup> setup_;
  EventHeader h_;
};

// The records of the kind of `readers` in the input file, each read as the run reads it but for its
// locality, given to `visit(record, line, read)`; a header followed by as many data points as it
// announces. The line of a header that is refused for another reason (the records after it are not
// looked at), 0 at the end of the file, -1 when the file does not open.
template <class Visit>
int walkRecords(RunContext& ctx, bool header, Visit visit) {
  const RunParameters& run = ctx.params;
  Readers headers(run, true);
  Readers points(run, false);
  if (ctx.units.openToRead(kInputFileUnit, inputPath(run)) != 0) return -1;
  std::string record;
  int line = 0;
  InputRecords in(ctx.units, kInputFileUnit, record, line);
  Read read;
  int stopped = 0;
  while (in.next()) {
    if (isBlankRecord(record)) continue;
    headers.read(record, nullptr, LocalityCheck::skipped, read);
    if (!read.fault.empty()) {
      stopped = line;
      break;
    }
    if (header) visit(std::string_view(record), line, read);
    bool ended = false;
    for (int n = headers.dataCount(); n > 0 && !ended; --n) {
      ended = !in.next();
      if (ended || header) continue;
      points.read(record, nullptr, LocalityCheck::skipped, read);
      visit(std::string_view(record), line, read);
    }
    if (ended) break;
  }
  ctx.units.close(kInputFileUnit);
  return stopped;
}

// A name of the file: its line and the columns it takes.
struct Name {
  int line = 0;
  NameColumns columns;
};

// "lines 4, 9 and 12 (3 of the 250 data points of the file)": a few lines and their count.
std::string linesNamed(const std::vector<const Name*>& names, int of, std::string_view plural) {
  const std::size_t shown = std::min(names.size(), kLinesNamed);
  std::string out = names.size() == 1 ? "line " : "lines ";
  for (std::size_t k = 0; k < shown; ++k) {
    if (k > 0) out += k + 1 == shown && shown == names.size() ? " and " : ", ";
    out += std::to_string(names[k]->line);
  }
  if (names.size() > shown) out += ", ...";
  return out + " (" + std::to_string(names.size()) + " of the " + std::to_string(of) + " " +
         std::string(plural) + " of the file)";
}

// `format` with its A descriptor of `width` columns (the one such, outside a repeated group and
// without a repeat count) read as `keeps` columns from `from` of the field `f`, the others skipped:
// "a20,10x", "4x,a20,6x", in the case of the descriptor. Nothing when the descriptor cannot be told in
// the text (a format with a quoted text or an H descriptor, whose letters could be any).
std::optional<std::string> windowFormat(std::string_view format, const ReadField& f, int from, int keeps) {
  if (format.find_first_of("'\"hH") != std::string_view::npos) return std::nullopt;
  std::optional<std::size_t> at;
  std::size_t end = 0;
  int depth = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    depth += format[i] == '(' ? 1 : format[i] == ')' ? -1 : 0;
    if (format[i] != 'a' && format[i] != 'A') continue;
    std::size_t digits = i + 1;
    while (digits < format.size() && std::isdigit(static_cast<unsigned char>(format[digits]))) ++digits;
    if (format.substr(i + 1, digits - i - 1) != std::to_string(f.width)) continue;
    std::size_t previous = i;
    while (previous > 0 && isBlank(format[previous - 1])) --previous;
    if (at || depth != 1 || (previous > 0 && std::isdigit(static_cast<unsigned char>(format[previous - 1]))))
      return std::nullopt;
    at = i;
    end = digits;
  }
  if (!at) return std::nullopt;
  const bool upper = format[*at] == 'A';
  const std::string x = upper ? "X" : "x";
  const int before = from - f.firstColumn;
  const int after = f.firstColumn + f.width - (from + keeps);
  std::string out(format.substr(0, *at));
  if (before > 0) out += std::to_string(before) + x + ",";
  out += format[*at] + std::to_string(keeps);
  if (after > 0) out += "," + std::to_string(after) + x;
  return out + std::string(format.substr(end));
}

std::string columnsText(int first, int last) {
  return "columns " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

std::string localityWindowHint(RunContext& ctx, bool header, std::string_view record, std::string fault) {
  Readers readers(ctx.params, header);
  if (!readers.usable()) return fault;
  // The refusal is that of the locality's wider field: the record is taken when its locality is not
  // looked at, and its words are those of the field.
  Read asRun;
  readers.read(record, nullptr, LocalityCheck::applied, asRun);
  Read lenient;
  readers.read(record, nullptr, LocalityCheck::skipped, lenient);
  const ReadField* field = localityField(asRun.trace, readers.item());
  const int keeps = readers.keeps();
  if (asRun.fault != fault || !lenient.fault.empty() || field == nullptr || field->width <= keeps)
    return fault;
  const ReadField f = *field;
  const int fieldLast = f.firstColumn + f.width - 1;

  // The first read: the columns of every name, in the records that the run reads but for their
  // locality.
  std::vector<Name> names;
  int records = 0;
  const int stopped = walkRecords(ctx, header, [&](std::string_view text, int line, const Read& read) {
    ++records;
    const ReadField* g = read.fault.empty() ? localityField(read.trace, readers.item()) : nullptr;
    if (g == nullptr || g->firstColumn != f.firstColumn || g->width != f.width) return;
    const NameColumns columns = nameColumns(text, *g);
    if (!columns.empty()) names.push_back({line, columns});
  });
  if (stopped < 0 || names.empty()) return fault;

  // The columns from the first that a name takes, and the columns that end where the last name ends.
  int first = fieldLast;
  int last = f.firstColumn;
  for (const Name& n : names) {
    first = std::min(first, n.columns.first);
    last = std::max(last, n.columns.last);
  }
  const int left = std::min(first, fieldLast - keeps + 1);
  const int right = std::max(last, f.firstColumn + keeps - 1) - keeps + 1;
  std::vector<const Name*> outsideLeft, cut, outsideRight;
  for (const Name& n : names) {
    if (n.columns.last > left + keeps - 1)
      (n.columns.width() > keeps && n.columns.first == left ? cut : outsideLeft).push_back(&n);
    if (n.columns.first < right) outsideRight.push_back(&n);
  }
  const std::string plural = header ? "headers" : "data points";
  const std::string card = header ? "FORMATE" : "FORMATI";
  const std::string keepsText = std::to_string(keeps);
  const std::string ofFile =
      stopped > 0 ? " up to line " + std::to_string(stopped) +
                        " (a header refused for another reason, after which the records were not looked at)"
                  : "";
  if (!outsideLeft.empty()) {
    // No columns hold every name: those of the columns that hold the most of them are named.
    const bool byRight = outsideRight.size() < outsideLeft.size();
    const std::vector<const Name*>& outside = byRight ? outsideRight : outsideLeft;
    const int from = byRight ? right : left;
    const Name& shown = *outside.front();
    return fault + "; no " + keepsText + " columns of the field hold every name of the file" + ofFile + ": " +
           linesNamed(outside, records, plural) + (outside.size() == 1 ? " holds a name" : " hold names") +
           " outside " + columnsText(from, from + keeps - 1) + ", where the others stand (line " +
           std::to_string(shown.line) + ": " + columnsText(shown.columns.first, shown.columns.last) +
           "); write every name within the same " + keepsText + " columns";
  }

  // The layout of those columns, tried on every record that the run reads but for its locality.
  const std::string_view formatText = readers.format().text();
  const std::size_t close = formatText.find_last_of(')');
  const std::optional<std::string> text = f.descriptor == 'A' && close != std::string_view::npos
                                              ? windowFormat(formatText.substr(0, close + 1), f, left, keeps)
                                              : std::nullopt;
  std::optional<Format> candidate;
  if (text) {
    try {
      candidate.emplace(*text);
    } catch (const FormatError&) {
    }
  }
  bool readsAll = candidate.has_value();
  std::string typedName, cutName;  // the first name that the layout cuts, as typed and as read
  if (candidate) {
    Read read;
    walkRecords(ctx, header, [&](std::string_view typed, int line, const Read& asTyped) {
      if (!readsAll || !asTyped.fault.empty()) return;
      readers.read(typed, &*candidate, LocalityCheck::applied, read);
      const std::string kept = nameRead(typed, left, keeps);
      readsAll = read.fault.empty() && read.numbers == asTyped.numbers &&
                 trimBlanks(read.locality) == std::string_view(kept);
      if (!cut.empty() && line == cut.front()->line && typedName.empty()) {
        typedName = nameRead(typed, f.firstColumn, f.width);
        cutName = kept;
      }
    });
  }
  const std::string reads = "reads the locality in " + columnsText(left, left + keeps - 1) +
                            " and skips the other " + std::to_string(f.width - keeps);
  const std::string longer = cut.empty()
                                 ? std::string()
                                 : " but those longer than the " + keepsText +
                                       " columns that a locality keeps, which it cuts at a whole character";
  if (!readsAll)
    return fault + "; a " + card + " that " + reads + " keeps every name of the file whole" + longer + ofFile;
  std::string words = fault + "; the " + card + " " + *text + ", which " + reads + ", reads each of the " +
                      std::to_string(records) + " " + plural + " of the file" + ofFile +
                      " with its name whole" + longer;
  if (!cut.empty())
    words += ": " + linesNamed(cut, records, plural) + ", \"" + typedName + "\" read \"" + cutName + "\"";
  return words;
}

}  // namespace quelt
