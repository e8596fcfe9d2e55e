#pragma once
// SummaryTable: the mechanism shared by the summary tables under RESUME\.
//
// A table is a text file on a fixed unit, opened by the first call that writes to it (a missing
// file is created, an existing one written again from its start, or continued in a restarted run)
// and kept open to the end of the run. Its head is written once: every label in its full 14 characters,
// trailing blanks included, each followed by the separator (TAB, or one blank for the blank-separated twin),
// at most `headLineLimit` labels to a line. Every later call appends one row: values separated by one
// separator, none before the first or after the last, each edited by a fixed descriptor through
// the formatted-record module (Iw, Iw.m, Fw.d, L1, A; asterisks when a value does not fit).
//
// Texts that come from input data (localities, source codes, magnitude types, test outcomes) may
// hold TAB, CR or LF characters; rows and labels carry them as blanks, so that no row gains
// columns or lines.

#include <string>
#include <string_view>
#include <vector>

namespace quelt {

class FileUnits;

inline constexpr int kSummaryLabelLength = 14;

struct SummaryTable {
  std::string_view fileName;  // name inside the RESUME\ folder
  int unit = 0;
  int headLineLimit = 0;  // labels per head line; 0 for all on one line
  char separator = '\t';
  // Set by the first call that writes the table: the labels are built, the file is open and the
  // head is written.
  bool summaryFirstCall = false;
  int labelCount = 0;  // labels in the head
};

// Labels of a head: each exactly kSummaryLabelLength characters.
class SummaryLabels {
 public:
  // Adds the concatenation of the pieces, cut or blank-padded to 14 characters.
  void add(std::string_view piece1, std::string_view piece2 = {}, std::string_view piece3 = {},
           std::string_view piece4 = {}, std::string_view piece5 = {}, std::string_view piece6 = {});
  const std::vector<std::string>& labels() const { return labels_; }
  int size() const { return static_cast<int>(labels_.size()); }
  const std::string& operator[](int i) const { return labels_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<std::string> labels_;
};

// One row being built.
class SummaryRow {
 public:
  explicit SummaryRow(char separator) : separator_(separator) { text_.reserve(2048); }

  SummaryRow& i(long long value, int w, int m = -1);  // Iw, or Iw.m with m >= 0
  SummaryRow& f(double value, int w, int d);          // Fw.d
  SummaryRow& l(bool value);                          // L1
  SummaryRow& a(std::string_view text);               // A: the whole text (TAB, CR, LF as blanks)
  const std::string& text() const { return text_; }
  int values() const { return values_; }

 private:
  void separate();
  std::string text_;
  char separator_;
  int values_ = 0;
};

// The path of a table: outputPath without trailing blanks, the RESUME\ folder text, the name.
std::string summaryTablePath(std::string_view outputPath, std::string_view resumeFolder,
                             std::string_view fileName);

// First call of a table: opens `path` on its unit, writes the head lines and sets the flag. With
// `continueExisting` (a restarted run) a table that exists and is not empty is continued after its
// last row, without a second head. Throws FileUnitError when the file cannot be opened, or when a
// symbolic link stands at its name (it is not followed).
void openSummaryTable(SummaryTable& table, const SummaryLabels& labels, const std::string& path,
                      FileUnits& units, bool continueExisting = false);

// Appends one row to an open table.
void writeSummaryRow(const SummaryTable& table, const SummaryRow& row, FileUnits& units);

// The text with TAB, CR and LF replaced by blanks.
std::string tableText(std::string_view text);

}  // namespace quelt
