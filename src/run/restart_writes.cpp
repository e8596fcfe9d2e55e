#include "run/restart_writes.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/earthquake_files_watch.h"
#include "run/restart_state.h"
#include "run/run_context.h"

namespace quelt {

namespace {

std::string fileText(const RestartFile& file) {
  // Line 3 is "H" alone, or the header line of 500 characters once event processing wrote it.
  const std::string_view header = file.header.view();
  const std::size_t last = header.find_last_not_of(' ');
  std::string text = formatRestartFolderLine(file.basePath.length, file.basePath.text.view());
  text += '\n';
  text += formatRestartFolderLine(file.outputFolder.length, file.outputFolder.text.view());
  text += '\n';
  text += last == std::string_view::npos || last == 0 ? std::string_view("H") : header;
  text += '\n';
  text += formatRestartCounters(file.counters);
  text += '\n';
  return text;
}

}  // namespace

void writeRestartFile(RunContext& ctx, bool durable) {
  if (durable) {
    ctx.units.syncAll();
    ctx.lastRestartSync = std::chrono::steady_clock::now();
  } else {
    ctx.units.flushAll();
  }
  ctx.units.updateFile(kRestartFileName, fileText(ctx.restart), durable);
}

void rewriteRestartFile(RunContext& ctx, std::string_view headerLine) {
  RestartFile file;
  file.basePath.length = ctx.params.basePathLength;
  file.basePath.text = ctx.params.basePath.view();
  file.outputFolder = {ctx.folders.outputFolder.length, ctx.folders.outputFolder.text};
  file.header = headerLine;
  file.counters = ctx.params.restartCounters;
  ctx.restart = file;
  writeRestartFile(ctx, true);
}

void writeRestartCounters(RunContext& ctx, bool firstOfRun, const RestartCounters& before,
                          const EarthquakeNames& names) {
  // A restart cuts every file back to its lines before the earthquake the counters name, whatever
  // that earthquake had written: only the lines of the earthquakes before it must be in the files.
  // So the units' records are handed over when the counters move on to another earthquake, not at
  // every data set.
  const bool withHeader = firstOfRun && !continuesProcessing(ctx.params);
  const bool nextEarthquake = firstOfRun || ctx.restart.counters[RestartFile::N_EVENT] !=
                                                ctx.params.restartCounters[RestartFile::N_EVENT];
  if (nextEarthquake) {
    // Recorded while ctx.restart still holds the counters in the file, whose point it keeps.
    ctx.units.flushAll();
    // The lines of the input file before the earthquake's header (LN_REST - N_DATA - 1).
    const RestartCounters& now = ctx.params.restartCounters;
    recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, now[RestartFile::N_EVENT], before,
                          now[RestartFile::LN_REST] - now[RestartFile::N_DATA] - 1, names);
    if (ctx.earthquakeFilesWatch) ctx.earthquakeFilesWatch->processingBegins(ctx, names);
  }
  if (withHeader) ctx.restart.header = ctx.params.restartHeader.view();
  ctx.restart.counters = ctx.params.restartCounters;
  ctx.units.updateFile(kRestartFileName, fileText(ctx.restart), false);
}

void syncRestartFile(RunContext& ctx) {
  const auto now = std::chrono::steady_clock::now();
  if (std::chrono::duration<double>(now - ctx.lastRestartSync).count() < kRestartSyncSeconds) return;
  // The counters of the last data set stand in the file already: it only goes to the disk, with
  // the files it counts. (Writing it again would make what the run writes depend on the clock.)
  ctx.units.syncAll();
  ctx.units.syncFile(kRestartFileName);
  ctx.lastRestartSync = now;
}

void restartNdataStep(RunContext& ctx) {
  ctx.params.restartCounters = ctx.restart.counters;
  ctx.params.restartCounters[RestartFile::N_DATA] = -1;
  ctx.restart.counters = ctx.params.restartCounters;
  writeRestartFile(ctx, true);
}

bool continuesProcessing(const RunParameters& run) {
  return run.restartMode && run.restartCounters[RestartFile::N_EVENT] > 0;
}

bool processingWasOver(const RunParameters& run) {
  return continuesProcessing(run) && run.restartCounters[RestartFile::N_DATA] < 0;
}

void writeRestartNotice(RunContext& ctx, int unit) {
  ctx.units.writeLine(unit, "");
  ctx.units.writeLine(unit, std::string(33, '+'));
  ctx.units.writeLine(unit, " PROBLEMS IN PREVIOUS PROCESSING ");
  ctx.units.writeLine(unit, "     RESTART QUELT PROGRAM");
  ctx.units.writeLine(unit, std::string(33, '+'));
  ctx.units.writeLine(unit, "");
}

void writeToNarrativeOnce(RunContext& ctx, int unit, std::vector<std::string> records) {
  if (ctx.params.restartMode && !records.empty()) {
    // Those that the narrative holds already as lines of their own; the records of the run itself
    // that it has not handed over yet hold none of them.
    std::set<std::string> held;
    const std::string path = ctx.units.name(unit);
    if (!path.empty() && ctx.units.openToRead(kOutfullReadUnit, path) == 0) {
      const std::set<std::string> wanted(records.begin(), records.end());
      std::string line;
      while (held.size() < wanted.size() && ctx.units.readLine(kOutfullReadUnit, line)) {
        if (wanted.contains(line)) held.insert(line);
      }
      ctx.units.close(kOutfullReadUnit);
    }
    std::erase_if(records, [&held](const std::string& record) { return held.contains(record); });
  }
  for (const std::string& record : records) ctx.units.writeLine(unit, record);
}

void deleteRestartFile(RunContext& ctx) { ctx.units.removeFile(kRestartFileName); }

void endRestartFileWrites(RunContext& ctx) {
  ctx.units.removeFile(kRestartFileName, true);
  ctx.units.removeFile(kRestartStateName, true);
  ctx.units.removeFile(kSampleListingsName, true);
}

}  // namespace quelt
