// The row fields of a result before its rows are written: a missing result value takes its
// uncertainty and bootstrap spread with it (scalars, and in the final pass the cells of the method
// in MethodResults), the depth texts are made and the code letter after them is blanked.

#include <cmath>

#include "platform/resetrnv.h"
#include "run/run_context.h"
#include "platform/fortran_format.h"
#include "processing/result_stages.h"

namespace quelt {

namespace {

const Format kDepthField("(F8.3)");

bool coordinateMissing(double x) { return std::fabs(x) > 998.0 || std::isnan(x); }

void clearRegression(DisIntFit& fit) {
  fit.line.intercept = 999.0;
  fit.bootstrapMeanSlope = 999.0;
  fit.bootstrapMeanIntercept = 999.0;
  fit.bootstrapStdSlope = 999.0;
  fit.bootstrapStdIntercept = 999.0;
}

// The ellipse cells of method m: the error and bootstrap ellipsoids and ellipses.
void clearEllipseCells(MethodResults& r, int m) {
  const auto one = [m](MethodDoubles& cells) {
    return std::span(cells).subspan(static_cast<std::size_t>(m), 1);
  };
  RESETR10V(999.0, m, m, one(r.elAxmx), one(r.elAzmx), one(r.elPlmx), one(r.elAxmd), one(r.elAzmd),
            one(r.elPlmd), one(r.elAxmi), one(r.elAzmi), one(r.elPlmi), one(r.elEcc));
  RESETR10V(999.0, m, m, one(r.elBaxmx), one(r.elBazmx), one(r.elBplmx), one(r.elBaxmd), one(r.elBazmd),
            one(r.elBplmd), one(r.elBaxmi), one(r.elBazmi), one(r.elBplmi), one(r.elBecc));
  RESETR5V(999.0, m, m, one(r.e2Axmx), one(r.e2Azmx), one(r.e2Axmi), one(r.e2Azmi), one(r.e2Ecc));
  RESETR5V(999.0, m, m, one(r.e2Baxmx), one(r.e2Bazmx), one(r.e2Baxmi), one(r.e2Bazmi), one(r.e2Becc));
}

}  // namespace

std::string depthFieldText(double value) { return writeText(kDepthField, value); }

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
  const bool noAzimuth = work.dataSet.circleFlag || c.azimuth.faultAzimuth > 998.0;

  // 1 epicentre
  if (work.dataSet.epicentreMissing || coordinateMissing(loc.latitude) || coordinateMissing(loc.longitude)) {
    loc.latErrorKm = s.latitude = loc.lonErrorKm = s.longitude = 999.0;
    if (final) r.latErh[m] = r.latBst[m] = r.lonErh[m] = r.lonBst[m] = 999.0;
  }
  // 2 depth: a missing depth takes its uncertainty and spread with it.
  if (loc.depth == 0.0 || loc.depth > 998.0 || std::isnan(loc.depth)) {
    loc.depthError = s.depth = 999.0;
    if (final) r.depErh[m] = r.depBst[m] = 999.0;
  }
  // 3 azimuth
  if (noAzimuth) {
    c.azimuth.azimuthUncertainty = s.azimuth = 999.0;
    if (final) r.azErh[m] = r.azBst[m] = 999.0;
  }
  // 4 ellipses of the method, in any data set without solution or azimuth
  if (work.dataSet.epicentreMissing || noAzimuth) clearEllipseCells(r, method);
  // 5 intensity
  if (loc.intensity == 0.0) {
    loc.intensityError = s.intensity = 999.0;
    if (final) r.i0Erh[m] = r.i0Bst[m] = 999.0;
  }
  // 6 magnitudes
  if (mag.magnitudeUsed == 0.0) {
    s.magnitude = s.faultLength = s.faultWidth = mag.magnitudeUsedError = mag.magnitudeUsedRadiiUncertainty =
        999.0;
    if (final) {
      r.meErh[m] = r.meBst[m] = r.lenBst[m] = r.widBst[m] = 999.0;
      r.mmErh2[m] = r.mmBst[m] = r.mmErh1[m] = 999.0;
    }
  }
  if (row.fromI0 == 0.0 && final) r.mtErh[m] = r.mtBst[m] = 999.0;
  if (row.dataMean == 0.0) {
    row.dataMeanStd = row.dataMeanBst = 999.0;
    if (final) r.mmaErh[m] = r.mmaBst[m] = 999.0;
  }
  if (row.dataTrimmed == 0.0) {
    row.dataTrimmedStd = row.dataTrimmedBst = 999.0;
    if (final) r.mtraErh[m] = r.mtraBst[m] = 999.0;
  }
  if (row.ie == 0.0) {
    row.ieUncertainty = row.ieBst = 999.0;
    if (final) r.mtaErh[m] = r.mtaBst[m] = 999.0;
  }
  if (row.atn == 0.0) {
    row.atnError = row.atnBst = 999.0;
    mag.atnMagnitudeError = 999.0;
    if (final) r.mm2Erh[m] = r.mm2Bst[m] = 999.0;
  }
  if (row.atn2 == 0.0) {
    row.atn2Bst = 999.0;
    if (final) r.mtr2Erh[m] = r.mtr2Bst[m] = 999.0;
  }
  if (row.spare == 0.0) {
    row.spareError = row.spareBst = 999.0;
    if (final) r.mt2Erh[m] = r.mt2Bst[m] = 999.0;
  }
  // 7 regressions whose slope is missing (box results only)
  if (shape == ResultShape::box) {
    DisIntState& d = c.disInt;
    for (const DisIntCentre centre : {kDisIntEpicentre, kDisIntReference}) {
      DisIntResults& res = d.centre[static_cast<std::size_t>(centre)];
      DisIntFit* fits[3] = {&res.selectedLocalities, &res.doughnutCentral, &res.doughnutMean};
      for (std::size_t f = 0; f < 3; ++f) {
        if (fits[f]->line.slope != 999.0) continue;
        clearRegression(*fits[f]);
        if (m < kDisIntAnalysisSlots) {
          d.slotMeans[2 * f][m] = d.slotMeans[2 * f + 1][m] = 999.0;
          d.slotStds[2 * f][m] = d.slotStds[2 * f + 1][m] = 999.0;
        }
      }
    }
  }

  c.texts.depth = depthFieldText(loc.depth);
  c.texts.depthUncertainty = depthFieldText(loc.depthError);
  c.texts.depthBootstrapStd = depthFieldText(s.depth);

  if (shape == ResultShape::circle && isBootstrapSample(pass, run)) {
    const auto k = static_cast<std::size_t>(pass.sampleNumber);
    if (k >= 1 && k < kReplicateSlots) work.replicates.azimuth[k] = c.azimuth.faultAzimuth;
  }
  c.texts.depthCodeLetter = ' ';
}

}  // namespace quelt
