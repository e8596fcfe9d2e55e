#pragma once
// "RESTART_STATE.DAT", beside "RESTART.DAT" in the working folder: what a restart needs of the
// interrupted run beyond its counters, so that it neither loses nor mixes lines nor mixes two
// inputs:
// - the output folder as the cards of the run give it (base path and output folder);
// - the cards the run read (every line of "inpparm.dat" that the second pass of the card reader
//   reads, comments and a line that could be the administrator password aside, each as its first
//   200 columns), against which a restart compares the cards of "inpparm.dat";
// - the files the run reads whole before its earthquakes (the zone file, the reference catalogues,
//   "intcor.txt", the NOMARE list), each with the check value of its bytes as the run began;
// - what the files held when the current earthquake began (and at the point before it, the one
//   that "RESTART.DAT" names until its counters move on), counted before its first data set: the
//   ten line counters, the lines of the calibration stores "OUT_TEMP_CALIBRATION.DAT", the
//   earthquakes read, processed and skipped so far, the solutions the closing lines count, the map
//   extent of the run, the check value of the lines of the input file before the earthquake's
//   header, the names under which the earthquake files what it writes of its own (its folder
//   and its date and minute, processing/earthquake_files.h), the lines of each table without a
//   line counter of its own (RunContext::tableTallies counts them as the run writes them, with no
//   read of the growing files) and those of each listing of bootstrap samples that the earthquakes
//   before it wrote (RunContext::sampleListings); and, once the processing is over,
//   what they held then, with the check value of the whole input file. A restart cuts each file
//   back to the lines of the earthquakes before the one it processes again: it is taken only when
//   the cut leaves each file exactly these lines, each listing holds its lines (the export reads
//   the listings back to draw the bootstrap pages: those of the earlier earthquakes are not written
//   again) and the input file before that earthquake is the one the run read (and the resumed run
//   starts from these counts and this map extent, which the epicentres of bootstrap samples widen
//   without leaving a record of their own); and it removes first the files of their own that the
//   earthquakes it processes again made (those of each point from that earthquake on), so that it
//   leaves the files of a run on the input as it now stands.
//
// Layout: line 1 the check value (platform/check_value.h) of the lines after it, their line ends
// included; line 2 the layout, kRestartStateLayout; lines 3 and 4 the folder lines of the output
// folder (the layout of those of "RESTART.DAT"); two lines of points,
// (A1,30I11,4E25.17E3,1X,A32): the kind ("S" the start of an earthquake, "E" the end of the
// processing, "N" none), the earthquake's number N_EVENT, the counters NL_SUMN to NL_MTLB, the
// calibration store lines, the earthquakes read, processed and skipped, the solutions on a bound
// and without errors of methods 0 to 6, the lines of the input file before the point (-1: all),
// the four values of the extent (west, east, south, north) and the check value of those lines,
// then, at the start of an earthquake, its two names, each after one blank (2(1X,A)), read back only
// in the form the run gives them (isEventFolderName, isEventMinuteName of run/event_names.h); for each
// point a line of its tables without a line counter that held lines: their number (I11), then each
// as (1X,I11,1X,A), its lines and its name; for each point a line of its listings of bootstrap
// samples in the same layout; a line with the number of files read whole (I11), then one line
// each, (A32,1X,A): its check value (blanks when it was not there) and its path; then the card
// lines. The file is read back only whole and as the program wrote it: a change of any byte is
// refused, and so is the file of an earlier build (another layout), which is told apart from a
// changed one.
//
// The run writes the file once its cards are read without error (unless it resumes a run that had
// begun processing: the file is that run's), rewrites the points at the first data set of the run
// and when processing moves on to another earthquake (before the counters of "RESTART.DAT" name it,
// and before the earthquake makes any file of its own) and when the processing is over (before
// N_DATA becomes -1), each time whole or in one positioned write within the first page
// (FileUnits::updateFile), and removes it at its complete end, after "RESTART.DAT". The earlier of
// the two points is always the one that "RESTART.DAT" names when the later one is recorded, so
// that a run killed at any moment, however often it was resumed and killed before, leaves the point
// that "RESTART.DAT" names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/restart_file.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;

inline constexpr char kRestartStateName[] = "RESTART_STATE.DAT";

// The point a restart from `counters` resumes at: the end of the processing when N_DATA is -1,
// else the start of earthquake N_EVENT. Empty when the state holds no such point.
std::optional<ProcessingPoint> resumePoint(const RestartState& state, const RestartCounters& counters);

// The layout of the file that this build writes and reads (its line 2). The files of earlier
// builds have none: their line 2 is a line of points, or (the first layout) they have no check
// value and begin with one.
inline constexpr std::string_view kRestartStateLayout = "RESTART_STATE.DAT layout 6";

// Why a text is not read as a state: not the one the program wrote (`changed`: its check value
// does not fit its lines, or it is not in the layout), or one of the layout of another build.
struct StateFault {
  enum class Kind { none, changed, otherLayout } kind = Kind::none;
  std::string why;
};

// The file's text, and its reading back: empty with the fault for any other text.
std::string restartStateText(const RestartState& state);
std::optional<RestartState> parseRestartState(std::string_view text, StateFault& fault);

// Writes ctx.restartState (the output folder and the cards those of the run, no point yet, the
// files read whole `files`) to the file, whole and on the disk: a run that does not resume the
// processing of an interrupted one, once its cards are read.
void startRestartState(RunContext& ctx, std::vector<FileCheck> files);

// A new point of the processing becomes the later of the two (`counters`: the line counters as they
// stand at it; `inputLines`: the lines of the input file before it, or kWholeInput), the point that
// "RESTART.DAT" names as it stands (ctx.restart) the earlier one (none when it names none), and the
// file is rewritten. The check value of those lines is taken through ctx.inputFileCheck. `names`:
// those of the earthquake whose start the point is.
void recordProcessingPoint(RunContext& ctx, ProcessingPoint::Kind kind, int eventNumber,
                           const RestartCounters& counters, int inputLines,
                           const EarthquakeNames& names = {});

// The complete end of a run: the file goes (with a temporary file of its replacements).
void deleteRestartState(RunContext& ctx);

}  // namespace quelt
