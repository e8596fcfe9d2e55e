#pragma once
// Zone flags of a point against the zone polygons of the POLY card: in sea (outside every zone of
// the EU Nations group), in the country (inside a zone of the IT areas group) and in the catalogue
// area (inside a zone of the CPTI area group). A point with a coordinate of 998 or more in size
// has every flag false.
//
// The zones are those of RunContext::zones (INITREG_MOD with the POLY card). A group without
// zones holds no point, so a valid point is then in sea and in no area.

#include <array>

#include "platform/function_ref.h"
#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Group bounds: [0] the number of zones, [1]..[4] the zone bounds of the table (zones before the
// first group end at [1]); the three groups tested are (b1, b2], (b2, b3] and (b3, b4].
using ZoneGroupBounds = std::array<int, 5>;
// The zone test: true when the point lies outside the zone.
using ZoneOutsideTest = FunctionRef<bool(int zone, double latitude, double longitude)>;

ZoneFlags zoneFlagsOf(const ZoneGroupBounds& bounds, ZoneOutsideTest outside, double latitude,
                      double longitude);

// The flags of a point against the zone table of the run.
ZoneFlags zoneFlags(RunContext& ctx, double latitude, double longitude);

// "T" or "F" for each flag.
ZoneLetters zoneLettersOf(const ZoneFlags& flags);

}  // namespace quelt
