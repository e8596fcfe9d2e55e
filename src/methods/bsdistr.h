#pragma once
// Summaries of the values that one quantity took over the bootstrap samples.
//
// BSDISTR keeps the values strictly below `limit`. When none is kept the count is 1 and the kept
// sample is the fill value alone (share 0). Only when the kept values are at least 25% of n
// (truncated percentage) is their mean computed, and their sample standard deviation when that
// mean is at most 998; both are 999 otherwise. When the standard deviation exists, both listing
// switches are set and the listing unit is positive, the kept values are listed, one record each
// in input order, in a per-earthquake ".xls" file named by MIGENS.
//
// BSERROR keeps the values strictly between `lower` and `upper` and stores their mean and sample
// standard deviation into slot `slot` (0 to 7) of two arrays; with none kept the fill value
// stands alone (count 1, standard deviation 999). No minimum share, no listing.

#include <span>
#include <string>
#include <string_view>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

// Where and how BSDISTR lists the kept values (record: value F10.5, TAB, running number I5, TAB,
// the 40-character file-name-safe locality).
struct ReplicateListing {
  bool advancedMode = false;          // first switch
  bool secondaryBootstrap = false;    // second switch
  std::string_view outputPath;        // ends with '\'
  std::string_view histogramFolder;   // folder below the output path, ends with '\'
  bool makeFolders = true;            // create the earthquake's sub-folder first
  std::string_view localityFileName;  // 40 characters, file-name safe
  int localityLength = 0;
  std::string_view namePrefix;        // 12 characters each, e.g. "H_", "epi_lat_", "bst_"
  std::string_view quantityPiece;
  std::string_view kindPiece;
  std::string_view methodTag;         // 3 characters, e.g. "m2_"
  std::string_view year;              // 4, 2 and 2 characters
  std::string_view month;
  std::string_view day;
  int listingUnit = 0;                // 0 or less: no listing
};

struct ReplicateSummary {
  int count = 0;         // values kept (1 when none: the fill value stands in)
  double mean = kMissing;
  double spread = kMissing;
};

// `fileName` receives the listing's name when one is written (otherwise it is left as it is).
// A listing file that cannot be opened is skipped; the summary is returned all the same.
void BSDISTR(const ReplicateListing& listing, int n, std::span<const double> values, double limit,
             double fill, ReplicateSummary& summary, std::string& fileName, FileUnits& units);

void BSERROR(int n, std::span<const double> values, double lower, double upper, double fill,
             int& count, int slot, std::span<double> means, std::span<double> stds);

}  // namespace quelt
