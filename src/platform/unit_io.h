#pragma once
// Formatted and list-directed records on file units, through the formatted-record module.

#include <memory>
#include <string>

#include "platform/file_units.h"
#include "platform/fortran_format.h"

namespace quelt {

// The records of one unit as a RecordSource for readRecords.
class UnitRecordSource final : public RecordSource {
 public:
  UnitRecordSource(FileUnits& units, int unit) : units_(units), unit_(unit) {}
  bool next(std::string& line) override { return units_.readLine(unit_, line); }

 private:
  FileUnits& units_;
  int unit_;
};

template <class... T>
void FileUnits::write(int unit, const Format& f, const T&... items) {
  for (const std::string& record : writeRecords(f, items...)) writeLine(unit, record);
}

template <class... T>
void FileUnits::writeList(int unit, const T&... items) {
  writeLine(unit, listDirected(items...));
}

template <class... T>
auto FileUnits::read(int unit, const Format& f, T&... items) {
  return readRecords(f, source(unit), items...);
}

inline RecordSource& FileUnits::source(int unit) {
  std::shared_ptr<void>& slot = sourceSlot(unit);
  if (!slot) slot = std::make_shared<UnitRecordSource>(*this, unit);
  return *static_cast<UnitRecordSource*>(slot.get());
}

}  // namespace quelt
