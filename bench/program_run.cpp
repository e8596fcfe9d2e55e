/*
 * Runs a program in a forked child whose standard input and output are pipes, passes each complete
 * output line to a callback with the seconds since the start, and kills the child when the
 * callback returns true. The final wait reaps the child and supplies its CPU times. The second
 * function is the same run with a callback that keeps just the time of the stopping line.
 */
#include "program_run.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>

namespace quelt::bench {

namespace {

double secondsOf(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

}  // namespace

ChildRun runChild(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                  std::string_view input,
                  const std::function<bool(std::string_view line, double seconds)>& onLine) {
  // execvp takes a null-terminated array of char pointers; these point into the strings of argv,
  // which have to stay alive until the fork.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::array<int, 2> in{-1, -1};
  std::array<int, 2> out{-1, -1};
  ChildRun run;
  if (::pipe(in.data()) != 0 || ::pipe(out.data()) != 0) return run;
  const auto begin = std::chrono::steady_clock::now();
  const auto elapsed = [&begin] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  const pid_t child = ::fork();
  if (child == 0) {
    if (::dup2(in[0], 0) < 0 || ::dup2(out[1], 1) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    // The child's own copy of in[1] has to go too, or its standard input would never reach end of
    // file.
    for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  // The answers are short: the pipe takes them whole.
  if (child > 0 && ::write(in[1], input.data(), input.size()) < 0) ::kill(child, SIGKILL);
  ::close(in[1]);
  bool killed = false;
  std::string pending;
  std::array<char, 4096> block{};
  while (child > 0 && !killed) {
    const ssize_t got = ::read(out[0], block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(block.data(), static_cast<std::size_t>(got));
    // A block may end inside a line, so the tail waits in pending: from "ab", a newline and "cd",
    // the callback gets "ab" and "cd" stays for the next read.
    for (std::size_t end; !killed && (end = pending.find('\n')) != std::string::npos;) {
      if (onLine(std::string_view(pending).substr(0, end), elapsed())) {
        ::kill(child, SIGKILL);
        killed = true;
        // Taken at the kill, so that the wait for the child below does not count.
        run.seconds = elapsed();
      }
      pending.erase(0, end + 1);
    }
  }
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
    if (!killed) run.seconds = elapsed();
    if (!killed && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    run.userSeconds = secondsOf(usage.ru_utime);
    run.systemSeconds = secondsOf(usage.ru_stime);
  }
  return run;
}

double secondsUntilLine(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                        std::string_view input, const std::function<bool(std::string_view)>& stop) {
  double seconds = -1.0;
  runChild(folder, argv, input, [&](std::string_view line, double at) {
    if (!stop(line)) return false;
    seconds = at;
    return true;
  });
  return seconds;
}

}  // namespace quelt::bench
