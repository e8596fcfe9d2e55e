#pragma once
// What the check at the start of a run (input_records_check.h) names of the records that the
// processing takes as written, but whose values may not be what their user meant:
//
// - a header whose date is given (a year other than 0 and 9999, a month from 1 to 12, a day from 1
//   to 31) but whose hour or minute field holds no digit: it is read as 0, as Fortran reads a blank
//   field, which is midnight (or the full hour), while an unknown hour or minute is written 99 (a
//   blank second is ordinary and is not named);
// - a locality cut where its field ends: its name runs on past the field, that is, the last column
//   of the field and the column after it, which no field of the format reads, both hold a
//   character (a control character counts as a blank, as it becomes one in the name). A locality
//   keeps 20 bytes (a header's 40) and no more columns than its field has; a name that fits,
//   followed by a note set off from it by a blank, is not cut.
//
// Only the earthquakes that the processing takes are looked at (not those that THRMAG, THRNINT or
// THRDEP pass over, whose values no file shows). Each kind is named once for the run, on the console
// and in "outfull.dat", with how many there are and the first of them. A restart names them on the
// console, and in "outfull.dat", which it goes on writing, only where the narrative does not hold
// them yet: a run that began its processing handed them to it before its first earthquake, but one
// killed before that may have lost them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"
#include "processing/event_input.h"

namespace quelt {

struct RunContext;

inline constexpr std::size_t kCutLocalitiesNamed = 3;  // the cut names that the note shows, at most

// A locality cut where its field ends: its line, the name as typed (from its first character to the
// blank that ends the word that runs on past the field) and as the run reads it.
struct CutLocality {
  int line = 0;
  std::string typed;
  std::string read;
};

struct InputRecordNotes {
  int blankTimes = 0;     // headers with a date given whose hour or minute is left blank
  int blankTimeLine = 0;  // the first of them
  int blankTimeHour = 0;  // its time as read
  int blankTimeMinute = 0;
  int cutLocalities = 0;         // localities cut, headers' and data points'
  std::vector<CutLocality> cut;  // the first kCutLocalitiesNamed of them
};

// Looks at the records of the input file as the processing takes them, with the formats of `setup`
// (both present), and counts what it finds into `notes`. The columns of the fields are those of the
// formats, found once.
class InputRecordNoter {
 public:
  InputRecordNoter(const RunParameters& run, const ProcessSetup& setup, InputRecordNotes& notes);
  // A header taken, `h` as read from `record` at `line`.
  void header(std::string_view record, int line, const EventHeader& h);
  // A data point taken, `p` as read from `record` at `line`.
  void dataPoint(std::string_view record, int line, const PointValues& p);

 private:
  // The field of a locality and whether the column after it is one that no field reads.
  struct LocalityPlace {
    std::optional<ReadField> field;
    bool runsOnPossible = false;
  };
  void locality(const LocalityPlace& place, std::string_view record, int line, std::string_view read);

  InputRecordNotes& notes_;
  std::optional<ReadField> hour_;
  std::optional<ReadField> minute_;
  LocalityPlace headerLocality_;
  LocalityPlace pointLocality_;
};

// The console line that names the headers whose hour or minute is left blank, once for the file
// (` The input file "input.dat" has 2 headers ... (line 7, read as 00:40) ...`); empty when there
// are none.
std::string blankTimesNote(std::string_view inputFile, const InputRecordNotes& notes);

// The console line that names the localities cut where their field ends, once for the file, with
// the first of them as typed and as read; empty when there are none.
std::string cutLocalitiesNote(std::string_view inputFile, const InputRecordNotes& notes);

// Both notes, each where it has something to name, as writeStartNotes writes them.
void writeInputRecordNotes(RunContext& ctx, const InputRecordNotes& notes);

// Notes of the checks at the start of a run, each one console line: on the console, and in
// "outfull.dat" unless the run is a restart whose narrative holds it already (from the start of the
// run it resumes).
void writeStartNotes(RunContext& ctx, const std::vector<std::string>& notes);

}  // namespace quelt
