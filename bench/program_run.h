#pragma once
// A run of the program binary in a child process that is killed at a console line, for the
// benchmarks that time a run up to a point of it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::bench {

// Runs `argv` (its first item the program) in `folder` with `input` as its standard input, reading
// its standard output line by line: at the first line for which `stop` is true the child is killed
// (SIGKILL, as from outside). The seconds from its start to that line; negative when it ended
// before such a line.
double secondsUntilLine(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                        std::string_view input, const std::function<bool(std::string_view)>& stop);

}  // namespace quelt::bench
