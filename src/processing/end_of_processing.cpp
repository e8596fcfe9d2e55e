/*
 * Ends the processing in one of two ways. The normal end closes the scratch units and tables,
 * writes the closing banner to the narrative unit and, when the run asks for it, the mean and
 * spread of each magnitude comparison from sums gathered earlier. The error exit reports the
 * refused input record in the full output and on the console, and sets the run's error code.
 */
#include "processing/end_of_processing.h"

#include <cmath>
#include <string>

#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kComparisonLine("(1X,A,1X,F8.3,1X,F8.3,I5)");
const Format kErrorLines("(1X,A,/,A)");

// Indexed by the same row number as work.comparison, so the order must match its rows. Each label
// is padded to 13 characters to keep the number columns aligned.
constexpr const char* kComparisonLabels[5] = {"Atten-Radii  ", "Atten1-Radii ", "Atten-Atten1 ",
                                              "Int New-Clas ", "Mag New-Clas "};

}  // namespace

void endOfProcessing(RunContext& ctx, const ProcessWork& work) {
  RunParameters& run = ctx.params;
  const UnitWords& u = run.unitWords;
  // A unit word of 0 or less is passed over, so only tables with a positive unit are closed.
  auto closeTable = [&ctx](int unit) {
    if (unit > 0) ctx.units.close(unit);
  };
  ctx.units.close(kEventCopyUnit);
  ctx.units.close(kSampleUnit);
  closeTable(u.outlookNew);
  closeTable(u.outsummaryNew);
  // Format 1 goes straight to the close and format 3 needs a positive unit; with other formats
  // this table is left as it is.
  if (run.summaryFormat == 1 || (run.summaryFormat == 3 && u.outsummary > 0)) closeTable(u.outsummary);
  if (run.outlookFormat == 1 || (run.outlookFormat == 3 && u.outlook > 0)) closeTable(u.outlook);
  closeTable(u.outsummaryMatlabBootstrap);
  closeTable(u.outsummaryXls);

  const int unit = u.outfull;
  const std::string percent(44, '%');
  for (const char* line : {"", ""}) ctx.units.writeLine(unit, line);
  ctx.units.writeLine(unit, percent);
  ctx.units.writeLine(unit, "");
  ctx.units.writeLine(unit, " END OF COMPUTATIONS ");
  ctx.units.writeLine(unit, "");
  ctx.units.writeLine(unit, percent);
  ctx.units.writeLine(unit, "");

  if (!(run.version4 && run.outputLevel >= 10)) return;
  for (std::size_t r = 0; r < work.comparison.size(); ++r) {
    const ComparisonRow& row = work.comparison[r];
    // An empty row is skipped, which also keeps the divisions by count below from dividing by
    // zero.
    if (row.count <= 0) continue;
    if (r == kAttenRadii) {
      ctx.units.writeLine(unit, " Comparison between magnitudes");
      ctx.units.writeLine(unit, "");
    }
    const double mean = row.sum / row.count;
    // Standard deviation over the full count, from the mean of the squares less the square of the
    // mean. Values 1 and 3 give sum 4 and sumSquares 10, so the mean is 2 and the spread is
    // sqrt(10 / 2 - 4) = 1.
    const double spread = std::sqrt(row.sumSquares / row.count - mean * mean);
    ctx.units.write(unit, kComparisonLine, kComparisonLabels[r], mean, spread, row.count);
  }
}

void inputRecordErrorExit(RunContext& ctx, const ProcessWork& work) {
  reportInputRecordError(ctx, work.inputRecord, work.inputRecordLine, work.inputRecordFault);
}

void reportInputRecordError(RunContext& ctx, std::string_view record, int line, std::string_view fault) {
  RunParameters& run = ctx.params;
  run.unitWords.outfull = kOutfullUnit;
  ctx.units.write(kOutfullUnit, kErrorLines, " Input record error: ", record);
  ctx.units.write(kOutfullUnit, kErrorLines, " Anomalous End Program");
  run.Ierrmod = 2;
  // The console says where the record is and shows it as read (the end of the run names the file).
  const std::string name = "\"" + shownPath(run.inputFileName.view()) + "\"";
  // Trailing blanks are padding and are dropped for the console: "AB" followed by blanks gives end
  // 1 and a length of 2. A wholly blank record finds no such position and is shown as empty text.
  const std::size_t end = record.find_last_not_of(' ');
  ctx.console.list(line > 0 ? "Input record error: line " + std::to_string(line) + " of " + name + ":"
                            : "Input record error: a record copied from " + name + ":");
  // A TAB is shown by name, as in the card reports.
  ctx.console.list(tabsNamed(record.substr(0, end == std::string_view::npos ? 0 : end + 1)));
  if (!fault.empty()) ctx.console.list(tabsNamed(fault));
}

}  // namespace quelt
