#include "plotscripts/polyellipse.h"

namespace quelt {

// Not built yet: no point.
void POLYELLIPSE(double, double, double, double, double, int& lastIndex,
                 std::array<double, kEllipsePolygonSize>&, std::array<double, kEllipsePolygonSize>&) {
  lastIndex = -1;
}

}  // namespace quelt
