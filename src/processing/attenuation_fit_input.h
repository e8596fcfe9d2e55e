#pragma once
// What the attenuation-function location (EPCSEA) of a data set starts from: its input and its
// start. The location stage (location_stage.h) locates with them, and the threads that fit the
// bootstrap samples ahead of it (sample_fits.h) fit with the same.

#include "methods/epcsea.h"
#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// The input of the attenuation-function location (EPCSEA) of method m over `points`, with the
// run's settings.
EpcseaInput attenuationFitInput(const RunContext& ctx, int method, const DataPoints& points);
// The start of that location: the method-0 solution of the earthquake and the preset `depth`.
EpcseaResult attenuationFitStart(const EventWork& event, double depth);

}  // namespace quelt
