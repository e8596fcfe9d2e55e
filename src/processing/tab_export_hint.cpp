#include "processing/tab_export_hint.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/blanks.h"
#include "platform/field_fault.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/name_characters.h"
#include "platform/unit_numbers.h"
#include "processing/event_input.h"
#include "processing/layout_hints.h"
#include "processing/locality_fields.h"
#include "processing/process_setup.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr std::size_t kLinesNamed = 5;       // the lines that the words name, at most
constexpr std::size_t kMendsNamed = 10;      // the records named with their own mends, at most
constexpr std::size_t kHeaderCountItem = 8;  // the data count among the items of a header

// The shortest text that reads back as the value.
std::string shortest(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The longest start of `text` of at most `bytes` bytes that ends at the end of a character.
std::string_view wholeCharactersOf(std::string_view text, std::size_t bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + nameCharacterAt(text, end).length;
    if (next > bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

// The records of a kind in the file: the kind, and the fields of the run's format for them (those of
// a blank record), in the order of their items and of their columns.
struct KindInFile {
  RecordKind kind;
  std::vector<ReadField> fields;
  std::vector<std::size_t> byColumn;  // the fields in the order of their columns
};

// None when the run's format reads beyond one record or holds no field.
std::optional<KindInFile> kindInFile(RecordKind kind) {
  KindInFile k{std::move(kind), {}, {}};
  ReadTrace trace;
  k.kind.read(*k.kind.format, std::string(kInputRecordLength, ' '), trace);
  k.fields = trace.fields;
  if (k.fields.empty() || !k.kind.take) return std::nullopt;
  for (const ReadField& f : k.fields) {
    if (f.record != 0 || f.width <= 0) return std::nullopt;
  }
  k.byColumn = fieldsByColumn(k.fields);
  return k;
}

// The values of `record` that the reader of the kind takes with `format` (the run's when null), one a
// field in the order of their columns; false when the reader refuses it. `asTyped`: with its
// locality's field not looked at, the locality as typed in that whole field (RecordKind::takeTyped).
bool takeInColumns(const KindInFile& k, const Format* format, std::string_view record,
                   std::vector<ItemValue>& out, bool asTyped = false) {
  out.clear();
  std::vector<ItemValue> byItem;
  const auto& take = asTyped ? k.kind.takeTyped : k.kind.take;
  if (!take || !take(format != nullptr ? *format : *k.kind.format, record, byItem)) return false;
  for (const std::size_t f : k.byColumn) {
    const std::size_t item = k.fields[f].item;
    out.push_back(item < byItem.size() ? byItem[item] : ItemValue{});
  }
  return true;
}

// The text of a cell's value, without the blanks around it.
std::string_view cellValue(const TabLayout& layout, const TabLayout::Cell& cell) {
  if (cell.valueFirst == 0) return {};
  return std::string_view(layout.text)
      .substr(static_cast<std::size_t>(cell.valueFirst - 1),
              static_cast<std::size_t>(cell.valueLast - cell.valueFirst + 1));
}

// A record of a kind with the values it was typed with (and their texts), one a field in the order
// of their columns: the text between its TABs; without TABs, what the run's format reads in it (a
// locality in a field wider than it keeps as typed in the whole field, also where the run refuses the
// record for that alone), or, where the run refuses it, what the layout that the words of its refusal
// name reads (a FORMATI with wider fields, a locality as wide as its bytes), or else the format that
// reads its values where they are typed (typedLayoutFormat), with the columns that each value takes
// as written. A record refused with a mend that the words of the refusal at hand ask for (Mends) is
// taken as mended.
struct TypedRecord {
  bool tabs = false;
  bool known = false;      // false: a TAB row whose cells are not the fields, or a row read by no layout
  bool taken = false;      // the run's own format takes it
  bool ownFields = false;  // its values are those of the fields of the run's own format
  TabLayout layout;        // with its TABs as blanks up to each stop
  int stop = kTabStop;     // of the layout
  std::vector<ItemValue> values;
  std::vector<std::string> texts;
  std::vector<ColumnSpan> spans;             // without TABs: the columns of each value as written
  std::optional<RecordMend> mend;            // the mend by which it is taken
  std::string fault;                         // the words of its refusal, where the run refuses it
  RefusalCause cause = RefusalCause::other;  // and its cause,
  std::string brief;                         // and how a list names it where it asks for no mend
  // Refused for a fault of its own that no layout mends (a day typed "??"): its values as typed but
  // for the field at fault, read with that field left blank (the record so written in `blanked`).
  bool ownFault = false;
  std::string blanked;
  std::string_view text(std::string_view record) const {
    return mend ? std::string_view(mend->record) : ownFault ? std::string_view(blanked) : record;
  }
};

// The refusal of a record of the kind by the run's reader, with the layout that it advises.
using Refuse = std::function<RecordRefusal(std::string_view record)>;

// The mends of refused records that a read of the file takes as made: those of the cause of the
// refusal at hand (`cause`), whose words name them; any (`any`), for the headers whose counts a read
// of the data points follows.
struct Mends {
  RefusalCause cause = RefusalCause::other;
  bool any = false;
  bool taken(const RecordRefusal& r) const {
    return r.mend && (any || (cause != RefusalCause::other && r.cause == cause));
  }
};

// How the records of a kind are read: the kind, the run's refusal of a record, the mends taken, the
// stop of a TAB, and whether a record with TABs is typed as the texts between them (`tabCells`), as
// for a layout drawn from TABs that part the values of a record, or read as the run reads it (a TAB
// one column), where the refusal at hand is not for TABs.
struct KindReading {
  const KindInFile& kind;
  Refuse refuse;
  Mends mends;
  int stop = kTabStop;
  bool tabCells = true;
};

void typedRecord(const KindReading& reading, std::string_view record, TypedRecord& typed,
                 bool mended = false);

// A record that the run refuses for a fault of its own, which no layout reads (TypedRecord::ownFault):
// the field whose conversion failed left blank, its other values as the run reads them; nothing where
// that field is a header's count, by which the look follows the records, or the record is still not
// read.
void ownFaultRead(const KindReading& reading, std::string_view record, TypedRecord& typed) {
  const KindInFile& k = reading.kind;
  ReadTrace trace;
  if (k.kind.read(*k.kind.format, record, trace) != ReadStatus::error || trace.failedItem < 0) return;
  const ReadField* f = trace.field(static_cast<std::size_t>(trace.failedItem));
  if (f == nullptr || f->record != 0 || f->width <= 0 || (k.kind.header && f->item == kHeaderCountItem))
    return;
  std::string blanked(record);
  const auto from = static_cast<std::size_t>(f->firstColumn - 1);
  if (from >= blanked.size()) return;
  const std::size_t width = std::min(static_cast<std::size_t>(f->width), blanked.size() - from);
  blanked.replace(from, width, width, ' ');
  TypedRecord again;
  KindReading asRead = reading;
  asRead.tabCells = false;
  typedRecord(asRead, blanked, again, true);
  if (!again.taken) return;
  typed.known = true;
  typed.ownFault = true;
  typed.blanked = std::move(blanked);
  typed.values = std::move(again.values);
  typed.texts = std::move(again.texts);
  typed.spans = std::move(again.spans);
  typed.ownFields = again.ownFields;
}

void typedRecord(const KindReading& reading, std::string_view record, TypedRecord& typed, bool mended) {
  const KindInFile& k = reading.kind;
  typed.tabs = reading.tabCells && record.find('\t') != std::string_view::npos;
  typed.taken = false;
  typed.ownFields = false;
  if (!mended) typed.mend.reset();
  typed.values.clear();
  typed.texts.clear();
  typed.spans.clear();
  if (!mended) {
    typed.fault.clear();
    typed.cause = RefusalCause::other;
    typed.brief.clear();
    typed.ownFault = false;
    typed.blanked.clear();
  }
  if (!typed.tabs) {
    const std::vector<ReadField>* fields = &k.fields;
    typed.known = typed.taken = takeInColumns(k, nullptr, record, typed.values);
    if (!typed.known) typed.known = takeInColumns(k, nullptr, record, typed.values, true);
    typed.ownFields = typed.known;
    std::vector<ReadField> own;
    if (!typed.known) {
      const RecordRefusal refusal = reading.refuse(record);
      if (!mended) {
        typed.fault = refusal.words();
        typed.cause = refusal.cause;
        typed.brief = refusal.brief;
      }
      if (!mended && reading.mends.taken(refusal)) {
        // Mended as the words say, once.
        typed.mend = refusal.mend;
        typedRecord(reading, typed.mend->record, typed, true);
        return;
      }
      // Refused: read as the layout of its own refusal says, where the words name one, or with its
      // values where they are typed.
      std::optional<std::string> text;
      if (refusal.advice && !refusal.advice->tabsAsBlanks && !refusal.advice->format.empty())
        text = refusal.advice->format;
      if (!text) text = typedLayoutFormat(k.kind, record);
      const std::optional<Format> format = text ? parsedFormat(*text) : std::nullopt;
      typed.known = format && takeInColumns(k, &*format, record, typed.values);
      if (!typed.known) {
        if (!mended) ownFaultRead(reading, record, typed);
        return;
      }
      ReadTrace blank;
      k.kind.read(*format, std::string(kInputRecordLength, ' '), blank);
      own = blank.fields;
      fields = &own;
    }
    for (const std::size_t f : k.byColumn) {
      const auto read = std::find_if(fields->begin(), fields->end(),
                                     [&](const ReadField& r) { return r.item == k.fields[f].item; });
      typed.spans.push_back(read == fields->end()
                                ? ColumnSpan{}
                                : valueSpan(record, read->firstColumn, read->firstColumn + read->width - 1));
    }
    for (const ItemValue& v : typed.values)
      typed.texts.push_back(v.text ? std::string(trimBlanks(v.chars)) : shortest(v.number));
    return;
  }
  std::vector<bool> numbers;
  for (const std::size_t f : k.byColumn) numbers.push_back(k.fields[f].number);
  typed.layout = fieldCells(tabStopLayout(record, reading.stop), numbers);
  typed.stop = reading.stop;
  typed.known = typed.layout.cells.size() <= k.fields.size();
  for (std::size_t i = 0; i < k.fields.size(); ++i) {
    const std::string_view text =
        i < typed.layout.cells.size() ? cellValue(typed.layout, typed.layout.cells[i]) : std::string_view();
    ItemValue v;
    v.text = !k.fields[k.byColumn[i]].number;
    if (v.text) {
      v.chars = std::string(text);
      replaceControlCharacters(v.chars, ' ');
    } else if (!typedNumber(text, v.number)) {
      typed.known = false;
      break;
    }
    typed.values.push_back(std::move(v));
    typed.texts.emplace_back(text);
  }
  if (typed.known) return;
  // TABs that do not part its values (a TAB among values set off by blanks): the record as the run
  // reads it, a TAB one column.
  KindReading asRead = reading;
  asRead.tabCells = false;
  typedRecord(asRead, record, typed, mended);
}

// The records of the file that the run refuses for faults of their own, which the advice at hand
// does not mend and which do not tell for or against it (their values as typed are not known): how
// many, and the first with its line and the words of its refusal; and the header whose count of data
// points is not known, which ended the look at the file, with the words of its refusal.
struct OwnFaults {
  int refusedLine = 0;  // the record of the refusal at hand, which is not one of them
  int count = 0;
  int line = 0;
  bool header = false;
  std::string words;
  std::string stoppedWords;

  void add(int at, bool isHeader, const std::string& fault) {
    if (at == refusedLine || fault.empty()) return;
    if (count++ == 0) {
      line = at;
      header = isHeader;
      words = fault;
    }
  }
  // A data point read by typedRecord, where it is refused for a fault of its own.
  void addDataPoint(int at, const TypedRecord& typed) {
    if ((!typed.known && !typed.tabs) || typed.ownFault) add(at, false, typed.fault);
  }
  // "; line 86, a header, is refused for a fault of its own: day (columns 8-9, I2): ...", and how many
  // more there are; empty where there are none.
  std::string named() const {
    if (count == 0) return {};
    std::string out = "; line " + std::to_string(line) + (header ? ", a header," : ", a data point,") +
                      " is refused for a fault of its own: " + words;
    if (count > 1) {
      out += "; " + std::to_string(count - 1) + " more " + (count == 2 ? "record" : "records") +
             " of the file " + (count == 2 ? "is" : "are") + " refused for faults of their own";
    }
    return out;
  }
};

// The count of data points that the header `record` gives, as typed: in the field of the run's format,
// or, where that field is the last of the record, as its last word (the count moved by TABs or by the
// bytes of a locality); a whole number from 0 to the most that one earthquake may have. False where it
// gives none.
bool countInItsField(const KindInFile& h, std::string_view record, double& announced) {
  const auto field = std::find_if(h.fields.begin(), h.fields.end(),
                                  [](const ReadField& f) { return f.item == kHeaderCountItem; });
  if (field == h.fields.end()) return false;
  const auto isCount = [&announced](std::string_view text) {
    return !text.empty() && typedNumber(text, announced) && announced >= 0.0 && announced <= kMaxDataPoints &&
           announced == static_cast<int>(announced);
  };
  if (isCount(trimBlanks(ReadTrace::text(record, *field)))) return true;
  if (h.fields[h.byColumn.back()].item != kHeaderCountItem) return false;
  const std::size_t end = record.find_last_not_of(" \t");
  if (end == std::string_view::npos) return false;
  const std::size_t begin = record.find_last_of(" \t", end);
  const std::size_t first = begin == std::string_view::npos ? 0 : begin + 1;
  return static_cast<int>(first) >= field->firstColumn - 1 && isCount(record.substr(first, end + 1 - first));
}

// The records of the input file as a header and its data points follow each other, each given to
// `visit(header, record, line)`; a header is followed by as many data points as it announces, as
// typed (with TABs), as the run reads it, or as mended (`headers.mends`), or, where the run refuses
// it for a fault of its own (named in `faults`), as typed in its count's field. The line of a header
// whose count is not known (neither it nor the rest of the file is looked at; its words in
// `faults`), 0 at the end of the file, -1 when the file cannot be opened.
template <class Visit>
int walkRecords(RunContext& ctx, const KindReading& headers, Visit visit, OwnFaults* faults = nullptr) {
  const RunParameters& run = ctx.params;
  if (ctx.units.openToRead(kInputFileUnit, inputPath(run)) != 0) return -1;
  std::string record;
  int line = 0;
  InputRecords in(ctx.units, kInputFileUnit, record, line);
  TypedRecord typed;
  int stopped = 0;
  const KindInFile& h = headers.kind;
  const std::size_t count = static_cast<std::size_t>(
      std::find_if(h.byColumn.begin(), h.byColumn.end(),
                   [&h](std::size_t f) { return h.fields[f].item == kHeaderCountItem; }) -
      h.byColumn.begin());
  while (in.next()) {
    if (isBlankRecord(record)) continue;
    typedRecord(headers, record, typed);
    double announced = 0.0;
    if (typed.known && count < typed.values.size()) announced = typed.values[count].number;
    if (typed.ownFault) {
      if (faults != nullptr) faults->add(line, true, typed.fault);
    } else if (!typed.known && !typed.tabs && countInItsField(h, record, announced)) {
      // Refused for a fault of its own, it gives its count all the same; one named with its mend is
      // not named again.
      if (faults != nullptr && !typed.mend) faults->add(line, true, typed.fault);
    } else if (!typed.known || count >= typed.values.size() || announced < 0.0 ||
               announced > kMaxDataPoints || announced != static_cast<int>(announced)) {
      stopped = line;
      if (faults != nullptr) faults->stoppedWords = typed.fault;
      break;
    }
    visit(true, std::string_view(record), line);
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

// A name that a layout reads cut to what the program keeps of it, at a whole character.
struct CutName {
  int line = 0;
  std::string typed, kept;
};

// A candidate layout: its format, and how a record is written for it; the records that it does not
// read as typed, and the names that it cuts.
struct Candidate {
  enum class Writing { asTyped, tabStops, columns } writing = Writing::asTyped;
  int stop = kTabStop;
  std::optional<Format> format;  // null: the run's
  std::vector<Format> columnWriters;
  int misfits = 0;
  std::vector<int> lines;
  int cuts = 0;
  std::vector<int> cutLines;
  CutName firstCut;

  // `read` the value that the layout reads, `typed` the value typed; a name is read as typed when it
  // is, or cut at a whole character where it is longer than the `textBytes` that the program keeps.
  bool sameValue(const ItemValue& read, const ItemValue& typed, std::size_t textBytes, bool& cut) const {
    if (read.text != typed.text) return false;
    if (!read.text) return read.number == typed.number;
    const std::string_view kept = trimBlanks(read.chars);
    const std::string_view name = trimBlanks(typed.chars);
    if (kept == name) return true;
    const std::size_t lead = read.chars.find_first_not_of(' ');
    // A shorter name that the layout's columns cut is no name as typed.
    if (lead == std::string::npos || name.size() <= textBytes) return false;
    cut = kept == trimBlanks(wholeCharactersOf(name, textBytes - lead));
    return cut;
  }

  // A record refused for a fault of its own, whose values as typed are not known (OwnFaults), tells
  // nothing of the layout.
  void check(const KindInFile& k, std::string_view record, const TypedRecord& typed, int line,
             std::vector<ItemValue>& read) {
    if (!typed.known && !typed.tabs) return;
    bool fits = typed.known;
    bool cut = false;
    if (fits) {
      std::string text;
      if (writing == Writing::columns) {
        for (std::size_t i = 0; i < columnWriters.size(); ++i) {
          std::string value = typed.texts[i];
          if (typed.values[i].text) {
            // At the left of its field, a longer name cut at a whole character, as the words say.
            value = wholeCharactersOf(value, static_cast<std::size_t>(k.kind.textBytes));
            value.append(kInputRecordLength, ' ');
          }
          text += writeText(columnWriters[i], value);
        }
      } else if (typed.tabs && writing == Writing::tabStops) {
        text = stop == typed.stop ? typed.layout.text : tabStopLayout(record, stop).text;
      } else {
        text = typed.text(record);
      }
      fits = takeInColumns(k, format ? &*format : nullptr, text, read) && read.size() == typed.values.size();
      for (std::size_t i = 0; fits && i < read.size(); ++i) {
        bool cutHere = false;
        fits = sameValue(read[i], typed.values[i], k.kind.textBytes, cutHere);
        if (fits && cutHere && !cut) {
          cut = true;
          if (cuts == 0)
            firstCut = {line, std::string(trimBlanks(typed.values[i].chars)),
                        std::string(trimBlanks(read[i].chars))};
        }
      }
    }
    if (fits) {
      if (cut && cutLines.size() < kLinesNamed) cutLines.push_back(line);
      cuts += cut ? 1 : 0;
      return;
    }
    ++misfits;
    if (lines.size() < kLinesNamed) lines.push_back(line);
  }

  // "; a data point's locality keeps 20 bytes, and a longer one is cut at a whole character:
  // "東京都千代田区" (line 5) is read as "東京都千代田"", and where there are more, "; lines 5 and 9
  // (2 of the 40 data points of the file) hold such names": what the words say of the names that the
  // layout cuts; empty when it cuts none.
  std::string cutWords(const KindInFile& k, int records) const {
    if (cuts == 0) return {};
    std::string words = std::string("; ") + (k.kind.header ? "a header's" : "a data point's") +
                        " locality keeps " + std::to_string(k.kind.textBytes) +
                        " bytes, and a longer one is cut at a whole character: \"" + firstCut.typed +
                        "\" (line " + std::to_string(firstCut.line) + ") is read as \"" + firstCut.kept +
                        "\"";
    if (cuts > 1) words += "; " + linesNamed(cutLines, cuts, records, k.kind.plural) + " hold such names";
    return words;
  }
};

// What one read of the file finds of the records of a kind: their count, and for each field (in the
// order of the columns) the columns that its values take with the TABs as blanks up to each stop
// (in the rows with TABs) and as written (in the others), the widest value, and whether a number is
// typed without a point.
struct Survey {
  int records = 0;
  bool cellsFit = true;  // every TAB row has a value a field
  std::vector<int> firstColumn, lastColumn;
  std::vector<ColumnSpan> written;  // the rows without TABs
  std::vector<std::size_t> widest;
  std::vector<bool> noPoint;
  Candidate refused;  // the records that the run's own format does not take
};

std::string lower(char c) { return std::string(1, static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c)); }

// The format text of the kind's format, up to its closing parenthesis.
std::string_view formatText(const KindInFile& k) {
  const std::string_view text = k.kind.format->text();
  return text.substr(0, text.find_last_of(')') + 1);
}

// A format that reads every TAB row of the survey with its TABs as blanks up to each stop: each field
// from the first column its values take to the next field; none where they overlap.
std::optional<std::string> unionFormat(const KindInFile& k, const Survey& s, bool& overlap) {
  overlap = false;
  if (!s.cellsFit || s.firstColumn.empty()) return std::nullopt;
  TabLayout layout;
  for (std::size_t i = 0; i < s.firstColumn.size(); ++i) {
    TabLayout::Cell cell;
    cell.first = i == 0 ? 1 : s.firstColumn[i];
    cell.valueFirst = cell.first;
    cell.valueLast = std::max(s.lastColumn[i], cell.first);
    if (i > 0 && s.lastColumn[i - 1] >= cell.first) overlap = true;
    layout.cells.push_back(cell);
  }
  if (overlap) return std::nullopt;
  std::vector<ReadField> fields = k.fields;
  for (std::size_t i = 0; i < k.byColumn.size(); ++i) {
    if (s.noPoint[i]) fields[k.byColumn[i]].decimals = 0;
  }
  return cellFormat(formatText(k), fields, layout, static_cast<int>(k.kind.textBytes));
}

// A format whose fields hold the columns that the values of every row without TABs take as written
// (spannedFormat); none where the values of two fields overlap.
std::optional<std::string> writtenFormat(const KindInFile& k, const Survey& s) {
  std::vector<ColumnSpan> spans(k.fields.size());
  for (std::size_t i = 0; i < k.byColumn.size(); ++i) spans[k.byColumn[i]] = s.written[i];
  return spannedFormat(formatText(k), k.fields, spans, static_cast<int>(k.kind.textBytes));
}

// The format of a fixed-width export: each field as wide as the widest value of its column and a
// blank before it (a text after a blank, at most as wide as the program keeps), in the order of the
// columns; and the writers of its columns (a number at the right of its field, a text at its left).
std::string columnsFormat(const KindInFile& k, const Survey& s, std::vector<Format>& writers) {
  const int textBytes = static_cast<int>(k.kind.textBytes);
  std::vector<int> first(k.fields.size());
  std::vector<int> width(k.fields.size());
  int column = 1;
  writers.clear();
  for (std::size_t i = 0; i < k.byColumn.size(); ++i) {
    const ReadField& f = k.fields[k.byColumn[i]];
    const int widest = static_cast<int>(std::min<std::size_t>(s.widest[i], 200));
    if (f.number) {
      width[i] = widest + 1;
      writers.emplace_back("(a" + std::to_string(width[i]) + ")");
    } else {
      ++column;
      width[i] = std::clamp(widest, 1, textBytes);
      writers.emplace_back("(1x,a" + std::to_string(width[i]) + ")");
    }
    first[i] = column;
    column += width[i];
  }
  std::string out = "(";
  column = 1;
  for (std::size_t f = 0; f < k.fields.size(); ++f) {
    const std::size_t i =
        static_cast<std::size_t>(std::find(k.byColumn.begin(), k.byColumn.end(), f) - k.byColumn.begin());
    const ReadField& field = k.fields[f];
    if (out.size() > 1) out += ',';
    if (first[i] == column + 1 && !field.number) {
      out += "1x,";
    } else if (first[i] != column) {
      out += "t" + std::to_string(first[i]) + ",";
    }
    const char descriptor = field.number ? field.descriptor : 'A';
    out += lower(descriptor) + std::to_string(width[i]);
    if (descriptor == 'F' || descriptor == 'E' || descriptor == 'D' || descriptor == 'G')
      out += "." + std::to_string(s.noPoint[i] ? 0 : field.decimals);
    column = first[i] + width[i];
  }
  return out + ")";
}

// "columns 22-41".
std::string columnRange(int first, int last) {
  return "columns " + std::to_string(first) + "-" + std::to_string(last);
}

// The records whose names stand outside a layout's columns: how many, the lines of the first few,
// and the line and columns of the first.
struct NamesOutside {
  int count = 0;
  std::vector<int> lines;
  int line = 0;
  NameColumns columns;

  void add(int at, NameColumns name) {
    if (count++ == 0) {
      line = at;
      columns = name;
    }
    if (lines.size() < kLinesNamed) lines.push_back(at);
  }
};

// "line 86, where a header is due, does not give its count of data points as typed (day (columns 8-9,
// I2): ...), and the records after it were not looked at".
std::string unreadWords(int stopped, const OwnFaults& faults) {
  return "line " + std::to_string(stopped) +
         ", where a header is due, does not give its count of data points as typed" +
         (faults.stoppedWords.empty() ? "" : " (" + faults.stoppedWords + ")") +
         ", and the records after it were not looked at";
}

// The words of a layout that reads the locality's field `f` of the run's format, wider than a
// locality keeps, in the columns that it keeps from the first of a name, the rest skipped
// (LayoutAdvice::localityFrom), made true of the whole file. The first read tried that of the
// refused record on every record of its kind (`proposed`), surveyed them (`s`) and found the columns
// that the names take in `f` (`names`, in the records read with the run's fields), up to a header
// whose count is not known (`stopped`; 0 at the end of the file). Where that layout does not read
// every record as typed, a second read tries the same field from the first column that a name of the
// file takes, and the fields of one format over the columns of every record's values (`byUnion`,
// writtenFormat), and finds the names that stand outside the columns of the first, or of those that
// end where the last name ends. The words that take the place of the advice's.
std::string windowAdviceWords(RunContext& ctx, const KindReading& reading, const KindReading& headers,
                              const LayoutAdvice& advice, const ReadField& f, const Candidate& proposed,
                              const Survey& s, ColumnSpan names, int stopped, const OwnFaults& faults) {
  const KindInFile& k = reading.kind;
  const int keeps = static_cast<int>(k.kind.textBytes);
  const std::string card(k.kind.card);
  const std::string plural(k.kind.plural);
  const std::string name = fieldItemName(k.kind.names, f.item);
  const std::string ofFile =
      stopped > 0
          ? " up to line " + std::to_string(stopped) +
                " (a header whose count of data points is not known as typed, after which the records "
                "were not looked at" +
                (faults.stoppedWords.empty() ? "" : "; " + faults.stoppedWords) + ")"
          : "";
  const std::string longer = " but those longer than the " + std::to_string(keeps) +
                             " columns that a locality keeps, which it cuts at a whole character";
  // "the FORMATI (2f7.3,1x,a5,1x,a20,10x), which reads the locality in columns 22-41 and skips the other
  // 10, reads each of the 6 data points of the file with its name whole", and the names it cuts.
  const auto readsEvery = [&](const std::string& format, int from, const Candidate& c) {
    const std::string each = s.records == 1 ? "the one " + plural.substr(0, plural.size() - 1)
                                            : "each of the " + std::to_string(s.records) + " " + plural;
    std::string words = localityLayoutWords(card, format, name, f, from, keeps) + " reads " + each +
                        " of the file" + ofFile + " with its name whole";
    if (c.cuts > 0) {
      words += longer + ": " + linesNamed(c.cutLines, c.cuts, s.records, plural) + ", \"" + c.firstCut.typed +
               "\" read \"" + c.firstCut.kept + "\"";
    }
    return words;
  };
  if (advice.named && proposed.misfits == 0) return readsEvery(advice.format, advice.localityFrom, proposed);

  // The columns from the first that a name takes, and the columns that end where the last name ends.
  const int fieldLast = f.firstColumn + f.width - 1;
  const int own = ownLocalityColumn(f, keeps);
  const int left = std::min(names.first, own);
  const int right = std::max(names.last, f.firstColumn + std::min(f.width, keeps) - 1) - keeps + 1;
  const std::optional<std::string> text = localityLayoutFormat(formatText(k), f, left, keeps);
  Candidate byWindow;
  if (text) byWindow.format = parsedFormat(*text);
  Candidate byUnion;
  const std::optional<std::string> unionText = writtenFormat(k, s);
  if (unionText && unionText != text) byUnion.format = parsedFormat(*unionText);
  NamesOutside outsideLeft, outsideRight;
  int cut = 0;  // the names longer than a locality keeps that begin in the first of those columns
  TypedRecord typed;
  std::vector<ItemValue> read;
  walkRecords(ctx, headers, [&](bool isHeader, std::string_view r, int at) {
    if (isHeader != k.kind.header) return;
    typedRecord(reading, r, typed);
    if (byWindow.format) byWindow.check(k, r, typed, at, read);
    if (byUnion.format) byUnion.check(k, r, typed, at, read);
    if (!typed.ownFields) return;
    const NameColumns columns = nameColumns(typed.text(r), f);
    if (columns.empty()) return;
    if (columns.last > left + keeps - 1) {
      if (columns.width() > keeps && columns.first == left) {
        ++cut;
      } else {
        outsideLeft.add(at, columns);
      }
    }
    if (columns.first < right) outsideRight.add(at, columns);
  });
  if (outsideLeft.count > 0) {
    // No columns hold every name: those of the columns that hold the most of them are named, with the
    // format that reads every name written within them.
    const bool byRight = outsideRight.count < outsideLeft.count && right >= f.firstColumn &&
                         right + keeps - 1 <= std::max(fieldLast, f.firstColumn + keeps - 1);
    const NamesOutside& outside = byRight ? outsideRight : outsideLeft;
    const int from = byRight ? right : left;
    std::string words = "no " + std::to_string(keeps) + " columns of the field hold every name of the file" +
                        ofFile + ": " + linesNamed(outside.lines, outside.count, s.records, plural) +
                        (outside.count == 1 ? " holds a name" : " hold names") + " outside " +
                        columnRange(from, from + keeps - 1) + ", where the others stand (line " +
                        std::to_string(outside.line) + ": " +
                        columnRange(outside.columns.first, outside.columns.last) +
                        "); write every name within " + columnRange(from, from + keeps - 1);
    if (const std::optional<std::string> within = localityLayoutFormat(formatText(k), f, from, keeps)) {
      words += ", which the " + card + " " + *within + (from == own ? " of the run" : "") + " reads";
    }
    return words;
  }
  if (byWindow.format && byWindow.misfits == 0) return readsEvery(*text, left, byWindow);
  if (stopped == 0 && byUnion.format && byUnion.misfits == 0) {
    // Other values of the file stand outside their fields too: the fields of one format hold them all.
    return "the " + card + " " + *unionText + " reads it, and each of the " + std::to_string(s.records) +
           " " + plural + " of the file, as typed" + byUnion.cutWords(k, s.records);
  }
  std::string words = "a " + card + " that " + localityWindowWords(name, f, left, keeps) +
                      " keeps every name of the file whole" + (cut > 0 ? longer : "") + ofFile;
  if (byWindow.format && byWindow.misfits > 0) {
    words += "; the " + card + " " + *text + " reads not every one of them as typed: " +
             linesNamed(byWindow.lines, byWindow.misfits, s.records, plural);
  }
  return words;
}

// The records of a kind refused for the cause of the refusal at hand, other than the refused one, with
// the mends that their own refusals ask for, or, where they ask for none, the words that name them
// (RecordRefusal::brief, a locality longer in bytes than its field): how many, and the first few.
struct OtherMends {
  int line = 0;  // of the refused record
  RefusalCause cause = RefusalCause::other;
  int count = 0;
  int unmended = 0;  // those that ask for no mend
  std::vector<std::pair<int, std::string>> named;

  void add(int at, const TypedRecord& typed) {
    if (at == line) return;
    std::string words;
    if (typed.mend) {
      words = typed.mend->words;
    } else if (cause != RefusalCause::other && typed.cause == cause && !typed.brief.empty()) {
      words = typed.brief;
      ++unmended;
    } else {
      return;
    }
    ++count;
    if (named.size() < kMendsNamed) named.emplace_back(at, std::move(words));
  }
  // "; 2 more headers of the file are refused for the same reason: line 3 (take 8 blanks out after
  // "Ζάκυνθος") and line 5 (take 5 blanks out after "Ιθάκη")"; empty where there are none.
  std::string words(const KindInFile& k) const {
    if (count == 0) return {};
    const std::string plural(k.kind.plural);
    std::string out =
        "; " + std::to_string(count) + " more " +
        (count == 1 ? plural.substr(0, plural.size() - 1) + " of the file is" : plural + " of the file are") +
        " refused for the same reason: ";
    for (std::size_t i = 0; i < named.size(); ++i) {
      if (i > 0) out += i + 1 == named.size() && static_cast<int>(named.size()) == count ? " and " : ", ";
      out += "line " + std::to_string(named[i].first) + " (" + named[i].second + ")";
    }
    if (count > static_cast<int>(named.size()))
      out += " and " + std::to_string(count - static_cast<int>(named.size())) + " more";
    return out;
  }
};

// The words that take the place of those of `advice`, the layout that the refusal of a record of
// the kind (`header`) advises, made true of the whole file; the records refused for the same cause
// counted in `others` with their mends.
std::string adviceOfTheFile(RunContext& ctx, bool header, const KindReading& reading,
                            const KindReading& headers, const LayoutAdvice& advice, OtherMends& others,
                            OwnFaults& faults, bool exportOnly = false) {
  const KindInFile& k = reading.kind;
  Candidate proposed;
  proposed.writing = advice.tabsAsBlanks ? Candidate::Writing::tabStops : Candidate::Writing::asTyped;
  proposed.stop = advice.stop;
  if (!advice.format.empty()) {
    proposed.format = parsedFormat(advice.format);
    if (!proposed.format) return advice.words;
  }

  // The first read: the advice tried on every record of the kind, and the columns and widths of
  // their values.
  Survey s;
  std::vector<ItemValue> read;
  const std::size_t n = k.fields.size();
  s.firstColumn.assign(n, kInputRecordLength + 1);
  s.lastColumn.assign(n, 0);
  s.written.assign(n, ColumnSpan{});
  s.widest.assign(n, 0);
  s.noPoint.assign(n, false);
  TypedRecord typed;
  // The locality's field of the run's format, where the advice reads it in fewer columns, and the
  // columns that the names take in it.
  const auto localityItem = header ? kHeaderLocalityItem : kPointLocalityItem;
  const auto locality = std::find_if(k.fields.begin(), k.fields.end(),
                                     [localityItem](const ReadField& f) { return f.item == localityItem; });
  if (advice.localityFrom > 0 && locality == k.fields.end()) return advice.words;
  ColumnSpan names;
  int stopped = walkRecords(
      ctx, headers,
      [&](bool isHeader, std::string_view r, int at) {
        if (isHeader != header) return;
        ++s.records;
        typedRecord(reading, r, typed);
        others.add(at, typed);
        if (!isHeader) faults.addDataPoint(at, typed);
        if (advice.named) proposed.check(k, r, typed, at, read);
        if (advice.localityFrom > 0 && typed.ownFields) {
          const NameColumns c = nameColumns(typed.text(r), *locality);
          if (!c.empty())
            names = names.empty() ? ColumnSpan{c.first, c.last}
                                  : ColumnSpan{std::min(names.first, c.first), std::max(names.last, c.last)};
        }
        if (!typed.taken && !typed.tabs && typed.known && !typed.ownFault) {
          ++s.refused.misfits;
          if (s.refused.lines.size() < kLinesNamed) s.refused.lines.push_back(at);
        }
        if (typed.tabs) {
          if (typed.layout.cells.size() > n) s.cellsFit = false;
          for (std::size_t i = 0; i < std::min(n, typed.layout.cells.size()); ++i) {
            const TabLayout::Cell& cell = typed.layout.cells[i];
            s.firstColumn[i] = std::min(s.firstColumn[i], cell.first);
            if (cell.valueFirst > 0) s.lastColumn[i] = std::max(s.lastColumn[i], cell.valueLast);
          }
        }
        if (!typed.known) return;
        for (std::size_t i = 0; i < n; ++i) {
          const std::string& text = typed.texts[i];
          s.widest[i] = std::max(s.widest[i], text.size());
          if (!typed.values[i].text && !text.empty() && text.find_first_of(".eEdDqQ") == std::string::npos)
            s.noPoint[i] = true;
          if (i < typed.spans.size() && !typed.spans[i].empty()) {
            ColumnSpan& w = s.written[i];
            w = w.empty() ? typed.spans[i]
                          : ColumnSpan{std::min(w.first, typed.spans[i].first),
                                       std::max(w.last, typed.spans[i].last)};
          }
        }
      },
      &faults);
  if (stopped < 0) return advice.words;
  // The refused header itself does not give its count: its own words say why, and no more is said of
  // the records after it until it is mended.
  if (stopped == faults.refusedLine) stopped = 0;
  if (advice.localityFrom > 0) {
    if (names.empty()) return advice.words;
    return windowAdviceWords(ctx, reading, headers, advice, *locality, proposed, s, names, stopped, faults);
  }
  const bool whole = stopped == 0;
  const std::string card(k.kind.card);
  const std::string plural(k.kind.plural);
  const std::string unread = unreadWords(stopped, faults);
  // The advice drawn from the record holds where no record of the file is read otherwise with it; a
  // record refused for a fault of its own is named with it, and where the look at the file ended.
  if (advice.named && proposed.misfits == 0)
    return advice.words + proposed.cutWords(k, s.records) + (whole ? "" : "; " + unread);
  // No other record of the file lines up otherwise: the words of the record stand.
  const bool alone =
      s.refused.misfits == 0 || (s.refused.misfits == 1 && s.refused.lines[0] == faults.refusedLine);
  if (!advice.named && !advice.tabsAsBlanks && alone && !exportOnly)
    return advice.words + (whole ? "" : "; " + unread);

  // The second read, where the advice does not hold: each record written as the other layouts say,
  // read with them and compared.
  bool overlap = false;
  const std::optional<std::string> unionText =
      advice.tabsAsBlanks ? unionFormat(k, s, overlap) : writtenFormat(k, s);
  if (!advice.tabsAsBlanks && !unionText) overlap = true;
  Candidate byUnion;
  byUnion.writing = advice.tabsAsBlanks ? Candidate::Writing::tabStops : Candidate::Writing::asTyped;
  byUnion.stop = advice.stop;
  // The run's own format, which refuses the record, is no layout that reads it.
  if (unionText && (advice.tabsAsBlanks || *unionText != formatText(k)))
    byUnion.format = parsedFormat(*unionText);
  Candidate byColumns;
  byColumns.writing = Candidate::Writing::columns;
  const std::string columnsText = columnsFormat(k, s, byColumns.columnWriters);
  byColumns.format = parsedFormat(columnsText);
  walkRecords(ctx, headers, [&](bool isHeader, std::string_view r, int at) {
    if (isHeader != header) return;
    typedRecord(reading, r, typed);
    if (byUnion.format) byUnion.check(k, r, typed, at, read);
    if (byColumns.format) byColumns.check(k, r, typed, at, read);
  });

  std::string words;
  if (whole && byUnion.format && byUnion.misfits == 0 && !exportOnly) {
    words = advice.tabsAsBlanks
                ? "; with every TAB of the file written as blanks up to each stop (a stop "
                  "every " +
                      std::to_string(advice.stop) + " columns), the " + card + " " + *unionText +
                      " reads each of its " + std::to_string(s.records) + " " + plural + " as typed"
                : "the " + card + " " + *unionText + " reads it, and each of the " +
                      std::to_string(s.records) + " " + plural + " of the file, as typed";
    words += byUnion.cutWords(k, s.records);
  } else if (advice.tabsAsBlanks) {
    const Candidate* named = advice.named ? &proposed : byUnion.format ? &byUnion : nullptr;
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
  } else {
    // The format that the words of one record name stands, followed by what the file makes of it;
    // where they name none, the rows that do not line up.
    if (advice.named && proposed.misfits > 0) {
      words = advice.words + ", but not every one of the " + plural + " of the file is read as typed so: " +
              linesNamed(proposed.lines, proposed.misfits, s.records, plural);
    } else if (!exportOnly) {
      const Candidate& others = byUnion.format ? byUnion : s.refused;
      words = "the " + plural + " of the file do not line up under one set of columns";
      if (others.misfits > 0) {
        words += ": " + linesNamed(others.lines, others.misfits, s.records, plural) +
                 (others.misfits == 1 ? " does" : " do") + " not line up with the others";
      }
    }
    if (!whole) words += "; " + unread;
  }
  if (!(whole && byUnion.format && byUnion.misfits == 0) || exportOnly) {
    words += "; write the file in columns (a fixed-width export), each value within the columns that ";
    if (whole && byColumns.format && byColumns.misfits == 0) {
      words += "the " + card + " " + columnsText + " reads, wide enough for the widest value of each column" +
               byColumns.cutWords(k, s.records);
    } else {
      words += "a " + card +
               " names, each field wide enough for the widest value of its column and a blank before it";
    }
  }
  return words;
}

// The columns of the values of a record typed with TABs among values set off by blanks (a TAB
// pasted into a row of columns): the words between its blanks and TABs, given to the fields of the
// kind in the order of their columns, one to each number field and those between them to the text;
// nothing where they do not go round so.
std::optional<std::vector<ColumnSpan>> wordColumns(const KindInFile& k, std::string_view record) {
  std::vector<ColumnSpan> words;
  const std::size_t end = record.find_last_not_of(" \t");
  for (std::size_t i = 0; end != std::string_view::npos && i <= end; ++i) {
    if (isBlank(record[i])) continue;
    const int first = static_cast<int>(i) + 1;
    while (i + 1 <= end && !isBlank(record[i + 1])) ++i;
    words.push_back({first, static_cast<int>(i) + 1});
  }
  const std::size_t n = k.byColumn.size();
  std::size_t text = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (!k.fields[k.byColumn[i]].number) text = i;
  }
  const std::size_t before = std::min(text, n);
  const std::size_t after = text < n ? n - text - 1 : 0;
  if (words.size() < before + after || (text == n && words.size() != n)) return std::nullopt;
  std::vector<ColumnSpan> spans(n);
  for (std::size_t i = 0; i < before; ++i) spans[i] = words[i];
  for (std::size_t i = 0; i < after; ++i) spans[text + 1 + i] = words[words.size() - after + i];
  if (text < n && words.size() > before + after)
    spans[text] = {words[before].first, words[words.size() - after - 1].last};
  return spans;
}

// A TAB of a record and the blanks to write in its place.
struct TabBlanks {
  int column = 0;
  int blanks = 0;
};

// `record` with each TAB of `tabs` written as its blanks.
std::string withTabBlanks(std::string_view record, const std::vector<TabBlanks>& tabs) {
  std::string written;
  std::size_t from = 0;
  for (const TabBlanks& t : tabs) {
    const auto tab = static_cast<std::size_t>(t.column - 1);
    written.append(record.substr(from, tab - from));
    written.append(static_cast<std::size_t>(t.blanks), ' ');
    from = tab + 1;
  }
  written.append(record.substr(from));
  return written;
}

// `record`, whose values stand at `spans` (by field in the order of their columns), with each TAB
// written as the blanks that put each value in the columns `targets` (the first column of a text, the
// last of a number; 0: where it stands), as far as the TABs before it allow, a TAB within a text as
// one blank; the TABs and their blanks in `tabs`.
std::string tabsWrittenAsBlanks(const KindInFile& k, std::string_view record,
                                const std::vector<ColumnSpan>& spans, const std::vector<int>& targets,
                                std::vector<TabBlanks>& tabs) {
  tabs.clear();
  std::string out;
  std::size_t at = 0;
  const auto copy = [&](std::size_t to, int wanted) {
    // The columns from `at` to `to` (a gap between values), the first TAB among them as the blanks
    // that put what follows in column `wanted`, the others as none.
    int blanks = 0;
    bool tab = false;
    for (std::size_t i = at; i < to; ++i) blanks += record[i] == '\t' ? 0 : 1;
    for (std::size_t i = at; i < to; ++i) {
      if (record[i] != '\t') {
        out += record[i];
        continue;
      }
      int put = 0;
      if (!tab && wanted > 0) put = std::max(0, wanted - static_cast<int>(out.size()) - 1 - blanks);
      tab = true;
      tabs.push_back({static_cast<int>(i) + 1, put});
      out.append(static_cast<std::size_t>(put), ' ');
    }
    at = to;
  };
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].empty()) continue;
    const int length = spans[i].last - spans[i].first + 1;
    const bool number = k.fields[k.byColumn[i]].number;
    const int wanted = targets[i] == 0 ? 0 : number ? targets[i] - length + 1 : targets[i];
    copy(static_cast<std::size_t>(spans[i].first - 1), wanted);
    for (std::size_t c = static_cast<std::size_t>(spans[i].first - 1);
         c < static_cast<std::size_t>(spans[i].last); ++c) {
      if (record[c] == '\t') tabs.push_back({static_cast<int>(c) + 1, 1});
      out += record[c] == '\t' ? ' ' : record[c];
    }
    at = static_cast<std::size_t>(spans[i].last);
  }
  copy(record.size(), 0);
  return out;
}

// "column 9: none", "column 7: 2 blanks, column 14: 3 blanks".
std::string tabBlanksWords(const std::vector<TabBlanks>& tabs) {
  std::string out;
  for (const TabBlanks& t : tabs) {
    if (!out.empty()) out += ", ";
    out += "column " + std::to_string(t.column) + ": " +
           (t.blanks == 0 ? std::string("none")
                          : std::to_string(t.blanks) + (t.blanks == 1 ? " blank" : " blanks"));
  }
  return out;
}

// Where only a few records of the kind hold TABs (at most as many as the refusal names with their
// mends, and fewer than the records that the run takes without any) and the others line up in
// columns, the TABs of those few are no layout of the file but characters pasted among its columns:
// the words that say to write each of them as the blanks that put its record's values in the columns
// that the others use, for the refused record (at `line`) and each other such record, so that one
// round of edits mends them all; nothing where the file is not so, or a record so written is not read
// as typed (its words as its values).
std::optional<std::string> strayTabWords(RunContext& ctx, const KindReading& reading,
                                         const KindReading& headers, int line) {
  const KindInFile& k = reading.kind;
  const std::size_t n = k.byColumn.size();
  struct Tabbed {
    int line = 0;
    std::string record;
  };
  std::vector<Tabbed> tabbed;
  int tabRecords = 0;
  int taken = 0;
  // The columns that the values of each field take in the records without TABs: how many end (a
  // number) or begin (a text) in each column.
  std::vector<std::vector<int>> ends(n, std::vector<int>(kInputRecordLength + 2, 0));
  TypedRecord typed;
  walkRecords(ctx, headers, [&](bool isHeader, std::string_view r, int at) {
    if (isHeader != k.kind.header) return;
    const std::size_t end = r.find_last_not_of(' ');
    if (r.substr(0, end == std::string_view::npos ? 0 : end + 1).find('\t') != std::string_view::npos) {
      if (++tabRecords <= static_cast<int>(kMendsNamed) + 1) tabbed.push_back({at, std::string(r)});
      return;
    }
    typedRecord(reading, r, typed);
    if (!typed.taken || typed.spans.size() != n) return;
    ++taken;
    for (std::size_t i = 0; i < n; ++i) {
      const ColumnSpan& span = typed.spans[i];
      if (span.empty()) continue;
      ++ends[i][static_cast<std::size_t>(k.fields[k.byColumn[i]].number ? span.last : span.first)];
    }
  });
  // A record alone of its kind with a TAB or two: its values in the columns of the run's own fields.
  const bool alone = taken == 0 && tabRecords == 1 && !tabbed.empty() &&
                     std::count(tabbed.front().record.begin(), tabbed.front().record.end(), '\t') <= 2;
  if (tabRecords > static_cast<int>(kMendsNamed) || (tabRecords > taken && !alone) || tabbed.empty() ||
      tabbed.front().line != line)
    return std::nullopt;
  // The column in which most of the others' values of each field end (begin); the field's own
  // (a number at its right) for the second try.
  std::vector<int> most(n, 0);
  std::vector<int> own(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const ReadField& f = k.fields[k.byColumn[i]];
    own[i] = f.number ? f.firstColumn + f.width - 1 : f.firstColumn;
    most[i] = static_cast<int>(std::max_element(ends[i].begin(), ends[i].end()) - ends[i].begin());
    if (ends[i][static_cast<std::size_t>(most[i])] == 0) most[i] = own[i];
  }
  // The TABs of a record and their blanks: of a few TABs, the blanks (up to a stop's worth each) with
  // which the run takes the record with its values nearest the columns of the others; of more, those
  // that put the words between its blanks and TABs there; none where no try reads it.
  const auto mendOf = [&](std::string_view record) -> std::optional<std::vector<TabBlanks>> {
    std::vector<std::size_t> at;
    const std::size_t end = record.find_last_not_of(' ');
    for (std::size_t i = 0; end != std::string_view::npos && i <= end; ++i) {
      if (record[i] == '\t') at.push_back(i);
    }
    // The words between its blanks and TABs, where they go round the fields: the values typed.
    const std::optional<std::vector<ColumnSpan>> spans = wordColumns(k, record);
    const auto asTyped = [&](const std::vector<ItemValue>& read) {
      if (!spans) return true;
      for (std::size_t i = 0; i < n; ++i) {
        const ColumnSpan& span = (*spans)[i];
        std::string typedText =
            span.empty() ? std::string()
                         : std::string(record.substr(static_cast<std::size_t>(span.first - 1),
                                                     static_cast<std::size_t>(span.last - span.first + 1)));
        std::replace(typedText.begin(), typedText.end(), '\t', ' ');
        // A name longer than a locality keeps, as it keeps it (cut at a whole character).
        const std::string_view name = trimBlanks(typedText);
        double value = 0.0;
        if (read[i].text ? trimBlanks(read[i].chars) != name &&
                               trimBlanks(read[i].chars) != wholeCharactersOf(name, k.kind.textBytes)
                         : !typedNumber(typedText, value) || value != read[i].number)
          return false;
      }
      return true;
    };
    std::vector<ItemValue> read;
    if (at.size() <= 3) {
      // Each way of writing its TABs that the run takes with the values typed (where its words tell
      // them, else any that it takes): the one with the fewest fields left blank, then with its values
      // nearest the columns of the others, then the fewest blanks.
      std::optional<std::vector<TabBlanks>> best;
      std::tuple<int, int, int> bestScore;
      for (const bool byWords : {true, false}) {
        if (best || (!byWords && !spans)) break;
        std::vector<TabBlanks> tabs;
        for (const std::size_t t : at) tabs.push_back({static_cast<int>(t) + 1, 0});
        for (;;) {
          const std::string written = withTabBlanks(record, tabs);
          if (takeInColumns(k, nullptr, written, read) && read.size() == n && (!byWords || asTyped(read))) {
            int empty = 0;
            int distance = 0;
            for (std::size_t i = 0; i < n; ++i) {
              const ReadField& f = k.fields[k.byColumn[i]];
              const ColumnSpan span = valueSpan(written, f.firstColumn, f.firstColumn + f.width - 1);
              if (span.empty()) {
                ++empty;
                continue;
              }
              distance += std::abs((f.number ? span.last : span.first) - most[i]);
            }
            const std::tuple<int, int, int> score{
                empty, distance,
                std::accumulate(tabs.begin(), tabs.end(), 0,
                                [](int sum, const TabBlanks& t) { return sum + t.blanks; })};
            if (!best || score < bestScore) {
              best = tabs;
              bestScore = score;
            }
          }
          std::size_t t = 0;
          while (t < tabs.size() && ++tabs[t].blanks > kTabStop) tabs[t++].blanks = 0;
          if (t == tabs.size()) break;
        }
      }
      return best;
    }
    if (!spans) return std::nullopt;
    for (const std::vector<int>* targets : {&most, &own}) {
      std::vector<TabBlanks> tabs;
      const std::string written = tabsWrittenAsBlanks(k, record, *spans, *targets, tabs);
      if (takeInColumns(k, nullptr, written, read) && read.size() == n && asTyped(read)) return tabs;
    }
    return std::nullopt;
  };
  const std::optional<std::vector<TabBlanks>> own0 = mendOf(tabbed.front().record);
  if (!own0) return std::nullopt;
  const std::string plural(k.kind.plural);
  std::string words =
      alone ? "; write its values within their fields, each TAB as blanks (" + tabBlanksWords(*own0) + ")"
            : "; the other " + plural +
                  " of the file hold no TAB: write its values in the columns that they use, each "
                  "TAB as blanks (" +
                  tabBlanksWords(*own0) + ")";
  // Its name, written so, longer than a locality keeps: where the run cuts it.
  {
    const std::string_view record = tabbed.front().record;
    const std::string written = withTabBlanks(record, *own0);
    std::vector<ItemValue> read;
    const std::optional<std::vector<ColumnSpan>> spans = wordColumns(k, record);
    if (spans && takeInColumns(k, nullptr, written, read) && read.size() == n) {
      for (std::size_t i = 0; i < n; ++i) {
        const ColumnSpan& span = (*spans)[i];
        if (!read[i].text || span.empty()) continue;
        const std::string typed(record.substr(static_cast<std::size_t>(span.first - 1),
                                              static_cast<std::size_t>(span.last - span.first + 1)));
        const std::string_view kept = trimBlanks(read[i].chars);
        if (typed.size() > k.kind.textBytes && kept != typed) {
          words += std::string("; ") + (k.kind.header ? "a header's" : "a data point's") +
                   " locality keeps " + std::to_string(k.kind.textBytes) +
                   " bytes, and a longer one is cut at a whole character: \"" + typed + "\" (line " +
                   std::to_string(line) + ") is read as \"" + std::string(kept) + "\"";
        }
      }
    }
  }
  std::vector<std::pair<int, std::string>> others;
  for (std::size_t i = 1; i < tabbed.size(); ++i) {
    if (const std::optional<std::vector<TabBlanks>> mend = mendOf(tabbed[i].record))
      others.emplace_back(tabbed[i].line, tabBlanksWords(*mend));
  }
  if (!others.empty()) {
    words += "; " + std::to_string(others.size()) + " more " +
             (others.size() == 1 ? plural.substr(0, plural.size() - 1) + " of the file holds"
                                 : plural + " of the file hold") +
             " TABs so: ";
    for (std::size_t i = 0; i < others.size(); ++i) {
      if (i > 0) words += i + 1 == others.size() ? " and " : ", ";
      words += "line " + std::to_string(others[i].first) + " (" + others[i].second + ")";
    }
  }
  return words;
}

}  // namespace

std::string tabExportHint(RunContext& ctx, bool header, int line, const RecordRefusal& refusal) {
  if (!refusal.advice && refusal.cause != RefusalCause::tabs &&
      (refusal.cause == RefusalCause::other || !refusal.mend))
    return refusal.words();
  const RunParameters& run = ctx.params;
  const auto setup = std::make_unique<ProcessSetup>();
  setInputFormats(run, *setup);
  if (!setup->eventFormat || !setup->intensityFormat) return refusal.words();
  const std::optional<KindInFile> kindOf = kindInFile(inputRecordKind(run, *setup, header));
  const std::optional<KindInFile> headerKind = kindInFile(inputRecordKind(run, *setup, true));
  if (!kindOf || !headerKind) return refusal.words();
  const int stop = refusal.advice ? refusal.advice->stop : kTabStop;
  // A refusal for a locality in its field is not for TABs (those that part the values of a record are
  // why where they stand): records with TABs are read as the run reads them.
  const bool tabCells = refusal.cause != RefusalCause::localityField;
  // The records of the kind are read with the mends of the refusal's cause, the headers whose counts a
  // read of the data points follows with any.
  const Mends mends{refusal.cause, false};
  const KindReading reading{*kindOf,
                            [&](std::string_view r) { return inputRecordRefusal(run, *setup, header, r); },
                            mends, stop, tabCells};
  const KindReading headers{*headerKind,
                            [&](std::string_view r) { return inputRecordRefusal(run, *setup, true, r); },
                            header ? mends : Mends{RefusalCause::other, true}, stop, tabCells};
  // TABs in a few records among records in columns: each written as blanks in the others' columns.
  if (refusal.cause == RefusalCause::tabs) {
    if (const std::optional<std::string> stray = strayTabWords(ctx, reading, headers, line))
      return refusal.before + *stray + refusal.after;
  }
  OtherMends others;
  others.line = line;
  others.cause = refusal.cause;
  OwnFaults faults;
  faults.refusedLine = line;
  std::string words;
  if (refusal.advice) {
    words = refusal.before + adviceOfTheFile(ctx, header, reading, headers, *refusal.advice, others, faults) +
            refusal.after;
  } else {
    // No layout to try: the records refused for the same cause are found.
    TypedRecord typed;
    walkRecords(
        ctx, headers,
        [&](bool isHeader, std::string_view r, int at) {
          if (isHeader != header) return;
          typedRecord(reading, r, typed);
          others.add(at, typed);
          if (!isHeader) faults.addDataPoint(at, typed);
        },
        &faults);
    words = refusal.words();
    if (others.unmended > 0) {
      // Records refused for the same cause that no mend of their own puts right (a locality longer in
      // bytes than its field): the file written in columns wide enough for every value.
      LayoutAdvice none;
      none.named = false;
      OtherMends again;
      OwnFaults more;
      more.refusedLine = line;
      return words + others.words(*kindOf) +
             adviceOfTheFile(ctx, header, reading, headers, none, again, more, true) + faults.named();
    }
  }
  return words + others.words(*kindOf) + faults.named();
}

}  // namespace quelt
