#pragma once
// ExportWorkArea: storage that the main program owns only to lend it to OUTPLOTS for the run: the
// values of the earthquake block last read back, the folders and name pieces of the plot trees,
// the method styles and palettes of the GMT pass, the page names of the bootstrap plot pages and
// what the per-earthquake writers keep from one block of an earthquake to the next. The main
// program never reads or writes it; it starts zeroed (blank texts).
//
// It is large (the bootstrap sample tables of one earthquake): allocate it on the heap.

#include <array>
#include <set>
#include <string>

#include "mapexport/export_event.h"
#include "mapexport/palette_table.h"
#include "mapexport/plot_folders.h"
#include "mapexport/setmigmt.h"
#include "platform/fixed_text.h"
#include "platform/geo_extent.h"

namespace quelt {

// Opening marks of the bootstrap per-earthquake pairs of one earthquake: a pair is opened at the
// first sample block that draws its object and stays open until the earthquake's last sample.
struct PerEventOpenMarks {
  bool epicentre = false;      // "ep_"
  bool box = false;            // "bx_"
  bool circle = false;         // "ci_"
  bool azimuth = false;        // "az_"
  bool azimuthCircle = false;  // "ac_"
};

// What a per-earthquake writer keeps between the blocks of one earthquake: the file-name-safe
// locality (made at the first sample block of the bootstrap results) and the opening marks.
struct PerEventWriterState {
  FixedText<40> cleanedLocality;
  int cleanedLocalityLength = 0;
  PerEventOpenMarks opened;
  // Set by the export driver before an earthquake's bootstrap blocks are read: the next block is
  // the earthquake's first (sample 1, unless its block was lost).
  bool earthquakeStarts = false;
};

inline constexpr int kBootstrapPageNames = 12;

// What the GMT files draw, for the regions of the pages that draw them (a region encloses its
// page's objects, not only the epicentre and its margin).
struct DrawnExtents {
  // The records appended to each summary GMT data file since its set was opened, by result kind
  // (plain 0, bootstrap 1) and element of the summary GMT units (from 0).
  std::array<std::array<GeoExtent, 26>, 2> summary;
  // The objects of the earthquake's per-earthquake "F_" data files (its plain block and error
  // figures), set again at each plain block: the density page and the regional map draw them.
  GeoExtent event;
  // The bootstrap blocks of the earthquake whose samples are being read (the export driver sets
  // them from the copy of the blocks): their epicentres, and their epicentres with their boxes or
  // circles.
  GeoExtent sampleEpicentres;
  GeoExtent sampleObjects;
  // Everything the regional map of any method draws: the run's map extent, widened by each
  // earthquake's event block and coloured box.
  GeoExtent regional;
};

struct ExportWorkArea {
  ExportEvent event;
  ExportSolution finalSolution;  // the earthquake's final block, kept while its samples are read
  PlotFolders plotFolders;
  ExportNames names;
  MethodPlotStyle methodStyle;  // set up for every method at the start of the GMT pass
  PaletteTables palettes;
  std::array<FixedText<300>, kBootstrapPageNames> bootstrapPageNames;  // filled by the page writer
  FixedText<300> regionalPageName;
  // The locality of the earthquake's plain block, kept for the bootstrap pages, with its
  // file-name-safe form and length.
  FixedText<40> savedLocality;
  FixedText<40> savedCleanedLocality;
  int savedCleanedLocalityLength = 0;
  PerEventWriterState mapinfoWriter;  // MIGEN3
  PerEventWriterState gmtWriter;      // GMTGEN3
  // The per-earthquake GMT data files that the run wrote, by the path they were opened with: the
  // event plot layers draw only these.
  std::set<std::string> eventGmtFiles;
  DrawnExtents drawn;
};

}  // namespace quelt
