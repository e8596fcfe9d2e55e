#pragma once
// The calibration stores on file: "OUT_TEMP_CALIBRATION.DAT", beside "OUT_TEMP.DAT", holds what
// processing stored for the calibrations (COMPCOEF, COMPCATT), so that a resumed run calibrates
// over every earthquake of the input file and not only over those it processes itself.
//
// At the end of each earthquake the entries it added to CalibrationData and to
// AttenuationCalibrationData go to the file, every record beginning with the earthquake's number
// (I6.6) and a letter:
//   C  an earthquake of the magnitude calibration: I0, magnitude, its error, then per class row
//      (all kMagClassRows of them) the data count, the radius and the weight;
//   P  a magnitude/intensity pair of COMPCOEF;   Q  one of COMPCATT;
//   A  an earthquake of the attenuation calibration (date and time, locality, epicentre, Ie,
//      magnitude, its error, point count), followed by one D record per data point (distance,
//      intensity);
//   M  with COMPCATT, the event marker the earthquake left (law letter, K or V), which COMPCN reads
//      from the last earthquake.
// Values are written with 17 significant digits, so they read back as the very values stored.
//
// A new run (or a restart that starts the processing afresh) starts the file empty. A restart that
// continues the processing reads the file back into the stores (and the counters of
// RunParameters::calibrationCounters), up to the records of the interrupted earthquake, which is
// processed again: the file is cut before them. A restart after the processing was over reads it
// whole. A record that breaks off (the run was killed while writing it) ends the file there.
//
// The file outlives the run only with TEMPFILE (with the temporary result files); otherwise the
// complete end of the run removes it, after "RESTART.DAT" (control/run_end.h).

#include <array>
#include <string>

namespace quelt {

struct RunContext;

inline constexpr char kCalibrationStoreName[] = "OUT_TEMP_CALIBRATION.DAT";

// The entries of the stores already on file: the counts of RunParameters::calibrationCounters when
// the last earthquake was written (or read back).
struct CalibrationStoreFile {
  bool open = false;
  std::array<int, 4> written{};
};

// Opens the file (with a calibration card only), after the stores and their counters have been
// cleared for the run; at a restart that continues the processing, reads the stores back first.
CalibrationStoreFile openCalibrationStoreFile(RunContext& ctx);

// Appends what earthquake `eventNumber` added to the stores since the last call.
void appendCalibrationStores(RunContext& ctx, CalibrationStoreFile& file, int eventNumber);

// The lines of the file (at its path in ctx's folders) that a restart takes back, as
// openCalibrationStoreFile takes them (every line before the records of the interrupted earthquake
// when it is processed again, every line when the processing was over), read into ctx's own stores:
// the checks of a restart call it on a run context of their own. A file that does not exist has none.
int keptCalibrationStoreLines(RunContext& ctx);
// The file's program path (the output path and the temporary folder of ctx).
std::string calibrationStorePath(const RunContext& ctx);

// RunContext::calibrationStoreLines, the lines of the file, counts every line written to it and
// those a restart kept, so that "RESTART_STATE.DAT" can tell what it held when an earthquake began.

}  // namespace quelt
