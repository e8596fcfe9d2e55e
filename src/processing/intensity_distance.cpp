// Intensity-distance regressions of a data set (card RELDEP) around the instrumental epicentre of
// the header (method-0 passes) and around the epicentre of the pass: the window fit (DISINT) and
// the two ring fits (DISINTM), their per-sample coefficients, the bootstrap summary with its report
// in the final pass, and the two files per centre in DISINT\INDIVIDUAL\.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "methods/bsdistr.h"
#include "methods/disint.h"
#include "platform/file_units.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_files.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

// Analysis number of the fits around the header's epicentre. It picks their slot in slotMeans and
// slotStds, where the fits around the pass's epicentre use the method index, so it must differ
// from any method index whose summary has to survive.
constexpr int kReferenceAnalysis = 7;

const Format kText("(A)");
// The report lines that pass two numbers use two of the three F9.4 fields; the third serves the
// line with both errors and R2.
const Format kFitLine("(A,3F9.4)");
const Format kSelectionRow("(F10.6,A,F5.1,A,I1,A,F9.4,A,F9.4,A,A20)");
const Format kRingRow("(F10.6,A,F5.1,A,I5,A,F10.6)");
const std::string kTab = "\t";

// Both DISINT and DISINTM get the settings built here, so the window fit and the ring fits of a
// centre work from the same card values.
DisIntSettings settingsOf(const RunParameters& run) {
  DisIntSettings s;
  s.minDistance = run.relDepMinDistance;
  s.maxDistance = run.relDepMaxDistance;
  s.minPoints = run.relDepMinPoints;
  s.ringWidth = run.relDepRingWidth;
  s.ringStep = run.relDepRingStep;
  s.ringMinPoints = run.relDepRingMinPoints;
  return s;
}

// Writes the selection and rings as the latest fitCentre left them. The two centres share that
// storage, so the files of one centre must be written before the other is fitted.
void writeFiles(RunContext& ctx, ProcessWork& work, std::string_view prefix) {
  const DisIntState& d = work.chain.disInt;
  FileUnits& units = ctx.units;
  const int method = work.pass.methodIndex;
  const EarthquakeNames names = earthquakeNames(work.event);
  // A file that cannot be made ends the run, naming it (a file in the way of DISINT\INDIVIDUAL\, ...).
  const auto open = [&](std::string_view stem) {
    // Both files go through the same unit, so opening the rings file first closes the selected
    // points.
    units.close(kDisIntFileUnit);
    const std::string path = intensityDistancePath(ctx, names, prefix, stem);
    if (const int error = units.open(kDisIntFileUnit, path, OpenStatus::Replace); error != 0)
      stopOnFile(ctx, path, error);
  };
  open(kSelectedPointsStem);
  const DisIntSelection& s = d.selection;
  for (std::size_t i = 0; i < static_cast<std::size_t>(s.count); ++i) {
    // The method column holds the index of the pass, not the analysis number: rows around the
    // header's epicentre show 0, since that centre is fitted in method-0 passes only.
    units.write(kDisIntFileUnit, kSelectionRow, s.distance[i], kTab, s.intensity[i], kTab, method, kTab,
                s.longitude[i], kTab, s.latitude[i], kTab, s.locality[i]);
  }
  open(kRingsStem);
  const DisIntRings& r = d.rings;
  for (std::size_t i = 0; i < static_cast<std::size_t>(r.count); ++i) {
    // A ring without points has no mean intensity or mean distance to show, so it gets no row.
    if (r.points[i] < 1) continue;
    units.write(kDisIntFileUnit, kRingRow, r.centreDistance[i], kTab, r.meanIntensity[i], kTab, r.points[i],
                kTab, r.meanDistance[i]);
  }
}

// The bootstrap summary of the six coefficients of one centre, and its report.
void summariseAndReport(RunContext& ctx, ProcessWork& work, DisIntCentre centre, int analysis) {
  DisIntState& d = work.chain.disInt;
  DisIntResults& results = d.centre[static_cast<std::size_t>(centre)];
  // Every sample of the pass: BSERROR keeps the coefficients that a sample fitted.
  const int n = std::clamp(work.bootstrap.sampleCount, 0, kMaxBootstrapSamples);
  const auto slot = static_cast<std::size_t>(analysis);
  DisIntFit* fits[3] = {&results.selectedLocalities, &results.doughnutCentral, &results.doughnutMean};
  for (std::size_t f = 0; f < 3; ++f) {
    for (std::size_t part = 0; part < 2; ++part) {
      // Slope and intercept alternate, fit by fit: f = 1 with part = 1 gives 3, the intercept of
      // the central-point fit. The series constants that fitCentre stores under must keep this
      // order, or the summaries land on the wrong coefficients.
      const std::size_t coefficient = 2 * f + part;
      const DisIntReplicateSeries& series = d.replicates[static_cast<std::size_t>(centre)][coefficient];
      int kept = 0;
      // Samples are numbered from 1 and element 0 holds none, so the span starts at element 1:
      // with n = 100 it covers elements 1 to 100.
      BSERROR(n, std::span(series).subspan(1, static_cast<std::size_t>(n)), -kPresentLimit, kPresentLimit,
              kMissing, kept, analysis, d.slotMeans[coefficient], d.slotStds[coefficient]);
    }
    DisIntFit& fit = *fits[f];
    fit.bootstrapMeanSlope = d.slotMeans[2 * f][slot];
    fit.bootstrapMeanIntercept = d.slotMeans[2 * f + 1][slot];
    fit.bootstrapStdSlope = d.slotStds[2 * f][slot];
    fit.bootstrapStdIntercept = d.slotStds[2 * f + 1][slot];
  }
  const int unit = ctx.params.unitWords.outfull;
  const char* headings[3] = {" Selected Localities ", " Doughnuts: central point  ",
                             " Doughnuts: mean point  "};
  for (std::size_t f = 0; f < 3; ++f) {
    const DisIntFit& fit = *fits[f];
    const auto& st = fit.line.statistics;
    ctx.units.writeLine(unit, "");
    ctx.units.write(unit, kText, headings[f]);
    ctx.units.write(unit, kFitLine, " Slope, intercept     : ", fit.line.slope, fit.line.intercept);
    // The errors stand under the values they belong to, slope first, which is why st[6] is printed
    // before st[5].
    ctx.units.write(unit, kFitLine, " Errors and R2        : ", st[6], st[5], squaredCorrelation(fit));
    ctx.units.write(unit, kFitLine, " Btstrp mean          : ", fit.bootstrapMeanSlope,
                    fit.bootstrapMeanIntercept);
    ctx.units.write(unit, kFitLine, " Btstrp std           : ", fit.bootstrapStdSlope,
                    fit.bootstrapStdIntercept);
  }
}

// The three fits around one centre. Returns false when the analysis ended before the ring fits
// (no selected point, or an empty window).
bool fitCentre(RunContext& ctx, ProcessWork& work, DisIntCentre centre, int analysis, double latitude,
               double longitude) {
  const RunParameters& run = ctx.params;
  DisIntState& d = work.chain.disInt;
  const DataPoints& p = work.dataSet.points;
  // Without data points neither fit runs: the selection, rings and line results keep their earlier
  // contents, and false keeps the caller from reporting or writing them.
  if (p.count == 0) return false;
  DisIntResults& results = d.centre[static_cast<std::size_t>(centre)];
  auto& series = d.replicates[static_cast<std::size_t>(centre)];
  const DisIntSettings settings = settingsOf(run);
  const auto n = static_cast<std::size_t>(p.count);
  const int unit = run.unitWords.outfull;
  DISINT(analysis, p.count, latitude, longitude, std::span(p.latitude).first(n),
         std::span(p.longitude).first(n), std::span(p.intensity).first(n), std::span(p.locality).first(n),
         settings, d.selection, results.selectedLocalities.line, ctx.units, unit);
  const auto k = static_cast<std::size_t>(work.pass.sampleNumber);
  // The final pass is no sample, and the bounds on k keep the writes inside the series and off
  // element 0.
  const bool sample = run.bootstrapActive && !work.pass.finalPass && k >= 1 && k < kReplicateSlots;
  // Stored before the test for an empty selection, so a sample that ends there still records what
  // DISINT left for the window fit, while its four ring coefficients are not written.
  if (sample) {
    series[kSelectedSlope][k] = results.selectedLocalities.line.slope;
    series[kSelectedIntercept][k] = results.selectedLocalities.line.intercept;
  }
  // DISINTM builds its rings from the points that DISINT selected, so it has to run second and
  // needs at least one of them.
  if (d.selection.count == 0) return false;
  DISINTM(analysis, d.selection, settings, d.rings, results.doughnutCentral.line, results.doughnutMean.line,
          ctx.units, unit);
  if (sample) {
    series[kCentralSlope][k] = results.doughnutCentral.line.slope;
    series[kCentralIntercept][k] = results.doughnutCentral.line.intercept;
    series[kMeanSlope][k] = results.doughnutMean.line.slope;
    series[kMeanIntercept][k] = results.doughnutMean.line.intercept;
  }
  return true;
}

}  // namespace

std::string eventDateTag(const EventWork& event) { return earthquakeNames(event).minute + "_"; }

void intensityDistanceRegressions(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  const DataSetState& set = work.dataSet;
  const EventHeader& h = work.event.header;
  const bool normal = normalOutput(pass, run);
  // Sample passes only fill the replicate series; the summary waits until no samples are running.
  // It also depends on fitCentre succeeding in that pass, whatever the samples gave.
  const bool summary = run.bootstrapEnabled && !pass.samplesRunning;

  // The absolute value makes a large negative missing value count as missing too. This centre
  // comes from the header and does not change with the method, so the method-0 passes alone fit
  // it.
  if (isPresent(std::fabs(h.instLatitude)) && isPresent(std::fabs(h.instLongitude)) &&
      pass.methodIndex == 0) {
    if (fitCentre(ctx, work, kDisIntReference, kReferenceAnalysis, h.instLatitude, h.instLongitude)) {
      if (summary) summariseAndReport(ctx, work, kDisIntReference, kReferenceAnalysis);
      if (normal) writeFiles(ctx, work, kHypocentreCentre);
    }
  }
  const double lat = set.location.latitude;
  const double lon = set.location.longitude;
  // A missing epicentre ends only this second half; the results around the header's epicentre are
  // already stored and written.
  if (!(isPresent(std::fabs(lon)) && !set.epicentreMissing && isPresent(std::fabs(lat)))) return;
  // Overwrites the selection and rings of the header's centre, whose files are written by now.
  if (!fitCentre(ctx, work, kDisIntEpicentre, pass.methodIndex, lat, lon)) return;
  if (normal) writeFiles(ctx, work, pass.methodTag);
  if (summary) summariseAndReport(ctx, work, kDisIntEpicentre, pass.methodIndex);
}

}  // namespace quelt
