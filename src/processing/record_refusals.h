#pragma once
// The words of a refusal of a record of the input file (event_input.cpp reads the records and
// refuses them with these words): why a field does not convert, with the layout that reads the
// record as its user meant it where there is one (a FORMATI or FORMATE with wider fields, the TABs
// written as an editor shows them, a text field wide enough for the bytes of its UTF-8 letters;
// layout_hints.h places their fields), a whole number that goes on past the last field, a part of
// a date typed as unknown, coordinates that no place has (and a latitude and longitude that may be
// swapped), an intensity above the scales, and a format that reads an item with a descriptor of
// another kind. Every format that the words name, and the separator that the words of a date
// propose, is tried on the record through the reader before it is given. The layout that the words
// advise comes with them as a value (RecordRefusal, LayoutAdvice), by which tab_export_hint.h tries
// it on the whole file and puts its words right; no layout gives a locality more columns than its
// item keeps. The refusal of a locality that its wider field would cut (locality_fields.h) hands
// its layout on the same way.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fortran_format.h"
#include "processing/layout_hints.h"

namespace quelt {

inline constexpr double kHighestIntensity = 12.0;  // the highest degree of the macroseismic scales

// A value of a record as a reader takes it or as it was typed: a number or a text.
struct ItemValue {
  bool text = false;
  double number = 0.0;
  std::string chars;
};

// The kind of record that a refusal names: its items, the card whose format reads it, the bytes that
// its text item (the locality) holds, the items never below 0 (the parts of a date, a count), the
// parts of its date, the format of the run that reads it, and its traced read with that format or another, by
// which the record is tried as an editor shows it and a layout that the words propose is tried on it.
// `take` is the run's reader of the kind whole (the values checked too), with the kind's format or
// another: the values of a record that it takes, by item, or false; by it the advice of a refusal is
// tried on every record of the kind in the file (tab_export_hint.h). `takeTyped` is that reader with
// the locality in its field not looked at (a field wider than the locality keeps with a part of the
// name in the columns that it drops, a character before the field touching the name), the locality
// given as typed in its whole field: the values of a record refused for its locality's field alone, as
// typed. Null for a kind that is only converted.
struct RecordKind {
  std::span<const std::string_view> names;
  std::string_view card;
  std::size_t textBytes = 0;
  std::span<const std::size_t> neverNegative;
  std::span<const std::size_t> dateParts;  // the parts of a date and a time after the year
  const Format* format = nullptr;
  std::function<ReadStatus(const Format&, std::string_view, ReadTrace&)> read;
  int latitudeItem = -1;  // the item of a latitude that its longitude follows; -1 for none
  std::function<bool(const Format&, std::string_view, std::vector<ItemValue>&)> take;
  std::function<bool(const Format&, std::string_view, std::vector<ItemValue>&)> takeTyped;
  bool header = false;
  std::string_view plural;  // "data points", "headers"
};

// The layout that the words of a refusal propose for the refused record, handed on with the words as
// a value: how the record is written for it, the format that then reads it, and the words that give
// it. Drawn from the record alone, it is tried on the whole file before it is given
// (tab_export_hint.h), and its words put right where it does not hold.
struct LayoutAdvice {
  bool tabsAsBlanks = false;  // each TAB of the record written as the blanks up to its next stop
  int stop = kTabStop;        // a stop every `stop` columns
  std::string format;         // the FORMATI (FORMATE) named; empty: the run's own
  bool named = true;          // false where the words name no layout ("a FORMATI with wider fields
                              // reads it", "a FORMATI whose fields hold these columns reads them")
  int localityFrom = 0;       // > 0: the locality's field read in as many columns as a locality keeps
                              // from this one, the first of the name, the rest of a wider field
                              // skipped (locality_fields.h); 0 for other layouts
  std::string words;          // the words that give it, among those of the refusal
};

// The words of the refusal of a record read with `format` (the kind's when null) without the notes
// that the words of a refusal add: the read's own, or those of the values it refuses; empty when the
// record is taken. By them a change of the record or of its format is seen to move what is refused.
using RefusalWords = std::function<std::string(std::string_view record, const Format* format)>;

// What a refusal is for, where other records of the file may be refused for the same and each be
// mended in its own way: a locality in its field (locality_fields.h), the UTF-8 bytes of a locality
// that move what follows it further right than an editor shows, TABs that an editor shows wider than
// the column that each takes.
enum class RefusalCause { other, localityField, localityBytes, tabs };

// The refused record as the words of its refusal ask it to be written, and that mend in a few words
// for a list of the records mended so (take 8 blanks out after "Ζάκυνθος").
struct RecordMend {
  std::string record;
  std::string words;
};

// The words of the refusal of a record of the input file, made of those before the layout
// that they advise, the words of that layout (LayoutAdvice::words) and those after it; the layout,
// its cause and the mend that the words ask of the record come with them as values, so that the
// words of the layout can be put right for the whole file and the records refused for the same
// cause named with their own mends (tab_export_hint.h).
struct RecordRefusal {
  RecordRefusal() = default;
  RecordRefusal(std::string words, std::optional<LayoutAdvice> advice = std::nullopt)  // NOLINT
      : before(std::move(words)), advice(std::move(advice)) {}
  std::string before;  // all the words where they advise no layout
  std::optional<LayoutAdvice> advice;
  std::string after;
  RefusalCause cause = RefusalCause::other;
  std::optional<RecordMend> mend;
  // Where it asks for no mend of the record: the few words by which a list of the records refused for
  // the same cause names it ("Αίγιο Αχαΐας" takes 23 bytes for its 12 characters, more than the 20
  // columns of its field).
  std::string brief;

  // The words whole.
  std::string words() const { return advice ? before + advice->words + after : before + after; }
  bool empty() const { return before.empty() && after.empty() && !advice; }
  // `more` after the words.
  void add(std::string_view more) { (advice ? after : before) += more; }
};

// `more` after the words of `refusal` and `separator`, its advice with it where `refusal` has none,
// and its cause, mend and brief where `refusal` has none.
void appendRefusal(RecordRefusal& refusal, std::string_view separator, const RecordRefusal& more);

// The record `text` converts with `format` (the kind's own when none is given).
bool converts(const RecordKind& kind, std::string_view text, const Format* format = nullptr);

// Why a traced read failed, with the item's name, its columns and its text:
// latitude (columns 1-7, F7.3): "4x.628": letters in a number. A value written wider than its
// field is named with the card (FORMATE or FORMATI) whose wider fields read it, and one across a
// border that its own field holds is to be written within it, where a field reads its text as one
// number (ReadTrace::widerReading); characters across a border that no field reads as one number
// are values to write each within its field. Where the characters on each side of the border could
// each be a value (ValueFault::twoValues), the words say first to leave a blank between the two
// values, and give the one value they make only as the other reading. A value that is never below 0
// begun before its field with a minus sign is no value that wider fields read: its column is to be
// left blank, or, after a whole-number field left empty, the same sign written before that field
// as after it, a separator, where the reader takes it so (separatedEmptyField). Unless UTF-8 letters before
// the value put it where an editor does not show it and it stands within its field as the editor shows it:
// then, and after other faults, the words say that columns are bytes. TABs that an editor shows wider than
// one column are the reason, in place of the read's. With the layout that the words advise.
RecordRefusal conversionRefusal(const RecordKind& kind, const ReadTrace& trace, std::string_view record);
// Its words alone.
std::string conversionFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record);

// A format that reads `record`, refused by the kind's format, with its values where they are typed:
// the fields of the values written wider than their fields widened over them, as the words of
// conversionRefusal name it, or else each field over a value typed as a word apart (blanks between
// them: one word to each number field in the order of the columns, those between them to the text).
// Nothing where neither reads it with each value moved as written and the run (`take`) takes it.
std::optional<std::string> typedLayoutFormat(const RecordKind& kind, std::string_view record);

// The whole-number field left empty before the minus sign that the traced read of `record` refused
// as the beginning of a value never below 0 (ValueFault::Kind::beginsBefore): the field whose last
// column touches the sign, or the blank columns between them that no field reads ("1456     -12" under
// (i4,2x,i2,2x,i2): the month, in columns 7-8). Written in the column before that field too, the
// same sign on each side of the empty field is a separator where the reader takes it so: the record
// is read again with it, and the field is given only when the sign is no longer refused. nullptr
// when there is none.
const ReadField* separatedEmptyField(const RecordKind& kind, const ReadTrace& trace, std::string_view record);

// Where the UTF-8 letters of a text field (the locality) before `column` take more bytes than the
// columns in which an editor shows them (two for a wide East Asian character), so that what stands
// at `column` stands further right than the editor shows: "; " and the words that say so, with the
// blanks to take out after it where they stand there, or the format whose wider text field reads it,
// or the bytes by which it is too long for its field and the A field that reads it. Given only where
// the bytes move what is refused (`refused`, the words of the record's refusal): the record with those
// blanks taken out, or read with that format, is refused otherwise or not at all. Empty when there are
// none.
RecordRefusal movedByBytes(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                           int column, const RefusalWords& refused);

// A whole number (one of `items`) in the last field of a record that goes on past it with a point
// and digits ("7.9" with its "7" in the last column of a count's field, which reads 7), which a
// converted read takes without a word: a value stands within its field, also after the last field
// of the format (the tenths of a second are no part of it and are not looked at: leave the second
// out of `items`). The words of conversionFault for it, the bytes of a locality that moved it among
// them, with the value quoted whole as typed, its digits and points ("3.7.9"), and that the item is
// written as a whole number; empty when there is none. What stands after the last field set off by a
// blank is a note.
RecordRefusal pastLastFieldFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                                 std::span<const std::size_t> items);

// A record refused for its values, converted: the words of its TABs added where an editor shows them
// wider than one column, the record read as the editor shows it (`accepted`) or laid out in columns,
// where its TABs part its values.
RecordRefusal withTabs(const RecordKind& kind, std::string_view record, RecordRefusal fault,
                       const std::function<bool(std::string_view)>& accepted);

// The missing values of a coordinate: exactly 0, and the codes 998 to 999.999 in magnitude (999,
// -999). A coordinate of 1000 or more is no code but a value that no place has.
bool missingCoordinate(double value);

// A latitude beyond -90 to 90 or a longitude beyond -360 to 360 (`prefix` "instrumental " for the
// hypocentre of a header); the missing values pass. Empty when both are taken.
std::string coordinateFault(std::string_view prefix, double latitude, double longitude);

// An intensity (`name` the item) above 12, the highest degree of the scales; empty otherwise.
std::string intensityFault(std::string_view name, double intensity);

// What each item of a record is, and so the descriptors that read it as written: a whole number (I,
// G), a number with decimals (F, E, D, G; the intensity of a data point also A, as the default
// format reads it) or a text (A, G).
enum class ItemKind { whole, real, realOrText, text };

// The first item of a traced read whose field has a descriptor of another kind (`names` and `kinds`
// by item): the reason, empty when there is none.
std::string itemKindFault(std::span<const std::string_view> names, std::span<const ItemKind> kinds,
                          const ReadTrace& trace);

}  // namespace quelt
