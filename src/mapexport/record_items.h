#pragma once
// A list of output items for one formatted record whose item count is too long for a call with
// one argument per item (the TAB-separated event records). The items are handed to the
// formatted-record module with the record's format text; texts are viewed, not copied, so the
// texts added must outlive the write.

#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"

namespace quelt {

class RecordItems {
 public:
  RecordItems& text(std::string_view s) {
    items_.push_back(fortran_format_detail::toOutItem(s));
    return *this;
  }
  RecordItems& tab() { return text(kTab); }
  RecordItems& number(double x) {
    items_.push_back(fortran_format_detail::toOutItem(x));
    return *this;
  }
  RecordItems& integer(int i) {
    items_.push_back(fortran_format_detail::toOutItem(i));
    return *this;
  }
  // TAB, value for each value.
  template <class Range>
  RecordItems& tabbedNumbers(const Range& values) {
    for (double x : values) tab().number(x);
    return *this;
  }

  // The first record the format makes of the items.
  std::string record(const Format& format) const {
    const std::vector<std::string> records = fortran_format_detail::writeItems(format, items_);
    return records.empty() ? std::string() : records.front();
  }

 private:
  static constexpr std::string_view kTab = "\t";
  std::vector<fortran_format_detail::OutItem> items_;
};

}  // namespace quelt
