#pragma once
// GMTGEN3: the GMT output of one earthquake block of one location method. It appends the block's
// rows to the open summary data files of the method ("epi_" epicentre records, "box_" box polygons,
// "cir_" circle records, "azi_" azimuth lines, "azc_" circle records) and writes per-earthquake
// data files (".gmt") and page batches (".bat") in the earthquake's sub-folder of
// GMT\INDIVIDUAL\ (GMT\INDIVIDUAL\BOOTSTRAP\ for bootstrap results), as digits 1 to 7 of the
// block's GMT (plain) or BGMT (bootstrap) card say:
//   1 summary epicentres   2 summary boxes / circles   3 summary azimuths / circles
//   4 "ep_" files          5 "bx_" batch with "bx_" / "ci_" data   6 "az_" batch with "az_" / "ac_"
//   7 "qt_" intensity points with their page, and the "PQ_" class-layer batch (plain results only)
//
// Records written here: an intensity-point row (blank, longitude, TAB, latitude, TAB, intensity,
// TAB, name); a polygon or line ("> " and the date-time text, one " lon lat" row per vertex,
// "> "). Epicentre and circle records come from WRGMT1 and WRGMT2; the map pages from the page
// writers (GMTGENS4, GMTGENS5, GMTGENS4PQ, ADDPLOTPQ, GMTCLOSEPQ) after the batch head (GMTEEBM).
// An earthquake without epicentre gets no epicentre, box or azimuth output; one without azimuth
// gets circles (direction 0, both axes half the box length) in place of boxes and azimuth lines,
// and its box corners are replaced by those of BOXPLANE.
//
// Plain results open and close their files within the call. Bootstrap results open their
// per-earthquake files at the first sample block that has an epicentre (with the BGMT card) and
// close the data files at the block whose sampleNumber equals the earthquake's number of samples;
// the batches are complete when they are opened.
//
// Page regions: the epicentre with a margin of 1 degree (map_region.h), widened to what the page's
// data files draw: the box or its circle, the azimuth line; for bootstrap results every sample of
// the earthquake (the work area's sampleEpicentres and sampleObjects, set by the export driver
// from the copy of the earthquake's blocks). Each record also widens the extent of its summary file
// (the summary pages' regions) and, for plain results, the earthquake's own extent (the density
// page and the regional map).
//
// It rewrites the block's date-time text and sets prefix 1 ("F_" or "Bootstrap_") of the name
// pieces; a file that cannot be opened throws FileUnitError.

namespace quelt {

struct RunContext;
struct ExportWorkArea;

void GMTGEN3(RunContext& ctx, ExportWorkArea& work, bool bootstrapKind);

}  // namespace quelt
