/*
 * Picks the reference catalogue records that belong to one earthquake and measures the survivors
 * against each enabled location method. One call resets the work tables and presets the results,
 * then the matching passes flag records and list them as candidates per slot. Two pruning steps
 * then clear flags: unmarked planes in the KOLT slots and farther duplicates in the listed slots.
 * The last loop over the records reads the remaining flags and fills the comparison, so all
 * pruning must be finished before it starts. The earthquake's own reference strikes are handled
 * last and do not depend on the matching.
 */
#include "summary/catalogue_comparison.h"

#include <algorithm>
#include <cmath>

#include "methods/distgeo.h"
#include "methods/trimn.h"
#include "platform/missing_value.h"

namespace quelt {
namespace {

// Day numbers count in days and a day has 1440 minutes, so this is about 0.000694.
constexpr double kOneMinute = 1.0 / 1440.0;

// The angle reduced to (-180, 180) with the sign of the argument.
double axis(double angle) { return std::fmod(angle, 180.0); }

// A coordinate of exactly 0.0 counts as not given, and the missing value 999 fails the range
// tests, as does a NaN. Longitudes may follow either the -180..180 or the 0..360 convention.
bool usablePosition(double latitude, double longitude) {
  return latitude >= -90.0 && latitude <= 90.0 && longitude >= -360.0 && longitude <= 360.0 &&
         latitude != 0.0 && longitude != 0.0;
}

// Both strikes are required, because the differences are formed against A and B together; a strike
// of 0 counts as not given.
bool strikesUsable(double strikeA, double strikeB) {
  return strikeA > 0.0 && isPresent(strikeA) && strikeB > 0.0 && isPresent(strikeB);
}

// At least one of the record's magnitudes is 3.0 or more.
bool strongEnough(const std::array<CatalogueMagnitude, kCatalogueMagnitudeTypes>& magnitudes) {
  for (const CatalogueMagnitude& m : magnitudes) {
    if (m.value >= 3.0) return true;
  }
  return false;
}

// Compares exactly four characters, so the prefix must be four long: a shorter or longer one could
// never equal the cut of a full code.
bool beginsWith(const CatalogueName& code, std::string_view prefix) {
  return code.view().substr(0, 4) == prefix;
}

// Puts every slot, including the unused index 0 and the spare one, back to its preset, so that
// values of the previous earthquake do not remain where nothing matches now. Magnitudes are preset
// only for the types in use. The reference strike differences are preset later, just before they
// are computed.
void presetComparison(CatalogueComparison& c, int magnitudeCount) {
  c.chosenAtSea.fill(false);
  c.chosenTimeDifference.fill(0.0);
  c.chosenLatitude.fill(0.0);
  c.chosenLongitude.fill(0.0);
  c.chosenDepth.fill(kMissing);
  for (int j = 0; j <= kCatalogueSlotCount; ++j) {
    for (int k = 0; k < magnitudeCount; ++k) {
      c.chosenMagnitude[j][k] = 0.0;
      c.chosenMagnitudeError[j][k] = 0.0;
    }
    c.latitudeDifference[j].fill(kMissing);
    c.longitudeDifference[j].fill(kMissing);
    c.epicentreDistance[j].fill(kMissing);
    c.depthPercentDifference[j].fill(kMissing);
    c.chosenPlanes[j].fill(kMissing);
    c.strikeDifferenceA[j].fill(kMissing);
    c.strikeDifferenceB[j].fill(kMissing);
    c.strikeDifferenceMin[j].fill(kMissing);
  }
}

// Clears the work tables for indices 0..records, which is as far as any later loop reads. The
// match candidates themselves are not cleared: with matchCount at 0, an entry is written before it
// is read.
void resetWork(CatalogueMatchWork& w, int records) {
  w.timeTolerances.fill(0.0);
  for (int p = 1; p <= 6; ++p) w.timeTolerances[p] = kOneMinute;
  std::fill(w.recordMatched.begin(), w.recordMatched.begin() + records + 1, false);
  std::fill(w.recordPlaneFlag.begin(), w.recordPlaneFlag.begin() + records + 1, false);
  std::fill(w.recordDistance.begin(), w.recordDistance.begin() + records + 1, 0.0);
  w.matchCount.fill(0);
  w.planeCount.fill(0);
  for (auto& slot : w.planeCandidates) {
    for (auto& candidate : slot) candidate = CatalogueMatchWork::PlaneCandidate{};
  }
}

}  // namespace

// One element more than the capacity, because records are numbered from 1.
CatalogueMatchWork::CatalogueMatchWork()
    : recordMatched(kCatalogueRecordCapacity + 1, false),
      recordPlaneFlag(kCatalogueRecordCapacity + 1, false),
      recordDistance(kCatalogueRecordCapacity + 1, 0.0) {}

// The loop does not stop at a hit, so a name listed twice resolves to its later position: for
// names A, B, A the code A gives slot 3, and an unlisted code gives 4.
int firstListSlot(const ReferenceCatalogue& catalogue, const CatalogueName& code) {
  // The same clamp as in matchReferenceCatalogue, so the result, spare slot included, stays a
  // valid index of the slot tables.
  const int n1 = std::clamp(catalogue.catalogueNameCount, 0, kCatalogueNameCapacity);
  int slot = n1 + 1;
  for (int j = 1; j <= n1; ++j) {
    if (catalogue.catalogueNames[j] == code) slot = j;
  }
  return slot;
}

// Unlike firstListSlot there is no spare slot: 0 means the code is not listed, and callers must
// test for it before they store anything.
int secondListSlot(const ReferenceCatalogue& catalogue, const CatalogueName& code) {
  const int n2 = std::clamp(catalogue.planeCatalogueNameCount, 0, kCatalogueNameCapacity);
  int slot = 0;
  for (int i = 1; i <= n2; ++i) {
    if (catalogue.planeCatalogueNames[i] == code) slot = i;
  }
  return slot;
}

// The comparison is rebuilt from its presets on each call, so entries of disabled methods and of
// slots without a record come out as preset. Of the work storage nothing is carried over from an
// earlier call.
void matchReferenceCatalogue(CatalogueComparison& comparison, CatalogueMatchWork& work,
                             const ReferenceCatalogue& catalogue, const CatalogueMatchEvent& event,
                             const MethodResults& results, const MethodFlags& methodEnabled,
                             const ReferenceLocations& locations) {
  const ReferenceCatalogue& c = catalogue;
  const int records = std::clamp(c.loadedRecordCount, 0, kCatalogueRecordCapacity);
  const int n1 = std::clamp(c.catalogueNameCount, 0, kCatalogueNameCapacity);
  const int n2 = std::clamp(c.planeCatalogueNameCount, 0, kCatalogueNameCapacity);
  const int magnitudeCount = std::clamp(c.catalogueMagnitudeCount, 0, kCatalogueMagnitudeTypes);
  // Must come before the passes: they skip records already flagged and append behind the current
  // candidate counts.
  resetWork(work, records);
  presetComparison(comparison, magnitudeCount);

  // Computed in long long because ten times an id above 214748364 no longer fits a 32-bit int. Id
  // 123 looks for the key 1230.
  const long long eventKey = 10LL * event.id;
  // Method 0 is the reference point for choosing between duplicates, and it is read here whether
  // or not the method is enabled.
  const double lat0 = results.lat[0];
  const double lon0 = results.lon[0];
  const bool method0Usable = usablePosition(lat0, lon0);

  // Matching passes (all three use one minute, so the later passes find nothing new).
  for (int p : {2, 4, 6}) {
    for (int r = 1; r <= records; ++r) {
      // A record matched in an earlier pass must not be listed again, or it would fill two
      // candidate places of its slot.
      if (work.recordMatched[r]) continue;
      const CatalogueName& code = c.catalogueCode[r];
      const double latitude = c.catalogueLatitude[r];
      const double longitude = c.catalogueLongitude[r];
      const bool recordUsable = usablePosition(latitude, longitude);
      const bool hasDistance = method0Usable && recordUsable;
      const double timeDifference = std::fabs(c.catalogueJulianTime[r] - event.dayNumber);
      // An equal key is enough by itself: time, magnitude and position are not tested. Such a
      // record may therefore become a candidate without a distance.
      bool match = c.catalogueEventKey[r] != 0 && c.catalogueEventKey[r] == eventKey;
      if (!match) {
        // The limit is inclusive. A difference of 0.0005 days (43 s) passes, one of 0.0008 days
        // (69 s) does not.
        match = timeDifference <= work.timeTolerances[p] && strongEnough(c.catalogueMagnitudes[r]) &&
                (beginsWith(code, "Velm") || recordUsable);
      }
      // The slots and the distance matter only for a matched record (the distance of the others
      // is never read), so they are found only then.
      if (!match) continue;
      const int j = firstListSlot(c, code);
      const int i = secondListSlot(c, code);
      // Without a distance the entry keeps the 0.0 of resetWork, which would look like the nearest
      // record; hasDistance therefore has to be read along with the distance.
      if (hasDistance) work.recordDistance[r] = DISTGEO(lat0, lon0, latitude, longitude);

      work.recordMatched[r] = true;
      // The count is raised before the write, so candidates occupy 1..kSlotCandidateCapacity and
      // entry 0 stays unused.
      if (work.matchCount[j] < kSlotCandidateCapacity) {
        work.matchCandidates[j][++work.matchCount[j]] = {timeDifference, work.recordDistance[r], r,
                                                         hasDistance};
      }
      const std::array<double, 6>& planes = c.cataloguePlanes[r];
      if (i > 0 && strikesUsable(planes[kStrikeA], planes[kStrikeB])) {
        // Each further plane record of the slot overwrites the planes, so the last one stands
        // unless the marked-plane step below replaces it.
        comparison.chosenPlanes[i] = planes;
        work.recordPlaneFlag[r] = true;
        if (work.planeCount[i] < kSlotCandidateCapacity) {
          CatalogueMatchWork::PlaneCandidate& candidate = work.planeCandidates[i][++work.planeCount[i]];
          candidate.planes = planes;
          candidate.record = r;
          candidate.markedRecord =
              beginsWith(code, "KOLT") && c.catalogueRemark[r].view().substr(0, 3) == " T " ? r : 0;
        }
      }
    }
  }

  // Marked fault planes of the "KOLT" slots.
  for (int i = 1; i <= n2; ++i) {
    // A single candidate has no rival, so its planes and flag stay whether it is marked or not.
    if (!beginsWith(c.planeCatalogueNames[i], "KOLT") || work.planeCount[i] <= 1) continue;
    int marked = 0;
    for (int n = 1; n <= work.planeCount[i]; ++n) {
      if (work.planeCandidates[i][n].markedRecord > 0) marked = n;
    }
    if (marked == 0) continue;
    // With several marked candidates the last one gives the planes. For records 4, 7 and 9 with
    // only 7 marked, the planes of 9 are replaced by those of 7, and 4 and 9 lose their plane
    // flag.
    comparison.chosenPlanes[i] = work.planeCandidates[i][marked].planes;
    for (int n = 1; n <= work.planeCount[i]; ++n) {
      if (work.planeCandidates[i][n].markedRecord == 0)
        work.recordPlaneFlag[work.planeCandidates[i][n].record] = false;
    }
  }

  // Duplicates: the candidate nearest to the method-0 epicentre stays, whatever the times (two records
  // of one minute have equal day numbers). Candidates without a distance are dropped when another
  // candidate has one; equally near candidates all stay (the highest index gives the values).
  for (int j = 1; j <= n1; ++j) {
    const int count = work.matchCount[j];
    if (count < 2) continue;
    // A negative value stands for "no distance found yet", since a real distance can be 0.0.
    double nearest = -1.0;
    for (int n = 1; n <= count; ++n) {
      const auto& candidate = work.matchCandidates[j][n];
      if (candidate.hasDistance && (nearest < 0.0 || candidate.distance < nearest))
        nearest = candidate.distance;
    }
    if (nearest < 0.0) continue;
    // With distances of 12, 5 and 5 km the first candidate is dropped and the other two stay. Only
    // recordMatched is cleared; the plane flag of a dropped record is kept.
    for (int n = 1; n <= count; ++n) {
      const auto& candidate = work.matchCandidates[j][n];
      if (!candidate.hasDistance || candidate.distance > nearest)
        work.recordMatched[candidate.record] = false;
    }
  }

  // Chosen records and their comparison with the methods.
  for (int r = 1; r <= records; ++r) {
    if (work.recordMatched[r]) {
      const int j = firstListSlot(c, c.catalogueCode[r]);
      comparison.chosenAtSea[j] = c.catalogueAtSea[r];
      comparison.chosenTimeDifference[j] = std::fabs(c.catalogueJulianTime[r] - event.dayNumber);
      comparison.chosenLatitude[j] = c.catalogueLatitude[r];
      comparison.chosenLongitude[j] = c.catalogueLongitude[r];
      comparison.chosenDepth[j] = c.catalogueDepth[r];
      const double latitude = comparison.chosenLatitude[j];
      const double longitude = comparison.chosenLongitude[j];
      const double depth = comparison.chosenDepth[j];
      for (int m = 0; m < kResultMethodCount; ++m) {
        if (!methodEnabled[m]) continue;
        const double lat = results.lat[m];
        const double lon = results.lon[m];
        // Only a method epicentre that is given is compared with the record (a method without one
        // keeps 999); the longitudes the short way round across the 180th meridian.
        if (positionGiven(lat, lon) && positionGiven(latitude, longitude)) {
          comparison.latitudeDifference[j][m] = latitude - lat;
          comparison.longitudeDifference[j][m] = quelt::longitudeDifference(longitude, lon);
          comparison.epicentreDistance[j][m] = DISTGEO(lat, lon, latitude, longitude);
        }
        const double methodDepth = results.depth[m];
        // A depth of 0 counts as not given on either side, and the preset 999 then stays.
        if (depth > 0.0 && isPresent(depth) && methodDepth > 0.0 && isPresent(methodDepth)) {
          PERCDDIF(depth, methodDepth, comparison.depthPercentDifference[j][m]);
        }
      }
      for (int k = 0; k < magnitudeCount; ++k) {
        const CatalogueMagnitude& m = c.catalogueMagnitudes[r][k];
        // Value and error are taken together, so an error is not stored for a magnitude that is
        // absent.
        if (m.value > 0.0) {
          comparison.chosenMagnitude[j][k] = m.value;
          comparison.chosenMagnitudeError[j][k] = m.error;
        }
      }
    }
    // Tested apart from recordMatched, so a record dropped as a farther duplicate can still supply
    // the strike differences of its second-list slot.
    if (work.recordPlaneFlag[r]) {
      const double strikeA = c.cataloguePlanes[r][kStrikeA];
      const double strikeB = c.cataloguePlanes[r][kStrikeB];
      const int i = secondListSlot(c, c.catalogueCode[r]);
      if (i == 0 || !strikesUsable(strikeA, strikeB)) continue;
      for (int m = 0; m < kResultMethodCount; ++m) {
        if (!methodEnabled[m] || isMissing(results.azim[m])) continue;
        // A strike has no direction, so angles are compared modulo 180: azimuth 30 and strike 210
        // both reduce to 30 and differ by 0. Adding 180 first brings azimuths from -180 upwards to
        // 0 or more, for example -30 to 150.
        const double az = axis(results.azim[m] + 180.0);
        const double dA = std::fabs(axis(strikeA + 180.0) - az);
        const double dB = std::fabs(axis(strikeB + 180.0) - az);
        comparison.strikeDifferenceA[i][m] = dA;
        comparison.strikeDifferenceB[i][m] = dB;
        // The smaller of the two as they stand, without folding: azimuth 30 against strike 170
        // counts as 140, not 40. The reference strikes below are folded.
        comparison.strikeDifferenceMin[i][m] = dB < dA ? dB : dA;
      }
    }
  }

  // The earthquake's own reference strikes.
  comparison.referenceStrikeDifferenceA.fill(kMissing);
  comparison.referenceStrikeDifferenceB.fill(kMissing);
  comparison.referenceStrikeDifferenceMin.fill(kMissing);
  const double strikeA = locations.referencePlanes[kStrikeA];
  const double strikeB = locations.referencePlanes[kStrikeB];
  // If either reference strike is unusable, all three differences keep 999.
  if (strikesUsable(strikeA, strikeB)) {
    for (int m = 0; m < kResultMethodCount; ++m) {
      if (!methodEnabled[m] || isMissing(results.azim[m])) continue;
      const double az = axis(results.azim[m] + 180.0);
      const double dA = std::fabs(axis(strikeA + 180.0) - az);
      const double dB = std::fabs(axis(strikeB + 180.0) - az);
      comparison.referenceStrikeDifferenceA[m] = dA;
      comparison.referenceStrikeDifferenceB[m] = dB;
      // Folding takes the acute angle between the two lines. Azimuth 10 with strikes 170 and 80
      // gives dA = 160 and dB = 70; the smallest of 20, 110, 70 and 160 is 20.
      comparison.referenceStrikeDifferenceMin[m] = std::min({180.0 - dA, 180.0 - dB, dB, dA});
    }
  }
}

}  // namespace quelt
