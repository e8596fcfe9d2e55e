/*
 * Checks the unit numbers that the NAMENOTB and NAMEYESB routines hand back through their
 * reference arguments, the second kind giving the bootstrap units. Expected values are built from
 * the constants of unit_numbers.h, so the tests pin the layout (base, plus method number, plus ten
 * per table) and not absolute numbers. They look at the ends of each group, then at collisions
 * across methods 0 to 6, then at the units that depend on a flag.
 */
#include "platform/namenotbm.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/unit_numbers.h"

namespace quelt {
namespace {

// Neighbouring units of a group lie 10 apart, and the method number fills the gap: for method 6
// the 26 entries of summaryGmt run from base + 6 to base + 6 + 25 * 10 = base + 256.
TEST(UnitTablesTest, FirstAndLastUnitsOfEveryGroup) {
  int outfull = 0;
  std::array<int, 30> summaryMapinfo{};
  std::array<int, 32> eventMapinfo{};
  std::array<int, 26> summaryGmt{};
  std::array<int, 30> eventGmt{};

  NAMENOTBGMT(6, outfull, summaryGmt, eventGmt);
  EXPECT_EQ(outfull, kOutfullUnit);
  EXPECT_EQ(summaryGmt.front(), kSummaryGmtUnitBase + 6);
  EXPECT_EQ(summaryGmt.back(), kSummaryGmtUnitBase + 6 + 250);
  EXPECT_EQ(eventGmt.front(), kEventGmtUnitBase + 6);
  EXPECT_EQ(eventGmt.back(), kEventGmtUnitBase + 6 + 290);
  // The same variables are passed again, so this call has to overwrite what the one before left in
  // them.
  NAMEYESBGMT(0, outfull, summaryGmt, eventGmt);
  EXPECT_EQ(outfull, kOutfullBootstrapUnit);
  EXPECT_EQ(summaryGmt.front(), kSummaryGmtBootstrapUnitBase);
  EXPECT_EQ(eventGmt.back(), kEventGmtBootstrapUnitBase + 290);

  NAMEYESBMAP(2, outfull, summaryMapinfo, eventMapinfo);
  EXPECT_EQ(outfull, kOutfullBootstrapUnit);
  EXPECT_EQ(summaryMapinfo.front(), kSummaryMapinfoBootstrapUnitBase + 2);
  EXPECT_EQ(summaryMapinfo.back(), kSummaryMapinfoBootstrapUnitBase + 2 + 290);
  EXPECT_EQ(eventMapinfo.back(), kEventMapinfoBootstrapUnitBase + 2 + 310);
  NAMENOTBMAP(2, outfull, summaryMapinfo, eventMapinfo);
  EXPECT_EQ(outfull, kOutfullUnit);
  EXPECT_EQ(summaryMapinfo[10], kSummaryMapinfoUnitBase + 2 + 100);  // the epicentre-error MID of method 2
  EXPECT_EQ(eventMapinfo.back(), kEventMapinfoUnitBase + 2 + 310);
}

TEST(UnitTablesTest, NoUnitIsSharedBetweenMethodsOrGroups) {
  // A set drops duplicates, so one unit handed out twice leaves it smaller than count. outfull
  // stays out of it because methods share that unit.
  std::set<int> seen;
  std::size_t count = 0;
  for (int m = 0; m <= 6; ++m) {
    int outfull = 0;
    std::array<int, 30> sm{};
    std::array<int, 32> em{};
    std::array<int, 26> sg{};
    std::array<int, 30> eg{};
    NAMENOTBMAP(m, outfull, sm, em);
    seen.insert(sm.begin(), sm.end());
    seen.insert(em.begin(), em.end());
    NAMEYESBMAP(m, outfull, sm, em);
    seen.insert(sm.begin(), sm.end());
    seen.insert(em.begin(), em.end());
    NAMENOTBGMT(m, outfull, sg, eg);
    seen.insert(sg.begin(), sg.end());
    seen.insert(eg.begin(), eg.end());
    NAMEYESBGMT(m, outfull, sg, eg);
    seen.insert(sg.begin(), sg.end());
    seen.insert(eg.begin(), eg.end());
    // 236 units for each method, 1652 over the seven.
    count += 2 * (30 + 32 + 26 + 30);
  }
  EXPECT_EQ(seen.size(), count);
}

TEST(UnitTablesTest, ProcessingTablesOnlyWithTheFlag) {
  // The -1 values are markers: without the flag the call must leave these three arguments as they
  // were.
  int scratch = 0, outfull = 0, outlook = -1, summary = -1, xls = -1;
  NAMENOTBM(3, scratch, outfull, false, outlook, summary, xls);
  EXPECT_EQ(scratch, kLaterEventCopyUnit);
  EXPECT_EQ(outfull, kOutfullUnit);
  EXPECT_EQ(outlook, -1);
  EXPECT_EQ(summary, -1);
  EXPECT_EQ(xls, -1);
  NAMENOTBM(3, scratch, outfull, true, outlook, summary, xls);
  EXPECT_EQ(outlook, kOutlookNewUnit);
  EXPECT_EQ(summary, kOutsummaryNewUnit);
  EXPECT_EQ(xls, kOutsummaryXlsUnit);
  NAMEYESBM(0, scratch, outfull, true, outlook, summary, xls);
  EXPECT_EQ(scratch, kSampleUnit);
  EXPECT_EQ(outfull, kOutfullBootstrapUnit);
  EXPECT_EQ(outlook, kOutlookNewBootstrapUnit);
  EXPECT_EQ(summary, kOutsummaryNewBootstrapUnit);
  EXPECT_EQ(xls, kOutsummaryXlsBootstrapUnit);
  // The scratch unit depends on the method here: method 0 got kSampleUnit above, method 4 gets
  // another.
  NAMEYESBM(4, scratch, outfull, false, outlook, summary, xls);
  EXPECT_EQ(scratch, kLaterSampleUnit);
}

}  // namespace
}  // namespace quelt
