/*
 * Builds the table that turns intensity codes in the input, texts that are not plain half-degree
 * values, into intensities. With a blank option the prescan reads the whole input file, gathers
 * each distinct code and asks for its value at the console; with option t or T it takes codes and
 * answers from intcor.txt. For the scan, the user's data-point format is taken apart and rewritten
 * so that its third item, the intensity, is read as text. Both ways fill the same
 * IntensityCodeTable, whose count bounds the valid entries, and the prescan then closes the input
 * file and lists the conversions.
 */
#include "processing/tempread.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "calibration/reference_files.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "platform/user_file_line.h"
#include "processing/earthquake_scan.h"
#include "processing/event_input.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

constexpr int kMaxListedEvents = 5000;

// --- A small reader of format texts: enough to find the descriptor of one item ---

struct FormatToken {
  std::string text;  // as written, without the repeat count of a data descriptor
  bool data = false;
  int repeat = 1;
  int width = -1;                  // data descriptor: its width (-1 without one)
  std::vector<FormatToken> group;  // a parenthesised group (text empty)
  bool isGroup = false;
};

// Recursive descent over one format text: items reads a list up to its closing parenthesis, item
// reads one entry and calls items again for a group. Both share pos_, which only moves forward.
// After a false return the output may hold part of the tokens. std::stoi can throw on an oversized
// count or a lone sign, so callers must catch that, as textIntensityFormat does.
class FormatScanner {
 public:
  explicit FormatScanner(std::string_view text) : s_(text) {}

  // The items inside the outer parentheses; false when the text is not read.
  bool parse(std::vector<FormatToken>& out) {
    skipBlanks();
    if (pos_ >= s_.size() || s_[pos_] != '(') return false;
    ++pos_;
    // Stops at the parenthesis that closes the first one; whatever follows it is not looked at.
    return items(out, 0);
  }

 private:
  void skipBlanks() {
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
  }
  char upperAt(std::size_t i) const {
    return i < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i]))) : '\0';
  }
  bool digits(std::string& out) {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) out += s_[pos_++];
    return pos_ > start;
  }

  bool items(std::vector<FormatToken>& out, int depth) {
    // Bounds the recursion, so a text with very deep nesting is refused instead of exhausting the
    // stack.
    if (depth > 16) return false;
    while (true) {
      skipBlanks();
      if (pos_ >= s_.size()) return false;
      const char c = s_[pos_];
      // Commas are simply skipped, so "1x,f5.1" and "1xf5.1" give the same tokens.
      if (c == ',') {
        ++pos_;
        continue;
      }
      if (c == ')') {
        ++pos_;
        return true;
      }
      FormatToken token;
      if (!item(token, depth)) return false;
      out.push_back(std::move(token));
    }
  }

  // Reads one entry starting at pos_, which items has checked to be inside the text. The entry is
  // a quoted literal, a group, a data descriptor or a control item; anything else returns false
  // and so refuses the whole format.
  bool item(FormatToken& t, int depth) {
    if (s_[pos_] == '\'' || s_[pos_] == '"') {
      const char quote = s_[pos_];
      t.text += s_[pos_++];
      while (pos_ < s_.size()) {
        t.text += s_[pos_];
        if (s_[pos_++] == quote) {
          // A doubled quote stands for one quote inside the literal. Both characters are kept,
          // because the text is written out again as format source.
          if (pos_ < s_.size() && s_[pos_] == quote) {
            t.text += s_[pos_++];
            continue;
          }
          return true;
        }
      }
      return false;
    }
    std::string count;
    if (s_[pos_] == '-' || s_[pos_] == '+') count += s_[pos_++];
    digits(count);
    skipBlanks();
    const char u = upperAt(pos_);
    if (u == '(') {
      ++pos_;
      t.isGroup = true;
      t.repeat = count.empty() ? 1 : std::stoi(count);
      return items(t.group, depth + 1);
    }
    // For a data descriptor the count goes into repeat and stays out of text: "3F6.2" gives repeat
    // 3, text "F6.2" and width 6. flatten needs this to single out one item of a repeated
    // descriptor.
    if (u == 'I' || u == 'F' || u == 'E' || u == 'D' || u == 'G' || u == 'A' || u == 'L') {
      // At most six characters, which keeps std::stoi within range; the width below has the same
      // limit.
      if (count.size() > 6) return false;
      t.data = true;
      t.repeat = count.empty() ? 1 : std::stoi(count);
      t.text += s_[pos_++];
      std::string w;
      if (digits(w)) {
        if (w.size() > 6) return false;
        t.width = std::stoi(w);
        t.text += w;
      }
      if (pos_ < s_.size() && s_[pos_] == '.') {
        t.text += s_[pos_++];
        digits(t.text);
      }
      // Takes an exponent width such as the E2 of "E12.4E2", and only when a digit follows the E.
      if ((u == 'E' || u == 'G' || u == 'D') && upperAt(pos_) == 'E' && pos_ + 1 < s_.size() &&
          std::isdigit(static_cast<unsigned char>(s_[pos_ + 1]))) {
        t.text += s_[pos_++];
        digits(t.text);
      }
      return true;
    }
    // A control item keeps its count in the text, so "2X" stays "2X" and is copied as one token. A
    // scale factor ends at its P, which splits "1PE12.4" into "1P" and "E12.4".
    t.text = count;
    if (u == 'X' || u == 'P' || u == '/' || u == ':') {
      t.text += s_[pos_++];
      return true;
    }
    if (u == 'H') {  // nH followed by n characters
      t.text += s_[pos_++];
      const int n = count.empty() ? 0 : std::stoi(count);
      // Copied by count and not by content, since the characters may include commas, quotes or
      // parentheses.
      for (int i = 0; i < n && pos_ < s_.size(); ++i) t.text += s_[pos_++];
      return true;
    }
    if (u == 'T' || u == 'B' || u == 'S') {
      t.text += s_[pos_++];
      const char next = upperAt(pos_);
      if ((u == 'T' && (next == 'L' || next == 'R')) || (u == 'B' && (next == 'N' || next == 'Z')) ||
          (u == 'S' && (next == 'P' || next == 'S'))) {
        t.text += s_[pos_++];
      }
      // Of these, only the tab items T, TL and TR carry a number after the letters.
      if (u == 'T') digits(t.text);
      return true;
    }
    return false;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// Writes the tokens out with repeats expanded, up to the data descriptor of item `last`; the
// descriptor of item `target` becomes A of its width. Returns false when the walk is too long.
bool flatten(const std::vector<FormatToken>& tokens, int target, int last, int& item, int& width,
             std::vector<std::string>& out) {
  // item is the number, from 1, of the next data descriptor and is carried through the recursion,
  // so repeats and groups count as if written out. Control items are copied without being counted,
  // because they fix the columns of the items after them.
  for (const FormatToken& t : tokens) {
    if (item > last) return true;
    if (t.isGroup) {
      for (int r = 0; r < std::max(t.repeat, 1) && item <= last; ++r) {
        // A group without data descriptors never advances item, so the size limit is what ends a
        // long repeat such as 999999(1x).
        if (out.size() > 10000 || !flatten(t.group, target, last, item, width, out)) return false;
      }
      continue;
    }
    if (!t.data) {
      out.push_back(t.text);
      continue;
    }
    for (int r = 0; r < std::max(t.repeat, 1) && item <= last; ++r) {
      if (item == target) {
        width = t.width;
        out.push_back(t.width > 0 ? "a" + std::to_string(t.width) : std::string("a"));
      } else {
        out.push_back(t.text);
      }
      ++item;
    }
  }
  return true;
}

// With F and no decimals, a point in the text sets the decimals, and a text without one is read as
// a whole number.
bool numberText(std::string_view text, int width, double& value) {
  const Format f("(F" + std::to_string(std::max(width, 1)) + ".0)");
  return readRecord(f, text, value) != ReadStatus::error;
}

// 0.5 is exact in binary, so the remainder is exactly zero for 7 or 7.5 and not for 7.3.
bool halfDegree(double value) { return std::fmod(value, 0.5) == 0.0; }

struct ListedEvent {
  std::string date;
  std::string time;
  std::string locality;
  double magnitude = 0.0;
  int dataCount = 0;
  double intensity = 0.0;
};

// The scan of the input file: the earthquakes as the method-0 pass reads them, each header and the
// coordinates of each data point taken or refused as there (the intensity is read as a text, a code
// or a value). Returns recordError with the record, its line and why in `work` at a refused record.
Flow scanInputFile(RunContext& ctx, ProcessWork& work, IntensityCodeTable& table) {
  const RunParameters& run = ctx.params;
  int width = 5;
  const std::optional<Format> pointFormat = codedIntensityFormat(run, width);
  if (!pointFormat || !work.setup.eventFormat) return Flow::recordError;
  const Format dateFormat("(I4,A,I2,A,I2)");
  const Format timeFormat("(I2,A,I2)");
  int headers = 0;
  int withData = 0;
  bool listCut = false;
  bool codesCut = false;
  // Kept on the heap, since 5000 events with three strings each are too much for the stack.
  auto listed = std::make_unique<std::array<ListedEvent, kMaxListedEvents>>();
  EarthquakeScan scan(ctx.units, run.unitWords.inputFile, run, work.setup);
  auto header = std::make_unique<EventHeader>();
  // Each header is counted, but only events with data points are listed. At the limit withData
  // stays at 5000, which keeps the index inside the array, while the scan goes on to collect
  // codes.
  const auto listEarthquake = [&](const EventHeader& h) {
    ++headers;
    if (h.dataCount <= 0) return;
    if (withData >= kMaxListedEvents) {
      listCut = true;
      return;
    }
    ListedEvent& e = (*listed)[static_cast<std::size_t>(withData)];
    e.date = writeText(dateFormat, h.year, "/", h.month, "/", h.day);
    e.time = writeText(timeFormat, h.hour, ":", h.minute);
    e.locality = h.locality;
    e.magnitude = h.magnitude;
    e.dataCount = h.dataCount;
    e.intensity = h.epicentralIntensity;
    ++withData;
  };
  // Gives the outcome of the read back to scanEarthquakes unchanged, and looks at the text only
  // when the point was taken.
  const auto takeCode = [&](const EventHeader&, int number) {
    std::string text(static_cast<std::size_t>(width), ' ');
    const PointRead read = scan.nextCodedDataPoint(number, *pointFormat, text);
    if (read != PointRead::taken) return read;
    double value = 0.0;
    // A value needs a decimal point, must convert and must be a half degree: "7.5" passes, while
    // "7", "7.3" and "7-8" are handled as codes.
    const bool isValue =
        text.find('.') != std::string::npos && numberText(text, width, value) && halfDegree(value);
    // Starts true for a value, so neither values nor codes already in the table are added; each
    // code is listed once, in order of first appearance.
    bool known = isValue;
    for (int k = 0; k < table.count; ++k) known = known || table.code[static_cast<std::size_t>(k)] == text;
    if (known) return read;
    if (table.count < IntensityCodeTable::kMaxCodes) {
      table.code[static_cast<std::size_t>(table.count)] = text;
      table.answer[static_cast<std::size_t>(table.count)] = std::string(5, ' ');
      ++table.count;
      table.present = true;
    } else {
      codesCut = true;
    }
    return read;
  };
  // A refused record ends the function before anything is listed.
  if (!scanEarthquakes(scan, *header, listEarthquake, takeCode)) return scanRefusal(scan, work);
  ctx.console.list("------------------------------");
  ctx.console.list(" TEMP PROCESSING: INFORMATION");
  ctx.console.list(" N. HEADERS       : ", headers);
  ctx.console.list(" N. EVENTS with PQ: ", withData);
  const Format eventLine("(3(1X,A),A,F4.1,A,I4,A,F4.1)");
  for (int i = 0; i < withData; ++i) {
    const ListedEvent& e = (*listed)[static_cast<std::size_t>(i)];
    ctx.console.write(eventLine, e.date, e.time, wholeCharactersField(e.locality, 0, 30), " M: ", e.magnitude,
                      " N: ", e.dataCount, " I: ", e.intensity);
  }
  if (listCut) ctx.console.list(" WARNING! more than 5000 events with PQ: the list is cut");
  if (codesCut) ctx.console.list(" WARNING! more than 100 intensity codes: the others are not listed");
  ctx.console.list("------------------------------");
  return Flow::next;
}

// Asks for each code in turn and stores both the answer as text and its number, at the same index
// as the code.
void askCodeValues(RunContext& ctx, IntensityCodeTable& table) {
  ctx.console.list();
  ctx.console.list(" DEFINE INTENSITY ");
  ctx.console.list();
  for (int k = 0; k < table.count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    while (true) {
      ctx.console.list(" INTENSITY (REAL) VALUE FOR :", tabsNamed(table.code[i]));
      std::string answer = ctx.console.ask("");
      std::size_t first = 0;
      while (first < answer.size() && isBlank(answer[first])) ++first;
      // Leading blanks go first, so that the cut to five characters keeps what was typed.
      answer.erase(0, first);
      answer.resize(5, ' ');
      table.answer[i] = answer;
      double value = 0.0;
      if (answer.find('.') != std::string::npos) {
        // The status is not looked at: an answer that cannot be converted leaves value at the 0.0
        // set above.
        readRecord(Format("(F5.0)"), answer, value);
        table.value[i] = value;
        if (!halfDegree(value)) {
          ctx.console.list(" WARNING! NOT INTEGER OR HALF DEGREE VALUE!");
          ctx.console.list(" CONFIRM ? (y/n)");
          const std::string reply = ctx.console.ask("");
          const std::string_view r = trimBlanks(reply);
          // Only a reply starting with n or N asks for the same code again, and the new answer
          // replaces the stored one; an empty reply confirms.
          if (!r.empty() && (r.front() == 'n' || r.front() == 'N')) continue;
        }
      } else {
        // Without a point, F5.1 takes the last digit as the decimal, so 75 gives 7.5. The
        // half-degree check is not made here.
        readRecord(Format("(F5.1)"), answer, value);
        table.value[i] = value;
      }
      break;
    }
  }
}

void readCodeFile(RunContext& ctx, IntensityCodeTable& table) {
  const std::string path = intensityCodeFilePath(ctx);
  if (const int error = ctx.units.openToRead(kIntcorOrLibrarySinkUnit, path); error != 0) {
    if (error == ENOENT) return;  // no file: no codes
    stopOnFile(ctx, path, error);
  }
  std::string line;
  // A without a width takes the length of the string it reads into, so the five-blank strings
  // below set the columns: code in 1 to 5, answer in 7 to 11.
  const Format record("(A,1X,A)");
  // The same columns with the answer read as the intensity it gives the code, by the rule of a
  // value in its field.
  const Format checked("(A5,1X,A5)");
  constexpr std::array<std::string_view, 2> kItems = {"code", "answer"};
  const FileRemarks remark{ctx.console, ctx.units, 0, path};
  int read = 0;
  int lineNumber = 0;
  bool readable = true;
  // The table limit is tested before the read, so a full table ends the loop without taking
  // another line.
  while (table.count < IntensityCodeTable::kMaxCodes &&
         readUserFileLine(ctx.units, kIntcorOrLibrarySinkUnit, line, lineNumber)) {
    if (const std::string fault = lineNumber == 1 ? otherEncodingFault(line) : std::string();
        !fault.empty()) {
      remark(fileLineNote("Intensity code file not read", path, lineNumber, fault));
      readable = false;
      break;
    }
    if (isBlankLine(line)) continue;  // a blank line is no code
    std::string code(5, ' ');
    std::string answer(5, ' ');
    double value = 0.0;
    ReadTrace trace;
    // The value serves only as a check of the answer; the table gets the answer as text and
    // table.value is not set here.
    if (readRecordTraced(checked, line, trace, code, value) == ReadStatus::error) {
      remark.lineRefused("Intensity code line not read", lineNumber, line,
                         refusedFieldText(kItems, trace, line) + "; the lines after it are not read");
      readable = false;
      break;
    }
    readRecord(record, line, code, answer);  // texts: no field fails
    table.code[static_cast<std::size_t>(table.count)] = code;
    table.answer[static_cast<std::size_t>(table.count)] = answer;
    ++table.count;
    ++read;
  }
  // True only when no line was refused and at least one code was read. Codes taken before a
  // refused line remain in the table and in its count.
  table.present = readable && read > 0;
  ctx.units.close(kIntcorOrLibrarySinkUnit);
}

}  // namespace

std::string intensityCodeFilePath(const RunContext& ctx) { return inputFolderPath(ctx) + "intcor.txt"; }

// intensityCodePrescan tests the option again but not tempRead.
bool scansIntensityCodes(const RunParameters& run) { return run.tempRead && isBlank(run.tempReadOption[0]); }

std::optional<Format> codedIntensityFormat(const RunParameters& run, int& width) {
  const std::optional<std::string> rewritten = textIntensityFormat(run.intensityFormat.view(), width);
  // Five characters are assumed both when the format could not be rewritten, and its original text
  // is used below, and when the intensity descriptor has no width.
  if (!rewritten || width <= 0) width = 5;
  try {
    return Format(rewritten ? *rewritten : std::string(run.intensityFormat.view()));
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

bool intensityCodesFromFile(const RunParameters& run) {
  const char option = run.tempReadOption[0];
  return option == 't' || option == 'T';
}

// Repeats are written out so that the third item stands alone: "(2(1x,f9.4),1x,f5.1,1x,a20)"
// becomes "(1x,f9.4,1x,f9.4,1x,a5,1x,a20)" with width 5. Items after the fourth are dropped.
std::optional<std::string> textIntensityFormat(std::string_view format, int& width) {
  std::vector<FormatToken> tokens;
  FormatScanner scanner(format);
  try {
    if (!scanner.parse(tokens)) return std::nullopt;
  } catch (const std::exception&) {  // a count std::stoi cannot hold
    return std::nullopt;
  }
  std::vector<std::string> out;
  int item = 1;
  width = -1;
  // item ends one past the last descriptor found, so 3 or less means there is no intensity item. A
  // missing fourth item is accepted.
  if (!flatten(tokens, 3, 4, item, width, out) || item <= 3) return std::nullopt;
  std::string text = "(";
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0) text += ',';
    text += out[i];
  }
  text += ')';
  return text;
}

// Fills the table by the first character of the option; any other character leaves the table as it
// came. A refused scan returns at once, before the input file is closed here and before any
// question is asked.
Flow intensityCodePrescan(RunContext& ctx, ProcessWork& work, IntensityCodeTable& table) {
  const RunParameters& run = ctx.params;
  const char option = run.tempReadOption[0];
  if (isBlank(option)) {
    const Flow scan = scanInputFile(ctx, work, table);
    if (scan != Flow::next) return scan;
    if (table.present) askCodeValues(ctx, table);
  } else if (intensityCodesFromFile(run)) {
    readCodeFile(ctx, table);
  }
  ctx.units.close(run.unitWords.inputFile);
  if (table.count > 0) {
    ctx.console.list();
    ctx.console.list("***********************************");
    ctx.console.list(" INTENSITY CONVERSION ");
    for (int k = 0; k < table.count; ++k) {
      const auto i = static_cast<std::size_t>(k);
      ctx.console.list(" START VALUE: ", tabsNamed(table.code[i]), " END -> ", tabsNamed(table.answer[i]));
    }
    ctx.console.list("***********************************");
    ctx.console.list();
  }
  return Flow::next;
}

}  // namespace quelt
