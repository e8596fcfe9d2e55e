/*
 * Finds ogrinfo, runs it on a MapInfo file and condenses its output to an exit status, a feature
 * count and the error and warning lines. Independently of that program, mifObjectCount counts the
 * objects straight from the file's text, so that a test can set the two counts against each other.
 */
#include "support/mapinfo_reader.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace quelt::test {

std::optional<fs::path> ogrinfoProgram() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty PATH entry is skipped, not taken as the current folder.
    if (folder.empty()) continue;
    const fs::path candidate = fs::path(folder) / "ogrinfo";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

OgrReading readWithOgrinfo(const fs::path& program, const fs::path& mif) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  // Spawned, not forked: a fork copies the page tables of the test process, large under the
  // sanitizers.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  // The argument array needs writable char pointers, so the strings are held in local variables
  // that outlive the spawn call.
  std::string programText = program.string();
  std::string mifText = mif.string();
  std::string ro = "-ro", al = "-al", q = "-q";
  char* argv[] = {programText.data(), ro.data(), al.data(), q.data(), mifText.data(), nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {  // as a child that cannot run the program
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    OgrReading failed;
    // 127 is the status a shell gives for a command it cannot find.
    failed.exitStatus = 127;
    return failed;
  }
  ::close(pipeEnds[1]);
  std::string output;
  std::array<char, 65536> buffer{};
  // Reads to the end before waiting: a child that fills the pipe would block, and waiting for it
  // first would never return. The end is seen only because the parent has closed its own write
  // end.
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer.data(), buffer.size());
    if (n <= 0) break;
    output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);

  OgrReading reading;
  // A child ended by a signal has no exit code and gives -1.
  reading.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  for (const std::string& line : splitLines(output)) {
    // Only a match at the start of the line counts, as rfind from position 0 looks nowhere else.
    if (line.rfind("OGRFeature(", 0) == 0) ++reading.features;
    if (line.rfind("ERROR", 0) == 0 || line.rfind("Warning", 0) == 0) reading.messages += line + "\n";
  }
  return reading;
}

int mifObjectCount(const fs::path& mif) {
  static constexpr std::array<std::string_view, 10> kObjects = {
      "Point", "Line", "Pline", "Region", "Roundrect", "Rect", "Ellipse", "Arc", "Text", "None"};
  int count = 0;
  bool data = false;
  for (const std::string& line : readLines(mif)) {
    if (!data) {
      // Four letters in lower case, so "Data" and "DATA" also end the header.
      std::string head = line.substr(0, 4);
      for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      data = head == "data";
      continue;
    }
    const std::string word = line.substr(0, line.find(' '));
    for (std::string_view object : kObjects) {
      // The whole first word must match: "Roundrect 1 2" counts once and not also as "Rect", and a
      // line of coordinates counts as nothing.
      if (word == object) ++count;
    }
  }
  return count;
}

std::vector<fs::path> mifFilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The extension is matched in lower case only, and the files come in the order of the
    // directory iterator, which is unspecified.
    if (entry.is_regular_file() && entry.path().extension() == ".mif") files.push_back(entry.path());
  }
  return files;
}

}  // namespace quelt::test
