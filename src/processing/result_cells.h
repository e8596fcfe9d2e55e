#pragma once
// The cells of the result chain of a data set (everything that follows the location): the data
// points' distances and azimuths, the isoseismal classes, the depth and magnitude values, the fault
// dimensions, azimuth and box, the bootstrap ellipses, the intensity-distance regressions, the row
// texts and the run-long work records of the chain (grid search, summary writer, record formats).
//
// They are members of ProcessWork (event_state.h) like the other levels of the driver's state.
// Lifetimes differ per group and are noted on each: "per data set" values are preset by
// presetDataSetCells before the chain runs, "per earthquake" values by presetEventCells at the
// head of every earthquake, "run" values live from the first earthquake to the end of the run.
//
// Missing values: 999 (a value is present below 998); magnitudes 0 for "none". Units: degrees
// for coordinates and angles, km for distances, lengths and depths, intensity degrees.

#include <array>
#include <cmath>
#include <string>

#include "methods/box.h"
#include "methods/depthcompute.h"
#include "methods/disint.h"
#include "methods/mvarcov.h"
#include "methods/sbew.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "processing/temp_record_formats.h"
#include "run/location_data.h"
#include "summary/result_records.h"
#include "summary/resume.h"

namespace quelt {

// An error ellipsoid as the rows and records write it: axis, azimuth and plunge of the largest,
// the middle and the smallest axis in turn.
inline std::array<double, 9> ellipsoidTriples(const std::array<double, 3>& axis,
                                              const std::array<double, 3>& azimuth,
                                              const std::array<double, 3>& plunge) {
  std::array<double, 9> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    out[3 * i] = axis[i];
    out[3 * i + 1] = azimuth[i];
    out[3 * i + 2] = plunge[i];
  }
  return out;
}

inline constexpr int kClassSlots = 22;          // slots of the isoseismal class arrays
inline constexpr int kReplicateSlots = 5001;    // per-sample arrays, entries 1 to 5000 used
inline constexpr int kDisIntAnalysisSlots = 8;  // analysis numbers 0 to 7 (7 = instrumental centre)

// Distances and axial azimuths of the selected data points from the computed epicentre (per data
// set; a data set without a solution keeps those of the last data set that had one).
struct PointGeometry {
  std::array<double, kMaxDataPoints> distance{};  // km
  std::array<double, kMaxDataPoints> azimuth{};   // axial azimuth -90..90; 999 at distance 0
  AzimuthRange range;                             // smallest and largest azimuth of the data set
  // The terms of the fault azimuth (azimuthTerms) of the points with an azimuth, when they were
  // computed with the distances; otherwise the fault azimuth computes them.
  bool withAzimuthTerms = false;
  std::array<double, kMaxDataPoints> cubeRootDistance{};
  std::array<double, kMaxDataPoints> sinDoubled{};
  std::array<double, kMaxDataPoints> cosDoubled{};
};

// Isoseismal classes of the data set, slot k for row k of the magnitude-class table.
struct IsoseismalClasses {
  std::array<double, kClassSlots> radius{};             // trimmed mean distance of the class, 0 for none
  std::array<int, kClassSlots> count{};                 // data points of the class (with a radius)
  std::array<int, kClassSlots> countBelowIe{};          // of them with an intensity below Ie
  std::array<double, kClassSlots> magnitude{};          // class magnitude of MAGNIT / MAGNI1
  std::array<double, kClassSlots> spread{};             // class spread of MAGNIT / MAGNI1 (work)
  std::array<double, kClassSlots> sigma{};              // 1 / sqrt(n), only under COMPCOEF
  std::array<double, kClassSlots> storedWeight{};       // 1 / sigma^2 of a class the calibration kept
  std::array<double, kClassSlots> relationWeight{};     // W columns of the plain DEPREL rows
  bool radiusFound = false;                             // some class got a radius
  bool calibrationClassFound = false;                   // some class with a radius has enough points below Ie
  std::array<double, kMaxDataPoints> classDistances{};  // work: distances of one class
  std::array<double, kMaxDataPoints> sorted{};          // work of the trimmed mean
};

// Depth method, magnitudes and their codes.
struct MagnitudeCells {
  // Depth from the isoseismal radii (per data set).
  double depthMethodDepth = kMissing;
  double depthMethodUncertainty = kMissing;
  double depthMethodRms = kMissing;
  DepthData depthData;  // work record of DEPTHCOMPUTE
  // The working and finally the used magnitude of the data set.
  double magnitudeUsed = 0.0;
  double magnitudeUsedError = kMissing;
  double magnitudeUsedRadiiUncertainty = kMissing;
  double radiiMagnitudeUncertainty = kMissing;  // MAGNI1 only
  int radiiUsedCount = 0;
  char radiiMagnitudeCode = ' ';  // 'n' MAGNI1, 'o' MAGNIT
  char magnitudeCode = ' ';       // n, o, i (from Ie), a (attenuation), s (header), blank
  bool atnMagnitudeAvailable = false;
  double magnitudeFromI0Check = 0.0;  // magnitude from Ie of methods 1 to 6
  // Magnitude of the data set's epicentral intensity (mIeCoef relation, methods 1 to 6).
  double ieMagnitude = 0.0;
  double ieMagnitudeUncertainty = kMissing;
  // Attenuation magnitude (ATTMAG).
  double atnIntensity = kMissing;
  int atnDataCount = 0;
  int atnStatus = 0;
  double atnMagnitude = 0.0;
  double atnMagnitudeError = kMissing;
  double atnMagnitude2 = kMissing;
  double atnMagnitude2Error = kMissing;
};

// The magnitude set of the method as the rows print it, reloaded from MethodResults.
struct RowMagnitudes {
  double radii = 0.0, radiiError = kMissing, radiiUncertainty = kMissing, radiiBst = kMissing;
  double fromI0 = 0.0, fromI0Error = kMissing, fromI0Bst = kMissing;
  double dataMean = 0.0, dataMeanStd = kMissing, dataMeanBst = kMissing;
  double dataTrimmed = 0.0, dataTrimmedStd = kMissing, dataTrimmedBst = kMissing;
  double ie = 0.0, ieUncertainty = kMissing, ieBst = kMissing;
  double atn = 0.0, atnError = kMissing, atnBst = kMissing;
  double atn2 = 0.0, atn2Error = kMissing, atn2Bst = kMissing;
  double spare = 0.0, spareError = kMissing, spareBst = kMissing;
};

// Bootstrap spreads of the data set's quantities as the rows print them (km for positions); taken
// from the summary of the samples at the start of the chain, 999 in a sample.
struct SpreadCells {
  double latitude = kMissing, longitude = kMissing, depth = kMissing, magnitude = kMissing;
  double azimuth = kMissing, intensity = kMissing, faultLength = kMissing, faultWidth = kMissing;
};

// Fault azimuth and box.
struct AzimuthCells {
  double faultAzimuth = kMissing;        // per data set: 999 none, 200 failed estimator
  double azimuthUncertainty = kMissing;  // per data set
  int azimuthDataCount = 0;              // per data set
  int azimuthStatus = 0;                 // 0 found, 1 estimator found none, -1 not run
  // Kept from the last estimator call (not preset).
  double rayleighProbability = 0.0;
  double kuiperLevel = 0.0;
  std::string rayleighVerdict = std::string(20, ' ');
  std::string kuiperVerdict = std::string(20, ' ');
  std::string rayleighCode = std::string(7, ' ');
  std::string kuiperCode = std::string(7, ' ');
  // Method 0's azimuth for the AZVAR substitution (run).
  double methodZeroAzimuth = kMissing;
  double methodZeroAzimuthUncertainty = kMissing;
  double methodZeroAzimuthBootstrapStd = kMissing;
  double boxDip = 0.0;  // 45 from the first box of the run on
  BoxCorners corners;   // box or square; a data set computing neither keeps the last ones
};

// Comparison of an attenuation-function location with the method-0 epicentre (OUTPUT 4).
struct MethodZeroComparison {
  double distance = 0.0;  // km; read by the AZVAR substitution
  double azimuth = kMissing;
  double depthDifference1 = 0.0;
  double depthDifference2 = 0.0;
  double hypocentralDistance = 0.0;
};

// Ellipsoid and ellipse of the bootstrap solutions (per data set, 999 unless computed).
struct BootstrapEllipses {
  ErrorEllipsoid hypo;  // axes max, med, min with azimuths and plunges, eccentricity
  double epiAxisMajor = kMissing, epiAxisMinor = kMissing;
  double epiAzimuthMajor = kMissing, epiAzimuthMinor = kMissing;
  double epiEccentricity = kMissing;
};

// One fitted intensity-distance line with its bootstrap summary.
struct DisIntFit {
  RegressionLine line;  // slope, intercept and statistics of the data set's fit, 999 without one
  double bootstrapMeanSlope = kMissing, bootstrapMeanIntercept = kMissing;
  double bootstrapStdSlope = kMissing, bootstrapStdIntercept = kMissing;
};
// R^2 of a fit: the square of its correlation coefficient (statistics element 5), missing (999) when
// the correlation is (a fit that did not run or had too few points), not the square of 999.
inline double squaredCorrelation(const DisIntFit& fit) {
  const double r = fit.line.statistics[4];
  return isPresent(std::fabs(r)) ? r * r : kMissing;
}

// The three fits around one centre.
struct DisIntResults {
  DisIntFit selectedLocalities, doughnutCentral, doughnutMean;
};
enum DisIntCentre : int { kDisIntReference = 0, kDisIntEpicentre = 1 };
// Coefficient index: slope and intercept of the three fits in that order.
enum DisIntCoefficient : int {
  kSelectedSlope = 0,
  kSelectedIntercept = 1,
  kCentralSlope = 2,
  kCentralIntercept = 3,
  kMeanSlope = 4,
  kMeanIntercept = 5,
};
using DisIntReplicateSeries = std::array<double, kReplicateSlots>;

struct DisIntState {
  DisIntState();
  // Every sample replicate 999, at the head of each method pass.
  void clearReplicates();
  // The fits of the data set: 999 until its own regressions set them (per data set).
  std::array<DisIntResults, 2> centre;  // by DisIntCentre
  // Sample replicates of the six coefficients per centre (per method pass).
  std::array<std::array<DisIntReplicateSeries, 6>, 2> replicates{};
  // Bootstrap means and spreads per coefficient and analysis number (per earthquake: 999).
  std::array<std::array<double, kDisIntAnalysisSlots>, 6> slotMeans{};
  std::array<std::array<double, kDisIntAnalysisSlots>, 6> slotStds{};
  DisIntSelection selection;  // work
  DisIntRings rings;          // work
};

// Texts of the row fields.
struct RowTexts {
  std::string depth = "       -";  // F8.3 of the depth (per data set)
  std::string depthUncertainty = "       -";
  std::string depthBootstrapStd = "       -";
  char depthCodeLetter = ' ';
};

// Everything the result chain keeps, as a member of ProcessWork.
struct ResultChainState {
  PointGeometry geometry;
  IsoseismalClasses classes;
  MagnitudeCells magnitudes;
  RowMagnitudes rowMagnitudes;
  SpreadCells spreads;
  AzimuthCells azimuth;
  MethodZeroComparison methodZero;
  BootstrapEllipses bootstrapEllipses;
  DisIntState disInt;
  RowTexts texts;
  double faultLength = 0.0;  // km (per data set)
  double faultWidth = 0.0;
  // Method-0 radii magnitude of the earthquake and its error and uncertainty (per earthquake).
  double methodZeroMagnitudeError = kMissing;
  double methodZeroMagnitudeUncertainty = kMissing;
  // Run: grid search, summary writer, temporary result records.
  double bewSearchRadius = 0.0;
  double bewGridStep = 0.0;
  BewState bew;
  SummaryState summary;
  TempRecordParsers tempParsers;
  int tempResultUnit = kTempResultUnit;
  bool bootstrapSummaryMade = false;  // a bootstrap summary has been made in the run
};

}  // namespace quelt
