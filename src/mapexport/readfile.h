#pragma once
// READFILE: reads one earthquake block back from the scratch copy "filetemp.txt" into ExportEvent.
//
// A final block (bootstrapKind false) is: header, id, result, error, box, flag lines 1 to 5 and
// usedPointCount data-point lines; a bootstrap block: header, id, result, box, flag lines 1, 3 and
// 5. The kind is told by bootstrapKind, not by the data. One call consumes one block.
//
// Besides ExportEvent the records reload run words: bootstrapSamples and ellipseConfidence (result
// record), bootstrapEnabled and bootstrapActive (flag line 1), the four card switch sets (flag
// lines 2 to 5), the fault-style code (the header's tail code); the id record's method code goes
// into the first two characters of the method tag and its law code into the event code letter.
//
// A bootstrap block also fills the sample tables: its result record the eight sample columns at
// row sampleOrdinal (counted up per block), its box record the corner rows of its sampleNumber and
// the five ranges. Rows beyond the tables' 5,000 samples (and points beyond 2,500) are read and
// not stored.
//
// A record that cannot be decoded writes three console lines (" readfile method " with the method
// tag; the record's error text with the unit and " -> record skipped! "; the line, trimmed) and
// the reader goes on with the next record; the fields decoded before the failing field keep their
// new values. At the end of the copy the end flag is set and the call returns.
//
// The decode functions are shared with the block copy (READWRITEFILE): each decodes one line into
// the targets and leaves the decoded record in `record` (for writing it again).

#include <span>
#include <string_view>

#include "platform/fixed_text.h"
#include "processing/temp_record_formats.h"

namespace quelt {

class Console;
class FileUnits;
struct ExportEvent;
struct RunParameters;

// Where the records of a block go.
struct BlockTargets {
  ExportEvent& event;
  RunParameters& run;
  FixedText<3>& methodTag;  // first two characters: the block's method code
  FixedText<1>& lawCode;    // the block's code letter (regression law, or excluded / volcanic mark)
};

ReadStatus decodeHeaderRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                              TempHeaderRecord& record);
ReadStatus decodeIdRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                          TempIdRecord& record);
ReadStatus decodeResultRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                              TempResultRecord& record);
ReadStatus decodeErrorRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                             TempErrorRecord& record);
ReadStatus decodeBoxRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                           TempBoxRecord& record);
ReadStatus decodeFlagRecord1(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                             TempFlagRecord1& record);
// Flag lines 2 to 5: number 2 to 5.
std::span<bool> switchSetOfFlagLine(RunParameters& run, int flagLine);
ReadStatus decodeMdpRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t, int point,
                           TempMdpRecord& record);

// The line of a temporary result file as the export reads it: at most 1000 characters.
inline constexpr std::size_t kTempLineLength = 1000;

void READFILE(FileUnits& units, Console& console, const TempRecordParsers& p, int unit, bool bootstrapKind,
              bool& endOfScratch, BlockTargets& t);

}  // namespace quelt
