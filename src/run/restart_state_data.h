#pragma once
// The records of "RESTART_STATE.DAT" as the run context holds them (RunContext::restartState and
// what it is made from): the output folder, the points of the processing, the files read whole and
// the cards. The file itself, its layout, its reading back and its writes are in
// run/restart_state.h.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geo_extent.h"
#include "run/restart_file.h"

namespace quelt {

// The line counters NL_SUMN to NL_MTLB, in the order of RestartFile::Counter.
inline constexpr int kRestartLineCounters = RestartFile::NL_MTLB - RestartFile::NL_SUMN + 1;

// The earthquakes of the run as its closing messages count them: headers read, and of those the
// ones processed and the ones skipped (named in "outfull.dat").
struct EarthquakeTally {
  int read = 0;
  int processed = 0;
  int skipped = 0;
};

// Per method 0 to 6, the final solutions of the run counted so far that the closing lines tell:
// those with a fitted parameter on a bound of the fit's box or a fitted Ie above XII, and those
// with no more used data than fitted variables, whose errors and ellipses were not computed.
struct SolutionCounts {
  std::array<int, 7> onBound{};
  std::array<int, 7> withoutFreedom{};
};

// The names under which an earthquake files what it writes of its own (EventNames gives them, in
// their distinct form where an earlier earthquake of the run has them): its folder
// year_month_day_locality (file-name safe) and its date and minute YYYY_MM_DD_HH_MM. Empty for no
// earthquake. Neither holds a blank, a separator of folders or a point (run/event_names.h).
struct EarthquakeNames {
  std::string folder;
  std::string minute;
  bool empty() const { return folder.empty() && minute.empty(); }
};

// A table without a line counter of its own (the tables that a restart cuts back by the
// earthquake's number: under RESUME\ and BeW\, the depth-relation and fault tables, the
// grid-search node listing) and the lines it held. Its name is its path below the output folder as
// the run writes it ("RESUME\resume_m0.xls", "DISINT\DEPREL.xls"), or "fort.26" for the node
// listing in the working folder; it holds no blank. ProcessingPoint::listings holds the listings
// of bootstrap samples so too.
struct TableLines {
  std::string name;
  long long lines = 0;
};

// ProcessingPoint::inputLines of the end of the processing: the whole input file.
inline constexpr int kWholeInput = -1;

// What the files held at a point of the processing, and what the run had read of the input file
// before it.
struct ProcessingPoint {
  enum class Kind : char { none = 'N', earthquakeStart = 'S', processingEnd = 'E' };
  Kind kind = Kind::none;
  int eventNumber = 0;                            // N_EVENT
  std::array<int, kRestartLineCounters> lines{};  // NL_SUMN ... NL_MTLB
  int calibrationStoreLines = 0;                  // lines of "OUT_TEMP_CALIBRATION.DAT"
  EarthquakeTally earthquakes;                    // counted before the point
  SolutionCounts solutions;                       // counted before the point
  // The lines of the input file before the point: before the header of earthquake N_EVENT (and the
  // blank lines before it); the whole file (kWholeInput) at the end of the processing. With the
  // check value of their bytes (empty at no point).
  int inputLines = 0;
  std::string inputCheck;
  GeoExtent geoExtent;  // the map extent of the run
  // The seventh MAPINFO switch as event processing had it at the point (RunParameters::mapinfoSwitches
  // [kThresholdMapSwitch]): off once the SELMAG threshold cleared it at an earlier data set. A resumed
  // run takes it up there; the cards cannot give it. Empty in a point of an earlier build, which did
  // not keep it: the switch is then taken as the cards give it (written so: true keeps their value),
  // where the checks of the restart found that to be the value it had.
  std::optional<bool> thresholdMapSwitch;
  // The start of an earthquake: the names of its files, which the earthquake makes after the point
  // (a restart that processes it again removes them first).
  EarthquakeNames names;
  // The tables without a line counter of their own that held lines, in the order the run counts
  // them; a table missing here held none.
  std::vector<TableLines> tables;
  // The listings of bootstrap samples that the earthquakes before the point wrote (the export
  // draws the bootstrap pages from them), each with the lines written, in the order written: the
  // first `listingLines` lines of "RESTART_LISTINGS.DAT", one a listing, and the check value of
  // those lines (empty at no point). `listings` holds them once they are read back: a resume reads
  // those of the point it resumes at. A name is the listing's path below the output folder as the
  // run writes it (the histogram folder, the earthquake's folder, the file), which holds no blank.
  long long listingLines = 0;
  std::string listingCheck;
  std::vector<TableLines> listings;
  int lineCount(RestartFile::Counter counter) const { return lines[counter - RestartFile::NL_SUMN]; }
  long long tableLines(std::string_view name) const {
    for (const TableLines& table : tables) {
      if (table.name == name) return table.lines;
    }
    return 0;
  }
};

// A table without a line counter of its own as the run counts its lines: its name (TableLines),
// the unit it is written through, and the lines it held before the run wrote to it through that
// unit (none in a new run: the run writes its tables from their start; a resumed run goes on from
// the lines of the point it resumes at, which the checks of the restart found in it). With the
// records the unit has written since it was opened, the lines it holds.
struct TableTally {
  std::string name;
  int unit = 0;
  long long linesBefore = 0;
};

// What a card's handler keeps of a line that it reads in the place of a row (MAGCOEF, the lines of
// a selection block): the values that it reads there, in their columns, with the words that it reads
// (control/card_reader.h, keptFurtherLine); nothing when the line does not read so.
using RowReading = std::optional<std::string> (*)(std::string_view line);

// A line of "inpparm.dat" that the card reader's second pass read: its number and, for a card, its
// first 200 columns, for a row of a card (MAGCOEF, a selection's date lines) the values it read in
// their columns, trailing blanks trimmed; a line that is not a card, or a row that does not read, is
// kept by its number alone (`textKept` false), with no text. A row has its reading (`row`), by which
// the restart compares it with a row that an earlier build kept as read, notes after its values
// included.
struct CardLine {
  int number = 0;
  std::string text;
  bool textKept = true;
  RowReading row = nullptr;
};

// A file that the run reads whole before its earthquakes, as the run found it when it began: its
// path as the program opens it and the check value of its bytes (empty: the file was not there, or
// could not be read).
struct FileCheck {
  std::string path;
  std::string value;
};

struct RestartState {
  // The output folder of the run as its cards give it: base path and output folder.
  RestartFolderLine basePath;
  RestartFolderLine outputFolder;
  std::array<ProcessingPoint, 2> points;  // the earlier one first
  std::vector<FileCheck> files;
  std::vector<std::string> cards;
};

}  // namespace quelt
