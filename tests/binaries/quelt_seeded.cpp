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
// console line that holds TEXT is out, and "exit", once the main program has returned. A second
// argument "count:FILE" writes to FILE, at the end of the run, the number of its records ("* N")
// and of the records of each file ("N NAME", "" for the private scratch files).
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Standard output passed through, line by line, ending the process once a line holding `text` is
// out.
class KillAtLine : public std::streambuf {
 public:
  KillAtLine(std::streambuf* out, std::string text) : out_(out), text_(std::move(text)) {}

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (out_->sputc(static_cast<char>(c)) == traits_type::eof()) return traits_type::eof();
    if (c != '\n') {
      line_ += static_cast<char>(c);
      return c;
    }
    out_->pubsync();
    if (line_.find(text_) != std::string::npos) killed();
    line_.clear();
    return c;
  }
  int sync() override { return out_->pubsync(); }

 private:
  std::streambuf* out_;
  std::string text_;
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
  std::unique_ptr<KillAtLine> killAtLine;
  std::streambuf* const standardOutput = std::cout.rdbuf();
  if (killArgument == "exit") {
    // at the end of main below
  } else if (killArgument.starts_with("remove:")) {
    removalHook = [text = killArgument.substr(7)](std::string_view name) {
      if (name.find(text) != std::string_view::npos) killed();
    };
  } else if (killArgument.starts_with("line:")) {
    killAtLine = std::make_unique<KillAtLine>(std::cout.rdbuf(), killArgument.substr(5));
    std::cout.rdbuf(killAtLine.get());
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
