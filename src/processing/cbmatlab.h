#pragma once
// CBMATLAB: the 70-character line of "outsummary_new_MATLAB_bootstrap.dat" for one bootstrap
// sample: event number and sample number (I6.6 each), method (I2), law letter (A1), latitude and
// longitude (F8.3), depth (F6.2), azimuth as INT(azimuth + 0.5) (I3.3), epicentral intensity
// (F5.1), magnitude (F6.2), fault length and width (F8.3): 67 characters and 3 blanks.
//
// The line is always set to 70 blanks first; only when `enabled` holds is it filled and written to
// `unit` as one record.

#include <string>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

struct MatlabSampleValues {
  int eventNumber = 0;
  int sampleNumber = 0;
  int method = 0;
  char lawLetter = ' ';
  double latitude = kMissing;
  double longitude = kMissing;
  double depth = kMissing;
  double azimuth = kMissing;
  double epicentralIntensity = 0.0;
  double magnitude = 0.0;
  double faultLength = 0.0;
  double faultWidth = 0.0;
};

void CBMATLAB(bool enabled, std::string& line, const MatlabSampleValues& values, int unit, FileUnits& units);

}  // namespace quelt
