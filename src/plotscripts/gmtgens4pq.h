#pragma once
// The intensity-point map page of one earthquake: GMTGENS4PQ writes the page set-up into an open
// batch (and, without class layers, one point layer of the data file) and derives the page name;
// ADDPLOTPQ writes one psxy layer per intensity class and point; GMTCLOSEPQ writes the closing
// coast layer and the page end.
//
// Intensity classes 0 to 30: twice the intensity truncated; class 0 also takes intensity 0 and
// class 23 the intensity code 4.6. Option texts end with a blank and "!".
//
// Names (SETPQ): data name = kind prefix + object prefix (each up to its first blank) + year "_"
// month "_" day "_" + the first localityLength characters of the locality; page name = "plot_" +
// the data name + ".ps". The method tag is not part of the names.
//
// The page (GMTGENS4PQ): "del temp.ps", the page orientation and a white sheet (psbasemap, the
// first layer of "temp.ps"), the legend strip of the intensity classes (GMTPALETTESPQ: a grey
// strip, the title I(MCS) and 21 entries NF, F, 2.0 to 11.0 drawn with the class styles), the
// panel placement (CARDPOSITION 1.0, 3.0), the coastline map (region, shape and width as the map
// pages take them, the width narrowed where the map would not stand on the sheet above that
// origin, -O -K), the relief (GMTPLOTDEM), a second coastline, and, only when
// `classLayers` is off, one psxy layer of the whole data file with the three option texts.
// ADDPLOTPQ: per class 0 to 30 and per point in array order, the point into "temp.txt" with an
// echo line (the name as batchEchoText gives it, so the echo stays one command) and a
// psxy layer with the given option and the class's fill and pen. A point of 4.6 is drawn in
// class 9 and again in class 23; intensities of 15.5 and above in none.
// GMTCLOSEPQ: the closing coastline (-O without -K) and the page end (WRITEGS).
//
// The class styles are option texts (fill 18, pen 20 characters, blank-extended to 25).

#include <array>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/geo_extent.h"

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
  GeoExtent extent;  // the points of the page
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
// The names of the page (lengths up to the first blank from the second character on).
void SETPQ(const IntensityPageSpec& page, FixedText<300>& pageName, FixedText<300>& dataName,
           int& pageNameLength, int& dataNameLength);
// The legend strip of the intensity classes.
void GMTPALETTESPQ(FileUnits& units, const IntensityClassStyles& styles, int unit);
void ADDPLOTPQ(FileUnits& units, std::string_view dateText, const IntensityPoints& points,
               std::string_view symbolOption, const IntensityClassStyles& styles, std::string_view pageName,
               int batchUnit, int secondUnit);
void GMTCLOSEPQ(FileUnits& units, std::string_view eventFolderPath, int eventFolderPathLength,
                std::string_view dateText, std::string_view year, std::string_view month,
                std::string_view day, std::string_view locality, int localityLength, bool ghostscriptEnabled,
                const std::array<bool, 4>& ghostscriptFormats, std::string_view pageName, int batchUnit,
                int dataUnit);

}  // namespace quelt
