#include "run/restart_state.h"

#include <string>

#include "platform/check_value.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kPointLayout("(A1,15I11,4E25.17E3)");

std::string pointLine(const ProcessingPoint& p) {
  const std::string kind(1, static_cast<char>(p.kind));
  const GeoExtent& e = p.geoExtent;
  const EarthquakeTally& t = p.earthquakes;
  return writeText(kPointLayout, kind, p.eventNumber, p.lines, p.calibrationStoreLines, t.read, t.processed,
                   t.skipped, e.west, e.east, e.south, e.north);
}

std::optional<ProcessingPoint> parsePoint(std::string_view line) {
  ProcessingPoint p;
  std::string kind(1, ' ');
  GeoExtent& e = p.geoExtent;
  EarthquakeTally& t = p.earthquakes;
  if (readRecord(kPointLayout, line, kind, p.eventNumber, p.lines, p.calibrationStoreLines, t.read,
                 t.processed, t.skipped, e.west, e.east, e.south, e.north) != ReadStatus::ok) {
    return std::nullopt;
  }
  p.kind = static_cast<ProcessingPoint::Kind>(kind[0]);
  if (p.kind != ProcessingPoint::Kind::none && p.kind != ProcessingPoint::Kind::earthquakeStart &&
      p.kind != ProcessingPoint::Kind::processingEnd) {
    return std::nullopt;
  }
  // Only the program's own layout: the values written back give the line again.
  if (pointLine(p) != line) return std::nullopt;
  return p;
}

void writeState(RunContext& ctx, bool durable) {
  ctx.units.updateFile(kRestartStateName, restartStateText(ctx.restartState), durable);
}

}  // namespace

std::optional<ProcessingPoint> resumePoint(const RestartState& state, const RestartCounters& counters) {
  const ProcessingPoint::Kind kind = counters[RestartFile::N_DATA] < 0
                                         ? ProcessingPoint::Kind::processingEnd
                                         : ProcessingPoint::Kind::earthquakeStart;
  for (auto it = state.points.rbegin(); it != state.points.rend(); ++it) {
    if (it->kind == kind && it->eventNumber == counters[RestartFile::N_EVENT]) return *it;
  }
  return std::nullopt;
}

std::string restartStateText(const RestartState& state) {
  std::string lines;
  for (const ProcessingPoint& p : state.points) lines += pointLine(p) + "\n";
  for (const std::string& card : state.cards) lines += card + "\n";
  return checkValue(lines) + "\n" + lines;
}

std::optional<RestartState> parseRestartState(std::string_view text, std::string& why) {
  // The whole file first: whatever changed in it, the lines are taken only as the run wrote them.
  const std::size_t checkEnd = text.find('\n');
  if (checkEnd == std::string_view::npos || checkEnd != kCheckValueDigits ||
      text.substr(0, checkEnd) != checkValue(text.substr(checkEnd + 1))) {
    why = text.empty() ? "it is empty"
                       : "its lines are not those the run wrote (their check value in line 1 does not fit "
                         "them): it was changed or cut short since";
    return std::nullopt;
  }
  RestartState state;
  std::size_t lineNumber = 1;
  for (std::size_t at = checkEnd + 1; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      why = "its last line has no line end: the file was cut short";
      return std::nullopt;
    }
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (lineNumber - 2 < state.points.size()) {
      const std::optional<ProcessingPoint> point = parsePoint(line);
      if (!point) {
        why = "line " + std::to_string(lineNumber) + " is not a line of what the files held";
        return std::nullopt;
      }
      state.points[lineNumber - 2] = *point;
    } else {
      state.cards.emplace_back(line);
    }
  }
  if (lineNumber < state.points.size() + 1) {
    why = "it ends after line " + std::to_string(lineNumber) + ", before the cards";
    return std::nullopt;
  }
  return state;
}

void startRestartState(RunContext& ctx) {
  RestartState state;
  for (const CardLine& card : ctx.cardLines) state.cards.push_back(card.text);
  ctx.restartState = std::move(state);
  writeState(ctx, true);
}

void recordProcessingPoint(RunContext& ctx, ProcessingPoint::Kind kind, int eventNumber,
                           const RestartCounters& counters) {
  ProcessingPoint p;
  p.kind = kind;
  p.eventNumber = eventNumber;
  for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) {
    p.lines[static_cast<std::size_t>(k - RestartFile::NL_SUMN)] = counters[static_cast<std::size_t>(k)];
  }
  p.calibrationStoreLines = ctx.calibrationStoreLines;
  p.earthquakes = ctx.earthquakes;
  p.geoExtent = ctx.params.geoExtent;
  // The point that "RESTART.DAT" names stays beside the new one until its counters move on: a
  // resumed run keeps the interrupted run's points, the later of which may lie past the one it
  // resumed at, and a run killed before "RESTART.DAT" names the new point resumes at the old one.
  std::array<ProcessingPoint, 2>& points = ctx.restartState.points;
  const std::optional<ProcessingPoint> named = resumePoint(ctx.restartState, ctx.restart.counters);
  points[0] = named ? *named : ProcessingPoint();
  points[1] = p;
  writeState(ctx, false);
}

void deleteRestartState(RunContext& ctx) { ctx.units.removeFile(kRestartStateName); }

}  // namespace quelt
