#pragma once
// Location method 0: the trimmed barycentre of the data points of the highest intensity class.
#include <span>
#include <string>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

struct EpcntrResult {
  double latitude = kMissing;     // degrees: trimmed mean of the selected latitudes
  double longitude = kMissing;    // degrees: trimmed mean of the selected longitudes
  double latErrorDeg = kMissing;  // trimmed spread / sqrt(values used), or 999
  double lonErrorDeg = kMissing;
  double latErrorKm = kMissing;    // 111.195 km per degree
  double lonErrorKm = kMissing;    // 111.195 cos(latitude) km per degree
  double intensity = kMissing;     // epicentral intensity Ie
  double maxIntensity = kMissing;  // highest intensity of the extended set
  int selectedCount = 0;           // data points of the barycentre
  // A barycentre of points of which one lies within a degree of a pole: taken in the frame turned
  // off the pole about their mean place (TurnedFrame), its trimmed means those of the degrees about
  // the north there. The meridians meet near a pole, so that north differs from the north of each
  // point: another north would give other trimmed means, by up to about their errors.
  bool nearPole = false;
};

// n data points (1 to 2500; fewer than 1 gives the preset result) with their latitudes,
// longitudes, intensities and 20-character locality names. The top class is [Imax - 0.5, Imax]
// (only Imax when it is a whole degree), widened once by one degree below when it holds fewer
// than minPointsI0 points. With outputLevel >= 2 the selected points are listed on `unit`.
// Near a pole the barycentre is taken in a turned frame (EpcntrResult::nearPole): its errors in km
// are north and east at the barycentre, and its longitude error in degrees, which has no bound at
// the pole, is 999 where it is not below 998.
EpcntrResult EPCNTR(int n, std::span<const double> latitude, std::span<const double> longitude,
                    std::span<const double> intensity, int minPointsI0, int outputLevel,
                    std::span<const std::string> names, FileUnits& units, int unit);

}  // namespace quelt
