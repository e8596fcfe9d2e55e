#pragma once
// MIGEN3: the MapInfo objects of one earthquake block (ExportEvent) of one location method: its
// intensity points, epicentre, seismogenic box (a circle when it has no azimuth) and azimuth line
// (an azimuth circle), written to the open summary pairs of the method and result kind and to
// per-earthquake MIF/MID pairs in the earthquake's sub-folder, as switches 1 to 7 of the block's
// MAPINFO (plain results) or BMAPINFO (bootstrap results) card say:
//   1 "epi_" summary epicentre      4 "ep_" per-earthquake epicentre
//   2 "box_"/"cir_" summary box     5 "bx_"/"ci_" per-earthquake box or circle
//   3 "azi_"/"azc_" summary azimuth 6 "az_"/"ac_" per-earthquake azimuth line or circle
//   7 "qt_" per-earthquake intensity points (plain results only)
// Every object but the intensity points gets one result row (WRMPIN1) in the MID of its pair.
//
// Plain results open and close their per-earthquake pairs within the call. Bootstrap results
// collect the objects of all samples of the earthquake: a pair is opened at the first sample
// block that draws its object and closed at the block whose sampleNumber equals the earthquake's
// number of samples.
//
// It rewrites the block's date-time text ("YYYY-MM-DD hh:mm,00") and, for an earthquake without
// azimuth, its box corners (the corners of the box that BOXPLANE gives); the uncertainty writer
// called after it sees both. It sets prefix 1 of the name pieces ("F_" or "Bootstrap_"); the
// driver sets prefix 3 to "---" before the call and the unit words with the unit tables.
// An intensity in no class writes two console lines; a file that cannot be opened throws
// FileUnitError.

namespace quelt {

struct RunContext;
struct ExportWorkArea;

void MIGEN3(RunContext& ctx, ExportWorkArea& work, bool bootstrapKind);

}  // namespace quelt
