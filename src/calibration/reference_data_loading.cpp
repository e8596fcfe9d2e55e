/*
 * Runs the readers of the reference files in a fixed order: zones, hypocentre list, merged
 * catalogue. Each reader hands back a ReferenceFileRead, which mustRead either passes on or turns
 * into the end of the run. The two catalogue readers write into the same ReferenceCatalogue, so
 * the order decides whose values remain. Their record counts then feed the notice about replaced
 * records.
 */
#include "calibration/reference_data_loading.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calibration/initreg_mod.h"
#include "calibration/reference_catalogue.h"
#include "calibration/reference_files.h"
#include "calibration/strhyp.h"
#include "calibration/strhyp2.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/unit_io.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {
namespace {

// Passes the result through, so a reader call can be wrapped in place. The open error is tested
// first because a fault describes a file that did open.
ReferenceFileRead mustRead(RunContext& ctx, ReferenceFileRead read) {
  if (read.openError != 0) stopOnFile(ctx, read.path, read.openError);
  if (!read.fault.empty()) stopOnUnreadableFile(ctx, read.path, read.fault);
  return read;
}

// "Record 3" or "Records 3 to 5".
std::string recordRange(int first, int last) {
  if (first == last) return "Record " + std::to_string(first);
  return "Records " + std::to_string(first) + " to " + std::to_string(last);
}

// The merged catalogue fills the storage from record 1 again, over the records of the list.
std::vector<std::string> overlayNotice(const ReferenceFileRead& list, const ReferenceFileRead& merged) {
  const std::string listName = quotedFileName(list.path);
  const std::string mergedName = quotedFileName(merged.path);
  std::vector<std::string> lines{"HYPO and CPTI cards together: " + mergedName + " is loaded over " +
                                 listName + " from record 1"};
  // The shorter of the two files limits the overlap. With 5 list records and 3 merged ones,
  // records 1 to 3 are replaced and records 4 to 5 stay; with no merged records the sentence about
  // replacement is dropped.
  const int replaced = std::min(list.records, merged.records);
  if (replaced > 0) {
    lines.push_back(recordRange(1, replaced) + " of " + listName + (replaced == 1 ? " is" : " are") +
                    " replaced (the tag, and the columns a merged line lacks, stay)");
  }
  if (list.records > merged.records) {
    // Exactly one record is left over, for example 4 against 3, which gives "Record 4 stays" in
    // the singular.
    const bool one = list.records == merged.records + 1;
    lines.push_back(recordRange(merged.records + 1, list.records) + (one ? " stays" : " stay") + " from " +
                    listName + ", but the source list holds only the sources of " + mergedName);
  } else {
    lines.push_back("The source list holds only the sources of " + mergedName);
  }
  return lines;
}

}  // namespace

std::vector<std::string> catalogueCopyFiles(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  std::vector<std::string> files;
  // These conditions repeat the ones under which loadReferenceData calls the catalogue readers. A
  // change to either function has to be made in the other, or the names returned no longer match
  // the copies written.
  if (!run.resumeSwitches[kResumeM]) return files;
  const std::string folder = inputFolderPath(ctx);
  if (run.catalogueOptions[kCatalogueHypo]) files.push_back(folder + std::string(kHypocentreListCopyName));
  if (run.catalogueOptions[kCatalogueCpti]) files.push_back(folder + std::string(kMergedCatalogueCopyName));
  return files;
}

void loadReferenceData(RunContext& ctx, ReferenceCatalogue& catalogue) {
  const RunParameters& run = ctx.params;
  const int outfull = run.unitWords.outfull;
  // The zones come first because both catalogue readers receive ctx.zones, and STRHYP uses them to
  // set the at-sea flag of each record it stores. Loading them later would leave those flags
  // computed from an unfilled table.
  if (ctx.folders.polyOption) mustRead(ctx, INITREG_MOD(ctx.zones, ctx.units, ctx.console, outfull));
  const bool list = run.catalogueOptions[kCatalogueHypo];
  const bool merged = run.catalogueOptions[kCatalogueCpti];
  const auto notice = [&ctx, outfull](const std::string& line) {
    ctx.console.list(line);
    ctx.units.writeList(outfull, line);
  };
  const std::string folder = inputFolderPath(ctx);
  // The POLY zones are already loaded at this point, so the switch holds back the catalogues but
  // not the polygons.
  if (!run.resumeSwitches[kResumeM]) {
    if (list)
      notice("HYPO card without RESUMEM: " + quotedFileName(folder + std::string(kHypocentreListName)) +
             " is not loaded");
    if (merged)
      notice("CPTI card without RESUMEM: " + quotedFileName(folder + std::string(kMergedCatalogueName)) +
             " is not loaded");
    return;
  }
  // Stays at its defaults without the HYPO card; the overlay notice is then never built, so its
  // empty path and zero count are not used.
  ReferenceFileRead listRead;
  if (list) listRead = mustRead(ctx, STRHYP(catalogue, ctx.zones, folder, ctx.units, ctx.console, outfull));
  if (!merged) return;
  const ReferenceFileRead mergedRead =
      mustRead(ctx, STRHYP2(catalogue, ctx.zones, folder, ctx.units, ctx.console, outfull));
  if (!list) return;
  // The notice waits until both reads have succeeded, since it needs the final record count of
  // each file.
  for (const std::string& line : overlayNotice(listRead, mergedRead)) notice(line);
}

}  // namespace quelt
