#pragma once
// Names (and opens) the summary and per-earthquake output files of the map and plot writers.
//
// Name pieces: each 12-character prefix contributes its characters before its first blank found
// from column 2 on (all 12 when it has none; a blank in column 1 never ends it); a prefix 3 that
// begins with "---" is left out. Names are assembled in 300 characters (anything beyond is lost)
// and end before their first blank found from column 2 on.
//
// MIGEN (summary files): prefix 1, prefix 2, prefix 3, the method tag (all 3 characters) and the
// first `stemLength` characters of the input file name. With `unit` above 0 the file
// first folder + second folder + name + "." + extension is opened to be written afresh (created, or
// written over: it holds only what the caller writes, nothing when it writes nothing;
// OpenStatus::Rewrite); with `unit` 0 or less nothing happens.
//
// MIGENS (per-earthquake files): prefix 1, prefix 2, prefix 3, the method tag, year "_" month "_"
// day "_" and the first `localityLength` characters of the file-name-safe locality. MIGENSPQ (the
// intensity-point files) leaves out prefix 3 and the method tag. With `unit` above 0 the file
// first folder + second folder + sub-folder + name + "." + extension is opened, the sub-folder
// year_month_day_locality\ being created when `createFolder` is set and the file cannot be opened
// without it (second folder + sub-folder taken as 200 characters; one level only, a failed folder
// passes silently); `fileName` receives the bare name. With `unit` 0 or less nothing is created or
// opened and `fileName` receives the name with "." and the extension. `fileName` is blank-padded
// to 300 characters. A file opened by MIGENS or MIGENSPQ is written afresh as MIGEN's is.
//
// Folders contribute their characters up to their last non-blank one. The routines return 0, or
// the non-zero status of a file that could not be opened (a symbolic link at its name among them:
// no file is opened through one); with OpenFailure::stop such a file throws FileUnitError naming
// the path (the run cannot go on).

#include <string>
#include <string_view>

namespace quelt {

class FileUnits;

enum class OpenFailure { report, stop };

struct PerEventFileName {
  std::string_view firstFolder;   // output path, ending with '\'
  std::string_view secondFolder;  // folder below it, ending with '\'
  bool createFolder = false;
  std::string_view year;      // 4 characters
  std::string_view month;     // 2 characters
  std::string_view day;       // 2 characters
  std::string_view locality;  // 40 characters, file-name safe
  int localityLength = 0;     // 0 to 40
  std::string_view prefix1;   // 12 characters each
  std::string_view prefix2;
  std::string_view prefix3;    // not used by MIGENSPQ
  std::string_view methodTag;  // 3 characters, e.g. "m2_"; not used by MIGENSPQ
  std::string_view extension;  // 3 characters, e.g. "xls"
  OpenFailure onFailure = OpenFailure::report;
};

int MIGENS(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units);
int MIGENSPQ(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units);
// The path of the file that MIGENS opens for `parts` (first folder + second folder + sub-folder +
// name + "." + extension), whatever the unit.
std::string perEventFilePath(const PerEventFileName& parts);
// The pieces of a per-earthquake name before its date, as MIGENS (`withThird`) or MIGENSPQ
// assemble them from the prefixes and the method tag of `parts`: a name is these pieces, then
// year_month_day_locality (cut where MIGENS cuts it).
std::string perEventNameHead(const PerEventFileName& parts, bool withThird);

struct SummaryFileName {
  std::string_view firstFolder;    // output path
  std::string_view secondFolder;   // summary folder below it
  std::string_view inputFileName;  // 300 characters
  int stemLength = 300;            // 1 to 300: characters of the input file name that enter the name
  std::string_view prefix1;
  std::string_view prefix2;
  std::string_view prefix3;
  std::string_view methodTag;
  std::string_view extension;
  OpenFailure onFailure = OpenFailure::report;
};

// The bare name of a summary file (without folder and extension).
std::string summaryBareName(const SummaryFileName& parts);
// The path of the file that MIGEN opens for `parts` (first folder + second folder + name + "." +
// extension), whatever the unit.
std::string summaryFilePath(const SummaryFileName& parts);
int MIGEN(const SummaryFileName& parts, int unit, FileUnits& units);

// The contribution of a 12-character name prefix: its characters before the first blank found
// from column 2 on.
std::string namePrefixPiece(std::string_view prefix);

}  // namespace quelt
