/*
 * Drives the summary output for one earthquake and one method: it completes the event data, runs
 * the comparisons and calls the table writers. SummaryState keeps the table descriptions and the
 * comparison results between calls, while a ResumeCall bundles the inputs that the writers share.
 * Each comparison runs before the writers that follow it, and the C and M switches choose among
 * the writers, not among the comparisons. The helpers for the row prefix and for opening a table
 * serve those writers.
 */
#include "summary/resume.h"

#include <cassert>

#include "platform/juliantime.h"
#include "platform/unit_numbers.h"
#include "run/output_folders.h"
#include "run/restart_writes.h"
#include "run/run_parameters.h"
#include "summary/resume_tables.h"

namespace quelt {
namespace {

// Indexed by method number, so the order must follow methods 0 to 6.
constexpr std::array<std::string_view, kResultMethodCount> kMethodTableNames = {
    "resume_m0.xls", "resume_m1.xls", "resume_m2.xls", "resume_m3.xls",
    "resume_m4.xls", "resume_m5.xls", "resume_m6.xls"};

// Sets the four descriptive fields and leaves the others at the defaults of SummaryTable.
SummaryTable table(std::string_view fileName, int unit, int headLineLimit, char separator = '\t') {
  SummaryTable t;
  t.fileName = fileName;
  t.unit = unit;
  t.headLineLimit = headLineLimit;
  t.separator = separator;
  return t;
}

}  // namespace

// Gives each table its file name, unit and head line limit. The .txt twin of the magnitude table
// differs from the rest in having a blank as separator and a limit of 0.
SummaryState::SummaryState()
    : hypocentreCatalogue(table("resume_hypocenter_catalog.xls", kResumeHypocentreCatalogueUnit, 350)),
      hypocentreMethodsDif(table("resume_hypocenter_methods_dif.xls", kResumeHypocentreMethodsDifUnit, 660)),
      parameterMethodDif(table("resume_parameter_method_dif.xls", kResumeParameterMethodDifUnit, 660)),
      hypocentreCatalogueDif(
          table("resume_hypocenter_catalog_dif.xls", kResumeHypocentreCatalogueDifUnit, 660)),
      magnitudeTable(table("resume_magnitude.xls", kResumeMagnitudeUnit, 660)),
      magnitudeTwin(table("resume_magnitude.txt", kResumeMagnitudeTwinUnit, 0, ' ')),
      hypocentreComp(table("resume_hypocenter_comp.xls", kResumeHypocentreCompUnit, 350)),
      hypocentreCompDifferences(
          table("resume_hypocenter_comp_differences.xls", kResumeHypocentreCompDiffUnit, 350)),
      orientationCompDifferences(
          table("resume_orientation_comp_differences.xls", kResumeOrientationCompDiffUnit, 350)),
      orientation(table("resume_orientation.xls", kResumeOrientationUnit, 350)),
      magnitudeCompMw(table("resume_magnitude_comp_Mw.xls", kResumeMagnitudeCompMwUnit, 600)),
      magnitudeMwa(table("resume_magnitude_Mwa.xls", kResumeMagnitudeMwaUnit, 600)) {
  // Units run on from the base: method 3 gets base + 3 and resume_m3.xls, so the seven units from
  // the base must stay free for these tables.
  for (int k = 0; k < kResultMethodCount; ++k)
    methodTables[k] = table(kMethodTableNames[k], kResumeMethodTableUnitBase + k, 700);
}

// Lists 19 tables, the seven per-method ones first and then twelve others. The pointers refer to
// members of this object and must not outlive it. A table added to the state has to be added here
// by hand.
std::vector<const SummaryTable*> SummaryState::tables() const {
  std::vector<const SummaryTable*> all;
  for (const SummaryTable& table : methodTables) all.push_back(&table);
  for (const SummaryTable* table :
       {&hypocentreCatalogue, &hypocentreMethodsDif, &parameterMethodDif, &hypocentreCatalogueDif,
        &magnitudeTable, &magnitudeTwin, &hypocentreComp, &hypocentreCompDifferences,
        &orientationCompDifferences, &orientation, &magnitudeCompMw, &magnitudeMwa}) {
    all.push_back(table);
  }
  return all;
}

// Gathers from the run parameters and folders what the summary tables need, so that RESUME itself
// takes neither of them.
ResumeSettings resumeSettings(const RunParameters& params, const OutputFolders& folders) {
  ResumeSettings s;
  s.outputPath = params.outputPath.view();
  s.resumeFolder = folders.resumeFolder.text.head(folders.resumeFolder.length);
  s.resumeSwitches = params.resumeSwitches;
  s.lastMethod = params.lastMethod;
  for (int k = 0; k < kResultMethodCount; ++k) s.methodEnabled[k] = params.methodEnabled[k];
  s.bootstrapSamples = params.bootstrapSamples;
  s.ellipseConfidence = params.ellipseConfidence;
  // Only the first character is kept; addRowPrefix writes it as a one-character cell.
  s.eventMarker = folders.eventCodeLetter[0];
  s.continueTables = continuesProcessing(params);
  return s;
}

// Writes eleven cells, matching in number the labels from addPrefixLabels. Adding, dropping or
// moving a cell here means changing the labels too, or the columns no longer stand under their
// heads.
void addRowPrefix(SummaryRow& row, const ResumeCall& call) {
  const EventIdentity& e = call.event;
  row.i(e.id, 6, 6)
      .a(std::string_view(&call.settings.eventMarker, 1))
      .i(e.year, 4)
      .i(e.month, 2, 2)
      .i(e.day, 2, 2)
      .i(e.hours, 2, 2)
      .i(e.minutes, 2, 2)
      .f(e.seconds, 5, 2)
      .f(call.dayNumber, 15, 6)
      .a(e.locality.view())
      .i(e.ntot, 5);
}

void ensureTableOpen(SummaryTable& table, const SummaryLabels& labels, const ResumeCall& call,
                     FileUnits& units) {
  // With summaryFirstCall set there is nothing to do, so writers can call this before each row;
  // the path is built only while the flag is false.
  if (table.summaryFirstCall) return;
  openSummaryTable(table, labels,
                   summaryTablePath(call.settings.outputPath, call.settings.resumeFolder, table.fileName),
                   units, call.settings.continueTables);
}

// Expects a method number from 0 to 6. The event, the results and the catalogue are changed as
// well as read, so the caller sees the seconds, Inst distances and name counts set during the
// call.
void RESUME(SummaryState& state, FileUnits& units, const ResumeSettings& settings, int method,
            EventIdentity& event, MethodResults& results, const ReferenceMagnitudes& magnitudes,
            const ReferenceLocations& locations, ReferenceCatalogue& catalogue, const BeWSolution& bew,
            const AzimuthRange& azimuthRange) {
  assert(method >= 0 && method < kResultMethodCount);
  // A count of 0 is replaced by a default before anything uses the catalogue. The new count is
  // stored in the caller's object and so still holds on later calls.
  if (catalogue.catalogueNameCount == 0) catalogue.catalogueNameCount = 20;
  if (catalogue.planeCatalogueNameCount == 0) catalogue.planeCatalogueNameCount = 20;
  if (catalogue.catalogueMagnitudeCount == 0) catalogue.catalogueMagnitudeCount = 5;

  event.seconds = 0.0;
  double dayNumber = 0.0;
  // Earlier years keep day number 0.0, and that value goes into both the row prefix and the
  // catalogue match. Seconds are cleared beforehand because they enter the conversion.
  if (event.year >= 1900) {
    dayNumber = JULIANTIME(event.day, event.month, event.year, event.hours, event.minutes, event.seconds);
  }

  const ResumeCall call{settings,   method,    event,     dayNumber, results,
                        magnitudes, locations, catalogue, bew,       azimuthRange};
  const bool tablesC = settings.resumeSwitches[kResumeC];
  const bool tablesM = settings.resumeSwitches[kResumeM];

  writeMethodTable(state, units, call, results);
  // This and the next comparison run whatever the switches say, so the state belongs to the
  // current earthquake before the first switched writer is called.
  matchReferenceCatalogue(state.catalogueComparison, state.matchWork, catalogue, {event.id, dayNumber},
                          results, settings.methodEnabled, locations);
  compareMethodPairs(state.methodPairs, results, settings.methodEnabled, settings.lastMethod);

  if (tablesM) writeHypocentreCatalogueTable(state, units, call);
  if (tablesM) writeMethodPairTables(state, units, call);
  if (tablesC) writeCatalogueDifferenceTable(state, units, call);
  if (tablesM) writeMagnitudeTables(state, units, call);

  // Must precede the reference point writers below. It also runs with both switches off, which
  // keeps results.instDistances current.
  compareReferencePoints(state.referencePoints, results, settings.methodEnabled, locations, bew, magnitudes);
  if (tablesC) writeReferencePointTable(state, units, call);
  if (tablesC) writeReferencePointDifferenceTable(state, units, call);
  if (tablesC) writeOrientationDifferenceTable(state, units, call);
  if (tablesM) writeOrientationTable(state, units, call);

  if (tablesC) writeMagnitudeComparisonTables(state, units, call);
}

}  // namespace quelt
