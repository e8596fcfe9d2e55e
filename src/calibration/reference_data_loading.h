#pragma once
// The reference data loaded before the batch: the zone polygons and the reference catalogues that
// the cards ask for, read by their readers (calibration/reference_files.h) in their order.

#include <string>
#include <vector>

namespace quelt {

struct ReferenceCatalogue;
struct RunContext;

// Before the batch: the zone polygons with the POLY card, then with RESUMEM the hypocentre list
// (HYPO) and the merged catalogue (CPTI). A file that cannot be opened ends the run: its name and
// the system's reason on the console and in "outfull.dat", and the exit status of a file error; so
// does a file that begins with the byte-order mark of UTF-16, named with the mark and how to save
// the file.
// With both HYPO and CPTI the merged catalogue is loaded over the hypocentre list from record 1:
// a notice on the console and in "outfull.dat" says which records it replaces. A HYPO or CPTI card
// without RESUMEM loads nothing, and a notice says so.
void loadReferenceData(RunContext& ctx, ReferenceCatalogue& catalogue);

// The copies of the catalogues that loadReferenceData has their readers write in the input folder
// (program paths): with RESUMEM, "merge2_test.prn" with HYPO and "MERGE_CPTIe_test.txt" with CPTI.
// A copy that cannot be opened is passed over with a remark.
std::vector<std::string> catalogueCopyFiles(const RunContext& ctx);

}  // namespace quelt
