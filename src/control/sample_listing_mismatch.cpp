#include "control/sample_listing_mismatch.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "control/output_tree.h"
#include "platform/path_entry.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "run/run_context.h"

namespace quelt {

TableShortfall sampleListingMismatch(const RunContext& ctx, const ProcessingPoint& point) {
  FolderBelow outputFolder(outputFolderHost(ctx));
  // A listing written twice holds what it was written with the last time: each is looked at once,
  // in the order written.
  std::map<std::string_view, std::size_t> lastWritten;
  for (std::size_t k = 0; k < point.listings.size(); ++k) lastWritten[point.listings[k].name] = k;
  for (std::size_t k = 0; k < point.listings.size(); ++k) {
    const TableLines& listing = point.listings[k];
    if (lastWritten[listing.name] != k) continue;
    const std::string path =
        std::string(ctx.params.outputPath.head(ctx.params.outputPathLength)) + listing.name;
    const std::string file = "File \"" + shownPath(path) + "\"";
    const std::string onlyAsWritten =
        ": a listing of bootstrap samples is read only as the file the run wrote";
    // Read only below the output folder, never through a link, never waiting on a FIFO or a device.
    const std::filesystem::path host = resolvePath(path, ctx.units.workingFolder());
    const bool below = outputFolder.holds(host);
    std::error_code ec;
    if (!below && std::filesystem::exists(host.parent_path(), ec)) {
      return {path, file + " is reached through a symbolic link out of the output folder" + onlyAsWritten};
    }
    // (A folder of the path that is not there: the listing is missing.)
    const RegularFileText read = below ? readRegularFile(host) : RegularFileText();
    switch (read.kind) {
      case RegularFileText::Kind::regular:
        break;
      case RegularFileText::Kind::missing:
        if (listing.lines > 0) return keptLinesMismatch(path, 0, listing.lines, point);
        return {path, file + " is missing: " + writtenBeforePoint(point, 0) + " lines to it"};
      case RegularFileText::Kind::link:
        return {path, file + ": " + standsInItsPlace(read.entry, false) + onlyAsWritten};
      case RegularFileText::Kind::folder:
      case RegularFileText::Kind::notRegular:
        return {path, file + ": " + standsInItsPlace(read.entry) + onlyAsWritten};
      case RegularFileText::Kind::unreadable:
        return {path, unableToOpenMessage(path, read.error, ctx.units.workingFolder())};
    }
    const std::string_view text = read.text;
    const bool ended = text.empty() || text.back() == '\n';
    const long long lines = std::count(text.begin(), text.end(), '\n') + (ended ? 0 : 1);
    TableShortfall mismatch = keptLinesMismatch(path, lines, listing.lines, point);
    if (mismatch.why.empty() && !ended) mismatch = lineEndLost(path, lines);
    if (!mismatch.why.empty()) return mismatch;
  }
  return {};
}

}  // namespace quelt
