#include "processing/tab_export_hint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/blanks.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/name_characters.h"
#include "platform/unit_numbers.h"
#include "processing/event_input.h"
#include "processing/layout_hints.h"
#include "processing/process_setup.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr int kStop = 8;                     // a stop every 8 columns, as the words say
constexpr std::size_t kLinesNamed = 5;       // the lines that the words name, at most
constexpr std::size_t kHeaderCountItem = 8;  // the data count among the items of a header

// A value of a record, as typed or as read: a number or a text.
struct Value {
  bool text = false;
  double number = 0.0;
  std::string chars;
};

bool sameValue(const Value& read, const Value& typed) {
  if (read.text != typed.text) return false;
  if (!read.text) return read.number == typed.number;
  return trimBlanks(read.chars) == trimBlanks(typed.chars);
}

// The shortest text that reads back as the value.
std::string shortest(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A number as typed between two TABs ("-33.458", "9", "+1.5D2", ".5"); false when the text is no
// finite number. An empty text is 0, as a blank field reads.
bool typedNumber(std::string_view text, double& value) {
  value = 0.0;
  if (text.empty()) return true;
  std::string plain(text.starts_with('+') ? text.substr(1) : text);
  for (char& c : plain) {
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
  }
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // "nan" and "inf" are no numbers of a record, as the run reads them.
  return error == std::errc() && end == plain.data() + plain.size() && std::isfinite(value);
}

// The records of one kind (headers or data points): the fields of the run's format, those of a
// blank record, in the order of their items and of their columns.
struct RecordKind {
  bool header = false;
  std::string_view card;
  std::string_view plural;
  int textBytes = 0;
  std::vector<ReadField> fields;
  std::vector<std::size_t> byColumn;  // the fields in the order of their columns
};

// The readers of the run, with the run's formats or another in place of the kind's own.
class Readers {
 public:
  explicit Readers(RunContext& ctx) : run_(ctx.params), setup_(std::make_unique<ProcessSetup>()) {
    setInputFormats(run_, *setup_);
  }
  bool usable() const { return setup_->eventFormat && setup_->intensityFormat; }
  const Format& format(bool header) const { return header ? *setup_->eventFormat : *setup_->intensityFormat; }

  // The values of `record` read as a header or a data point with `format` (the run's when null),
  // one a field of `kind` in the order of their columns; false when the reader refuses it.
  bool read(const RecordKind& kind, const Format* format, std::string_view record, std::vector<Value>& out) {
    out.clear();
    std::string fault;
    if (kind.header) {
      ReadTrace trace;
      bool listRead = false;
      fault = readHeaderRecord(run_, format != nullptr ? *format : *setup_->eventFormat, record, header_,
                               trace, listRead);
      if (!fault.empty()) return false;
      for (const std::size_t f : kind.byColumn) out.push_back(headerValue(kind.fields[f].item));
      return true;
    }
    std::optional<Format> own;
    if (format != nullptr) {
      own.swap(setup_->intensityFormat);
      setup_->intensityFormat = *format;
    }
    EarthquakeInInput earthquake;
    const bool taken = parseInputDataPoint(*setup_, record, point_, earthquake, 1, 0, fault);
    if (own) setup_->intensityFormat.swap(own);
    if (!taken) return false;
    for (const std::size_t f : kind.byColumn) out.push_back(pointValue(kind.fields[f].item));
    return true;
  }

  // The fields of the run's format for a header (`header`) or a data point.
  std::vector<ReadField> fields(bool header) {
    const std::string blank(kInputRecordLength, ' ');
    ReadTrace trace;
    if (header) {
      bool listRead = false;
      readHeaderRecord(run_, *setup_->eventFormat, blank, header_, trace, listRead);
    } else {
      readRecordTraced(*setup_->intensityFormat, blank, trace, point_.latitude, point_.longitude,
                       point_.intensity, point_.locality);
    }
    return trace.fields;
  }

 private:
  Value headerValue(std::size_t item) const {
    const EventHeader& h = header_;
    const int whole[] = {h.year, h.month, h.day, h.hour, h.minute, h.second};
    if (item < 6) return {false, static_cast<double>(whole[item]), {}};
    switch (item) {
      case kHeaderLocalityItem:
        return {true, 0.0, h.locality};
      case 7:
        return {false, h.magnitude, {}};
      case 8:
        return {false, static_cast<double>(h.dataCount), {}};
      case 9:
        return {false, h.magnitudeError, {}};
      case 10:
        return {false, h.epicentralIntensity, {}};
      case 11:
        return {false, h.instLatitude, {}};
      case 12:
        return {false, h.instLongitude, {}};
      default:
        return {false, h.instDepth, {}};
    }
  }
  Value pointValue(std::size_t item) const {
    const double number[] = {point_.latitude, point_.longitude, point_.intensity};
    if (item < 3) return {false, number[item], {}};
    return {true, 0.0, point_.locality};
  }

  const RunParameters& run_;
  std::unique_ptr<ProcessSetup> setup_;
  EventHeader header_;
  PointValues point_;
};

// The kind of record, or none when its format reads beyond one record or holds no field.
std::optional<RecordKind> recordKind(Readers& readers, bool header) {
  RecordKind kind;
  kind.header = header;
  kind.card = header ? "FORMATE" : "FORMATI";
  kind.plural = header ? "headers" : "data points";
  kind.textBytes = header ? 40 : 20;
  kind.fields = readers.fields(header);
  if (kind.fields.empty()) return std::nullopt;
  for (const ReadField& f : kind.fields) {
    if (f.record != 0 || f.width <= 0) return std::nullopt;
  }
  kind.byColumn.resize(kind.fields.size());
  for (std::size_t k = 0; k < kind.byColumn.size(); ++k) kind.byColumn[k] = k;
  std::stable_sort(kind.byColumn.begin(), kind.byColumn.end(), [&kind](std::size_t a, std::size_t b) {
    return kind.fields[a].firstColumn < kind.fields[b].firstColumn;
  });
  return kind;
}

// The text of a cell's value, without the blanks around it.
std::string_view cellValue(const TabLayout& layout, const TabLayout::Cell& cell) {
  if (cell.valueFirst == 0) return {};
  return std::string_view(layout.text)
      .substr(static_cast<std::size_t>(cell.valueFirst - 1),
              static_cast<std::size_t>(cell.valueLast - cell.valueFirst + 1));
}

// A record of a kind with the values it was typed with (and their texts), one a field in the order
// of their columns: the text between its TABs, or, without TABs, what the run's format reads in it.
struct TypedRecord {
  bool tabs = false;
  bool known = false;  // false: a TAB row whose cells are not the fields, or a row the run refuses
  TabLayout layout;    // with its TABs as blanks up to each stop of 8
  std::vector<Value> values;
  std::vector<std::string> texts;
};

void typedRecord(Readers& readers, const RecordKind& kind, std::string_view record, TypedRecord& typed) {
  typed.tabs = record.find('\t') != std::string_view::npos;
  typed.values.clear();
  typed.texts.clear();
  if (!typed.tabs) {
    typed.known = readers.read(kind, nullptr, record, typed.values);
    if (!typed.known) return;
    for (const Value& v : typed.values)
      typed.texts.push_back(v.text ? std::string(trimBlanks(v.chars)) : shortest(v.number));
    return;
  }
  typed.layout = tabStopLayout(record, kStop);
  typed.known = typed.layout.cells.size() <= kind.fields.size();
  if (!typed.known) return;
  for (std::size_t k = 0; k < kind.fields.size(); ++k) {
    const std::string_view text =
        k < typed.layout.cells.size() ? cellValue(typed.layout, typed.layout.cells[k]) : std::string_view();
    Value v;
    v.text = !kind.fields[kind.byColumn[k]].number;
    if (v.text) {
      v.chars = std::string(text);
      replaceControlCharacters(v.chars, ' ');
    } else if (!typedNumber(text, v.number)) {
      typed.known = false;
      return;
    }
    typed.values.push_back(std::move(v));
    typed.texts.emplace_back(text);
  }
}

// The records of the input file as a header and its data points follow each other, each given to
// `visit(header, record, line)`; a header is followed by as many data points as it announces, as
// typed (with TABs) or as the run reads it. The line of a header whose count is not known (the
// rest of the file is not looked at), or 0 at the end of the file.
template <class Visit>
int walkRecords(RunContext& ctx, Readers& readers, const RecordKind& headers, Visit visit) {
  const RunParameters& run = ctx.params;
  if (ctx.units.openToRead(kInputFileUnit, inputPath(run)) != 0) return -1;
  std::string record;
  int line = 0;
  InputRecords in(ctx.units, kInputFileUnit, record, line);
  TypedRecord typed;
  int stopped = 0;
  const std::size_t count = static_cast<std::size_t>(
      std::find_if(headers.byColumn.begin(), headers.byColumn.end(),
                   [&headers](std::size_t f) { return headers.fields[f].item == kHeaderCountItem; }) -
      headers.byColumn.begin());
  while (in.next()) {
    if (isBlankRecord(record)) continue;
    visit(true, std::string_view(record), line);
    typedRecord(readers, headers, record, typed);
    double announced = 0.0;
    if (typed.known && count < typed.values.size()) announced = typed.values[count].number;
    if (!typed.known || count >= typed.values.size() || announced < 0.0 || announced > kMaxDataPoints ||
        announced != static_cast<int>(announced)) {
      stopped = line;
      break;
    }
    bool ended = false;
    for (int n = 0; n < static_cast<int>(announced) && !ended; ++n) {
      ended = !in.next();
      if (!ended) visit(false, std::string_view(record), line);
    }
    if (ended) break;
  }
  ctx.units.close(kInputFileUnit);
  return stopped;
}

// "lines 4, 9 and 12 (3 of the 250 data points of the file)": a few lines and their count.
std::string linesNamed(const std::vector<int>& lines, int count, int of, std::string_view plural) {
  std::string out = count == 1 ? "line " : "lines ";
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) out += k + 1 == lines.size() && static_cast<int>(lines.size()) == count ? " and " : ", ";
    out += std::to_string(lines[k]);
  }
  if (count > static_cast<int>(lines.size())) out += ", ...";
  return out + " (" + std::to_string(count) + " of the " + std::to_string(of) + " " + std::string(plural) +
         " of the file)";
}

// A candidate layout: its format, and how a record is written for it.
struct Candidate {
  enum class Writing { asIs, tabStops, columns } writing = Writing::asIs;
  int stop = kStop;
  std::optional<Format> format;  // null: the run's
  std::vector<Format> columnWriters;
  int misfits = 0;
  std::vector<int> lines;

  void check(Readers& readers, const RecordKind& kind, std::string_view record, const TypedRecord& typed,
             int line, std::vector<Value>& read) {
    bool fits = typed.known;
    if (fits) {
      std::string text;
      if (writing == Writing::columns) {
        for (std::size_t k = 0; k < columnWriters.size(); ++k) {
          const bool isText = typed.values[k].text;
          std::string value = typed.texts[k];
          if (isText) value.append(kInputRecordLength, ' ');  // at the left of its field
          text += writeText(columnWriters[k], value);
        }
      } else if (typed.tabs) {
        text = stop == kStop ? typed.layout.text : tabStopLayout(record, stop).text;
      } else {
        text = record;
      }
      fits = readers.read(kind, format ? &*format : nullptr, text, read) &&
             read.size() == typed.values.size() &&
             std::equal(read.begin(), read.end(), typed.values.begin(), sameValue);
    }
    if (fits) return;
    ++misfits;
    if (lines.size() < kLinesNamed) lines.push_back(line);
  }
};

// What one read of the file finds of the records of a kind: their count, and for each field (in the
// order of the columns) the columns that its values take with the TABs as blanks up to each stop,
// the widest value, and whether a number is typed without a point.
struct Survey {
  int records = 0;
  bool cellsFit = true;  // every TAB row has a value a field
  std::vector<int> firstColumn, lastColumn;
  std::vector<std::size_t> widest;
  std::vector<bool> noPoint;
};

std::string lower(char c) { return std::string(1, static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c)); }

// A format that reads every TAB row of the survey with its TABs as blanks up to each stop: each field
// from the first column its values take to the next field; none where they overlap.
std::optional<std::string> unionFormat(const Readers& readers, const RecordKind& kind, const Survey& s,
                                       bool& overlap) {
  overlap = false;
  if (!s.cellsFit || s.firstColumn.empty()) return std::nullopt;
  TabLayout layout;
  for (std::size_t k = 0; k < s.firstColumn.size(); ++k) {
    TabLayout::Cell cell;
    cell.first = k == 0 ? 1 : s.firstColumn[k];
    cell.valueFirst = cell.first;
    cell.valueLast = std::max(s.lastColumn[k], cell.first);
    if (k > 0 && s.lastColumn[k - 1] >= cell.first) overlap = true;
    layout.cells.push_back(cell);
  }
  if (overlap) return std::nullopt;
  std::vector<ReadField> fields = kind.fields;
  for (std::size_t k = 0; k < kind.byColumn.size(); ++k) {
    if (s.noPoint[k]) fields[kind.byColumn[k]].decimals = 0;
  }
  const std::string_view text = readers.format(kind.header).text();
  return cellFormat(text.substr(0, text.find_last_of(')') + 1), fields, layout, kind.textBytes);
}

// The format of a fixed-width export: each field as wide as the widest value of its column and a
// blank before it (a text after a blank), in the order of the columns; and the writers of its
// columns (a number at the right of its field, a text at its left).
std::string columnsFormat(const RecordKind& kind, const Survey& s, std::vector<Format>& writers) {
  std::vector<int> first(kind.fields.size());
  std::vector<int> width(kind.fields.size());
  int column = 1;
  writers.clear();
  for (std::size_t k = 0; k < kind.byColumn.size(); ++k) {
    const ReadField& f = kind.fields[kind.byColumn[k]];
    const int widest = static_cast<int>(std::min<std::size_t>(s.widest[k], 200));
    if (f.number) {
      width[k] = widest + 1;
      writers.emplace_back("(a" + std::to_string(width[k]) + ")");
    } else {
      ++column;
      width[k] = std::clamp(widest, 1, kind.textBytes);
      writers.emplace_back("(1x,a" + std::to_string(width[k]) + ")");
    }
    first[k] = column;
    column += width[k];
  }
  std::string out = "(";
  column = 1;
  for (std::size_t i = 0; i < kind.fields.size(); ++i) {
    const std::size_t k = static_cast<std::size_t>(std::find(kind.byColumn.begin(), kind.byColumn.end(), i) -
                                                   kind.byColumn.begin());
    const ReadField& f = kind.fields[i];
    if (out.size() > 1) out += ',';
    if (first[k] == column + 1 && !f.number) {
      out += "1x,";
    } else if (first[k] != column) {
      out += "t" + std::to_string(first[k]) + ",";
    }
    const char descriptor = f.number ? f.descriptor : 'A';
    out += lower(descriptor) + std::to_string(width[k]);
    if (descriptor == 'F' || descriptor == 'E' || descriptor == 'D' || descriptor == 'G')
      out += "." + std::to_string(s.noPoint[k] ? 0 : f.decimals);
    column = first[k] + width[k];
  }
  return out + ")";
}

// The advice of the words of one record, where they give one.
struct Advice {
  std::size_t at = std::string::npos;
  std::size_t length = 0;
  Candidate candidate;  // the layout it proposes
  bool named = false;   // a layout is proposed (not only "a FORMATI whose fields hold these columns")
};

Advice adviceIn(const std::string& fault, std::string_view card) {
  Advice a;
  for (const bool one : {false, true}) {
    const std::string stops = tabStopAdvice(one);
    if (const std::size_t at = fault.find(stops); at != std::string::npos) {
      a.at = at;
      a.length = stops.size();
      a.named = true;
      a.candidate.writing = Candidate::Writing::tabStops;
      a.candidate.stop = fault.find("(with a stop every 4 columns") != std::string::npos ? 4 : kStop;
      return a;
    }
  }
  const std::string prefix = tabFormatAdvice(card, "(");
  const std::string opening = prefix.substr(0, prefix.find('(') + 1);
  if (const std::size_t at = fault.find(opening); at != std::string::npos) {
    const std::size_t close = fault.find(") reads", at);
    if (close != std::string::npos) {
      const std::size_t from = at + opening.size() - 1;
      const std::string text = fault.substr(from, close + 1 - from);
      try {
        a.candidate.format.emplace(text);
      } catch (const FormatError&) {
        return a;
      }
      a.at = at;
      a.length = close + std::string_view(") reads").size() - at;
      a.named = true;
      a.candidate.writing = Candidate::Writing::tabStops;
      return a;
    }
  }
  const std::string columns = tabColumnsAdvice(card);
  if (const std::size_t at = fault.find(columns); at != std::string::npos) {
    a.at = at;
    a.length = columns.size();
  }
  return a;
}

}  // namespace

std::string tabExportHint(RunContext& ctx, bool header, std::string fault) {
  Readers readers(ctx);
  if (!readers.usable()) return fault;
  const std::optional<RecordKind> kindOf = recordKind(readers, header);
  const std::optional<RecordKind> headers = recordKind(readers, true);
  if (!kindOf || !headers) return fault;
  const RecordKind& kind = *kindOf;
  Advice advice = adviceIn(fault, kind.card);
  if (advice.at == std::string::npos) return fault;

  // The first read: the advice tried on every record of the kind, and the columns and widths of
  // their values.
  Survey s;
  std::vector<Value> read;
  const std::size_t n = kind.fields.size();
  s.firstColumn.assign(n, kInputRecordLength + 1);
  s.lastColumn.assign(n, 0);
  s.widest.assign(n, 0);
  s.noPoint.assign(n, false);
  TypedRecord typed;
  const int stopped =
      walkRecords(ctx, readers, *headers, [&](bool isHeader, std::string_view record, int at) {
        if (isHeader != header) return;
        ++s.records;
        typedRecord(readers, kind, record, typed);
        if (advice.named) advice.candidate.check(readers, kind, record, typed, at, read);
        if (typed.tabs) {
          if (typed.layout.cells.size() > n) s.cellsFit = false;
          for (std::size_t k = 0; k < std::min(n, typed.layout.cells.size()); ++k) {
            const TabLayout::Cell& cell = typed.layout.cells[k];
            s.firstColumn[k] = std::min(s.firstColumn[k], cell.first);
            if (cell.valueFirst > 0) s.lastColumn[k] = std::max(s.lastColumn[k], cell.valueLast);
          }
        }
        if (!typed.known) return;
        for (std::size_t k = 0; k < n; ++k) {
          const std::string& text = typed.texts[k];
          s.widest[k] = std::max(s.widest[k], text.size());
          if (!typed.values[k].text && !text.empty() && text.find_first_of(".eEdDqQ") == std::string::npos)
            s.noPoint[k] = true;
        }
      });
  if (stopped < 0) return fault;
  const bool whole = stopped == 0;
  if (whole && advice.named && advice.candidate.misfits == 0) return fault;

  // The second read, where the advice does not hold: each record written as the other layouts say,
  // read with them and compared.
  bool overlap = false;
  const std::optional<std::string> unionText = unionFormat(readers, kind, s, overlap);
  Candidate byUnion;
  byUnion.writing = Candidate::Writing::tabStops;
  if (unionText) {
    try {
      byUnion.format.emplace(*unionText);
    } catch (const FormatError&) {
    }
  }
  Candidate byColumns;
  byColumns.writing = Candidate::Writing::columns;
  const std::string columnsText = columnsFormat(kind, s, byColumns.columnWriters);
  try {
    byColumns.format.emplace(columnsText);
  } catch (const FormatError&) {
  }
  walkRecords(ctx, readers, *headers, [&](bool isHeader, std::string_view record, int at) {
    if (isHeader != header) return;
    typedRecord(readers, kind, record, typed);
    if (byUnion.format) byUnion.check(readers, kind, record, typed, at, read);
    if (byColumns.format) byColumns.check(readers, kind, record, typed, at, read);
  });

  std::string words;
  const std::string card(kind.card);
  const std::string plural(kind.plural);
  if (whole && byUnion.format && byUnion.misfits == 0) {
    words = "; with every TAB of the file written as blanks up to each stop (a stop every 8 columns), the " +
            card + " " + *unionText + " reads each of its " + std::to_string(s.records) + " " + plural +
            " as typed";
  } else {
    const Candidate* named = advice.named ? &advice.candidate : byUnion.format ? &byUnion : nullptr;
    const std::string unread =
        "line " + std::to_string(stopped) +
        ", where a header is due, does not give its count of data points as typed, and "
        "the records after it were not looked at";
    const bool misfits = named != nullptr && named->misfits > 0;
    if (!overlap && named != nullptr && !misfits) {
      words = ", but " + unread;  // what was read reads so, but not the whole file
    } else {
      words = overlap || named == nullptr
                  ? ", but the " + plural +
                        " of the file do not line up under one set of columns once the TABs are written as "
                        "blanks up to each stop"
                  : ", but not every one of the " + plural + " of the file is read as typed so";
      if (misfits) {
        words += ": " + linesNamed(named->lines, named->misfits, s.records, plural);
        if (overlap) words += named->misfits == 1 ? " is not read as typed so" : " are not read as typed so";
      }
      if (!whole) words += "; " + unread;
    }
    words += "; write the file in columns (a fixed-width export), each value within the columns that ";
    if (whole && byColumns.format && byColumns.misfits == 0) {
      words += "the " + card + " " + columnsText + " reads, wide enough for the widest value of each column";
    } else {
      words += "a " + card +
               " names, each field wide enough for the widest value of its column and a blank before it";
    }
  }
  fault.replace(advice.at, advice.length, words);
  return fault;
}

}  // namespace quelt
