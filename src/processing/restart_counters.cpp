#include "processing/restart_counters.h"

#include <climits>
#include <optional>
#include <string>

#include "platform/console_io.h"
#include "platform/unit_io.h"
#include "processing/earthquake_files.h"
#include "processing/event_input.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {
const Format kEchoFormat("(A,1X,20(1X,I11))");
}  // namespace

int saturatedAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

int recordsBeforeResumedEarthquake(const RunParameters& run) {
  const RestartCounters& saved = run.restartCounters;
  return saved[RestartFile::LN_REST] - saved[RestartFile::N_DATA] - 1;
}

Flow restartSkip(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  RestartProgress& progress = work.progress;
  if (!continuesProcessing(run)) {
    progress.linesRead = 0;
    progress.eventNumber = 0;
    return Flow::next;
  }
  const RestartCounters& saved = run.restartCounters;
  if (processingWasOver(run)) {
    progress.linesRead = 0;
    progress.eventNumber = saved[RestartFile::N_EVENT];
    return Flow::endOfInput;
  }
  // The seventh MAPINFO switch as the run had it when the earthquake began: off when the SELMAG
  // threshold cleared it before. Taken up after the processing kept the switches of the cards for
  // FSELECTIONF, which sets it anew at every data set.
  if (const std::optional<ProcessingPoint> point = resumePoint(ctx.restartState, saved)) {
    bool& mapSwitch = run.mapinfoSwitches[kThresholdMapSwitch];
    mapSwitch = mapSwitch && point->thresholdMapSwitch.value_or(true);
  }
  const int skip = recordsBeforeResumedEarthquake(run);
  progress.linesRead = 0;
  for (int i = 0; i < skip; ++i) {
    if (!readInputRecord(ctx, work)) return Flow::endOfInput;
  }
  const std::string_view last = work.inputRecord;
  ctx.console.list("re-start: ", tabsNamed(last.substr(0, 20)), tabsNamed(last.substr(129, 31)));
  progress.eventNumber = saved[RestartFile::N_EVENT] - 1;
  return Flow::next;
}

void writeCounterBlock(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  RestartProgress& progress = work.progress;
  RestartCounters& c = progress.counters;
  const PassState& pass = work.pass;
  const bool firstOfRun = !progress.firstCounterBlock;
  if (firstOfRun) {
    if (!continuesProcessing(run)) {
      c[RestartFile::NL_SUMN] = 1;
      c[RestartFile::NL_SUM] = 0;
      c[RestartFile::NL_LOKN] = 0;
      c[RestartFile::NL_LOK] = 0;
      c[RestartFile::NL_OUT] = 0;
      c[RestartFile::NL_MTL] = 0;
      c[RestartFile::NL_SUMB] = 1;
      c[RestartFile::NL_LOKB] = 0;
      c[RestartFile::NL_OUTB] = 0;
      c[RestartFile::NL_MTLB] = 0;
    } else {
      for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) c[k] = run.restartCounters[k];
    }
    progress.firstCounterBlock = true;
  }
  const RestartCounters before = c;
  // The lines the data set writes: a bootstrap sample its summary, MATLAB and temporary result
  // lines, and its outlook lines when it has a solution (points selected); a final result its
  // summary rows (the rows without a solution too), its outlook rows and temporary result block
  // when it has a solution, and for method 0 its MATLAB rows.
  const int used = work.dataSet.points.count;
  const bool solved = used > 0;
  RestartCounters& added = progress.added;
  added.fill(0);
  if (run.bootstrapActive && !pass.finalPass) {
    added[RestartFile::NL_SUMB] = 1;
    added[RestartFile::NL_LOKB] = solved ? 2 : 0;
    added[RestartFile::NL_OUTB] = 7;
    added[RestartFile::NL_MTLB] = 1;
    c[RestartFile::N_PROGB] = pass.sampleNumber;
  }
  if (pass.finalPass && !pass.samplesRunning) {
    added[RestartFile::NL_SUMN] = 1;
    added[RestartFile::NL_LOKN] = solved ? 2 : 0;
    added[RestartFile::NL_OUT] = solved ? saturatedAdd(used, 10) : 0;
    if (pass.outputMethod == 0) {
      added[RestartFile::NL_SUM] = 1;
      added[RestartFile::NL_LOK] = solved ? 2 : 0;
      added[RestartFile::NL_MTL] = saturatedAdd(work.event.eventDataCount, 2);
    }
    c[RestartFile::N_PROGR] = progress.eventNumber;
  }
  for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) c[k] = saturatedAdd(c[k], added[k]);
  c[RestartFile::N_EVENT] = work.event.eventId;
  c[RestartFile::N_BTSTR] = run.bootstrapSamples;
  c[RestartFile::N_METH] = pass.outputMethod;
  c[RestartFile::METHODS] = pass.methodsMet + 1;
  c[RestartFile::LN_REST] = progress.linesRead;
  c[RestartFile::N_DATA] = work.event.eventDataCount;
  c[RestartFile::N_USED] = used;
  c[RestartFile::NMETHOD] = run.methodCount;
  run.restartCounters = c;
  writeRestartCounters(ctx, firstOfRun, before, earthquakeNames(work.event));
  ctx.units.write(run.unitWords.outfull, kEchoFormat, "Bootstrap info: ", std::span<const int>(c));
}

void recordProcessingEnd(RunContext& ctx, const ProcessWork& work) {
  RestartCounters& counters = ctx.restart.counters;
  const RestartCounters& lines =
      work.progress.firstCounterBlock ? work.progress.counters : ctx.params.restartCounters;
  for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) counters[k] = lines[k];
  recordProcessingPoint(ctx, ProcessingPoint::Kind::processingEnd, counters[RestartFile::N_EVENT], counters,
                        kWholeInput);
}

void takeBackDataSetLines(ProcessWork& work) {
  RestartProgress& progress = work.progress;
  // The MATLAB rows of a method-0 final pass are written while its data points are read.
  progress.added[RestartFile::NL_MTL] = 0;
  for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) {
    progress.counters[k] = saturatedAdd(progress.counters[k], -progress.added[k]);
  }
  progress.added.fill(0);
}

}  // namespace quelt
