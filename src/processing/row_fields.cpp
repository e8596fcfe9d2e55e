// The row fields of a result before its rows are written: a missing result value takes its
// uncertainty and bootstrap spread with it (scalars, and in the final pass the cells of the method
// in MethodResults), the depth texts are made and the code letter after them is blanked.

#include <cmath>

#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/resetrnv.h"
#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// Eight characters per text, which fits the A8 descriptors that take the depth texts in the
// fixed-column rows (row_layouts.cpp).
const Format kDepthField("(F8.3)");

// The absolute value catches a marker of either sign. NaN needs its own test because a comparison
// with NaN is false.
bool coordinateMissing(double x) { return std::fabs(x) > kPresentLimit || std::isnan(x); }

// The slope is not set here: the caller comes only when it already holds kMissing.
void clearRegression(DisIntFit& fit) {
  fit.line.intercept = kMissing;
  fit.bootstrapMeanSlope = kMissing;
  fit.bootstrapMeanIntercept = kMissing;
  fit.bootstrapStdSlope = kMissing;
  fit.bootstrapStdIntercept = kMissing;
}

// The ellipse cells of method m: the error and bootstrap ellipsoids and ellipses.
void clearEllipseCells(MethodResults& r, int m) {
  // A one-element view on cell m of each array, so the resets below cannot reach the cells of the
  // other methods.
  const auto one = [m](MethodDoubles& cells) {
    return std::span(cells).subspan(static_cast<std::size_t>(m), 1);
  };
  RESETR10V(kMissing, m, m, one(r.elAxmx), one(r.elAzmx), one(r.elPlmx), one(r.elAxmd), one(r.elAzmd),
            one(r.elPlmd), one(r.elAxmi), one(r.elAzmi), one(r.elPlmi), one(r.elEcc));
  RESETR10V(kMissing, m, m, one(r.elBaxmx), one(r.elBazmx), one(r.elBplmx), one(r.elBaxmd), one(r.elBazmd),
            one(r.elBplmd), one(r.elBaxmi), one(r.elBazmi), one(r.elBplmi), one(r.elBecc));
  RESETR5V(kMissing, m, m, one(r.e2Axmx), one(r.e2Azmx), one(r.e2Axmi), one(r.e2Azmi), one(r.e2Ecc));
  RESETR5V(kMissing, m, m, one(r.e2Baxmx), one(r.e2Bazmx), one(r.e2Baxmi), one(r.e2Bazmi), one(r.e2Becc));
}

}  // namespace

std::string depthFieldText(double value) { return writeText(kDepthField, value); }

// Steps 1 to 7 leave the main value as it is and mark only what hangs on it; the depth texts come
// after them because steps 1 and 2 may still change the numbers they print. Cells of MethodResults
// are written under `final`, so a bootstrap sample does not overwrite the method's result; the
// ellipse cells of step 4 are the exception and are cleared in any pass.
void prepareRowFields(RunContext& ctx, ProcessWork& work, ResultShape shape) {
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  ResultChainState& c = work.chain;
  LocationCells& loc = work.dataSet.location;
  SpreadCells& s = c.spreads;
  MagnitudeCells& mag = c.magnitudes;
  RowMagnitudes& row = c.rowMagnitudes;
  MethodResults& r = work.results;
  const int method = pass.methodIndex;
  const auto m = static_cast<std::size_t>(method);
  const bool final = pass.finalPass;
  const bool noAzimuth = work.dataSet.circleFlag || c.azimuth.faultAzimuth > kPresentLimit;

  // 1 epicentre
  if (work.dataSet.epicentreMissing || coordinateMissing(loc.latitude) || coordinateMissing(loc.longitude)) {
    loc.latErrorKm = s.latitude = loc.lonErrorKm = s.longitude = kMissing;
    if (final) r.latErh[m] = r.latBst[m] = r.lonErh[m] = r.lonBst[m] = kMissing;
  }
  // 2 depth: a missing depth takes its uncertainty and spread with it.
  if (loc.depth == 0.0 || loc.depth > kPresentLimit || std::isnan(loc.depth)) {
    // A depth of exactly 0 counts as missing too. The depth itself stays, so its text reads 0.000
    // beside an uncertainty set to kMissing.
    loc.depthError = s.depth = kMissing;
    if (final) r.depErh[m] = r.depBst[m] = kMissing;
  }
  // 3 azimuth
  if (noAzimuth) {
    c.azimuth.azimuthUncertainty = s.azimuth = kMissing;
    if (final) r.azErh[m] = r.azBst[m] = kMissing;
  }
  // 4 ellipses of the method, in any data set without solution or azimuth
  if (work.dataSet.epicentreMissing || noAzimuth) clearEllipseCells(r, method);
  // 5 intensity
  if (loc.intensity == 0.0) {
    loc.intensityError = s.intensity = kMissing;
    if (final) r.i0Erh[m] = r.i0Bst[m] = kMissing;
  }
  // 6 magnitudes
  if (mag.magnitudeUsed == 0.0) {
    // The spreads of fault length and width go with the magnitude, in the row here and in lenBst
    // and widBst of the final pass.
    s.magnitude = s.faultLength = s.faultWidth = mag.magnitudeUsedError = mag.magnitudeUsedRadiiUncertainty =
        kMissing;
    if (final) {
      r.meErh[m] = r.meBst[m] = r.lenBst[m] = r.widBst[m] = kMissing;
      r.mmErh2[m] = r.mmBst[m] = r.mmErh1[m] = kMissing;
    }
  }
  // No row field is cleared for this magnitude, only the method's cells, hence the single
  // condition with `final`.
  if (row.fromI0 == 0.0 && final) r.mtErh[m] = r.mtBst[m] = kMissing;
  if (row.dataMean == 0.0) {
    row.dataMeanStd = row.dataMeanBst = kMissing;
    if (final) r.mmaErh[m] = r.mmaBst[m] = kMissing;
  }
  if (row.dataTrimmed == 0.0) {
    row.dataTrimmedStd = row.dataTrimmedBst = kMissing;
    if (final) r.mtraErh[m] = r.mtraBst[m] = kMissing;
  }
  if (row.ie == 0.0) {
    row.ieUncertainty = row.ieBst = kMissing;
    if (final) r.mtaErh[m] = r.mtaBst[m] = kMissing;
  }
  // The attenuation error is held twice, in the row and in the magnitude cells, and both copies
  // must be marked.
  if (row.atn == 0.0) {
    row.atnError = row.atnBst = kMissing;
    mag.atnMagnitudeError = kMissing;
    if (final) r.mm2Erh[m] = r.mm2Bst[m] = kMissing;
  }
  if (row.atn2 == 0.0) {
    row.atn2Bst = kMissing;
    if (final) r.mtr2Erh[m] = r.mtr2Bst[m] = kMissing;
  }
  if (row.spare == 0.0) {
    row.spareError = row.spareBst = kMissing;
    if (final) r.mt2Erh[m] = r.mt2Bst[m] = kMissing;
  }
  // 7 regressions whose slope is missing (box results only)
  if (shape == ResultShape::box) {
    DisIntState& d = c.disInt;
    for (const DisIntCentre centre : {kDisIntEpicentre, kDisIntReference}) {
      DisIntResults& res = d.centre[static_cast<std::size_t>(centre)];
      DisIntFit* fits[3] = {&res.selectedLocalities, &res.doughnutCentral, &res.doughnutMean};
      for (std::size_t f = 0; f < 3; ++f) {
        // An exact comparison: it finds a slope that was set to kMissing, not one that is merely
        // large.
        if (fits[f]->line.slope != kMissing) continue;
        clearRegression(*fits[f]);
        if (m < kDisIntAnalysisSlots) {
          // Fit f owns the slot pair 2f and 2f+1: f = 1, the central doughnut fit, clears slots 2
          // and 3. The test on m keeps methods beyond the analysis slots from writing past the
          // arrays.
          d.slotMeans[2 * f][m] = d.slotMeans[2 * f + 1][m] = kMissing;
          d.slotStds[2 * f][m] = d.slotStds[2 * f + 1][m] = kMissing;
        }
      }
    }
  }

  c.texts.depth = depthFieldText(loc.depth);
  c.texts.depthUncertainty = depthFieldText(loc.depthError);
  c.texts.depthBootstrapStd = depthFieldText(s.depth);

  // A circle result in a bootstrap sample still records its azimuth, missing or not, under its
  // sample number. Slot 0 is not used, and numbers from kReplicateSlots up are dropped instead of
  // written past the end.
  if (shape == ResultShape::circle && isBootstrapSample(pass, run)) {
    const auto k = static_cast<std::size_t>(pass.sampleNumber);
    if (k >= 1 && k < kReplicateSlots) work.replicates.azimuth[k] = c.azimuth.faultAzimuth;
  }
  // The letter fills the A1 that follows the depth texts directly, with no blank between, so a
  // blank here keeps them apart from the magnitude.
  c.texts.depthCodeLetter = ' ';
}

}  // namespace quelt
