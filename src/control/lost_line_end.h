#pragma once
// The checks of a restart on the lines it keeps of a file that it cuts back or reads back (a table,
// a temporary result file, a calibration store, a listing of bootstrap samples): as many as the
// earthquakes before the point it resumes at wrote (keptLinesMismatch), and the last of them whole,
// with its line end (lostLineEnd). They read the file and change nothing; each answers with the line
// that says what is wrong, naming the file, for the refusal of the restart
// (control/restart_check.h).

#include <string>

#include "platform/block_line_reader.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;

// A file that cannot be cut back, or read back, as a restart would: its program path and the line
// that says why (empty when it can).
struct TableShortfall {
  std::string file;
  std::string why;
};

// A file whose first `kept` lines the restart keeps, and whose last of them has lost its line end
// (the file cut short within it: the count of its lines holds it whole, and the resumed run would
// write its next line onto it), naming the file. Empty when that line ends with its line end, or
// when no line is kept.
TableShortfall lostLineEnd(const RunContext& ctx, const std::string& path, long long kept);

// lostLineEnd of the file `path` whose lines `file` has read, to line `kept` or past it (or to the end
// of the file).
TableShortfall lostLineEnd(const std::string& path, long long kept, const BlockLineReader& file);

// The line of lostLineEnd for the file `path` whose line `line`, the last that the restart keeps,
// has no line end.
TableShortfall lineEndLost(const std::string& path, long long line);

// A file that keeps `kept` lines at the restart where the earthquakes before the point wrote
// `wanted` (the processing, at its end): the line that says so, naming the file; empty when the two
// agree.
TableShortfall keptLinesMismatch(const std::string& path, long long kept, long long wanted,
                                 const ProcessingPoint& point);

// What the earthquakes before `point` wrote to a file, for the lines above: "the earthquakes before
// earthquake <n> wrote <lines>", or at the end of the processing "the processing wrote <lines>".
std::string writtenBeforePoint(const ProcessingPoint& point, long long lines);

}  // namespace quelt
