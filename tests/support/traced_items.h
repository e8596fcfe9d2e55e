#pragma once
// The items of a traced read made at run time from their kinds, for tests that read many layouts:
// 'i' a whole number, 'r' (or any other letter) a real, 't' a text of 20 characters.

#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"

namespace quelt::test {

class TracedItems {
 public:
  explicit TracedItems(std::string_view kinds);
  TracedItems(const TracedItems&) = delete;
  TracedItems& operator=(const TracedItems&) = delete;

  // The traced read of `record` with `format` under `rules` into the items.
  ReadStatus read(const Format& format, std::string_view record, ReadTrace& trace,
                  const FieldRules& rules = {});

  const std::string& kinds() const { return kinds_; }
  std::vector<int> ints;
  std::vector<double> reals;
  std::vector<std::string> texts;

 private:
  std::string kinds_;
  std::vector<fortran_format_detail::InItem> items_;
};

}  // namespace quelt::test
