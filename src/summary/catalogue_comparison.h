#pragma once
// Matching of the reference catalogue against the current earthquake, and the comparison of the
// chosen records with every enabled location method (CatalogueComparison).
//
// A record belongs to the earthquake when its event key equals ten times the earthquake id, or
// when its day number lies within one minute of the earthquake's, it carries a magnitude of at
// least 3.0 and a usable position (records of the source "Velm" need no position). Records are
// grouped into slots by source code: first-list slot j (1..n1) for catalogueNames(j), the spare
// slot n1 + 1 for every other code; second-list slot i (1..n2) for planeCatalogueNames(i). Of the
// candidates of a listed slot, the one nearest to the method-0 epicentre survives, also when their
// times are equal (catalogue day numbers carry the middle of the minute, so two records of one
// minute always have equal times); a candidate without a distance (no usable position) survives
// only when no candidate has one. Of the survivors, the record with the highest index gives the
// chosen values. Fault-plane records (both
// strikes strictly between 0 and 998) give their slot's planes and the strike differences.
//
// Slots are numbered from 1 (index 0 unused); methods 0..6; magnitude types 0..4 (Ms, mb, Mb, Ml,
// Mw). Angles in degrees, distances in km, times in days.
//
// Bounds and tie rules of the matching:
//   - only records 1..loadedRecordCount are looked at, and an event key of 0 (no loader sets
//     one) never matches, so an earthquake id of 0 cannot match every slot;
//   - the tables hold up to kCatalogueNameCapacity names per list (with the spare slot);
//   - a slot keeps at most kSlotCandidateCapacity candidates: a further matched record stays
//     matched but takes no part in the choice between duplicates;
//   - the choice between duplicates keeps the nearest candidate, not the survivor of comparisons
//     pair by pair (with three candidates those could leave a farther one standing);
//   - a plane record whose code is not in the second list has no slot: it is no plane candidate;
//   - in a second-list slot named "KOLT..." with more than one plane candidate, when some of them
//     are marked (remark " T "), only the marked candidates keep their plane flag.

#include <array>
#include <vector>

#include "calibration/reference_catalogue.h"
#include "summary/result_records.h"

namespace quelt {

inline constexpr int kCatalogueSlotCount = kCatalogueNameCapacity + 1;  // slots 1..31 (spare included)
inline constexpr int kSlotCandidateCapacity = 20;

using SlotMethodDoubles = std::array<MethodDoubles, kCatalogueSlotCount + 1>;

struct CatalogueComparison {
  std::array<bool, kCatalogueSlotCount + 1> chosenAtSea{};             // preset false
  std::array<double, kCatalogueSlotCount + 1> chosenTimeDifference{};  // preset 0.0, days
  std::array<double, kCatalogueSlotCount + 1> chosenLatitude{};        // preset 0.0
  std::array<double, kCatalogueSlotCount + 1> chosenLongitude{};       // preset 0.0
  std::array<double, kCatalogueSlotCount + 1> chosenDepth{};           // preset 999
  // Positive magnitudes of the chosen record and their errors, by type; preset 0.0.
  std::array<std::array<double, kCatalogueMagnitudeTypes>, kCatalogueSlotCount + 1> chosenMagnitude{};
  std::array<std::array<double, kCatalogueMagnitudeTypes>, kCatalogueSlotCount + 1> chosenMagnitudeError{};
  // Chosen record minus the method, by slot and method; preset 999.
  SlotMethodDoubles latitudeDifference{};
  SlotMethodDoubles longitudeDifference{};
  SlotMethodDoubles epicentreDistance{};
  SlotMethodDoubles depthPercentDifference{};
  // Second-list slots: chosen planes (strike, dip, rake of A, then B) and the method's azimuth
  // against a plane record's two strikes; preset 999.
  std::array<std::array<double, 6>, kCatalogueSlotCount + 1> chosenPlanes{};
  SlotMethodDoubles strikeDifferenceA{};
  SlotMethodDoubles strikeDifferenceB{};
  SlotMethodDoubles strikeDifferenceMin{};
  // The method's azimuth against the earthquake's reference strikes; preset 999.
  MethodDoubles referenceStrikeDifferenceA{};
  MethodDoubles referenceStrikeDifferenceB{};
  MethodDoubles referenceStrikeDifferenceMin{};  // folded into 0..90
};

// Work storage of the matching, reset on every call.
struct CatalogueMatchWork {
  CatalogueMatchWork();

  struct MatchCandidate {
    double timeDifference = 0.0;  // days
    double distance = 0.0;        // km from the method-0 epicentre
    int record = 0;
    bool hasDistance = false;  // both positions usable, so `distance` was computed
  };
  struct PlaneCandidate {
    std::array<double, 6> planes{};
    int record = 0;
    int markedRecord = 0;  // the record index when its remark marks it, else 0
  };

  std::array<double, 21> timeTolerances{};  // days, entries 1..6 used
  std::vector<bool> recordMatched;          // [1..capacity]
  std::vector<bool> recordPlaneFlag;
  std::vector<double> recordDistance;
  std::array<int, kCatalogueSlotCount + 2> matchCount{};
  std::array<std::array<MatchCandidate, kSlotCandidateCapacity + 1>, kCatalogueSlotCount + 2>
      matchCandidates{};
  std::array<int, kCatalogueSlotCount + 1> planeCount{};
  std::array<std::array<PlaneCandidate, kSlotCandidateCapacity + 1>, kCatalogueSlotCount + 1>
      planeCandidates{};
};

// Inputs of the matching that come from the earthquake.
struct CatalogueMatchEvent {
  int id = 0;              // EventIdentity id
  double dayNumber = 0.0;  // the earthquake's day number (0.0 before 1900)
};

// Recomputes `comparison` for the current earthquake. The catalogue's counts must already be
// non-zero (RESUME turns 0 into 20, 20 and 5 before).
void matchReferenceCatalogue(CatalogueComparison& comparison, CatalogueMatchWork& work,
                             const ReferenceCatalogue& catalogue, const CatalogueMatchEvent& event,
                             const MethodResults& results, const MethodFlags& methodEnabled,
                             const ReferenceLocations& locations);

// The first-list slot of a code: its last position in catalogueNames(1..n1), or n1 + 1.
int firstListSlot(const ReferenceCatalogue& catalogue, const CatalogueName& code);
// The second-list slot of a code: its last position in planeCatalogueNames(1..n2), or 0.
int secondListSlot(const ReferenceCatalogue& catalogue, const CatalogueName& code);

}  // namespace quelt
