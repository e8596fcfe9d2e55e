#pragma once
// The intensity-point map page of one earthquake: GMTGENS4PQ writes the page set-up into an open
// batch (and, without class layers, one point layer of the data file) and derives the page name;
// ADDPLOTPQ writes one psxy layer per intensity class and point; GMTCLOSEPQ writes the closing
// coast layer and the page end.
//
// Intensity classes 0 to 30: twice the intensity truncated; class 0 also takes intensity 0 and
// class 23 the intensity code 4.6. Option texts end with a blank and "!".
//
// These page writers are not built yet: the calls are in place and write nothing.

#include <array>
#include <span>
#include <string_view>

#include "control/fixed_text.h"

namespace quelt {

class FileUnits;

inline constexpr int kIntensityClasses = 31;

struct IntensityClassStyles {
  std::array<FixedText<18>, kIntensityClasses> fill;  // " -G" and a colour, ending " !"
  std::array<FixedText<20>, kIntensityClasses> pen;   // " -W004/" and a colour, ending " !"
};

struct IntensityPageSpec {
  bool classLayers = true;
  double margin = 1.0;
  double west = 0.0;
  double east = 0.0;
  double south = 0.0;
  double north = 0.0;
  std::string_view locality;
  int localityLength = 0;
  std::string_view prefix1;
  std::string_view prefix2;
  std::string_view methodTag;
  std::string_view year;
  std::string_view month;
  std::string_view day;
  std::string_view dateText;
  std::string_view dataFileName;
  std::string_view symbolOption;
  std::string_view penOption;
  std::string_view fillOption;
  const IntensityClassStyles* classStyles = nullptr;
  bool gmtEnvEnabled = false;
  std::string_view demPath;
  int batchUnit = 0;
  int dataUnit = 0;
  std::string_view extension;
};

struct IntensityPoints {
  int count = 0;
  std::span<const double> longitude;
  std::span<const double> latitude;
  std::span<const double> intensity;
  std::span<const FixedText<20>> name;
};

void GMTGENS4PQ(FileUnits& units, const IntensityPageSpec& page, FixedText<300>& pageName);
void ADDPLOTPQ(FileUnits& units, std::string_view dateText, const IntensityPoints& points,
               std::string_view symbolOption, const IntensityClassStyles& styles, std::string_view pageName,
               int batchUnit, int secondUnit);
void GMTCLOSEPQ(FileUnits& units, std::string_view eventFolderPath, int eventFolderPathLength,
                std::string_view dateText, std::string_view year, std::string_view month,
                std::string_view day, std::string_view locality, int localityLength, bool ghostscriptEnabled,
                const std::array<bool, 4>& ghostscriptFormats, std::string_view pageName, int batchUnit,
                int dataUnit);

}  // namespace quelt
