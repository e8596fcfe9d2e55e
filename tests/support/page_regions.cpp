/*
 * Reads the batch files of a run as the command shell and GMT would, and checks that what each GMT
 * line plots fits its region, its axis and its sheet. One reader takes a top-level batch line by
 * line and follows its calls; it keeps the variables, echoed files, origin, projection and region
 * that earlier lines left, since later lines build on them. Faults and counts go to one report
 * shared by the readers, as is the cache of data files. The grid checks work from the words of a
 * line alone, so they also serve callers that have no reader.
 */
#include "support/page_regions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "plotscripts/map_region.h"
#include "support/angles.h"
#include "support/batch_lines.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace quelt::test {

namespace {

// In degrees; it lets a point or bound that lies on an edge pass in spite of the rounding of
// binary fractions.
constexpr double kSlack = 1e-9;
constexpr double kMercatorLimit = kMercatorLatitudeLimit;
static_assert(kMercatorLimit < 90.0, "a Mercator map cannot reach a pole");
constexpr double kSheetWidth = 21.0;  // A4 portrait, cm
constexpr double kSheetHeight = 29.7;
constexpr double kSizeSlack = 1e-6;  // cm

// The GMT programs that draw on a page, and those that read a data file.
const std::set<std::string> kDrawing = {"psxy",    "psxyz",    "pscoast",     "psbasemap", "pstext",
                                        "grdview", "grdimage", "pshistogram", "psrose"};
const std::set<std::string> kReading = {"psxy",   "psxyz",       "pstext",  "pshistogram",
                                        "psrose", "triangulate", "xyz2grd", "surface"};

// Height above the equator on a Mercator map of unit radius: 0 at latitude 0, about 1.317 at 60,
// and without bound towards a pole, so only differences between latitudes inside the limit are of
// use.
double mercatorY(double latitude) {
  return std::log(std::tan(std::numbers::pi / 4.0 + latitude * kRadiansPerDegree / 2.0));
}

struct Region {
  double west = 0.0;
  double east = 0.0;
  double south = 0.0;
  double north = 0.0;
};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Four characters are compared so that a command that merely begins with these letters, such as
// "remove", is not skipped; a bare "rem" is shorter and needs its own test.
bool commentLine(std::string_view line) {
  const std::string head = lower(line.substr(0, 4));
  return head == "rem" || head == "rem ";
}

// The first two numbers of a data line (longitude, latitude), when it holds them.
bool pointOf(const std::string& line, double& longitude, double& latitude) {
  if (line.empty() || line[0] == '>' || line[0] == '#') return false;
  std::istringstream in(line);
  std::string a;
  std::string b;
  if (!(in >> a >> b)) return false;
  return readNumber(a, longitude) && readNumber(b, latitude);
}

// The longitude is first moved by whole turns to lie at or east of the west edge, as the same
// meridian may be written in two ways. For a region from 170 to 190, -175 gives floor(-345 / 360)
// = -1 turn and becomes 185, which is inside.
bool inside(const Region& r, double longitude, double latitude) {
  if (latitude < r.south - kSlack || latitude > r.north + kSlack) return false;
  // The slack is added here too: without it a longitude a hair west of the edge would be moved a
  // whole turn east and fall outside.
  const double turns = std::floor((longitude - r.west + kSlack) / 360.0);
  const double lon = longitude - 360.0 * turns;
  return lon >= r.west - kSlack && lon <= r.east + kSlack;
}

// The numbers of an option such as -R1/2/3/4 or -Lf12.5/43.2/50/10 (after its `skip` letters).
std::optional<std::vector<double>> optionNumbers(const std::string& word, std::size_t skip) {
  // One piece that is not a number empties the whole answer, while a bare option gives an empty
  // list; callers must therefore test the size before they index.
  std::vector<double> numbers;
  std::string piece;
  std::istringstream in(word.substr(skip));
  while (std::getline(in, piece, '/')) {
    double v = 0.0;
    if (!readNumber(piece, v)) return std::nullopt;
    numbers.push_back(v);
  }
  return numbers;
}

// The first number of a line of a data file, when it starts with one.
bool firstNumberOf(const std::string& line, double& value) {
  std::istringstream in(line);
  std::string a;
  return static_cast<bool>(in >> a) && readNumber(a, value);
}

std::string regionText(const Region& r) {
  std::ostringstream out;
  out << r.west << "/" << r.east << "/" << r.south << "/" << r.north;
  return out.str();
}

// The files that GMT lines read, each read and checked once for the whole run.
using FileCache = std::map<std::string, std::vector<std::string>>;

// State lasts for one top-level batch and the batches it calls. The report and the cache are held
// by reference, so both must outlive the reader.
class Reader {
 public:
  Reader(const fs::path& runFolder, PageRegionReport& report, FileCache& files)
      : runFolder_(runFolder), report_(report), files_(files) {}

  void readBatch(const fs::path& batch, int depth) {
    if (depth == 0) {
      // Only a top-level batch starts on a fresh page; a called one goes on from the origin and
      // orientation of its caller.
      origin_ = {0.0, 0.0};
      landscape_ = false;
    }
    const BatchFile file = readBatchFile(batch);
    for (std::size_t n = 0; n < file.lines.size(); ++n) {
      // Variables are put in just before each line is acted on, so a line sees the values set
      // above it and not those set further down.
      readLine(batch, static_cast<int>(n + 1), expand(file.lines[n]), depth);
    }
  }

 private:
  // An unknown name stays as written, and the scan goes on from the next character, so its closing
  // percent sign may open another name: in %a%b% with only b known, "%a" is kept and %b% is
  // replaced. An inserted value is not expanded again.
  std::string expand(const std::string& line) const {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '%') {
        const std::size_t close = line.find('%', i + 1);
        if (close != std::string::npos) {
          const auto it = variables_.find(lower(line.substr(i + 1, close - i - 1)));
          if (it != variables_.end()) {
            out += it->second;
            i = close;
            continue;
          }
        }
      }
      out += line[i];
    }
    return out;
  }

  // A name that starts with "./" is taken from the run folder, whatever folder the batch is in;
  // other names are taken from the batch's own folder.
  fs::path resolve(const fs::path& batch, const std::string& name) const {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.starts_with("./")) return runFolder_ / path.substr(2);
    return batch.parent_path() / path;
  }

  void readLine(const fs::path& batch, int number, const std::string& line, int depth) {
    if (commentLine(line)) return;
    const std::vector<std::string> words = batchWords(line);
    if (words.empty()) return;
    const std::string command = lower(words[0]);
    if (command == "set" && words.size() >= 2) {
      // The raw line is used from just past "set", not the split words, so that a value keeps its
      // blanks. Quotes are dropped afterwards: set "Name=a b" stores "a b" under "name".
      const std::string assignment = line.substr(line.find_first_not_of(' ', 3));
      std::string text = assignment;
      std::erase(text, '"');
      const std::size_t equals = text.find('=');
      if (equals != std::string::npos) variables_[lower(text.substr(0, equals))] = text.substr(equals + 1);
      return;
    }
    if (command == "echo") {
      echo(line);
      return;
    }
    if (command == "gmtset" && words.size() >= 3 && words[1] == "PAGE_ORIENTATION") {
      landscape_ = words[2] == "landscape";
      return;
    }
    if (command == "del" && words.size() >= 2) {
      // Once the echoed content is forgotten, a later line that reads this name looks for a file
      // on disk instead.
      scratch_.erase(lower(words[1]));
      return;
    }
    if (command == "call" && words.size() >= 2) {
      const fs::path called = resolve(batch, words[1]);
      // The depth limit ends the reading of batches that call each other in a circle. A called
      // file that does not exist is passed over without a fault.
      if (depth < 4 && fs::is_regular_file(called)) readBatch(called, depth + 1);
      return;
    }
    gmtLine(batch, number, words, command);
  }

  // Only the first ">" counts, and an echo without one leaves no trace. The text runs from just
  // after "echo " up to the operator: in "echo 1 2 > a.txt" the operator is at column 9, so four
  // characters, "1 2 " with its last blank, are stored.
  void echo(const std::string& line) {
    for (const BatchOperator& op : batchOperators(line)) {
      if (op.symbol != '>') continue;
      const bool append = op.column + 1 < line.size() && line[op.column + 1] == '>';
      // The lookup creates an empty entry for a new name, so ">>" to a file not yet written starts
      // it.
      std::vector<std::string>& content = scratch_[lower(op.target)];
      if (!append) content.clear();
      content.push_back(line.substr(5, op.column - 5));
      return;
    }
  }

  void fault(const std::string& where, const std::string& what) {
    report_.faults.push_back(where + ": " + what);
  }

  // The lines of a file that a GMT line reads: a scratch file of echo lines or a file on disk
  // (nullptr when there is none), checked once for asterisks.
  const std::vector<std::string>* dataLines(const fs::path& batch, const std::string& where,
                                            const std::string& data) {
    // Echoed files come before those on disk and are found by the name as written, apart from
    // case. Their lines are looked through at each read, because echo lines may have changed them
    // since.
    if (const auto it = scratch_.find(lower(data)); it != scratch_.end()) {
      for (const std::string& text : it->second) {
        if (text.find('*') != std::string::npos) fault(where, data + " holds \"" + text + "\"");
      }
      return &it->second;
    }
    const fs::path file = resolve(batch, data);
    if (!fs::is_regular_file(file)) return nullptr;
    // The normal form lets different spellings of one path share an entry, so the file is read and
    // counted once.
    const std::string key = file.lexically_normal().generic_string();
    auto it = files_.find(key);
    if (it == files_.end()) {
      // Only the line that first reads the file gets the asterisk fault, and only for the first
      // such record. Map entries do not move, so the pointer returned stays good while other files
      // are added.
      it = files_.emplace(key, readLines(file)).first;
      ++report_.dataFiles;
      for (const std::string& text : it->second) {
        if (text.find('*') != std::string::npos) {
          fault(where, data + " holds \"" + text + "\"");
          break;
        }
      }
    }
    return &it->second;
  }

  // The origin after the -X and -Y shifts of a drawing line: relative to the origin before with -O,
  // from the sheet's corner without.
  void moveOrigin(const std::vector<std::string>& words) {
    // A missing shift counts as zero, so a line without -O and without shifts puts the origin back
    // at the sheet's corner.
    double dx = 0.0;
    double dy = 0.0;
    bool overlay = false;
    for (const std::string& word : words) {
      if (word == "-O") overlay = true;
      if (word.size() > 2 && word.starts_with("-X")) readNumber(word.substr(2), dx);
      if (word.size() > 2 && word.starts_with("-Y")) readNumber(word.substr(2), dy);
    }
    if (overlay) {
      origin_[0] += dx;
      origin_[1] += dy;
    } else {
      origin_ = {dx, dy};
    }
  }

  void checkMercatorRegion(const std::string& where, const Region& r) {
    // The conditions are stated as what must hold and then negated, so that a bound that is not a
    // number fails them as well.
    if (!(r.south >= -kMercatorLimit - kSlack && r.north <= kMercatorLimit + kSlack && r.south < r.north)) {
      fault(where, "the Mercator region " + regionText(r) + " reaches beyond the latitudes it can draw");
    }
    if (!(r.west < r.east && r.east - r.west <= 360.0 + kSlack)) {
      fault(where, "the Mercator region " + regionText(r) + " is not within one turn");
    }
    if (!(r.west >= -360.0 && r.east <= 360.0)) {
      fault(where,
            "the Mercator region " + regionText(r) + " lies beyond the longitudes GMT reads, -360 to 360");
    }
  }

  // The scale is the width over the longitude span in radians, and it holds for the height too. A
  // map 18 cm wide over 0/20/40/50 has a Mercator height of 0.2478 over a span of 0.3491, so it
  // stands about 12.8 cm high; from an origin at (1, 2) it ends at 19 and 14.8 cm, within a
  // portrait sheet.
  void checkMapOnSheet(const std::string& where, const Region& r, double width) {
    ++report_.maps;
    const double height =
        width * (mercatorY(r.north) - mercatorY(r.south)) / ((r.east - r.west) * kRadiansPerDegree);
    const double sheetWidth = landscape_ ? kSheetHeight : kSheetWidth;
    const double sheetHeight = landscape_ ? kSheetWidth : kSheetHeight;
    if (origin_[0] + width > sheetWidth + kSizeSlack || origin_[1] + height > sheetHeight + kSizeSlack) {
      std::ostringstream text;
      text << "a map " << width << " by " << height << " cm at (" << origin_[0] << ", " << origin_[1]
           << ") leaves its sheet of " << sheetWidth << " by " << sheetHeight << " cm";
      fault(where, text.str());
    }
  }

  // A grid that GMT makes over the region of -R with the step of -I: at most a million nodes.
  void checkGridSize(const std::string& where, const std::vector<std::string>& words, const Region& r) {
    constexpr double kMostNodes = 1.0e6;
    const double nodes = gridNodesOf(words);
    if (!(nodes > 0.0)) {
      fault(where, "a grid without its step (-I)");
      return;
    }
    ++report_.grids;
    if (nodes > kMostNodes) {
      std::ostringstream what;
      what << "a grid of " << nodes << " nodes over " << regionText(r);
      fault(where, what.str());
    }
    // An empty answer, from bounds or a step that cannot be read as plain decimals, also differs
    // from true and so counts as a fault.
    if (gridInWholeSteps(words) != true)
      fault(where, "a grid region that is not a whole number of its steps");
  }

  // Sorts the data into the bins of the panel and compares the tallest bar with the top of the
  // axis. A histogram counts records; a rose adds up the lengths of the records in each sector.
  void checkHistogram(const std::string& where, const std::vector<std::string>& words,
                      const std::vector<std::string>& lines, bool rose) {
    std::optional<std::vector<double>> range;
    double width = 0.0;
    bool doubled = false;
    for (const std::string& word : words) {
      if (word.starts_with("-R")) range = optionNumbers(word, 2);
      if (!rose && word.starts_with("-W")) readNumber(word.substr(2), width);
      if (rose && word.starts_with("-A")) {
        // The sector width may carry a trailing "r", which must go before the number is read:
        // -A10r gives 10.
        std::string sector = word.substr(2);
        if (!sector.empty() && sector.back() == 'r') sector.pop_back();
        readNumber(sector, width);
      }
      if (rose && word == "-T") doubled = true;
    }
    if (!range || range->size() < 4 || !(width > 0.0)) {
      fault(where, "a histogram panel without its range or its bins");
      return;
    }
    ++report_.histograms;
    const std::vector<double>& r = *range;
    // Nothing but the axis label tells a panel of latitudes from one of other values, so a change
    // of that label would switch off the pole check.
    const bool latitudes = std::any_of(words.begin(), words.end(), [](const std::string& word) {
      return word.starts_with("-B") && word.find("Latitude") != std::string::npos;
    });
    if (latitudes && !(r[0] >= -90.0 - kSlack && r[1] <= 90.0 + kSlack)) {
      fault(where, "the latitudes of a histogram range beyond a pole");
    }
    std::map<long long, double> bars;
    for (const std::string& text : lines) {
      if (rose) {
        double length = 0.0;
        double direction = 0.0;
        // In a rose file the two leading numbers are a length and a direction, not a position.
        if (!pointOf(text, length, direction)) continue;
        for (int turn = 0; turn < (doubled ? 2 : 1); ++turn) {
          // The second fmod brings negative directions into 0 to 360: -10 becomes 350. With -T
          // each record also counts in the opposite sector, so 350 is entered again at 170; with
          // sectors of 10 degrees these are bins 35 and 17.
          const double d = std::fmod(std::fmod(direction + 180.0 * turn, 360.0) + 360.0, 360.0);
          bars[static_cast<long long>(std::floor(d / width))] += length;
        }
      } else {
        double value = 0.0;
        if (!firstNumberOf(text, value)) continue;
        // The half bin leaves room for a value on the upper end. A range of 0 to 10 in bins of 2
        // gives ceil(5.5) = 6 boxes, numbered 0 to 5, so 10 falls in box 5 and passes, while 12
        // would need box 6 and is a fault.
        const double boxes = std::ceil((r[1] - r[0]) / width + 0.5);
        const double box = std::floor((value - r[0]) / width);
        if (!(box >= 0.0 && box < boxes)) {
          std::ostringstream what;
          what << "the value " << value << " lies outside the bins of " << r[0] << "/" << r[1];
          fault(where, what.str());
          continue;
        }
        bars[static_cast<long long>(box)] += 1.0;
      }
    }
    double tallest = 0.0;
    for (const auto& [box, count] : bars) tallest = std::max(tallest, count);
    // A rose has its largest radius as the second number of -R; a histogram has its largest count
    // as the fourth.
    const double top = rose ? r[1] : r[3];
    if (tallest > top) {
      std::ostringstream what;
      what << "a bar of " << tallest << " stands above the top of its axis, " << top;
      fault(where, what.str());
    }
  }

  // The steps depend on their order: the origin is moved first, then all options are read, and
  // only then are the region, scale bar, grid and data checked, so the order of options on a line
  // does not matter.
  void gmtLine(const fs::path& batch, int number, const std::vector<std::string>& words,
               const std::string& command) {
    const std::string where =
        fs::relative(batch, runFolder_).generic_string() + " line " + std::to_string(number);
    const bool drawing = kDrawing.contains(command);
    if (kDrawing.contains(command) || kReading.contains(command)) {
      for (const std::string& word : words) {
        if (word.find('*') != std::string::npos) fault(where, "the option " + word + " holds an asterisk");
      }
    }
    // Done for every drawing line, even one without a map, because later overlay lines shift from
    // where this one leaves the origin.
    if (drawing) moveOrigin(words);
    std::optional<Region> given;
    std::optional<double> mapWidth;
    bool regionWord = false;
    for (const std::string& word : words) {
      // -JZ and -Jz give the vertical scale and must not replace the map projection. A bare -J
      // repeats the projection before, so the stored one is kept.
      if (word.starts_with("-J") && !word.starts_with("-JZ") && !word.starts_with("-Jz") && word.size() > 2) {
        geographic_ = word[2] == 'M' || word[2] == 'm';
        double w = 0.0;
        if (geographic_ && readNumber(word.substr(3), w)) mapWidth = w;
      }
      if (!word.starts_with("-R")) continue;
      regionWord = true;
      const std::string value = word.substr(2);
      // A bare -R repeats the stored region, and a percent sign left over means that a variable
      // was not known. Neither changes the stored region, but the line still counts as having a
      // region, so its points are checked against that one.
      if (value.empty() || value.find('%') != std::string::npos) continue;
      const std::optional<std::vector<double>> bounds = optionNumbers(word, 2);
      // More than four numbers are accepted, and the first four are the map's bounds.
      if (!bounds || bounds->size() < 4) {
        fault(where, "the region " + word + " does not read");
        continue;
      }
      given = Region{(*bounds)[0], (*bounds)[1], (*bounds)[2], (*bounds)[3]};
      if (!(given->west < given->east && given->south < given->north)) {
        fault(where, "the region " + word + " has no span");
      }
    }
    if (given) {
      // Kept for any projection, and even after a fault, for later lines with a bare -R.
      region_ = given;
      if (geographic_) {
        ++report_.regions;
        checkMercatorRegion(where, *given);
        // The sheet can be checked only where one line gives both the region and the width.
        if (drawing && mapWidth) checkMapOnSheet(where, *given, *mapWidth);
      }
    }
    if (geographic_ && region_) {
      for (const std::string& word : words) {
        if (!word.starts_with("-Lf")) continue;
        // The first two numbers are the longitude and latitude of the bar; only the latitude is
        // tested. For -Lf12.5/43.2/50/10 that is 43.2.
        const std::optional<std::vector<double>> at = optionNumbers(word, 3);
        if (!at || at->size() < 2 || (*at)[1] < region_->south - kSlack ||
            (*at)[1] > region_->north + kSlack) {
          fault(where, "the scale bar " + word + " lies outside " + regionText(*region_));
        }
      }
    }

    if (given && (command == "triangulate" || command == "xyz2grd" || command == "surface")) {
      checkGridSize(where, words, *given);
    }
    if (!kReading.contains(command)) return;
    std::string data;
    for (std::size_t k = 1; k < words.size(); ++k) {
      // The first word that is not an option is taken as the data file. A line without one, or
      // whose file is not found, ends its checks here without a fault.
      if (!words[k].starts_with("-")) {
        data = words[k];
        break;
      }
    }
    if (data.empty()) return;
    const std::vector<std::string>* lines = dataLines(batch, where, data);
    if (lines == nullptr) return;
    // Must come before the map checks, as the -R of these panels holds ranges of values and not a
    // piece of the earth.
    if (command == "pshistogram" || command == "psrose") {
      checkHistogram(where, words, *lines, command == "psrose");
      return;
    }
    // Points are compared only where the line itself has -R, bare or full, under a Mercator
    // projection.
    if (!regionWord || !region_ || !geographic_) return;
    if (command != "psxy" && command != "psxyz") return;
    const std::string drawingBatch = fs::relative(batch, runFolder_).generic_string();
    for (const std::string& text : *lines) {
      double longitude = 0.0;
      double latitude = 0.0;
      if (!pointOf(text, longitude, latitude)) continue;
      ++report_.points;
      // A batch is listed once, and only when at least one of its records reads as a point.
      if (std::find(report_.drawingBatches.begin(), report_.drawingBatches.end(), drawingBatch) ==
          report_.drawingBatches.end()) {
        report_.drawingBatches.push_back(drawingBatch);
      }
      if (inside(*region_, longitude, latitude)) continue;
      // A point nearer the pole than the projection can reach is counted and not faulted, provided
      // the region already extends to that limit: no wider region could show it.
      const bool beyond = (latitude > kMercatorLimit && region_->north >= kMercatorLimit - kSlack) ||
                          (latitude < -kMercatorLimit && region_->south <= -kMercatorLimit + kSlack);
      if (beyond) {
        ++report_.beyondProjection;
        continue;
      }
      std::ostringstream what;
      what << data << " draws " << longitude << " " << latitude << " outside " << regionText(*region_);
      fault(where, what.str());
    }
  }

  fs::path runFolder_;
  PageRegionReport& report_;
  // Keys are in lower case and without percent signs, as names are matched without regard to case.
  std::map<std::string, std::string> variables_;
  // Lines written by echo, by file name in lower case.
  std::map<std::string, std::vector<std::string>> scratch_;
  std::optional<Region> region_;
  // Whether the last projection read was Mercator; while false, regions are stored but not checked
  // as maps.
  bool geographic_ = false;
  std::array<double, 2> origin_{};
  bool landscape_ = false;
  FileCache& files_;
};

}  // namespace

// Counts nodes at both ends of each span: -R0/10/40/45 with -I0.5 gives 21 by 11, or 231. Returns
// 0 when the step is missing or not positive, or when there are not exactly four bounds. The
// product is a double, so a huge grid does not overflow.
double gridNodesOf(const std::vector<std::string>& words) {
  std::optional<std::vector<double>> bounds;
  double step = 0.0;
  for (const std::string& word : words) {
    if (word.starts_with("-R")) bounds = optionNumbers(word, 2);
    if (word.starts_with("-I")) readNumber(word.substr(2), step);
  }
  if (!bounds || bounds->size() != 4 || !(step > 0.0)) return 0.0;
  // The small subtraction keeps a quotient that rounding has pushed just above a whole number,
  // such as 20.0000000001, from adding a node.
  const auto along = [step](double span) { return std::ceil(span / step - 1e-6) + 1.0; };
  return along((*bounds)[1] - (*bounds)[0]) * along((*bounds)[3] - (*bounds)[2]);
}

namespace {

// A number as it is written, "-120.25", "007.40" or "0.5": its digits as a whole number and the
// count of digits after the point. Empty for any other text.
struct Decimal {
  // Carries the sign: "-120.25" is -12025 with 2 places, and "007.40" is 740 with 2.
  long long digits = 0;
  int places = 0;
};

// Takes an optional sign, digits and at most one point. Exponents and texts of more than 15
// digits, leading zeros included, are refused, which keeps the whole number well inside a long
// long.
std::optional<Decimal> decimalOf(std::string_view text) {
  Decimal d;
  bool negative = false;
  bool point = false;
  int count = 0;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(c)) && count < 15) {
      d.digits = d.digits * 10 + (c - '0');
      ++count;
      if (point) ++d.places;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  if (negative) d.digits = -d.digits;
  return d;
}

// The value of `d` in units of 10^-places (places at least d.places).
long long scaled(const Decimal& d, int places) {
  long long value = d.digits;
  for (int p = d.places; p < places; ++p) value *= 10;
  return value;
}

}  // namespace

// Works in whole numbers because steps such as 0.1 have no exact binary form and a remainder of
// doubles would mislead. For -R12.25/13/40/41.5 and -I0.25 the unit is 25 hundredths, and the
// spans 75 and 150 both divide by it; with -I0.2 the unit is 20 and 75 leaves 15, so the answer is
// false.
std::optional<bool> gridInWholeSteps(const std::vector<std::string>& words) {
  std::vector<Decimal> bounds;
  std::optional<Decimal> step;
  for (const std::string& word : words) {
    if (word.starts_with("-R")) {
      // When -R occurs more than once, the last one counts.
      bounds.clear();
      std::istringstream in(word.substr(2));
      for (std::string piece; std::getline(in, piece, '/');) {
        const std::optional<Decimal> d = decimalOf(piece);
        if (!d) return std::nullopt;
        bounds.push_back(*d);
      }
    }
    if (word.starts_with("-I")) step = decimalOf(word.substr(2));
  }
  // A step of zero must be turned away here, since the remainder below divides by it.
  if (bounds.size() != 4 || !step || step->digits <= 0) return std::nullopt;
  int places = step->places;
  for (const Decimal& d : bounds) places = std::max(places, d.places);
  const long long unit = scaled(*step, places);
  const auto whole = [&](const Decimal& low, const Decimal& high) {
    return (scaled(high, places) - scaled(low, places)) % unit == 0;
  };
  return whole(bounds[0], bounds[1]) && whole(bounds[2], bounds[3]);
}

PageRegionReport checkPageRegions(const fs::path& runFolder) {
  PageRegionReport report;
  std::vector<fs::path> batches = batchFilesUnder(runFolder);
  // The order decides which batch is named for a fault in a shared data file, so sorting keeps the
  // report the same from run to run.
  std::sort(batches.begin(), batches.end());
  FileCache files;
  // A new reader for each batch keeps variables, echoed files and regions from passing to the
  // next; only the report and the file cache carry over.
  for (const fs::path& batch : batches) Reader(runFolder, report, files).readBatch(batch, 0);
  std::sort(report.drawingBatches.begin(), report.drawingBatches.end());
  return report;
}

}  // namespace quelt::test
