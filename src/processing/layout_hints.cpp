#include "processing/layout_hints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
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

// Fields of a format that a proposed format may place elsewhere: all in the first record, each
// with a width, none under BZ, within the numbers that a record has, of a format that neither scales
// its numbers (P) nor holds a text.
bool placeable(std::string_view format, std::span<const ReadField> fields) {
  if (!plainFormat(format) || format.find_first_of("pP") != std::string_view::npos || fields.empty())
    return false;
  return std::all_of(fields.begin(), fields.end(), [](const ReadField& f) {
    return f.record == 0 && f.width > 0 && f.width <= kMaxNumber && f.firstColumn <= kMaxNumber &&
           !f.blankZero;
  });
}

}  // namespace

std::vector<std::size_t> fieldsByColumn(std::span<const ReadField> fields) {
  std::vector<std::size_t> byColumn(fields.size());
  std::iota(byColumn.begin(), byColumn.end(), std::size_t{0});
  std::stable_sort(byColumn.begin(), byColumn.end(), [&fields](std::size_t a, std::size_t b) {
    return fields[a].firstColumn < fields[b].firstColumn;
  });
  return byColumn;
}

std::optional<std::string> widenedTextFormat(std::string_view format, int width, int last, int newWidth,
                                             int textBytes, int skip) {
  // Widths and positions beyond kMaxNumber are no record's: nothing is proposed for them, so that
  // the arithmetic below stays within an int.
  if (!plainFormat(format) || width < 0 || newWidth < width || newWidth > kMaxNumber || last > kMaxNumber ||
      skip < 0 || skip >= newWidth || (newWidth == width && skip == 0 && width <= textBytes))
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
  const std::string x = format[found] == 'A' ? "X" : "x";
  const int text = std::min(newWidth - skip, textBytes);
  std::string widened = skip > 0 ? std::to_string(skip) + x + "," : std::string();
  widened += std::string(1, format[found]) + std::to_string(text);
  if (newWidth - skip > text) widened += "," + std::to_string(newWidth - skip - text) + x;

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

TabLayout fieldCells(const TabLayout& layout, const std::vector<bool>& numbers) {
  const std::size_t cells = layout.cells.size();
  const std::size_t fields = numbers.size();
  if (cells <= fields) return layout;
  const auto value = [&layout](std::size_t c) {
    const TabLayout::Cell& cell = layout.cells[c];
    return cell.valueFirst == 0 ? std::string_view()
                                : std::string_view(layout.text)
                                      .substr(static_cast<std::size_t>(cell.valueFirst - 1),
                                              static_cast<std::size_t>(cell.valueLast - cell.valueFirst + 1));
  };
  const auto fits = [&](std::size_t c, std::size_t f) {
    double number = 0.0;
    return value(c).empty() || !numbers[f] || typedNumber(value(c), number);
  };
  // reachable[c][f]: cells c.. given to fields f.. (an empty cell given to none).
  std::vector<std::vector<char>> reachable(cells + 1, std::vector<char>(fields + 1, 0));
  for (std::size_t f = 0; f <= fields; ++f) reachable[cells][f] = 1;
  for (std::size_t c = cells; c-- > 0;) {
    for (std::size_t f = fields + 1; f-- > 0;) {
      const bool empty = value(c).empty();
      reachable[c][f] = static_cast<char>((f < fields && fits(c, f) && reachable[c + 1][f + 1]) ||
                                          (empty && reachable[c + 1][f]));
    }
  }
  if (!reachable[0][0]) return layout;
  TabLayout out;
  out.text = layout.text;
  std::size_t f = 0;
  for (std::size_t c = 0; c < cells; ++c) {
    if (f < fields && fits(c, f) && reachable[c + 1][f + 1]) {
      out.cells.push_back(layout.cells[c]);
      ++f;
    } else if (!out.cells.empty()) {
      out.cells.back().last = layout.cells[c].last;  // taken into the cell before
    }
  }
  return out;
}

std::optional<std::string> cellFormat(std::string_view format, std::span<const ReadField> fields,
                                      const TabLayout& layout, int textBytes) {
  if (!placeable(format, fields) || fields.size() != layout.cells.size()) return std::nullopt;
  // The fields in the order of their columns, as the cells stand.
  const std::vector<std::size_t> byColumn = fieldsByColumn(fields);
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
    if (f.kind == FieldKind::text) width = std::min(width, textBytes);  // a longer name is cut
    if (out.size() > 1) out += ',';
    if (cell.first != column) out += "t" + std::to_string(cell.first) + ",";
    out += lower(f.descriptor) + std::to_string(width);
    if (f.descriptor == 'F' || f.descriptor == 'E' || f.descriptor == 'D' || f.descriptor == 'G')
      out += "." + std::to_string(f.decimals);
    column = cell.first + width;
  }
  return out + ")";
}

ColumnSpan valueSpan(std::string_view record, int first, int last, std::span<const ColumnSpan> claimed) {
  ColumnSpan span;
  for (int c = std::max(first, 1); c <= last && static_cast<std::size_t>(c) <= record.size(); ++c) {
    if (isBlank(record[static_cast<std::size_t>(c - 1)])) continue;
    if (std::any_of(claimed.begin(), claimed.end(),
                    [c](const ColumnSpan& s) { return !s.empty() && c >= s.first && c <= s.last; }))
      continue;
    if (span.empty()) span.first = c;
    span.last = c;
  }
  return span;
}

std::string formatOfFields(std::span<const ReadField> fields) {
  std::vector<std::string> parts;
  int column = 1;
  for (const ReadField& f : fields) {
    if (f.firstColumn > column) parts.push_back(std::to_string(f.firstColumn - column) + "x");
    if (f.firstColumn < column) parts.push_back("t" + std::to_string(f.firstColumn));
    std::string part(1, lower(f.descriptor));
    part += std::to_string(f.width);
    if (f.descriptor == 'F' || f.descriptor == 'E' || f.descriptor == 'D' || f.descriptor == 'G')
      part += "." + std::to_string(f.decimals);
    parts.push_back(part);
    column = f.firstColumn + f.width;
  }
  std::string out = "(";
  for (std::size_t k = 0; k < parts.size();) {
    std::size_t run = 1;
    while (k + run < parts.size() && parts[k + run] == parts[k] && !parts[k].ends_with('x') &&
           !parts[k].starts_with('t'))
      ++run;
    if (out.size() > 1) out += ',';
    out += (run > 1 ? std::to_string(run) : std::string()) + parts[k];
    k += run;
  }
  return out + ")";
}

std::optional<std::string> spannedFormat(std::string_view format, std::span<const ReadField> fields,
                                         std::span<const ColumnSpan> spans, int textBytes) {
  if (!placeable(format, fields) || spans.size() < fields.size() || textBytes <= 0) return std::nullopt;
  const std::vector<std::size_t> byColumn = fieldsByColumn(fields);
  std::vector<ReadField> placed(fields.begin(), fields.end());
  int before = 0;  // the last column of the field before
  for (std::size_t k = 0; k < byColumn.size(); ++k) {
    ReadField& f = placed[byColumn[k]];
    const ColumnSpan& values = spans[byColumn[k]];
    int first = f.firstColumn;
    int last = f.firstColumn + f.width - 1;
    if (!values.empty()) {
      first = std::min(first, values.first);
      last = std::max(last, values.last);
    }
    first = std::max(first, before + 1);
    if (!values.empty() && first > values.first) return std::nullopt;
    // The values of the next field that holds any stay its own.
    for (std::size_t j = k + 1; j < byColumn.size(); ++j) {
      const ColumnSpan& next = spans[byColumn[j]];
      if (next.empty()) continue;
      if (last >= next.first) last = next.first - 1;
      break;
    }
    if (f.kind == FieldKind::text && last - first + 1 > textBytes) {
      // As much of the name as the text holds, from its first character where it can.
      if (!values.empty()) first = std::min(values.first, std::max(first, values.last - textBytes + 1));
      last = first + textBytes - 1;
    } else if (!values.empty() && last < values.last) {
      return std::nullopt;
    }
    if (last < first) return std::nullopt;
    f.firstColumn = first;
    f.width = last - first + 1;
    before = last;
  }
  return formatOfFields(placed);
}

bool typedNumber(std::string_view text, double& value) {
  value = 0.0;
  if (text.empty()) return true;
  std::string plain(text.starts_with('+') ? text.substr(1) : text);
  for (char& c : plain) {
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
  }
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // "nan" and "inf" are no numbers of a record, as the run reads them.
  return error == std::errc() && end == plain.data() + plain.size() && std::isfinite(value);
}

}  // namespace quelt
