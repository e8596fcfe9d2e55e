#pragma once
// The layouts of the lines of "RESTART.DAT" (run/restart_writes.h writes the file): the folder
// lines, which "RESTART_STATE.DAT" keeps in the same layout, and the counters line.

#include <optional>
#include <string>
#include <string_view>

#include "run/restart_file.h"

namespace quelt {

// The counters line (1X,20(1X,I11)).
std::string formatRestartCounters(const RestartCounters& counters);
// Reads a counters line written in that layout (trailing blanks aside, exactly as
// formatRestartCounters writes its values). Empty for any other line: a field that is not an
// integer, a missing counter, or the numbers of another layout, which would read as wrong values.
std::optional<RestartCounters> parseRestartCounters(std::string_view line);
// Why a line is not a counters line that parseRestartCounters takes: a field that is not an
// integer, another number of counters than 20, or numbers out of the columns of the layout.
std::string restartCountersFault(std::string_view line);
// A folder line: I5 length, then the first `length` characters of the text.
std::string formatRestartFolderLine(int length, std::string_view text);
// Reads a folder line (length from columns 1-5, text from columns 6-205). Empty when the length
// is not an integer or lies outside 0 to 200.
std::optional<RestartFolderLine> parseRestartFolderLine(std::string_view line);

}  // namespace quelt
