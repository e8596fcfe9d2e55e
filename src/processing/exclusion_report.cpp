/*
 * Writes the report of an excluded earthquake and, separately, decides whether an epicentre is
 * close enough to the volcanic centre to be excluded. Neither function calls the other: the caller
 * acts on the answer and chooses the letter, count and unit of the report.
 */
#include "processing/exclusion_report.h"

#include <cmath>

#include "methods/distgeo.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "run/run_context.h"

namespace quelt {

namespace {
const Format kBanner("(//,'********************************************')");
// I4 takes the year and 5I3 the month to the second; the outer group then repeats for the two
// magnitudes, each with its error and type.
const Format kExcludedEventLine("(/,' Event                 : ',I4,5I3,2(2(1X,F6.2),1X,A))");
const Format kTextLine("(A,A)");
const Format kExcludedCountLine("(A,I5)");
}  // namespace

void writeExclusionReport(RunContext& ctx, const EventWork& event, char letter, int count, int reportUnit) {
  // The letter stays in the shared folders state after the report is written.
  ctx.folders.eventCodeLetter[0] = letter;
  const int unit = reportUnit > 0 ? reportUnit : ctx.params.unitWords.outfull;
  const EventHeader& h = event.header;
  ctx.units.write(unit, kBanner);
  ctx.units.writeList(unit, " EVENT EXCLUDED :", event.eventId);
  ctx.units.write(unit, kExcludedEventLine, h.year, h.month, h.day, h.hour, h.minute, h.second, h.magnitude,
                  h.magnitudeError, h.magnitudeType, h.magnitude2, h.magnitude2Error, h.magnitude2Type);
  ctx.units.write(unit, kTextLine, " Epicentral area       : ", h.locality);
  ctx.units.write(unit, kExcludedCountLine, " No. of intensity data : ", count);
  ctx.units.writeList(unit, " EVENT EXCLUDED :", event.eventId);
  ctx.units.writeList(unit, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality, count);
  ctx.units.write(unit, kBanner);
}

bool volcanicExclusion(const RunParameters& run, const ProcessSetup& setup, double latitude,
                       double longitude) {
  if (!run.excludeVolcanic) return false;
  // Taking the size makes a large negative coordinate count as missing too, before a distance is
  // computed from it.
  if (!(isPresent(std::fabs(latitude)) && isPresent(std::fabs(longitude)))) return false;
  const double d = DISTGEO(setup.volcanicLatitude, setup.volcanicLongitude, latitude, longitude);
  return d <= setup.volcanicRadius;  // false for NaN
}

}  // namespace quelt
