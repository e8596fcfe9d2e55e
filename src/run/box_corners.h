#pragma once
// BoxCorners: the four corner points of a seismogenic box (the surface projection of the
// causative fault), as BOX, BOXPLANE and MIGEN2 (methods/box.h) return them and the run context
// keeps the latest one at a restart.

#include <array>

namespace quelt {

struct BoxCorners {
  std::array<double, 4> latitude{};   // degrees
  std::array<double, 4> longitude{};  // degrees
};

}  // namespace quelt
