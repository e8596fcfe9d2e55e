#pragma once
// Grid search ("BeW") for an epicentre and intensity magnitude.
//
// A square grid of trial epicentres (2K + 1 nodes per side, K = INT(H / s), step s / 111 degrees
// in latitude and longitude) is laid around the grid centre. At every node each data point gives
// a magnitude M = (I - 1.64 + 0.00526 Dh + 2.63 log10 Dh) / 1.41 from its hypocentral distance
// Dh = sqrt(x^2 + y^2 + 100) (x, y from DELAZ around the node, a 10 km depth) and a weight
// 0.1 + cos(3.14159 / 2 Dh / 150) below 150 km, 0.1 beyond. The node magnitude is the plain mean
// of M over the points of intensity below 8 (NaN when there is none); the node spread is the
// weighted rms of all M about their plain mean. The node of smallest spread wins; among equal
// spreads the last node in scan order.
//
// Files: "BeW_outsummary.txt" on kBewSummaryUnit in basePath + outputFolder + "BeW\", opened at the first
// call of the run (`BewState` remembers it) and left open; a node listing ("S1 " and "r4 " lines)
// on kBewListingUnit, which is never opened by name, so it lands in the unit's default file
// "fort.26".
// Console lines as the run has always shown them.
//
// A grid of more than 161 nodes per side (or a half-width/step that gives no grid) stops the run:
// ProgramStop is thrown after the console message.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/missing_value.h"

namespace quelt {

class Console;
class FileUnits;

// What persists over the run: the summary file's opening, and the work lists (sized once).
struct BewState {
  bool summaryOpened = false;
  int summaryOpenStatus = 0;
  std::vector<double> nodeLatitude, nodeLongitude, nodeMagnitude, nodeSpread;
  std::vector<double> pointLatitude, pointLongitude;  // radians (geocentric latitude)
  std::vector<double> pointMagnitude, pointWeight;
};

struct BewInput {
  std::string_view basePath;      // PATHCD, ends with '\' (or blank)
  std::string_view outputFolder;  // OUTFOLDER, ends with '\'
  int n = 0;
  std::span<const double> latitudes;   // degrees
  std::span<const double> longitudes;  // degrees
  std::span<const double> intensities;
  double centreLongitude = 0.0;     // degrees
  double centreLatitude = 0.0;      // degrees
  double halfWidth = 100.0;         // H, km
  double step = 1.25;               // s, km
  std::string_view identification;  // 28-character field shown at the head of each block
  // A resumed run: both files are continued after their last line (the restart cut them back to
  // the earthquakes before the interrupted one) instead of being written from their start.
  bool continueFiles = false;
};

struct BewResult {
  double longitude = kMissing;  // chosen node, degrees
  double latitude = kMissing;
  double magnitude = kMissing;
  double stepDegrees = 0.0;  // s / 111
  int intensityPoints = 0;   // nS, points of intensity below 8
};

void SBEW(const BewInput& in, BewResult& out, BewState& state, FileUnits& units, Console& console);

// The folder and the names of the two files (on kBewSummaryUnit and kBewListingUnit).
inline constexpr char kBewFolder[] = "BeW\\";
inline constexpr char kBewSummaryName[] = "BeW_outsummary.txt";
inline constexpr char kBewListingName[] = "fort.26";
// Largest number of nodes per side.
inline constexpr int kBewMaxNodesPerSide = 161;

}  // namespace quelt
