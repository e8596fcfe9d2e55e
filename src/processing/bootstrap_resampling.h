#pragma once
// The drawing of the bootstrap samples of a method pass (the method-0 pass and the first pass
// above 0 of an earthquake whose bootstrap decision made bootstrapActive true): the population of
// drawable points, ctx.params.bootstrapSamples samples drawn with the run's uniform random
// numbers and written to the sample scratch file pass.sampleUnit (already open as an empty
// scratch file) as data sets of the scratch formats, then samplesRunning and the saved data-set
// state set.
//
// Populations (work.population): method 0 takes the points from Imax - BTSTRP parameter (at least
// 1.0; a parameter of 0 stands for this earthquake's Imax) to the upper INTRANGE bound with valid
// non-zero coordinates; methods 1 to 6 take the points of the later-method copy that the
// regression law keeps ("REGRESSION LAW NOT SELECTED" and a pause for each point meeting another
// law letter). An empty later population falls back to the method-0 population.
//
// Each sample is a header record (the earthquake's header with the tag "B." + sample number in 5
// digits + "_" + the first 32 bytes of the locality (fewer and blank-padded where the 32nd byte
// would cut a UTF-8 character in two), characters 33-39 of the locality as its tail, a missing
// magnitude error written as 0) stating P points, followed by P points drawn with
// replacement from the population of P points: point min(P, INT(P R) + 1) for each of P fresh
// uniform numbers R. An empty population (no point to draw from, not even the method-0 population)
// draws no sample: the pass goes on as the bootstrap decision's pass with too few usable points
// (no samples, bootstrapSkipped, straight to the final pass), and "outfull.dat" says why.

namespace quelt {

struct RunContext;
struct ProcessWork;

void drawBootstrapSamples(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
