// The tables that compare the methods with each other, with the reference locations, the
// reference strikes and the reference magnitudes: resume_hypocenter_methods_dif.xls,
// resume_parameter_method_dif.xls, resume_hypocenter_comp.xls,
// resume_hypocenter_comp_differences.xls, resume_orientation_comp_differences.xls,
// resume_magnitude_comp_Mw.xls and resume_magnitude_Mwa.xls.
#include <cmath>
#include <limits>

#include "platform/missing_value.h"
#include "summary/dfrnc.h"
#include "summary/label_resume.h"
#include "summary/resume.h"
#include "summary/resume_tables.h"

namespace quelt {
namespace {

// The integer part of |x| (asterisks in the field when it has none).
long long truncatedMagnitude(double x) {
  const double a = std::fabs(x);
  // The limit lies below the largest long long (about 9.2e18), so the cast that follows is always
  // defined. Writing the test as a negated "less than" sends NaN into this branch too, since any
  // comparison with NaN is false.
  if (!(a < 1.0e18)) return std::numeric_limits<long long>::max();
  // The cast drops the fraction and does not round: -12.7 becomes 12.
  return static_cast<long long>(a);
}

}  // namespace

// Fills two tables in a single pass over the method pairs, so both list the pairs in the same
// order. It only reads state.methodPairs; the pair comparison must have run before it in the same
// call.
void writeMethodPairTables(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  // Unlike the magnitude twins, each of these tables is opened on its own flag.
  if (!state.hypocentreMethodsDif.summaryFirstCall)
    ensureTableOpen(state.hypocentreMethodsDif, LABEL_RESUMEHD(), call, units);
  if (!state.parameterMethodDif.summaryFirstCall)
    ensureTableOpen(state.parameterMethodDif, LABEL_RESUMEDS(), call, units);
  const MethodPairComparison& p = state.methodPairs;

  SummaryRow hypocentre('\t');
  addRowPrefix(hypocentre, call);
  SummaryRow parameters('\t');
  addRowPrefix(parameters, call);
  // Only pairs with i < j are written, in the order (0,1), (0,2) and so on to (5,6); the last
  // method has no partner above it, so i stops one short. Seven methods make 21 pairs, which is 21
  // x 7 = 147 cells in the hypocentre row and 21 x 5 = 105 in the parameter row, after the prefix.
  for (int i = 0; i < kResultMethodCount - 1; ++i) {
    for (int j = i + 1; j < kResultMethodCount; ++j) {
      hypocentre.f(p.pairNepDifference[i][j], 8, 3)
          .f(p.pairNazDifference[i][j], 8, 3)
          .l(p.pairSeaFlagsDiffer[i][j]);
      hypocentre.f(p.pairLatitudeDifference[i][j], 8, 3).f(p.pairLongitudeDifference[i][j], 8, 3);
      hypocentre.f(p.pairEpicentreDistance[i][j], 8, 3).f(p.pairDepthPercentDifference[i][j], 8, 3);
      parameters.f(p.pairMagnitudeDifference[i][j], 8, 3).f(p.pairAzimuthDifference[i][j], 8, 3);
      parameters.f(p.pairIntensityDifference[i][j], 8, 3).f(p.pairLengthDifference[i][j], 8, 3);
      parameters.f(p.pairWidthDifference[i][j], 8, 3);
    }
  }
  writeSummaryRow(state.hypocentreMethodsDif, hypocentre, units);
  writeSummaryRow(state.parameterMethodDif, parameters, units);
}

// Lays the positions of the reference points and methods beside the distances kept in
// state.referencePoints, which must be computed earlier in the call. The row is a fixed sequence
// of blocks, so adding or moving a cell needs the same change in LABEL_RESUMEHC.
void writeReferencePointTable(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  SummaryTable& table = state.hypocentreComp;
  if (!table.summaryFirstCall) ensureTableOpen(table, LABEL_RESUMEHC(), call, units);
  const MethodResults& m = call.results;
  const ReferenceLocations& ref = call.locations;
  const ReferencePointComparison& p = state.referencePoints;

  SummaryRow row('\t');
  addRowPrefix(row, call);
  // This point has no depth cell, so it takes three cells where the next two take four.
  row.f(ref.macrLatitude, 9, 4).f(ref.macrLongitude, 9, 4).l(ref.macrInSea);
  row.f(ref.instLatitude, 9, 4).f(ref.instLongitude, 9, 4).f(ref.instDepth, 8, 3).l(ref.instInSea);
  row.f(ref.cntrLatitude, 9, 4).f(ref.cntrLongitude, 9, 4).f(ref.cntrDepth, 8, 3).l(ref.cntrInSea);
  for (int k = 0; k < kResultMethodCount; ++k) {
    row.i(m.nep[k], 5).l(m.epcsea[k]);
    // Three times F9.4, F9.4, F8.3 over the nine position and depth values.
    row.f(m.lat[k], 9, 4).f(m.latErh[k], 9, 4).f(m.latBst[k], 8, 3);
    row.f(m.lon[k], 9, 4).f(m.lonErh[k], 9, 4).f(m.lonBst[k], 8, 3);
    row.f(m.depth[k], 9, 4).f(m.depErh[k], 9, 4).f(m.depBst[k], 8, 3);
  }
  // With no depth for this point there is no depth percentage either: four cells per method here,
  // against five in the loop over kInst and kCntr. That is why it has a loop of its own.
  for (int k = 0; k < kResultMethodCount; ++k) {
    row.f(p.pointDistance[kMacr][k], 8, 3).f(p.pointNorthSouthDistance[kMacr][k], 8, 3);
    row.f(p.pointEastWestDistance[kMacr][k], 8, 3).l(p.sameAtSeaFlag[kMacr][k]);
  }
  for (int r : {kInst, kCntr}) {
    for (int k = 0; k < kResultMethodCount; ++k) {
      row.f(p.pointDistance[r][k], 8, 3).f(p.pointNorthSouthDistance[r][k], 8, 3);
      row.f(p.pointEastWestDistance[r][k], 8, 3).f(p.pointDepthPercent[r][k], 8, 3).l(p.sameAtSeaFlag[r][k]);
    }
  }
  row.f(call.bew.bewLatitude, 9, 4).f(call.bew.bewLongitude, 9, 4);
  row.f(call.magnitudes.firstMagnitude, 5, 2).f(call.magnitudes.firstMagnitudeError, 6, 2);
  for (int k = 0; k < kResultMethodCount; ++k) row.f(m.mm[k], 5, 2).f(m.mm2[k], 6, 2).f(m.mtr2[k], 6, 2);
  // Both azimuth limits lose their sign and fraction, so -45.8 appears as 45.
  row.i(truncatedMagnitude(call.azimuthRange.azimuthMinimum), 4);
  row.i(truncatedMagnitude(call.azimuthRange.azimuthMaximum), 4);
  row.l(ref.instInNationalArea).l(ref.instInCatalogueArea);
  // The area flags are grouped by area and then by method, so the two loops cannot be merged
  // without changing the column order.
  for (int k = 0; k < kResultMethodCount; ++k) row.l(m.inNationalArea[k]);
  for (int k = 0; k < kResultMethodCount; ++k) row.l(m.inCatalogueArea[k]);
  writeSummaryRow(table, row, units);
}

// Draws on two records of the state: the reference point distances and, for method 0 against the
// others, the method pairs. Both must be up to date before it runs.
void writeReferencePointDifferenceTable(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  SummaryTable& table = state.hypocentreCompDifferences;
  if (!table.summaryFirstCall) ensureTableOpen(table, LABEL_RESUMEHCD(), call, units);
  const MethodResults& m = call.results;
  const ReferenceLocations& ref = call.locations;
  const ReferencePointComparison& p = state.referencePoints;

  SummaryRow row('\t');
  addRowPrefix(row, call);
  row.f(ref.instLatitude, 9, 4).f(ref.instLongitude, 9, 4).f(ref.instDepth, 9, 4).l(ref.instInSea);
  row.f(ref.cntrLatitude, 8, 3).f(ref.cntrLatitudeError, 8, 3).f(ref.cntrLongitude, 8, 3);
  row.f(ref.cntrLongitudeError, 8, 3).f(ref.cntrDepth, 8, 3).f(ref.cntrDepthError, 8, 3).l(ref.cntrInSea);
  for (int r : {kInst, kCntr}) {
    for (int k = 0; k < kResultMethodCount; ++k) row.f(p.pointDistance[r][k], 8, 3);
  }
  // Starts at 1 because method 0 has no distance to itself. The lower method number goes first in
  // the index, as in the pair tables, which read only that half of the matrix.
  for (int k = 1; k < kResultMethodCount; ++k) row.f(state.methodPairs.pairEpicentreDistance[0][k], 8, 3);
  for (int r : {kInst, kCntr}) {
    // Methods 1 and 3 have no depth percentage column in this table, so the two points give 2 x 5
    // = 10 cells here instead of 14. The list has to agree with the labels.
    for (int k : {0, 2, 4, 5, 6}) row.f(p.pointDepthPercent[r][k], 8, 3);
  }
  // The outer loop runs over the quantities: rms for all methods, then gap, then disMin.
  for (const MethodDoubles* v : {&m.rms, &m.gap, &m.disMin}) {
    for (int k = 0; k < kResultMethodCount; ++k) row.f((*v)[k], 8, 3);
  }
  row.f(call.bew.bewLatitude, 8, 3).f(call.bew.bewLongitude, 8, 3);
  row.f(p.bewInstDistance, 8, 3).f(p.bewCntrDistance, 8, 3).f(p.instCntrDistance, 8, 3);
  writeSummaryRow(table, row, units);
}

// Although it compares with reference strikes, this table takes the strike differences from
// state.catalogueComparison, so the catalogue matching has to come before it.
void writeOrientationDifferenceTable(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  SummaryTable& table = state.orientationCompDifferences;
  if (!table.summaryFirstCall) ensureTableOpen(table, LABEL_RESUMEHCDO(), call, units);
  const MethodResults& m = call.results;
  const ReferenceMagnitudes& ref = call.magnitudes;

  SummaryRow row('\t');
  addRowPrefix(row, call);
  // Each method takes ten cells: two counts, six values and two texts.
  for (int k = 0; k < kResultMethodCount; ++k) {
    row.i(m.nep[k], 5).i(m.naz[k], 5);
    for (const MethodDoubles* v : {&m.me, &m.length, &m.width, &m.azim, &m.azErh, &m.azBst})
      row.f((*v)[k], 8, 3);
    row.a(m.rayleigh[k].view()).a(m.kuiper[k].view());
  }
  row.f(call.locations.referencePlanes[kStrikeA], 8, 3).f(call.locations.referencePlanes[kStrikeB], 8, 3);
  for (int k = 0; k < kResultMethodCount; ++k)
    row.f(state.catalogueComparison.referenceStrikeDifferenceMin[k], 8, 3);
  row.f(ref.firstMagnitude, 6, 2).f(ref.firstMagnitudeError, 6, 2).a(ref.firstMagnitudeType.view());
  row.f(ref.secondMagnitude, 6, 2).f(ref.secondMagnitudeError, 6, 2).a(ref.secondMagnitudeType.view());
  writeSummaryRow(table, row, units);
}

// Writes two tables of one layout, the first against the first reference magnitude and the second
// against the second. The differences for bew are ready-made in state.referencePoints, so that
// step must precede this one; the others are worked out here.
void writeMagnitudeComparisonTables(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  const MethodResults& m = call.results;
  const ReferenceMagnitudes& ref = call.magnitudes;
  struct MagnitudeType {
    const MethodDoubles* value;
    const MethodDoubles* fitError;
    const MethodDoubles* bootstrapError;
  };
  // This order fixes the columns of both the value block and the difference block below, so the
  // n-th difference always belongs to the n-th value.
  const std::array<MagnitudeType, 3> types = {MagnitudeType{&m.mm, &m.mmErh2, &m.mmBst},
                                              MagnitudeType{&m.mm2, &m.mm2Erh, &m.mm2Bst},
                                              MagnitudeType{&m.mtr2, &m.mtr2Erh, &m.mtr2Bst}};

  // The selector picks table, reference magnitude, error, type text, bew difference and labels
  // together; all of them must change with it, or a row would mix the two references.
  for (int selector : {1, 2}) {
    SummaryTable& table = selector == 1 ? state.magnitudeCompMw : state.magnitudeMwa;
    const double r = selector == 1 ? ref.firstMagnitude : ref.secondMagnitude;
    const double re = selector == 1 ? ref.firstMagnitudeError : ref.secondMagnitudeError;
    const FixedText<4>& type = selector == 1 ? ref.firstMagnitudeType : ref.secondMagnitudeType;
    const double bewDifference = selector == 1 ? state.referencePoints.bewMinusFirstMagnitude
                                               : state.referencePoints.bewMinusSecondMagnitude;
    if (!table.summaryFirstCall) ensureTableOpen(table, LABEL_RESUMEMC(selector), call, units);

    SummaryRow row('\t');
    addRowPrefix(row, call);
    row.f(r, 6, 2).f(re, 6, 2).a(type.view());
    for (int k = 0; k < kResultMethodCount; ++k) {
      for (const MagnitudeType& t : types) {
        row.f((*t.value)[k], 6, 2).f((*t.fitError)[k], 6, 2).f((*t.bootstrapError)[k], 6, 2);
      }
    }
    for (int k = 0; k < kResultMethodCount; ++k) {
      for (const MagnitudeType& t : types) {
        // Preset for each type, so that a method that is not enabled still writes its three cells,
        // as missing, and later columns keep their place.
        double dv = kMissing;
        double de = kMissing;
        double db = kMissing;
        if (call.settings.methodEnabled[k]) {
          // The guards differ on purpose of the data: magnitudes are tested against "gt" 0.0, so a
          // 0 does not pass as a magnitude, while errors are tested against "lt" kPresentLimit,
          // where 0 does pass and the missing mark does not.
          DFRNC(r, (*t.value)[k], "gt", 0.0, kSignedMode, dv);
          DFRNC(re, (*t.fitError)[k], "lt", kPresentLimit, kSignedMode, de);
          DFRNC(re, (*t.bootstrapError)[k], "lt", kPresentLimit, kSignedMode, db);
        }
        row.f(dv, 6, 2).f(de, 6, 2).f(db, 6, 2);
      }
    }
    row.f(call.bew.bewMagnitude, 6, 2).f(bewDifference, 6, 2);
    writeSummaryRow(table, row, units);
  }
}

}  // namespace quelt
