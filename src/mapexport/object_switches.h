#pragma once
// The object switches 1 to 7 of a MAPINFO, GMT, BMAPINFO or BGMT card: which objects of an
// earthquake block MIGEN3 and GMTGEN3 draw, to the method's summary files and to the
// earthquake's own files.

#include <array>
#include <cstddef>

namespace quelt {

struct ObjectSwitches {
  bool summaryEpicentre = false;  // switch 1
  bool summaryBox = false;        // 2: the box, or its circle without azimuth
  bool summaryAzimuth = false;    // 3: the azimuth line, or its circle
  bool eventEpicentre = false;    // 4
  bool eventBox = false;          // 5
  bool eventAzimuth = false;      // 6
  bool intensityPoints = false;   // 7: per earthquake, plain results only
};

// The switches of a card's flags, where element k holds switch k (element 0 says whether the
// card was given).
template <std::size_t N>
ObjectSwitches objectSwitches(const std::array<bool, N>& card) {
  static_assert(N > 7, "a card's flags hold switches 1 to 7");
  return {card[1], card[2], card[3], card[4], card[5], card[6], card[7]};
}

}  // namespace quelt
