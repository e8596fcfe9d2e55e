#pragma once
// A run of the program binary in a child process, its console lines read as they come: for the
// benchmarks that time a run, or a stretch of it between two console lines, or kill it at a line.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::bench {

// What a run in a child process took.
struct ChildRun {
  double seconds = -1.0;  // from its start to its end, or to its kill; negative when it did not start
  int exitStatus = -1;    // its exit status; -1 when it was killed or did not end by itself
  double userSeconds = 0.0;
  double systemSeconds = 0.0;
};

// Runs `argv` (its first item the program) in `folder` with `input` as its standard input, reading
// its standard output line by line: `onLine` is called with each line and the seconds since the
// start, and when it returns true the child is killed (SIGKILL, as from outside).
ChildRun runChild(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                  std::string_view input,
                  const std::function<bool(std::string_view line, double seconds)>& onLine);

// The seconds from the start of `argv` to the first line for which `stop` is true, where the child is
// killed; negative when it ended before such a line.
double secondsUntilLine(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                        std::string_view input, const std::function<bool(std::string_view)>& stop);

}  // namespace quelt::bench
