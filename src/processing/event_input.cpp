#include "processing/event_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/file_units.h"
#include "platform/missing_value.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/user_file_line.h"
#include "processing/layout_hints.h"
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
// What each item is, and so the descriptors that read it as written: a whole number (I, G), a
// number with decimals (F, E, D, G; the intensity of a data point also A, as the default format
// reads it) or a text (A, G).
enum class ItemKind { whole, real, realOrText, text };
constexpr std::array<ItemKind, 14> kHeaderKinds = {
    ItemKind::whole, ItemKind::whole, ItemKind::whole, ItemKind::whole, ItemKind::whole,
    ItemKind::whole, ItemKind::text,  ItemKind::real,  ItemKind::whole, ItemKind::real,
    ItemKind::real,  ItemKind::real,  ItemKind::real,  ItemKind::real};
constexpr std::array<ItemKind, 4> kPointKinds = {ItemKind::real, ItemKind::real, ItemKind::realOrText,
                                                 ItemKind::text};
constexpr std::size_t kPointLocality = 3;

std::string trimmed(std::string_view text) { return std::string(trimBlanks(text)); }

// The shortest text that reads back as the value ("91", "-400.5").
std::string shown(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// A text of the input file goes into every kind of file the run writes: cells of TAB-separated
// tables, where a TAB, CR or LF would split or end a row, and text files that a reader may take
// apart at any control character (a Windows text-mode reader stops at ^Z, a UTF-8 reader may end a
// line at NEL or U+2028). Each byte of a control character (the C0 bytes and DEL, and in UTF-8 the
// C1 controls and the line and paragraph separators) is replaced by a blank as the text enters the
// run, so that the record keeps its columns.
void blankControlCharacters(std::string& text) { replaceControlCharacters(text, ' '); }

// The kind of record that a refusal names: its items, the card whose format reads it, the bytes that
// its text item (the locality) holds, the items never below 0 (the parts of a date, a count), the
// format of the run that reads it, and its traced read with that format or another, by which the
// record is tried as an editor shows it and a layout that the words propose is tried on it.
struct RecordKind {
  std::span<const std::string_view> names;
  std::string_view card;
  std::size_t textBytes = 0;
  std::span<const std::size_t> neverNegative;
  const Format* format = nullptr;
  std::function<ReadStatus(const Format&, std::string_view, ReadTrace&)> read;
};

// The record `text` converts with `format` (the kind's own when none is given).
bool converts(const RecordKind& kind, std::string_view text, const Format* format = nullptr) {
  ReadTrace trace;
  return kind.read && kind.read(format != nullptr ? *format : *kind.format, text, trace) != ReadStatus::error;
}

// `text` as a format, when it can be parsed.
std::optional<Format> parsedFormat(std::string_view text) {
  try {
    return Format(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

constexpr std::size_t kHeaderLocalityBytes = 40;
constexpr std::size_t kPointLocalityBytes = 20;
constexpr std::array<std::size_t, 6> kHeaderNeverNegative = {1, 2, 3, 4, 5, kHeaderDataCount};

char columnAt(std::string_view record, int column) {
  const auto index = static_cast<std::size_t>(column - 1);
  return column >= 1 && index < record.size() ? record[index] : ' ';
}

// The text of field `f` as an editor shows it, where its characters go on past its last byte (the
// field ends inside a character or a word): as many characters as the field has columns, and the
// rest of the word they end in, without the blanks after it.
std::string textAsShown(std::string_view record, const ReadField& f) {
  const auto from = static_cast<std::size_t>(f.firstColumn - 1);
  std::size_t at = from;
  for (int shown = 0; shown < f.width && at < record.size(); ++shown)
    at += nameCharacterAt(record, at).length;
  while (at < record.size() && !isBlank(record[at])) at += nameCharacterAt(record, at).length;
  return trimmed(record.substr(from, std::min(at, record.size()) - from));
}

std::size_t charactersOf(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); i += nameCharacterAt(text, i).length) ++characters;
  return characters;
}

// "1-7, 9-15, 17 and 25-32".
std::string columnList(const std::vector<std::pair<int, int>>& spans) {
  std::string out;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    if (k > 0) out += k + 1 == spans.size() ? " and " : ", ";
    out += std::to_string(spans[k].first);
    if (spans[k].second != spans[k].first) out += "-" + std::to_string(spans[k].second);
  }
  return out;
}

// The format text of `format` up to the parenthesis that closes it.
std::string_view formatText(const Format& format) {
  const std::string_view text = format.text();
  const std::size_t close = text.find_last_of(')');
  return close == std::string_view::npos ? text : text.substr(0, close + 1);
}

// A text (the locality) whose characters fill its field `f` as an editor shows them, and go on
// past it in bytes (`shown` the text as the editor shows it, longer in bytes than the field): by
// how many bytes it is too long, and the A field that reads it: the bytes of the field's columns as
// the editor shows them, up to where the field after it begins as it was typed, with the columns
// after it moved as far. The format that does so is named when the record converts with it.
std::string tooLongWords(const RecordKind& kind, const ReadField& f, std::string_view record,
                         const std::string& name, const std::string& shown) {
  const std::size_t over = shown.size() - static_cast<std::size_t>(f.width);
  std::string words = "columns are counted in bytes, and the " + name + " \"" + shown + "\" takes " +
                      std::to_string(shown.size()) + " bytes for its " + std::to_string(charactersOf(shown)) +
                      " characters: " + std::to_string(over) + (over == 1 ? " byte" : " bytes") +
                      " too long for its field (" + fieldPlace(f) + ")";
  const int textBytes = static_cast<int>(kind.textBytes);
  if (shown.size() > kind.textBytes) {
    return words + ": a shorter name reads it (the " + name + " holds at most " + std::to_string(textBytes) +
           " bytes)";
  }
  int newWidth = 0;
  for (auto at = static_cast<std::size_t>(f.firstColumn - 1), k = std::size_t{0};
       k < static_cast<std::size_t>(f.width) && at < record.size(); ++k) {
    const std::size_t length = nameCharacterAt(record, at).length;
    newWidth += static_cast<int>(length);
    at += length;
  }
  const int moved = newWidth - f.width;
  const int last = f.firstColumn + f.width - 1;
  const int text = std::min(newWidth, textBytes);
  const std::string letter(1, f.descriptor);
  const std::string field = letter + std::to_string(text) + " (columns " + std::to_string(f.firstColumn) +
                            "-" + std::to_string(f.firstColumn + text - 1) + ")" +
                            (newWidth > text ? " and " + std::to_string(newWidth - text) + "X" : "");
  words += "; the " + std::to_string(f.width) + " columns of the field as an editor shows them hold " +
           std::to_string(newWidth) + " bytes, and what follows them stands " + std::to_string(moved) +
           (moved == 1 ? " column" : " columns") + " further right: ";
  const std::string reads = "reads the " + name + " with " + field + " in place of " + letter +
                            std::to_string(f.width) + " and the fields after it " + std::to_string(moved) +
                            (moved == 1 ? " column" : " columns") + " further right";
  const std::optional<std::string> widened =
      widenedTextFormat(formatText(*kind.format), f.width, last, newWidth, textBytes);
  const std::optional<Format> candidate = widened ? parsedFormat(*widened) : std::nullopt;
  if (candidate && converts(kind, record, &*candidate)) {
    return words + "the " + std::string(kind.card) + " " + *widened + ", which " + reads +
           ", reads it, or a shorter name";
  }
  return words + "a " + std::string(kind.card) + " that " + reads + " reads it, or a shorter name";
}

// Columns are counted in bytes, where an editor shows a UTF-8 letter in one column: when the
// columns before `column` hold more bytes than characters, what stands at `column` stands that
// many columns (`shift`) right of where an editor shows it. The words that say so, naming the text
// field before it that holds such letters (the locality), and the blanks to take out after it; or,
// when its characters fill its field as an editor shows them but take more bytes than the field
// has columns, by how many bytes the text is too long for its field. Empty when there are none.
std::string byteColumnsNote(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                            int column, int& shift) {
  shift = 0;
  const std::size_t end = std::min(record.size(), static_cast<std::size_t>(std::max(column - 1, 0)));
  for (std::size_t i = 0; i < end;) {
    const std::size_t length = nameCharacterAt(record, i).length;
    shift += static_cast<int>(length) - 1;
    i += length;
  }
  if (shift <= 0) return {};
  const std::string columns = std::to_string(shift) + (shift == 1 ? " column" : " columns");
  for (auto f = trace.fields.rbegin(); f != trace.fields.rend(); ++f) {
    if (f->record != 0 || f->kind != FieldKind::text || f->firstColumn >= column) continue;
    const std::string text = trimmed(ReadTrace::text(record, *f));
    const std::size_t characters = charactersOf(text);
    if (characters == text.size()) continue;
    const std::string name = fieldItemName(kind.names, f->item);
    const int last = f->firstColumn + f->width - 1;
    const std::string shown = textAsShown(record, *f);
    if (!isBlank(columnAt(record, last)) && !isBlank(columnAt(record, last + 1)) &&
        shown.size() > static_cast<std::size_t>(f->width))
      return tooLongWords(kind, *f, record, name, shown);
    return "columns are counted in bytes, and the " + name + " \"" + text + "\" (" + fieldPlace(*f) +
           ") takes " + std::to_string(text.size()) + " bytes for its " + std::to_string(characters) +
           " characters: what follows it stands " + columns + " further right than an editor shows (take " +
           std::to_string(shift) + (shift == 1 ? " blank" : " blanks") + " out after it)";
  }
  return "columns are counted in bytes, and the columns before the value hold " + std::to_string(end) +
         " bytes for " + std::to_string(end - static_cast<std::size_t>(shift)) + " characters: it stands " +
         columns + " further right than an editor shows";
}

// A TAB takes one column, where an editor shows it as the blanks up to its next stop. When the
// record holds TABs up to column `end` and, written as the editor shows them (a stop every 8
// columns, or every 4), it is read (`accepted`), they are why it is refused: to write blanks up to
// each stop in their place. Otherwise, where the editor shows a TAB wider than one column, the
// columns that the values between the TABs take when the TABs are written so, with a stop every 8
// columns, and a format that reads those columns when the record converts with it; without such a
// format the words are given only when `always`. Empty when the TABs are not why.
std::string tabsWords(const RecordKind& kind, std::string_view record, int end,
                      const std::function<bool(std::string_view)>& accepted, bool always) {
  const std::size_t before = std::min(record.size(), static_cast<std::size_t>(std::max(end, 0)));
  if (record.substr(0, before).find('\t') == std::string_view::npos || !kind.read) return {};
  std::vector<std::pair<int, int>> tabs;
  for (std::size_t at = record.find('\t'); at != std::string_view::npos; at = record.find('\t', at + 1))
    tabs.emplace_back(static_cast<int>(at) + 1, static_cast<int>(at) + 1);
  const bool one = tabs.size() == 1;
  const std::string named = std::string(one ? "a TAB in column " : "TABs in columns ") + columnList(tabs) +
                            ": a TAB takes one column, where an editor shows the blanks up to its next stop";
  const std::string asBlanks = std::string(one ? "the TAB" : "the TABs") + " as blanks up to each stop";
  for (const int stop : {8, 4}) {
    if (!accepted(tabStopLayout(record, stop).text)) continue;
    return named + ", so what follows " + (one ? "it" : "them") +
           " stands further left than the editor shows (with a stop every " + std::to_string(stop) +
           " columns, each value stands in its field)" + tabStopAdvice(one);
  }
  constexpr int kStop = 8;
  const TabLayout layout = tabStopLayout(record, kStop);
  std::string spaced(record);
  std::replace(spaced.begin(), spaced.end(), '\t', ' ');
  if (layout.text == spaced) return {};  // each TAB shown as one blank moves nothing
  std::vector<std::pair<int, int>> values;
  for (const TabLayout::Cell& cell : layout.cells) {
    if (cell.valueFirst > 0) values.emplace_back(cell.valueFirst, cell.valueLast);
  }
  const std::string laidOut = named + "; with " + asBlanks +
                              " (a stop every 8 columns, as an editor shows them; not one blank for each "
                              "TAB), the values between the TABs take columns " +
                              columnList(values);
  // The fields of every item of the format: those of a blank record.
  ReadTrace fields;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), fields);
  const std::optional<std::string> text =
      cellFormat(formatText(*kind.format), fields.fields, layout, static_cast<int>(kind.textBytes));
  const std::optional<Format> candidate = text ? parsedFormat(*text) : std::nullopt;
  if (candidate && converts(kind, layout.text, &*candidate))
    return laidOut + tabFormatAdvice(kind.card, *text);
  if (!always) return {};
  return laidOut + tabColumnsAdvice(kind.card);
}

// Why a traced read failed, with the item's name, its columns and its text:
// latitude (columns 1-7, F7.3): "4x.628": letters in a number. A value written wider than its
// field is named with the card (FORMATE or FORMATI) whose wider fields read it, and one across a
// border that its own field holds is to be written within it, where a field reads its text as one
// number (ReadTrace::widerReading); characters across a border that no field reads as one number
// are values to write each within its field. Where the characters on each side of the border could
// each be a value (ValueFault::twoValues), the words say first to leave a blank between the two
// values, and give the one value they make only as the other reading. A value that is never below 0
// begun before its field with a minus sign is no value that wider fields read: its column is to be
// left blank. Unless UTF-8 letters before the value put it where an editor does not show it and it
// stands within its field as the editor shows it: then, and after other faults, the words say that
// columns are bytes. TABs that an editor shows wider than one column are the reason, in place of the
// read's (tabsWords).
std::string conversionFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record) {
  const std::span<const std::string_view> itemNames = kind.names;
  std::string fault = refusedFieldText(itemNames, trace, record);
  if (refusedMarkColumn(trace, record) > 0) return fault;  // the words of the mark say what to mend
  const ReadField* failed =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  const ValueFault* v = trace.value ? &*trace.value : nullptr;
  if (v == nullptr || v->kind != ValueFault::Kind::tabInside) {
    int end = v != nullptr ? v->last : 0;
    if (failed != nullptr && failed->record == 0)
      end = std::max(end, failed->firstColumn + failed->width - 1);
    const std::string tabs = tabsWords(
        kind, record, end, [&kind](std::string_view text) { return converts(kind, text); }, true);
    if (!tabs.empty()) {
      ReadTrace byTabs = trace;
      byTabs.fault = tabs;
      byTabs.widerItem = -1;
      return refusedFieldText(itemNames, byTabs, record);
    }
  }
  const int column = v != nullptr ? v->first : failed != nullptr ? failed->firstColumn : 0;
  int shift = 0;
  const std::string bytes = byteColumnsNote(kind, trace, record, column, shift);
  bool shownWithin = v == nullptr;
  if (v != nullptr && shift > 0) {
    const ReadField& f = trace.fields[v->field];
    shownWithin = v->first - shift >= f.firstColumn && v->last - shift < f.firstColumn + f.width;
  }
  // A value written across the border of two fields that its own field can hold is written within
  // it; a wider one needs wider fields.
  std::string reading = trace.widerReading == WiderReading::ownField
                            ? "written within one field, it is read"
                            : "a " + std::string(kind.card) + " with wider fields reads it";
  if (v != nullptr && v->kind == ValueFault::Kind::beginsBefore && v->other < 0 &&
      trace.widerText.starts_with('-') &&
      std::find(kind.neverNegative.begin(), kind.neverNegative.end(),
                static_cast<std::size_t>(trace.failedItem)) != kind.neverNegative.end()) {
    // A minus sign before a month, a day, ... : wider fields would read a value that is refused in
    // its turn. Left out, or as the same separator on each side of the empty field before (which
    // the rule reads as a separator), the value is read.
    const std::string name = fieldItemName(itemNames, static_cast<std::size_t>(trace.failedItem));
    reading = "the " + name + " is never below 0: leave column " + std::to_string(v->column) + " blank";
    for (const ReadField& g : trace.fields) {
      const int opening = g.firstColumn - 1;
      if (g.record != 0 || g.kind != FieldKind::whole || g.firstColumn + g.width != v->column ||
          !isBlankText(ReadTrace::text(record, g)) || opening < 1)
        continue;
      const bool read = std::any_of(trace.fields.begin(), trace.fields.end(), [opening](const ReadField& h) {
        return h.record == 0 && opening >= h.firstColumn && opening < h.firstColumn + h.width;
      });
      if (!read)
        reading += ", or write the same sign before the empty " + fieldItemName(itemNames, g.item) +
                   " (column " + std::to_string(opening) + ") as after it, a separator";
    }
  }
  if (v != nullptr && v->kind == ValueFault::Kind::acrossBorder && v->twoValues &&
      (bytes.empty() || !shownWithin)) {
    // Characters on each side of the border that could each be a value: a blank between the two
    // first, and the one value they make, where a field reads it, as the other reading.
    ReadTrace apart = trace;
    apart.widerItem = -1;
    const std::string alone = refusedFieldText(itemNames, apart, record);
    const std::string blank = alone + ", or two values that meet at it: leave a blank between the two values";
    if (trace.widerReading == WiderReading::none) return blank;
    return blank + fault.substr(alone.size()) + ": if it is one value, " + reading;
  }
  if (trace.widerReading != WiderReading::none && (bytes.empty() || !shownWithin))
    return fault + ": " + reading;
  if (v != nullptr && v->kind == ValueFault::Kind::acrossBorder && trace.widerItem >= 0 &&
      trace.widerReading == WiderReading::none)
    fault += ": write each value within its own field";
  if (!bytes.empty()) fault += "; " + bytes;
  return fault;
}

// The missing values of a coordinate: exactly 0, and the codes 998 to 999.999 in magnitude (999,
// -999). A coordinate of 1000 or more is no code but a value that no place has.
bool missingCoordinate(double value) {
  const double magnitude = std::fabs(value);
  return value == 0.0 || (!isPresent(magnitude) && magnitude < 1000.0);
}

// A latitude beyond -90 to 90 or a longitude beyond -360 to 360; the missing values pass.
std::string coordinateFault(std::string_view prefix, double latitude, double longitude) {
  const std::string what(prefix);
  if (!missingCoordinate(latitude) && std::fabs(latitude) > 90.0) {
    std::string fault = what + "latitude " + shown(latitude) + " is beyond -90 to 90: no place has it";
    if (!missingCoordinate(longitude) && std::fabs(longitude) <= 90.0 && std::fabs(latitude) <= 360.0) {
      fault += "; the " + what + "longitude field holds " + shown(longitude) +
               ", which would be a valid latitude: latitude and longitude may be swapped";
    }
    return fault;
  }
  if (!missingCoordinate(longitude) && std::fabs(longitude) > 360.0)
    return what + "longitude " + shown(longitude) + " is beyond -360 to 360: no place has it";
  return {};
}

std::string intensityFault(std::string_view name, double intensity) {
  if (!(intensity > kHighestIntensity)) return {};
  return std::string(name) + " " + shown(intensity) +
         " is beyond 12, the highest degree of the macroseismic scales";
}

// The values of a converted data point that are refused.
std::string pointValueFault(double latitude, double longitude, double intensity) {
  std::string fault = dataPointValueFault(latitude, longitude, intensity);
  if (fault.empty()) fault = coordinateFault("", latitude, longitude);
  if (fault.empty()) fault = intensityFault("intensity", intensity);
  return fault;
}

// A record refused for its values, converted: the words of its TABs added where they are why, the
// record read as an editor shows it (`accepted`) or laid out in columns (tabsWords).
std::string withTabs(const RecordKind& kind, std::string_view record, const std::string& fault,
                     const std::function<bool(std::string_view)>& accepted) {
  const std::string tabs = tabsWords(kind, record, static_cast<int>(record.size()), accepted, false);
  return tabs.empty() ? fault : fault + "; " + tabs;
}

// A data point read with `format`; `codedIntensity`: its intensity read as a text (a code).
RecordKind pointKind(const Format& format, bool codedIntensity = false) {
  return {kPointItems,
          "FORMATI",
          kPointLocalityBytes,
          {},
          &format,
          [codedIntensity](const Format& with, std::string_view text, ReadTrace& trace) {
            PointValues p;
            std::string code(5, ' ');
            return codedIntensity
                       ? readRecordTraced(with, text, trace, p.latitude, p.longitude, code, p.locality)
                       : readRecordTraced(with, text, trace, p.latitude, p.longitude, p.intensity,
                                          p.locality);
          }};
}

// The data-point record converted with FORMATI and checked: empty when it is taken.
std::string readPoint(const Format& format, std::string_view record, PointValues& p, ReadTrace& trace) {
  if (readRecordTraced(format, record, trace, p.latitude, p.longitude, p.intensity, p.locality) ==
      ReadStatus::error) {
    return conversionFault(pointKind(format), trace, record);
  }
  keepCharactersWhole(p.locality, record, trace, kPointLocality);
  const std::string fault = pointValueFault(p.latitude, p.longitude, p.intensity);
  if (fault.empty()) return fault;
  return withTabs(pointKind(format), record, fault, [&format](std::string_view text) {
    PointValues q;
    ReadTrace t;
    return readPoint(format, text, q, t).empty();
  });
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

// A header read with `format`, with the instrumental hypocentre or without.
RecordKind headerKind(const Format& format, bool withHypocentre) {
  return {kHeaderItems,
          "FORMATE",
          kHeaderLocalityBytes,
          kHeaderNeverNegative,
          &format,
          [withHypocentre](const Format& with, std::string_view text, ReadTrace& trace) {
            auto h = std::make_unique<EventHeader>();
            presetHeader(*h);
            return convertHeader(with, text, *h, withHypocentre, trace);
          }};
}

// The header's values that are refused once the record converted (its trace that of the longest
// list read). `countLimit`: a count above the points of one earthquake is refused too.
std::string headerFault(const EventHeader& h, bool withHypocentre, const ReadTrace& trace,
                        std::string_view record, bool countLimit = true) {
  const ReadField* count = trace.field(kHeaderDataCount);
  if (count == nullptr || isBlankText(ReadTrace::text(record, *count))) {
    return "data count" + (count == nullptr ? std::string() : " (" + fieldPlace(*count) + ")") +
           ": the field is empty: a header gives the number of data points that follow it (0 for none)";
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
                  int number, std::string& fault) {
  if (fault.empty()) return true;
  std::string header = headerLayoutFault(setup, record, earthquake, number);
  if (!header.empty()) fault = std::move(header);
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

std::string readHeaderRecord(const RunParameters& run, const Format& eventFormat, std::string_view record,
                             EventHeader& h, ReadTrace& trace, bool& listRead) {
  presetHeader(h);
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  const bool withHypocentre = calibration ? run.attLetterGiven : run.catalogueOptions[kCatalogueHead];
  std::string fault;
  listRead = false;
  if (convertHeader(eventFormat, record, h, calibration && withHypocentre, trace) == ReadStatus::error) {
    fault = conversionFault(headerKind(eventFormat, calibration && withHypocentre), trace, record);
  } else {
    listRead = true;
    if (!calibration && withHypocentre &&
        convertHeader(eventFormat, record, h, true, trace) == ReadStatus::error) {
      fault = conversionFault(headerKind(eventFormat, true), trace, record);
    } else {
      fault = headerFault(h, withHypocentre, trace, record);
      if (!fault.empty()) {
        fault = withTabs(headerKind(eventFormat, withHypocentre), record, fault,
                         [&eventFormat, withHypocentre](std::string_view text) {
                           auto asRead = std::make_unique<EventHeader>();
                           presetHeader(*asRead);
                           ReadTrace t;
                           return convertHeader(eventFormat, text, *asRead, withHypocentre, t) !=
                                      ReadStatus::error &&
                                  headerFault(*asRead, withHypocentre, t, text).empty();
                         });
      }
    }
  }
  keepCharactersWhole(h.locality, record, trace, kHeaderLocalityItem);
  blankControlCharacters(h.locality);
  return fault;
}

HeaderRecord readEarthquakeHeader(InputRecords& in, const RunParameters& run, const Format& eventFormat,
                                  const Format* intensityFormat, EventHeader& h,
                                  const EarthquakeInInput& previous) {
  HeaderRecord read;
  if (!in.next()) return read;
  if (in.line() == 1) {
    read.fault = otherEncodingFault(in.record());
    if (!read.fault.empty()) {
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
  read.fault = readHeaderRecord(run, eventFormat, record, h, trace, read.listRead);
  read.outcome = HeaderRead::refused;
  if (read.fault.empty()) {
    read.outcome = HeaderRead::header;
    return read;
  }
  // The earthquake before may have more points than it announces.
  PointValues point;
  ReadTrace pointTrace;
  if (intensityFormat != nullptr && previous.headerLine > 0 &&
      readPoint(*intensityFormat, record, point, pointTrace).empty() && !missingCoordinate(point.latitude) &&
      !missingCoordinate(point.longitude)) {
    read.fault += "; the record has the layout of a data point: the earthquake of line " +
                  std::to_string(previous.headerLine) + ", which announces " +
                  std::to_string(previous.announced) + " data points, may have more";
    if (previous.blankPointLine > 0) {
      read.fault += ", or a blank line among them: line " + std::to_string(previous.blankPointLine) +
                    " is blank and counts as one of its data points, without coordinates";
    }
  }
  if (textAfterBlankColumns > 0) {
    read.fault += "; line " + std::to_string(textAfterBlankColumns) +
                  " before it was passed over as an empty record (its first 50 columns are blank) but holds "
                  "text after column 50: if it is the header of an earthquake, its date is missing";
  }
  return read;
}

namespace {

// Why a field of `descriptor` does not read the item `name` of `kind` as written; empty when it does.
std::string descriptorKindFault(std::string_view name, ItemKind kind, char descriptor) {
  const bool number = descriptor == 'F' || descriptor == 'E' || descriptor == 'D';
  bool fits = descriptor == 'G';
  std::string_view is;
  switch (kind) {
    case ItemKind::whole:
      fits = fits || descriptor == 'I';
      is = "a whole number (I or G)";
      break;
    case ItemKind::real:
      fits = fits || number;
      is = "a number with decimals (F, E, D or G)";
      break;
    case ItemKind::realOrText:
      fits = fits || number || descriptor == 'A';
      is = "a number with decimals (F, E, D, G or A)";
      break;
    case ItemKind::text:
      fits = fits || descriptor == 'A';
      is = "a text (A or G)";
      break;
  }
  if (fits) return {};
  std::string_view reads = "logical values";
  if (descriptor == 'I') {
    reads = "whole numbers";
  } else if (number) {
    reads = "numbers with decimals";
  } else if (descriptor == 'A') {
    reads = "text";
  }
  return std::string(1, descriptor) + ", a descriptor of " + std::string(reads) + ", but the " +
         std::string(name) + " is " + std::string(is);
}

// The first item of a traced read whose field has a descriptor of another kind: the reason, empty
// when there is none.
template <std::size_t N>
std::string itemKindFault(const std::array<std::string_view, N>& names, const std::array<ItemKind, N>& kinds,
                          const ReadTrace& trace) {
  for (const ReadField& field : trace.fields) {
    if (field.item >= N) continue;
    const std::string why = descriptorKindFault(names[field.item], kinds[field.item], field.descriptor);
    if (!why.empty()) {
      return "the format reads the " + std::string(names[field.item]) + " (" + fieldPlace(field) + ") with " +
             why;
    }
  }
  return {};
}

}  // namespace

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
    work.inputRecordFault = read.fault;
    return Flow::recordError;
  }
  work.lastEarthquake = {in.line(), h.dataCount};
  return Flow::next;
}

bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, PointValues& point,
                         EarthquakeInInput& earthquake, int number, int line, std::string& fault) {
  fault.clear();
  noteBlankPoint(earthquake, record, line);
  if (!setup.intensityFormat) return false;
  ReadTrace trace;
  fault = readPoint(*setup.intensityFormat, record, point, trace);
  blankControlCharacters(point.locality);
  return takenAsPoint(setup, record, earthquake, number, fault);
}

bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, DataPoints& points, int index,
                         EarthquakeInInput& earthquake, int number, int line, std::string& fault) {
  PointValues p;
  const bool taken = parseInputDataPoint(setup, record, p, earthquake, number, line, fault);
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
                         std::string& fault) {
  noteBlankPoint(earthquake, record, line);
  PointValues p;
  ReadTrace trace;
  if (readRecordTraced(codedFormat, record, trace, p.latitude, p.longitude, intensityText, p.locality) ==
      ReadStatus::error) {
    fault = conversionFault(pointKind(codedFormat, true), trace, record);
  } else {
    fault = coordinateFault("", p.latitude, p.longitude);
  }
  return takenAsPoint(setup, record, earthquake, number, fault);
}

bool passOverInputDataPoint(const ProcessSetup& setup, std::string_view record, EarthquakeInInput& earthquake,
                            int number, int line, std::string& fault) {
  fault.clear();
  noteBlankPoint(earthquake, record, line);
  if (!setup.intensityFormat) return true;
  PointValues p;
  ReadTrace trace;
  if (readPoint(*setup.intensityFormat, record, p, trace).empty()) return true;
  fault = headerLayoutFault(setup, record, earthquake, number);
  return fault.empty();
}

bool isBlankRecord(std::string_view record) { return isBlankLine(record.substr(0, 50)); }

}  // namespace quelt
