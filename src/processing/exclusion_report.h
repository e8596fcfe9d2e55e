#pragma once
// The report of an excluded earthquake: for an id of the NOMARE list (letter K, the earthquake is
// still processed) and for an epicentre near the volcanic centre under EXCLVOLC (letter V, the
// earthquake ends). It sets the per-earthquake code letter and writes the report, between two
// banners of asterisks, on the narrative unit in force.

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// `count`: the data points shown (the header's count for the list, the points kept for EXCLVOLC).
// `unit`: where the report goes (EXCLVOLC: "outfull.dat", also when a bootstrap sample excludes the
// earthquake); by default the narrative unit in force.
void writeExclusionReport(RunContext& ctx, const EventWork& event, char letter, int count, int unit = 0);

// The EXCLVOLC test of a method-0 data set: true when EXCLVOLC is on and the epicentre (present,
// both coordinates below 998 in size) lies within the radius of the volcanic centre (distance
// 25.0 km included; a distance that is not a number does not exclude).
bool volcanicExclusion(const RunParameters& run, const ProcessSetup& setup, double latitude,
                       double longitude);

}  // namespace quelt
