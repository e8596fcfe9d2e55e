/*
 * Moves a unit back by up to n lines; with `check`, every step after the first rereads the line it
 * passed and stops at one not beginning with the six-digit event number, such as "000042" for 42.
 */
#include "control/backlines.h"

#include <string>

#include "platform/file_units.h"
#include "platform/fortran_format.h"

namespace quelt {

void BACKLINES(FileUnits& units, int unit, int eventNumber, int n, bool check) {
  if (n < 1) return;
  const std::string key = writeText(Format("(I6.6)"), eventNumber);
  std::string line;
  for (int pass = 1; pass <= n; ++pass) {
    units.backspace(unit);
    if (!check || pass == 1) continue;
    if (!units.readLine(unit, line)) {  // nothing in front: the file is empty
      units.backspace(unit);
      return;
    }
    line.resize(6, ' ');
    // The read has already passed the foreign line, so returning without a backspace leaves the
    // unit just behind it.
    if (line != key) return;
    units.backspace(unit);
  }
}

}  // namespace quelt
