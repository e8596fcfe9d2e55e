#pragma once
// The files that the processing of one earthquake writes of its own, named after the earthquake
// (the names the run gives it, EarthquakeNames of run/restart_state_data.h), each in a folder of
// the output tree:
// - the listings of its bootstrap replicates (SECBTSTRP, with GMT or the administrator's cards),
//   "H_<quantity>bst_m<k>_<folder>.xls" in its own sub-folder <folder>\ of the histogram folder,
//   which the first listing makes;
// - its intensity-point files (PQMDPS) in PQ\INDIVIDUAL\, "<minute>_hypo_MDPs.dat" and
//   "<minute>_m<k>_MDPs.dat";
// - its intensity-distance files (RELDEP) in DISINT\INDIVIDUAL\, "<minute>_<centre>DisInt_Range_MDPs.dat"
//   and "<minute>_<centre>DisInt_Range.dat", the centre "Hypo_" or "m<k>_".
// The writers take their paths from here, and a restart that processes an earthquake again removes
// the files named here first (control/restart_earthquake_files.h). Every other file an earthquake
// writes to is a table shared with the other earthquakes, which the restart cuts back.

#include <string>
#include <string_view>
#include <vector>

#include "processing/event_state.h"
#include "processing/replicate_listing.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;
struct RunParameters;

// The names of the earthquake's files as processing gave them (claimed in its method-0 pass).
EarthquakeNames earthquakeNames(const EventWork& event);

// Whether the pass of method m runs (method 0 always), and the tag of its file names ("m2_").
bool methodPassRuns(const RunParameters& run, int m);
std::string methodTag(int m);

// The quantities whose replicates are listed (the name piece of each).
inline constexpr std::string_view kLatitudeListing = "epi_lat_";
inline constexpr std::string_view kLongitudeListing = "epi_lon_";
inline constexpr std::string_view kDepthListing = "epi_dep_";
inline constexpr std::string_view kMagnitudeListing = "mag_";
inline constexpr std::string_view kAzimuthListing = "azi_";

// The date texts (4, 2 and 2 characters) and the file-name-safe locality (with its length) of the
// earthquake in the names of its listings.
struct ListingEarthquake {
  std::string_view year;
  std::string_view month;
  std::string_view day;
  std::string_view locality;
  int localityLength = 0;
};

// The listing of `quantity` for the pass of method tag `tag` (no unit: the caller gives it one to
// write it). It refers to the texts of `earthquake` and of the run.
ReplicateListing replicateListing(const RunContext& ctx, const ListingEarthquake& earthquake,
                                  std::string_view quantity, std::string_view tag);

// Whether `name` is the name below the output folder (replicateListingName) of a listing that the
// run writes: in the sub-folder of an earthquake (a folder name of the form of
// run/event_names.h) of the histogram folder, the listing of one of the quantities above for a
// method pass that the cards run, named after that earthquake.
bool isSampleListingName(const RunContext& ctx, std::string_view name);

// The pieces of the intensity-point and intensity-distance names beside the method tags: the files
// about the instrumental hypocentre of the header, and the two files of a centre.
inline constexpr std::string_view kHypocentrePointPiece = "hypo_";
inline constexpr std::string_view kHypocentreCentre = "Hypo_";
inline constexpr std::string_view kSelectedPointsStem = "DisInt_Range_MDPs";
inline constexpr std::string_view kRingsStem = "DisInt_Range";

// The path of the intensity-point file of `piece` (kHypocentrePointPiece or a method tag), and of
// the intensity-distance file of `centre` (kHypocentreCentre or a method tag) and `stem`.
std::string intensityPointPath(const RunContext& ctx, const EarthquakeNames& names, std::string_view piece);
std::string intensityDistancePath(const RunContext& ctx, const EarthquakeNames& names,
                                  std::string_view centre, std::string_view stem);

// Every file that the processing of an earthquake of `names` writes of its own under the cards of
// the run, whether it wrote it or not (program paths), and the sub-folder of its listings (empty
// when the run lists no replicates).
struct EarthquakeFiles {
  std::vector<std::string> files;
  std::string listingFolder;
};
EarthquakeFiles earthquakeFiles(const RunContext& ctx, const EarthquakeNames& names);

// Whether the cards list the bootstrap replicates of the earthquakes (BTSTRP and SECBTSTRP, with GMT
// or the administrator's cards).
bool listsSampleReplicates(const RunContext& ctx);

// The files of the earthquake of `names` in PQ\INDIVIDUAL\ (PQMDPS) and DISINT\INDIVIDUAL\ (RELDEP)
// that the cards write, of each method pass that runs, whether it wrote them or not: program paths,
// those of each folder together (a part of earthquakeFiles).
std::vector<std::string> individualFiles(const RunContext& ctx, const EarthquakeNames& names);

}  // namespace quelt
