#pragma once
// RunContext: every piece of shared state of one run. The main program creates one and passes it
// by reference to each stage (INIT, INPUTS, PROCESS, COMPCO, COMPCN, OUTPLOTS and their callees);
// nothing of a run lives in a global or a function-local static.
//
// Later subsystems add their shared records here (location data, calibration data, reference
// catalogues, ...), each as one member named after its record.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/admin_gate.h"
#include "platform/check_value.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/numerical_library.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "run/attenuation_calibration_data.h"
#include "run/box_corners.h"
#include "run/calibration_data.h"
#include "run/card_text.h"
#include "run/coefficient_sets.h"
#include "run/earthquake_files_watch.h"
#include "run/event_names.h"
#include "run/held_comments.h"
#include "run/likelihood_data.h"
#include "run/location_data.h"
#include "run/output_folders.h"
#include "run/restart_file.h"
#include "run/restart_state_data.h"
#include "run/run_parameters.h"
#include "run/zone_table.h"

namespace quelt {

// How "outfull.dat" and the cumulative output files are opened: status "unknown" always; access
// "sequential" in a new run and "append" when the run resumes an interrupted one.
struct OpenMode {
  OpenStatus status = OpenStatus::Unknown;
  OpenAccess access = OpenAccess::Sequential;
};

// Units of the result files that are not in RunParameters::unitWords, set when the files are
// opened (0: not opened).
struct ResultFileUnits {
  int matlabPqUnit = 0;           // "MATLAB_PQ.DAT", kMatlabPqUnit with MATLAB
  int tempResultUnit = 0;         // "OUT_TEMP.DAT", kTempResultUnit
  int tempBootstrapUnit = 0;      // "OUT_TEMP_BOOTSTRAP.DAT", kTempBootstrapUnit with SECBTSTRP
  int roseUnit = 0;               // "ROSE.xls", kRoseUnit with MONDRIAN
  int mondrianUnit = 0;           // "MONDRIAN.xls", kMondrianUnit with MONDRIAN
  int roseBootstrapUnit = 0;      // bootstrap twin of "ROSE.xls" (a sink), kRoseBootstrapUnit
  int mondrianBootstrapUnit = 0;  // bootstrap twin of "MONDRIAN.xls" (a sink), kMondrianBootstrapUnit
  // Units of the named cumulative files, positioned where the run goes on writing them: at their
  // start in a new run, at their cut-back point in a restarted one. Each file is cut there before
  // event processing records its first counters (control/cumulative_files.h).
  std::vector<int> cumulativeUnits;
};

// The card errors that the card reader reported, as the console showed them: per report the line of
// "inpparm.dat" (0 when the error is of several cards together) with its text (a card's only, which
// the test of a card alone makes: none for a line that is not a card or a row of one, never shown),
// and the first console line of the report; and the console line after the last report. A restart
// that refuses the cards names them so.
struct CardErrorReport {
  int line = 0;
  std::optional<CardText> text;
  std::size_t firstConsoleLine = 0;
};
struct CardErrorReports {
  std::vector<CardErrorReport> reports;
  std::size_t consoleLinesAfter = 0;
  // A report of the card line `card` that begins at the next line of `console`.
  void note(const Console& console, int line, CardText card) {
    reports.push_back({line, std::move(card), console.linesShown()});
  }
  // The same for a line that is never shown (not a card: a row of a card, a line that no card takes,
  // one that could be the administrator password), or for the cards together (`line` 0).
  void noteUnshown(const Console& console, int line) {
    reports.push_back({line, std::nullopt, console.linesShown()});
  }
};

// The line of "inpparm.dat" of each date of the selection cards, row by row as RunParameters keeps
// the dates (0: a row that no date line of the card reading filled). The notes on dates that match
// no earthquake name them by it (processing/selection_date_notes.h).
struct SelectionDateLines {
  std::array<int, kMaxSelectedEvents> single{};     // of singleEventDates (FSELECTIONF)
  std::array<int, kMaxSelectedEvents> bootstrap{};  // of bootstrapEventDates (the block of BTSTRP "sel")
};

struct RunContext {
  RunContext(Console& console, const std::filesystem::path& workingFolder)
      : console(console), units(workingFolder) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  Console& console;  // standard input and output of the run
  FileUnits units;   // every file of the run, by unit number, relative to the working folder
  // The administrator setting that the card reader reads: the installed one; only the test entry
  // points of the main program name another.
  std::filesystem::path adminSettingFile = installedAdminSettingPath();

  RunParameters params;             // the run configuration
  OutputFolders folders;            // folder names of the output tree
  RestartFile restart;              // "RESTART.DAT" as last read or written
  RestartState restartState;        // "RESTART_STATE.DAT" as last read or written
  std::vector<CardLine> cardLines;  // the lines the card reader's pass 2 read
  CardErrorReports cardErrors;      // the card errors reported
  // The lines of the dates of the selection cards.
  SelectionDateLines selectionDateLines;
  // The card copy of a calibration run is held in a private scratch file until the run writes it
  // to "outparm.dat" (control/inputs.h).
  bool cardCopyHeld = false;
  // The comments of that copy held with their words until the copy is written
  // (control/comment_copy.h).
  HeldComments heldComments;
  // The check of the administrator setting's hash that the card reader hands to the setting
  // (checkAdminHash when null); only tests hand in another.
  AdminHashVerifier adminHashVerifier = nullptr;
  // The errno value of a scratch file of the card copy that could not be made (0: none), which the
  // checks at the start of the run refuse (control/start_checks.h).
  int cardCopyScratchError = 0;
  // "RESTART.DAT" was made by the restart step of this run, where no file stood: a run refused by
  // the checks at its start removes it again (control/start_checks.h).
  bool restartFileMade = false;
  // The input file read for the check values of its lines before each earthquake that
  // "RESTART_STATE.DAT" records (none: no check value is recorded).
  std::unique_ptr<LeadingLinesCheck> inputFileCheck;
  int calibrationStoreLines = 0;                          // lines of "OUT_TEMP_CALIBRATION.DAT"
  std::chrono::steady_clock::time_point lastRestartSync;  // when it last reached the disk
  OpenMode openMode;                                      // how the cumulative files are opened
  ResultFileUnits resultUnits;                            // units of the result files outside unitWords
  CoefficientSets catalogueCoefficientSets;               // regression-law sets E and S
  BilinearData bilinear;                                  // bilinear intensity decrement
  LocationData location;                        // attenuation-function location: law and data points
  CalibrationData calibration;                  // what processing keeps for the magnitude calibration
  AttenuationCalibrationData attenuationStore;  // what STORCOA keeps for the attenuation calibration
  LikelihoodData likelihood;                    // attenuation calibration work data
  NumericalLibrary numerics;                    // error handling and output unit of the numerics
  UniformRandom random;                         // uniform random numbers of the bootstrap
  // Set only by the test entry point mainProgramSeededPerEarthquake: the bootstrap's generator
  // starts afresh at each earthquake from this seed and the earthquake's number.
  std::optional<std::uint32_t> earthquakeSeed;
  // At a restart: the latest box of the result blocks kept (its dip, 0 until the first box of the
  // run, and its corners), which event processing takes over.
  struct {
    double dip = 0.0;
    BoxCorners corners;
  } resumedBox;
  ZoneTable zones;        // zone polygons (the file name of the POLY card)
  EventNames eventNames;  // per-earthquake folder and file names used in the run
  // Told as event processing begins each earthquake and as the export reaches each one: the main
  // program removes there what an earlier run left under the names of the earthquake before (in the
  // processing), and looks at what it left under the names of this one
  // (control/restart_earthquake_files.h). None in the tests of a stage alone.
  std::unique_ptr<EarthquakeFilesWatch> earthquakeFilesWatch;
  // What an earlier run left under the names of the earthquakes that the run writes, that the run
  // has not opened yet since it looked (control/restart_earthquake_files.h).
  LeftFiles leftFiles;
  // Per method 0 to 6: final solutions of the run (a resumed run starts from the counts of the
  // point it resumes at) with a fitted parameter on a bound of the fit's box or a fitted Ie above
  // XII; the closing lines tell them.
  std::array<int, 7> solutionsOnBound{};
  // Per method 1 to 6, counted alike: final solutions with no more used data than fitted
  // variables, whose errors and ellipses were not computed.
  std::array<int, 7> solutionsWithoutFreedom{};
  // The two counts above at the point a resumed run resumes at (zero in a new run): what it
  // counted itself is the difference.
  SolutionCounts solutionsAtResume;
  EarthquakeTally earthquakes;  // counted by event processing
  // The tables without a line counter of their own that the cards give, whose lines each point of
  // "RESTART_STATE.DAT" records (set once their files are cut back, before event processing).
  std::vector<TableTally> tableTallies;
  // The listings of bootstrap samples that event processing has written since the last point of
  // "RESTART_STATE.DAT", each with its lines, in the order written: the next point adds them to
  // "RESTART_LISTINGS.DAT" (ProcessingPoint::listings).
  std::vector<TableLines> sampleListings;
  // The listings that "RESTART_LISTINGS.DAT" holds (those of the point a resumed run resumes at, then
  // its own): their number, and the digest of their lines, whose value each point records.
  struct {
    long long lines = 0;
    CheckValueDigest digest;
  } recordedListings;
};

// The folder of the files of the input (the input file, intcor.txt, the reference catalogues), as
// PATHCD and INPFOLDER place it (inputFolderPath).
inline std::string inputFolderPath(const RunContext& ctx) {
  return inputFolderPath(ctx.params.basePath.head(ctx.params.basePathLength),
                         ctx.folders.inputFolder.text.head(ctx.folders.inputFolder.length));
}

}  // namespace quelt
