#pragma once
// "RESTART_STATE.DAT", beside "RESTART.DAT" in the working folder: what a restart needs of the
// interrupted run beyond its counters, so that it neither loses nor mixes lines:
// - the cards the run read (every line of "inpparm.dat" that the second pass of the card reader
//   reads, comments and a line that could be the administrator password aside, each as its first
//   200 columns), against which a restart compares the cards of "inpparm.dat";
// - what the files held when the current earthquake began (and at the point before it, the one
//   that "RESTART.DAT" names until its counters move on), counted before its first data set: the
//   ten line counters, the lines of the calibration stores "OUT_TEMP_CALIBRATION.DAT", the
//   earthquakes read, processed and skipped so far, and the map extent of the run; and, once the
//   processing is over, what they held then. A restart cuts each file back to the lines of the
//   earthquakes before the one it processes again: it is taken only when the cut leaves each file
//   exactly these lines (and the resumed run starts from these counts and this map extent, which
//   the epicentres of bootstrap samples widen without leaving a record of their own).
//
// Layout: line 1 the check value (platform/check_value.h) of the lines after it, their line ends
// included; two lines of points, (A1,15I11,4E25.17E3): the kind ("S" the start of an earthquake,
// "E" the end of the processing, "N" none), the earthquake's number N_EVENT, the counters NL_SUMN
// to NL_MTLB, the calibration store lines, the earthquakes read, processed and skipped, and the
// four values of the extent (west, east, south, north); then the card lines. The file is read back
// only whole and as the program wrote it: a change of any byte is refused.
//
// The run writes the file once its cards are read without error (unless it resumes a run that had
// begun processing: the file is that run's), rewrites the points when processing moves on to
// another earthquake (before the counters of "RESTART.DAT" name it) and when the processing is
// over (before N_DATA becomes -1), each time whole or in one positioned write within the first page
// (FileUnits::updateFile), and removes it at its complete end, after "RESTART.DAT". The earlier of
// the two points is always the one that "RESTART.DAT" names when the later one is recorded, so
// that a run killed at any moment, however often it was resumed and killed before, leaves the point
// that "RESTART.DAT" names.

#include <optional>
#include <string>
#include <string_view>

#include "run/restart_file.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;

inline constexpr char kRestartStateName[] = "RESTART_STATE.DAT";

// The point a restart from `counters` resumes at: the end of the processing when N_DATA is -1,
// else the start of earthquake N_EVENT. Empty when the state holds no such point.
std::optional<ProcessingPoint> resumePoint(const RestartState& state, const RestartCounters& counters);

// The file's text, and its reading back: empty with the reason in `why` for a text that is not the
// one the program wrote (its check value does not fit its lines) or not in the layout.
std::string restartStateText(const RestartState& state);
std::optional<RestartState> parseRestartState(std::string_view text, std::string& why);

// Writes ctx.restartState (its cards those of ctx.cardLines, no point yet) to the file, whole and on the
// disk: a run that does not resume the processing of an interrupted one, once its cards are read.
void startRestartState(RunContext& ctx);

// A new point of the processing becomes the later of the two (`counters`: the line counters as they
// stand at it), the point that "RESTART.DAT" names as it stands (ctx.restart) the earlier one (none
// when it names none), and the file is rewritten.
void recordProcessingPoint(RunContext& ctx, ProcessingPoint::Kind kind, int eventNumber,
                           const RestartCounters& counters);

// The complete end of a run: the file goes (with a temporary file of its replacements).
void deleteRestartState(RunContext& ctx);

}  // namespace quelt
