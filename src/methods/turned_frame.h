#pragma once
// A frame of latitude and longitude turned on the sphere off a pole. The fits and barycentres of
// the location work in degrees of latitude and longitude, which lose their meaning within a degree or
// so of a pole: a degree of longitude shrinks to nothing, the meridians meet and the points around
// the pole stand half a turn apart in longitude. In the turned frame the centre of a data set lies on
// its equator (latitude 0, longitude 0) with its north still north and its east still east, so that
// near the centre a degree is about 111 km either way, as at the equator, wherever the centre lies.
// Distances and azimuths between points are the same in both frames (a turn of the sphere); only the
// azimuths measured from the north of a point differ, by the angle between the two norths there.
#include <array>
#include <span>

namespace quelt {

// Whether a search of latitudes within halfRange degrees of `latitude` (degrees) reaches within a
// degree of a pole, where the location works in the turned frame. Never for a latitude beyond the
// poles (a missing 999, not a number).
bool reachesNearPole(double latitude, double halfRange);

// Whether one of the latitudes (degrees) lies within a degree of a pole (reachesNearPole with no
// half-range): points whose barycentre, and samples whose summaries, are taken in the turned frame.
bool anyNearPole(std::span<const double> latitudes);

// The mean place of points (degrees): the direction of the sum of their unit vectors. False, with
// the outputs untouched, when the points have none (no point, or their sum is nought).
bool meanPlace(std::span<const double> latitudes, std::span<const double> longitudes, double& latitude,
               double& longitude);

class TurnedFrame {
 public:
  // The frame whose equator passes through the centre (latitude, longitude, degrees) eastwards.
  TurnedFrame(double latitude, double longitude);

  // A place of the globe in the frame, and back; degrees, latitudes within +-90 and longitudes
  // within +-180.
  void turn(double latitude, double longitude, double& turnedLatitude, double& turnedLongitude) const;
  void turnBack(double turnedLatitude, double turnedLongitude, double& latitude, double& longitude) const;

  // At the place (turnedLatitude, turnedLongitude) of the frame: the azimuth in the frame of the
  // globe's north there (degrees clockwise from the frame's north), so that a direction of azimuth a
  // in the frame has the azimuth a - northAzimuth on the globe. 0 at the centre; at a pole of the
  // globe (no north) 0.
  double northAzimuth(double turnedLatitude, double turnedLongitude) const;

  // The derivatives of the globe's latitude and longitude (degrees) with respect to the frame's at
  // the place (turnedLatitude, turnedLongitude): d[0] = {dlat/dlat', dlat/dlon'}, d[1] = {dlon/dlat',
  // dlon/dlon'}. The longitude's grow without bound towards a pole of the globe.
  std::array<std::array<double, 2>, 2> globeDerivatives(double turnedLatitude, double turnedLongitude) const;

 private:
  // Rows: the centre, its east and its north as unit vectors of the globe (the turn from the globe
  // into the frame).
  std::array<std::array<double, 3>, 3> rows_{};
  double sinLatitude_ = 0.0;  // of the centre
  double cosLatitude_ = 1.0;
};

}  // namespace quelt
