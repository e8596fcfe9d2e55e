#include "plotscripts/gmtgens4pq.h"

namespace quelt {

// Not built yet: these stages write nothing.
void GMTGENS4PQ(FileUnits&, const IntensityPageSpec&, FixedText<300>&) {}
void ADDPLOTPQ(FileUnits&, std::string_view, const IntensityPoints&, std::string_view,
               const IntensityClassStyles&, std::string_view, int, int) {}
void GMTCLOSEPQ(FileUnits&, std::string_view, int, std::string_view, std::string_view, std::string_view,
                std::string_view, std::string_view, int, bool, const std::array<bool, 4>&, std::string_view,
                int, int) {}

}  // namespace quelt
