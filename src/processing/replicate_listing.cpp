/*
 * Writes the kept bootstrap values of one quantity to a text file and reads such a file back. One
 * helper turns the listing description into file name parts, so the path, the short name and the
 * file opened for writing agree. Writer and reader also share one record format, and each closes
 * its unit when done.
 */
#include "processing/replicate_listing.h"

#include <algorithm>

#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/migens.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

// Values are stored with five decimals, so 12.3456789 comes back from the reader as 12.34568.
const Format kListingFormat("(F10.5,A,I5,A,A)");

PerEventFileName partsOf(const ReplicateListing& listing) {
  PerEventFileName parts;
  parts.firstFolder = listing.outputPath;
  parts.secondFolder = listing.histogramFolder;
  parts.createFolder = listing.makeFolders;
  parts.year = listing.year;
  parts.month = listing.month;
  parts.day = listing.day;
  parts.locality = listing.localityFileName;
  parts.localityLength = listing.localityLength;
  parts.prefix1 = listing.namePrefix;
  parts.prefix2 = listing.quantityPiece;
  parts.prefix3 = listing.kindPiece;
  parts.methodTag = listing.methodTag;
  parts.extension = "xls";
  parts.onFailure = OpenFailure::stop;
  return parts;
}

}  // namespace

// The unit number is not tested here, so true does not yet mean that a file gets written.
bool listsReplicates(const ReplicateListing& listing) {
  return listing.advancedMode && listing.secondaryBootstrap;
}

std::string replicateListingPath(const ReplicateListing& listing) {
  return perEventFilePath(partsOf(listing));
}

std::string replicateListingName(const ReplicateListing& listing) {
  PerEventFileName parts = partsOf(listing);
  // Emptying the first folder drops the output path and leaves the other parts as they were.
  parts.firstFolder = {};
  return perEventFilePath(parts);
}

long long writeReplicateListing(const ReplicateListing& listing, const ReplicateSummary& summary,
                                std::string& fileName, FileUnits& units) {
  if (summary.spread > kPresentLimit || !(listsReplicates(listing) && listing.listingUnit > 0)) return -1;
  // Has to precede the writes: it opens the unit and fills fileName.
  MIGENS(partsOf(listing), fileName, listing.listingUnit, units);

  std::string locality(
      listing.localityFileName.substr(0, std::min<std::size_t>(40, listing.localityFileName.size())));
  // Pads short names with blanks to a fixed width: a 4-character name gets 36.
  locality.resize(40, ' ');
  int number = 0;
  for (const double value : summary.kept) {
    ++number;
    units.write(listing.listingUnit, kListingFormat, value, "\t", number, "\t", locality);
  }
  units.close(listing.listingUnit);
  return number;
}

std::vector<double> readReplicateListing(FileUnits& units, int unit, std::string_view path) {
  std::vector<double> values;
  // The caller gets the same empty result for a file that does not open as for one without
  // readable values.
  if (units.open(unit, path, OpenStatus::Old) != 0) return values;
  std::string line;
  while (units.readLine(unit, line)) {
    double value = 0.0;
    // Only the leading value is requested; the running number and locality are ignored.
    if (readRecord(kListingFormat, line, value) != ReadStatus::error) values.push_back(value);
  }
  units.close(unit);
  return values;
}

}  // namespace quelt
