#pragma once
// RESUME: the summary writer. Event processing calls it at the end of the final pass of a
// location method (with RESUMEF for every method that runs, with RESUMEC alone for the last
// enabled method only). Each call appends one row to the per-method table of the calling method
// and one row to each comparison table whose switch is on, all under the RESUME\ folder:
//
//   table                                      unit  switch   head labels per line
//   resume_m<k>.xls (method k)                 5350+k always  700
//   resume_hypocenter_catalog.xls              5371  RESUMEM  350
//   resume_hypocenter_methods_dif.xls          5381  RESUMEM  660
//   resume_parameter_method_dif.xls            5382  RESUMEM  660
//   resume_hypocenter_catalog_dif.xls          5383  RESUMEC  660
//   resume_magnitude.xls / resume_magnitude.txt 5384 / 5395 RESUMEM 660 / all (blank-separated)
//   resume_hypocenter_comp.xls                 5386  RESUMEC  350
//   resume_hypocenter_comp_differences.xls     5385  RESUMEC  350
//   resume_orientation_comp_differences.xls    5379  RESUMEC  350
//   resume_orientation.xls                     5389  RESUMEM  350
//   resume_magnitude_comp_Mw.xls               5387  RESUMEC  600
//   resume_magnitude_Mwa.xls                   5388  RESUMEC  600
//
// A table is opened, and given its head, by the first call that writes to it and stays open to
// the end of the run (SummaryState lives as long as the run). Inside one call the steps run in a
// fixed order: the per-method row, the catalogue matching, the method pairs (when lastMethod is
// not 0), then the comparison tables in the order above (reference points before
// resume_hypocenter_comp.xls, magnitude differences before the last two).
//
// Writes into the caller's records: EventIdentity seconds becomes 0.0 and, for a year of 1900 or
// later, a day or month of 0 becomes 99 (day number); a catalogue name count, plane name count or
// magnitude count of 0 becomes 20, 20 and 5; MethodResults instDistances and
// magnitudeDifferenceAg of the method are set.
//
// Departures from the tables as first laid out (head and row now agree column for column):
//   - resume_hypocenter_catalog.xls gives every catalogue slot its 14 columns (the last slot too);
//   - resume_hypocenter_catalog_dif.xls has one group per catalogue slot, all slots: the time
//     difference, then four differences per method, head in the same order;
//   - a head holds all the labels its routine builds (a label that starts with two blanks no
//     longer ends it early), and the name lists are served up to 30 names;
//   - texts from input data have TAB, CR and LF written as blanks;
//   - a restarted run continues the tables that exist (no second head) instead of writing them
//     again from their start, so the rows of the interrupted run are kept (the restart cut them
//     back to the rows of the earthquakes before the one it processes again).
// The guard of the axis, azimuth and plunge differences of resume_m<k>.xls is "lt" 998, as for
// the eccentricities.

#include <array>
#include <string_view>
#include <vector>

#include "calibration/reference_catalogue.h"
#include "summary/catalogue_comparison.h"
#include "summary/method_pair_comparison.h"
#include "summary/reference_point_comparison.h"
#include "summary/result_records.h"
#include "summary/summary_table.h"

namespace quelt {

class FileUnits;
struct OutputFolders;
struct RunParameters;

// What RESUME reads of the run configuration.
struct ResumeSettings {
  std::string_view outputPath;           // RunParameters outputPath (blank-padded; trimmed here)
  std::string_view resumeFolder;         // OutputFolders resumeFolder cut at its length ("RESUME\")
  std::array<bool, 4> resumeSwitches{};  // RESUMEF, RESUMEC, RESUMEG, RESUMEM (ResumeSwitch order)
  int lastMethod = 0;                    // highest enabled method
  MethodFlags methodEnabled{};
  int bootstrapSamples = 0;        // the earthquake's bootstrap sample count (NBSTR)
  double ellipseConfidence = 1.0;  // EL_SIGMA
  char eventMarker = ' ';          // RLAW: the event code letter of OutputFolders
  bool continueTables = false;     // a resumed run: existing tables are continued (the restart
                                   // cut them back to the earthquakes before the interrupted one)
};

// The settings from the run's records (views into them: keep them alive during the call).
ResumeSettings resumeSettings(const RunParameters& params, const OutputFolders& folders);

// The state of the summary writer for the whole run: the tables and the comparison records.
struct SummaryState {
  SummaryState();

  std::array<SummaryTable, kResultMethodCount> methodTables;
  SummaryTable hypocentreCatalogue;
  SummaryTable hypocentreMethodsDif;
  SummaryTable parameterMethodDif;
  SummaryTable hypocentreCatalogueDif;
  SummaryTable magnitudeTable;  // resume_magnitude.xls
  SummaryTable magnitudeTwin;   // resume_magnitude.txt, shares the first call of the .xls
  SummaryTable hypocentreComp;
  SummaryTable hypocentreCompDifferences;
  SummaryTable orientationCompDifferences;
  SummaryTable orientation;
  SummaryTable magnitudeCompMw;
  SummaryTable magnitudeMwa;

  // Every table above, whichever the cards switch on: the per-method tables, then the comparison
  // tables in the order of the members.
  std::vector<const SummaryTable*> tables() const;

  CatalogueComparison catalogueComparison;
  CatalogueMatchWork matchWork;
  MethodPairComparison methodPairs;
  ReferencePointComparison referencePoints;
};

// One call for method `method` (0..6) of the current earthquake. Throws FileUnitError when a
// table cannot be opened or written.
void RESUME(SummaryState& state, FileUnits& units, const ResumeSettings& settings, int method,
            EventIdentity& event, MethodResults& results, const ReferenceMagnitudes& magnitudes,
            const ReferenceLocations& locations, ReferenceCatalogue& catalogue, const BeWSolution& bew,
            const AzimuthRange& azimuthRange);

}  // namespace quelt
