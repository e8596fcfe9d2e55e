#pragma once
// The working state of event processing (PROCESS and the stages it runs), one record per level:
//
//   ProcessSetup      values fixed once before the first earthquake (ellipse scales, saved map
//                     switches, the exclusion list, the scratch-record formats, ...);
//   RestartProgress   the position in the input file and the line counters of "RESTART.DAT";
//   EventWork         the current earthquake: header, its data points, id, counts, texts, the
//                     method-0 solution that later methods start from;
//   PassState         the method loop and the pass / data-set flags (final pass, samples
//                     running, saved state) that replace the jumps of a flat driver;
//   DataSetState      the current data set: its selected points and its location cells;
//   SampleReplicates  the per-sample values of the bootstrap samples of a method pass;
//   ProcessWork       all of the above plus the records handed to the summary tables, the
//                     reference catalogue and the line buffer, owned by PROCESS for one run and
//                     passed by reference to every stage. The attenuation location's shared
//                     record is RunContext::location.
//
// Missing values follow the program's convention: 999 for a value that is not there, a value
// being present when it is below 998. Units: degrees for angles and coordinates, km for
// distances and depths, intensity degrees for intensities.

#include <array>
#include <optional>
#include <string>

#include "calibration/reference_catalogue.h"
#include "methods/epcsea.h"
#include "methods/errors.h"
#include "methods/pchisq.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "processing/result_cells.h"
#include "run/earthquake_selection.h"
#include "run/location_data.h"
#include "run/run_parameters.h"
#include "summary/result_records.h"

namespace quelt {

class SampleFits;

// --- Limits ---
inline constexpr int kMaxBootstrapSamples = 5000;  // samples of one method pass
inline constexpr int kMaxReferenceEvents = 10000;  // events of the per-event reference table (HEAD)
inline constexpr int kMaxExcludedEvents = 1000;    // ids of the NOMARE list
inline constexpr int kInputRecordLength = 1000;    // a record of the input and scratch files

// The header of a data set in the scratch files, and of the earthquake as read from the input file
// (the instrumental hypocentre only from the input file, with the 14-item header list).
struct EventHeader {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string locality = std::string(40, ' ');     // for a bootstrap sample: its tag "B.nnnnn_..."
  double magnitude = 0.0;                          // first reference magnitude (MWr)
  int dataCount = 0;                               // data points that follow the header
  std::string localityTail = std::string(7, ' ');  // blank, or characters 33-39 of a sample's locality
  double magnitudeError = 0.0;                     // 0 in the input means none; read back as 999
  double epicentralIntensity = 0.0;
  std::string magnitudeType = std::string(4, ' ');  // type of the first reference magnitude
  double magnitude2 = 0.0;                          // second reference magnitude (MaWr)
  double magnitude2Error = 0.0;
  std::string magnitude2Type = std::string(4, ' ');
  double instLatitude = kMissing;  // instrumental hypocentre (Inst), degrees and km
  double instLongitude = kMissing;
  double instDepth = kMissing;
};

// The date and time by which the selection cards list an earthquake (run/earthquake_selection.h).
inline EventDate selectionDate(const EventHeader& h) { return {h.year, h.month, h.day, h.hour, h.minute}; }

// Data points (MDPs): latitude, longitude, intensity and a 20-character locality each.
struct DataPoints {
  DataPoints() { locality.fill(std::string(20, ' ')); }
  int count = 0;
  std::array<double, kMaxDataPoints> latitude{};
  std::array<double, kMaxDataPoints> longitude{};
  std::array<double, kMaxDataPoints> intensity{};
  std::array<std::string, kMaxDataPoints> locality;
};

// Zone flags of a point against the three zone groups, and their letters ("T"/"F", blank until
// computed).
struct ZoneFlags {
  bool inSea = false;        // outside every zone of the EU Nations group
  bool inCountry = false;    // inside a zone of the country group
  bool inCatalogue = false;  // inside a zone of the catalogue-area group
};
struct ZoneLetters {
  char inSea = ' ';
  char inCountry = ' ';
  char inCatalogue = ' ';
  std::string text() const { return std::string{inSea, inCountry, inCatalogue}; }
};

// --- Run-wide values fixed before the first earthquake ---

// The record formats of the two scratch files: the header of a data set and a data point. The
// event copy and the bootstrap samples are written and read back with them.
struct ScratchFormats {
  ScratchFormats();
  Format header;  // 17 items: id, date and time, locality, magnitude, count, tail, errors, types
  Format point;   // latitude, longitude, intensity, locality
};

// Counts of the data points of the whole input file per intensity class (STATREAD).
struct IntensityStatistics {
  static constexpr int kSlots = 27;      // 0..24: k/2; 25: 4.6; 26: any other value (shown as 0.1)
  static constexpr int kCenturies = 22;  // years 0 to 2199
  std::array<double, kSlots> classValue{};
  std::array<int, kSlots> total{};
  std::array<std::array<int, kSlots>, kCenturies> byCentury{};
};

// The per-event map switches that the data-point selection switches off and back on.
struct SavedMapSwitches {
  std::array<bool, kMapSwitchCount> mapinfo{};
  std::array<bool, kMapSwitchCount> gmt{};
  std::array<bool, kBootstrapMapSwitchCount> bootstrapMapinfo{};
  std::array<bool, kBootstrapMapSwitchCount> bootstrapGmt{};
};

// One row of the magnitude comparison written at the end of the run.
struct ComparisonRow {
  double sum = 0.0;
  double sumSquares = 0.0;
  int count = 0;
};
enum ComparisonRowIndex : int {
  kAttenRadii = 0,   // "Atten-Radii  "
  kAtten1Radii = 1,  // "Atten1-Radii "
  kAttenAtten1 = 2,  // "Atten-Atten1 "
  kIntNewClas = 3,   // "Int New-Clas "
  kMagNewClas = 4,   // "Mag New-Clas "
};
using MagnitudeComparison = std::array<ComparisonRow, 5>;

struct ProcessSetup {
  double ellipseScale2D = 0.0;      // scale of the horizontal error ellipse (from ELLIPCL)
  double ellipseScale3D = 0.0;      // scale of the error ellipsoid
  int bootstrapBaseSamples = 0;     // BTSTRP sample count as the cards left it
  double volcanicLatitude = 37.73;  // centre of the EXCLVOLC exclusion, degrees
  double volcanicLongitude = 15.0;
  double volcanicRadius = 25.0;  // km
  int excludedCount = 0;         // ids of the NOMARE list
  std::array<int, kMaxExcludedEvents> excludedIds{};
  SavedMapSwitches savedMapSwitches;
  IntensityStatistics statistics;
  ScratchFormats scratch;
  // The run-time formats of the input file (FORMATE, FORMATI); empty when the text is not a usable
  // format, so that the first record read with it takes the record-error exit.
  std::optional<Format> eventFormat;
  std::optional<Format> intensityFormat;
  ChiSquareData chiSquare;
};

// --- Position in the input file and the line counters of "RESTART.DAT" ---
struct RestartProgress {
  int eventNumber = 0;             // header records read (continued from N_EVENT - 1 after a restart)
  int linesRead = 0;               // LN_REST: records read from the input file
  bool firstCounterBlock = false;  // the counter line has been written once in this run
  RestartCounters counters{};      // the 20 counters as last written
  RestartCounters added{};         // what the latest counter line added to the line counters
};

// --- The current earthquake ---
struct EventWork {
  // The header as read from the input file in the method-0 pass, then overwritten by the header
  // record of every data set read back from a scratch file (a bootstrap sample carries its tag as
  // locality, and after the selection dataCount is the number of points kept).
  EventHeader header;
  std::string headerRecord;  // the header line as read from the input file
  int eventId = 0;           // N_EVENT: equals eventNumber once the earthquake passes the filters
  int eventDataCount = 0;    // N_DATA: data points the header announces
  int usableDataCount = 0;   // data points the method-0 copy found usable
  int rejectedDataCount = 0;
  int lastMethodZeroUsed = 0;                           // data points kept by the last data set of method 0
  DataPoints points;                                    // the earthquake's data points as read by the copy
  std::string localityFileName = std::string(40, ' ');  // file-name-safe locality (EPILOCNAME)
  int localityFileNameLength = 0;
  std::string yearText = "0000";  // date texts for file names
  std::string monthText = "00";
  std::string dayText = "00";
  std::string hourText = "00";
  std::string minuteText = "00";
  std::string minuteTagSuffix;  // "_evN" after the minute in the PQ and DISINT names of a later
                                // earthquake of the same date and minute (EventNames), else empty
  ZoneFlags instrumentalZones;  // of the instrumental epicentre (POLY)
  ZoneLetters instrumentalLetters;
  bool methodZeroMissing = false;  // the method-0 epicentre of the event is missing
  // Method-0 solution of the event: the start of methods 1 to 6.
  double methodZeroLatitude = kMissing;
  double methodZeroLongitude = kMissing;
  double methodZeroIntensity = kMissing;
  double methodZeroMaxIntensity = kMissing;
  double m0MomentMagnitude = 0.0;  // moment magnitude of the latest method-0 data set
  double m0MagnitudeFromI0 = 0.0;  // magnitude from I0 of the latest method-0 data set
  // For the count of the closing messages: the header was read, the input lines read with it, and
  // the earthquake was left without being processed (a skip report, an exclusion, no data point).
  bool headerRead = false;
  int linesAtHeader = 0;
  bool skipped = false;
  // The writers that the selection cards leave on for the earthquake of the date `selectionOf`
  // (eventSelection).
  EarthquakeSelection selection;
  std::optional<EventDate> selectionOf;
};

// The writers that the selection cards leave on for the earthquake of `event`'s header, found once
// for the data sets of one date (a bootstrap sample's header has the date of its earthquake).
inline EarthquakeSelection eventSelection(const RunParameters& run, EventWork& event) {
  const EventDate date = selectionDate(event.header);
  if (event.selectionOf != date) {
    event.selection = earthquakeSelection(run, date);
    event.selectionOf = date;
  }
  return event.selection;
}

// --- Method loop and pass / data-set flags ---

// The three flags that decide what a data set is; a later method pass starts from the copy saved
// at the first bootstrapped pass of the event.
struct SavedDataSetState {
  bool finalPass = true;
  bool bootstrapActive = false;
  bool samplesRunning = false;
};

struct PassState {
  int methodIndex = -1;  // m: -1 before the first pass, 0..6 in the passes, 7 at the end
  int outputMethod = 0;  // method of the pass being computed
  std::string methodTag = "m0_";
  int methodsMet = 0;  // enabled methods met so far in the event
  bool anyMethodEnabled = false;
  bool copyPending = true;        // the first pass above 0 still has to copy the event
  bool resamplingPending = true;  // the first pass above 0 still has to resample
  bool resumeNow = false;         // RESUMEC and this is the pass of lastMethod
  // The data set: the observed data of the method (finalPass), or a bootstrap sample
  // (RunParameters::bootstrapActive and samplesRunning, finalPass false).
  bool finalPass = true;
  bool samplesRunning = false;
  bool bootstrapSkipped = false;  // too few usable data points for bootstrap
  SavedDataSetState saved;
  int sampleNumber = 0;           // sample 1.. while samples run, the event id otherwise
  int readUnit = kEventCopyUnit;  // scratch unit the data sets are read from
  int sampleUnit = kSampleUnit;   // scratch unit of the bootstrap samples
  std::string bootstrapSizeText = "    -";
};

// Location results of a data set (preset to missing before each location).
struct LocationCells {
  double latitude = kMissing;
  double longitude = kMissing;
  double latErrorDeg = kMissing;
  double lonErrorDeg = kMissing;
  double latErrorKm = kMissing;
  double lonErrorKm = kMissing;
  double depth = kMissing;
  double depthError = kMissing;
  double intensity = kMissing;  // Ie
  double intensityError = kMissing;
  double maxIntensity = kMissing;
  int usedCount = 0;
  double stdDev = kMissing;  // rms of the intensity residuals
  double gap = kMissing;
  double gapBegin = kMissing;
  double gapEnd = kMissing;
  double nearestDistance = kMissing;
  Matrix7 covariance{};
  // Error ellipsoid (major, medium, minor): semi-axis km, azimuth, plunge.
  std::array<double, 3> ellipsoidAxis{kMissing, kMissing, kMissing};
  std::array<double, 3> ellipsoidAzimuth{kMissing, kMissing, kMissing};
  std::array<double, 3> ellipsoidPlunge{kMissing, kMissing, kMissing};
  double ellipsoidEccentricity = kMissing;
  // Horizontal error ellipse.
  double ellipseMajor = kMissing;
  double ellipseMajorAzimuth = kMissing;
  double ellipseMinor = kMissing;
  double ellipseMinorAzimuth = kMissing;
  double ellipseEccentricity = kMissing;
  double attenuationA = kMissing;  // coefficients used with their errors
  double attenuationAError = kMissing;
  double attenuationB = kMissing;
  double attenuationBError = kMissing;
  double dataMagnitudeMean = 0.0;  // magnitudes of the single data points (methods 1 to 6)
  double dataMagnitudeStd = kMissing;
  double dataMagnitudeTrimmed = 0.0;
  double dataMagnitudeTrimmedStd = kMissing;
  double magnitudeFromI0 = 0.0;  // mI0CoefB * Ie + mI0CoefA (method 0), 0 above 9.99
  int parameterCount = 0;        // model parameters of the fit
  BoundsReached fitBounds;       // fitted parameters that ended on a bound of the fit's box
  int fitVariables = 0;          // variables of the fit: the model parameters, and sigma when fitted
  bool withoutFreedom = false;   // used data not above fitVariables: no errors, no ellipses
  int status = 0;                // 0 not located, 2 located
  char codeLetter = ' ';         // 'b' barycentre, 'a' attenuation function
};

struct DataSetState {
  DataPoints points;       // the data points kept by the selection (count = N_USED)
  int announcedCount = 0;  // data points the data-set header announces
  bool epicentreMissing = true;
  bool attenuationPermitted = false;  // methods 1 to 6 may locate this data set
  bool circleFlag = true;             // no box for this data set (set by the azimuth stage)
  ZoneFlags zones;                    // of the computed epicentre
  ZoneLetters zoneLetters;
  double depthCell = 0.0;  // depth result cell (starts at the preset depth)
  LocationCells location;
};

// Values of the bootstrap samples of a method pass, indexed by the sample number (1..5000; entry
// 0 unused). The method loop head sets every entry to 999.
struct SampleReplicates {
  SampleReplicates() { clear(); }
  void clear() {
    for (auto* series : {&latitude, &longitude, &depth, &magnitude, &faultLength, &faultWidth, &intensity,
                         &azimuth, &momentMagnitude, &magnitudeFromI0, &meanMagnitude, &trimmedMagnitude,
                         &ieMagnitude, &attenuationMagnitude, &attenuationTrimmedMagnitude, &spare}) {
      series->fill(kMissing);
    }
  }
  using Series = std::array<double, kMaxBootstrapSamples + 1>;
  // Feed the bootstrap summary of the pass.
  Series latitude, longitude, depth, magnitude, faultLength, faultWidth, intensity, azimuth;
  // Feed the magnitude spreads (MM, MT, MMA, MTRA, MTA, MM2, MTR2, MT2).
  Series momentMagnitude, magnitudeFromI0, meanMagnitude, trimmedMagnitude, ieMagnitude, attenuationMagnitude,
      attenuationTrimmedMagnitude, spare;
};

// The data points the bootstrap samples of an earthquake are drawn from: the population of the
// method-0 pass (P0 points) and that of the first pass above 0 (methods 1 to 6), with the uniform
// numbers of one sample.
struct BootstrapPopulation {
  DataPoints methodZero;
  DataPoints later;
  std::array<double, kMaxDataPoints> uniform{};
};

// The spread of the bootstrap samples of a method pass, summarised at the end of its samples and
// read by its final pass (latitude and longitude spreads in km). 999 when missing.
struct BootstrapQuantity {
  double mean = kMissing;
  double spread = kMissing;
  int count = 0;
};
struct BootstrapSummary {
  BootstrapQuantity latitude, longitude, depth, magnitude, faultLength, faultWidth, intensity, azimuth;
  double azimuthAxialMean = kMissing;
  double azimuthAxialSpread = kMissing;
  int solutionCount = 0;  // largest count retained among latitude, longitude and depth
  int sampleCount = 0;    // samples of the pass that were summarised (their sample numbers 1..n)
  void clear() { *this = BootstrapSummary{}; }
};

// Everything PROCESS keeps for one run.
// An earthquake of the input file as the messages about its records name it.
struct EarthquakeInInput {
  int headerLine = 0;      // the line of its header; 0 when there is none
  int announced = 0;       // the data points that its header announces
  int blankPointLine = 0;  // the first blank line read as one of its data points; 0 when none was
};

struct ProcessWork {
  ProcessSetup setup;
  RestartProgress progress;
  EventWork event;
  PassState pass;
  DataSetState dataSet;
  SampleReplicates replicates;
  BootstrapPopulation population;
  BootstrapSummary bootstrap;
  MagnitudeComparison comparison{};
  // The records handed to the summary tables, preset per earthquake.
  EventIdentity identity;
  MethodResults results;
  ReferenceMagnitudes referenceMagnitudes;
  ReferenceLocations referenceLocations;
  BeWSolution bew;
  ReferenceCatalogue catalogue;  // the reference catalogues (RESUMEM) and, with HEAD, the headers
  EpcseaWork epcseaWork;         // work arrays of the attenuation-function location
  // The locations of the bootstrap samples fitted ahead (sample_fits.h), owned by PROCESS; none:
  // the driver reads and locates every sample itself.
  SampleFits* sampleFits = nullptr;
  ResultChainState chain;  // the cells of the result chain (result_cells.h)
  std::string inputRecord = std::string(kInputRecordLength, ' ');  // the last record read
  int inputRecordLine = 0;  // its line in the input file; 0 for a record of a scratch file
  // Why the last record of the input file was refused (empty for a record of a scratch file).
  std::string inputRecordFault;
  EarthquakeInInput lastEarthquake;  // the last header taken from the input file
};

// How a stage of the driver ends: go on, leave the earthquake (the event loop reads the next
// one), the end of the input file (the normal end of processing), or an input record that cannot
// be read (the record-error exit).
enum class Flow { next, endEvent, endOfInput, recordError };

// Data sets whose results go to the normal tables and "OUT_TEMP.DAT".
inline bool normalOutput(const PassState& pass, const RunParameters& run) {
  return pass.finalPass || !run.bootstrapEnabled;
}
// Bootstrap samples whose rows go to the bootstrap twins of the tables.
inline bool sampleOutput(const PassState& pass, const RunParameters& run) {
  return run.bootstrapEnabled && run.secondaryBootstrap && !pass.finalPass;
}
// A bootstrap sample (not the observed data).
inline bool isBootstrapSample(const PassState& pass, const RunParameters& run) {
  return run.bootstrapActive && !pass.finalPass;
}

}  // namespace quelt
