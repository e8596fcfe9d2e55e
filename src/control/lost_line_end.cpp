/*
 * Turns a restart's checks on kept lines into a path and a reason, both empty when the check
 * passes. One lostLineEnd reads the file itself and passes its reader to the other, which decides;
 * keptLinesMismatch only compares counts it is given.
 */
#include "control/lost_line_end.h"

#include <string>
#include <string_view>

#include "platform/block_line_reader.h"
#include "platform/paths.h"
#include "run/run_context.h"

namespace quelt {

TableShortfall lostLineEnd(const RunContext& ctx, const std::string& path, long long kept) {
  if (kept <= 0) return {};
  BlockLineReader file(resolvePath(path, ctx.units.workingFolder()));
  // The count is tested before next, so with kept at 3 no fourth line is read; a shorter file ends
  // the loop through next.
  for (std::string_view line; file.lines() < kept && file.next(line);) {
  }
  return lostLineEnd(path, kept, file);
}

TableShortfall lostLineEnd(const std::string& path, long long kept, const BlockLineReader& file) {
  return kept <= 0 || file.endedLine(kept) ? TableShortfall() : lineEndLost(path, kept);
}

TableShortfall lineEndLost(const std::string& path, long long line) {
  return {path, "File \"" + shownPath(path) + "\" has lost the line end of its line " + std::to_string(line) +
                    ", the last that the restart keeps: it was cut short"};
}

TableShortfall keptLinesMismatch(const std::string& path, long long kept, long long wanted,
                                 const ProcessingPoint& point) {
  // Too many lines fail as well as too few: 12 kept against 10 wanted is reported.
  if (kept == wanted) return {};
  return {path, "File \"" + shownPath(path) + "\" keeps " + std::to_string(kept) + " lines at the restart, " +
                    writtenBeforePoint(point, wanted)};
}

std::string writtenBeforePoint(const ProcessingPoint& point, long long lines) {
  // The event number is used only when the point is not the processing end.
  return point.kind == ProcessingPoint::Kind::processingEnd
             ? "the processing wrote " + std::to_string(lines)
             : "the earthquakes before earthquake " + std::to_string(point.eventNumber) + " wrote " +
                   std::to_string(lines);
}

}  // namespace quelt
