#include "processing/layout_hints.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <numeric>

#include "platform/blanks.h"
#include "platform/name_characters.h"

namespace quelt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A format text whose letters are all descriptors: no quoted text and no H descriptor, whose
// characters could be any.
bool plainFormat(std::string_view format) { return format.find_first_of("'\"hH") == std::string_view::npos; }

// The number written from `at` in `text`, and where it ends; a number beyond kMaxNumber (no width
// or position that a record of the input file has) is kMaxNumber.
constexpr int kMaxNumber = std::numeric_limits<int>::max() / 2;
int numberAt(std::string_view text, std::size_t& at) {
  int n = 0;
  while (at < text.size() && isDigit(text[at])) {
    const int digit = text[at++] - '0';
    n = n > (kMaxNumber - digit) / 10 ? kMaxNumber : n * 10 + digit;
  }
  return n;
}

// The character before `at` that is not a blank (blanks are no part of a format), or '\0'.
char before(std::string_view text, std::size_t at) {
  while (at > 0 && isBlank(text[at - 1])) --at;
  return at > 0 ? text[at - 1] : '\0';
}

}  // namespace

std::optional<std::string> widenedTextFormat(std::string_view format, int width, int last, int newWidth,
                                             int textBytes) {
  // Widths and positions beyond kMaxNumber are no record's: nothing is proposed for them, so that
  // the arithmetic below stays within an int.
  if (!plainFormat(format) || width < 0 || newWidth <= width || newWidth > kMaxNumber || last > kMaxNumber)
    return std::nullopt;
  const int shift = newWidth - width;
  // The A descriptors of `width` columns, outside a repeated group and without a repeat count.
  std::size_t found = std::string_view::npos;
  std::size_t foundEnd = 0;
  int depth = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c != 'a' && c != 'A') continue;
    std::size_t end = i + 1;
    if (numberAt(format, end) != width) continue;
    if (found != std::string_view::npos || depth != 1 || isDigit(before(format, i))) return std::nullopt;
    found = i;
    foundEnd = end;
  }
  if (found == std::string_view::npos) return std::nullopt;
  const bool upper = format[found] == 'A';
  const int text = std::min(newWidth, textBytes);
  std::string widened = std::string(1, format[found]) + std::to_string(text);
  if (newWidth > text) widened += "," + std::to_string(newWidth - text) + (upper ? "X" : "x");

  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    if (i == found) {
      out += widened;
      i = foundEnd;
      continue;
    }
    const char c = format[i];
    std::size_t end = i + 1;
    // Tn beyond the text field: the columns after it moved with it (TLn and TRn are relative).
    if ((c == 't' || c == 'T') && end < format.size() && isDigit(format[end])) {
      const int column = numberAt(format, end);
      if (column > last && column > kMaxNumber - shift) return std::nullopt;
      out += c;
      out += std::to_string(column > last ? column + shift : column);
      i = end;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

TabLayout tabStopLayout(std::string_view record, int stop) {
  TabLayout layout;
  int shown = 0;
  TabLayout::Cell cell;
  cell.first = 1;
  const auto close = [&layout, &cell]() {
    cell.last = static_cast<int>(layout.text.size());
    for (int c = cell.first; c <= cell.last; ++c) {
      if (isBlank(layout.text[static_cast<std::size_t>(c - 1)])) continue;
      if (cell.valueFirst == 0) cell.valueFirst = c;
      cell.valueLast = c;
    }
    layout.cells.push_back(cell);
    cell = TabLayout::Cell();
  };
  for (std::size_t i = 0; i < record.size();) {
    if (record[i] == '\t') {
      close();
      do {
        layout.text += ' ';
        ++shown;
      } while (shown % stop != 0);
      cell.first = static_cast<int>(layout.text.size()) + 1;
      ++i;
      continue;
    }
    const std::size_t length = nameCharacterAt(record, i).length;
    layout.text.append(record, i, length);
    ++shown;
    i += length;
  }
  close();
  while (!layout.cells.empty() && layout.cells.back().valueFirst == 0) layout.cells.pop_back();
  return layout;
}

std::optional<std::string> cellFormat(std::string_view format, std::span<const ReadField> fields,
                                      const TabLayout& layout, int textBytes) {
  if (!plainFormat(format) || format.find_first_of("pP") != std::string_view::npos) return std::nullopt;
  if (fields.empty() || fields.size() != layout.cells.size()) return std::nullopt;
  for (const ReadField& f : fields) {
    if (f.record != 0 || f.width <= 0 || f.width > kMaxNumber || f.firstColumn > kMaxNumber || f.blankZero)
      return std::nullopt;
  }
  // The fields in the order of their columns, as the cells stand.
  std::vector<std::size_t> byColumn(fields.size());
  std::iota(byColumn.begin(), byColumn.end(), std::size_t{0});
  std::stable_sort(byColumn.begin(), byColumn.end(), [&fields](std::size_t a, std::size_t b) {
    return fields[a].firstColumn < fields[b].firstColumn;
  });
  std::vector<std::size_t> cellOf(fields.size());
  for (std::size_t k = 0; k < byColumn.size(); ++k) cellOf[byColumn[k]] = k;

  std::string out = "(";
  int column = 1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ReadField& f = fields[i];
    const std::size_t k = cellOf[i];
    const TabLayout::Cell& cell = layout.cells[k];
    const int value = cell.valueFirst == 0 ? 0 : cell.valueLast - cell.first + 1;
    int width =
        k + 1 < layout.cells.size() ? layout.cells[k + 1].first - cell.first : std::max(value, f.width);
    if (f.kind == FieldKind::text) {
      if (value > textBytes) return std::nullopt;
      width = std::min(width, textBytes);
    }
    if (out.size() > 1) out += ',';
    if (cell.first != column) out += "t" + std::to_string(cell.first) + ",";
    out += lower(f.descriptor) + std::to_string(width);
    if (f.descriptor == 'F' || f.descriptor == 'E' || f.descriptor == 'D' || f.descriptor == 'G')
      out += "." + std::to_string(f.decimals);
    column = cell.first + width;
  }
  return out + ")";
}

std::string tabStopAdvice(bool oneTab) {
  return std::string(": write ") + (oneTab ? "the TAB" : "the TABs") +
         " as blanks up to each stop, not one blank for each TAB";
}

std::string tabFormatAdvice(std::string_view card, std::string_view format) {
  return ", which the " + std::string(card) + " " + std::string(format) + " reads";
}

std::string tabColumnsAdvice(std::string_view card) {
  return ": a " + std::string(card) + " whose fields hold these columns reads them";
}

}  // namespace quelt
