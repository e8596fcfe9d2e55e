// Matching the reference catalogue against an earthquake and comparing the chosen records.
#include "summary/catalogue_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "methods/distgeo.h"
#include "support/angles.h"

namespace quelt {
namespace {

// Day number of 10:20:00 on some day, and the offsets the catalogue uses (middle of the minute).
constexpr double kDay = 30000.0;
constexpr double kEventTime = kDay + (10.0 + 20.0 / 60.0) / 24.0;
double catalogueTime(int hour, int minute) { return kDay + ((minute + 0.5) / 60.0 + hour) / 24.0; }

constexpr double kLat0 = 40.0;
constexpr double kLon0 = 15.0;
// A latitude north of the method-0 epicentre at the given distance (km).
double latitudeAt(double km) { return kLat0 + km / test::kKmPerDegreeOfArc; }

struct Record {
  const char* code = "ISC";
  double latitude = kLat0;
  double longitude = kLon0;
  double depth = 10.0;
  double julianTime = catalogueTime(10, 19);
  std::array<double, 5> magnitudes{5.5, 0.0, 0.0, 0.0, 0.0};
  std::array<double, 6> planes{0, 0, 0, 0, 0, 0};
  const char* remark = "";
  int eventKey = 0;
  bool atSea = false;
};

class CatalogueComparisonTest : public ::testing::Test {
 protected:
  CatalogueComparisonTest() {
    catalogue = std::make_unique<ReferenceCatalogue>();
    work = std::make_unique<CatalogueMatchWork>();
    catalogue->catalogueMagnitudeCount = 5;
    setNames({"ISC", "EMSC", "Velm"}, {"KOLT", "GCMT"});
    for (int k = 0; k < kResultMethodCount; ++k) {
      results.lat[k] = kLat0;
      results.lon[k] = kLon0;
      results.depth[k] = 10.0;
      results.azim[k] = 170.0;
      enabled[k] = true;
    }
  }
  void setNames(std::initializer_list<const char*> first, std::initializer_list<const char*> second) {
    int j = 0;
    for (const char* name : first) catalogue->catalogueNames[++j] = name;
    catalogue->catalogueNameCount = j;
    int i = 0;
    for (const char* name : second) catalogue->planeCatalogueNames[++i] = name;
    catalogue->planeCatalogueNameCount = i;
  }
  int add(const Record& r) {
    ReferenceCatalogue& c = *catalogue;
    const int n = ++c.loadedRecordCount;
    c.catalogueCode[n] = r.code;
    c.catalogueLatitude[n] = r.latitude;
    c.catalogueLongitude[n] = r.longitude;
    c.catalogueDepth[n] = r.depth;
    c.catalogueJulianTime[n] = r.julianTime;
    for (int k = 0; k < 5; ++k) c.catalogueMagnitudes[n][k] = {r.magnitudes[k], 0.1 * (k + 1), 0};
    c.cataloguePlanes[n] = r.planes;
    c.catalogueRemark[n] = r.remark;
    c.catalogueEventKey[n] = r.eventKey;
    c.catalogueAtSea[n] = r.atSea;
    return n;
  }
  void match(int id = 7, double dayNumber = kEventTime) {
    matchReferenceCatalogue(comparison, *work, *catalogue, {id, dayNumber}, results, enabled, locations);
  }

  std::unique_ptr<ReferenceCatalogue> catalogue;
  std::unique_ptr<CatalogueMatchWork> work;
  CatalogueComparison comparison;
  MethodResults results;
  MethodFlags enabled{};
  ReferenceLocations locations;
};

TEST_F(CatalogueComparisonTest, TimeWindowMagnitudeAndPosition) {
  struct Case {
    const char* what;
    Record record;
    bool matches;
  };
  Record early;
  early.julianTime = catalogueTime(10, 19);  // 10:19:30
  Record late;
  late.julianTime = catalogueTime(10, 20);  // 10:20:30
  Record tooLate;
  tooLate.julianTime = catalogueTime(10, 21);  // 10:21:30
  Record weak;
  weak.magnitudes = {2.9, 2.0, 0.0, 0.0, 0.0};
  Record velmMissing;
  velmMissing.code = "Velm";
  velmMissing.latitude = velmMissing.longitude = -999.0;
  Record otherMissing;
  otherMissing.latitude = otherMissing.longitude = -999.0;
  Record zeroLongitude;
  zeroLongitude.longitude = 0.0;
  Record keyed;
  keyed.julianTime = 0.0;
  keyed.magnitudes = {0, 0, 0, 0, 0};
  keyed.latitude = 0.0;
  keyed.eventKey = 70;
  const Case cases[] = {
      {"30 s before", early, true},
      {"30 s after", late, true},
      {"90 s after", tooLate, false},
      {"all magnitudes below 3", weak, false},
      {"Velm without position", velmMissing, true},
      {"other source without position", otherMissing, false},
      {"longitude 0", zeroLongitude, false},
      {"event key ten times the id", keyed, true},
  };
  for (const Case& c : cases) {
    catalogue->loadedRecordCount = 0;
    add(c.record);
    match();
    EXPECT_EQ(work->recordMatched[1], c.matches) << c.what;
  }
}

TEST_F(CatalogueComparisonTest, IdZeroDoesNotMatchUnsetKeys) {
  Record keyless;
  keyless.julianTime = 0.0;
  keyless.magnitudes = {0, 0, 0, 0, 0};
  add(keyless);
  match(0, 0.0);
  EXPECT_FALSE(work->recordMatched[1]);
  EXPECT_EQ(work->matchCount[1], 0);
}

TEST_F(CatalogueComparisonTest, DuplicatesKeepTheNearerCandidate) {
  struct Case {
    double minutesA, kmA, minutesB, kmB;
    bool keepA, keepB;
  };
  const Case cases[] = {
      {0.5, 30.0, 0.2, 10.0, false, true}, {0.2, 10.0, 0.5, 30.0, true, false},
      {0.2, 10.0, 0.5, 10.0, true, true},   // equal distances: both stay
      {0.3, 30.0, 0.3, 10.0, false, true},  // equal times: the nearer stays
      {0.3, 10.0, 0.3, 30.0, true, false},
  };
  for (const Case& c : cases) {
    catalogue->loadedRecordCount = 0;
    Record a;
    a.julianTime = kEventTime + c.minutesA / 1440.0;
    a.latitude = latitudeAt(c.kmA);
    a.depth = 11.0;
    Record b;
    b.julianTime = kEventTime + c.minutesB / 1440.0;
    b.latitude = latitudeAt(c.kmB);
    b.depth = 22.0;
    add(a);
    add(b);
    match();
    EXPECT_EQ(work->recordMatched[1], c.keepA) << c.minutesA << " " << c.kmA;
    EXPECT_EQ(work->recordMatched[2], c.keepB) << c.minutesB << " " << c.kmB;
    // The surviving record with the higher index gives the chosen values.
    EXPECT_EQ(comparison.chosenDepth[1], c.keepB ? 22.0 : 11.0);
  }
  EXPECT_NEAR(work->recordDistance[1], 10.0, 1e-6);
}

// Two records of one source in the minute of the earthquake carry the same day number (the middle
// of the minute): the one 3 km from the epicentre is chosen, not the far one with the higher index.
TEST_F(CatalogueComparisonTest, SameMinuteRecordsGiveTheNearerOne) {
  Record nearOne;
  nearOne.latitude = latitudeAt(3.0);
  nearOne.depth = 8.0;
  Record farOne;
  farOne.latitude = 44.5;
  farOne.longitude = 13.5;
  farOne.depth = 30.0;
  add(nearOne);
  add(farOne);
  match();
  EXPECT_EQ(catalogue->catalogueJulianTime[1], catalogue->catalogueJulianTime[2]);
  EXPECT_TRUE(work->recordMatched[1]);
  EXPECT_FALSE(work->recordMatched[2]);
  EXPECT_EQ(comparison.chosenDepth[1], 8.0);
  EXPECT_NEAR(comparison.epicentreDistance[1][0], 3.0, 1e-6);
}

TEST_F(CatalogueComparisonTest, TheNearestOfSeveralCandidatesAndThoseWithoutDistance) {
  // Three candidates at 10, 30 and 20 km: only the nearest stays (pair by pair, 30 against 20
  // would have brought the 20 km record back).
  for (double km : {10.0, 30.0, 20.0}) {
    Record r;
    r.latitude = latitudeAt(km);
    r.depth = km;
    add(r);
  }
  match();
  EXPECT_EQ(std::vector<bool>(work->recordMatched.begin() + 1, work->recordMatched.begin() + 4),
            (std::vector<bool>{true, false, false}));
  EXPECT_EQ(comparison.chosenDepth[1], 10.0);

  // A "Velm" record without position has no distance: a record of its slot with one is preferred;
  // without any distance (no usable method-0 epicentre) both stay and the higher index is chosen.
  catalogue->loadedRecordCount = 0;
  Record positioned;
  positioned.code = "Velm";
  positioned.latitude = latitudeAt(50.0);
  positioned.depth = 5.0;
  Record unpositioned = positioned;
  unpositioned.latitude = unpositioned.longitude = -999.0;
  unpositioned.depth = 7.0;
  add(positioned);
  add(unpositioned);
  match();
  EXPECT_TRUE(work->recordMatched[1]);
  EXPECT_FALSE(work->recordMatched[2]);
  EXPECT_EQ(comparison.chosenDepth[3], 5.0);
  results.lat[0] = 999.0;
  match();
  EXPECT_TRUE(work->recordMatched[1]);
  EXPECT_TRUE(work->recordMatched[2]);
  EXPECT_EQ(comparison.chosenDepth[3], 7.0);
}

TEST_F(CatalogueComparisonTest, ChosenValuesAndDifferencesPerSlotAndMethod) {
  Record isc;
  isc.latitude = 40.5;
  isc.longitude = 15.25;
  isc.depth = 15.0;
  isc.magnitudes = {5.5, 0.0, -1.0, 4.2, 6.1};
  isc.atSea = true;
  Record unlisted;
  unlisted.code = "XYZ";  // in neither list: the spare slot
  unlisted.depth = 33.0;
  add(isc);
  add(unlisted);
  enabled[3] = false;
  results.depth[1] = 20.0;
  results.depth[2] = 0.5;  // a method depth of 1 km or less against a deeper record
  results.lat[4] = 999.0;  // a method without an epicentre
  results.lon[4] = 999.0;
  match();
  EXPECT_TRUE(comparison.chosenAtSea[1]);
  EXPECT_DOUBLE_EQ(comparison.chosenTimeDifference[1], std::fabs(catalogueTime(10, 19) - kEventTime));
  EXPECT_DOUBLE_EQ(comparison.chosenLatitude[1], 40.5);
  EXPECT_DOUBLE_EQ(comparison.latitudeDifference[1][0], 0.5);
  EXPECT_DOUBLE_EQ(comparison.longitudeDifference[1][0], 0.25);
  EXPECT_DOUBLE_EQ(comparison.epicentreDistance[1][0], DISTGEO(kLat0, kLon0, 40.5, 15.25));
  EXPECT_DOUBLE_EQ(comparison.depthPercentDifference[1][0], (10.0 - 15.0) / 15.0 * 100.0);
  EXPECT_DOUBLE_EQ(comparison.depthPercentDifference[1][1], (20.0 - 15.0) / 15.0 * 100.0);
  EXPECT_EQ(comparison.depthPercentDifference[1][2], 999.0);
  // A method that is not enabled, or that has no epicentre, keeps 999 in its position cells.
  for (const int m : {3, 4}) {
    EXPECT_EQ(comparison.latitudeDifference[1][m], 999.0) << m;
    EXPECT_EQ(comparison.longitudeDifference[1][m], 999.0) << m;
    EXPECT_EQ(comparison.epicentreDistance[1][m], 999.0) << m;
  }
  // Only positive magnitudes are copied, with their errors.
  EXPECT_EQ(comparison.chosenMagnitude[1], (std::array<double, 5>{5.5, 0.0, 0.0, 4.2, 6.1}));
  EXPECT_DOUBLE_EQ(comparison.chosenMagnitudeError[1][4], 0.5);
  EXPECT_EQ(comparison.chosenMagnitudeError[1][2], 0.0);
  // Slots without a record keep their presets; the unlisted code went to the spare slot 4.
  EXPECT_FALSE(comparison.chosenAtSea[2]);
  EXPECT_EQ(comparison.chosenLatitude[2], 0.0);
  EXPECT_EQ(comparison.chosenDepth[2], 999.0);
  EXPECT_EQ(comparison.chosenDepth[4], 33.0);
}

TEST_F(CatalogueComparisonTest, ShallowChosenDepthGivesZeroPercent) {
  Record shallow;
  shallow.depth = 0.8;
  add(shallow);
  match();
  for (int k = 0; k < kResultMethodCount; ++k) EXPECT_EQ(comparison.depthPercentDifference[1][k], 0.0) << k;
}

TEST_F(CatalogueComparisonTest, StrikeDifferencesOfPlaneRecordsAndReferenceStrikes) {
  Record gcmt;
  gcmt.code = "GCMT";
  gcmt.planes = {10, 45, 90, 100, 45, 90};
  add(gcmt);
  locations.referencePlanes = {10, 45, 90, 100, 45, 90};
  results.azim[4] = 999.0;
  enabled[5] = false;
  match();
  EXPECT_EQ(comparison.chosenPlanes[2], gcmt.planes);
  EXPECT_DOUBLE_EQ(comparison.strikeDifferenceA[2][0], 160.0);
  EXPECT_DOUBLE_EQ(comparison.strikeDifferenceB[2][0], 70.0);
  EXPECT_DOUBLE_EQ(comparison.strikeDifferenceMin[2][0], 70.0);
  EXPECT_DOUBLE_EQ(comparison.referenceStrikeDifferenceMin[0], 20.0);
  EXPECT_EQ(comparison.strikeDifferenceA[2][4], 999.0);    // azimuth missing
  EXPECT_EQ(comparison.strikeDifferenceMin[2][5], 999.0);  // method not enabled
  EXPECT_EQ(comparison.referenceStrikeDifferenceMin[4], 999.0);
  EXPECT_EQ(comparison.chosenPlanes[1][0], 999.0);  // the KOLT slot has no record
}

TEST_F(CatalogueComparisonTest, StrikeOfZeroGivesNoPlaneRecord) {
  Record gcmt;
  gcmt.code = "GCMT";
  gcmt.planes = {0.0, 45, 90, 100, 45, 90};
  add(gcmt);
  match();
  EXPECT_FALSE(work->recordPlaneFlag[1]);
  EXPECT_EQ(comparison.strikeDifferenceA[2][0], 999.0);
}

TEST_F(CatalogueComparisonTest, MarkedKoltPlanesAreChosen) {
  Record first;
  first.code = "KOLT";
  first.planes = {20, 40, 60, 120, 50, 70};
  first.julianTime = kEventTime + 0.1 / 1440.0;
  Record marked = first;
  marked.planes = {30, 40, 60, 130, 50, 70};
  marked.remark = " T ";
  Record last = first;
  last.planes = {50, 40, 60, 150, 50, 70};
  add(first);
  add(marked);
  add(last);
  match();
  EXPECT_EQ(comparison.chosenPlanes[1], marked.planes);
  // Only the marked record gives strike differences: azimuth 170 against 30 and 130.
  EXPECT_DOUBLE_EQ(comparison.strikeDifferenceA[1][0], 140.0);
  EXPECT_DOUBLE_EQ(comparison.strikeDifferenceB[1][0], 40.0);

  // Without a mark the last candidate's planes stay chosen.
  catalogue->loadedRecordCount = 0;
  add(first);
  add(last);
  match();
  EXPECT_EQ(comparison.chosenPlanes[1], last.planes);
}

TEST_F(CatalogueComparisonTest, EarthquakeBefore1900MatchesOnlyRecordsNearDayZero) {
  Record r;
  r.julianTime = 0.0005;  // within a minute of the day number 0.0 of an early earthquake
  add(r);
  Record other;
  other.julianTime = 1.0;
  add(other);
  match(7, 0.0);
  EXPECT_TRUE(work->recordMatched[1]);
  EXPECT_FALSE(work->recordMatched[2]);
}

}  // namespace
}  // namespace quelt
