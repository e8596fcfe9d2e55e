#pragma once
// The map pages of a run's batch files read as GMT would draw them: every region a GMT line gives
// (-R with its bounds, or a %name% that a "set" line of a called batch defines), and every point
// that a psxy or psxyz line of a geographic (-JM) page draws from a data file or from a scratch
// file that echo lines of the batch wrote: the vertices of polygons and the positions of symbols.
// A point lies inside when its latitude is within the south and north bounds and its longitude,
// or the longitude a whole number of turns away, within the west and east bounds.
//
// A batch is read from its first line; "call" lines of batches the run wrote are followed (the
// regional map calls SETTING.BAT and its service batches). Names beginning with ".\" are taken from
// the folder the program ran in, other names from the batch's own folder. A batch whose lines draw
// without a region of their own (the service batches, the layer batches of intensity points) is
// only checked through the batch that calls it.

#include <filesystem>
#include <string>
#include <vector>

namespace quelt::test {

struct PageRegionReport {
  int regions = 0;  // geographic regions given by -R
  int points = 0;   // points checked against a region
  // A point outside the region of its page, or a -R whose bounds do not read as numbers: batch,
  // line number, the data file and the point or the option.
  std::vector<std::string> faults;
  // The batches (relative to the run folder, "/" separators) in which a point was checked.
  std::vector<std::string> drawingBatches;
};

PageRegionReport checkPageRegions(const std::filesystem::path& runFolder);

}  // namespace quelt::test
