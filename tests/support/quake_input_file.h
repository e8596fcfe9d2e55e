#pragma once
// An input file of earthquakes for end-to-end runs, in the program's default record layout:
// headers "(i5,5i2,15x,a20,1x,f5.1,1x,i5)" and data points "(2f7.3,1x,a5,1x,a20)".
#include <string>
#include <string_view>

#include "support/synthetic_quake.h"

namespace quelt::testing {

struct QuakeHeaderLine {
  int year = 1693;
  int month = 1;
  int day = 11;
  int hour = 13;
  int minute = 30;
  int second = 0;
  std::string_view locality = "Synthetic";
  double magnitude = 0.0;  // 0: none given
};

// The header of the earthquake followed by one line per data point of `quake`.
std::string quakeInputText(const QuakeHeaderLine& header, const SyntheticQuake& quake);

}  // namespace quelt::testing
