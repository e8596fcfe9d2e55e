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
    items_.add(s);
    return *this;
  }
  RecordItems& tab() { return text(kTab); }
  RecordItems& number(double x) {
    items_.add(x);
    return *this;
  }
  RecordItems& integer(int i) {
    items_.add(i);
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
    const std::vector<std::string> records = items_.write(format);
    return records.empty() ? std::string() : records.front();
  }

 private:
  static constexpr std::string_view kTab = "\t";
  OutputItems items_;
};

}  // namespace quelt
