#include "control/filout.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/backlines.h"
#include "control/output_tree.h"
#include "platform/block_line_reader.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "run/restart_share.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

int counterValue(const RunContext& ctx, RestartFile::Counter counter) {
  return ctx.params.restartCounters[counter];
}

// L of a file, kept inside the integer range whatever the counters of a damaged file say.
int lineShare(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

std::string subFolderPath(const RunContext& ctx, std::string_view subFolder, int subFolderLength,
                          std::string_view name) {
  std::string path(ctx.params.outputPath.head(ctx.params.outputPathLength));
  path += subFolder.substr(
      0, static_cast<std::size_t>(std::clamp<int>(subFolderLength, 0, static_cast<int>(subFolder.size()))));
  path += name;
  return path;
}

void openNamed(RunContext& ctx, int unit, const std::string& path, Links links = Links::Follow) {
  if (const int error = ctx.units.open(unit, path, ctx.openMode.status, ctx.openMode.access, links);
      error != 0)
    stopOnFile(ctx, path, error);
  ctx.resultUnits.cumulativeUnits.push_back(unit);
}

void announce(RunContext& ctx, std::string_view name) { ctx.console.list("Opening output file: ", name); }

// Closes the unit and opens the file again at its first line.
void reopenFromStart(RunContext& ctx, int unit, const std::string& path) {
  ctx.units.close(unit);
  if (const int error = ctx.units.open(unit, path, OpenStatus::Unknown, OpenAccess::Sequential); error != 0)
    stopOnFile(ctx, path, error);
}

// The file of a table, to be read line by line (no line when it cannot be read).
BlockLineReader tableFile(const RunContext& ctx, const std::string& path) {
  return BlockLineReader(resolvePath(path, ctx.units.workingFolder()));
}

// The lines of a table, a last line without its line end among them.
int countLines(const RunContext& ctx, const std::string& path) {
  BlockLineReader file = tableFile(ctx, path);
  file.readToEnd();
  return static_cast<int>(file.lines());
}

// A file that holds fewer lines than the share it should give back has been emptied or replaced
// since the interruption: the restart cannot go on with it.
void requireLines(RunContext& ctx, const std::string& path, int share) {
  const int lines = countLines(ctx, path);
  if (lines >= share) return;
  ctx.console.list("File \"", path, "\" holds ", lines, " lines, fewer than the restart removes: ", share);
  ctx.console.list("RESTART NOT POSSIBLE");
  errorTail(ctx);
  throw ProgramStop(kExitFileError, "restart: " + path + " is shorter than recorded");
}

// Cuts a table without the event check to its first `keep` lines (of `counted` lines in all, when
// they were counted).
void cutToLines(RunContext& ctx, int unit, const std::string& path, int keep,
                std::optional<int> counted = std::nullopt) {
  if (keep <= 0) {
    reopenFromStart(ctx, unit, path);
    return;
  }
  const int lines = counted ? *counted : countLines(ctx, path);
  if (lines < keep) {
    ctx.console.list("File \"", path, "\" holds ", lines, " lines, fewer than the restart keeps: ", keep);
    ctx.console.list("RESTART NOT POSSIBLE");
    errorTail(ctx);
    throw ProgramStop(kExitFileError, "restart: " + path + " is shorter than recorded");
  }
  BACKLINES(ctx.units, unit, counterValue(ctx, RestartFile::N_EVENT), lines - keep, false);
}

void cutBack(RunContext& ctx, int unit, const std::string& path, int share, bool check) {
  requireLines(ctx, path, share);
  BACKLINES(ctx.units, unit, counterValue(ctx, RestartFile::N_EVENT), share, check);
}

// Passes over the last lines of the file, at most `limit`, while they begin with the interrupted
// earthquake's number (I6.6); the first line that does not stays. Every line is looked at, the last
// one too: the earthquake may have written fewer lines than it is counted with. Returns the number
// of lines kept.
int dropEventLines(RunContext& ctx, int unit, const std::string& path, int limit) {
  const std::string key = writeText(Format("(I6.6)"), counterValue(ctx, RestartFile::N_EVENT));
  std::string line;
  const int lines = countLines(ctx, path);
  int dropped = 0;
  for (int remaining = std::min(lines, limit); remaining > 0; --remaining) {
    ctx.units.backspace(unit);
    if (!ctx.units.readLine(unit, line)) break;
    line.resize(6, ' ');
    if (line != key) break;
    ctx.units.backspace(unit);
    ++dropped;
  }
  return lines - dropped;
}

// The lines that the old-format table of a set keeps at a restart (its head aside): its counter
// less the result of method 0 that the interrupted earthquake is counted with, counted once its
// final pass has begun.
int oldFormatKept(const RunContext& ctx, const TableSet& set) {
  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  const bool counted = set.rowsNeedSolution ? interrupted.methodZeroSolved : interrupted.methodZeroFinal;
  return counterValue(ctx, set.oldCounter) - (counted ? set.linesPerResult : 0);
}

bool oldFormatOpen(const TableSet& set) { return set.format == 1 || (set.format == 3 && set.oldUnit > 0); }

bool newFormatOpen(const TableSet& set) { return set.format == 2 || (set.format == 3 && set.newUnit > 0); }

// The check of a table that must hold `needed` lines for the cut, which keeps or removes them.
TableShortfall shortfall(const RunContext& ctx, const std::string& path, int needed, std::string_view cut) {
  const int lines = countLines(ctx, path);
  if (needed <= 0 || lines >= needed) return {};
  return {path, "File \"" + shownPath(path) + "\" holds " + std::to_string(lines) +
                    " lines, fewer than the restart " + std::string(cut) + ": " + std::to_string(needed)};
}

// The lines of a table whose rows begin with the earthquake's number that the restart keeps, `file`
// read to its end: the last lines go while they begin with `key` (six characters), at most `limit`
// of them (as dropEventLines cuts).
long long keptEventLines(BlockLineReader& file, const std::string& key, int limit) {
  long long keyed = 0;  // the last lines read that begin with the key
  for (std::string_view line; file.next(line);) keyed = line.starts_with(key) ? keyed + 1 : 0;
  return file.lines() - std::min<long long>(keyed, std::max(limit, 0));
}

std::string eventKey(const RunContext& ctx) {
  return writeText(Format("(I6.6)"), counterValue(ctx, RestartFile::N_EVENT));
}

// The `kept` lines of a table at the restart against the `wanted` lines the earthquakes before the
// point wrote, and then the line end of the last of them, which `file` read.
TableShortfall keptPartMismatch(const std::string& path, long long kept, long long wanted,
                                const ProcessingPoint& point, const BlockLineReader& file) {
  TableShortfall mismatch = keptLinesMismatch(path, kept, wanted, point);
  return mismatch.why.empty() ? lostLineEnd(path, kept, file) : mismatch;
}

// A table whose rows begin with the earthquake's number, cut back by at most `limit` rows of the
// interrupted earthquake, against the `wanted` lines the earthquakes before the point wrote.
TableShortfall eventLinesMismatch(const RunContext& ctx, const std::string& path, int limit, long long wanted,
                                  const ProcessingPoint& point) {
  BlockLineReader file = tableFile(ctx, path);
  const long long kept = keptEventLines(file, eventKey(ctx), limit);
  return keptPartMismatch(path, kept, wanted, point, file);
}

// A table cut back to its counter of RESTART.DAT less the interrupted earthquake's share.
TableShortfall counterMismatch(const std::string& path, RestartFile::Counter counter, int value, int kept,
                               int wanted, const ProcessingPoint& point, int headLines = 0) {
  if (kept == wanted) return {};
  // In lines of the file: with the head lines that the counter leaves out.
  kept = std::max(kept + headLines, 0);
  wanted += headLines;
  return {kRestartFileName, "Counter " + std::string(kRestartCounterNames[counter]) + " of RESTART.DAT (" +
                                std::to_string(value) + ") cuts \"" + shownPath(path) + "\" back to " +
                                std::to_string(kept) + " lines, " + writtenBeforePoint(point, wanted) +
                                ": the cut would " +
                                (kept < wanted ? "remove lines of an earlier earthquake"
                                               : "keep lines of the one processed again")};
}

bool cutsTablesBack(const RunContext& ctx) {
  return ctx.params.restartMode && continuesProcessing(ctx.params);
}

// The line counter of a table cut back takes the lines it kept (less a head it leaves out), so
// that the resumed run counts on from what the table holds and a later restart finds the counter
// true: counted as the interrupted run left it, the interrupted earthquake's lines would stand in
// it twice once the resumed run has written them again.
void setCounter(RunContext& ctx, RestartFile::Counter counter, int lines) {
  ctx.params.restartCounters[counter] = std::max(lines, 0);
}

}  // namespace

std::string recordedName(const SubFolderTable& table) {
  const std::size_t length = static_cast<std::size_t>(
      std::clamp<int>(table.subFolderLength, 0, static_cast<int>(table.subFolder.size())));
  return std::string(table.subFolder.substr(0, length)) + std::string(table.name);
}

void FILOUTA(RunContext& ctx, const TableSet& set) {
  const bool newOpen = newFormatOpen(set);
  const bool oldOpen = oldFormatOpen(set);
  const bool xlsOpen = set.xlsSwitch && set.xlsUnit > 0;
  if (!set.wanted) {
    if (set.newUnit > 0) ctx.units.openDiscard(set.newUnit);
    if (set.oldUnit > 0) ctx.units.openDiscard(set.oldUnit);
    return;
  }
  const std::string newPath = outputFolderPath(ctx, set.newName);
  const std::string oldPath = outputFolderPath(ctx, set.oldName);
  const std::string xlsPath = outputFolderPath(ctx, set.xlsName);
  if (newOpen) {
    announce(ctx, set.newName);
    openNamed(ctx, set.newUnit, newPath);
    if (xlsOpen) openNamed(ctx, set.xlsUnit, xlsPath);
  }
  if (oldOpen) {
    announce(ctx, set.oldName);
    openNamed(ctx, set.oldUnit, oldPath);
  }
  if (!ctx.params.restartMode) return;
  if (!continuesProcessing(ctx.params)) {
    if (newOpen) reopenFromStart(ctx, set.newUnit, newPath);
    if (newOpen && xlsOpen) reopenFromStart(ctx, set.xlsUnit, xlsPath);
    if (oldOpen) reopenFromStart(ctx, set.oldUnit, oldPath);
    return;
  }

  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  if (newOpen) {
    // At most one result per method pass begun, its rows carrying the earthquake's number.
    const int share = lineShare(static_cast<long long>(set.linesPerResult) * interrupted.finalResults);
    setCounter(ctx, set.newCounter, dropEventLines(ctx, set.newUnit, newPath, share));
    if (xlsOpen) dropEventLines(ctx, set.xlsUnit, xlsPath, share);
  }
  if (oldOpen) {
    // One result of method 0 per earthquake.
    const int keep = oldFormatKept(ctx, set);
    cutToLines(ctx, set.oldUnit, oldPath, keep + set.oldHeadLines);
    setCounter(ctx, set.oldCounter, keep);
  }
}

void FILOUTB(RunContext& ctx, const BootstrapTable& table) {
  if (!table.wanted) return;
  const bool xlsOpen = table.xlsSwitch && table.xlsUnit > 0;
  const std::string path = table.subFolder.empty()
                               ? outputFolderPath(ctx, table.name)
                               : subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name);
  const std::string xlsPath = outputFolderPath(ctx, table.xlsName);
  if (!table.filesOn) {
    if (table.unit > 0) ctx.units.openDiscard(table.unit);
    if (xlsOpen) ctx.units.openDiscard(table.xlsUnit);
    return;
  }
  announce(ctx, table.name);
  if (table.unit > 0) openNamed(ctx, table.unit, path);
  if (xlsOpen) openNamed(ctx, table.xlsUnit, xlsPath);
  if (!ctx.params.restartMode) return;
  if (!continuesProcessing(ctx.params)) {
    if (table.unit > 0) reopenFromStart(ctx, table.unit, path);
    if (xlsOpen) reopenFromStart(ctx, table.xlsUnit, xlsPath);
    return;
  }

  // The samples of the passes begun, their rows carrying the earthquake's number.
  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  const int share = lineShare(static_cast<long long>(interrupted.samples) * table.linesPerSample);
  if (table.unit > 0) setCounter(ctx, table.counter, dropEventLines(ctx, table.unit, path, share));
  if (xlsOpen) dropEventLines(ctx, table.xlsUnit, xlsPath, share);
}

void FILOUTC(RunContext& ctx, const SubFolderTable& table) {
  if (table.unit <= 0) return;
  const std::string path = subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name);
  openNamed(ctx, table.unit, path, table.links);
  if (!ctx.params.restartMode) return;
  if (!continuesProcessing(ctx.params)) {
    reopenFromStart(ctx, table.unit, path);
    return;
  }
  if (table.cutBack == CutBack::eventLines) {
    // Nothing to drop when no earthquake is processed again (the processing was over).
    dropEventLines(ctx, table.unit, path, interruptedShare(ctx.params.restartCounters).resumed ? INT_MAX : 0);
    return;
  }
  if (table.cutBack == CutBack::resultBlocks) {
    const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
    BlockLineReader file = tableFile(ctx, path);
    const KeptResultBlocks kept =
        keptResultBlocks(file, table.blocks, interrupted.resumed ? interrupted.eventNumber : 0, ctx.params);
    file.readToEnd();
    cutToLines(ctx, table.unit, path, kept.lines, static_cast<int>(file.lines()));
    setCounter(ctx, table.counterIndex, kept.lines);
    // Every earlier earthquake ends with its final blocks: the last one kept shows the box as the
    // interrupted earthquake found it.
    if (table.blocks == ResultBlocks::finalResults) {
      ctx.resumedBox.dip = kept.boxDip;
      ctx.resumedBox.corners = kept.corners;
    }
    return;
  }
  if (table.cutBack == CutBack::toCount) {
    cutToLines(ctx, table.unit, path, table.counter - table.share);
    setCounter(ctx, table.counterIndex, table.counter - table.share);
    return;
  }
  const int share = lineShare(static_cast<long long>(table.f) * (static_cast<long long>(table.a) + table.b));
  if (share < table.counter) {
    cutBack(ctx, table.unit, path, share, false);
  } else {
    reopenFromStart(ctx, table.unit, path);
  }
}

void FILOUTD(RunContext& ctx, int unit) {
  if (unit > 0) ctx.units.openDiscard(unit);
}

TableShortfall restartShortfall(const RunContext& ctx, const TableSet& set) {
  if (!cutsTablesBack(ctx) || !set.wanted || !oldFormatOpen(set)) return {};
  return shortfall(ctx, outputFolderPath(ctx, set.oldName), oldFormatKept(ctx, set) + set.oldHeadLines,
                   "keeps");
}

TableShortfall restartPointMismatch(const RunContext& ctx, const TableSet& set,
                                    const ProcessingPoint& point) {
  if (!cutsTablesBack(ctx) || !set.wanted) return {};
  const bool newOpen = newFormatOpen(set);
  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  if (newOpen) {
    const int share = lineShare(static_cast<long long>(set.linesPerResult) * interrupted.finalResults);
    // The .xls companion holds the lines of the "_new" table, and is cut back as it is.
    std::vector<std::string> paths = {outputFolderPath(ctx, set.newName)};
    if (set.xlsSwitch && set.xlsUnit > 0) paths.push_back(outputFolderPath(ctx, set.xlsName));
    for (const std::string& path : paths) {
      TableShortfall mismatch = eventLinesMismatch(ctx, path, share, point.lineCount(set.newCounter), point);
      if (!mismatch.why.empty()) return mismatch;
    }
  }
  if (oldFormatOpen(set)) {
    const std::string path = outputFolderPath(ctx, set.oldName);
    TableShortfall mismatch =
        counterMismatch(path, set.oldCounter, counterValue(ctx, set.oldCounter), oldFormatKept(ctx, set),
                        point.lineCount(set.oldCounter), point, set.oldHeadLines);
    return mismatch.why.empty() ? lostLineEnd(ctx, path, oldFormatKept(ctx, set) + set.oldHeadLines)
                                : mismatch;
  }
  return {};
}

TableShortfall restartPointMismatch(const RunContext& ctx, const BootstrapTable& table,
                                    const ProcessingPoint& point) {
  if (!cutsTablesBack(ctx) || !table.wanted || !table.filesOn || table.unit <= 0) return {};
  const std::string path = table.subFolder.empty()
                               ? outputFolderPath(ctx, table.name)
                               : subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name);
  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  const int share = lineShare(static_cast<long long>(interrupted.samples) * table.linesPerSample);
  TableShortfall mismatch = eventLinesMismatch(ctx, path, share, point.lineCount(table.counter), point);
  if (!mismatch.why.empty() || !(table.xlsSwitch && table.xlsUnit > 0)) return mismatch;
  // The .xls companion holds the lines of the table, and is cut back as it is.
  return eventLinesMismatch(ctx, outputFolderPath(ctx, table.xlsName), share, point.lineCount(table.counter),
                            point);
}

TableShortfall restartPointMismatch(RunContext& ctx, const SubFolderTable& table,
                                    const ProcessingPoint& point) {
  if (!cutsTablesBack(ctx) || table.unit <= 0) return {};
  const std::string path = subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name);
  if (table.cutBack == CutBack::toCount) {
    TableShortfall mismatch =
        counterMismatch(path, table.counterIndex, table.counter, table.counter - table.share,
                        point.lineCount(table.counterIndex), point);
    return mismatch.why.empty() ? lostLineEnd(ctx, path, table.counter - table.share) : mismatch;
  }
  if (table.cutBack == CutBack::eventLines) {
    // Every last line of the earthquake processed again goes (none when the processing was over).
    const int limit = interruptedShare(ctx.params.restartCounters).resumed ? INT_MAX : 0;
    return eventLinesMismatch(ctx, path, limit, point.tableLines(recordedName(table)), point);
  }
  if (table.cutBack == CutBack::resultBlocks) {
    const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
    BlockLineReader file = tableFile(ctx, path);
    const KeptResultBlocks kept =
        keptResultBlocks(file, table.blocks, interrupted.resumed ? interrupted.eventNumber : 0, ctx.params);
    return keptPartMismatch(path, kept.lines, point.lineCount(table.counterIndex), point, file);
  }
  return {};
}

TableShortfall restartShortfall(const RunContext& ctx, const SubFolderTable& table) {
  if (!cutsTablesBack(ctx) || table.unit <= 0) return {};
  const std::string path = subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name);
  if (table.cutBack == CutBack::toCount) return shortfall(ctx, path, table.counter - table.share, "keeps");
  if (table.cutBack != CutBack::byCount) return {};
  const int share = lineShare(static_cast<long long>(table.f) * (static_cast<long long>(table.a) + table.b));
  return share < table.counter ? shortfall(ctx, path, share, "removes") : TableShortfall();
}

std::vector<std::string> cutBackFiles(const RunContext& ctx, const TableSet& set) {
  if (!set.wanted) return {};
  std::vector<std::string> files;
  if (newFormatOpen(set)) {
    files.push_back(outputFolderPath(ctx, set.newName));
    if (set.xlsSwitch && set.xlsUnit > 0) files.push_back(outputFolderPath(ctx, set.xlsName));
  }
  if (oldFormatOpen(set)) files.push_back(outputFolderPath(ctx, set.oldName));
  return files;
}

std::vector<std::string> cutBackFiles(const RunContext& ctx, const BootstrapTable& table) {
  if (!table.wanted || !table.filesOn) return {};
  std::vector<std::string> files;
  if (table.unit > 0) {
    files.push_back(table.subFolder.empty()
                        ? outputFolderPath(ctx, table.name)
                        : subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name));
  }
  if (table.xlsSwitch && table.xlsUnit > 0) files.push_back(outputFolderPath(ctx, table.xlsName));
  return files;
}

std::vector<std::string> cutBackFiles(const RunContext& ctx, const SubFolderTable& table) {
  if (table.unit <= 0) return {};
  return {subFolderPath(ctx, table.subFolder, table.subFolderLength, table.name)};
}

}  // namespace quelt
