#pragma once
// The input file of earthquakes: one header record per earthquake followed by as many data-point
// records as the header announces, parsed with the run-time formats of the FORMATE and FORMATI
// cards. Every record is first read whole (at most 1000 characters, blank-padded) and counted in the
// input lines read (LN_REST). The texts taken from the records (the localities of the earthquake and
// of its points, the header record that the MATLAB table copies) have every byte of a control
// character (C0 byte or DEL; in UTF-8 a C1 control, U+2028 or U+2029) replaced by a blank, so that
// none reaches a file the run writes; outfull.dat alone echoes a record as read. A locality longer
// than its field (A20 reading "Κεφαλονιά Αργοστόλι") is cut where the field ends, as the format
// says, but never inside a UTF-8 character: the bytes of a character that the field would cut in
// two become blanks.
//
// A record is taken as written or refused at its line with the reason (the run then ends as an input
// record error): a field that cannot be converted (named with its columns, its text and why), a
// number field whose value is not the one written (a blank inside it, or a value that goes on into
// columns the format skips, which a FORMATI or FORMATE with wider fields reads where it is one number, named
// where its widened field reads the record, unless UTF-8 letters before it, which take more bytes than an
// editor shows columns, put it there: the reason then names them, or the bytes by which a locality is too
// long for its field with the A field that reads it; TABs that an editor shows wider than one column are the
// reason in their turn, with the columns of the values once they are written as the editor shows them and a
// format that reads those columns; see readRecordTraced, record_refusals.h and layout_hints.h), a whole
// number of a header (not the second) that goes on past the last field with a point and digits ("7.9" over
// the end of the count's field), a number written as a range
// ("6-7", which a number field reads as 6E-7), a value that the program's records cannot hold or a date that
// does not exist, a coordinate that no place has (latitude beyond -90 to 90, longitude beyond -360 to 360; 0
// and 998 to 999.999 are the missing values), an intensity above 12, a header without its data count or with
// a count above the 2,500 points of an earthquake (with the bytes of a locality that moved the count), a
// locality that its field would cut (a field wider than the locality keeps, with a part of the name in
// the columns that it drops) or whose name begins in the skipped column before it (locality_fields.h;
// the layout that keeps every name of the file whole is tried on the file at the start,
// tab_export_hint.h), and a data-point record that has the layout of a header (the earthquake before it
// announces more points than follow), also in an earthquake passed over. A byte-order mark at the start of
// the file is passed over; a file that begins with the mark of UTF-16 is refused at line 1
// (otherEncodingFault).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "processing/event_state.h"
#include "processing/record_refusals.h"

namespace quelt {

struct RunContext;
struct ReadTrace;
class FileUnits;

inline constexpr std::size_t kHeaderLocalityItem = 6;  // the locality among the items of a header
inline constexpr std::size_t kPointLocalityItem = 3;   // the locality among the items of a data point
// The characters that a locality keeps: an earthquake's, a data point's.
inline constexpr std::size_t kHeaderLocalityBytes = 40;
inline constexpr std::size_t kPointLocalityBytes = 20;

// Records of the input file read one after another on `unit`, each cut or blank-padded to
// kInputRecordLength into `record`; `linesRead` counts them (the line of the last record).
class InputRecords {
 public:
  InputRecords(FileUnits& units, int unit, std::string& record, int& linesRead);
  // The next record; false at the end of the file (nothing counted then).
  bool next();
  const std::string& record() const { return record_; }
  int line() const { return linesRead_; }

 private:
  FileUnits& units_;
  int unit_;
  std::string& record_;
  int& linesRead_;
  std::string line_;
};

enum class HeaderRead { header, endOfInput, refused };

struct HeaderRecord {
  HeaderRead outcome = HeaderRead::endOfInput;
  std::vector<std::string> blankRecords;  // the first 50 columns of each blank record passed over
                                          // before the header
  bool listRead = false;                  // the record converted with the first list (11 or 14 items)
  RecordRefusal refusal;                  // why a refused record is refused
};

// A record passed over where a header is read: its first 50 columns hold nothing but blanks, TABs
// and CRs (a blank line, of any line end).
bool isBlankRecord(std::string_view record);

// The text item `item` as read from `record` (`trace` the read's), with a blank for every byte of a
// character that its field cuts, at either end (platform/name_characters.h, wholeCharactersField):
// a text whose field is not in the first record, or that no text field read, is left as it is.
void keepCharactersWhole(std::string& text, std::string_view record, const ReadTrace& trace,
                         std::size_t item);

// The one reader of earthquake headers, for the method-0 pass and for the scans of the input file
// before it (the intensity statistics, the earthquakes before a restart point): the next record that
// is not blank (isBlankRecord; blank lines before, between and after the earthquakes are passed
// over, however many); the header's values preset as the method-0 pass presets them (magnitudes,
// errors and epicentral intensity 0, the texts blank, the instrumental hypocentre 999) and
// converted with the FORMATE format: 11 items, or 14 with the instrumental hypocentre in a
// calibration run with a law letter; outside calibration runs, with the HEAD card, a second time
// with 14 items. A format that ends before the list does is no error. A refused header has its
// reason in `fault`; when it reads as a data point with FORMATI (`intensityFormat`, may be null),
// the reason adds that the earthquake `previous` may have more points than it announces.
HeaderRecord readEarthquakeHeader(InputRecords& in, const RunParameters& run, const Format& eventFormat,
                                  const Format* intensityFormat, EventHeader& h,
                                  const EarthquakeInInput& previous = {});

// Whether a reader refuses a locality that its field would cut or that begins before it
// (localityFieldFault, locality_fields.h): `skipped` reads such a record as the other checks take it,
// for a data point passed over, a refused header looked at as a data point, and the values as typed
// of a record refused for its locality's field alone (RecordKind::takeTyped).
enum class LocalityCheck { applied, skipped };

// The header record `record` read with `eventFormat` as readEarthquakeHeader reads it (the list of
// 11 or 14 items, the values checked, then the locality in its field) into `h`, `trace` the read's
// (of its longest list), `listRead` when the first list converted: why it is refused, empty when it
// is taken.
std::string readHeaderRecord(const RunParameters& run, const Format& eventFormat, std::string_view record,
                             EventHeader& h, ReadTrace& trace, bool& listRead,
                             LocalityCheck locality = LocalityCheck::applied);

// The kind of the records of the input file that the run's readers read with the formats of `setup`
// (both present): the headers (`header`) as readHeaderRecord reads them, or the data points as
// parseInputDataPoint does; its `take` is that reader whole, its `takeTyped` the same with the
// locality's field not looked at.
RecordKind inputRecordKind(const RunParameters& run, const ProcessSetup& setup, bool header);

// The refusal of `record` read as a header (`header`) or a data point with the formats of `setup`
// (both present), with the layout that its words advise: the words that the readers above give it,
// empty when it is taken. The words of a refused data point that has the layout of a header, and
// the notes that readEarthquakeHeader adds after the words of a header, are not among them.
RecordRefusal inputRecordRefusal(const RunParameters& run, const ProcessSetup& setup, bool header,
                                 std::string_view record);

// Why a FORMATE (`header`) or FORMATI format text cannot read the records of the input file: it
// cannot be parsed (its column counted after `columnsBefore` columns, the columns of the card before
// the value), it reads an item of its list with a descriptor of another kind (I for a number with
// decimals, F for a whole number, A or L for a number, a number descriptor for a text; A reads the
// intensity of a data point, as the default format has it), or
// it gives no field in the record to an item that every record has (a header up to its data count,
// a data point up to its intensity); empty when it can read them.
std::string inputFormatFault(std::string_view text, bool header, int columnsBefore);

// Next record of the input file into work.inputRecord; false at the end of the file (nothing
// counted then).
bool readInputRecord(RunContext& ctx, ProcessWork& work);

// Header read of the method-0 pass: readEarthquakeHeader on the input file, with " Empty record: "
// and the blank record passed over in outfull.dat, the header record kept for the MATLAB table and,
// outside calibration runs, the "ooooo" console line. A refused header has its reason in
// work.inputRecordFault. Returns next, endOfInput or recordError.
Flow readEventHeader(RunContext& ctx, ProcessWork& work);

// The values of one data point as read from its record.
struct PointValues {
  double latitude = 0.0;
  double longitude = 0.0;
  double intensity = 0.0;
  std::string locality = std::string(20, ' ');
};

// Parses data point `number` (from 1) of `earthquake`, a record of the input file, with the FORMATI
// format into `point` (latitude, longitude, intensity, 20-character locality); false with the
// refusal in `fault` when the record is refused (see the head of this file).
// A blank line read as a data point (which it is, without coordinates) is noted in `earthquake` by
// its line `line`: a refusal after it names it as a cause.
bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, PointValues& point,
                         EarthquakeInInput& earthquake, int number, int line, RecordRefusal& fault);
// The same into entry `index` of `points`, the words of the refusal in `fault`.
bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, DataPoints& points, int index,
                         EarthquakeInInput& earthquake, int number, int line, std::string& fault);

// Data point `number` of `earthquake` as the TEMPREAD scan reads it: with `codedFormat`, FORMATI
// whose intensity descriptor reads a text (an intensity code) into `intensityText` (its length the
// field's width). The coordinates are taken or refused as by parseInputDataPoint, and so is a record
// with the layout of a header; false with the refusal in `fault` then (the layout that its words
// advise only where `codedFormat` is the run's FORMATI).
bool parseCodedDataPoint(const ProcessSetup& setup, const Format& codedFormat, std::string_view record,
                         std::string& intensityText, EarthquakeInInput& earthquake, int number, int line,
                         RecordRefusal& fault);

// A record read past as data point `number` of an earthquake that is passed over (thresholds):
// its values are not taken, but a record with the layout of a header is refused as by
// parseInputDataPoint, so that the earthquake does not swallow the next one; false with the refusal
// in `fault` then.
bool passOverInputDataPoint(const ProcessSetup& setup, std::string_view record, EarthquakeInInput& earthquake,
                            int number, int line, RecordRefusal& fault);

}  // namespace quelt
