#include "run/restart_state.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/check_value.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"
#include "run/event_names.h"
#include "run/restart_lines.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kPointLayout("(A1,30I11,4E25.17E3,1X,A32,1X,L1)");
// The lines of points of the layout before (kEarlierRestartStateLayout), without the seventh MAPINFO
// switch.
const Format kEarlierPointLayout("(A1,30I11,4E25.17E3,1X,A32)");
const Format kNamesLayout("(2(1X,A))");
const Format kFileCountLayout("(I11)");
const Format kFileLayout("(A32,1X,A)");
const Format kTableLayout("(1X,I11,1X,A)");
const Format kListingBoundLayout("(I11,1X,A32)");
constexpr std::size_t kCountWidth = 11;  // the I11 of kFileCountLayout and kTableLayout

// The first layout, without a check value: its lines of points are read as such.
constexpr std::size_t kFirstLayoutPointLength = 1 + 12 * 11 + 4 * 25;

// A line of points in this build's layout, or (`earlier`) in the layout before, which has no switch.
std::string pointLine(const ProcessingPoint& p, bool earlier = false) {
  const std::string kind(1, static_cast<char>(p.kind));
  const GeoExtent& e = p.geoExtent;
  const EarthquakeTally& t = p.earthquakes;
  const SolutionCounts& s = p.solutions;
  std::string line =
      earlier ? writeText(kEarlierPointLayout, kind, p.eventNumber, p.lines, p.calibrationStoreLines, t.read,
                          t.processed, t.skipped, s.onBound, s.withoutFreedom, p.inputLines, e.west, e.east,
                          e.south, e.north, p.inputCheck)
              : writeText(kPointLayout, kind, p.eventNumber, p.lines, p.calibrationStoreLines, t.read,
                          t.processed, t.skipped, s.onBound, s.withoutFreedom, p.inputLines, e.west, e.east,
                          e.south, e.north, p.inputCheck, p.thresholdMapSwitch.value_or(true));
  if (!p.names.empty()) line += writeText(kNamesLayout, p.names.folder, p.names.minute);
  return line;
}

// The names after the fixed part of a line of points: none, or one blank and each of the two
// names (neither empty nor holding a blank) after one blank.
std::optional<EarthquakeNames> parseNames(std::string_view rest) {
  if (rest.empty()) return EarthquakeNames{};
  if (rest[0] != ' ') return std::nullopt;
  const std::size_t between = rest.find(' ', 1);
  if (between == std::string_view::npos) return std::nullopt;
  EarthquakeNames names{std::string(rest.substr(1, between - 1)), std::string(rest.substr(between + 1))};
  if (names.folder.empty() || names.minute.empty() || names.minute.find(' ') != std::string::npos) {
    return std::nullopt;
  }
  return names;
}

bool isCheckValue(std::string_view text) {
  return text.size() == kCheckValueDigits &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A line of points in this build's layout, or (`earlier`) in the layout before.
std::optional<ProcessingPoint> parsePoint(std::string_view line, bool earlier) {
  ProcessingPoint p;
  std::string kind(1, ' ');
  std::string check(kCheckValueDigits, ' ');
  bool thresholdMapSwitch = true;
  GeoExtent& e = p.geoExtent;
  EarthquakeTally& t = p.earthquakes;
  SolutionCounts& s = p.solutions;
  const std::size_t fixed = pointLine(ProcessingPoint(), earlier).size();
  if (line.size() < fixed) return std::nullopt;
  const std::optional<EarthquakeNames> names = parseNames(line.substr(fixed));
  if (!names) return std::nullopt;
  p.names = *names;
  const std::string_view fixedPart = line.substr(0, fixed);
  const ReadStatus read =
      earlier ? readRecord(kEarlierPointLayout, fixedPart, kind, p.eventNumber, p.lines,
                           p.calibrationStoreLines, t.read, t.processed, t.skipped, s.onBound,
                           s.withoutFreedom, p.inputLines, e.west, e.east, e.south, e.north, check)
              : readRecord(kPointLayout, fixedPart, kind, p.eventNumber, p.lines, p.calibrationStoreLines,
                           t.read, t.processed, t.skipped, s.onBound, s.withoutFreedom, p.inputLines, e.west,
                           e.east, e.south, e.north, check, thresholdMapSwitch);
  if (read != ReadStatus::ok) return std::nullopt;
  if (!earlier) p.thresholdMapSwitch = thresholdMapSwitch;
  p.kind = static_cast<ProcessingPoint::Kind>(kind[0]);
  if (p.kind != ProcessingPoint::Kind::none && p.kind != ProcessingPoint::Kind::earthquakeStart &&
      p.kind != ProcessingPoint::Kind::processingEnd) {
    return std::nullopt;
  }
  p.inputCheck = trimmed(check);
  if (!p.names.empty() && p.kind != ProcessingPoint::Kind::earthquakeStart) return std::nullopt;
  // Only the program's own layout: the values written back give the line again.
  if (pointLine(p, earlier) != line) return std::nullopt;
  return p;
}

std::string tablesLine(const std::vector<TableLines>& tables) {
  std::string line = writeText(kFileCountLayout, static_cast<int>(tables.size()));
  for (const TableLines& table : tables) line += writeText(kTableLayout, table.lines, table.name);
  return line;
}

// A table (or a listing of bootstrap samples) from column `at` of `line` on: one blank, its lines,
// one blank and its name, which ends at the next blank or the end of the line (`at` moves there).
std::optional<TableLines> parseTable(std::string_view line, std::size_t& at) {
  const std::size_t from = at + 2 + kCountWidth;  // the name
  if (line.size() <= from || line[at] != ' ' || line[from - 1] != ' ') return std::nullopt;
  TableLines table;
  if (readRecord(kFileCountLayout, line.substr(at + 1, kCountWidth), table.lines) != ReadStatus::ok ||
      table.lines < 0) {
    return std::nullopt;
  }
  at = std::min(line.find(' ', from), line.size());
  table.name = std::string(line.substr(from, at - from));
  if (table.name.empty()) return std::nullopt;
  return table;
}

// The tables of a point: their number, then each as parseTable reads it.
std::optional<std::vector<TableLines>> parseTables(std::string_view line) {
  int count = 0;
  if (line.size() < kCountWidth ||
      readRecord(kFileCountLayout, line.substr(0, kCountWidth), count) != ReadStatus::ok || count < 0) {
    return std::nullopt;
  }
  std::vector<TableLines> tables;
  std::size_t at = kCountWidth;
  for (int k = 0; k < count; ++k) {
    std::optional<TableLines> table = parseTable(line, at);
    if (!table) return std::nullopt;
    tables.push_back(std::move(*table));
  }
  // Only the program's own layout: the values written back give the line again.
  if (tablesLine(tables) != line) return std::nullopt;
  return tables;
}

// A line of "RESTART_LISTINGS.DAT": a listing of bootstrap samples, with its line end.
std::string listingLine(const TableLines& listing) {
  return writeText(kTableLayout, listing.lines, listing.name) + "\n";
}

// The listings of bootstrap samples of a point: the lines of "RESTART_LISTINGS.DAT" before it and
// their check value.
std::string listingBoundLine(const ProcessingPoint& p) {
  return writeText(kListingBoundLayout, p.listingLines, p.listingCheck);
}

bool parseListingBound(std::string_view line, ProcessingPoint& p) {
  std::string check(kCheckValueDigits, ' ');
  if (readRecord(kListingBoundLayout, line, p.listingLines, check) != ReadStatus::ok || p.listingLines < 0) {
    return false;
  }
  p.listingCheck = trimmed(check);
  if (!p.listingCheck.empty() && !isCheckValue(p.listingCheck)) return false;
  // Only the program's own layout: the values written back give the line again.
  return listingBoundLine(p) == line;
}

std::string fileLine(const FileCheck& file) { return writeText(kFileLayout, file.value, file.path); }

std::optional<FileCheck> parseFileLine(std::string_view line) {
  if (line.size() <= kCheckValueDigits + 1) return std::nullopt;
  FileCheck file{std::string(line.substr(kCheckValueDigits + 1)),
                 trimmed(std::string(line.substr(0, kCheckValueDigits)))};
  if (fileLine(file) != line) return std::nullopt;
  return file;
}

std::optional<RestartFolderLine> parseFolder(std::string_view line) {
  std::optional<RestartFolderLine> folder = parseRestartFolderLine(line);
  if (folder && formatRestartFolderLine(folder->length, folder->text.view()) != line) return std::nullopt;
  return folder;
}

// The lines of a text that ends in a line end; empty when its last line has none.
std::optional<std::vector<std::string_view>> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

void writeState(RunContext& ctx, bool durable) {
  ctx.units.updateFile(kRestartStateName, restartStateText(ctx.restartState), durable);
}

// The listings of bootstrap samples written since the last point go to the end of
// "RESTART_LISTINGS.DAT", each once: a point records how many lines the file holds before it.
void appendSampleListings(RunContext& ctx) {
  if (ctx.sampleListings.empty()) return;
  const std::string text = sampleListingsText(ctx.sampleListings);
  ctx.units.appendFile(kSampleListingsName, text);
  ctx.recordedListings.digest.add(text);
  ctx.recordedListings.lines += static_cast<long long>(ctx.sampleListings.size());
  ctx.sampleListings.clear();
}

}  // namespace

std::optional<ProcessingPoint> resumePoint(const RestartState& state, const RestartCounters& counters) {
  const ProcessingPoint::Kind kind = counters[RestartFile::N_DATA] < 0
                                         ? ProcessingPoint::Kind::processingEnd
                                         : ProcessingPoint::Kind::earthquakeStart;
  for (auto it = state.points.rbegin(); it != state.points.rend(); ++it) {
    if (it->kind == kind && it->eventNumber == counters[RestartFile::N_EVENT]) return *it;
  }
  return std::nullopt;
}

std::string restartStateText(const RestartState& state) {
  std::string lines = std::string(kRestartStateLayout) + "\n";
  lines += formatRestartFolderLine(state.basePath.length, state.basePath.text.view()) + "\n";
  lines += formatRestartFolderLine(state.outputFolder.length, state.outputFolder.text.view()) + "\n";
  for (const ProcessingPoint& p : state.points) lines += pointLine(p) + "\n";
  for (const ProcessingPoint& p : state.points) lines += tablesLine(p.tables) + "\n";
  for (const ProcessingPoint& p : state.points) lines += listingBoundLine(p) + "\n";
  lines += writeText(kFileCountLayout, static_cast<int>(state.files.size())) + "\n";
  for (const FileCheck& file : state.files) lines += fileLine(file) + "\n";
  for (const std::string& card : state.cards) lines += card + "\n";
  return checkValue(lines) + "\n" + lines;
}

std::optional<RestartState> parseRestartState(std::string_view text, StateFault& fault) {
  const auto changed = [&fault](std::string why) {
    fault = {StateFault::Kind::changed, std::move(why)};
    return std::nullopt;
  };
  const auto otherLayout = [&fault](std::string why) {
    fault = {StateFault::Kind::otherLayout, std::move(why)};
    return std::nullopt;
  };
  const auto earlierLayout = [&otherLayout] {
    return otherLayout("it has the layout of an earlier build of the program");
  };
  if (text.empty()) return changed("it is empty");
  // The whole file first: whatever changed in it, the lines are taken only as the run wrote them.
  const std::size_t checkEnd = text.find('\n');
  const std::string_view first = text.substr(0, checkEnd);
  const std::string_view rest =
      checkEnd == std::string_view::npos ? std::string_view() : text.substr(checkEnd + 1);
  if (!isCheckValue(first)) {
    // The first layout began with its points, without a check value.
    const char kind = first.empty() ? ' ' : first[0];
    if (first.size() == kFirstLayoutPointLength && (kind == 'S' || kind == 'E' || kind == 'N')) {
      return earlierLayout();
    }
    return changed("its first line holds no check value: it is not the file the run wrote");
  }
  if (first != checkValue(rest)) {
    return changed(
        "its lines are not those the run wrote (their check value in line 1 does not fit them): it was "
        "changed or cut short since");
  }
  const std::optional<std::vector<std::string_view>> lines = linesOf(rest);
  if (!lines) return changed("its last line has no line end: the file was cut short");
  const std::vector<std::string_view>& l = *lines;
  const std::string_view layoutWord = kRestartStateLayout.substr(0, kRestartStateLayout.rfind(' ') + 1);
  if (l.empty() || !l[0].starts_with(layoutWord)) {
    return earlierLayout();
  }
  // The layout before this build's is read too: its points lack the seventh MAPINFO switch alone.
  const bool earlier = l[0] == kEarlierRestartStateLayout;
  if (l[0] != kRestartStateLayout && !earlier) {
    return otherLayout("it has the layout of another build of the program (\"" + std::string(l[0]) +
                       "\", not \"" + std::string(kRestartStateLayout) + "\")");
  }
  RestartState state;
  std::size_t at = 1;
  const auto lineNumber = [&at] { return std::to_string(at + 2); };  // line 1 is the check value
  const auto missing = [&] { return changed("it ends after line " + std::to_string(at + 1)); };
  for (RestartFolderLine* folder : {&state.basePath, &state.outputFolder}) {
    if (at >= l.size()) return missing();
    const std::optional<RestartFolderLine> read = parseFolder(l[at]);
    if (!read) return changed("line " + lineNumber() + " is not a folder line");
    *folder = *read;
    ++at;
  }
  for (ProcessingPoint& point : state.points) {
    if (at >= l.size()) return missing();
    const std::optional<ProcessingPoint> read = parsePoint(l[at], earlier);
    if (!read) return changed("line " + lineNumber() + " is not a line of what the files held");
    // A resume removes files by these names: only names in the form the run gives them.
    const EarthquakeNames& names = read->names;
    if (!names.empty() &&
        !(isEventFolderName(names.folder) && isEventMinuteName(names.minute, read->eventNumber))) {
      return changed("line " + lineNumber() + " names the files of earthquake " +
                     std::to_string(read->eventNumber) + " otherwise than the run names them");
    }
    point = *read;
    ++at;
  }
  // A line of each point for its tables without a line counter, then one for its listings.
  for (ProcessingPoint& point : state.points) {
    if (at >= l.size()) return missing();
    std::optional<std::vector<TableLines>> read = parseTables(l[at]);
    if (!read) return changed("line " + lineNumber() + " is not a line of the tables without a line counter");
    point.tables = std::move(*read);
    ++at;
  }
  for (ProcessingPoint& point : state.points) {
    if (at >= l.size()) return missing();
    if (!parseListingBound(l[at], point)) {
      return changed("line " + lineNumber() + " is not a line of the listings of bootstrap samples");
    }
    ++at;
  }
  if (at >= l.size()) return missing();
  int files = 0;
  if (readRecord(kFileCountLayout, l[at], files) != ReadStatus::ok || files < 0 ||
      writeText(kFileCountLayout, files) != l[at]) {
    return changed("line " + lineNumber() + " is not the number of files read whole");
  }
  ++at;
  for (int k = 0; k < files; ++k, ++at) {
    if (at >= l.size()) return missing();
    const std::optional<FileCheck> read = parseFileLine(l[at]);
    if (!read) return changed("line " + lineNumber() + " is not a line of a file read whole");
    state.files.push_back(*read);
  }
  for (; at < l.size(); ++at) state.cards.emplace_back(l[at]);
  return state;
}

std::optional<std::vector<TableLines>> parseSampleListings(std::string_view text,
                                                           const ProcessingPoint& point, StateFault& fault) {
  const auto changed = [&fault](std::string why) {
    fault = {StateFault::Kind::changed, std::move(why)};
    return std::nullopt;
  };
  std::vector<TableLines> listings;
  std::size_t end = 0;  // of the lines read
  while (static_cast<long long>(listings.size()) < point.listingLines) {
    const std::size_t lineEnd = text.find('\n', end);
    if (lineEnd == std::string_view::npos) {
      return changed(
          "it holds " + std::to_string(listings.size()) + " lines, fewer than the " +
          std::to_string(point.listingLines) +
          " that RESTART_STATE.DAT records before the point of the restart: it was cut short since");
    }
    const std::string_view line = text.substr(end, lineEnd - end);
    std::size_t at = 0;
    std::optional<TableLines> listing = parseTable(line, at);
    if (!listing || listingLine(*listing) != text.substr(end, lineEnd + 1 - end)) {
      return changed("line " + std::to_string(listings.size() + 1) +
                     " is not a line of a listing of bootstrap samples");
    }
    listings.push_back(std::move(*listing));
    end = lineEnd + 1;
  }
  if (checkValue(text.substr(0, end)) != point.listingCheck) {
    return changed(
        "its lines are not those the run wrote (their check value in RESTART_STATE.DAT does not "
        "fit them): it was changed since");
  }
  return listings;
}

void startRestartState(RunContext& ctx, std::vector<FileCheck> files) {
  // The listings of an earlier run go: the run records its own from none.
  ctx.units.replaceFile(kSampleListingsName, "", true);
  ctx.recordedListings = {};
  RestartState state;
  state.basePath = {ctx.params.basePathLength, ctx.params.basePath};
  state.outputFolder = {ctx.folders.outputFolder.length, ctx.folders.outputFolder.text};
  state.files = std::move(files);
  for (const CardLine& card : ctx.cardLines) state.cards.push_back(card.text);
  ctx.restartState = std::move(state);
  writeState(ctx, true);
}

void recordProcessingPoint(RunContext& ctx, ProcessingPoint::Kind kind, int eventNumber,
                           const RestartCounters& counters, int inputLines, const EarthquakeNames& names) {
  ProcessingPoint p;
  p.kind = kind;
  p.eventNumber = eventNumber;
  p.names = names;
  for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) {
    p.lines[static_cast<std::size_t>(k - RestartFile::NL_SUMN)] = counters[static_cast<std::size_t>(k)];
  }
  p.calibrationStoreLines = ctx.calibrationStoreLines;
  p.earthquakes = ctx.earthquakes;
  p.solutions = {ctx.solutionsOnBound, ctx.solutionsWithoutFreedom};
  p.inputLines = inputLines;
  if (ctx.inputFileCheck) {
    const std::optional<std::string> check = inputLines == kWholeInput
                                                 ? ctx.inputFileCheck->wholeFile()
                                                 : ctx.inputFileCheck->leadingLines(inputLines);
    p.inputCheck = check.value_or(std::string());
  }
  p.geoExtent = ctx.params.geoExtent;
  p.thresholdMapSwitch = ctx.params.mapinfoSwitches[kThresholdMapSwitch];
  for (const TableTally& table : ctx.tableTallies) {
    const long long lines = table.linesBefore + ctx.units.recordsWritten(table.unit);
    if (lines > 0) p.tables.push_back({table.name, lines});
  }
  appendSampleListings(ctx);
  p.listingLines = ctx.recordedListings.lines;
  p.listingCheck = ctx.recordedListings.digest.value();
  // The point that "RESTART.DAT" names stays beside the new one until its counters move on: a
  // resumed run keeps the interrupted run's points, the later of which may lie past the one it
  // resumed at, and a run killed before "RESTART.DAT" names the new point resumes at the old one.
  std::array<ProcessingPoint, 2>& points = ctx.restartState.points;
  const std::optional<ProcessingPoint> named = resumePoint(ctx.restartState, ctx.restart.counters);
  points[0] = named ? *named : ProcessingPoint();
  points[1] = p;
  writeState(ctx, false);
}

std::string sampleListingsText(const std::vector<TableLines>& listings) {
  std::string text;
  for (const TableLines& listing : listings) text += listingLine(listing);
  return text;
}

void resumeSampleListings(RunContext& ctx, const ProcessingPoint& point) {
  const std::string text = sampleListingsText(point.listings);
  ctx.units.replaceFile(kSampleListingsName, text, false);
  ctx.recordedListings = {};
  ctx.recordedListings.digest.add(text);
  ctx.recordedListings.lines = static_cast<long long>(point.listings.size());
  ctx.sampleListings.clear();
  // Read back for this alone: the points go on without them.
  for (ProcessingPoint& p : ctx.restartState.points) std::vector<TableLines>().swap(p.listings);
}

void deleteRestartState(RunContext& ctx) {
  ctx.units.removeFile(kSampleListingsName);
  ctx.units.removeFile(kRestartStateName);
}

}  // namespace quelt
