#pragma once
// ZoneTable: the zone polygons that INOUT tests and their source file. Only the file name, set by
// the POLY card, is kept so far; the polygons and their group bounds join this record with the
// zone loader.

#include "control/fixed_text.h"

namespace quelt {

struct ZoneTable {
  FixedText<200> zoneFileName;  // file of the zone polygons (POLY card), blank-padded
  int zoneFileNameLength = 0;   // position of its last non-blank character
};

}  // namespace quelt
