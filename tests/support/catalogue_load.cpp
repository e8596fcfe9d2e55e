/*
 * Runs a catalogue loader in a temporary folder and keeps its return value, console lines and
 * narrative records for a test to check. Zones have to be read with loadZones before the loader
 * runs, since it receives them as they stand. The line builders supply records for the input
 * files.
 */
#include "support/catalogue_load.h"

#include <sstream>

#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "support/run_fixture.h"
#include "support/zone_files.h"

namespace quelt::test {

std::string merge2Line(const Merge2Record& r) {
  const Format f(
      "(1X,I4,1X,I2,1X,I2,1X,I2,1X,I2,1X,F5.2,1X,A30,1X,F8.4,1X,F8.4,1X,F8.2,A6,A10,"
      "5(F5.2,F5.2,I5),E11.5,F5.2,I5,F13.1,A1)");
  // Texts are padded on the right because an A field wider than its text would right-align it.
  // They must not exceed 30, 6 and 10 characters: the subtraction is unsigned.
  return writeText(f, r.year, r.month, r.day, r.hour, r.minute, r.second,
                   r.locality + std::string(30 - r.locality.size(), ' '), r.latitude, r.longitude, r.depth,
                   r.code + std::string(6 - r.code.size(), ' '), r.tag + std::string(10 - r.tag.size(), ' '),
                   r.value[0], r.error[0], r.integer[0], r.value[1], r.error[1], r.integer[1], r.value[2],
                   r.error[2], r.integer[2], r.value[3], r.error[3], r.integer[3], r.value[4], r.error[4],
                   r.integer[4], r.extra1, r.extra2, r.extraInteger, r.extra3, r.mark);
}

std::string MergedLine::text(int count) const {
  std::string out;
  for (int k = 1; k <= count; ++k) {
    if (k > 1) out += '\t';
    // Columns count from 1, so text(92) gives the 90 stored columns and then two "x".
    out += k <= static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(k - 1)] : "x";
  }
  return out;
}

CatalogueLoad::CatalogueLoad() { setFolderText(folders.inputFolder, "IN\\"); }

std::string CatalogueLoad::runLoader(Loader loader) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  {
    FileUnits units(folder.path(), folder.path());
    units.openCapture(kOutfullUnit);
    read = loader(catalogue, zones, folders.inputFolder.text.head(folders.inputFolder.length), units, console,
                  kOutfullUnit);
    narrativeLines = units.takeRecords(kOutfullUnit);
  }
  std::istringstream lines(out.str());
  // Only the lines are replaced on a new run; the catalogue is passed on with whatever an earlier
  // run left in it.
  consoleLines.clear();
  for (std::string line; std::getline(lines, line);) consoleLines.push_back(line);
  return out.str();
}

void CatalogueLoad::load(Loader loader, std::string_view fileName, std::string_view text) {
  folder.write("IN/" + std::string(fileName), text);
  runLoader(loader);
}

void CatalogueLoad::loadZones(std::string_view text) {
  folder.write("zones.txt", text);
  testing::readZoneFile(folder.path(), "zones.txt", zones);
}

}  // namespace quelt::test
