#include "processing/cbmatlab.h"

#include <cmath>

#include "platform/fortran_format.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

const Format kMatlabLine("(2I6.6,I2,A1,2F8.3,F6.2,I3.3,F5.1,F6.2,2F8.3)");
constexpr std::size_t kLineLength = 70;

// INT(x + 0.5): truncation toward zero, held to the integer range (a value outside it fills the
// field with asterisks like any number too wide).
int roundedAzimuth(double azimuth) {
  const double x = std::trunc(azimuth + 0.5);
  if (!(x > -1.0e9 && x < 1.0e9)) return 1'000'000'000;
  return static_cast<int>(x);
}

}  // namespace

void CBMATLAB(bool enabled, std::string& line, const MatlabSampleValues& v, int unit, FileUnits& units) {
  line.assign(kLineLength, ' ');
  if (!enabled) return;
  const std::string text = writeText(kMatlabLine, v.eventNumber, v.sampleNumber, v.method, v.lawLetter,
                                     v.latitude, v.longitude, v.depth, roundedAzimuth(v.azimuth),
                                     v.epicentralIntensity, v.magnitude, v.faultLength, v.faultWidth);
  line.replace(0, std::min(text.size(), kLineLength), text.substr(0, kLineLength));
  units.writeLine(unit, line);
}

}  // namespace quelt
