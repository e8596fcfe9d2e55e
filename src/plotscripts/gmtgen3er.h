#pragma once
// GMTGEN3ER: the uncertainty figures of one earthquake's solution (the plain block last read back)
// for the current method, of error kind 1 (covariance errors; error prefix "err_" for method 0,
// "erh_" for the others) or 2 (bootstrap spreads, "bst_"). The export driver sets the error prefix
// in the work area's names and the unit words (NAMENOTBGMT) before each call.
//
// Figures, each under a summary and a single-earthquake switch of the GMT card (switches 9 to 24:
// kind 1 the odd, kind 2 the even ones):
//   error ellipse    "epi_" record / "ep_" page    axes from the epicentral error ellipse of the
//                    kind, or the latitude and longitude errors when its azimuths are missing
//   error boxes      "box_" / "bx_"                the box turned by minus and plus the azimuth error
//   azimuth fan      "azi_" / "az_"                the box axis turned the same way
//   scaled box       "box_M_" / "bx_M_"            the box grown and shrunk by the length and width
//   or circle        "cir_M_" / "ci_M_"            that the magnitude error makes (a circle of half
//                                                 the scaled length when there is no azimuth)
// Summary records are appended to the files that OPENGMTG opened (only while they are open); a
// single-earthquake figure gets its own data file and batch (standard head and a one-layer map
// page, GMTGENS4) in the earthquake's folder under GMT\INDIVIDUAL\, written and closed here. The
// page's region (margin 2 degrees for the ellipse, 1 for the others) takes in the whole figure,
// and the figure widens the extents of its summary file and of the earthquake's own objects, as
// in GMTGEN3.
// Without epicentre nothing is drawn; without azimuth only the ellipse and the scaled circle. A
// missing value (above 998) switches its figures off, as does a magnitude error outside
// 0 <= s < 9.9 for the scaled figure (the scaled size cannot be computed).
//
// Records: the ErrorEllipseRecord (36 TAB-separated fields; the scaled length and width fields
// hold 999 in an ellipse record) and polygon segments ("> " + date text, " lon lat" rows, "> ").
// A file that cannot be opened throws FileUnitError.

namespace quelt {

struct RunContext;
struct ExportWorkArea;

void GMTGEN3ER(RunContext& ctx, ExportWorkArea& work, int errorKind);

}  // namespace quelt
