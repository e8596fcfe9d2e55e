#pragma once
// Spherical geodesy in degrees on a sphere of radius 6371 km: great-circle distance, distance to
// a point at depth, axial and full azimuths. Pure functions; no failure: the cosine and sine fed
// to the inverse functions are held to [-1, 1], a value that is not a number counting as -1.

// The longitude helpers across the 180th meridian that the geodesy callers share.
#include "platform/longitudes.h"

namespace quelt {

// Great-circle distance in km (0 to 6371 pi) between (lat1, lon1) and (lat2, lon2), degrees.
double DISTGEO(double lat1, double lon1, double lat2, double lon2);

// Distance in km between a surface point and a point at depth h (km) below the other point:
// the straight chord through the sphere, or sqrt(D^2 - h^2) when that chord is shorter than the
// arc D (shallow depths at larger distances).
double DISTGEOD3D(double lat1, double lon1, double lat2, double lon2, double h);

// Axial azimuth (-90 to 90 degrees) at point 1 towards point 2; D is DISTGEO of the two points.
// At D = 0 the sine is undefined and the result is -90.
double AZIMUT(double lat1, double lon1, double lat2, double lon2, double D);

// Azimuth (degrees clockwise from north, 0 to below 360) at point 1 towards point 2; D is
// DISTGEO of the two points. At D = 0 the result is 270.
double AZIMU1(double lat1, double lon1, double lat2, double lon2, double D);

// Axial azimuth (-90 to 90 degrees) at point 2 towards point 1; D is DISTGEO of the two points.
double AZIMUT_USED(double lat1, double lon1, double lat2, double lon2, double D);

// A position is given when its latitude lies in [-90, 90] and its longitude in [-360, 360]: the
// missing values (999 for a computed epicentre, -999 for a catalogue record) and NaN lie outside.
bool positionGiven(double latitude, double longitude);
}  // namespace quelt
