#include "support/restart_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "control/restart_step.h"

namespace quelt::test {

namespace fs = std::filesystem;

std::optional<RestartCounters> restartCountersIn(const fs::path& folder) {
  std::ifstream file(folder / "RESTART.DAT", std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  if (lines.size() < 3) return std::nullopt;
  const std::string& counters =
      lines[2].starts_with('H') ? (lines.size() > 3 ? lines[3] : lines[2]) : lines[2];
  if (counters.starts_with('H') || counters.size() < 12) return std::nullopt;
  return parseRestartCounters(counters);
}

RunResult runSeededBinary(const fs::path& folder, std::string_view stdinText) {
  return runBinary(fs::path(QUELT_SEEDED_BINARY), folder, stdinText, 300);
}

std::optional<RestartCounters> runSeededUntil(const fs::path& folder, std::string_view stdinText,
                                              const std::function<bool(const RestartCounters&)>& killWhen,
                                              int settleMicroseconds, int timeoutSeconds) {
  TempFolder io;  // standard input and output beside the run folder, not in it
  const fs::path in = io / "stdin.txt";
  writeFile(in, stdinText);
  const fs::path out = io / "stdout.txt";
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    const int fdIn = ::open(in.c_str(), O_RDONLY);
    const int fdOut = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fdIn < 0 || fdOut < 0 || ::dup2(fdIn, 0) < 0 || ::dup2(fdOut, 1) < 0 || ::dup2(fdOut, 2) < 0 ||
        ::chdir(folder.c_str()) != 0) {
      ::_exit(127);
    }
    ::execl(QUELT_SEEDED_BINARY, QUELT_SEEDED_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  bool killed = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(child, &status, WNOHANG) == child) return std::nullopt;  // ended by itself
    const std::optional<RestartCounters> seen = restartCountersIn(folder);
    if (seen && killWhen(*seen)) {
      if (settleMicroseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(settleMicroseconds));
      ::kill(child, SIGKILL);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!killed) ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  // A run that ended on its own just before the kill is no interrupted run.
  if (!killed || !WIFSIGNALED(status)) return std::nullopt;
  return restartCountersIn(folder);
}

}  // namespace quelt::test
