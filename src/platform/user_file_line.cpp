#include "platform/user_file_line.h"

#include "platform/file_units.h"

namespace quelt {

bool readUserFileLine(FileUnits& units, int unit, std::string& line, int& linesRead) {
  if (!units.readLine(unit, line)) return false;
  if (linesRead == 0 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  ++linesRead;
  return true;
}

}  // namespace quelt
