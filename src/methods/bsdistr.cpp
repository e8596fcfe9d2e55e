#include "methods/bsdistr.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/migens.h"
#include "methods/trimn.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

const Format kListingFormat("(F10.5,A,I5,A,A)");

// Values kept by `keep`, in input order; the fill value alone when none is kept. The work array
// always has room for the fill value, also when n is 0.
template <class Keep>
std::vector<double> compact(int n, std::span<const double> values, double fill, Keep keep,
                            int& kept) {
  const int count = std::clamp(n, 0, static_cast<int>(values.size()));
  std::vector<double> work(std::max(count, 1), kMissing);
  kept = 0;
  for (int i = 0; i < count; ++i) {
    if (keep(values[i])) work[kept++] = values[i];
  }
  if (kept == 0) work[0] = fill;
  return work;
}

}  // namespace

void BSDISTR(const ReplicateListing& listing, int n, std::span<const double> values, double limit,
             double fill, ReplicateSummary& summary, std::string& fileName, FileUnits& units) {
  summary.mean = kMissing;
  summary.spread = kMissing;
  const bool wanted = listing.advancedMode && listing.secondaryBootstrap;

  auto below = [limit](double v) { return v < limit; };
  int m = 0;
  const std::vector<double> work = compact(n, values, fill, below, m);
  int share = 0;
  if (m == 0) {
    m = 1;
  } else {
    share = (100 * m) / n;
  }
  summary.count = m;
  if (share >= 25) {
    summary.mean = MEAN(m, work);
    if (summary.mean <= kPresentLimit) summary.spread = STD(m, summary.mean, work);
  }
  if (summary.spread > kPresentLimit || !(wanted && listing.listingUnit > 0)) return;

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
  if (MIGENS(parts, fileName, listing.listingUnit, units) != 0) return;

  std::string locality(listing.localityFileName.substr(0, std::min<std::size_t>(40, listing.localityFileName.size())));
  locality.resize(40, ' ');
  const int count = std::clamp(n, 0, static_cast<int>(values.size()));
  int number = 0;
  for (int i = 0; i < count; ++i) {
    if (!(values[i] < limit)) continue;
    ++number;
    units.write(listing.listingUnit, kListingFormat, values[i], "\t", number, "\t", locality);
  }
  units.close(listing.listingUnit);
  summary.count = number;
}

void BSERROR(int n, std::span<const double> values, double lower, double upper, double fill,
             int& count, int slot, std::span<double> means, std::span<double> stds) {
  assert(slot >= 0 && slot < static_cast<int>(means.size()) && slot < static_cast<int>(stds.size()));
  auto inside = [lower, upper](double v) { return lower < v && v < upper; };
  int m = 0;
  const std::vector<double> work = compact(n, values, fill, inside, m);
  if (m == 0) m = 1;
  count = m;
  means[slot] = MEAN(m, work);
  stds[slot] = STD(m, means[slot], work);
}

}  // namespace quelt
