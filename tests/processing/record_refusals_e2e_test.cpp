// The words of a refused record of the input file, proven against what its user meant. Earthquakes
// are drawn with the values and names that a person meant (places in Latin, accented Latin, Greek,
// Cyrillic and CJK letters), written in the default layout, and given the mistakes that people make:
// a value or a name one or two columns early or late, a letter, a digit or a mark glued before a
// name, a stray TAB in one record, headers separated by TABs, names typed to line up by characters,
// and a second, unrelated fault later in the file. The program is run and its words followed to the
// letter, for as many rounds as they ask (a name written from the column named, the blanks taken out
// after a locality, each TAB written as the blanks named or up to each stop, the FORMATI or FORMATE
// named put on its card, the file written in the columns of the format named, an unknown part of a
// date written 0); the last run must read every value and every name as the person meant it. A round
// whose words ask to take a character of a name out, or whose words give nothing to follow, fails.
// The issue's own records are among the cases. QUELT_ADVICE_CASES sets how many files are drawn
// (default 40; a local run draws thousands), QUELT_ADVICE_SEED the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {
// Named, so that the test files compiled as one unit keep their helpers apart.
namespace record_refusals_e2e {

using Lines = std::vector<std::string>;

// What the person meant: the values of a header and of its data points, as they would type them.
struct Header {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string locality;
  std::string magnitude;
};
struct Point {
  std::string latitude, longitude, intensity, place;
};
struct Quake {
  Header header;
  std::vector<Point> points;
};

// The record on each line of the file: the header of an earthquake (point -1) or one of its points.
struct Slot {
  std::size_t quake = 0;
  int point = -1;
  bool header() const { return point < 0; }
};

// A file as typed: its lines, what each is, and the cards that the words have put in place.
struct Typed {
  std::vector<Quake> quakes;
  Lines lines;
  std::vector<Slot> slots;
  std::string formatE, formatI;
};

// The columns in which an editor shows `text`: one a character, two for the CJK letters of the places
// below (three bytes each, from U+3000).
std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    n += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xE3 && byte < 0xF0 ? 2 : 1;
  }
  return n;
}

// The longest start of `text` of at most `bytes` bytes that ends at a whole UTF-8 character.
std::string kept(const std::string& text, std::size_t bytes) {
  std::size_t end = std::min(text.size(), bytes);
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string right(int value, std::size_t width) { return right(std::to_string(value), width); }

// The default layout: FORMATE (i5,5i2,15x,a20,1x,f5.1,1x,i5), its locality padded with blanks to 20
// bytes, or to 20 characters as an editor shows them (`byCharacters`); FORMATI (2f7.3,1x,a5,1x,a20).
std::string headerLine(const Quake& q, bool byCharacters = false) {
  const Header& h = q.header;
  std::string locality = h.locality;
  const std::size_t width = byCharacters ? characters(locality) : locality.size();
  locality.append(width < 20 ? 20 - width : 0, ' ');
  return right(h.year, 5) + right(h.month, 2) + right(h.day, 2) + right(h.hour, 2) + right(h.minute, 2) +
         right(h.second, 2) + std::string(15, ' ') + locality + " " + right(h.magnitude, 5) + " " +
         right(static_cast<int>(q.points.size()), 5);
}
std::string pointLine(const Point& p) {
  return right(p.latitude, 7) + right(p.longitude, 7) + " " + right(p.intensity, 5) + " " + p.place;
}

// The values of a record of the file as its cells: a header's nine, a point's four.
std::vector<std::string> cells(const Typed& t, const Slot& s) {
  const Quake& q = t.quakes[s.quake];
  if (!s.header()) {
    const Point& p = q.points[static_cast<std::size_t>(s.point)];
    return {p.latitude, p.longitude, p.intensity, p.place};
  }
  const Header& h = q.header;
  return {std::to_string(h.year),
          std::to_string(h.month),
          std::to_string(h.day),
          std::to_string(h.hour),
          std::to_string(h.minute),
          std::to_string(h.second),
          h.locality,
          h.magnitude,
          std::to_string(q.points.size())};
}

Typed written(std::vector<Quake> quakes) {
  Typed t;
  t.quakes = std::move(quakes);
  for (std::size_t k = 0; k < t.quakes.size(); ++k) {
    t.lines.push_back(headerLine(t.quakes[k]));
    t.slots.push_back({k, -1});
    for (std::size_t p = 0; p < t.quakes[k].points.size(); ++p) {
      t.lines.push_back(pointLine(t.quakes[k].points[p]));
      t.slots.push_back({k, static_cast<int>(p)});
    }
  }
  return t;
}

// The fields of a format of simple descriptors ("(i5,5i2,15x,a20,1x,f5.1,1x,i5)", "(f8.3,t9,a4)"), in
// the order of their items: the first column and the width of each.
struct Field {
  int first = 0, width = 0;
  char descriptor = 'A';
};
std::optional<std::vector<Field>> fieldsOf(const std::string& format) {
  std::vector<Field> fields;
  int column = 1;
  std::size_t at = format.find('(');
  if (at == std::string::npos) return std::nullopt;
  ++at;
  while (at < format.size() && format[at] != ')') {
    if (format[at] == ',' || format[at] == ' ') {
      ++at;
      continue;
    }
    int repeat = 0;
    while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0)
      repeat = repeat * 10 + (format[at++] - '0');
    if (at >= format.size()) return std::nullopt;
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(format[at++])));
    int width = 0;
    while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0)
      width = width * 10 + (format[at++] - '0');
    if (at < format.size() && format[at] == '.') {
      ++at;
      while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0) ++at;
    }
    if (d == 'X') {
      column += repeat > 0 ? repeat : 1;
    } else if (d == 'T') {
      column = width;
    } else if (d == 'A' || d == 'I' || d == 'F' || d == 'D' || d == 'E' || d == 'G') {
      for (int k = 0; k < std::max(repeat, 1); ++k) {
        fields.push_back({column, width, d});
        column += width;
      }
    } else {
      return std::nullopt;
    }
  }
  return fields;
}

// The record of `s` written in the columns of `format` from what the person meant: a number at the
// right of its field, a text at its left, cut at a whole character to its field (a header keeps 40
// bytes, a point 20); false where a number is wider than its field.
bool inColumns(const Typed& t, const Slot& s, const std::string& format, std::string& line) {
  const std::optional<std::vector<Field>> fields = fieldsOf(format);
  const std::vector<std::string> values = cells(t, s);
  if (!fields || fields->size() < values.size()) return false;
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Field& f = (*fields)[i];
    std::string value = values[i];
    if (f.descriptor == 'A' && (s.header() ? i == 6 : i == 3)) {
      value = kept(value, std::min<std::size_t>(static_cast<std::size_t>(f.width), s.header() ? 40 : 20));
      value.append(static_cast<std::size_t>(f.width) - value.size(), ' ');
    } else if (value.size() > static_cast<std::size_t>(f.width)) {
      return false;
    } else {
      value = right(value, static_cast<std::size_t>(f.width));
    }
    if (out.size() < static_cast<std::size_t>(f.first - 1))
      out.resize(static_cast<std::size_t>(f.first - 1), ' ');
    out.replace(static_cast<std::size_t>(f.first - 1), std::min(out.size() - (f.first - 1), value.size()),
                value);
  }
  line = test::rtrim(out);
  return true;
}

// `text` written over `line` from column `column` (from 1).
void writeAt(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// `text`, the last time it begins in `line` at or before column `column`, moved to begin there, over
// blanks; false where it does not stand so or would write over a character.
bool writeFrom(std::string& line, const std::string& text, std::size_t column) {
  const std::size_t at = line.rfind(text, column - 1);
  if (at == std::string::npos) return false;
  std::string moved = line;
  moved.replace(at, text.size(), std::string(text.size(), ' '));
  if (moved.size() > column - 1 &&
      moved.substr(column - 1, text.size()).find_first_not_of(' ') != std::string::npos)
    return false;
  writeAt(moved, column, text);
  line = test::rtrim(moved);
  return true;
}

// One round of the program on the file as it stands.
struct Round {
  int exitStatus = -1;
  std::string out;
  int line = 0;       // the refused record's line
  std::string words;  // the words of its refusal
};

Round run(const test::TempFolder& folder, const Typed& t) {
  std::string text;
  for (const std::string& line : t.lines) text += line + "\n";
  folder.write("input.dat", text);
  std::string cards = "OUTPUT    1\nPQMDPS\n";
  if (!t.formatE.empty()) cards += "FORMATE   " + t.formatE + "\n";
  if (!t.formatI.empty()) cards += "FORMATI   " + t.formatI + "\n";
  folder.write("inpparm.dat", cards);
  std::filesystem::remove_all(folder / "PQ");
  Round r;
  const test::RunResult result = test::runBinary(folder.path(), "");
  r.exitStatus = result.exitStatus;
  r.out = result.out;
  std::smatch m;
  static const std::regex refused(
      R"re(Input record error: line (\d+) of "input\.dat":\n[^\n]*\n([^\n]*)\n)re");
  if (std::regex_search(r.out, m, refused)) {
    r.line = std::stoi(m[1]);
    r.words = m[2];
  }
  return r;
}

// The words followed on the file, as a user follows them; false, with why, where they give nothing
// to follow or ask for what cannot be done.
struct Follower {
  Typed& t;
  bool marksAreNotes = true;  // a mark glued before a name was meant as a note
  std::string why;

  bool fail(const std::string& reason) {
    why = reason;
    return false;
  }
  Slot slotOf(int line) const { return t.slots[static_cast<std::size_t>(line - 1)]; }
  std::string& lineAt(int line) { return t.lines[static_cast<std::size_t>(line - 1)]; }

  // The file written in the columns of `format`, every record of the kind, and the format on its card.
  bool inColumnsOf(bool headers, const std::string& format) {
    for (std::size_t k = 0; k < t.lines.size(); ++k) {
      if (t.slots[k].header() != headers) continue;
      if (!inColumns(t, t.slots[k], format, t.lines[k])) return fail("a value wider than " + format);
    }
    (headers ? t.formatE : t.formatI) = format;
    return true;
  }

  // The mends that name a line's own record and those of other lines, in `words` about `line`.
  bool mends(int line, const std::string& words, bool& acted) {
    std::smatch m;
    // A name written from a column: a letter, a digit (the first of the name) or a mark (a note,
    // or the first of the name, as the person meant it).
    static const std::regex ownMark(
        R"re(if (?:it is|they are) a note, set (?:it|them) off from the name by a blank \(write "([^"]+)" from )re"
        R"re(column (\d+)\); if the name begins with (?:it|them), write "([^"]+)" from column (\d+))re");
    static const std::regex ownName(
        R"re(which the format skips \([^)]*\): write "([^"]+)" from column (\d+))re");
    if (std::regex_search(words, m, ownMark)) {
      const int pick = marksAreNotes ? 1 : 3;
      if (!writeFrom(lineAt(line), m[pick], std::stoul(m[pick + 1])))
        return fail("cannot write " + m.str(pick));
      acted = true;
    } else if (std::regex_search(words, m, ownName)) {
      if (!writeFrom(lineAt(line), m[1], std::stoul(m[2]))) return fail("cannot write " + m.str(1));
      acted = true;
    }
    static const std::regex listedName(R"re(line (\d+) \(write "([^"]+)" from column (\d+)\))re");
    static const std::regex listedMark(
        R"re(line (\d+) \(a note: write "([^"]+)" from column (\d+); the first of the name: write "([^"]+)" )re"
        R"re(from column (\d+)\))re");
    for (std::sregex_iterator i(words.begin(), words.end(), listedName), end; i != end; ++i) {
      if (!writeFrom(lineAt(std::stoi((*i)[1])), (*i)[2], std::stoul((*i)[3])))
        return fail("cannot write listed");
      acted = true;
    }
    for (std::sregex_iterator i(words.begin(), words.end(), listedMark), end; i != end; ++i) {
      const int pick = marksAreNotes ? 2 : 4;
      if (!writeFrom(lineAt(std::stoi((*i)[1])), (*i)[pick], std::stoul((*i)[pick + 1])))
        return fail("cannot write listed mark");
      acted = true;
    }
    // Blanks taken out after a locality.
    static const std::regex ownBlanks(
        R"re(the locality "([^"]+)" [^;]*?\(take (\d+) blanks? out after it\))re");
    static const std::regex ownBlanksToo(
        R"re("([^"]+)" takes \d+ bytes [^;]*?: take (\d+) blanks? out after it)re");
    static const std::regex listedBlanks(R"re(line (\d+) \(take (\d+) blanks? out after "([^"]+)"\))re");
    const auto takeOut = [&](int at, std::size_t blanks, const std::string& name) {
      std::string& record = lineAt(at);
      const std::size_t from = record.find(name);
      if (from == std::string::npos || record.substr(from + name.size(), blanks) != std::string(blanks, ' '))
        return fail("no " + std::to_string(blanks) + " blanks after " + name);
      record.erase(from + name.size(), blanks);
      acted = true;
      return true;
    };
    if (std::regex_search(words, m, ownBlanks) || std::regex_search(words, m, ownBlanksToo)) {
      if (!takeOut(line, std::stoul(m[2]), m[1])) return false;
    }
    for (std::sregex_iterator i(words.begin(), words.end(), listedBlanks), end; i != end; ++i) {
      if (!takeOut(std::stoi((*i)[1]), std::stoul((*i)[2]), (*i)[3])) return false;
    }
    // Each TAB of a few records written as so many blanks.
    static const std::regex ownTabs(
        R"re(each TAB as blanks \(((?:column \d+: (?:none|\d+ blanks?)(?:, )?)+)\))re");
    static const std::regex listedTabs(
        R"re(line (\d+) \(((?:column \d+: (?:none|\d+ blanks?)(?:, )?)+)\))re");
    const auto blanksFor = [&](int at, const std::string& list) {
      static const std::regex each(R"re(column (\d+): (none|\d+))re");
      std::vector<std::pair<std::size_t, std::size_t>> tabs;
      for (std::sregex_iterator i(list.begin(), list.end(), each), end; i != end; ++i)
        tabs.emplace_back(std::stoul((*i)[1]), (*i)[2] == "none" ? 0 : std::stoul((*i)[2]));
      std::sort(tabs.rbegin(), tabs.rend());
      std::string& record = lineAt(at);
      for (const auto& [column, blanks] : tabs) {
        if (column > record.size() || record[column - 1] != '\t')
          return fail("no TAB in column " + std::to_string(column));
        record.replace(column - 1, 1, blanks, ' ');
      }
      acted = true;
      return true;
    };
    if (std::regex_search(words, m, ownTabs) && !blanksFor(line, m[1])) return false;
    const std::size_t so = words.find("hold TABs so: ");
    if (so != std::string::npos) {
      const std::string rest = words.substr(so);
      for (std::sregex_iterator i(rest.begin(), rest.end(), listedTabs), end; i != end; ++i)
        if (!blanksFor(std::stoi((*i)[1]), (*i)[2])) return false;
    }
    return true;
  }

  // A field's own fault, as the words of a record give it: an unknown part of a date written 0, a
  // value beside its blank field written within it.
  bool fieldFault(int line, const std::string& words, bool& acted) {
    std::smatch m;
    static const std::regex unknownDate(
        R"re(^ ?(month|day) \(columns (\d+)-(\d+), I\d+\): "[^"]*": .*an unknown part of a date is written 0)re");
    if (std::regex_search(words, m, unknownDate)) {
      writeAt(lineAt(line), std::stoul(m[2]), right("0", std::stoul(m[3]) - std::stoul(m[2]) + 1));
      acted = true;
      return true;
    }
    static const std::regex beside(
        R"re(^ ?[a-z ]+ \(columns (\d+)-(\d+), [A-Z0-9.]+\): the field is (?:blank|empty), and the value "([^"]+)" )re"
        R"re(stands (?:beside|after) it, in columns? (\d+)(?:-(\d+))?)re");
    if (std::regex_search(words, m, beside)) {
      const std::size_t first = std::stoul(m[4]);
      const std::size_t last = m[5].matched ? std::stoul(m[5]) : first;
      std::string& record = lineAt(line);
      writeAt(record, first, std::string(last - first + 1, ' '));
      writeAt(record, std::stoul(m[1]), right(m[3], std::stoul(m[2]) - std::stoul(m[1]) + 1));
      acted = true;
    }
    return true;
  }

  // The layout named: a fixed-width export, TABs up to each stop, a format on its card.
  bool layout(const Slot& refused, const std::string& words, bool& acted) {
    std::smatch m;
    static const std::regex columns(
        R"re(write the file in columns \(a fixed-width export\), each value within the )re"
        R"re(columns that (?:the (FORMAT[EI]) (\([^)]*\)) reads|a (FORMAT[EI]) names))re");
    if (std::regex_search(words, m, columns)) {
      if (!m[2].matched) return fail("no format of the columns named");
      acted = true;
      return inColumnsOf(m[1] == "FORMATE", m[2]);
    }
    const bool headers = refused.header();
    if (words.find("as blanks up to each stop") != std::string::npos &&
        words.find("each TAB as blanks (") == std::string::npos) {
      const int stop = words.find("(with a stop every 4 columns") != std::string::npos ? 4 : 8;
      for (std::size_t k = 0; k < t.lines.size(); ++k) {
        if (t.slots[k].header() == headers) t.lines[k] = test::tabsAsAnEditorShows(t.lines[k], stop);
      }
      acted = true;
    }
    static const std::regex named(R"re(the (FORMAT[EI]) (\([^)]*\))(,| reads| of the run))re");
    for (std::sregex_iterator i(words.begin(), words.end(), named), end; i != end; ++i) {
      if ((*i)[3] == " of the run") continue;
      ((*i)[1] == "FORMATE" ? t.formatE : t.formatI) = (*i)[2];
      acted = true;
      break;
    }
    return true;
  }

  bool follow(const Round& r) {
    if (std::regex_search(r.words, std::regex(R"re(take the "[^"]*" out)re")))
      return fail("the words ask to take a character out: " + r.words);
    if (r.line <= 0 || r.line > static_cast<int>(t.lines.size())) return fail("no refused line");
    bool acted = false;
    // A later record refused for a fault of its own, named with its words.
    static const std::regex own(
        R"re(; line (\d+), a (?:header|data point), is refused for a fault of its own: (.*)$)re");
    std::smatch m;
    std::string words = r.words;
    if (std::regex_search(words, m, own)) {
      const int at = std::stoi(m[1]);
      const std::string theirs = m[2];
      words = words.substr(0, static_cast<std::size_t>(m.position(0)));
      if (!fieldFault(at, theirs, acted)) return false;
    }
    // The mends and layouts that the words name first; the rule that a value stands within its field
    // only where they name none.
    if (!mends(r.line, words, acted) || !layout(slotOf(r.line), words, acted)) return false;
    if (!acted && !fieldFault(r.line, words, acted)) return false;
    return acted || fail("nothing to follow in: " + r.words);
  }
};

// The values that the last run read: each earthquake's date, locality and magnitude (outfull.dat),
// and its points (the PQMDPS listing), compared with what the person meant.
std::string misread(const test::TempFolder& folder, const Typed& t) {
  const Lines outfull = test::readLines(folder / "outfull.dat");
  std::vector<std::string> dates, magnitudes;
  for (const std::string& line : outfull) {
    if (line.starts_with(" Date                  :")) dates.push_back(line.substr(24));
    if (line.starts_with(" Input magnitude       :")) magnitudes.push_back(line.substr(24));
  }
  Lines localities;
  const Lines rows = folder.lines("outsummary_new.xls");
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const Lines c = test::tabFields(rows[k]);
    if (c.size() > 23)
      localities.push_back(test::rtrim(c[23].substr(std::min(c[23].find_first_not_of(' '), c[23].size()))));
  }
  if (dates.size() != t.quakes.size() || localities.size() != t.quakes.size())
    return std::to_string(dates.size()) + " earthquakes read of " + std::to_string(t.quakes.size());
  for (std::size_t k = 0; k < t.quakes.size(); ++k) {
    const Header& h = t.quakes[k].header;
    int d[6] = {};
    std::sscanf(dates[k].c_str(), "%d %d %d %d %d %d", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
    if (d[0] != h.year || d[1] != h.month || d[2] != h.day || d[3] != h.hour || d[4] != h.minute ||
        d[5] != h.second)
      return "date read" + dates[k] + " for " + cells(t, {k, -1})[0] + "-" + std::to_string(h.month) + "-" +
             std::to_string(h.day) + " " + std::to_string(h.hour) + ":" + std::to_string(h.minute) + ":" +
             std::to_string(h.second);
    if (localities[k] != h.locality)
      return "locality read \"" + localities[k] + "\" for \"" + h.locality + "\"";
    if (std::abs(std::atof(magnitudes[k].c_str()) - std::atof(h.magnitude.c_str())) > 1e-9)
      return "magnitude read" + magnitudes[k] + " for " + h.magnitude;
  }
  std::vector<Point> read;
  for (const std::string& name : test::filesUnder(folder / "PQ")) {
    for (const std::string& line : test::readLines(folder / "PQ" / name)) {
      const Lines c = test::tabFields(line);
      if (c.size() < 4) continue;
      std::string place = c[3];
      place.erase(0, place.find_first_not_of(' '));
      read.push_back({c[1], c[0], c[2], test::rtrim(place)});
    }
  }
  std::size_t meant = 0;
  for (const Quake& q : t.quakes) {
    for (const Point& p : q.points) {
      ++meant;
      const auto same = [&p](const Point& r) {
        return std::abs(std::atof(r.latitude.c_str()) - std::atof(p.latitude.c_str())) < 5e-5 &&
               std::abs(std::atof(r.longitude.c_str()) - std::atof(p.longitude.c_str())) < 5e-5 &&
               std::abs(std::atof(r.intensity.c_str()) - std::atof(p.intensity.c_str())) < 1e-9 &&
               r.place == kept(p.place, 20);
      };
      if (std::find_if(read.begin(), read.end(), same) == read.end())
        return "point not read as meant: " + p.latitude + " " + p.longitude + " " + p.intensity + " " +
               p.place;
    }
  }
  if (read.size() != meant) return std::to_string(read.size()) + " points read of " + std::to_string(meant);
  return {};
}

// The file run and its words followed until it is taken, at most `rounds` times: what was read
// otherwise, or why the words could not be followed; empty when every value is read as meant.
struct Outcome {
  std::string fault;
  int rounds = 0;
  std::vector<std::string> words;
};
Outcome followed(Typed t, bool marksAreNotes, int rounds = 5) {
  test::TempFolder folder;
  Follower f{t, marksAreNotes, {}};
  Outcome o;
  for (o.rounds = 1; o.rounds <= rounds; ++o.rounds) {
    const Round r = run(folder, t);
    if (r.exitStatus == 0) {
      o.fault = misread(folder, t);
      return o;
    }
    if (r.exitStatus != 2) {
      o.fault = "exit status " + std::to_string(r.exitStatus) + ": " + r.out.substr(0, 2000);
      return o;
    }
    o.words.push_back(r.words);
    if (!f.follow(r)) {
      o.fault = "round " + std::to_string(o.rounds) + ": " + f.why + "\nwords: " + r.words;
      return o;
    }
  }
  o.fault = "still refused after " + std::to_string(rounds) + " rounds";
  return o;
}

std::string describe(const Typed& t) {
  std::string out;
  for (const std::string& line : t.lines) out += line + "\n";
  return out;
}

// Places that people type, of at most 19 bytes (so that a character glued before one still fits the
// 20 that a point keeps), in Latin, accented Latin, Greek, Cyrillic and CJK letters.
const std::vector<std::string> kPlaces = {"Amatrice",
                                          "Accumoli",
                                          "Norcia",
                                          "Visso",
                                          "Illica",
                                          "Arquata del Tronto",
                                          "Pescara del Tronto",
                                          "Hörsching",
                                          "Éboli",
                                          "Città Reale",
                                          "Pátzcuaro",
                                          "Chillán",
                                          "Ληξούρι",
                                          "Αργοστόλι",
                                          "Σάμη",
                                          "Шемаха",
                                          "Баку",
                                          "東京",
                                          "仙台市",
                                          "盛岡"};
const std::vector<std::string> kLocalities = {"Valnerina", "Norcia", "Irpinia", "Κεφαλονιά",   "Chillán",
                                              "Шемаха",    "東京都", "Friuli",  "San Giuliano"};
// Localities whose letters take more bytes than characters, as the issue's three Greek headers.
const std::vector<std::string> kLinedUp = {"Κεφαλονιά", "Αίγιο Αχαΐας", "Ζάκυνθος Λιθακιά"};
const std::vector<std::string> kIntensities = {"4.0", "5.5", "6.0", "7.5", "8.0", "9.0", "10.0", "11.0"};

// The mistakes that a person makes in typing a file of the default layout.
enum class Mistake { none, valueShifted, nameShifted, glued, strayTab, tabHeaders, linedUp };
const char* const kMistakeNames[] = {
    "none",        "a value shifted", "a name shifted",          "a character glued",
    "a stray TAB", "TAB headers",     "names lined up on screen"};

struct Draw {
  std::mt19937 rng;
  explicit Draw(unsigned seed) : rng(seed) {}
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[below(from.size())];
  }
  std::string decimals(int whole, int low, int high, int digits) {
    const int fraction = between(low, high);
    std::string f = std::to_string(fraction);
    return std::to_string(whole) + "." + std::string(static_cast<std::size_t>(digits) - f.size(), '0') + f;
  }
};

Quake drawQuake(Draw& d) {
  Quake q;
  Header& h = q.header;
  h.year = d.between(1600, 2020);
  h.month = d.between(1, 12);
  h.day = d.between(1, 28);
  h.hour = d.between(0, 23);
  h.minute = d.between(0, 59);
  h.second = d.between(0, 59);
  h.locality = d.pick(kLocalities);
  h.magnitude = d.decimals(d.between(4, 7), 0, 9, 1);
  const int points = d.between(3, 6);
  for (int k = 0; k < points; ++k) {
    q.points.push_back({d.decimals(d.between(41, 43), 0, 999, 3), d.decimals(d.between(12, 14), 0, 999, 3),
                        d.pick(kIntensities), d.pick(kPlaces)});
  }
  return q;
}

// The columns (from 1) of the value in `line` between `first` and `last`, without blanks around it.
std::pair<std::size_t, std::size_t> valueIn(const std::string& line, std::size_t first, std::size_t last) {
  std::size_t a = first;
  while (a <= last && (a > line.size() || line[a - 1] == ' ')) ++a;
  std::size_t b = std::min(last, line.size());
  while (b >= a && line[b - 1] == ' ') --b;
  return {a, b};
}

// The value in columns `a` to `b` of `line` moved `by` columns, where it lands on blanks and touches no
// other character; false otherwise.
bool shifted(std::string& line, std::size_t a, std::size_t b, int by) {
  if (a > b || static_cast<int>(a) + by < 1) return false;
  std::string moved = line;
  const std::string value = line.substr(a - 1, b - a + 1);
  moved.replace(a - 1, value.size(), std::string(value.size(), ' '));
  const std::size_t from = a + static_cast<std::size_t>(by);
  if (moved.size() < from + value.size() + 1) moved.resize(from + value.size() + 1, ' ');
  const std::string around = moved.substr(from > 1 ? from - 2 : 0, value.size() + (from > 1 ? 2 : 1));
  if (around.find_first_not_of(' ') != std::string::npos) return false;
  writeAt(moved, from, value);
  line = test::rtrim(moved);
  return true;
}

// A drawn file with its mistake (and a second, unrelated fault in a later header where `second`),
// the values that the person meant updated where the mistake tells them (a letter glued before a
// name is its first).
struct Case {
  Typed typed;
  Mistake mistake = Mistake::none;
  bool marksAreNotes = true;
  bool second = false;
};

Case drawCase(Draw& d) {
  Case c;
  std::vector<Quake> quakes;
  const int count = d.between(1, 3);
  for (int k = 0; k < count; ++k) quakes.push_back(drawQuake(d));
  c.mistake = static_cast<Mistake>(d.between(1, 6));
  c.marksAreNotes = d.below(2) == 0;
  if (c.mistake == Mistake::linedUp) {
    // Most headers with localities whose letters take more bytes than characters, the first always.
    for (std::size_t k = 0; k < quakes.size(); ++k) {
      if (k == 0 || d.below(3) > 0) quakes[k].header.locality = d.pick(kLinedUp);
    }
  }
  c.typed = written(quakes);
  Typed& t = c.typed;
  const std::size_t lines = t.lines.size();
  std::size_t at = d.below(lines);  // the record of the mistake
  const Slot slot = t.slots[at];
  std::string& line = t.lines[at];
  switch (c.mistake) {
    case Mistake::none:
      break;
    case Mistake::valueShifted: {
      // A number one or two columns early or late: a point's latitude, longitude or intensity, a
      // header's magnitude or count.
      static const std::vector<std::pair<std::size_t, std::size_t>> pointFields = {{1, 7}, {8, 14}, {16, 20}};
      static const std::vector<std::pair<std::size_t, std::size_t>> headerFields = {{52, 56}, {58, 62}};
      const auto& [first, last] = d.pick(slot.header() ? headerFields : pointFields);
      const auto [a, b] = valueIn(line, first, last);
      static const std::vector<int> shifts = {-2, -1, 1, 2};
      if (!shifted(line, a, b, d.pick(shifts))) c.mistake = Mistake::none;
      break;
    }
    case Mistake::nameShifted: {
      const std::size_t first = slot.header() ? 31 : 22;
      const std::string& name = slot.header()
                                    ? t.quakes[slot.quake].header.locality
                                    : t.quakes[slot.quake].points[static_cast<std::size_t>(slot.point)].place;
      static const std::vector<int> shifts = {-2, -1, 1, 2};
      const int by = d.pick(shifts);
      // Late, it stays within the 20 columns of its field.
      if ((by > 0 && name.size() + static_cast<std::size_t>(by) > 20) ||
          !shifted(line, first, first + name.size() - 1, by))
        c.mistake = Mistake::none;
      break;
    }
    case Mistake::glued: {
      // A letter, a digit or a mark typed right before the name, in the column that the format skips.
      // Before a point's name, the column skipped touches its intensity too: no digit, which would go on
      // from it.
      static const std::vector<std::string> glue = {"x", "P", "q", "Z", "*", "#", "!", "'", "("};
      static const std::vector<std::string> headerGlue = {"x", "P", "7", "*", "(", "é", "Λ", "Б"};
      const std::string g = d.pick(slot.header() ? headerGlue : glue);
      const std::size_t before = slot.header() ? 31 : 22;
      writeAt(line, before - g.size(), g);
      const bool mark = g.size() == 1 && std::ispunct(static_cast<unsigned char>(g[0])) != 0;
      std::string& name = slot.header()
                              ? t.quakes[slot.quake].header.locality
                              : t.quakes[slot.quake].points[static_cast<std::size_t>(slot.point)].place;
      if (!mark || !c.marksAreNotes) name = g + name;
      break;
    }
    case Mistake::strayTab: {
      // A TAB pasted into the blanks between two values of one record, or in place of one of them.
      // Not among the words of a name.
      std::vector<std::size_t> gaps;
      for (std::size_t k = 1; k + 1 < line.size(); ++k) {
        const bool name = slot.header() ? k >= 30 && k < 50 : k >= 21;
        if (line[k] == ' ' && line[k - 1] != ' ' && !name) gaps.push_back(k);
      }
      if (gaps.empty()) {
        c.mistake = Mistake::none;
        break;
      }
      const std::size_t gap = d.pick(gaps);
      if (d.below(2) == 0) {
        line.insert(gap + 1, "\t");
      } else {
        line[gap] = '\t';
      }
      break;
    }
    case Mistake::tabHeaders: {
      // Every header exported from a spreadsheet, its cells between TABs, some with an empty column.
      const bool empty = d.below(2) == 0;
      for (std::size_t k = 0; k < lines; ++k) {
        if (!t.slots[k].header()) continue;
        std::vector<std::string> c2 = cells(t, t.slots[k]);
        if (empty) c2.insert(c2.begin() + 6, "");
        std::string joined;
        for (std::size_t i = 0; i < c2.size(); ++i) joined += (i > 0 ? "\t" : "") + c2[i];
        t.lines[k] = joined;
      }
      at = 0;
      break;
    }
    case Mistake::linedUp:
      for (std::size_t k = 0; k < lines; ++k) {
        if (t.slots[k].header()) t.lines[k] = headerLine(t.quakes[t.slots[k].quake], true);
      }
      at = 0;
      break;
  }
  // A second fault, unrelated, in a later header that has none: its day typed unknown.
  if (c.mistake != Mistake::tabHeaders && d.below(3) == 0) {
    for (std::size_t k = at + 1; k < lines; ++k) {
      const std::string& locality = t.quakes[t.slots[k].quake].header.locality;
      if (!t.slots[k].header() || (c.mistake == Mistake::linedUp && locality.size() != characters(locality)))
        continue;
      t.lines[k].replace(7, 2, "??");
      t.quakes[t.slots[k].quake].header.day = 0;
      c.second = true;
      break;
    }
  }
  return c;
}

unsigned fromEnvironment(const char* name, unsigned otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::strtoul(value, nullptr, 10))
                                            : otherwise;
}

// Files drawn with every kind of mistake, their words followed: every value and name is read as the
// person meant it, and no round asks to take a character of a name out.
TEST(RecordRefusalsE2E, FilesDrawnWithEveryMistakeAreReadAsMeantOnceTheWordsAreFollowed) {
  const unsigned cases = fromEnvironment("QUELT_ADVICE_CASES", 40);
  Draw d(fromEnvironment("QUELT_ADVICE_SEED", 90));
  int refused = 0;
  int failures = 0;
  std::vector<int> ofKind(7, 0);
  for (unsigned k = 0; k < cases; ++k) {
    const Case c = drawCase(d);
    ++ofKind[static_cast<std::size_t>(c.mistake)];
    const Outcome o = followed(c.typed, c.marksAreNotes);
    refused += o.rounds > 1 ? 1 : 0;
    if (!o.fault.empty()) {
      ++failures;
      if (failures <= 10) {
        ADD_FAILURE() << "case " << k << " (" << kMistakeNames[static_cast<std::size_t>(c.mistake)]
                      << (c.second ? ", a second fault" : "") << (c.marksAreNotes ? ", marks are notes" : "")
                      << "): " << o.fault << "\n"
                      << describe(c.typed);
        for (const std::string& w : o.words) ADD_FAILURE() << "words:" << w;
      }
    }
  }
  EXPECT_EQ(failures, 0) << "of " << cases;
  EXPECT_GT(refused, static_cast<int>(cases) / 3);
  std::string kinds;
  for (std::size_t m = 0; m < ofKind.size(); ++m)
    kinds += std::string(kMistakeNames[m]) + " " + std::to_string(ofKind[m]) + "; ";
  std::printf("%u files, %d refused at first, %d not read as meant: %s\n", cases, refused, failures,
              kinds.c_str());
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : test::rtrim(text.substr(first));
}
std::string columnsOf(const std::string& line, std::size_t first, std::size_t last) {
  return first > line.size() ? "" : trimmed(line.substr(first - 1, last - first + 1));
}

// A file of the default layout as it stands, its values as typed in their fields what the person
// meant.
Typed readDefault(const Lines& lines) {
  Typed t;
  t.lines = lines;
  std::size_t left = 0;
  for (const std::string& line : lines) {
    if (left == 0) {
      Quake q;
      Header& h = q.header;
      h.year = std::stoi(columnsOf(line, 1, 5));
      h.month = std::stoi(columnsOf(line, 6, 7));
      h.day = std::stoi(columnsOf(line, 8, 9));
      h.hour = std::stoi(columnsOf(line, 10, 11));
      h.minute = std::stoi(columnsOf(line, 12, 13));
      h.second = std::stoi(columnsOf(line, 14, 15));
      h.locality = columnsOf(line, 31, 50);
      h.magnitude = columnsOf(line, 52, 56);
      left = std::stoul(columnsOf(line, 58, 62));
      t.quakes.push_back(q);
      t.slots.push_back({t.quakes.size() - 1, -1});
      continue;
    }
    Quake& q = t.quakes.back();
    q.points.push_back(
        {columnsOf(line, 1, 7), columnsOf(line, 8, 14), columnsOf(line, 16, 20), columnsOf(line, 22, 41)});
    t.slots.push_back({t.quakes.size() - 1, static_cast<int>(q.points.size()) - 1});
    --left;
  }
  return t;
}

// The example of the program: Norcia, 30 October 2016, its 320 data points.
Typed example() {
  return readDefault(test::readLines(std::filesystem::path(QUELT_SOURCE_DIR) / "examples" / "input.dat"));
}

Point& pointOn(Typed& t, int line) {
  const Slot& s = t.slots[static_cast<std::size_t>(line - 1)];
  return t.quakes[s.quake].points[static_cast<std::size_t>(s.point)];
}

// The issue's own records, each beside the valid record next to it: the words of the refusal hold
// `words`, and followed they read every value and name as the person meant them, in `rounds` runs
// (the last the run that takes the file).
TEST(RecordRefusalsE2E, TheIssuesOwnRecordsAreReadAsMeantOnceTheWordsAreFollowed) {
  struct Case {
    const char* what;
    std::function<Typed()> file;
    std::string words;  // empty: taken as it is
    int rounds;
    bool marksAreNotes = true;
  };
  // A point of the example written over line `line`, its place meant as `place`.
  const auto examplePoint = [](int line, const std::string& record, const std::string& place) {
    return [=]() {
      Typed t = example();
      t.lines[static_cast<std::size_t>(line - 1)] = record;
      pointOn(t, line).place = place;
      return t;
    };
  };
  // The example's header written over, its magnitude meant as `magnitude` where given.
  const auto exampleHeader = [](const std::string& record, const std::string& magnitude = "") {
    return [=]() {
      Typed t = example();
      t.lines[0] = record;
      if (!magnitude.empty()) t.quakes[0].header.magnitude = magnitude;
      return t;
    };
  };
  // Three Greek headers typed to line up on screen at lines 1, 5 and 9, three points each.
  const auto greek = [](bool onScreen) {
    std::vector<Quake> quakes;
    // Typed in bytes, each name holds in the 20 columns of its field.
    const std::vector<std::string> names =
        onScreen ? std::vector<std::string>{"Κεφαλονιά", "Αίγιο Αχαΐας", "Ζάκυνθος Λιθακιά"}
                 : std::vector<std::string>{"Κεφαλονιά", "Ζάκυνθος", "Ιθάκη"};
    for (std::size_t k = 0; k < names.size(); ++k) {
      Quake q;
      q.header = {1953 + static_cast<int>(k), 8, 12, 9, 23, 0, names[k], "6.8"};
      q.points = {{"38.175", "20.490", "9.0", "Αργοστόλι"},
                  {"38.202", "20.438", "8.5", "Ληξούρι"},
                  {"37.787", "20.898", "7.0", "Ζάκυνθος"}};
      quakes.push_back(q);
    }
    Typed t = written(quakes);
    for (std::size_t k = 0; k < t.lines.size(); ++k) {
      if (t.slots[k].header()) t.lines[k] = headerLine(t.quakes[t.slots[k].quake], onScreen);
    }
    return t;
  };
  // Michoacán, 1858: 84 points, the longitude of line 60 typed in 8 columns, and at line 86 a header
  // whose day is unknown, typed "??".
  const auto michoacan = [](bool faults) {
    Quake first;
    first.header = {1858, 6, 19, 15, 0, 0, "Michoacan", "7.5"};
    for (int k = 0; k < 84; ++k) {
      first.points.push_back({"19." + std::to_string(100 + k * 7 % 900), "-101.6" + std::to_string(k % 10),
                              "6.5", "P" + std::to_string(1000 + k)});
    }
    first.points[58] = {"19.513", "-101.609", "6.5", "Pátzcuaro"};
    Quake second;
    second.header = {1867, 2, 14, 0, 10, 0, "Colima", "6.0"};
    second.points = {{"19.243", "-103.72", "7.0", "Colima"}, {"19.300", "-103.60", "6.0", "Comala"}};
    Typed t = written({first, second});
    t.lines[59] = faults ? "19.513 -101.609  6.5 Pátzcuaro" : " 19.513-101.61   6.5 Pátzcuaro";
    if (!faults) t.quakes[0].points[58].longitude = "-101.61";
    if (faults) {
      t.lines[85].replace(7, 2, "??");
      t.quakes[1].header.day = 0;
    }
    return t;
  };
  // Valparaíso, 1906: a header of TAB-separated cells (its time typed 0, or left empty) over 20
  // points of the default layout.
  const auto valparaiso = [](const std::string& time) {
    Quake q;
    q.header = {1906, 8, 17, 0, 0, 0, "Valparaíso", "8.2"};
    for (int k = 0; k < 20; ++k)
      q.points.push_back(
          {"-33.0" + std::to_string(10 + k), "-71.6" + std::to_string(10 + k), "8.0", "Valparaíso"});
    Typed t = written({q});
    t.lines[0] = "1906\t8\t17\t" + time + "\t\tValparaíso\t8.2\t20";
    return t;
  };
  const std::string accumoliWords =
      "the name begins before its field, in column 21, which the format skips (\"Accumoli\"): write "
      "\"Accumoli\" from column 22, the first of its field; the FORMATI (2f7.3,1x,a5,1x,a20) of the run "
      "reads "
      "each of the 320 data points of the file with its name whole";
  const Case cases[] = {
      {"the example as it is", example, "", 1},
      {"a name typed one column early, its first letter in the skipped column",
       examplePoint(4, " 42.695 13.248 10.0 Accumoli", "Accumoli"), accumoliWords, 2},
      {"the same name one column late", examplePoint(4, " 42.695 13.248 10.0   Accumoli", "Accumoli"), "", 1},
      {"an accented capital begins the name", examplePoint(4, " 42.695 13.248 10.0 Hörsching", "Hörsching"),
       "the name begins before its field, in column 21, which the format skips (\"Hörsching\"): write "
       "\"Hörsching\" from column 22",
       2},
      {"a capital of two bytes begins the name", examplePoint(4, " 42.695 13.248 10.0 Éboli", "Éboli"),
       "the name begins before its field, in column 21, which the format skips (\"Éboli\"): write \"Éboli\" "
       "from column 22",
       2},
      {"a Greek name begins in the skipped column", examplePoint(4, " 42.695 13.248 10.0 Ληξούρι", "Ληξούρι"),
       "the name begins before its field, in column 21, which the format skips (\"Ληξούρι\"): write "
       "\"Ληξούρι\" from column 22",
       2},
      {"a mark meant as a note", examplePoint(4, " 42.695 13.248 10.0 *Accumoli", "Accumoli"),
       "the \"*\" in column 21, which the format skips, touches the name (\"*Accumoli\"): if it is a note, "
       "set "
       "it off from the name by a blank (write \"Accumoli\" from column 23); if the name begins with it, "
       "write "
       "\"*Accumoli\" from column 22, the first of its field",
       2},
      {"a mark meant as the first character of the name",
       examplePoint(4, " 42.695 13.248 10.0 (Accumoli)", "(Accumoli)"),
       "if the name begins with it, write \"(Accumoli)\" from column 22", 2, false},
      {"a note set off by a blank", examplePoint(4, " 42.695 13.248 10.0 * Accumoli", "Accumoli"), "", 1},
      {"a header's locality from column 30",
       exampleHeader(" 20161030 64017              Valnerina               6.6   320"),
       "the name begins before its field, in column 30, which the format skips (\"Valnerina\"): write "
       "\"Valnerina\" from column 31, the first of its field",
       2},
      {"a stray TAB in one point of 320", examplePoint(6, " 42.703 \t13.265 10.0  Illica", "Illica"),
       "a TAB in column 9: a TAB takes one column, where an editor shows the blanks up to its next stop; the "
       "other data points of the file hold no TAB: write its values in the columns that they use, each TAB "
       "as "
       "blanks (column 9: none)",
       2},
      {"the header exported with TABs and an empty cell",
       exampleHeader("2016\t10\t30\t6\t40\t17\t\tValnerina\t6.6\t320"),
       "TABs in columns 5, 8, 11, 13, 16, 19, 20, 30 and 34: a TAB takes one column", 2},
      {"a TAB header with its time typed 0", [&] { return valparaiso("0\t0\t0"); },
       "TABs in columns 5, 7, 10, 12, 14, 16, 17, 29 and 33: a TAB takes one column", 2},
      {"a TAB header with its time left empty", [&] { return valparaiso("\t\t"); },
       "TABs in columns 5, 7, 10, 11, 12, 13, 14, 26 and 30: a TAB takes one column", 2},
      {"three Greek headers typed to line up on screen", [&] { return greek(true); },
       "(take 9 blanks out after it); 2 more headers of the file are refused for the same reason: line 5 "
       "(\"Αίγιο Αχαΐας\" takes 23 bytes for its 12 characters, more than the 20 columns of its field) and "
       "line 9 (\"Ζάκυνθος Λιθακιά\" takes 31 bytes for its 16 characters, more than the 20 columns of its "
       "field); write the file in columns (a fixed-width export), each value within the columns that the "
       "FORMATE (",
       2},
      {"the Greek headers typed in bytes", [&] { return greek(false); }, "", 1},
      {"a longitude in 8 columns, and a later header's day typed \"??\"", [&] { return michoacan(true); },
       "the FORMATI (f7.3,f8.3,a5,1x,a20), whose longitude field holds it, reads it; line 86, a header, is "
       "refused for a fault of its own: day (columns 8-9, I2): \"??\": the character '?', which no number "
       "holds: an unknown part of a date is written 0 or left blank",
       2},
      {"the same file typed in the default columns", [&] { return michoacan(false); }, "", 1},
      {"the only header's magnitude begun a column early",
       exampleHeader(" 20161030 64017               Valnerina           6.6    320"),
       "the value begins before its field, in column 51, which the format skips (\"6.6\"): the FORMATE "
       "(i5,5i2,15x,a20,f6.1,1x,i5), whose magnitude field holds it, reads it\n",
       2},
      {"a magnitude typed in columns 49-51",
       exampleHeader(" 20161030 64017               Valnerina         8.2      320", "8.2"),
       "the field is blank, and the value \"8.2\" stands beside it, in columns 49-51", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Typed t = c.file();
    const Outcome o = followed(t, c.marksAreNotes);
    EXPECT_EQ(o.fault, "") << describe(t).substr(0, 400);
    EXPECT_EQ(o.rounds, c.rounds);
    if (!c.words.empty()) {
      ASSERT_FALSE(o.words.empty());
      EXPECT_TRUE(test::contains(o.words[0] + "\n", c.words)) << o.words[0];
    }
  }
}

}  // namespace record_refusals_e2e
}  // namespace
}  // namespace quelt
