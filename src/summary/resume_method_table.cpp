// The per-method table resume_m<k>.xls: results of the calling method with their errors, the
// reference magnitudes, and the differences and ratios of fit against bootstrap errors and of
// method 0 against method k.
#include <string_view>

#include "methods/distgeo.h"
#include "platform/missing_value.h"
#include "summary/dfrnc.h"
#include "summary/label_resume.h"
#include "summary/resume.h"
#include "summary/resume_tables.h"

namespace quelt {
namespace {

// Positions of the derived cells (columns 107..179 of the table).
enum DerivedCell : int {
  // The values are indexes into MethodDerivedCells, counted from 0, so the table column is 107
  // plus the index: kDEpiW0 = 56 is column 163, and the last ratio, 65 + 7 = 72, is column 179.
  // Inserting a group shifts every later value and the array size of 73.
  kDErLat = 0,  // D_ER_LAT .. D_ER_INT: 0..5, D_ER_M_AB .. D_ER_M_EG: 6..12
  // The only cell of 6..12 that gets a value; the other six stay missing but keep their columns.
  kDErMAg = 10,
  kDEl = 13,      // D_EL_D_MX .. D_EL_ECC: 13..22
  kDE2 = 23,      // D_E2_D_MX .. D_E2_ECC: 23..27
  // Only 28..33 are computed; the magnitude ratios 34..40 stay missing.
  kDrErLat = 28,  // DR_ER_LAT .. DR_ER_INT: 28..33, DR_ER_M_*: 34..40
  kDrEl = 41,     // DR_EL_D_MX .. DR_EL_ECC: 41..50
  kDrE2 = 51,     // DR_E2_D_MX .. DR_E2_ECC: 51..55
  kDEpiW0 = 56,   // D_EPI_w0, D_DEP_w0, D_INT_w0, D_ANG_w0, D_LEN_w0, D_WID_w0, D_AMM_w0, D_AMT_w0, D_AM2_w0
  // There is no ratio for the epicentre distance, so this group starts at the depth and is one
  // cell shorter than the differences before it.
  kDrDepW0 = 65,  // DR_DEP_w0, DR_INT_w0, DR_ANG_w0, DR_LEN_w0, DR_WID_w0, DR_AMM_w0, DR_AMT_w0, DR_AM2_w0
};

}  // namespace

// Computes the cells without touching the results, writing each group at its enum offset.
// Differences and ratios of the same quantity are filled side by side although they lie in
// separate column groups.
MethodDerivedCells methodDerivedCells(const MethodResults& m, const ReferenceMagnitudes& magnitudes, int k) {
  MethodDerivedCells cells;
  // Everything starts as missing, so a cell that no step below assigns is still written in its
  // column.
  cells.fill(kMissing);

  // Fit error against bootstrap error.
  const std::array<const MethodDoubles*, 6> fitErrors = {&m.latErh, &m.lonErh, &m.depErh,
                                                         &m.meErh,  &m.azErh,  &m.i0Erh};
  const std::array<const MethodDoubles*, 6> bootErrors = {&m.latBst, &m.lonBst, &m.depBst,
                                                          &m.meBst,  &m.azBst,  &m.i0Bst};
  // The two arrays run in parallel, and c is also the column offset. For c = 2 the depth errors
  // depErh and depBst give difference cell 2 and ratio cell 28 + 2 = 30.
  for (int c = 0; c < 6; ++c) {
    DFRNC((*fitErrors[c])[k], (*bootErrors[c])[k], "lt", kPresentLimit, kSignedMode, cells[kDErLat + c]);
    RATIO((*fitErrors[c])[k], (*bootErrors[c])[k], "lt", kPresentLimit, kSignedMode, cells[kDrErLat + c]);
  }
  // Compares the method's mm with the first reference magnitude, guarded by "gt" 0.0.
  // writeMethodTable copies this cell back into the results.
  DFRNC(m.mm[k], magnitudes.firstMagnitude, "gt", 0.0, kSignedMode, cells[kDErMAg]);

  // Ellipsoid and ellipse against their bootstrap twins.
  const std::array<const MethodDoubles*, 10> ellipsoid = {&m.elAxmx, &m.elAzmx, &m.elPlmx, &m.elAxmd,
                                                          &m.elAzmd, &m.elPlmd, &m.elAxmi, &m.elAzmi,
                                                          &m.elPlmi, &m.elEcc};
  const std::array<const MethodDoubles*, 10> bootEllipsoid = {&m.elBaxmx, &m.elBazmx, &m.elBplmx, &m.elBaxmd,
                                                              &m.elBazmd, &m.elBplmd, &m.elBaxmi, &m.elBazmi,
                                                              &m.elBplmi, &m.elBecc};
  // Entry c of one list must be the bootstrap twin of entry c of the other. The last pair, c = 9,
  // is the eccentricities, in cells 22 and 50.
  for (int c = 0; c < 10; ++c) {
    DFRNC((*ellipsoid[c])[k], (*bootEllipsoid[c])[k], "lt", kPresentLimit, kSignedMode, cells[kDEl + c]);
    RATIO((*ellipsoid[c])[k], (*bootEllipsoid[c])[k], "lt", kPresentLimit, kSignedMode, cells[kDrEl + c]);
  }
  const std::array<const MethodDoubles*, 5> ellipse = {&m.e2Axmx, &m.e2Azmx, &m.e2Axmi, &m.e2Azmi, &m.e2Ecc};
  const std::array<const MethodDoubles*, 5> bootEllipse = {&m.e2Baxmx, &m.e2Bazmx, &m.e2Baxmi, &m.e2Bazmi,
                                                           &m.e2Becc};
  // The same scheme for the ellipse; c = 4, the eccentricities, fills cells 27 and 55.
  for (int c = 0; c < 5; ++c) {
    DFRNC((*ellipse[c])[k], (*bootEllipse[c])[k], "lt", kPresentLimit, kSignedMode, cells[kDE2 + c]);
    RATIO((*ellipse[c])[k], (*bootEllipse[c])[k], "lt", kPresentLimit, kSignedMode, cells[kDrE2 + c]);
  }

  // Method 0 against method k.
  if (positionGiven(m.lat[k], m.lon[k]) && positionGiven(m.lat[0], m.lon[0])) {
    // Needs both positions; if either is not given, the cell stays missing.
    cells[kDEpiW0] = DISTGEO(m.lat[k], m.lon[k], m.lat[0], m.lon[0]);
  }
  // Asking for depths above 0 keeps the division below from dividing by zero, and isPresent is
  // needed as well because the missing mark is itself a positive number.
  if (m.depth[k] > 0.0 && isPresent(m.depth[k]) && m.depth[0] > 0.0 && isPresent(m.depth[0])) {
    // The difference is method 0 minus method k, the ratio is method k over method 0: depths of 10
    // for method 0 and 8 for method k give 2 and 0.8.
    cells[kDEpiW0 + 1] = m.depth[0] - m.depth[k];
    cells[kDrDepW0] = m.depth[k] / m.depth[0];
  }
  // Carries the guard with the values, since the quantities do not share one test.
  struct Pair {
    const MethodDoubles* values;
    std::string_view op;
    double s;
  };
  // The order is that of the columns after the depth. Intensity and magnitudes must be above 0 to
  // count, whereas azimuth, length and width may be 0 and only have to lie below the missing mark.
  const std::array<Pair, 7> pairs = {Pair{&m.i0, "gt", 0.0},          Pair{&m.azim, "lt", kMissing},
                                     Pair{&m.length, "lt", kMissing}, Pair{&m.width, "lt", kMissing},
                                     Pair{&m.mm, "gt", 0.0},          Pair{&m.mt, "gt", 0.0},
                                     Pair{&m.mm2, "gt", 0.0}};
  for (int c = 0; c < 7; ++c) {
    const MethodDoubles& v = *pairs[c].values;
    // The offset is 2 here, after distance and depth, but 1 for the ratios, where only the depth
    // comes before. For c = 4, mm, the cells are 56 + 2 + 4 = 62 and 65 + 1 + 4 = 70.
    DFRNC(v[0], v[k], pairs[c].op, pairs[c].s, kSignedMode, cells[kDEpiW0 + 2 + c]);
    RATIO(v[0], v[k], pairs[c].op, pairs[c].s, kSignedMode, cells[kDrDepW0 + 1 + c]);
  }
  return cells;
}

// Takes the results a second time, as a writable reference, because call.results is const and this
// writer stores one derived value in them.
void writeMethodTable(SummaryState& state, FileUnits& units, const ResumeCall& call, MethodResults& results) {
  const int k = call.method;
  SummaryTable& table = state.methodTables[k];
  if (!table.summaryFirstCall) ensureTableOpen(table, LABEL_RESUME(), call, units);

  const MethodDerivedCells cells = methodDerivedCells(results, call.magnitudes, k);
  results.magnitudeDifferenceAg[k] = cells[kDErMAg];

  const MethodResults& m = results;
  const EventIdentity& e = call.event;
  const ReferenceMagnitudes& ref = call.magnitudes;
  SummaryRow row('\t');
  // The prefix is written out here and not by addRowPrefix, because this table adds the method
  // number and sea flag and puts the locality further on.
  row.i(e.id, 6, 6).i(k, 1).a(std::string_view(&call.settings.eventMarker, 1)).i(e.year, 4);
  row.i(e.month, 2, 2).i(e.day, 2, 2).i(e.hours, 2, 2).i(e.minutes, 2, 2);
  row.f(e.seconds, 5, 2).f(call.dayNumber, 15, 6).l(m.epcsea[k]);
  for (const MethodDoubles* v : {&m.lat, &m.latErh, &m.latBst, &m.lon, &m.lonErh, &m.lonBst})
    row.f((*v)[k], 9, 4);
  for (const MethodDoubles* v : {&m.depth, &m.depErh, &m.depBst}) row.f((*v)[k], 8, 3);
  for (const MethodDoubles* v : {&m.me, &m.meErh, &m.meBst}) row.f((*v)[k], 6, 2);
  row.a(e.locality.view()).i(e.ntot, 5).i(m.nep[k], 5).i(m.naz[k], 5).i(call.settings.bootstrapSamples, 5);
  for (const MethodDoubles* v : {&m.azim, &m.azErh, &m.azBst, &m.i0, &m.i0Erh, &m.i0Bst, &m.imax, &m.i0Atn}) {
    row.f((*v)[k], 6, 2);
  }
  row.i(m.ntotAtn[k], 5);
  for (const MethodDoubles* v : {&m.length, &m.lenBst, &m.width, &m.widBst}) row.f((*v)[k], 8, 3);
  row.f(call.settings.ellipseConfidence, 10, 8);
  // Ten ellipsoid values, their ten bootstrap twins, five ellipse values and their five twins: 30
  // cells, in the member order that methodDerivedCells uses for its pairs.
  for (const MethodDoubles* v :
       {&m.elAxmx,  &m.elAzmx,  &m.elPlmx,  &m.elAxmd,  &m.elAzmd,  &m.elPlmd,  &m.elAxmi,  &m.elAzmi,
        &m.elPlmi,  &m.elEcc,   &m.elBaxmx, &m.elBazmx, &m.elBplmx, &m.elBaxmd, &m.elBazmd, &m.elBplmd,
        &m.elBaxmi, &m.elBazmi, &m.elBplmi, &m.elBecc,  &m.e2Axmx,  &m.e2Azmx,  &m.e2Axmi,  &m.e2Azmi,
        &m.e2Ecc,   &m.e2Baxmx, &m.e2Bazmx, &m.e2Baxmi, &m.e2Bazmi, &m.e2Becc}) {
    row.f((*v)[k], 8, 3);
  }
  for (const MethodDoubles* v : {&m.aatt, &m.aattErh, &m.batt, &m.battErh}) row.f((*v)[k], 10, 6);
  // Eight magnitude types, each as value, fit error and bootstrap error, make 24 cells.
  for (const MethodDoubles* v :
       {&m.mm,     &m.mmErh2, &m.mmBst,   &m.mt,      &m.mtErh,   &m.mtBst,  &m.mma,    &m.mmaErh,
        &m.mmaBst, &m.mtra,   &m.mtraErh, &m.mtraBst, &m.mta,     &m.mtaErh, &m.mtaBst, &m.mm2,
        &m.mm2Erh, &m.mm2Bst, &m.mtr2,    &m.mtr2Erh, &m.mtr2Bst, &m.mt2,    &m.mt2Erh, &m.mt2Bst}) {
    row.f((*v)[k], 6, 2);
  }
  row.f(ref.firstMagnitude, 6, 2).f(ref.firstMagnitudeError, 6, 2).a(ref.firstMagnitudeType.view());
  row.f(ref.secondMagnitude, 6, 2).f(ref.secondMagnitudeError, 6, 2).a(ref.secondMagnitudeType.view());
  // The cells written before this line number 106, so the first derived cell lands in column 107,
  // as the enum expects. A column added above moves all of them.
  for (double cell : cells) row.f(cell, 8, 3);
  writeSummaryRow(table, row, units);
}

}  // namespace quelt
