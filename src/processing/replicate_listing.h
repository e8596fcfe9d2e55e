#pragma once
// The per-earthquake listing of the bootstrap replicates of one quantity that BSDISTR kept: a
// ".xls" file for spreadsheets, named and opened by MIGENS, with one record per kept value in
// input order (value F10.5, TAB, running number I5, TAB, the 40-character file-name-safe
// locality).

#include <string>
#include <string_view>
#include <vector>

#include "methods/bsdistr.h"

namespace quelt {

class FileUnits;

// Where and when the kept values are listed.
struct ReplicateListing {
  bool advancedMode = false;          // first switch
  bool secondaryBootstrap = false;    // second switch
  std::string_view outputPath;        // ends with '\'
  std::string_view histogramFolder;   // folder below the output path, ends with '\'
  bool makeFolders = true;            // create the earthquake's sub-folder first
  std::string_view localityFileName;  // 40 characters, file-name safe
  int localityLength = 0;
  std::string_view namePrefix;  // 12 characters each, e.g. "H_", "epi_lat_", "bst_"
  std::string_view quantityPiece;
  std::string_view kindPiece;
  std::string_view methodTag;  // 3 characters, e.g. "m2_"
  std::string_view year;       // 4, 2 and 2 characters
  std::string_view month;
  std::string_view day;
  int listingUnit = 0;  // 0 or less: no listing
};

// Whether listings are written at all: both switches set.
bool listsReplicates(const ReplicateListing& listing);

// The path of the listing file (MIGENS's, platform/migens.h), whether or not it is written; and
// that path below the output path (the histogram folder, the earthquake's sub-folder and the name).
std::string replicateListingPath(const ReplicateListing& listing);
std::string replicateListingName(const ReplicateListing& listing);

// Lists the kept values of `summary` when it has a standard deviation (at most 998), both
// switches are set and the listing unit is positive; otherwise writes nothing. `fileName`
// receives the listing's name when one is written (otherwise it is left as it is). A listing file
// that cannot be opened throws FileUnitError naming it (a file in the way of the earthquake's
// folder, ...): the run cannot go on. Returns the lines written, -1 when no listing is written.
long long writeReplicateListing(const ReplicateListing& listing, const ReplicateSummary& summary,
                                std::string& fileName, FileUnits& units);

// The values of the listing at `path` as it holds them (read on `unit`, then closed): what a page
// that draws the listing gets from it. Empty when the file cannot be opened; a record whose value
// does not read is passed over.
std::vector<double> readReplicateListing(FileUnits& units, int unit, std::string_view path);

}  // namespace quelt
