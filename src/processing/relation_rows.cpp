// The rows of "DEPREL.xls", "ROSETTAh.xls" and "ROSETTAm.xls" (card RELDEP): the isoseismal class
// data and the intensity-distance slopes of a final data set, in the plain layout, or in the
// calibration layout for the earthquakes the magnitude calibration stores (card COMPCOEF).

#include <span>
#include <string>

#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "processing/row_layouts.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The four regression columns of one fit: slope, its standard error, its bootstrap spread, R2.
void regressionColumns(const DisIntResults& results, std::array<double, 12>& out) {
  // The order of this array sets the column order of the row: fit f fills columns 4f to 4f+3, so
  // the doughnut mean (f = 2) lands in columns 8 to 11.
  const DisIntFit* fits[3] = {&results.selectedLocalities, &results.doughnutCentral, &results.doughnutMean};
  for (std::size_t f = 0; f < 3; ++f) {
    const auto& st = fits[f]->line.statistics;
    out[4 * f] = fits[f]->line.slope;
    out[4 * f + 1] = st[6];
    out[4 * f + 2] = fits[f]->bootstrapStdSlope;
    // A correlation of -0.8 gives 0.64 here, and a missing one leaves 999 in the column.
    out[4 * f + 3] = squaredCorrelation(*fits[f]);
  }
}

}  // namespace

// Computes both sets of regression columns first, then takes at most one of two exclusive
// branches, chosen by computeMagCoefficients. It reads the finished result chain and changes only
// relationWeight in it, so it has to run after the classes, magnitudes, fault dimensions and
// regressions of the data set are in place.
void writeRelationRows(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  ResultChainState& c = work.chain;
  IsoseismalClasses& cl = c.classes;
  const EventHeader& h = work.event.header;
  const LocationCells& loc = work.dataSet.location;
  const int m = pass.methodIndex;
  const std::string methodText = "M" + std::to_string(m);
  const int deprel = run.relDepUnits[kDeprelUnit];
  const int rosettaH = run.relDepUnits[kRosettaHUnit];
  const int rosettaM = run.relDepUnits[kRosettaMUnit];
  std::array<double, 12> reference{};
  std::array<double, 12> epicentre{};
  regressionColumns(c.disInt.centre[kDisIntReference], reference);
  regressionColumns(c.disInt.centre[kDisIntEpicentre], epicentre);
  const char law = ctx.folders.eventCodeLetter[0];
  const char instSea = work.event.instrumentalLetters.inSea;
  const char epiSea = work.dataSet.zoneLetters.inSea;
  const int n = work.dataSet.points.count;

  // With the bootstrap enabled only the final pass writes, so the samples add no rows; without it
  // every data set passes this test.
  if (run.relDep && !run.computeMagCoefficients && (!run.bootstrapEnabled || pass.finalPass)) {
    for (std::size_t k = 0; k < kClassSlots; ++k) {
      // A sigma of 0.5 gives a weight of 4; a class whose sigma is 0 gets weight 0 instead of a
      // division by zero.
      cl.relationWeight[k] = cl.sigma[k] > 0.0 ? 1.0 / (cl.sigma[k] * cl.sigma[k]) : 0.0;
    }
    // The weights above are refreshed even when this exit skips the rows. A header magnitude of
    // exactly 0 means none, and without a class radius there is nothing to relate.
    if (h.magnitude == 0.0 || !cl.radiusFound) return;
    ctx.units.write(deprel, kDeprelPlain, work.event.eventId, m, law, h.year, h.month, h.day, h.hour,
                    h.minute, instSea, h.instLatitude, h.instLongitude, h.instDepth, h.magnitude,
                    h.magnitudeError, epiSea, loc.latitude, loc.longitude, loc.depth,
                    c.magnitudes.magnitudeUsed, c.magnitudes.magnitudeUsedError, c.spreads.magnitude,
                    h.locality, n, loc.intensity, c.faultLength, c.faultWidth, cl.radius, cl.magnitude,
                    cl.countBelowIe, cl.sigma, cl.relationWeight, methodText);
    // Both slope files share these leading columns; only the unit and the twelve regression
    // columns differ between the calls.
    const auto plainRosetta = [&](int unit, const std::array<double, 12>& columns) {
      ctx.units.write(unit, kRosettaPlain, work.event.eventId, m, law, h.year, h.month, h.day, h.hour,
                      h.minute, instSea, h.instLatitude, h.instLongitude, h.instDepth, h.magnitude,
                      h.magnitudeError, epiSea, loc.latitude, loc.longitude, loc.depth,
                      c.magnitudes.magnitudeUsed, c.magnitudes.magnitudeUsedError, c.spreads.magnitude,
                      h.locality, n, loc.intensity, c.faultLength, c.faultWidth,
                      std::span<const double>(columns));
    };
    // The slopes around the reference centre are written for method 0 alone, while those around
    // the computed epicentre follow for each method.
    if (m == 0) plainRosetta(rosettaH, reference);
    plainRosetta(rosettaM, epicentre);
    return;
  }

  // Stricter than the plain branch: only method 0 counts, and some class with a radius must also
  // have enough points below Ie.
  if (m == 0 && run.computeMagCoefficients && run.relDep && h.magnitude != 0.0 && cl.calibrationClassFound) {
    // Unlike the plain row, this one carries no method, law letter, computed location or used
    // magnitude, and its last columns are storedWeight, not relationWeight.
    ctx.units.write(deprel, kDeprelCalibration, work.event.eventId, h.year, h.month, h.day, h.hour, h.minute,
                    instSea, h.instLatitude, h.instLongitude, h.instDepth, h.magnitude, h.magnitudeError,
                    h.locality, n, loc.intensity, c.faultLength, c.faultWidth, cl.radius, cl.magnitude,
                    cl.countBelowIe, cl.sigma, cl.storedWeight);
    const auto calibrationRosetta = [&](int unit, const std::array<double, 12>& columns) {
      ctx.units.write(unit, kRosettaCalibration, work.event.eventId, h.year, h.month, h.day, h.hour, h.minute,
                      instSea, h.instLatitude, h.instLongitude, h.instDepth, h.magnitude, h.magnitudeError,
                      h.locality, n, loc.intensity, c.faultLength, c.faultWidth,
                      std::span<const double>(columns));
    };
    // No method test is needed here, since the branch already requires m to be 0.
    calibrationRosetta(rosettaH, reference);
    calibrationRosetta(rosettaM, epicentre);
  }
}

}  // namespace quelt
