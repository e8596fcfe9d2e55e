#pragma once
// COMPCN: calibration of the attenuation function and its magnitude relation (card COMPCATT), run
// once after COMPCO's step.
//
// The main program opens "Ie_values_eqk_Header_data.dat" on ctx.likelihood.ieValuesUnit before the
// call and closes it after. COMPCN writes its per-earthquake table there, its report to the
// narrative file (unitWords.outfull), and appends the new ATTLCOE and M-IECATT cards to the card
// copy (unitWords.outparm). It reads the law letter and the earthquake code letter of
// OutputFolders and outputLevel. It opens, closes and stops nothing.

namespace quelt {

struct RunContext;

void COMPCN(RunContext& ctx);

}  // namespace quelt
