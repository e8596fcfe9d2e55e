#pragma once
// RunParameters: the run configuration. One record, owned by the main program for the whole run
// and passed by reference to INIT, INPUTS, PROCESS and (through its own list) OUTPLOTS.
//
// The record starts zero-filled (false, 0, blank texts). The main program then sets its own fields
// (setMainProgramDefaults), INIT gives the defaults (setDefaults), the card reader applies the
// parameter cards, and event processing keeps a few working values in it (unit numbers, counters,
// the map extent, bootstrapActive, the fault coefficients under TECSTYLE).
//
// Layout conventions:
// - Fields follow the record's documented order. The number in the comment of each field is its
//   place in that order (counted from 1); a comment elsewhere that names a field by number
//   ("place 382") means the field whose comment starts with that number. A text's capacity had a
//   place of its own after the text; here the capacity is the template argument of FixedText, so
//   those places (6, 8, 11, 13, 33, 87, 91, 101, 103, 106, 109, 111, 113, 115, 345, 365, 377, 379,
//   381, 383) have no field.
// - Types: logical -> bool, integer -> int (32-bit), double -> double, text of N -> FixedText<N>
//   (exactly N characters, blank-padded; see fixed_text.h). A text that needs a trimmed length
//   keeps it in the separate int field that follows it in the record (inputFileNameLength, ...).
// - Indexing: arrays that are numbered from 1 (table rows, card switches, counters, selected
//   dates, the elements of grouped fields) are stored zero-based: element i is [i - 1]. The named
//   indices below give the meaningful positions. The one array numbered from 0, methodEnabled
//   (methods 0 to 6), is indexed by the method number itself.
// - Units: latitudes, longitudes and angles in degrees; depths, distances, lengths and widths in
//   km; intensities in degrees of the macroseismic scale; magnitudes without unit.

#include <array>

#include "platform/fixed_text.h"
#include "platform/geo_extent.h"
#include "run/restart_file.h"

namespace quelt {

inline constexpr int kMagClassRows = 22;             // rows of the magnitude-coefficient table
inline constexpr int kMaxSelectedEvents = 2500;      // FSELECTIONF and BTSTRP "sel" dates
inline constexpr int kMethodCount = 7;               // location methods 0 to 6
inline constexpr int kMapSwitchCount = 24;           // MAPINFO and GMT card switches
inline constexpr int kBootstrapMapSwitchCount = 16;  // BMAPINFO and BGMT card switches

// Columns of magClassCoefficients: M = f(a, b, c) of a table row.
enum MagClassCoefficient : int { kMagCoefA = 0, kMagCoefB = 1, kMagCoefC = 2 };

// First index of faultStyleCoefficients (places 25 to 28): the quantity. The fault length L and
// width W follow log10(L / km) = a + b M and log10(W / km) = a + b M.
enum FaultStyleQuantity : int { kFaultLengthB = 0, kFaultLengthA = 1, kFaultWidthB = 2, kFaultWidthA = 3 };

// Second index of faultStyleCoefficients: the fault-style set chosen by eventFaultStyle.
enum FaultStyleSet : int {
  kFaultStyleOther = 0,       // set 1: any other code (repeats the card defaults)
  kFaultStyleNormal = 1,      // set 2: "NR"
  kFaultStyleThrust = 2,      // set 3: "TH"
  kFaultStyleStrikeSlip = 3,  // set 4: "SS"
};

// Positions in calibrationCounters (places 65 to 68).
enum CalibrationCounter : int {
  kCalibrationEventCount = 0,     // 65: earthquakes stored for the magnitude calibration
  kMioPairCount = 1,              // 66: M-I0 pairs stored for the magnitude calibration
  kAttCalibrationEventCount = 2,  // 67: earthquakes stored for the attenuation calibration
  kAttMioPairCount = 3,           // 68: M-I0 pairs stored for the attenuation calibration
};

// Positions in ghostscriptFormats (places 121 to 124).
enum GhostscriptFormat : int { kGsEps = 0, kGsBmp = 1, kGsJpg = 2, kGsPdf = 3 };

// Position of the "card given" flag in mapinfoSwitches, gmtSwitches and their bootstrap twins;
// switch n of the card is [n - 1].
inline constexpr int kMapCardGiven = 0;

// The element of mapinfoSwitches (the intensity points of each earthquake, ObjectSwitches) that the
// SELMAG threshold clears when a data set's magnitude is below it; only FSELECTIONF, which sets the
// per-earthquake switches anew at every data set, turns it on again, so without that card it stays off
// for the rest of the run. A resumed run takes it up as the run had it at the earthquake it resumes
// at (ProcessingPoint::thresholdMapSwitch).
inline constexpr int kThresholdMapSwitch = 7;

// Positions in resumeSwitches (places 339 to 342).
enum ResumeSwitch : int { kResumeF = 0, kResumeC = 1, kResumeG = 2, kResumeM = 3 };

// Positions in attLocParameters (places 358 to 360).
enum AttLocParameter : int {
  kAttLocLatitudeRange = 0,   // largest move of the latitude from the start, degrees
  kAttLocLongitudeRange = 1,  // largest move of the longitude from the start, degrees
  kAttLocMaxDepth = 2,        // largest depth, km (the smallest is 1 km)
};

// Positions in catalogueOptions (places 366 to 368).
enum CatalogueOption : int { kCatalogueCpti = 0, kCatalogueHypo = 1, kCatalogueHead = 2 };

// Positions in intensityRange (places 373, 374).
enum IntensityRangeIndex : int { kIntensityMin = 0, kIntensityMax = 1 };

// Positions in thresholdTags (places 376, 378, 380).
enum ThresholdTag : int { kTagMinIntensityPoints = 0, kTagMagnitude = 1, kTagDepth = 2 };

// Positions in cardLawLetters (place 382).
enum CardLawLetter : int { kAttlcoeLetter = 0, kParregrLetter = 1 };

// Positions in relDepUnits (places 393 to 398).
enum RelDepUnit : int {
  kDeprelUnit = 0,           // "DEPREL.xls"
  kRosettaHUnit = 1,         // "ROSETTAh.xls"
  kRosettaMUnit = 2,         // "ROSETTAm.xls"
  kDeprelBootstrapUnit = 3,  // "DEPREL_b.xls"
  kRosettaHBootstrapUnit = 4,
  kRosettaMBootstrapUnit = 5,
};

// One selected earthquake date (a row of singleEventDates or bootstrapEventDates).
struct EventDate {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool operator==(const EventDate&) const = default;
};

// The unit numbers of the run's files (places 206 to 335).
//
// clang-format off
//   place     field                      file                                       value
//   206       inputFile                  input file of earthquakes                  event processing (111)
//   207       dataSetScratch             scratch file the data sets are read from   event processing
//   208       sampleScratch              scratch file of the bootstrap samples      event processing
//   209       inpparm                    "inpparm.dat"                              99 (INIT)
//   210       outfull                    "outfull.dat"                              4; 64 during samples
//   211       outparm                    "outparm.dat"                              5 with COMPCOEF/COMPCATT, else 0
//   212       outlookNew                 "outlook_new.dat"                          3; 66 bootstrap twin
//   213       outsummaryNew              "outsummary_new.dat"                       7; 67 bootstrap twin
//   214       outsummary                 "outsummary.dat"                           108
//   215       outlook                    "outlook.dat"                              109
//   216       outsummaryMatlabBootstrap  "outsummary_new_MATLAB_bootstrap.dat"      70
//   217       outsummaryXls              "outsummary_new.xls"                       51; 52 bootstrap twin
//   218-247   summaryMapinfo (30)        summary MapInfo MIF/MID files of a method  export stage
//   248-279   eventMapinfo (32)          per-earthquake MapInfo MIF/MID files       export stage
//   280-305   summaryGmt (26)            summary GMT files of a method              export stage
//   306-335   eventGmt (30)              per-earthquake GMT files                   export stage
// clang-format on
struct UnitWords {
  int inputFile = 0;
  int dataSetScratch = 0;
  int sampleScratch = 0;
  int inpparm = 0;
  int outfull = 0;
  int outparm = 0;
  int outlookNew = 0;
  int outsummaryNew = 0;
  int outsummary = 0;
  int outlook = 0;
  int outsummaryMatlabBootstrap = 0;
  int outsummaryXls = 0;
  std::array<int, 30> summaryMapinfo{};
  std::array<int, 32> eventMapinfo{};
  std::array<int, 26> summaryGmt{};
  std::array<int, 30> eventGmt{};
};
static_assert(sizeof(UnitWords) == 130 * sizeof(int), "unitWords holds places 206 to 335");

struct RunParameters {
  // --- Restart and input (places 1 to 13) ---
  bool advancedMode = false;          // 1: the administrator-gated cards are accepted
  bool restartMode = false;           // 2: this run resumes an interrupted run
  int restartUnit = 0;                // 3: unit of "RESTART.DAT" (kRestartUnit, main program)
  RestartCounters restartCounters{};  // 4: counters N_EVENT..NMETHOD, indexed by RestartFile::Counter
  FixedText<500> restartHeader;       // 5: header line of "RESTART.DAT"
  FixedText<300> inputFileName;       // 7: input file of earthquakes and their data points
  int inputFileNameLength = 0;        // 9: trimmed length of inputFileName
  FixedText<200> eventFormat;         // 10: run-time format of earthquake header lines (FORMATE)
  FixedText<200> intensityFormat;     // 12: run-time format of data-point lines (FORMATI)

  // --- Magnitude table and coefficients (places 14 to 32) ---
  int magClassCount = 0;  // 14: rows of the magnitude-coefficient table in use (at most 21)
  // 15: class intensity of each row; row k covers magClassIntensity[k-1] <= I < magClassIntensity[k].
  std::array<double, kMagClassRows> magClassIntensity{};
  // 16: coefficients a, b, c of each row, [row - 1][MagClassCoefficient].
  std::array<std::array<double, 3>, kMagClassRows> magClassCoefficients{};
  double cramCoefB = 0.0;    // 17: CRAMCOEF b
  double cramCoefA = 0.0;    // 18: CRAMCOEF a
  double mI0CoefB = 0.0;     // 19: magnitude from I0, M = mI0CoefA + mI0CoefB * I0
  double mI0CoefA = 0.0;     // 20
  double lengthCoefB = 0.0;  // 21: fault length, log10(L / km) = lengthCoefA + lengthCoefB * M
  double lengthCoefA = 0.0;  // 22
  double widthCoefB = 0.0;   // 23: fault width, log10(W / km) = widthCoefA + widthCoefB * M
  double widthCoefA = 0.0;   // 24
  // 25 to 28: [FaultStyleQuantity][FaultStyleSet]; place 25 is length b of the four sets, 26
  // length a, 27 width b, 28 width a.
  std::array<std::array<double, 4>, 4> faultStyleCoefficients{};
  double headerTrailValue1 = 0.0;  // 29: written at the end of a result record; no stage sets it
  double headerTrailValue2 = 0.0;  // 30: likewise
  bool tecStyle = false;           // 31: fault coefficients follow the earthquake's fault-style set
  FixedText<2> eventFaultStyle;    // 32: fault-style code: "NR", "TH", "SS", anything else set 1

  // --- Thresholds and output switches (places 34 to 49) ---
  double boxMagnitudeMin = 0.0;       // 34: boxes only from this magnitude up (SELMAG)
  double magnitudeThreshold = 0.0;    // 35: magnitude threshold of the earthquakes processed (THRMAG)
  int minIntensityPoints = 0;         // 36: minimum number of intensity points (THRNINT)
  int azimuthMinPoints = 0;           // 37: azimuth algorithm, minimum number of points
  int azimuthMaxDecrements = 0;       // 38: azimuth algorithm, maximum number of decrements (<= 8)
  int outputLevel = 0;                // 39: 0 none, 1 normal, 2 extended, >= 3 library messages too
  bool useEventMagnitude = false;     // 40: the header magnitude is used when not 0 (USEMAG)
  bool boxesAboveMagnitude = false;   // 41: boxes only from boxMagnitudeMin up (SELMAG)
  bool outputFilesWanted = false;     // 42: folder-creation flag of the output and TEMP folders
  bool outlookWanted = false;         // 43: outlook files wanted (OUTLOOK)
  bool summaryWanted = false;         // 44: outsummary files wanted (OUTSUMM)
  bool bootstrapFilesWanted = false;  // 45: bootstrap result files wanted
  int outputFilesFormat = 0;          // 46: handed to the export stage
  int outlookFormat = 0;              // 47: 1 old-format file, 2 "_new" file only, 3 both
  int summaryFormat = 0;              // 48: 1 old-format file, 2 "_new" file only, 3 both
  int bootstrapFilesFormat = 0;       // 49: format choice of the bootstrap files

  // --- Attenuation function and calibration (places 50 to 76) ---
  bool attenuationLocation = false;                    // 50: epicentre by the attenuation function (ATTLOC)
  int attMagMinData = 0;                               // 51: minimum number of data, attenuation magnitude
  int attLocMinData = 0;                               // 52: minimum number of data, attenuation location
  bool attenuationMagnitude = false;                   // 53: magnitude by the attenuation function (ATTMAG)
  bool magTableFromCards = false;                      // 54: the magnitude table came from MAGCOEF cards
  double mIeCoefB = 0.0;                               // 55: M = mIeCoefA + mIeCoefB * Ie
  double mIeCoefA = 0.0;                               // 56
  double bilinearA0 = 0.0;                             // 57: bilinear intensity decrement a0
  double bilinearA1 = 0.0;                             // 58: a1
  double bilinearA2 = 0.0;                             // 59: a2
  std::array<double, kMagClassRows> magClassStd{};     // 60: per-row standard deviation
  std::array<double, kMagClassRows> magClassWeight{};  // 61: per-row weight (second real of a row)
  std::array<int, kMagClassRows> magClassReg{};        // 62: per-row integer
  bool computeMagCoefficients = false;                 // 63: calibrate the magnitude coefficients (COMPCOEF)
  bool computeAttCoefficients = false;       // 64: calibrate the attenuation coefficients (COMPCATT)
  std::array<int, 4> calibrationCounters{};  // 65 to 68: indexed by CalibrationCounter
  GeoExtent geoExtent;                       // 69 to 72: map extent (west, east, south, north), degrees
  double attenuationDepthCopy = 0.0;         // 73: copy of LocationData's reference depth, km
  int calibrationMinCount = 0;               // 74: minimum count of the calibrations
  int distanceWeightIntervals = 0;           // 75: number of distance-weight intervals (WGTDIS)
  bool version4 = false;                     // 76: release-4 behaviour; VERS3 clears it

  // --- Single-earthquake selection and bootstrap (places 77 to 99) ---
  int singleEventCount = 0;  // 77: number of earthquakes selected (FSELECTIONF)
  std::array<EventDate, kMaxSelectedEvents> singleEventDates{};  // 78 to 82: row i is [i - 1]
  bool bootstrapEnabled = false;                                 // 83: bootstrap resampling on (BTSTRP)
  int bootstrapSamples = 0;                                      // 84: number of bootstrap samples
  double bootstrapParameter = 0.0;                               // 85: value of the all/sel form
  FixedText<3> bootstrapOptionText;                              // 86: text of the all/sel form
  double bootstrapDataFactor = 0.0;                              // 88: samples added per data point
  int bootstrapMinData = 0;                                      // 89: minimum number of data for bootstrap
  FixedText<3> bootstrapSelection;                               // 90: "all" or "sel"
  int bootstrapEventCount = 0;  // 92: number of earthquakes selected for bootstrap
  std::array<EventDate, kMaxSelectedEvents> bootstrapEventDates{};  // 93 to 97: row i is [i - 1]
  bool bootstrapActive = false;     // 98: the bootstrap samples of the current earthquake run
  bool secondaryBootstrap = false;  // 99: bootstrap output files and plot pages (SECBTSTRP)

  // --- Plot set-up and paths (places 100 to 124) ---
  FixedText<11> percentPaletteRange;         // 100: "lll/hhh/sss" of the percentage palette; blank: built-in
  FixedText<11> anglePaletteRange;           // 102: the same for the angle palette
  bool ghostscriptGiven = false;             // 104: Ghostscript conversion wanted (SETGS)
  FixedText<200> ghostscriptCommand;         // 105: Ghostscript command
  bool gmtEnvGiven = false;                  // 107: GMT environment batch given (SETGMT)
  FixedText<200> gmtEnvBatch;                // 108: GMT environment batch file
  FixedText<200> demPath;                    // 110: path of the elevation model (PATHDEM)
  FixedText<200> basePath;                   // 112: base of all output paths (PATHCD)
  FixedText<200> outputPath;                 // 114: basePath joined with the output folder, ends in '\'
  int gmtEnvBatchLength = 0;                 // 116: trimmed length of gmtEnvBatch
  int demPathLength = 0;                     // 117: trimmed length of demPath
  int basePathLength = 0;                    // 118: trimmed length of basePath
  int outputPathLength = 0;                  // 119: trimmed length of outputPath
  bool postscriptOutput = false;             // 120: PostScript output; set by the main program
  std::array<bool, 4> ghostscriptFormats{};  // 121 to 124: by GhostscriptFormat (GSEPS..GSPDF)

  // --- Map export switches (places 125 to 205) ---
  std::array<bool, kMapSwitchCount> mapinfoSwitches{};  // 125 to 148: [0] card given, switch n [n-1]
  std::array<bool, kMapSwitchCount> gmtSwitches{};      // 149 to 172: likewise for GMT
  std::array<bool, kBootstrapMapSwitchCount> bootstrapMapinfoSwitches{};  // 173 to 188: BMAPINFO
  std::array<bool, kBootstrapMapSwitchCount> bootstrapGmtSwitches{};      // 189 to 204: BGMT
  bool appendMode = false;  // 205: append mode of the export (APPEND)

  // --- Units (places 206 to 335) ---
  UnitWords unitWords;

  // --- Methods, options and coefficients (places 336 to 400) ---
  int methodCount = 0;                             // 336: number of enabled location methods among 1 to 6
  int lastMethod = 0;                              // 337: highest enabled method number
  std::array<bool, kMethodCount> methodEnabled{};  // 338: indexed by method number 0 to 6
  std::array<bool, 4> resumeSwitches{};            // 339 to 342: by ResumeSwitch (RESUMEF, C, G, M)
  bool tempRead = false;                           // 343: intensity codes are read and converted (TEMPREAD)
  FixedText<1> tempReadOption;                     // 344: option letter of TEMPREAD, case kept
  bool bewMethod = false;                          // 346: BeW grid search for each earthquake (BEW, B&W)
  bool meepOption = false;                         // 347: MEEP card given
  bool xlsOutput = false;                          // 348: the ".xls" summary table; set by the main program
  double ellipseConfidence = 0.0;  // 349: < 1 a probability, >= 1 a multiple of the errors; <= 5
  int regressionMethod = 0;        // 350: 1 class-probability likelihood, 0 weighted least squares
  int Ierrmod = 0;                 // 351: run error code: 0 none, 1 cards or "inpparm.dat", 2 input record
  bool mussonDepth = false;        // 352: depth by the Musson (1996) method (MUSSONDEP)
  bool matlabOutput = false;       // 353: MATLAB files wanted
  bool tempFileOption = false;     // 354: temporary result files are kept in TEMP\ (TEMPFILE)
  double mussonCoef1 = 0.0;        // 355: first coefficient of the Musson depth relation
  double mussonCoef2 = 0.0;        // 356: second coefficient
  bool attLetterGiven = false;     // 357: the COMPCATT card carries a law letter
  std::array<double, 3> attLocParameters{};    // 358 to 360: by AttLocParameter (deg, deg, km)
  bool statRead = false;                       // 361: intensity statistics (STATREAD)
  bool intensityRounding = false;              // 362: intensities are rounded (ARROT)
  double intensityRoundingStep = 0.0;          // 363: rounding step, intensity degrees
  FixedText<1> intensityRoundingDirection;     // 364: '-' or blank lower, '+' higher
  std::array<bool, 3> catalogueOptions{};      // 366 to 368: by CatalogueOption (CPTI, HYPO, HEAD)
  bool azimuthVariant = false;                 // 369: azimuth variant on (AZVAR)
  double azimuthVariantValue = 0.0;            // 370: AZVAR threshold, km
  bool noPause = false;                        // 371: no waiting prompts; TRUE for the whole run
  bool excludeVolcanic = false;                // 372: volcanic earthquakes are excluded (EXCLVOLC)
  std::array<double, 2> intensityRange{};      // 373, 374: lowest and highest intensity kept
  double depthThreshold = 0.0;                 // 375: depth threshold, km (THRDEP)
  std::array<FixedText<9>, 3> thresholdTags;   // 376, 378, 380: by ThresholdTag (NImn, MWmn, DPmx)
  std::array<FixedText<1>, 2> cardLawLetters;  // 382: by CardLawLetter (ATTLCOE, PARREGR)
  int minPointsI0 = 0;                         // 384: minimum number of points for I0 (NMINXEPIM0)
  bool pqOption = false;                       // 385: intensity-point files and the PQ folder (PQMDPS)
  bool relDep = false;                         // 386: RELDEP card given
  double relDepMinDistance = 0.0;              // 387: lower distance bound, km
  double relDepMaxDistance = 0.0;              // 388: upper distance bound, km
  int relDepMinPoints = 0;                     // 389: minimum data points of the window regression
  double relDepRingWidth = 0.0;                // 390: ring width, km
  double relDepRingStep = 0.0;                 // 391: ring step parameter
  int relDepRingMinPoints = 0;                 // 392: minimum data points per ring
  std::array<int, 6> relDepUnits{};            // 393 to 398: by RelDepUnit
  bool mondrianOption = false;                 // 399: FAULT folder, ROSE and MONDRIAN files
  bool noI0 = false;                           // 400: NOI0 card given
};

}  // namespace quelt
