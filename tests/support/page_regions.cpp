#include "support/page_regions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/batch_lines.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace quelt::test {

namespace {

constexpr double kSlack = 1e-9;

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

bool commentLine(std::string_view line) {
  const std::string head = lower(line.substr(0, 4));
  return head == "rem" || head == "rem ";
}

bool readNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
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

bool inside(const Region& r, double longitude, double latitude) {
  if (latitude < r.south - kSlack || latitude > r.north + kSlack) return false;
  const double turns = std::floor((longitude - r.west + kSlack) / 360.0);
  const double lon = longitude - 360.0 * turns;
  return lon >= r.west - kSlack && lon <= r.east + kSlack;
}

std::string regionText(const Region& r) {
  std::ostringstream out;
  out << r.west << "/" << r.east << "/" << r.south << "/" << r.north;
  return out.str();
}

class Reader {
 public:
  Reader(const fs::path& runFolder, PageRegionReport& report) : runFolder_(runFolder), report_(report) {}

  void readBatch(const fs::path& batch, int depth) {
    const BatchFile file = readBatchFile(batch);
    for (std::size_t n = 0; n < file.lines.size(); ++n) {
      readLine(batch, static_cast<int>(n + 1), expand(file.lines[n]), depth);
    }
  }

 private:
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
    if (command == "del" && words.size() >= 2) {
      scratch_.erase(lower(words[1]));
      return;
    }
    if (command == "call" && words.size() >= 2) {
      const fs::path called = resolve(batch, words[1]);
      if (depth < 4 && fs::is_regular_file(called)) readBatch(called, depth + 1);
      return;
    }
    gmtLine(batch, number, words, command);
  }

  void echo(const std::string& line) {
    for (const BatchOperator& op : batchOperators(line)) {
      if (op.symbol != '>') continue;
      const bool append = op.column + 1 < line.size() && line[op.column + 1] == '>';
      std::vector<std::string>& content = scratch_[lower(op.target)];
      if (!append) content.clear();
      content.push_back(line.substr(5, op.column - 5));
      return;
    }
  }

  void gmtLine(const fs::path& batch, int number, const std::vector<std::string>& words,
               const std::string& command) {
    const std::string where =
        fs::relative(batch, runFolder_).generic_string() + " line " + std::to_string(number);
    std::optional<Region> given;
    bool regionWord = false;
    for (const std::string& word : words) {
      if (word.starts_with("-J") && !word.starts_with("-JZ") && !word.starts_with("-Jz") && word.size() > 2) {
        geographic_ = word[2] == 'M' || word[2] == 'm';
      }
      if (!word.starts_with("-R")) continue;
      regionWord = true;
      const std::string value = word.substr(2);
      if (value.empty() || value.find('%') != std::string::npos) continue;
      std::vector<double> bounds;
      std::string piece;
      std::istringstream in(value);
      bool readable = true;
      while (std::getline(in, piece, '/')) {
        double v = 0.0;
        readable = readable && readNumber(piece, v);
        bounds.push_back(v);
      }
      if (!readable || bounds.size() < 4) {
        report_.faults.push_back(where + ": the region " + word + " does not read");
        continue;
      }
      given = Region{bounds[0], bounds[1], bounds[2], bounds[3]};
    }
    if (given) {
      region_ = given;
      if (geographic_) ++report_.regions;
    }
    if (!regionWord || !region_ || !geographic_) return;
    if (command != "psxy" && command != "psxyz") return;
    std::string data;
    for (std::size_t k = 1; k < words.size(); ++k) {
      if (!words[k].starts_with("-")) {
        data = words[k];
        break;
      }
    }
    if (data.empty()) return;
    std::vector<std::string> lines;
    if (const auto it = scratch_.find(lower(data)); it != scratch_.end()) {
      lines = it->second;
    } else {
      const fs::path file = resolve(batch, data);
      if (!fs::is_regular_file(file)) return;
      lines = readLines(file);
    }
    const std::string drawing = fs::relative(batch, runFolder_).generic_string();
    for (const std::string& text : lines) {
      double longitude = 0.0;
      double latitude = 0.0;
      if (!pointOf(text, longitude, latitude)) continue;
      ++report_.points;
      if (std::find(report_.drawingBatches.begin(), report_.drawingBatches.end(), drawing) ==
          report_.drawingBatches.end()) {
        report_.drawingBatches.push_back(drawing);
      }
      if (!inside(*region_, longitude, latitude)) {
        std::ostringstream fault;
        fault << where << ": " << data << " draws " << longitude << " " << latitude << " outside "
              << regionText(*region_);
        report_.faults.push_back(fault.str());
      }
    }
  }

  fs::path runFolder_;
  PageRegionReport& report_;
  std::map<std::string, std::string> variables_;
  std::map<std::string, std::vector<std::string>> scratch_;
  std::optional<Region> region_;
  bool geographic_ = false;
};

}  // namespace

PageRegionReport checkPageRegions(const fs::path& runFolder) {
  PageRegionReport report;
  std::vector<fs::path> batches = batchFilesUnder(runFolder);
  std::sort(batches.begin(), batches.end());
  for (const fs::path& batch : batches) Reader(runFolder, report).readBatch(batch, 0);
  std::sort(report.drawingBatches.begin(), report.drawingBatches.end());
  return report;
}

}  // namespace quelt::test
