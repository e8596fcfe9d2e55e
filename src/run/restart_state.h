#pragma once
// "RESTART_STATE.DAT", beside "RESTART.DAT" in the working folder: what a resume needs of the
// interrupted run beyond its counters (its output folder and cards, the files it read whole, and
// what its files held at the point "RESTART.DAT" names and at the newer one), under a check value
// of its lines; and "RESTART_LISTINGS.DAT" beside it, to which each listing of bootstrap samples is
// added once, and whose lines before each point the point bounds with their number and check value.
// Every line of the two files (its layout, what it holds, the function that writes it and the
// checks that read it), and when they are written: docs/restart.md, "The files of the restart
// state, line by line".
//
// A text is read back only whole and as the program wrote it: a change of any byte is refused, and
// so is the file of an earlier build (another layout; but the build before's, whose points lack one
// switch, kEarlierRestartStateLayout), which is told apart from a changed one. Each
// write keeps the guarantee of a kill at any moment: the earlier of the two points is always the one
// that "RESTART.DAT" names when the later one is recorded, "RESTART_STATE.DAT" is replaced whole
// (FileUnits::updateFile), and the lines a point adds to "RESTART_LISTINGS.DAT" go there before the
// point is recorded, so that what a kill leaves after them is never read. So a run writes at each
// earthquake what it adds, whatever its length.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/restart_file.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;

inline constexpr char kRestartStateName[] = "RESTART_STATE.DAT";
inline constexpr char kSampleListingsName[] = "RESTART_LISTINGS.DAT";

// The point a restart from `counters` resumes at: the end of the processing when N_DATA is -1,
// else the start of earthquake N_EVENT. Empty when the state holds no such point.
std::optional<ProcessingPoint> resumePoint(const RestartState& state, const RestartCounters& counters);

// The layout of the file that this build writes and reads (its line 2). The files of the first
// builds have none: their line 2 is a line of points, or (the first layout) they have no check
// value and begin with one.
inline constexpr std::string_view kRestartStateLayout = "RESTART_STATE.DAT layout 8";
// The layout of the build before, which this build reads too: the same lines, but that its points do
// not keep the seventh MAPINFO switch (ProcessingPoint::thresholdMapSwitch is empty). The other
// layouts are another build's.
inline constexpr std::string_view kEarlierRestartStateLayout = "RESTART_STATE.DAT layout 7";

// Why a text is not read as a state: not the one the program wrote (`changed`: its check value
// does not fit its lines, or it is not in the layout), or one of the layout of another build.
struct StateFault {
  enum class Kind { none, changed, otherLayout } kind = Kind::none;
  std::string why;
};

// The file's text, and its reading back: empty with the fault for any other text.
std::string restartStateText(const RestartState& state);
std::optional<RestartState> parseRestartState(std::string_view text, StateFault& fault);

// The lines of "RESTART_LISTINGS.DAT" that record `listings`, one a listing, (1X,I11,1X,A): its
// lines and its name.
std::string sampleListingsText(const std::vector<TableLines>& listings);

// The listings of bootstrap samples that `point` records, read back from the text of
// "RESTART_LISTINGS.DAT" (empty: no file): its first point.listingLines lines, each as the run wrote
// it, whose check value is point.listingCheck (the lines after them, written after the point, are
// not read). Empty with the fault (`changed`) for any other text.
std::optional<std::vector<TableLines>> parseSampleListings(std::string_view text,
                                                           const ProcessingPoint& point, StateFault& fault);

// Writes ctx.restartState (the output folder and the cards those of the run, no point yet, the
// files read whole `files`) to the file, whole and on the disk, after "RESTART_LISTINGS.DAT" without
// a line: a run that does not resume the processing of an interrupted one, once its cards are read.
void startRestartState(RunContext& ctx, std::vector<FileCheck> files);

// A resumed run goes on from the listings of bootstrap samples of the point it resumes at
// (point.listings, read back by its checks): "RESTART_LISTINGS.DAT" holds them alone again (the
// lines of the earthquakes processed again go), replaced whole.
void resumeSampleListings(RunContext& ctx, const ProcessingPoint& point);

// A new point of the processing becomes the later of the two (`counters`: the line counters as they
// stand at it; `inputLines`: the lines of the input file before it, or kWholeInput), the point that
// "RESTART.DAT" names as it stands (ctx.restart) the earlier one (none when it names none), and the
// file is rewritten, after the listings of bootstrap samples written since the last point
// (ctx.sampleListings) are added to "RESTART_LISTINGS.DAT". The check value of the lines of the
// input file before the point is taken through ctx.inputFileCheck, that of the lines of
// "RESTART_LISTINGS.DAT" up to the point from ctx.recordedListings.digest, which the lines added
// go into. `names`: those of the earthquake whose start the point is.
void recordProcessingPoint(RunContext& ctx, ProcessingPoint::Kind kind, int eventNumber,
                           const RestartCounters& counters, int inputLines,
                           const EarthquakeNames& names = {});

// The complete end of a run: "RESTART_LISTINGS.DAT", then the file go (with a temporary file of
// their replacements).
void deleteRestartState(RunContext& ctx);

}  // namespace quelt
