/*
 * Builds the head and rows of a table as text and sends them to its unit in FileUnits.
 * SummaryLabels gathers the labels, which openSummaryTable writes as the head while opening the
 * file; each SummaryRow is then filled by chained calls and passed to writeSummaryRow. The open
 * has to come before the first row.
 */
#include "summary/summary_table.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/nameni.h"
#include "platform/paths.h"

namespace quelt {

std::string tableText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

void SummaryLabels::add(std::string_view piece1, std::string_view piece2, std::string_view piece3,
                        std::string_view piece4, std::string_view piece5, std::string_view piece6) {
  std::string label;
  for (std::string_view piece : {piece1, piece2, piece3, piece4, piece5, piece6}) label += piece;
  label = tableText(label);
  // tableText swaps characters one for one, so this resize alone settles the width: a 5-character
  // label gains 9 blanks, a 17-character one loses its last 3.
  label.resize(kSummaryLabelLength, ' ');
  labels_.push_back(std::move(label));
}

void SummaryRow::separate() {
  // The count decides, not the length of text_: an empty first text is still a value, and the next
  // one gets its separator.
  if (values_ > 0) text_ += separator_;
  ++values_;
}

SummaryRow& SummaryRow::i(long long value, int w, int m) {
  separate();
  editInteger(text_, value, w, m);
  return *this;
}

SummaryRow& SummaryRow::f(double value, int w, int d) {
  separate();
  editFixed(text_, value, w, d);
  return *this;
}

SummaryRow& SummaryRow::l(bool value) {
  separate();
  text_ += value ? 'T' : 'F';
  return *this;
}

SummaryRow& SummaryRow::a(std::string_view text) {
  separate();
  const std::size_t start = text_.size();
  text_ += text;
  // Starts at the new text, since the TAB separators already in the row must stay.
  for (std::size_t p = start; p < text_.size(); ++p) {
    if (text_[p] == '\t' || text_[p] == '\r' || text_[p] == '\n') text_[p] = ' ';
  }
  return *this;
}

std::string summaryTablePath(std::string_view outputPath, std::string_view resumeFolder,
                             std::string_view fileName) {
  const int length = NAMENI(outputPath, static_cast<int>(outputPath.size()), ' ');
  std::string path(outputPath.substr(0, static_cast<std::size_t>(length)));
  path += resumeFolder;
  path += fileName;
  return path;
}

void openSummaryTable(SummaryTable& table, const SummaryLabels& labels, const std::string& path,
                      FileUnits& units, bool continueExisting) {
  std::error_code ignored;
  // On a missing file file_size returns the largest unsigned value, which passes the > 0 test; the
  // error code, read after it, rules that case out.
  const bool continued = continueExisting &&
                         std::filesystem::file_size(resolvePath(path, units.workingFolder()), ignored) > 0 &&
                         !ignored;
  // Never written through a link at the table's name: a run refuses one at its start, before it opens
  // any table, and a restart in its checks.
  const int status = units.open(table.unit, path, OpenStatus::Unknown,
                                continued ? OpenAccess::Append : OpenAccess::Sequential, Links::Refuse);
  if (status != 0) {
    throw FileUnitError(unableToOpenMessage(path, status, units.workingFolder()));
  }
  table.labelCount = labels.size();
  table.summaryFirstCall = true;
  if (continued) return;
  const int perLine = table.headLineLimit > 0 ? table.headLineLimit : labels.size();
  std::string line;
  int onLine = 0;
  for (const std::string& label : labels.labels()) {
    line += label;
    line += table.separator;
    if (++onLine == perLine) {
      units.writeLine(table.unit, line);
      line.clear();
      onLine = 0;
    }
  }
  // Writes the remainder: 5 labels at 2 a line give 2, 2 and 1, while 4 leave nothing over.
  // Without labels the head is one empty line.
  if (onLine > 0 || labels.size() == 0) units.writeLine(table.unit, line);
}

void writeSummaryRow(const SummaryTable& table, const SummaryRow& row, FileUnits& units) {
  units.writeLine(table.unit, row.text());
}

}  // namespace quelt
