#pragma once
// The table writers of RESUME (summary/resume.h), one per table or pair of twin tables. Each
// opens its table on the first call (labels, head) and appends one row.

#include <array>

#include "summary/result_records.h"
#include "summary/summary_table.h"

namespace quelt {

class FileUnits;
struct ReferenceCatalogue;
struct ResumeSettings;
struct SummaryState;

// Everything one call of RESUME hands to its table writers.
struct ResumeCall {
  const ResumeSettings& settings;
  int method;                  // the calling method k
  const EventIdentity& event;  // after the seconds and the missing date parts are set
  double dayNumber;            // JULIAN TIME
  const MethodResults& results;
  const ReferenceMagnitudes& magnitudes;
  const ReferenceLocations& locations;
  const ReferenceCatalogue& catalogue;
  const BeWSolution& bew;
  const AzimuthRange& azimuthRange;
};

inline constexpr int kMethodDerivedCells = 73;
using MethodDerivedCells = std::array<double, kMethodDerivedCells>;

// The derived cells of method k in the order of their columns (D_ER_LAT .. DR_AM2_w0); cells that
// are not computed stay 999.
MethodDerivedCells methodDerivedCells(const MethodResults& results, const ReferenceMagnitudes& magnitudes,
                                      int k);

// The eleven values of the common row prefix: ID, RLAW, YEAR, MONTH, DAY, HOURS, MINUTES,
// SECONDS, JULIAN TIME, LOCALITY, NTOT.
void addRowPrefix(SummaryRow& row, const ResumeCall& call);

// Opens the table with `labels` on its first call.
void ensureTableOpen(SummaryTable& table, const SummaryLabels& labels, const ResumeCall& call,
                     FileUnits& units);

void writeMethodTable(SummaryState& state, FileUnits& units, const ResumeCall& call, MethodResults& results);
void writeHypocentreCatalogueTable(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeMethodPairTables(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeCatalogueDifferenceTable(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeMagnitudeTables(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeReferencePointTable(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeReferencePointDifferenceTable(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeOrientationDifferenceTable(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeOrientationTable(SummaryState& state, FileUnits& units, const ResumeCall& call);
void writeMagnitudeComparisonTables(SummaryState& state, FileUnits& units, const ResumeCall& call);

}  // namespace quelt
