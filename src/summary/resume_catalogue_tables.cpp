// The tables that set the methods beside the matched reference-catalogue records:
// resume_hypocenter_catalog.xls, resume_hypocenter_catalog_dif.xls, resume_magnitude.xls with its
// blank-separated twin resume_magnitude.txt, and resume_orientation.xls.
#include <algorithm>

#include "summary/label_resume.h"
#include "summary/resume.h"
#include "summary/resume_tables.h"

namespace quelt {
namespace {

// The result bounds the slot loops of the hypocentre and magnitude tables, which run from 1 to the
// count, and it is also passed to the label routines, so head and rows work from one number. A
// count of 0 or less gives a row without catalogue columns; a count above the capacity is cut to
// it.
int firstListCount(const ReferenceCatalogue& c) {
  return std::clamp(c.catalogueNameCount, 0, kCatalogueNameCapacity);
}
// The same bound for the separate list of plane catalogues, which may differ in length from the
// first list; only the orientation table uses it.
int secondListCount(const ReferenceCatalogue& c) {
  return std::clamp(c.planeCatalogueNameCount, 0, kCatalogueNameCapacity);
}
// Limits t, the second index of chosenMagnitude and chosenMagnitudeError, to the types they are
// read for.
int magnitudeTypes(const ReferenceCatalogue& c) {
  return std::clamp(c.catalogueMagnitudeCount, 0, kCatalogueMagnitudeTypes);
}

// The magnitudes of every method as the magnitude tables list them: MM, MM2, MTR2, each with its
// fit and bootstrap errors.
void addMethodMagnitudes(SummaryRow& row, const MethodResults& m, int k) {
  // Adds nine cells per method, each value followed by its fit error and its bootstrap error. Both
  // magnitude tables go through this list, so a change of order here moves the columns of both and
  // has to be matched in their shared labels.
  for (const MethodDoubles* v :
       {&m.mm, &m.mmErh2, &m.mmBst, &m.mm2, &m.mm2Erh, &m.mm2Bst, &m.mtr2, &m.mtr2Erh, &m.mtr2Bst}) {
    row.f((*v)[k], 6, 2);
  }
}

}  // namespace

// Reads the records chosen by the catalogue matching, which must already have filled
// state.catalogueComparison for this earthquake. The head is built once, from the name count of
// the first call, while each row counts again, so the count has to stay the same during the run
// for the columns to line up.
void writeHypocentreCatalogueTable(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  const ReferenceCatalogue& catalogue = call.catalogue;
  const int n1 = firstListCount(catalogue);
  SummaryTable& table = state.hypocentreCatalogue;
  // Testing the flag here, before the call, keeps the labels from being built again for every row.
  if (!table.summaryFirstCall)
    ensureTableOpen(table, LABEL_RESUMEH(n1, catalogue.catalogueNames), call, units);

  const MethodResults& m = call.results;
  const CatalogueComparison& c = state.catalogueComparison;
  SummaryRow row('\t');
  addRowPrefix(row, call);
  // Every method gets its eleven cells, enabled or not, so that a column always belongs to the
  // same method.
  for (int k = 0; k < kResultMethodCount; ++k) {
    row.i(m.nep[k], 5).i(m.naz[k], 5).l(m.epcsea[k]);
    row.f(m.lat[k], 9, 4).f(m.lon[k], 9, 4).f(m.depth[k], 9, 4);
    row.f(m.me[k], 6, 2).f(m.azim[k], 6, 2).f(m.i0[k], 5, 1).f(m.length[k], 8, 3).f(m.width[k], 8, 3);
  }
  // Catalogue slots count from 1; slot 0 is not written. A slot takes 4 cells plus 2 per magnitude
  // type, so five types give 4 + 2 x 5 = 14.
  for (int j = 1; j <= n1; ++j) {
    row.l(c.chosenAtSea[j])
        .f(c.chosenLatitude[j], 8, 3)
        .f(c.chosenLongitude[j], 8, 3)
        .f(c.chosenDepth[j], 8, 3);
    for (int t = 0; t < magnitudeTypes(catalogue); ++t) {
      row.f(c.chosenMagnitude[j][t], 6, 2).f(c.chosenMagnitudeError[j][t], 6, 2);
    }
  }
  writeSummaryRow(table, row, units);
}

void writeCatalogueDifferenceTable(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  const ReferenceCatalogue& catalogue = call.catalogue;
  const int n1 = firstListCount(catalogue);
  SummaryTable& table = state.hypocentreCatalogueDif;
  if (!table.summaryFirstCall)
    ensureTableOpen(table, LABEL_RESUMEDI(n1, catalogue.catalogueNames), call, units);

  const CatalogueComparison& c = state.catalogueComparison;
  SummaryRow row('\t');
  addRowPrefix(row, call);
  // The time difference belongs to the slot and not to a method, so it is written once before the
  // method groups. With methods 0 to 6 a slot takes 1 + 7 x 4 = 29 cells.
  for (int j = 1; j <= n1; ++j) {
    row.f(c.chosenTimeDifference[j], 10, 5);
    for (int k = 0; k < kResultMethodCount; ++k) {
      row.f(c.latitudeDifference[j][k], 8, 3).f(c.longitudeDifference[j][k], 8, 3);
      row.f(c.epicentreDistance[j][k], 8, 3).f(c.depthPercentDifference[j][k], 8, 3);
    }
  }
  writeSummaryRow(table, row, units);
}

void writeMagnitudeTables(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  const ReferenceCatalogue& catalogue = call.catalogue;
  const int n1 = firstListCount(catalogue);
  // The flag of the .xls table stands for both tables: the twin is opened in this branch and
  // nowhere else here, with the same labels.
  if (!state.magnitudeTable.summaryFirstCall) {
    const SummaryLabels labels = LABEL_RESUMEM(n1, catalogue.catalogueNames);
    ensureTableOpen(state.magnitudeTable, labels, call, units);
    ensureTableOpen(state.magnitudeTwin, labels, call, units);
  }
  const MethodResults& m = call.results;
  const ReferenceMagnitudes& ref = call.magnitudes;
  const CatalogueComparison& c = state.catalogueComparison;
  // One lambda serves both rows, so the catalogue columns at their ends keep the same order.
  auto addCatalogueMagnitudes = [&](SummaryRow& row) {
    for (int j = 1; j <= n1; ++j) {
      for (int t = 0; t < magnitudeTypes(catalogue); ++t) {
        row.f(c.chosenMagnitude[j][t], 6, 2).f(c.chosenMagnitudeError[j][t], 6, 2);
      }
    }
  };

  SummaryRow row('\t');
  addRowPrefix(row, call);
  row.f(ref.firstMagnitude, 6, 2).f(ref.firstMagnitudeError, 6, 2).a(ref.firstMagnitudeType.view());
  for (int k = 0; k < kResultMethodCount; ++k) addMethodMagnitudes(row, m, k);
  addCatalogueMagnitudes(row);
  writeSummaryRow(state.magnitudeTable, row, units);

  SummaryRow twin(' ');
  addRowPrefix(twin, call);
  twin.f(ref.firstMagnitude, 6, 2).f(ref.firstMagnitudeError, 6, 2).a(ref.firstMagnitudeType.view());
  twin.f(ref.secondMagnitude, 6, 2).f(ref.secondMagnitudeError, 6, 2).a(ref.secondMagnitudeType.view());
  // lastMethod is an index from 0, so 1 is added to give a number of methods: 6 is written as 7.
  // The method groups that follow cover all result methods whatever this number says.
  twin.i(call.settings.lastMethod + 1, 0).i(3, 0);
  for (int k = 0; k < kResultMethodCount; ++k) addMethodMagnitudes(twin, m, k);
  addCatalogueMagnitudes(twin);
  writeSummaryRow(state.magnitudeTwin, twin, units);
}

void writeOrientationTable(SummaryState& state, FileUnits& units, const ResumeCall& call) {
  const ReferenceCatalogue& catalogue = call.catalogue;
  const int n = secondListCount(catalogue);
  SummaryTable& table = state.orientation;
  if (!table.summaryFirstCall)
    ensureTableOpen(table, LABEL_RESUMEHS(n, catalogue.planeCatalogueNames), call, units);

  const MethodResults& m = call.results;
  const CatalogueComparison& c = state.catalogueComparison;
  SummaryRow row('\t');
  addRowPrefix(row, call);
  for (int k = 0; k < kResultMethodCount; ++k) {
    row.i(m.nep[k], 5).i(m.naz[k], 5).l(m.epcsea[k]).f(m.lat[k], 9, 4).f(m.lon[k], 9, 4);
    for (const MethodDoubles* v : {&m.depth, &m.me, &m.length, &m.width, &m.azim, &m.azErh, &m.azBst}) {
      row.f((*v)[k], 8, 3);
    }
  }
  // All strike pairs come first, then the differences by slot and method. With two slots and seven
  // methods that is 2 x 2 = 4 cells followed by 2 x 7 x 3 = 42.
  for (int i = 1; i <= n; ++i) row.f(c.chosenPlanes[i][kStrikeA], 8, 3).f(c.chosenPlanes[i][kStrikeB], 8, 3);
  for (int i = 1; i <= n; ++i) {
    for (int k = 0; k < kResultMethodCount; ++k) {
      row.f(c.strikeDifferenceA[i][k], 8, 3)
          .f(c.strikeDifferenceB[i][k], 8, 3)
          .f(c.strikeDifferenceMin[i][k], 8, 3);
    }
  }
  writeSummaryRow(table, row, units);
}

}  // namespace quelt
