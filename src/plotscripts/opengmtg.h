#pragma once
// The summary GMT file set of one method and result kind: eleven families of data files ("gmt")
// with the batch ("bat") that draws them, in GMT\SUMMARY\ (plain results, names "F_...") or
// GMT\SUMMARY\BOOTSTRAP\ (bootstrap results, "Bootstrap_..."). File names: kind prefix + object
// prefix + error prefix + method tag + input stem (plot_names.h).
//
//  # family                           data file(s)          data unit(s)  batch  page
//  1 epicentres                       epi_                  m+1400        m+1410 point, depth-coloured
//  2 boxes                            box_, cir_            m+1420, 1440  m+1430 two layers
//  3 azimuths                         azi_, azc_            m+1450, 1470  m+1460 two layers
//  4 epicentre errors                 epi_err_|erh_         m+1480        m+1490 point
//  5 epicentre bootstrap errors       epi_bst_              m+1570        m+1580 point
//  6 box errors                       box_err_|erh_         m+1500        m+1510 point
//  7 box bootstrap errors             box_bst_              m+1590        m+1600 point
//  8 azimuth errors                   azi_err_|erh_         m+1520        m+1530 point
//  9 azimuth bootstrap errors         azi_bst_              m+1610        m+1620 point
// 10 scaled box and circle errors     box_M_, cir_M_ + err  m+1540, 1560  m+1550 two layers
// 11 scaled box and circle bst errors box_M_, cir_M_ + bst  m+1630, 1650  m+1640 two layers
// (units of the plain results; 1000 more for the bootstrap results; "err_" for method 0, "erh_"
// for the others). The units are read from RunParameters::unitWords.summaryGmt, which the unit
// table of the kind has loaded (element i from 1 is m + 1400 + 10 (i - 1), or m + 2400 + ...).
//
// OPENGMTG: for an enabled method it writes the method tag into the work area's names; with the
// card (switch 0) it opens, for each family whose switch is on, the first data file, the batch and
// the second data file (each emptied), and writes the standard batch head into the batch.
// CLOSEGMTG: for an enabled method with the card, for each family whose switch is on and whose
// batch is open, it writes the family's map page (GMTGEN4 or GMTGEN5, region geoExtent with the
// given margin, widened to what the family's data files drew (ExportWorkArea::drawn, which
// OPENGMTG empties and the per-earthquake writers widen), method symbol and colour; symbol size 0.2 and solid
// pens for plain results, symbol size 0.1, dashed plain pens and dotted error pens for bootstrap results),
// then closes the first data file, the batch and the second data file; then every unit of the set that is
// still open. A family that was never opened gets no page: nothing is written to a unit not open.
// Nor does a family when the run's extent and what the family drew are both empty (a run that read
// no earthquake, or located none): its batch keeps the head alone, as there is no region to map.
//
// `switches` are the twelve switches of the result kind: the card, then families 1 to 11. The
// kind prefix follows `bootstrapKind`; the object and error prefixes of the work area's names
// hold the last family's values afterwards. A file that cannot be opened throws FileUnitError.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quelt {

struct RunContext;
struct RunParameters;
struct ExportWorkArea;

using GmtKindSwitches = std::array<bool, 12>;

// The files that OPENGMTG opens for `method` and the result kind with these switches, in its order
// (program paths, in `summaryFolder` below the output path): a new writer of the summary sets takes
// its names from here, and so do the checks at the start of a run (export/outplots.h).
std::vector<std::string> gmtSummaryFiles(const RunParameters& run, std::string_view summaryFolder, int method,
                                         bool bootstrapKind, const GmtKindSwitches& switches);

void OPENGMTG(RunContext& ctx, ExportWorkArea& work, int method, bool bootstrapKind,
              const GmtKindSwitches& switches);
// pageMargin: degrees added around geoExtent (the driver passes 1.0).
void CLOSEGMTG(RunContext& ctx, ExportWorkArea& work, int method, bool bootstrapKind,
               const GmtKindSwitches& switches, double pageMargin);

}  // namespace quelt
