#pragma once
// COMPCO: calibration of the magnitude coefficients (card COMPCOEF), run once after processing.
//
// From the calibration data that processing stored it recomputes the coefficients of each
// intensity class and the M-I0 regression, writes its report to the narrative file
// (unitWords.outfull) and appends the new MAGCOEF and M-I0COEF cards to the card copy
// "outparm.dat" (unitWords.outparm). Its inputs are the fields of RunParameters named
// calibrationCounters (events and M-I0 pairs stored), magClassCount, magClassCoefficients,
// calibrationMinCount, magClassIntensity and noI0. It opens, closes and stops nothing.

namespace quelt {

struct RunContext;

void COMPCO(RunContext& ctx);

}  // namespace quelt
