#include "support/catalogue_load.h"

#include <sstream>

#include "support/run_fixture.h"

namespace quelt::test {

CatalogueLoad::CatalogueLoad() { setFolderText(folders.inputFolder, "IN\\"); }

std::string CatalogueLoad::runLoader(Loader loader) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  {
    FileUnits units(folder.path(), folder.path());
    loader(catalogue, zones, folders, units, console);
  }
  std::istringstream lines(out.str());
  consoleLines.clear();
  for (std::string line; std::getline(lines, line);) consoleLines.push_back(line);
  return out.str();
}

void CatalogueLoad::load(Loader loader, std::string_view fileName, std::string_view text) {
  folder.write("IN/" + std::string(fileName), text);
  runLoader(loader);
}

}  // namespace quelt::test
