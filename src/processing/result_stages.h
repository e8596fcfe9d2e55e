#pragma once
// The stages of the result chain of one data set (result_chain.cpp runs them in order under their
// gates). Each stage reads and writes the state of ProcessWork: the location cells of the data set
// (work.dataSet), the records handed to the summary tables (work.results, ...), the per-sample
// values (work.replicates) and the cells of the chain (work.chain, result_cells.h). Every line of
// the narrative goes to the unit in RunParameters::unitWords.outfull ("outfull.dat", or its
// scratch twin while bootstrap samples run).

#include <span>
#include <string>
#include <string_view>

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// --- Presets ---
// The result cells of a data set before its chain runs (fault azimuth and dimensions, magnitudes,
// bootstrap ellipses, row texts, the comparison with method 0, the spreads of the samples).
void presetDataSetCells(RunContext& ctx, ProcessWork& work);
// The cells kept per earthquake: the method-0 radii magnitude, the intensity-distance regressions.
void presetEventCells(ProcessWork& work);

// --- Location report of methods 1 to 6 and the store of the location results ---
void finishLocationReport(RunContext& ctx, ProcessWork& work);

// --- Intensity-point distance files (PQMDPS) ---
void writeIntensityPointFiles(RunContext& ctx, ProcessWork& work);

// --- Intensity-distance regressions (RELDEP) ---
void intensityDistanceRegressions(RunContext& ctx, ProcessWork& work);
// "yyyy_mm_dd_hh_mm_" of the earthquake, or its distinct form when an earlier earthquake of the
// run has the same date and minute (EventNames).
std::string eventDateTag(const EventWork& event);

// --- Bootstrap covariance of the solutions and the map extent ---
// The ellipsoid (methods that fit a depth) and the ellipse of the solved samples, about their mean:
// each needs more solved samples than its coordinates; a pass whose samples ran with fewer keeps
// them at 999 and says so in the narrative (" Btstrp ellipse (2D)   : not computed, ..."). Where a
// solved sample lies within a degree of a pole both are taken in the frame turned off the pole about
// the epicentre of the pass (its axes and azimuths about the north at the epicentre), and the
// narrative says so at OUTPUT 2 and above.
void bootstrapCovariance(RunContext& ctx, ProcessWork& work);
// The run's map extent (geoExtent) widened by an epicentre, by the rule of GeoExtent::add: across
// the 180th meridian the short way round; an epicentre without latitude or longitude is passed over.
void widenMapExtent(RunParameters& run, double latitude, double longitude);

// --- Grid search, data-point distances ---
void gridSearch(RunContext& ctx, ProcessWork& work);
void dataPointDistances(RunContext& ctx, ProcessWork& work);
// The distance (km) and axial azimuth of each point from the epicentre (999 at distance 0), and the
// smallest and largest azimuth (999 and -999 when none).
void pointGeometry(double latitude, double longitude, std::span<const double> pointLatitude,
                   std::span<const double> pointLongitude, std::span<double> distance,
                   std::span<double> azimuth, AzimuthRange& range);

// --- Isoseismal radii and the calibration stores ---
void isoseismalRadii(RunContext& ctx, ProcessWork& work);
// The radius of the intensity class lower <= I < upper: the trimmed mean (TRIMN) of the distances
// of its points, in their order, when it has two or more; 0 otherwise. `classDistances` and
// `sorted` are work arrays of the points' size.
double classRadius(double lower, double upper, std::span<const double> intensity,
                   std::span<const double> distance, std::span<double> classDistances,
                   std::span<double> sorted);
void storeCalibrationData(RunContext& ctx, ProcessWork& work);

// --- Depth and magnitudes ---
void depthFromRadii(RunContext& ctx, ProcessWork& work);
void magnitudeFromRadii(RunContext& ctx, ProcessWork& work);
void attenuationMagnitudeStage(RunContext& ctx, ProcessWork& work);
void chooseUsedMagnitude(RunContext& ctx, ProcessWork& work);
void reloadMagnitudeSet(ProcessWork& work);
// a - b of two magnitudes, each present between 0 and 998 (0 is a missing magnitude); 999 when
// either is missing.
double magnitudeDifference(double a, double b);
// The end-of-run comparison row takes a - b only when both magnitudes are present.
void addMagnitudeDifference(ComparisonRow& row, double a, double b);

// --- Fault dimensions and the magnitude threshold of the box ---
void faultDimensions(RunContext& ctx, ProcessWork& work);
// True when card SELMAG sends the data set to the circle branch (its lines written, the azimuth
// skipped).
bool boxMagnitudeThreshold(RunContext& ctx, ProcessWork& work);

// --- Fault azimuth and box ---
// True when the data set has a box; false for the circle branch (with its square).
bool faultAzimuthAndBox(RunContext& ctx, ProcessWork& work);
// The square that stands for the box of a result with a circle (side: the fault length), around the
// data set's own epicentre, whatever the map cards: the records of a circle never carry the corners
// of an earlier data set. Nothing without an epicentre.
void circleCorners(ProcessWork& work);
// Verdict and its 7-character code for a Rayleigh probability and a Kuiper level.
struct AzimuthVerdict {
  std::string_view verdict;  // 20 characters
  std::string_view code;     // 7 characters
};
AzimuthVerdict rayleighVerdict(double probability);
AzimuthVerdict kuiperVerdict(double level);

// --- Row fields and rows of a result ---
enum class ResultShape { box, circle };
void prepareRowFields(RunContext& ctx, ProcessWork& work, ResultShape shape);
// The summary rows (outsummary.dat, outsummary_new, the MATLAB line) and the outlook rows.
void writeResultRows(RunContext& ctx, ProcessWork& work, ResultShape shape);
// F8.3 text of a depth field.
std::string depthFieldText(double value);

// --- DEPREL and ROSETTA tables (RELDEP) ---
void writeRelationRows(RunContext& ctx, ProcessWork& work);

// --- Caps, temporary result records ---
void capResultValues(RunContext& ctx, ProcessWork& work);
void chooseTempResultUnit(RunContext& ctx, ProcessWork& work);
void writeTempResultBlock(RunContext& ctx, ProcessWork& work);

// --- Zone flags of the reference locations and the summary tables ---
void flagReferenceZones(RunContext& ctx, ProcessWork& work);
void handToSummaryTables(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
