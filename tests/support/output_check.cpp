#include "support/output_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/name_characters.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace quelt::test {

namespace {

enum class Coordinate { latitude, longitude };

// The columns of the tables with a header line that hold a position (not its errors or spreads).
const std::map<std::string, Coordinate, std::less<>> kTableCoordinates = {
    {"LAT", Coordinate::latitude},      {"LON", Coordinate::longitude},    {"LAT_INS", Coordinate::latitude},
    {"LON_INS", Coordinate::longitude}, {"LAT_MTH", Coordinate::latitude}, {"LON_MTH", Coordinate::longitude},
};

// The MID columns that hold a position.
const std::map<std::string, Coordinate, std::less<>> kMidCoordinates = {
    {"Epicenter_Lat", Coordinate::latitude},     {"Epicenter_Lon", Coordinate::longitude},
    {"BeW_Lat", Coordinate::latitude},           {"BeW_Lon", Coordinate::longitude},
    {"Locality_Latitude", Coordinate::latitude}, {"Locality_Longitude", Coordinate::longitude},
};

// An eccentricity and the semi-axes it comes from, by column name.
struct EccentricityColumns {
  std::string eccentricity;
  std::string major;
  std::string minor;
};

const std::vector<EccentricityColumns> kTableEccentricities = {
    {"E2_ECC", "E2_AXMX", "E2_AXMI"},
    {"E2_BECC", "E2_BAXMX", "E2_BAXMI"},
    {"EL_ECC", "EL_AXMX", "EL_AXMI"},
    {"EL_BECC", "EL_BAXMX", "EL_BAXMI"},
};

const std::vector<EccentricityColumns> kMidEccentricities = {
    {"Hyp_Eccentricity_errh", "Hyp_Semi_ax_Length_max_errh", "Hyp_Semi_ax_Length_min_errh"},
    {"Hyp_Eccentricity_bstd", "Hyp_Semi_ax_Length_max_bstd", "Hyp_Semi_ax_Length_min_bstd"},
    {"Epi_Eccentricity_errh", "Epi_Semi_ax_Length_max_errh", "Epi_Semi_ax_Length_min_errh"},
    {"Epi_Eccentricity_bstd", "Epi_Semi_ax_Length_max_bstd", "Epi_Semi_ax_Length_min_bstd"},
};

// The places (from 0) of the semi-axes and eccentricities among the values E19 to E53 that end the
// GMT record of an epicentre and, before four box-corner values, of an oriented symbol: the
// ellipsoid of the covariance (E24 to E33: major semi-axis, ..., minor at E30, eccentricity),
// that of the bootstrap (E34 to E43), and the two epicentral ellipses (E44 to E48, E49 to E53:
// major, its azimuth, minor, its azimuth, eccentricity).
struct EccentricityPlaces {
  int eccentricity;
  int major;
  int minor;
};
constexpr EccentricityPlaces kGmtEccentricities[] = {{14, 5, 11}, {24, 15, 21}, {29, 25, 27}, {34, 30, 32}};
constexpr int kGmtTailValues = 35;  // E19 to E53

bool missingCode(double value) { return std::fabs(value) >= 998.0 && std::fabs(value) < 1000.0; }

std::vector<std::string> split(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in{std::string(line)};
  while (std::getline(in, field, separator)) fields.push_back(field);
  return fields;
}

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Half a unit of the last digit of a number as written (0.0005 for "2.017", 0.00005 for
// "0.7390E+00", 5 for "0.6089E+04").
double halfUnit(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::size_t exponent = text.find_first_of("EeDd");
  const std::size_t end = exponent == std::string_view::npos ? text.size() : exponent;
  const int decimals = point == std::string_view::npos || point > end ? 0 : static_cast<int>(end - point - 1);
  const int power =
      exponent == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(exponent + 1)).c_str());
  return 0.5 * std::pow(10.0, power - decimals);
}

// The numbers of a fixed-column line, each where it stands: a sign, digits with a decimal point
// and an exponent, or a run of asterisks; "-16.9592-179.9597" holds two.
struct NumberText {
  std::string text;
  std::size_t end = 0;  // the column after it
};
std::vector<NumberText> numberTexts(const std::string& line) {
  static const std::regex kNumber(R"(\*+|[-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?)");
  std::vector<NumberText> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumber); it != std::sregex_iterator();
       ++it) {
    out.push_back({it->str(), static_cast<std::size_t>(it->position() + it->length())});
  }
  return out;
}

bool validUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const NameCharacter c = nameCharacterAt(text, at);
    if (static_cast<unsigned char>(text[at]) >= 0x80 && c.length == 1) return false;
    at += c.length;
  }
  return true;
}

class Checker {
 public:
  Checker(const fs::path& runFolder, OutputCheckReport& report) : runFolder_(runFolder), report_(report) {}

  void path(const fs::path& entry) {
    ++report_.paths;
    const std::string relative = fs::relative(entry, runFolder_).string();
    if (!validUtf8(relative)) fault(relative, 0, "the path is not valid UTF-8");
  }

  void file(const fs::path& file) {
    ++report_.files;
    const std::string name = fs::relative(file, runFolder_).generic_string();
    const std::string bytes = readFile(file);
    if (file.filename() != "outfull.dat") controls(name, bytes);
    const std::vector<std::string> lines = splitLines(bytes);
    const std::string leaf = file.filename().string();
    const std::string extension = file.extension().string();
    if (extension == ".mif") {
      mapinfo(name, file, lines);
    } else if (extension == ".gmt") {
      gmtData(name, lines);
    } else if (leaf.starts_with("H_epi_lat_")) {
      firstValues(name, lines, Coordinate::latitude);
    } else if (leaf.starts_with("H_epi_lon_")) {
      firstValues(name, lines, Coordinate::longitude);
    } else if (leaf.starts_with("H_epi_bst_")) {
      for (std::size_t n = 0; n < lines.size(); ++n)
        lonLat(name, static_cast<int>(n + 1), words(lines[n]), 0);
    } else if (extension == ".dat" || extension == ".xls") {
      table(name, lines);
    }
  }

 private:
  void fault(const std::string& file, int line, const std::string& what) {
    report_.faults.push_back(file + (line > 0 ? " line " + std::to_string(line) : "") + ": " + what);
  }

  void controls(const std::string& name, std::string_view bytes) {
    int line = 1;
    for (std::size_t at = 0; at < bytes.size();) {
      const NameCharacter c = nameCharacterAt(bytes, at);
      if (c.code == U'\n') ++line;
      const bool layout = c.code == U'\t' || c.code == U'\n' || c.code == U'\r';
      if (isControlCharacter(c) && !layout) {
        std::ostringstream what;
        what << "a control character U+" << std::hex << static_cast<unsigned>(c.code) << " at byte "
             << std::dec << at;
        fault(name, line, what.str());
        return;
      }
      at += c.length;
    }
  }

  void coordinate(const std::string& name, int line, std::string_view text, Coordinate kind) {
    ++report_.coordinates;
    double value = 0.0;
    const double limit = kind == Coordinate::latitude ? 90.0 : 360.0;
    const char* what = kind == Coordinate::latitude ? "latitude" : "longitude";
    if (!readNumber(trimmed(text), value)) {
      fault(name, line, std::string("the ") + what + " \"" + std::string(text) + "\" is no number");
    } else if (!missingCode(value) && std::fabs(value) > limit) {
      fault(name, line,
            std::string("the ") + what + " " + trimmed(text) + " lies beyond " +
                std::to_string(static_cast<int>(limit)));
    }
  }

  // A longitude and a latitude from `first`, when the words hold two numbers there.
  void lonLat(const std::string& name, int line, const std::vector<std::string>& w, std::size_t first) {
    double x = 0.0;
    if (w.size() < first + 2 || !readNumber(w[first], x) || !readNumber(w[first + 1], x)) return;
    coordinate(name, line, w[first], Coordinate::longitude);
    coordinate(name, line, w[first + 1], Coordinate::latitude);
  }

  void eccentricity(const std::string& name, int line, std::string_view eccentricityText,
                    std::string_view majorText, std::string_view minorText) {
    ++report_.eccentricities;
    double e = 0.0;
    double major = 0.0;
    double minor = 0.0;
    const std::string et = trimmed(eccentricityText);
    if (!readNumber(et, e) || !readNumber(trimmed(majorText), major) ||
        !readNumber(trimmed(minorText), minor)) {
      fault(name, line,
            "an eccentricity or its semi-axes (" + et + ", " + trimmed(majorText) + ", " +
                trimmed(minorText) + ") do not read as numbers");
      return;
    }
    const std::string axes = " (semi-axes " + trimmed(majorText) + " and " + trimmed(minorText) + ")";
    if (missingCode(e)) return;  // a figure without its eccentricity
    const double hMinor = halfUnit(trimmed(minorText));
    const double h = halfUnit(et);
    // A semi-axis cell of 999 is an axis that was not computed or one of 998 km or more, which the
    // tables write 999 too; the eccentricity of the second kind is written. So an eccentricity beside
    // a major semi-axis of 999 must be that of a major semi-axis of at least 998 km.
    if (missingCode(major) && !missingCode(minor)) {
      const double ratioHigh = std::min((minor + hMinor) / 998.0, 1.0);
      if (!(e <= 1.0) || e < std::sqrt(1.0 - ratioHigh * ratioHigh) - h - 1e-9) {
        fault(name, line,
              "the eccentricity " + et +
                  " of an axis that is missing or not that of a semi-axis of 998 km or more" + axes);
      }
      return;
    }
    if (missingCode(minor)) {
      if (!missingCode(major))
        fault(name, line, "the eccentricity " + et + " of an axis that is missing" + axes);
      else if (!(e >= 0.0 && e <= 1.0))
        fault(name, line, "the eccentricity " + et + " is not from 0 to 1" + axes);
      return;
    }
    // The eccentricity that the written semi-axes allow, each to half a unit of its last digit.
    const double hMajor = halfUnit(trimmed(majorText));
    const double ratioLow = std::max(minor - hMinor, 0.0) / (major + hMajor);
    const double ratioHigh = std::min((minor + hMinor) / std::max(major - hMajor, 1e-12), 1.0);
    const double highest = std::sqrt(1.0 - ratioLow * ratioLow) + h;
    const double lowest = std::sqrt(1.0 - ratioHigh * ratioHigh) - h;
    if (!(e >= 0.0 && e <= 1.0) || e < lowest - 1e-9 || e > highest + 1e-9) {
      fault(name, line, "the eccentricity " + et + " is not that of its semi-axes, from 0 to below 1" + axes);
    }
  }

  void firstValues(const std::string& name, const std::vector<std::string>& lines, Coordinate kind) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const std::vector<std::string> w = words(lines[n]);
      if (!w.empty()) coordinate(name, static_cast<int>(n + 1), w[0], kind);
    }
  }

  // A table: a header line names the columns (one that names a position: LAT, LON, ...), and the
  // rows after it, up to a blank line, are tab-separated like it or hold each number right-aligned
  // at the end of its name (to two columns more or less: the azimuth reports set their names off;
  // a number that fills its field runs into the one before without a blank). BOX
  // rows (of the outlook tables) hold latitude and longitude pairs of the box corners; the ellipse lines of
  // the azimuth reports their semi-axes and eccentricity.
  void table(const std::string& name, const std::vector<std::string>& lines) {
    struct Column {
      std::string name;
      std::size_t index = 0;  // tab field
      std::size_t end = 0;    // the column after the name
    };
    std::vector<Column> columns;
    bool tabs = false;
    std::map<std::string, std::string> report;  // label of an azimuth report line: its value
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const int number = static_cast<int>(n + 1);
      const std::string& line = lines[n];
      const std::vector<std::string> w = words(line);
      if (w.empty()) {
        columns.clear();
        continue;
      }
      const bool id = w.size() > 1 && w[0].find_first_not_of("0123456789") == std::string::npos;
      if (w[0] == "BOX" || (id && w[1] == "BOX")) {
        const std::vector<NumberText> corners = numberTexts(line.substr(line.find("BOX") + 3));
        for (std::size_t k = 0; k + 1 < corners.size() && k < 8; k += 2) {
          coordinate(name, number, corners[k].text, Coordinate::latitude);
          coordinate(name, number, corners[k + 1].text, Coordinate::longitude);
        }
        continue;
      }
      if (const std::size_t colon = line.find(':');
          colon != std::string::npos && line.find("ELL") != std::string::npos) {
        report[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        if (report.size() == 3 && report.contains("EPI. ELLIPSE ECCENTRICITY")) {
          eccentricity(name, number, report["EPI. ELLIPSE ECCENTRICITY"],
                       report["EPI. SEMI MAJOR ELL. AXIS Km"], report["EPI. SEMI MINOR ELL. AXIS Km"]);
          report.clear();
        }
        continue;
      }
      if (std::any_of(w.begin(), w.end(),
                      [](const std::string& x) { return kTableCoordinates.contains(x); })) {
        columns.clear();
        tabs = line.find('\t') != std::string::npos;
        if (tabs) {
          const std::vector<std::string> names = split(line, '\t');
          for (std::size_t k = 0; k < names.size(); ++k) columns.push_back({trimmed(names[k]), k, 0});
        } else {
          for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;
               at = line.find_first_not_of(' ', at)) {
            const std::size_t end = std::min(line.find(' ', at), line.size());
            columns.push_back({line.substr(at, end - at), 0, end});
            at = end;
          }
        }
        continue;
      }
      if (columns.empty()) continue;
      const std::vector<std::string> fields = tabs ? split(line, '\t') : std::vector<std::string>{};
      const std::vector<NumberText> numbers = tabs ? std::vector<NumberText>{} : numberTexts(line);
      const auto cell = [&](const std::string& column) -> std::optional<std::string> {
        const auto c =
            std::find_if(columns.begin(), columns.end(), [&](const Column& x) { return x.name == column; });
        if (c == columns.end()) return std::nullopt;
        if (tabs) return c->index < fields.size() ? std::optional(fields[c->index]) : std::nullopt;
        const NumberText* nearest = nullptr;
        for (const NumberText& t : numbers) {
          const std::size_t off = t.end > c->end ? t.end - c->end : c->end - t.end;
          if (off <= 2 && (nearest == nullptr ||
                           off < (nearest->end > c->end ? nearest->end - c->end : c->end - nearest->end))) {
            nearest = &t;
          }
        }
        return nearest == nullptr ? std::nullopt : std::optional(nearest->text);
      };
      for (const auto& [column, kind] : kTableCoordinates) {
        if (std::none_of(columns.begin(), columns.end(), [&](const Column& c) { return c.name == column; }))
          continue;
        const std::optional<std::string> text = cell(column);
        if (!text) {
          fault(name, number, "no " + column + " under its header");
          continue;
        }
        coordinate(name, number, *text, kind);
      }
      for (const EccentricityColumns& e : kTableEccentricities) {
        const auto a = cell(e.eccentricity);
        const auto b = cell(e.major);
        const auto c = cell(e.minor);
        if (a && b && c) eccentricity(name, number, *a, *b, *c);
      }
    }
  }

  void mapinfo(const std::string& name, const fs::path& mif, const std::vector<std::string>& lines) {
    // The columns of the MID file, then the coordinates of the objects after "data".
    std::vector<std::string> columns;
    std::size_t n = 0;
    for (; n < lines.size(); ++n) {
      const std::vector<std::string> w = words(lines[n]);
      if (!w.empty() && w[0] == "Columns") {
        const int count = std::atoi(w.size() > 1 ? w[1].c_str() : "0");
        for (int k = 0; k < count && n + 1 < lines.size(); ++k) {
          const std::vector<std::string> column = words(lines[++n]);
          columns.push_back(column.empty() ? "" : column[0]);
        }
      }
      if (!w.empty() && w[0] == "data") break;
    }
    for (++n; n < lines.size(); ++n) {
      const std::vector<std::string> w = words(lines[n]);
      const int number = static_cast<int>(n + 1);
      if (w.empty()) continue;
      static const std::set<std::string> kObjects = {"Point", "Line", "Rect", "Roundrect", "Ellipse", "Arc"};
      double x = 0.0;
      if (kObjects.contains(w[0])) {
        for (std::size_t k = 1; k + 1 < w.size() && k < 5; k += 2) lonLat(name, number, w, k);
      } else if ((w.size() == 2 || w.size() == 4) && readNumber(w[0], x)) {
        for (std::size_t k = 0; k + 1 < w.size(); k += 2) lonLat(name, number, w, k);
      }
    }

    fs::path mid = mif;
    mid.replace_extension(".mid");
    const std::string midName = fs::relative(mid, runFolder_).generic_string();
    if (!fs::is_regular_file(mid)) {
      fault(name, 0, "no MID file beside it");
      return;
    }
    const std::vector<std::string> rows = readLines(mid);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<std::string> fields = split(rows[r], '\t');
      const int number = static_cast<int>(r + 1);
      if (fields.size() != columns.size()) {
        fault(midName, number,
              std::to_string(fields.size()) + " fields for " + std::to_string(columns.size()) + " columns");
        continue;
      }
      const auto at = [&](const std::string& column) -> const std::string* {
        const auto it = std::find(columns.begin(), columns.end(), column);
        return it == columns.end() ? nullptr : &fields[static_cast<std::size_t>(it - columns.begin())];
      };
      for (std::size_t k = 0; k < columns.size(); ++k) {
        const auto kind = kMidCoordinates.find(columns[k]);
        if (kind != kMidCoordinates.end()) coordinate(midName, number, fields[k], kind->second);
      }
      for (const EccentricityColumns& e : kMidEccentricities) {
        const std::string* ecc = at(e.eccentricity);
        const std::string* major = at(e.major);
        const std::string* minor = at(e.minor);
        if (ecc != nullptr && major != nullptr && minor != nullptr)
          eccentricity(midName, number, *ecc, *major, *minor);
      }
    }
  }

  // A GMT data file: the records of points, symbols and vertices begin with a longitude and a
  // latitude; a record of an epicentre (its date in the sixth field) ends with E19 to E53, one of an
  // oriented symbol (the date in the seventh) with E19 to E53 and the latitude and longitude of two
  // box corners.
  void gmtData(const std::string& name, const std::vector<std::string>& lines) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const int number = static_cast<int>(n + 1);
      if (lines[n].empty() || lines[n][0] == '>') continue;
      const std::vector<std::string> fields = split(lines[n], '\t');
      const std::vector<std::string> w =
          fields.size() >= 2 ? std::vector<std::string>{trimmed(fields[0]), trimmed(fields[1])}
                             : words(lines[n]);
      lonLat(name, number, w, 0);
      const auto isDate = [&](std::size_t k) {
        return k < fields.size() && fields[k].size() == 19 && fields[k][4] == '-' && fields[k][10] == ' ';
      };
      int tailEnd = 0;
      if (isDate(5)) tailEnd = static_cast<int>(fields.size());
      if (isDate(6)) {
        tailEnd = static_cast<int>(fields.size()) - 4;
        for (std::size_t k = fields.size() - 4; k < fields.size(); k += 2) {
          coordinate(name, number, fields[k], Coordinate::latitude);
          coordinate(name, number, fields[k + 1], Coordinate::longitude);
        }
      }
      if (tailEnd == 0) continue;
      const int first = tailEnd - kGmtTailValues;
      if (first < 7) {
        fault(name, number,
              "a record of " + std::to_string(fields.size()) + " fields, too few for its ellipses");
        continue;
      }
      for (const EccentricityPlaces& p : kGmtEccentricities) {
        eccentricity(name, number, fields[static_cast<std::size_t>(first + p.eccentricity)],
                     fields[static_cast<std::size_t>(first + p.major)],
                     fields[static_cast<std::size_t>(first + p.minor)]);
      }
    }
  }

  fs::path runFolder_;
  OutputCheckReport& report_;
};

}  // namespace

OutputCheckReport checkRunOutput(const fs::path& runFolder) {
  OutputCheckReport report;
  Checker checker(runFolder, report);
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(runFolder)) {
    entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  for (const fs::path& entry : entries) {
    checker.path(entry);
    if (fs::is_regular_file(entry)) checker.file(entry);
  }
  return report;
}

}  // namespace quelt::test
