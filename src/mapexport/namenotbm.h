#pragma once
// NAMENOTBM and NAMEYESBM: the unit switch between the files of the observed data and their
// bootstrap twins, made at the start of every method pass and before its final pass.

#include "control/run_parameters.h"

namespace quelt {

// Observed data: data sets read from unit 1 (method 0) or 21 (methods 1 to 6), narrative output 4,
// and with SECBTSTRP the tables outlook_new 3, outsummary_new 7 and outsummary_new.xls 51.
void NAMENOTBM(int method, UnitWords& units, bool secondaryBootstrap);
// Bootstrap samples: data sets read from unit 2 or 22, narrative output 64 (a scratch twin), and
// with SECBTSTRP the bootstrap tables 66, 67 and 52.
void NAMEYESBM(int method, UnitWords& units, bool secondaryBootstrap);

}  // namespace quelt
