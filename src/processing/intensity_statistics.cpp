/*
 * Counts the data points of the whole input file by intensity class, over all years and per
 * century, and writes the counts as one tab-separated table. writeIntensityStatistics labels the
 * classes, opens both files and hands scanEarthquakes a callback that passes the taken points to
 * countPoint, which adds one to the slot that intensitySlot chooses. The counts gather in
 * work.setup.statistics, and writeTable prints them only after the scan has gone through.
 */
#include "processing/intensity_statistics.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/arrotonda.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kSlotLine("(F5.1,A1,I8)");
const Format kYearLine("(I5)");

void countPoint(const RunParameters& run, IntensityStatistics& stats, int year, double intensity) {
  // Both ends of the range count as inside, and the test is on the intensity as read, before any
  // rounding. In this negated form it also turns away a NaN, for which both comparisons are false.
  if (!(intensity >= run.intensityRange[kIntensityMin] && intensity <= run.intensityRange[kIntensityMax]))
    return;
  // Years before 0 join the first century, since the division would give -150 the index -1; 1905
  // gives 19.
  const int century = year < 0 ? 0 : year / 100;
  double x = intensity;
  if (run.intensityRounding)
    x = ARROTONDAPLUS(x, run.intensityRoundingStep, run.intensityRoundingDirection[0]);
  // A step of zero would make fmod in intensitySlot return NaN, which no slot from 0 to 24
  // accepts, so 0.5 stands in for a step that is not positive.
  const double step = run.intensityRoundingStep > 0.0 ? run.intensityRoundingStep : 0.5;
  const auto slot = static_cast<std::size_t>(intensitySlot(x, step));
  ++stats.total[slot];
  // Years from 2200 on lie outside the century table: they count in the totals only.
  if (century < IntensityStatistics::kCenturies) ++stats.byCentury[static_cast<std::size_t>(century)][slot];
}

void writeTable(RunContext& ctx, const IntensityStatistics& stats) {
  const std::string tab(1, '\t');
  for (int k = 0; k < IntensityStatistics::kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ctx.units.write(kExcludedListOrStatisticsUnit, kSlotLine, stats.classValue[i], tab, stats.total[i]);
  }
  for (int c = 0; c < IntensityStatistics::kCenturies; ++c) {
    ctx.units.writeLine(kExcludedListOrStatisticsUnit, "");
    ctx.units.write(kExcludedListOrStatisticsUnit, kYearLine, 100 * c);
    for (int k = 0; k < IntensityStatistics::kSlots; ++k) {
      const auto i = static_cast<std::size_t>(k);
      ctx.units.write(kExcludedListOrStatisticsUnit, kSlotLine, stats.classValue[i], tab,
                      stats.byCentury[static_cast<std::size_t>(c)][i]);
    }
  }
}

}  // namespace

int intensitySlot(double x, double step) {
  // With a step of 0.5, 7.5 leaves no remainder and goes to slot 15, while the multiples 12.5 and
  // -1.0 lie outside the half-degree slots and go to 26.
  if (std::fmod(x, step) < 0.0001) {
    const double twice = 2.0 * x;
    if (twice >= 0.0 && twice < 25.0) return static_cast<int>(twice);
    return 26;
  }
  if (x == 4.6) return 25;
  return 26;
}

Flow writeIntensityStatistics(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  IntensityStatistics& stats = work.setup.statistics;
  // The labels have to agree with intensitySlot: slot 15 prints as 7.5, and 0.1 marks the row of
  // the values that fit no other slot. Only labels are set here, so the counts must be zero on
  // entry.
  for (int k = 0; k <= 24; ++k) stats.classValue[static_cast<std::size_t>(k)] = k / 2.0;
  stats.classValue[25] = 4.6;
  stats.classValue[26] = 0.1;

  run.unitWords.inputFile = kInputFileUnit;
  const std::string input(run.inputFileName.head(run.inputFileNameLength));
  if (const int error = ctx.units.openToRead(kInputFileUnit, input); error != 0) {
    ctx.console.list("STATISTIC Error opening INPUT FILE :", shownPath(input));
    ctx.console.list(unableToOpenMessage(input, error, ctx.units.workingFolder()));
    throw ProgramStop(kExitFileError, "input file missing");
  }
  const std::string path = intensityStatisticsPath(ctx);
  // Written from its start in every run: a resumed run counts the whole input file again and
  // leaves the table that the run that went through writes (the interrupted run may have been
  // killed while writing it).
  if (const int error = ctx.units.open(kExcludedListOrStatisticsUnit, path, OpenStatus::Replace);
      error != 0) {
    ctx.console.list(unableToOpenMessage(path, error, ctx.units.workingFolder()));
    throw ProgramStop(kExitFileError, "statistics file");
  }
  // The earthquakes as the method-0 pass reads them, each header and data point taken or
  // refused as there.
  if (!work.setup.eventFormat) return Flow::recordError;
  EarthquakeScan scan(ctx.units, kInputFileUnit, run, work.setup);
  auto header = std::make_unique<EventHeader>();
  const auto countTaken = [&](const EventHeader& h, int number) {
    const PointRead read = scan.nextDataPoint(number, PointCheck::parsed);
    if (read == PointRead::taken) countPoint(run, stats, h.year, scan.point().intensity);
    return read;
  };
  // A refused scan leaves before the table is written, so no partial counts reach the file.
  if (!scanEarthquakes(scan, *header, countTaken)) return scanRefusal(scan, work);
  writeTable(ctx, stats);
  ctx.units.close(kExcludedListOrStatisticsUnit);
  ctx.units.close(kInputFileUnit);
  ctx.console.list();
  ctx.console.list(" END STATISTICS FILE ");
  ctx.console.list();
  return Flow::next;
}

std::string intensityStatisticsPath(const RunContext& ctx) {
  return std::string(ctx.params.basePath.head(ctx.params.basePathLength)) +
         std::string(ctx.folders.outputFolder.text.head(ctx.folders.outputFolder.length)) +
         "intensity_statistics.xls";
}

}  // namespace quelt
