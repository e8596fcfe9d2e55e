/*
 * Builds the names of the files an earthquake can produce: the listings of its bootstrap
 * replicates and its individual intensity files. earthquakeNames makes a folder name and a minute
 * name from the event texts, and the path functions join these with folders, method tags and name
 * pieces. earthquakeFiles gathers the whole set by walking the methods that run, while
 * isSampleListingName works backwards and tells whether a given name is one of the listings. The
 * set is right only as long as the code that writes the files forms its names in the same way.
 */
#include "processing/earthquake_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "run/event_names.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// Both the file set and the name check walk this table, so a quantity that is listed but not
// entered here would be unknown to them.
constexpr std::array<std::string_view, 5> kListedQuantities = {
    kLatitudeListing, kLongitudeListing, kDepthListing, kMagnitudeListing, kAzimuthListing};
constexpr std::array<std::string_view, 2> kIntensityDistanceStems = {kSelectedPointsStem, kRingsStem};

// Removes trailing blanks only; leading and inner ones stay, and an all-blank text becomes empty.
std::string trimmed(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string outputPathOf(const RunParameters& run) {
  // The stored length is held to 0 to 200 before it is used, so a bad value cannot reach past the
  // path text.
  return trimmed(run.outputPath.head(std::clamp(run.outputPathLength, 0, 200)));
}

std::string individualFilePath(const RunContext& ctx, std::string_view folder, const EarthquakeNames& names,
                               std::string_view piece, std::string_view tail) {
  // Only the folder is trimmed here, and no separator is added after it, so the folder text must
  // bring its own. With piece "m2_" and tail "MDPs.dat" the name ends in "_m2_MDPs.dat" after the
  // minute name.
  return outputPathOf(ctx.params) + trimmed(folder) + names.minute + "_" + std::string(piece) +
         std::string(tail);
}

std::string_view individualFolderText(const RunContext& ctx, IndividualFolder folder) {
  return ctx.folders.individualFolders[static_cast<std::size_t>(folder)].text.view();
}

// The paths of an intensity-point file and of an intensity-distance file in `folder`.
std::string intensityPointPathIn(const RunContext& ctx, std::string_view folder, const EarthquakeNames& names,
                                 std::string_view piece) {
  return individualFilePath(ctx, folder, names, piece, "MDPs.dat");
}

std::string intensityDistancePathIn(const RunContext& ctx, std::string_view folder,
                                    const EarthquakeNames& names, std::string_view centre,
                                    std::string_view stem) {
  return individualFilePath(ctx, folder, names, centre, std::string(stem) + ".dat");
}

// The date texts and the locality of the folder name year_month_day_locality (the year in 4
// characters, the month and day in 2).
ListingEarthquake listingEarthquake(std::string_view folder) {
  // Year, month and day with an underscore after each take 4 + 1 + 2 + 1 + 2 + 1 = 11 characters,
  // so the locality starts at 11. A shorter name gives an empty result, which callers recognise by
  // its empty year.
  constexpr std::size_t kLocality = 11;
  if (folder.size() < kLocality) return {};
  const std::string_view locality = folder.substr(kLocality);
  return {folder.substr(0, 4), folder.substr(5, 2), folder.substr(8, 2), locality,
          static_cast<int>(locality.size())};
}

}  // namespace

EarthquakeNames earthquakeNames(const EventWork& event) {
  const std::string date = event.yearText + "_" + event.monthText + "_" + event.dayText + "_";
  // The length is limited twice: to 0 to 40 here, then to the actual size of the text, so a stored
  // length larger than the text does no harm.
  const auto length = static_cast<std::size_t>(std::clamp(event.localityFileNameLength, 0, 40));
  return {date + event.localityFileName.substr(0, std::min(length, event.localityFileName.size())),
          date + event.hourText + "_" + event.minuteText + event.minuteTagSuffix};
}

bool methodPassRuns(const RunParameters& run, int m) {
  // Method 0 runs whatever the switches say. The range test comes before the table is read, so an
  // m outside it gives false and not a read out of bounds.
  return m == 0 || (m > 0 && m < kMethodCount && run.methodEnabled[static_cast<std::size_t>(m)]);
}

std::string methodTag(int m) { return "m" + std::to_string(m) + "_"; }

ReplicateListing replicateListing(const RunContext& ctx, const ListingEarthquake& earthquake,
                                  std::string_view quantity, std::string_view tag) {
  const RunParameters& run = ctx.params;
  ReplicateListing listing;
  // The listings are the data of the bootstrap pages (GMT with SECBTSTRP), which draw them whoever
  // runs the program; the administrator's cards list them without the pages too.
  listing.advancedMode = run.advancedMode || run.gmtSwitches[0];
  listing.secondaryBootstrap = run.secondaryBootstrap;
  listing.outputPath = run.outputPath.view();
  listing.histogramFolder = ctx.folders.histogramFolder.text.view();
  listing.makeFolders = true;
  listing.localityFileName = earthquake.locality;
  listing.localityLength = earthquake.localityLength;
  listing.namePrefix = "H_";
  listing.quantityPiece = quantity;
  listing.kindPiece = "bst_";
  listing.methodTag = tag;
  listing.year = earthquake.year;
  listing.month = earthquake.month;
  listing.day = earthquake.day;
  return listing;
}

// The earthquake is taken from the folder part of the name, then every listing name this run could
// form for it is built and compared. A name for a method that does not run is therefore not
// recognised.
bool isSampleListingName(const RunContext& ctx, std::string_view name) {
  const std::string histogram = trimmed(ctx.folders.histogramFolder.text.view());
  if (!name.starts_with(histogram)) return false;
  const std::string_view rest = name.substr(histogram.size());
  const std::string_view folder = rest.substr(0, rest.find('\\'));
  // Without a backslash the folder piece is the whole rest, so equal sizes mean that no event
  // folder precedes a file name.
  if (folder.size() == rest.size() || !isEventFolderName(folder)) return false;
  const ListingEarthquake earthquake = listingEarthquake(folder);
  if (earthquake.year.empty()) return false;
  for (int m = 0; m < kMethodCount; ++m) {
    if (!methodPassRuns(ctx.params, m)) continue;
    for (std::string_view quantity : kListedQuantities) {
      if (replicateListingName(replicateListing(ctx, earthquake, quantity, methodTag(m))) == name)
        return true;
    }
  }
  return false;
}

std::string intensityPointPath(const RunContext& ctx, const EarthquakeNames& names, std::string_view piece) {
  return intensityPointPathIn(ctx, individualFolderText(ctx, kPqIndividualFolder), names, piece);
}

std::string intensityDistancePath(const RunContext& ctx, const EarthquakeNames& names,
                                  std::string_view centre, std::string_view stem) {
  return intensityDistancePathIn(ctx, individualFolderText(ctx, kDisintIndividualFolder), names, centre,
                                 stem);
}

bool listsSampleReplicates(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  // Asked with an empty earthquake, the first quantity and method 0: these stand in for all the
  // listings, whose switches are the same whatever the quantity or method.
  return run.bootstrapEnabled &&
         listsReplicates(replicateListing(ctx, {}, kListedQuantities[0], methodTag(0)));
}

EarthquakeFiles earthquakeFiles(const RunContext& ctx, const EarthquakeNames& names) {
  const RunParameters& run = ctx.params;
  EarthquakeFiles out;
  if (names.empty()) return out;
  const ListingEarthquake earthquake = listingEarthquake(names.folder);
  if (listsSampleReplicates(ctx) && !earthquake.year.empty()) {
    for (int m = 0; m < kMethodCount; ++m) {
      if (!methodPassRuns(run, m)) continue;
      for (std::string_view quantity : kListedQuantities) {
        // The text made by methodTag lives to the end of this statement, which covers its use in
        // the path; a listing kept for later should not rely on it.
        out.files.push_back(replicateListingPath(replicateListing(ctx, earthquake, quantity, methodTag(m))));
      }
    }
    // The list cannot be empty here: method 0 always runs and adds one path per quantity. The
    // folder includes its closing backslash; a path without one would give an empty folder.
    const std::string& first = out.files.front();
    out.listingFolder = first.substr(0, first.find_last_of('\\') + 1);
  }
  for (std::string& file : individualFiles(ctx, names)) out.files.push_back(std::move(file));
  return out;
}

// For each kind of file the hypocentre file comes first, then one per running method. With methods
// 0, 2 and 5 running, pqOption adds 4 paths and relDep adds 8, four for each of its two stems.
std::vector<std::string> individualFiles(const RunContext& ctx, const EarthquakeNames& names) {
  const RunParameters& run = ctx.params;
  std::vector<std::string> files;
  // Without a minute name the paths of different earthquakes would coincide, so none is given.
  if (names.minute.empty()) return files;
  std::vector<std::string> tags;
  for (int m = 0; m < kMethodCount; ++m) {
    if (methodPassRuns(run, m)) tags.push_back(methodTag(m));
  }
  if (run.pqOption) {
    files.push_back(intensityPointPath(ctx, names, kHypocentrePointPiece));
    for (const std::string& tag : tags) files.push_back(intensityPointPath(ctx, names, tag));
  }
  if (run.relDep) {
    for (std::string_view stem : kIntensityDistanceStems) {
      files.push_back(intensityDistancePath(ctx, names, kHypocentreCentre, stem));
      for (const std::string& tag : tags) files.push_back(intensityDistancePath(ctx, names, tag, stem));
    }
  }
  return files;
}

}  // namespace quelt
