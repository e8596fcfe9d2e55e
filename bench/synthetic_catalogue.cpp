/*
 * Builds a catalogue as fixed-width text: for each earthquake a header line, then data points
 * scattered around a drawn epicentre, with intensities computed from their distance plus noise.
 * One engine with a fixed seed feeds every draw in turn, so the same arguments give the same text,
 * and an added or reordered draw changes what follows it.
 */
#include "synthetic_catalogue.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "platform/fortran_format.h"

namespace quelt::bench {

std::string syntheticCatalogue(int count, int points) {
  const Format header("(i5,5i2,15x,a20,1x,f5.1,1x,i5)");
  const Format point("(2f7.3,1x,a5,1x,a20)");
  const Format intensityText("(F0.1)");
  std::mt19937_64 engine(2024);
  // The top 53 bits scaled by 2^-53 fill a double exactly, giving values from 0 up to but not
  // including 1.
  const auto uniform = [&engine] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
  const auto normal = [&uniform] {
    double u = uniform();
    while (u <= 0.0) u = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * uniform());
  };
  std::string text;
  for (int e = 0; e < count; ++e) {
    const double lat0 = 38.0 + 6.0 * uniform();
    const double lon0 = 8.0 + 8.0 * uniform();
    const double ie = 7.0 + 0.5 * std::floor(6.0 * uniform());
    std::string locality = "Synthetic " + std::to_string(e + 1);
    locality.resize(20, ' ');
    text +=
        writeText(header, 1000 + e % 1000, 1 + e % 12, 1 + e % 28, e % 24, e % 60, 0, locality, 5.5, points) +
        "\n";
    // p advances only when a point is kept, so a rejected draw is repeated until the earthquake
    // has the number of points its header states.
    for (int p = 0; p < points;) {
      const double radius = 0.5 + 119.5 * uniform();
      const double azimuth = 6.283185307179586 * uniform();
      const double lat = lat0 + radius * std::cos(azimuth) / 111.195;
      const double lon =
          lon0 + radius * std::sin(azimuth) / (111.195 * std::cos(lat0 * 0.017453292519943295));
      const double d = DISTGEO(lat0, lon0, lat, lon);
      // Rounds to the nearest half: 6.3 doubles to 12.6, rounds to 13 and gives 6.5.
      const double intensity = std::round(2.0 * (ie - DIEX6(d, 10.0, 0.0085, 1.049) + 0.5 * normal())) / 2.0;
      if (intensity < 2.0) continue;
      std::string value = writeText(intensityText, std::min(intensity, 12.0));
      value.resize(5, ' ');
      std::string name = "P" + std::to_string(++p);
      name.resize(20, ' ');
      text += writeText(point, std::round(lat * 1000.0) / 1000.0, std::round(lon * 1000.0) / 1000.0, value,
                        name) +
              "\n";
    }
  }
  return text;
}

}  // namespace quelt::bench
