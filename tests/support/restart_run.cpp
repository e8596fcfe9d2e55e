/*
 * Runs the seeded binary in a given folder to count its records, trace it or kill it at a chosen
 * point, and builds the state files of a restart without such a run. The mode goes to the binary
 * as a text argument, and counts and traces come back through a file in a separate temporary
 * folder. writeRestartState needs RESTART.DAT and input.dat in the folder already, and derives
 * line counts and check values from them and from the given point.
 */
#include "support/restart_run.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/check_value.h"
#include "run/restart_writes.h"

namespace quelt::test {

namespace fs = std::filesystem;

namespace {
constexpr int kTimeoutSeconds = 300;
}  // namespace

RunResult runSeededBinary(const fs::path& folder, std::string_view stdinText, int timeoutSeconds) {
  return runBinary(fs::path(QUELT_SEEDED_BINARY), folder, stdinText, timeoutSeconds);
}

long long RecordCounts::of(std::string_view text) const {
  long long sum = 0;
  // An empty text matches every file name and so gives the sum over all files.
  for (const auto& [name, count] : perFile) {
    if (name.find(text) != std::string::npos) sum += count;
  }
  return sum;
}

RecordCounts countSeededRecords(const fs::path& folder, std::string_view stdinText, std::string* out) {
  TempFolder io;  // the counts beside the run folder, not in it
  const fs::path countFile = io / "counts.txt";
  const RunResult run = runBinary(fs::path(QUELT_SEEDED_BINARY), folder, stdinText, kTimeoutSeconds,
                                  {"1", "count:" + countFile.string()});
  EXPECT_EQ(run.exitStatus, 0) << run.out;
  if (out != nullptr) *out = run.out;
  RecordCounts counts;
  std::ifstream in(countFile);
  std::string star;
  in >> star >> counts.total;
  // The rest of the total's own line comes first here and is skipped when empty.
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    long long count = 0;
    fields >> count;
    std::string name;
    std::getline(fields, name);
    // A row "12 OUT.DAT" leaves " OUT.DAT" after the count; one blank is dropped, and getline
    // keeps blanks inside the name.
    if (!name.empty() && name.front() == ' ') name.erase(0, 1);
    counts.perFile[name] += count;
  }
  return counts;
}

std::vector<std::string> traceSeededRun(const fs::path& folder, std::string_view stdinText) {
  TempFolder io;  // the trace beside the run folder, not in it
  const fs::path traceFile = io / "trace.txt";
  const RunResult run = runBinary(fs::path(QUELT_SEEDED_BINARY), folder, stdinText, kTimeoutSeconds,
                                  {"1", "trace:" + traceFile.string()});
  EXPECT_EQ(run.exitStatus, 0) << run.out;
  return splitLines(readFile(traceFile));
}

std::string KillPoint::argument() const {
  switch (kind) {
    case Kind::recordAfter:
      return "after:" + std::to_string(ordinal) + ":" + afterText + ":" + fileText;
    case Kind::removal:
      return "remove:" + fileText;
    case Kind::consoleLine:
      return "line:" + fileText;
    case Kind::exit:
      return "exit";
    case Kind::record:
      break;
  }
  // Ordinal 5 alone gives "5"; with fileText "OUT" it gives "5:OUT".
  return fileText.empty() ? std::to_string(ordinal) : std::to_string(ordinal) + ":" + fileText;
}

bool runSeededKilledAt(const fs::path& folder, std::string_view stdinText, const KillPoint& at,
                       std::string* missed) {
  const RunResult run =
      runBinary(fs::path(QUELT_SEEDED_BINARY), folder, stdinText, kTimeoutSeconds, {"1", at.argument()});
  // Death by SIGKILL counts as reaching the kill point; any other end puts the exit status and the
  // output in missed.
  if (run.signal == SIGKILL) return true;
  if (missed != nullptr) *missed = "exit status " + std::to_string(run.exitStatus) + "\n" + run.out;
  return false;
}

void writeRestartState(const fs::path& folder, std::string_view cardFileText, ProcessingPoint point) {
  RestartState state;
  const std::vector<std::string> restart = readLines(folder / "RESTART.DAT");
  EXPECT_GE(restart.size(), 3U);
  // EXPECT_GE records a failure but does not leave the function, so this return keeps the reads
  // below within the vector.
  if (restart.size() < 3) return;
  state.basePath = parseRestartFolderLine(restart[0]).value_or(RestartFolderLine{});
  state.outputFolder = parseRestartFolderLine(restart[1]).value_or(RestartFolderLine{});
  const RestartCounters counters = parseRestartCounters(restart.back()).value_or(RestartCounters{});
  // With LN_REST 50 and N_DATA 12 this gives 37, the number of leading lines of input.dat that the
  // check covers.
  point.inputLines = counters[RestartFile::LN_REST] - counters[RestartFile::N_DATA] - 1;
  LeadingLinesCheck input(folder / "input.dat");
  point.inputCheck = input.leadingLines(point.inputLines).value_or("");
  // Its listings of bootstrap samples in "RESTART_LISTINGS.DAT", as the run records them.
  const std::string listings = sampleListingsText(point.listings);
  point.listingLines = static_cast<long long>(point.listings.size());
  // Taken over the same text that goes to the listings file, so the value and the file agree.
  point.listingCheck = checkValue(listings);
  writeFile(folder / kSampleListingsName, listings);
  state.points[1] = point;
  for (std::string line : splitLines(std::string(cardFileText))) {
    if (line.empty() || line[0] == ' ' || line[0] == '%' || line[0] == '#') continue;
    // A line that could be the administrator password (a character no keyword holds in its
    // keyword columns) is never kept.
    const std::string keyword = line.substr(0, std::min<std::size_t>(line.size(), 10));
    if (keyword.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -&%") !=
        std::string::npos) {
      continue;
    }
    // Cutting comes before trimming, so blanks left at the end by the cut go too. The line starts
    // with a non-blank here, so a last non-blank is always found.
    line.resize(std::min<std::size_t>(line.size(), 200));
    line.erase(line.find_last_not_of(' ') + 1);
    state.cards.push_back(line);
  }
  writeFile(folder / kRestartStateName, restartStateText(state));
}

// Event 7, count 2 and "x" give "000007 x1" and "000007 x2"; a count of zero or less gives no
// rows.
std::vector<std::string> tableRows(int event, int count, std::string_view what) {
  std::vector<std::string> lines;
  char key[16];
  std::snprintf(key, sizeof key, "%06d", event);
  for (int i = 1; i <= count; ++i)
    lines.push_back(std::string(key) + " " + std::string(what) + std::to_string(i));
  return lines;
}

}  // namespace quelt::test
