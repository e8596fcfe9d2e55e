// The final pass of a method pass: zone flags of the reference locations of the earthquake (Macr,
// Inst, Cntr) and the call of the summary-table writer RESUME.

#include "calibration/inout.h"
#include "platform/missing_value.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "summary/resume.h"

namespace quelt {

namespace {

// The limits themselves are in range. Longitudes counted from -180 to 180 and from 0 to 360 both
// pass.
bool inRange(double latitude, double longitude) {
  return latitude >= -90.0 && latitude <= 90.0 && longitude >= -360.0 && longitude <= 360.0;
}

// A coordinate above kPresentLimit stands for no value, and one such coordinate makes the whole
// place missing.
bool missingPlace(double latitude, double longitude) {
  return latitude > kPresentLimit || longitude > kPresentLimit;
}

// True when the point lies inside at least one zone of group g (1 to 3) of the table.
bool insideGroup(const ZoneTable& zones, int group, double latitude, double longitude) {
  // A place out of range is in no zone, and INOUT is not called for it.
  if (!inRange(latitude, longitude)) return false;
  const auto g = static_cast<std::size_t>(group);
  // The bounds hold the last zone number of each group: with bounds 0, 4 and 6, group 2 tries
  // zones 5 and 6. Two equal bounds make an empty group. `group` must be at least 1, since the
  // entry before it is read.
  for (int k = zones.zoneGroupBounds[g - 1] + 1; k <= zones.zoneGroupBounds[g]; ++k) {
    // INOUT gives zero for a point inside the zone, hence the negation.
    if (!INOUT(zones, k, latitude, longitude)) return true;
  }
  return false;
}

bool inSea(const ZoneTable& zones, double latitude, double longitude) {
  // The sea is whatever lies outside the zones of group 1. A missing place is in no zone either,
  // so without the second test it would be flagged as sea.
  return !insideGroup(zones, 1, latitude, longitude) && !missingPlace(latitude, longitude);
}

bool inArea(const ZoneTable& zones, int group, double latitude, double longitude) {
  // False means outside or missing; the flag does not tell the two apart.
  return insideGroup(zones, group, latitude, longitude) && !missingPlace(latitude, longitude);
}

}  // namespace

// The coordinates must be filled in before this call. The flags go into the same
// `referenceLocations` that handToSummaryTables passes on, so they have to be set before it runs.
void flagReferenceZones(RunContext& ctx, ProcessWork& work) {
  const ZoneTable& zones = ctx.zones;
  ReferenceLocations& ref = work.referenceLocations;
  ref.macrInSea = inSea(zones, ref.macrLatitude, ref.macrLongitude);
  ref.instInSea = inSea(zones, ref.instLatitude, ref.instLongitude);
  ref.cntrInSea = inSea(zones, ref.cntrLatitude, ref.cntrLongitude);
  ref.instInNationalArea = inArea(zones, 2, ref.instLatitude, ref.instLongitude);
  ref.instInCatalogueArea = inArea(zones, 3, ref.instLatitude, ref.instLongitude);
}

void handToSummaryTables(RunContext& ctx, ProcessWork& work) {
  const EventWork& event = work.event;
  const EventHeader& h = event.header;
  EventIdentity& id = work.identity;
  id.id = event.eventId;
  id.sampleNumber = work.pass.sampleNumber;
  id.year = h.year;
  id.month = h.month;
  id.day = h.day;
  id.hours = h.hour;
  id.minutes = h.minute;
  id.seconds = h.second;
  id.locality = h.locality;
  id.fileNameLocality = event.localityFileName;
  id.fileNameLocalityLength = event.localityFileNameLength;
  // The count comes from the data set of the pass, not from the count announced in the header.
  id.ntot = work.dataSet.points.count;
  id.methodTag = work.pass.methodTag;
  // Assigned in both cases, so a prefix from an earlier call does not linger.
  id.namePart = work.chain.bootstrapSummaryMade ? "bst_" : "";

  ReferenceMagnitudes& mags = work.referenceMagnitudes;
  mags.firstMagnitude = h.magnitude;
  mags.firstMagnitudeError = h.magnitudeError;
  mags.firstMagnitudeType = h.magnitudeType;
  mags.secondMagnitude = h.magnitude2;
  mags.secondMagnitudeError = h.magnitude2Error;
  mags.secondMagnitudeType = h.magnitude2Type;

  const ResumeSettings settings = resumeSettings(ctx.params, ctx.folders);
  // RESUME works on its own copy of the method index.
  const int method = work.pass.methodIndex;
  RESUME(work.chain.summary, ctx.units, settings, method, id, work.results, mags, work.referenceLocations,
         work.catalogue, work.bew, work.chain.geometry.range);
}

}  // namespace quelt
