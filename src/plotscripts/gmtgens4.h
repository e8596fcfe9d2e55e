#pragma once
// Map pages of one earthquake's GMT data files, written into an open page batch:
// GMTGENS4 writes one page with one data layer (a psxyz layer coloured with the depth palette when
// `depthColoured`, otherwise psxy), GMTGENS5 the same page with two psxy layers (the second layer
// from the `second...` fields). Both derive the page name from the name pieces as MIGENS does, and
// end the page with the page end of WRITEGS.
//
// Option texts end with a blank and "!"; the page writers use the characters before the "!".
//
// These page writers are not built yet: the calls are in place and write nothing.

#include <array>
#include <string_view>

#include "control/fixed_text.h"

namespace quelt {

class FileUnits;
struct DepthClasses;

struct MapPageSpec {
  double margin = 1.0;  // degrees added around the extent
  double west = 0.0;
  double east = 0.0;
  double south = 0.0;
  double north = 0.0;
  std::string_view eventFolderPath;  // 300 characters
  int eventFolderPathLength = 0;
  std::string_view locality;  // file-name safe, 40 characters
  int localityLength = 0;
  std::string_view prefix1;
  std::string_view prefix2;
  std::string_view prefix3;
  std::string_view methodTag;
  std::string_view year;
  std::string_view month;
  std::string_view day;
  std::string_view dataFileName;  // 300 characters
  std::string_view symbolOption;  // 25 characters each
  std::string_view penOption;
  std::string_view fillOption;
  bool depthColoured = false;
  bool ghostscriptEnabled = false;
  std::array<bool, 4> ghostscriptFormats{};
  bool gmtEnvEnabled = false;
  std::string_view outputPath;
  std::string_view demPath;
  const DepthClasses* depthClasses = nullptr;
  std::string_view depthPaletteName;
  int batchUnit = 0;
  int dataUnit = 0;
  std::string_view extension;
  // Second layer (GMTGENS5).
  std::string_view secondPrefix2;
  std::string_view secondDataFileName;
  std::string_view secondSymbolOption;
  std::string_view secondPenOption;
  int secondDataUnit = 0;
};

void GMTGENS4(FileUnits& units, const MapPageSpec& page, FixedText<300>& pageName);
void GMTGENS5(FileUnits& units, const MapPageSpec& page, FixedText<300>& pageName);

}  // namespace quelt
