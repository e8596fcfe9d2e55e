/*
 * Overwrites the unit words in place, so code that works through them moves between observed data
 * and bootstrap samples; without secondaryBootstrap the three table units keep their values.
 */
#include "mapexport/namenotbm.h"

namespace quelt {

void NAMENOTBM(int method, UnitWords& units, bool secondaryBootstrap) {
  units.dataSetScratch = method == 0 ? 1 : 21;
  units.outfull = 4;
  if (secondaryBootstrap) {
    units.outlookNew = 3;
    units.outsummaryNew = 7;
    units.outsummaryXls = 51;
  }
}

void NAMEYESBM(int method, UnitWords& units, bool secondaryBootstrap) {
  units.dataSetScratch = method == 0 ? 2 : 22;
  units.outfull = 64;
  if (secondaryBootstrap) {
    units.outlookNew = 66;
    units.outsummaryNew = 67;
    units.outsummaryXls = 52;
  }
}

}  // namespace quelt
