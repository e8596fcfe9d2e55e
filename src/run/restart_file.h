#pragma once
// RestartFile: the in-memory form of "RESTART.DAT", the file that records where the output of a
// run goes and how far event processing has got, so that an interrupted run can be resumed.
//
// The file has four lines: the base path, the output folder, the header and the 20 counters. This
// header holds the data only; the layouts of the lines and the writes of the file are in
// run/restart_writes.h, the reading at the start of a run in the restart step (control/).
//
// Counters are stored zero-based: counter k (1 to 20) of the file is counters[k - 1], and the
// named indices below (RestartFile::N_EVENT ... RestartFile::NMETHOD) give those positions.

#include <array>
#include <string_view>

#include "platform/fixed_text.h"

namespace quelt {

inline constexpr int kRestartCounterCount = 20;
using RestartCounters = std::array<int, kRestartCounterCount>;

// The longest record of "RESTART.DAT" (its unit: kRestartUnit, platform/unit_numbers.h).
inline constexpr int kRestartRecordLength = 500;

// One folder line of the file: columns 1-5 the length (I5), then the text.
struct RestartFolderLine {
  int length = 0;
  FixedText<200> text;
};

struct RestartFile {
  // Positions of the counters in `counters` (and in RunParameters::restartCounters).
  enum Counter : int {
    N_EVENT = 0,  // ordinal number of the current event (header records from the file start)
    N_BTSTR,      // bootstrap samples of the current event (0 when not bootstrapped)
    N_PROGR,      // event headers read when the latest final result was counted
    N_PROGB,      // number of the latest bootstrap sample counted
    N_METH,       // current location method, 0 to 6
    METHODS,      // enabled methods begun so far in the current event, plus one
    LN_REST,      // lines of the input file read so far
    N_DATA,       // data points of the current event (method-0 pass); -1 after the calibration stage
    N_USED,       // data points selected for the current data set
    NL_SUMN,      // lines of "outsummary_new.dat"
    NL_SUM,       // lines of "outsummary.dat"
    NL_LOKN,      // lines of "outlook_new.dat"
    NL_LOK,       // lines of "outlook.dat"
    NL_OUT,       // lines of "OUT_TEMP.DAT"
    NL_MTL,       // lines of "MATLAB_PQ.DAT"
    NL_SUMB,      // lines of "outsummary_new_bootstrap.dat"
    NL_LOKB,      // lines of "outlook_new_bootstrap.dat"
    NL_OUTB,      // lines of "OUT_TEMP_BOOTSTRAP.DAT"
    NL_MTLB,      // lines of "outsummary_new_MATLAB_bootstrap.dat"
    NMETHOD,      // number of enabled location methods
  };

  RestartFolderLine basePath;      // line 1
  RestartFolderLine outputFolder;  // line 2
  FixedText<500> header;           // line 3: "H" alone in a new file, else kRestartHeaderText padded
  RestartCounters counters{};      // line 4
};

// The counter names in file order, as they appear in the header line.
inline constexpr std::array<std::string_view, kRestartCounterCount> kRestartCounterNames = {
    "N_EVENT", "N_BTSTR", "N_PROGR", "N_PROGB", "N_METH",  "METHODS", "LN_REST",
    "N_DATA",  "N_USED",  "NL_SUMN", "NL_SUM",  "NL_LOKN", "NL_LOK",  "NL_OUT",
    "NL_MTL",  "NL_SUMB", "NL_LOKB", "NL_OUTB", "NL_MTLB", "NMETHOD"};

// Width of a counter field in the counters line (1X,20(1X,I11)): wide enough for any 32-bit
// count (the bootstrap line counters grow by several lines per sample).
inline constexpr int kRestartCounterWidth = 11;

// The header line (241 characters): "H" in column 1, then each counter name right-aligned to end in
// column 12k+1, above its value in the counters line (1X,20(1X,I11)).
inline constexpr std::string_view kRestartHeaderText =
    "H     N_EVENT     N_BTSTR     N_PROGR     N_PROGB      N_METH     METHODS     LN_REST      N_DATA      "
    "N_USED     NL_SUMN"
    "      NL_SUM     NL_LOKN      NL_LOK      NL_OUT      NL_MTL     NL_SUMB     NL_LOKB     NL_OUTB     "
    "NL_MTLB     NMETHOD";

}  // namespace quelt
