#pragma once
// Every file of a run read back for the values that a user relies on, whatever wrote them:
// - every path under the run folder (files and folders) is valid UTF-8;
// - no file but outfull.dat holds a control character (a C0 control other than TAB, LF and CR,
//   DEL, a C1 control or a line or paragraph separator in UTF-8);
// - every latitude lies within -90 to 90 and every longitude within -360 to 360, or is a missing
//   code (998 to 999.999 in magnitude), and reads as a number: the LAT and LON columns of the
//   tables with a header line (LAT_INS, LON_MTH, ... too, not their errors), the BOX rows of the
//   outlook tables, the _Lat/_Lon and _Latitude/_Longitude columns of the MID files and the
//   coordinates of the MIF objects, the first two numbers of every record of the GMT data files
//   (and the box corners of an oriented symbol's record), and the bootstrap listings of the
//   epicentre histograms and the density list;
// - every eccentricity (E2_ECC and E2_BECC of the tables, the Hyp_ and Epi_Eccentricity columns of
//   the MID files, their places in the GMT records of an epicentre and of an oriented symbol) is
//   999 where its major or minor semi-axis is missing, and otherwise lies from 0 to 1 as
//   sqrt(1 - (minor / major)^2) gives it from the semi-axes as written, to the rounding of the
//   three decimals of each (1.000 only where a minor axis below 3 percent of the major rounds it up).
// The regions of the GMT pages are checked by checkPageRegions (page_regions.h).

#include <filesystem>
#include <string>
#include <vector>

namespace quelt::test {

struct OutputCheckReport {
  int files = 0;           // files read
  int paths = 0;           // paths checked (files and folders)
  int coordinates = 0;     // latitudes and longitudes checked
  int eccentricities = 0;  // eccentricities checked
  // File (relative to the run folder), line and what is wrong.
  std::vector<std::string> faults;
};

OutputCheckReport checkRunOutput(const std::filesystem::path& runFolder);

}  // namespace quelt::test
