/*
 * Writes an earthquake as input text, a header with the point count and then a line per point,
 * through Fortran-style formats.
 */
#include "support/quake_input_file.h"

#include "platform/fortran_format.h"

namespace quelt::testing {

std::string quakeInputText(const QuakeHeaderLine& header, const SyntheticQuake& quake) {
  const Format headerFormat("(I5,5I2,15X,A20,1X,F5.1,1X,I5)");
  // F4.1 and the 1X after it fill the five columns that the default layout reads as a5.
  const Format pointFormat("(2F7.3,1X,F4.1,1X,1X,A20)");
  std::string locality(header.locality);
  // Pads a short locality and cuts a long one to the width of A20.
  locality.resize(20, ' ');
  const int n = static_cast<int>(quake.intensity.size());
  std::string text = writeText(headerFormat, header.year, header.month, header.day, header.hour,
                               header.minute, header.second, locality, header.magnitude, n) +
                     "\n";
  for (std::size_t i = 0; i < quake.intensity.size(); ++i) {
    text +=
        writeText(pointFormat, quake.latitude[i], quake.longitude[i], quake.intensity[i], quake.names[i]) +
        "\n";
  }
  return text;
}

}  // namespace quelt::testing
