#pragma once
// The map pages of a run's batch files read as GMT would draw them: every region a GMT line gives
// (-R with its bounds, or a %name% that a "set" line of a called batch defines), and every point
// that a psxy or psxyz line of a geographic (-JM) page draws from a data file or from a scratch
// file that echo lines of the batch wrote: the vertices of polygons and the positions of symbols.
// A point lies inside when its latitude is within the south and north bounds and its longitude,
// or the longitude a whole number of turns away, within the west and east bounds. A point beyond
// the latitudes a Mercator map reaches (88 degrees) cannot be drawn: it counts apart, when the
// region reaches that latitude on its side.
//
// Besides the points, the reader checks what else GMT needs to finish each page:
// - every region given by -R (of a map, a histogram, a rose or a sheet) spans something from west
//   to east and from south to north, and the range of a histogram of latitudes lies within the poles;
// - a Mercator region lies within the latitudes the projection draws (88 south to 88 north, south
//   below north) and spans at most one turn of longitude within the longitudes GMT reads (-360 to
//   360), and a scale bar (-Lf) lies within it;
// - a Mercator map stands on its sheet: its width and its height, w (y(north) - y(south)) / (east -
//   west in radians) with y = ln tan(pi/4 + phi/2), from the origin of the page (the shifts -X, -Y
//   of the layers before it, relative after -O, from the sheet's corner otherwise) stay within the
//   A4 sheet, 21 by 29.7 cm, turned after "gmtset PAGE_ORIENTATION landscape" (a 3-D view counts
//   with the whole height of its plan);
// - no file that a GMT line reads (a data file, a listing, a list, a scratch file of echo lines)
//   and no GMT line holds an asterisk, the mark of a number too wide for its field;
// - every pshistogram panel encloses the values of its file in its bins (-W from the west bound
//   of -R, as GMT lays them) and its tallest bar below the top of its count axis; every psrose
//   panel (-A sectors from north, each row counted again at its direction + 180 with -T) keeps its
//   longest sector within its radius;
// - every grid that a GMT line makes over a region (triangulate, xyz2grd, surface with -R and -I)
//   holds at most a million nodes, which GMT can allocate anywhere, over a region of a whole number
//   of its steps, as GMT 4 requires.
//
// A batch is read from its first line; "call" lines of batches the run wrote are followed (the
// regional map calls SETTING.BAT and its service batches). Names beginning with ".\" are taken from
// the folder the program ran in, other names from the batch's own folder. A batch whose lines draw
// without a region of their own (the service batches, the layer batches of intensity points) is
// only checked through the batch that calls it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quelt::test {

struct PageRegionReport {
  int regions = 0;           // geographic regions given by -R
  int points = 0;            // points checked against a region
  int beyondProjection = 0;  // points beyond the latitudes of their Mercator page
  int maps = 0;              // Mercator maps checked on their sheet
  int histograms = 0;        // pshistogram and psrose panels checked
  int grids = 0;             // grids made over a region, checked for their size
  int dataFiles = 0;         // files read by GMT lines and checked for asterisks
  // A point outside the region of its page, a -R whose bounds do not read as numbers or lie beyond
  // what the projection draws, a map off its sheet, an asterisk, a histogram that cuts its data:
  // batch, line number and what is wrong.
  std::vector<std::string> faults;
  // The batches (relative to the run folder, "/" separators) in which a point was checked.
  std::vector<std::string> drawingBatches;
};

PageRegionReport checkPageRegions(const std::filesystem::path& runFolder);

// The nodes of the grid that a GMT line (its words) makes over its -R region at its -I step, as GMT
// lays them on the bounds and every step between (a part of a step counted whole); 0 when the line
// gives no region of four numbers or no step.
double gridNodesOf(const std::vector<std::string>& words);

// Whether the region of a GMT line that makes a grid (its words) spans a whole number of its -I
// steps from west to east and from south to north, as GMT 4 requires: the bounds and the step read
// as the decimals they are written as, and compared exactly. Empty when the line gives no region of
// four numbers or no step.
std::optional<bool> gridInWholeSteps(const std::vector<std::string>& words);

}  // namespace quelt::test
