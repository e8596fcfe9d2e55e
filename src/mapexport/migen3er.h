#pragma once
// MIGEN3ER: the uncertainty figures of one plain earthquake block as MapInfo objects, for
// errorKind 1 (covariance errors of the fit; error prefix "err_" for method 0, "erh_" for the
// others) or 2 (bootstrap spreads; "bst_"). The export driver calls it twice per plain block, right
// after MIGEN3, with the error prefix set in the name pieces.
//
// Families (summary switch / per-earthquake switch of the MAPINFO card, for errorKind 1 / 2):
//   error ellipse            8 / 9,  16 / 17   "ep_"    around the epicentre, semi-axes twice the
//                                                       error semi-axes a and b, a at azimuth theta
//   error boxes              10 / 11, 18 / 19  "bx_"    the box turned by -delta and +delta
//   azimuth fan              12 / 13, 20 / 21  "az_"    the long axes of those two boxes
//   magnitude-scaled boxes   14 / 15, 22 / 23  "bx_M_"  length and width -/+ 10^(b sigma + a)
//   magnitude-scaled circles 14 / 15, 22 / 23  "ci_M_"  (rounded rectangles, without azimuth)
// The summary pairs are open already (OPENMAPG); a per-earthquake pair is opened at the first
// object of its family and closed after the family. Every object is followed by its result row.
//
// Error values (a value counts when below 998, else the working value stays 999 and the objects
// that need it are not drawn; a value of exactly 998 taken from the 2-D ellipse is drawn):
//   a, theta: the 2-D ellipse's major semi-axis and azimuth when that azimuth counts, else the
//             latitude error with theta 0; b: the minor semi-axis when its azimuth counts, else the
//             longitude error; delta: the azimuth error; sigma: the magnitude error (of the kind).
// Nothing is drawn without an epicentre; without an azimuth only the ellipse and the
// magnitude-scaled circles. Magnitude-scaled figures need 0 <= sigma < 9.9; an ellipse whose
// polygon has no point (a = 0) is left out.

namespace quelt {

struct RunContext;
struct ExportWorkArea;

void MIGEN3ER(RunContext& ctx, ExportWorkArea& work, int errorKind);

}  // namespace quelt
