#include "platform/namenotbm.h"

#include <gtest/gtest.h>

#include <set>

namespace quelt {
namespace {

TEST(UnitTablesTest, FirstAndLastUnitsOfEveryGroup) {
  int outfull = 0;
  std::array<int, 30> summaryMapinfo{};
  std::array<int, 32> eventMapinfo{};
  std::array<int, 26> summaryGmt{};
  std::array<int, 30> eventGmt{};

  NAMENOTBGMT(6, outfull, summaryGmt, eventGmt);
  EXPECT_EQ(outfull, 4);
  EXPECT_EQ(summaryGmt.front(), 1406);
  EXPECT_EQ(summaryGmt.back(), 1656);
  EXPECT_EQ(eventGmt.front(), 1706);
  EXPECT_EQ(eventGmt.back(), 1996);
  NAMEYESBGMT(0, outfull, summaryGmt, eventGmt);
  EXPECT_EQ(outfull, 64);
  EXPECT_EQ(summaryGmt.front(), 2400);
  EXPECT_EQ(eventGmt.back(), 2990);

  NAMEYESBMAP(2, outfull, summaryMapinfo, eventMapinfo);
  EXPECT_EQ(outfull, 64);
  EXPECT_EQ(summaryMapinfo.front(), 4002);
  EXPECT_EQ(summaryMapinfo.back(), 4292);
  EXPECT_EQ(eventMapinfo.back(), 4612);
  NAMENOTBMAP(2, outfull, summaryMapinfo, eventMapinfo);
  EXPECT_EQ(outfull, 4);
  EXPECT_EQ(summaryMapinfo[10], 3102);  // the epicentre-error MID of method 2
  EXPECT_EQ(eventMapinfo.back(), 3612);
}

TEST(UnitTablesTest, NoUnitIsSharedBetweenMethodsOrGroups) {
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
    count += 2 * (30 + 32 + 26 + 30);
  }
  EXPECT_EQ(seen.size(), count);
}

TEST(UnitTablesTest, ProcessingTablesOnlyWithTheFlag) {
  int scratch = 0, outfull = 0, outlook = -1, summary = -1, xls = -1;
  NAMENOTBM(3, scratch, outfull, false, outlook, summary, xls);
  EXPECT_EQ(scratch, 21);
  EXPECT_EQ(outfull, 4);
  EXPECT_EQ(outlook, -1);
  EXPECT_EQ(summary, -1);
  EXPECT_EQ(xls, -1);
  NAMENOTBM(3, scratch, outfull, true, outlook, summary, xls);
  EXPECT_EQ(outlook, 3);
  EXPECT_EQ(summary, 7);
  EXPECT_EQ(xls, 51);
  NAMEYESBM(0, scratch, outfull, true, outlook, summary, xls);
  EXPECT_EQ(scratch, 2);
  EXPECT_EQ(outfull, 64);
  EXPECT_EQ(outlook, 66);
  EXPECT_EQ(summary, 67);
  EXPECT_EQ(xls, 52);
  NAMEYESBM(4, scratch, outfull, false, outlook, summary, xls);
  EXPECT_EQ(scratch, 22);
}

}  // namespace
}  // namespace quelt
