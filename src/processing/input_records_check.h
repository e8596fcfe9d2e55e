#pragma once
// The records of the input file read at the start of a run, before it opens any table: every
// record that the run will read, by the readers of the passes that read it and in their order,
// computing nothing and writing nothing, so that a record that the run would refuse ends it before
// it rewrites a file of an earlier run.
//
// The passes, in the order of the run: with TEMPREAD and a blank option the scan of the intensity
// codes over the whole file, each data point read with its intensity as a text
// (parseCodedDataPoint); with STATREAD the scan of the intensity statistics over the whole file,
// every data point parsed; then the method-0 passes of the processing from the earthquake it starts
// at (the first, or at a restart the one it resumes at, past LN_REST - N_DATA - 1 records; none
// when the interrupted run was past its processing), the data points of each earthquake parsed, or
// read past where the thresholds pass it over (passOverInputDataPoint). Each pass reads the headers
// as the method-0 pass reads them (EarthquakeScan). The first record refused, in that order, is the
// one on which the run would end. An earthquake cut short by the end of the file ends its pass
// without a refusal, as it ends the processing; a line that a pass reads past (a blank line before a
// header) is read past. The file is read one record at a time, and none is kept.

#include <optional>
#include <string>
#include <vector>

namespace quelt {

struct RunContext;
struct InputRecordNotes;
class SelectionDateMatch;

struct RefusedRecord {
  std::string record;  // as read, blank-padded to kInputRecordLength
  int line = 0;        // its line in the input file
  std::string fault;   // why it is refused
};

// The records that the processing takes (headers, and data points of the earthquakes that it does
// not pass over) with a TAB that an editor shows wider than one column, within the columns that
// their format reads: a TAB is read as one column, and what follows it stands further left than the
// editor shows it. How many, and the lines of the first few.
struct RecordsWithTabs {
  int count = 0;
  std::vector<int> lines;
};

// The record on which the run would end; none when it would take every record. The input file
// is the one that the checks at the start opened (checkInputFile of process_setup.h); with formats
// that cannot be used (which the cards refuse) nothing is read. `tabs`, where given, gets the
// records read with a TAB, and `notes` the blank times and cut localities of the records that the
// processing takes (input_record_notes.h); both are left empty when a record is refused. `dates`
// gets every header of the input file: those that the method-0 pass reads, and those before them
// (selection_date_notes.h).
std::optional<RefusedRecord> refusedInputRecord(RunContext& ctx, RecordsWithTabs* tabs = nullptr,
                                                InputRecordNotes* notes = nullptr,
                                                SelectionDateMatch* dates = nullptr);

// The console line that names the records read with a TAB, once for the file (` The input file
// "input.dat" has 2 records read with a TAB, lines 3 and 7: ...`); empty when there are none.
std::string recordsWithTabsNote(const RunContext& ctx, const RecordsWithTabs& tabs);

}  // namespace quelt
