/*
 * Builds a read list from a string of kind letters and runs traced reads through it, the values
 * landing in the public vectors.
 */
#include "support/traced_items.h"

namespace quelt::test {

// Each vector has a slot for every position, so item i is at index i whatever its kind.
TracedItems::TracedItems(std::string_view kinds)
    : ints(kinds.size()), reals(kinds.size()), texts(kinds.size(), std::string(20, ' ')), kinds_(kinds) {
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    items_.push_back(kinds_[i] == 'i'   ? fortran_format_detail::toInItem(ints[i])
                     : kinds_[i] == 't' ? fortran_format_detail::toInItem(texts[i])
                                        : fortran_format_detail::toInItem(reals[i]));
  }
}

ReadStatus TracedItems::read(const Format& format, std::string_view record, ReadTrace& trace,
                             const FieldRules& rules) {
  // Clears what an earlier read left in the trace.
  trace = ReadTrace{};
  return fortran_format_detail::readItems(format, record, items_, &trace, &rules);
}

}  // namespace quelt::test
