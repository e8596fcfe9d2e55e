#pragma once
// Runs for the restart tests: the program with its bootstrap seeded per earthquake (the
// quelt_seeded binary), started in a folder and killed from outside once the counters it keeps in
// "RESTART.DAT" reach a chosen point, then resumed with "y".

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "control/restart_file.h"
#include "support/test_support.h"

namespace quelt::test {

// The counters line of "RESTART.DAT" in `folder` (line 4, or line 3 of a file without its header
// line); empty when the file is missing or its line cannot be read (being rewritten, for one).
std::optional<RestartCounters> restartCountersIn(const std::filesystem::path& folder);

// The seeded program run to its end in `folder` with `stdinText` as its standard input.
RunResult runSeededBinary(const std::filesystem::path& folder, std::string_view stdinText);

// Starts the seeded program in `folder` (standard input `stdinText`, its outputs kept outside the
// folder), watches "RESTART.DAT" and kills the program (SIGKILL) as soon as `killWhen` holds for
// the counters it shows; `settleMicroseconds` is waited between that moment and the kill. Returns
// the counters the killed run left in the file (those a restart takes over, which may be later
// than the ones that were seen), or empty when the run ended before it could be killed, or when
// it was not killed within `timeoutSeconds`.
std::optional<RestartCounters> runSeededUntil(const std::filesystem::path& folder, std::string_view stdinText,
                                              const std::function<bool(const RestartCounters&)>& killWhen,
                                              int settleMicroseconds = 0, int timeoutSeconds = 120);

}  // namespace quelt::test
