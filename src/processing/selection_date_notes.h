#pragma once
// The dates of the selection cards that match no earthquake of the input file. FSELECTIONF and the
// block of a BTSTRP card with "sel" list earthquakes by the year, month, day, hour and minute of
// their header (run/earthquake_selection.h); a date typed with one digit wrong lists none, and the run
// would leave the files of its writers off for every earthquake in silence. Each such date is named
// once for the run, one line a date in the order of "inpparm.dat", by its line there, its card and
// its date, on the console and in "outfull.dat", as the notes on the input records are
// (writeStartNotes, input_record_notes.h); a resume names them on the console again.
//
// An earthquake of the input is any header of the input file that the method-0 pass reads, also one
// that THRMAG, THRNINT or THRDEP passes over and one that the end of the file cuts short: such a date
// lists the earthquake that its user meant, which another card leaves out. The dates are those in
// force once the cards are read: the first `singleEventCount` of FSELECTIONF, and with the bootstrap
// on (BTSTRP, not in a calibration run) the first `bootstrapEventCount` of the block, whether the last
// BTSTRP card reads "sel" or "all" (the per-earthquake switches of BMAPINFO and BGMT follow them
// then); a row that no date line of the cards filled is not named.

#include <string>
#include <string_view>
#include <vector>

#include "run/run_parameters.h"

namespace quelt {

struct RunContext;

enum class SelectionCard { fselectionf, btstrp };

struct UnmatchedSelectionDate {
  SelectionCard card = SelectionCard::fselectionf;
  int line = 0;  // of "inpparm.dat"
  EventDate date;
  bool operator==(const UnmatchedSelectionDate&) const = default;
};

// The dates in force that match no header of the input file, in the order of their lines. The file is
// read only where there are dates in force, each header as the method-0 pass reads it and the data
// points read past; the checks at the start have read it whole before (input_records_check.h).
std::vector<UnmatchedSelectionDate> unmatchedSelectionDates(RunContext& ctx);

// The console line that names `date` (` Line 14 of inpparm.dat, a date of FSELECTIONF, matches no
// earthquake: ...`).
std::string unmatchedSelectionDateNote(std::string_view inputFile, const UnmatchedSelectionDate& date);

// Every date that matches no earthquake, named as the header says.
void writeSelectionDateNotes(RunContext& ctx);

}  // namespace quelt
