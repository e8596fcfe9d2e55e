#pragma once
// Epicentre statistics of the bootstrap samples and the bootstrap density list.
//
// Limits: the smallest and largest sample latitude and longitude among the values present (either
// sign; magnitude below 998), longitudes taken relative to the first sample's so that samples on
// both sides of the 180th meridian stay together. When the two spans differ by more than 4 degrees
// the smaller one is widened on each side by INT(larger span) / 2; the widened limits are the
// plotted limits of the epicentre and density pages. A cell grid over whole-degree limits (each widened by K
// = INT(5% of the span before widening) degrees, latitudes no further than the poles; 50 cells along the
// shorter side, rows and columns of the row
// height and the column width from the lower limits) counts the samples of each cell, a sample being placed
// when its latitude or its longitude is valid and it lies in the cell (edges lower + i x step, the
// lower one included). The density list (HISTOGRAM folder, "H_epi_bst_" + method tag + date +
// ".xls", kDensityListUnit) has one tab-separated line per occupied cell, rows from the bottom, columns
// from the left: longitude (F13.8, which holds every longitude from -999 to 9999 degrees: west of
// 100 W a longitude needs the 13th column) and latitude (F12.8) of the cell centre, percent of the fullest
// cell and percent of all samples (F8.3), the count, the number of samples and the largest count (I5), each
// field followed by a TAB. Every sample that no cell takes gets three console lines ("!!" with its
// number, F and its longitude and latitude; "Lla" and "Llo" with the grid limits).
//
// Without any valid sample latitude or longitude nothing is made (no limits, no list) and the
// epicentre and density pages are left out; a grid of more than 5,001 rows or columns keeps its
// first 5,001 (the cells beyond take no sample).

namespace quelt {

struct PageCall;

// Returns true when the statistics and the list were made (PageState::epicentreStatistics).
bool writeEpicentreStatistics(PageCall& call);

}  // namespace quelt
