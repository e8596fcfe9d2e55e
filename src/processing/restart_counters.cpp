#include "processing/restart_counters.h"

#include <climits>
#include <string>

#include "control/restart_step.h"
#include "control/run_context.h"
#include "platform/console_io.h"
#include "platform/unit_io.h"
#include "processing/event_input.h"

namespace quelt {

namespace {
const Format kHeaderLineFormat("(A)");
const Format kEchoFormat("(A,1X,20(1X,I11))");
}  // namespace

int saturatedAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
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
  const int skip = saved[RestartFile::LN_REST] - saved[RestartFile::N_DATA] - 1;
  progress.linesRead = 0;
  for (int i = 0; i < skip; ++i) {
    if (!readInputRecord(ctx, work)) return Flow::endOfInput;
  }
  const std::string_view last = work.inputRecord;
  ctx.console.list("re-start: ", last.substr(0, 20), last.substr(129, 31));
  progress.eventNumber = saved[RestartFile::N_EVENT] - 1;
  return Flow::next;
}

void writeCounterBlock(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  RestartProgress& progress = work.progress;
  RestartCounters& c = progress.counters;
  const PassState& pass = work.pass;
  const int unit = run.restartUnit;
  ctx.units.backspace(unit);
  if (!progress.firstCounterBlock) {
    if (!continuesProcessing(run)) {
      ctx.units.backspace(unit);
      ctx.units.write(unit, kHeaderLineFormat, run.restartHeader.view());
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
  const int used = work.dataSet.points.count;
  if (run.bootstrapActive && !pass.finalPass) {
    c[RestartFile::NL_SUMB] = saturatedAdd(c[RestartFile::NL_SUMB], 1);
    c[RestartFile::NL_LOKB] = saturatedAdd(c[RestartFile::NL_LOKB], 2);
    c[RestartFile::NL_OUTB] = saturatedAdd(c[RestartFile::NL_OUTB], 7);
    c[RestartFile::NL_MTLB] = saturatedAdd(c[RestartFile::NL_MTLB], 1);
    c[RestartFile::N_PROGB] = pass.sampleNumber;
  }
  if (pass.finalPass && !pass.samplesRunning) {
    c[RestartFile::NL_SUMN] = saturatedAdd(c[RestartFile::NL_SUMN], 1);
    c[RestartFile::NL_LOKN] = saturatedAdd(c[RestartFile::NL_LOKN], 2);
    c[RestartFile::NL_OUT] = saturatedAdd(c[RestartFile::NL_OUT], saturatedAdd(used, 10));
    if (pass.outputMethod == 0) {
      c[RestartFile::NL_SUM] = saturatedAdd(c[RestartFile::NL_SUM], 1);
      c[RestartFile::NL_LOK] = saturatedAdd(c[RestartFile::NL_LOK], 2);
      c[RestartFile::NL_MTL] =
          saturatedAdd(c[RestartFile::NL_MTL], saturatedAdd(work.event.eventDataCount, 2));
    }
    c[RestartFile::N_PROGR] = progress.eventNumber;
  }
  c[RestartFile::N_EVENT] = work.event.eventId;
  c[RestartFile::N_BTSTR] = run.bootstrapSamples;
  c[RestartFile::N_METH] = pass.outputMethod;
  c[RestartFile::METHODS] = pass.methodsMet + 1;
  c[RestartFile::LN_REST] = progress.linesRead;
  c[RestartFile::N_DATA] = work.event.eventDataCount;
  c[RestartFile::N_USED] = used;
  c[RestartFile::NMETHOD] = run.methodCount;
  ctx.units.writeLine(unit, formatRestartCounters(c));
  run.restartCounters = c;
  ctx.restart.counters = c;
  ctx.units.write(run.unitWords.outfull, kEchoFormat, "Bootstrap info: ", std::span<const int>(c));
}

}  // namespace quelt
