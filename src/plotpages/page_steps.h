#pragma once
// The steps of the bootstrap page writer (WRITEGMTOUT), in the order it runs them for one
// earthquake. Each writes its lines to the batch it names; the PageCall carries what a step makes
// for a later one.

#include <string>
#include <string_view>
#include <vector>

#include "plotpages/page_batch.h"

namespace quelt {

struct PageCall;
struct PageState;

// Epicentre histogram page: longitude and latitude histograms in four rows of bin widths 0.0025,
// 0.005, 0.01 and 0.02 degrees (needs the epicentre statistics).
void writeEpicentrePage(PageCall& call);

// Rose file and azimuth page: histograms and rose diagrams at 1, 2, 5 and 10 degrees.
void writeAzimuthPage(PageCall& call);

// Magnitude and depth pages: eight histogram frames each.
void writeMagnitudePage(PageCall& call);
void writeDepthPage(PageCall& call);

// Density page: set-up (region, names, head, palettes, grid lines), legend, panels and maps. The
// batch stays open for the event plot block and the page end.
PageBatch writeDensityPageSetUp(PageCall& call);
void writeDensityPageLegend(PageCall& call, const PageBatch& batch);
void writeDensityPagePanels(PageCall& call, const PageBatch& batch);
void writeDensityPageMaps(PageCall& call, const PageBatch& batch);
void writeDensityPageEnd(PageCall& call, const PageBatch& batch);
// The region of the density map and of its grid, "w/e/s/n" with each bound F6.2 and blank-free.
std::string densityRegionText(const PageState& state);
// The lines that grid the earthquake's density list over that region, with the projection option
// `projection` for triangulate: xyz2grd, grdgradient and surface as comment lines, then triangulate.
// Each grid's step is the finest that keeps it within kMaxGridNodes (gridLayout): 0.01 and
// 0.001 degrees over the region of an ordinary earthquake. A coarser step widened the region of the
// page to a whole number of it when the page was set up.
std::vector<std::string> densityGridLines(const PageCall& call, std::string_view projection);

// The event plot block into `unit`: pass 1 the density page, pass 2 the method's regional map.
void writeEventPlotBlock(PageCall& call, int pass, int unit);

// Service blocks and the end-of-event reset.
void writeSectorOutlines(PageCall& call);
void writeColouredEventBox(PageCall& call, bool withColour);
void resetEventValues(PageCall& call);

}  // namespace quelt
