#pragma once
// The summary GMT files of one method and result kind: OPENGMTG opens, each under its switch, the
// summary data files ("epi_" m + 1400, "box_" m + 1420, "cir_" m + 1440, "azi_" m + 1450,
// "azc_" m + 1470, 1000 more for bootstrap results) and batch files in the summary folder of the
// kind and writes the batch heads; CLOSEGMTG ends every summary batch with its page commands and
// closes the 26 summary units (it is also called for a kind whose files were never opened).
//
// `switches` are the twelve switches of the result kind: the card, then the family digits 1, 2,
// 3, 8 to 15 (for bootstrap results 1, 2, 3, 8, false, 9, false, 10, false, 11, false). The unit
// words, name pieces, folders and the last event block come from the run context and work area.
// CLOSEGMTG also receives the map extent (geoExtent) and a page scale (the driver passes 1.0).
//
// These writers are not built yet: the calls are in place and write nothing.

#include <array>

namespace quelt {

struct RunContext;
struct ExportWorkArea;

using GmtKindSwitches = std::array<bool, 12>;

void OPENGMTG(RunContext& ctx, ExportWorkArea& work, int method, bool bootstrapKind,
              const GmtKindSwitches& switches);
void CLOSEGMTG(RunContext& ctx, ExportWorkArea& work, int method, bool bootstrapKind,
               const GmtKindSwitches& switches, double pageScale);

}  // namespace quelt
