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
// force once the cards are read, those of a list that narrows a writer of the run by the rule of the
// selection cards (unlistedSelection, run/earthquake_selection.h): the first `singleEventCount` of
// FSELECTIONF, and with the bootstrap on (BTSTRP, not in a calibration run) the first
// `bootstrapEventCount` of the block, whether the last BTSTRP card reads "sel" or "all" (the
// per-earthquake switches of BMAPINFO and BGMT follow them then); a row that no date line of the
// cards filled is not named.
//
// The headers are those that the check at the start reads (input_records_check.h), which hands them
// over as it reads them; it reads those that it does not check (before the earthquake that a resume
// resumes at, or all when the processing was over) for them alone (matchHeaders).

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "run/run_parameters.h"

namespace quelt {

struct RunContext;
struct EventHeader;

enum class SelectionCard { fselectionf, btstrp };

struct UnmatchedSelectionDate {
  SelectionCard card = SelectionCard::fselectionf;
  int line = 0;  // of "inpparm.dat"
  EventDate date;
  bool operator==(const UnmatchedSelectionDate&) const = default;
};

// The dates in force of the cards read into `ctx`, matched one header after another.
class SelectionDateMatch {
 public:
  explicit SelectionDateMatch(const RunContext& ctx);
  // Every date is matched (or none is in force): no header can change what is named.
  bool complete() const { return unmatched_ == 0; }
  // A header of the input file, as the method-0 pass reads it.
  void header(const EventHeader& h);
  // The dates that no header matched, in the order of their lines.
  std::vector<UnmatchedSelectionDate> unmatched() const;

 private:
  std::vector<UnmatchedSelectionDate> dates_;  // in the order of their dates
  std::vector<bool> matched_;
  std::size_t unmatched_ = 0;
};

// Hands `match` the headers of the input file among its first `records` records (the earthquakes of
// a header there read whole), each as the method-0 pass reads it, the data points read past, until
// every date is matched.
void matchHeaders(RunContext& ctx, SelectionDateMatch& match, int records = INT_MAX);

// The console line that names `date` (` Line 14 of inpparm.dat, a date of FSELECTIONF, matches no
// earthquake: ...`).
std::string unmatchedSelectionDateNote(std::string_view inputFile, const UnmatchedSelectionDate& date);

// Every date that `match` left unmatched, named as the header says.
void writeSelectionDateNotes(RunContext& ctx, const SelectionDateMatch& match);

}  // namespace quelt
