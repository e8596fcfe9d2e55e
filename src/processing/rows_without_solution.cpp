/*
 * Writes the placeholder rows of a data set that has no solution, so it still gets its line in the
 * summary tables. The entry point gathers the event number, method, law letter and header once,
 * then hands them to either the final-row or the sample-row writer, never both. Each writer emits
 * its fixed-column text row first and its spreadsheet row last, and only when that output is on.
 * Nothing is computed or stored here: the run context and pass state are read, and the rows go out
 * through the units of the context.
 */
#include "processing/rows_without_solution.h"

#include <array>
#include <span>
#include <string>

#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/cbmatlab.h"
#include "processing/event_state.h"
#include "processing/row_layouts.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// "outsummary.dat" (method 0): date, time and locality; every value a dash.
const Format kOldRowWithoutSolution(
    "(I2.2,'/',I2.2,'/',I4,2X,I2.2,':',I2.2,2X,'    -    ','    -    ',2X,'  - ',3X,A40,1X,"
    "'      -       -        -       -        -')");

// "outsummary_new.dat" (703 columns): the columns of the solved rows, each value field blank but a
// dash in its last column (the epicentral intensity of the last field in its middle).
const Format kFinalRowWithoutSolution(
    "(I6.6,1X,I2,1X,A1,1X,I4,'/',I2.2,'/',I2.2,2X,I2.2,':',I2.2,2X,A1,2X,'        -',5(1X,'        -'),"
    "3(1X,'       -'),A1,3(1X,'     -'),1X,A1,1X,A40,1X,'    -',2X,'   -',2X,A5,2X,'    -',2(1X,'    -'),"
    "2(1X,'       -'),4(1X,'    -'),4(1X,'       -'),1X,'         -',28(1X,'       -'),"
    "4(1X,'         -'),12(1X,'     -'),1X,'   -',1X,'  -  ')");

// "outsummary_new_bootstrap.dat" (485 columns; its dashes do not all stand in the last column of
// the fields of the solved sample rows).
const Format kSampleRowWithoutSolution(
    "(I6.6,1X,I2,1X,A1,1X,I4,'/',I2.2,'/',I2.2,2X,I2.2,':',I2.2,2X,A1,1X,6(1X,'        -'),1X,"
    "2(1X,'     -'),3X,A40,1X,'    -',2X,'   -',1X,2(1X,'    -'),2(2X,'      -'),3(1X,'    -'),"
    "2(1X,'       -'),1X,'         -',14(1X,'       -'),4(1X,'         -'),7(1X,'     -'),1X,'     -',"
    "'      -',1X,'   -',1X,'  -  ')");

constexpr char kBlank = ' ';

// Its length is the longest run asked of missing(), the 28 in the final spreadsheet row. A longer
// run needs a larger array, since taking more than the span holds is undefined.
constexpr std::array<double, 28> kAllMissing = [] {
  std::array<double, 28> a{};
  a.fill(kMissing);
  return a;
}();

// The first n of a run of missing values.
std::span<const double> missing(std::size_t n) { return std::span<const double>(kAllMissing).first(n); }

struct RowIdentity {
  int id = 0;
  int method = 0;
  char law = ' ';
  // Not owned, and dereferenced by both row writers without a test, so it must be set before
  // either is called.
  const EventHeader* header = nullptr;
};

void writeFinalRows(RunContext& ctx, const ProcessWork& work, const RowIdentity& r) {
  const RunParameters& run = ctx.params;
  const UnitWords& u = run.unitWords;
  const EventHeader& h = *r.header;
  FileUnits& units = ctx.units;
  // Format 1 writes the old row whatever the unit number; format 3 needs a positive one, so format
  // 3 with unit 0 writes none.
  if (r.method == 0 && (run.summaryFormat == 1 || (run.summaryFormat == 3 && u.outsummary > 0))) {
    units.write(u.outsummary, kOldRowWithoutSolution, h.month, h.day, h.year, h.hour, h.minute, h.locality);
  }
  // The three blanks fill the single-character A1 fields after the time, after the first value
  // groups and before the locality; the dashes are literals of the format and take no argument.
  units.write(u.outsummaryNew, kFinalRowWithoutSolution, r.id, r.method, r.law, h.year, h.month, h.day,
              h.hour, h.minute, kBlank, kBlank, kBlank, h.locality, work.pass.bootstrapSizeText);
  if (!run.xlsOutput) return;
  const LocationData& law = ctx.location;
  // Values go by position, so runs and single values must stay in step with kSummaryXlsFinal. Run
  // settings, law coefficients and the magnitude are known without a solution and keep their real
  // values.
  units.write(u.outsummaryXls, kSummaryXlsFinal, r.id, r.method, r.law, h.year, h.month, h.day, h.hour,
              h.minute, kBlank, missing(6), missing(3), kBlank, 0.0, kMissing, kMissing, kBlank, h.locality,
              0, 0, run.bootstrapSamples, missing(3), missing(2), 0.0, kMissing, kMissing, 0.0, 0.0, kMissing,
              0.0, kMissing, run.ellipseConfidence, missing(28), law.attenuationLinear, kMissing,
              law.attenuationLog, kMissing, missing(10), h.magnitude, h.magnitudeError, h.magnitudeType,
              kMissing);
}

void writeSampleRows(RunContext& ctx, const ProcessWork& work, const RowIdentity& r) {
  const RunParameters& run = ctx.params;
  const UnitWords& u = run.unitWords;
  const EventHeader& h = *r.header;
  FileUnits& units = ctx.units;
  units.write(u.outsummaryNew, kSampleRowWithoutSolution, r.id, r.method, r.law, h.year, h.month, h.day,
              h.hour, h.minute, kBlank, h.locality);
  if (run.matlabOutput) {
    MatlabSampleValues v;
    v.eventNumber = r.id;
    // Tells apart the samples of one event; the text and spreadsheet rows here carry no sample
    // number.
    v.sampleNumber = work.pass.sampleNumber;
    v.method = r.method;
    v.lawLetter = r.law;
    v.latitude = kMissing;
    v.longitude = kMissing;
    v.depth = kMissing;
    v.azimuth = kMissing;
    std::string line;
    CBMATLAB(run.bootstrapEnabled, line, v, u.outsummaryMatlabBootstrap, units);
  }
  // Tested after the MATLAB row, which therefore does not depend on the spreadsheet option.
  if (!run.xlsOutput) return;
  const LocationData& law = ctx.location;
  // Shorter runs than in the final row (14 for 28, 7 for 10) and no bootstrap sample count, to
  // follow kSummaryXlsSample.
  units.write(u.outsummaryXls, kSummaryXlsSample, r.id, r.method, r.law, h.year, h.month, h.day, h.hour,
              h.minute, kBlank, missing(4), missing(2), kBlank, 0.0, kMissing, kBlank, h.locality, 0, 0,
              missing(2), missing(2), 0.0, kMissing, 0.0, 0.0, 0.0, run.ellipseConfidence, missing(14),
              law.attenuationLinear, kMissing, law.attenuationLog, kMissing, missing(7), h.magnitude,
              h.magnitudeError, h.magnitudeType, kMissing);
}

}  // namespace

void writeRowsWithoutSolution(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  RowIdentity r;
  r.id = work.event.eventId;
  r.method = work.pass.outputMethod;
  r.law = ctx.folders.eventCodeLetter[0];
  r.header = &work.event.header;
  // Normal output wins even with the secondary bootstrap on; when neither holds, no row is
  // written.
  if (normalOutput(work.pass, run)) {
    writeFinalRows(ctx, work, r);
  } else if (run.secondaryBootstrap) {
    writeSampleRows(ctx, work, r);
  }
}

}  // namespace quelt
