/*
 * Opens and closes the summary MapInfo pairs of one method from a single table of families, which
 * also yields the list of file names. OPENMAPG, CLOSEMAPG and mapinfoSummaryFiles walk that table
 * in the same order and skip families whose switch is off. The opener and the list both take their
 * names from familyFile, which keeps the two in step. CLOSEMAPG has to get the switches, units and
 * method settings that OPENMAPG got, or pairs stay open.
 */
#include "mapexport/openmapg.h"

#include "mapexport/migeebm.h"
#include "mapexport/plot_folders.h"
#include "mapexport/setmigmt.h"
#include "platform/file_units.h"
#include "platform/migens.h"
#include "platform/nameni.h"

namespace quelt {

namespace {

struct SummaryFamily {
  // Two families may share a switch, as the box and the circle do, because a block without azimuth
  // goes to the other pair.
  int switchIndex;  // position among the eleven family switches
  std::string_view objectPrefix;
  ErrorPrefix error;
  // Must agree with the element the object writer uses: 11 for the fit "epi_" family is summaryMid
  // 11 in MIGEN3ER's kEllipse.
  int midElement;  // element (from 1) of the MID unit; the MIF is the next one
};

// In the order in which they are opened and closed.
constexpr std::array<SummaryFamily, 15> kFamilies = {{
    {0, "epi_", ErrorPrefix::none, 1},
    {1, "box_", ErrorPrefix::none, 3},
    {1, "cir_", ErrorPrefix::none, 5},
    {2, "azi_", ErrorPrefix::none, 7},
    {2, "azc_", ErrorPrefix::none, 9},
    {3, "epi_", ErrorPrefix::fit, 11},
    {4, "epi_", ErrorPrefix::bootstrap, 21},
    {5, "box_", ErrorPrefix::fit, 13},
    {6, "box_", ErrorPrefix::bootstrap, 23},
    {7, "azi_", ErrorPrefix::fit, 15},
    {8, "azi_", ErrorPrefix::bootstrap, 25},
    {9, "box_M_", ErrorPrefix::fit, 17},
    {9, "cir_M_", ErrorPrefix::fit, 19},
    {10, "box_M_", ErrorPrefix::bootstrap, 27},
    {10, "cir_M_", ErrorPrefix::bootstrap, 29},
}};

constexpr std::array<std::string_view, 7> kMethodTags = {"m0_", "m1_", "m2_", "m3_", "m4_", "m5_", "m6_"};

// The range test comes first so that an m outside 0 to 6 never reaches the array.
bool enabled(const std::array<bool, 7>& methodEnabled, int m) { return m >= 0 && m <= 6 && methodEnabled[m]; }

// The summary file of a family for method m: prefix 1, the family's prefixes, the method tag and
// the input file name up to its first "." (from column 2).
SummaryFileName familyFile(const SummaryFamily& family, int m, std::string_view inputFileName,
                           std::string_view prefix1, std::string_view outputPath,
                           std::string_view summaryFolder) {
  SummaryFileName file;
  file.firstFolder = outputPath;
  file.secondFolder = summaryFolder;
  file.inputFileName = inputFileName;
  // Cuts the input name at the first ".": "quake.dat" contributes "quake".
  file.stemLength = NAMENII(inputFileName, 300, '.');
  file.prefix1 = prefix1;
  file.prefix2 = family.objectPrefix;
  file.prefix3 = errorPrefixText(family.error, m);
  file.methodTag = methodTagOf(m);
  file.onFailure = OpenFailure::stop;
  return file;
}

}  // namespace

std::string_view methodTagOf(int method) {
  return method >= 0 && method <= 6 ? kMethodTags[method] : std::string_view("m*_");
}

std::vector<std::string> mapinfoSummaryFiles(int m, std::string_view inputFileName, std::string_view prefix1,
                                             std::string_view outputPath, std::string_view summaryFolder,
                                             const MapinfoFamilySwitches& familySwitches) {
  std::vector<std::string> files;
  for (const SummaryFamily& family : kFamilies) {
    if (!familySwitches[family.switchIndex]) continue;
    SummaryFileName file = familyFile(family, m, inputFileName, prefix1, outputPath, summaryFolder);
    for (const std::string_view extension : {"mid", "mif"}) {
      file.extension = extension;
      files.push_back(summaryFilePath(file));
    }
  }
  return files;
}

void OPENMAPG(FileUnits& units, int m, std::string_view inputFileName, ExportNames& names,
              std::string_view outputPath, std::string_view summaryFolder, bool cardSwitch,
              const MapinfoFamilySwitches& familySwitches, const std::array<int, 30>& summaryUnits,
              const std::array<bool, 7>& methodEnabled) {
  if (!enabled(methodEnabled, m)) return;
  // The tag is set before the card test, so an enabled method gets it even when nothing is opened.
  names.methodTag = methodTagOf(m);
  if (!cardSwitch) return;
  for (const SummaryFamily& family : kFamilies) {
    if (!familySwitches[family.switchIndex]) continue;
    // Both prefixes stay in names afterwards, so the caller finds those of the last family opened.
    names.prefix2 = family.objectPrefix;
    names.prefix3 = errorPrefixText(family.error, m);
    SummaryFileName file =
        familyFile(family, m, inputFileName, names.prefix1.view(), outputPath, summaryFolder);
    // Elements count from 1: midElement 11 is summaryUnits[10] for the MID and summaryUnits[11]
    // for the MIF.
    const int midUnit = summaryUnits[family.midElement - 1];
    const int mifUnit = summaryUnits[family.midElement];
    file.extension = "mid";
    MIGEN(file, midUnit, units);
    file.extension = "mif";
    MIGEN(file, mifUnit, units);
    // Writes the head, so the MIF must be open and hold no objects yet.
    MIGEEBM(units, mifUnit);
  }
}

void CLOSEMAPG(FileUnits& units, Console& console, int m, bool cardSwitch,
               const MapinfoFamilySwitches& familySwitches, const std::array<int, 30>& summaryUnits,
               const std::array<bool, 7>& methodEnabled, int lastMethod, double depth,
               double attenuationDepth) {
  MethodPlotStyle unused;
  // Runs before the early return, so the depth warning can appear even with the card off; the
  // style itself is discarded.
  SETMIGMT(m, lastMethod, methodEnabled, depth, attenuationDepth, console, unused);
  if (!enabled(methodEnabled, m) || !cardSwitch) return;
  for (const SummaryFamily& family : kFamilies) {
    if (!familySwitches[family.switchIndex]) continue;
    units.close(summaryUnits[family.midElement - 1]);
    units.close(summaryUnits[family.midElement]);
  }
}

}  // namespace quelt
