// The program as the end-to-end tests run it: the real main program in the current folder, with
// the bootstrap's random numbers seeded afresh at each earthquake from the seed given as the first
// argument (default 1), so that a killed and resumed run can be compared with a run that went
// through, and with the administrator setting of the tests (the file named by
// QUELT_ADMIN_HASH_FILE, else the installed one). Nothing else differs from the program binary,
// which reads the installed setting only.
//
// A second argument "N" or "N:TEXT" ends the process with SIGKILL, as an interruption from outside
// would, at the N-th record written to a file (any file, or a file whose name holds TEXT; the
// replacement of "RESTART.DAT" counts as one record of that file, killed before its rename). So do
// "remove:TEXT", before the first removal of a file whose name holds TEXT, "line:TEXT", once the
// console line that holds TEXT is out, "after:N:TEXT1:TEXT2", at the first record written to a file
// whose name holds TEXT2 after the N-th record of a file whose name holds TEXT1, and "exit", once
// the main program has returned. A second argument "count:FILE" writes to FILE, at the end of the
// run, the number of its records ("* N") and of the records of each file ("N NAME", "" for the
// private scratch files); "trace:FILE" writes to FILE, one line each in the order of the run, the
// name of the file of every record ("r NAME"), every console line ("c LINE") and the name of every
// file removed ("d NAME", before it goes).
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>

#include "control/main_program.h"
#include "support/admin_setting.h"

namespace {

[[noreturn]] void killed() {
  ::kill(::getpid(), SIGKILL);
  for (;;) ::pause();
}

// Standard output passed through, line by line, handing each line once it is out to `onLine`.
class WatchLines : public std::streambuf {
 public:
  WatchLines(std::streambuf* out, std::function<void(const std::string&)> onLine)
      : out_(out), onLine_(std::move(onLine)) {}

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (out_->sputc(static_cast<char>(c)) == traits_type::eof()) return traits_type::eof();
    if (c != '\n') {
      line_ += static_cast<char>(c);
      return c;
    }
    out_->pubsync();
    onLine_(line_);
    line_.clear();
    return c;
  }
  int sync() override { return out_->pubsync(); }

 private:
  std::streambuf* out_;
  std::function<void(const std::string&)> onLine_;
  std::string line_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::uint32_t seed = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1u;
  const std::string killArgument = argc > 2 ? argv[2] : "";
  long long records = 0;
  std::map<std::string, long long> perFile;
  quelt::FileUnits::RecordHook hook;
  std::string countFile;
  quelt::FileUnits::RecordHook removalHook;
  std::unique_ptr<WatchLines> watchLines;
  std::ofstream trace;
  std::streambuf* const standardOutput = std::cout.rdbuf();
  if (killArgument == "exit") {
    // at the end of main below
  } else if (killArgument.starts_with("remove:")) {
    removalHook = [text = killArgument.substr(7)](std::string_view name) {
      if (name.find(text) != std::string_view::npos) killed();
    };
  } else if (killArgument.starts_with("line:")) {
    watchLines = std::make_unique<WatchLines>(std::cout.rdbuf(),
                                              [text = killArgument.substr(5)](const std::string& line) {
                                                if (line.find(text) != std::string::npos) killed();
                                              });
    std::cout.rdbuf(watchLines.get());
  } else if (killArgument.starts_with("trace:")) {
    trace.open(killArgument.substr(6));
    hook = [&trace](std::string_view name) { trace << "r " << name << '\n'; };
    removalHook = [&trace](std::string_view name) { trace << "d " << name << '\n'; };
    watchLines = std::make_unique<WatchLines>(
        std::cout.rdbuf(), [&trace](const std::string& line) { trace << "c " << line << '\n'; });
    std::cout.rdbuf(watchLines.get());
  } else if (killArgument.starts_with("after:")) {
    // after:N:TEXT1:TEXT2
    const std::size_t first = killArgument.find(':', 6);
    const std::size_t second = killArgument.find(':', first + 1);
    const long long after = std::strtoll(killArgument.c_str() + 6, nullptr, 10);
    hook = [&records, after, text1 = killArgument.substr(first + 1, second - first - 1),
            text2 = killArgument.substr(second + 1)](std::string_view name) {
      if (records >= after && name.find(text2) != std::string_view::npos) killed();
      if (name.find(text1) != std::string_view::npos) ++records;
    };
  } else if (killArgument.starts_with("count:")) {
    countFile = killArgument.substr(6);
    hook = [&records, &perFile](std::string_view name) {
      ++records;
      ++perFile[std::string(name)];
    };
  } else if (!killArgument.empty()) {
    const long long killAt = std::strtoll(killArgument.c_str(), nullptr, 10);
    const std::size_t colon = killArgument.find(':');
    const std::string text = colon == std::string::npos ? std::string() : killArgument.substr(colon + 1);
    hook = [&records, killAt, text](std::string_view name) {
      if (!text.empty() && name.find(text) == std::string_view::npos) return;
      if (++records == killAt) ::kill(::getpid(), SIGKILL);
    };
  }
  const int status = quelt::mainProgramSeededPerEarthquake(
      std::cin, std::cout, std::filesystem::current_path(), seed, quelt::test::adminSettingForTests(),
      std::move(hook), std::move(removalHook));
  std::cout.flush();
  std::cout.rdbuf(standardOutput);
  if (killArgument == "exit") killed();
  if (!countFile.empty()) {
    std::ofstream counts(countFile);
    counts << "* " << records << '\n';
    for (const auto& [name, count] : perFile) counts << count << ' ' << name << '\n';
  }
  return status;
}
