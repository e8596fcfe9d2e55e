#include "run/restart_file.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt {
namespace {

// Each counter name must stand right-aligned above its value in the counters line (1X,20(1X,I11)),
// whose counter k occupies columns 12k-9 to 12k+1.
TEST(RestartFile, HeaderTextPutsEachNameAboveItsCounter) {
  ASSERT_EQ(kRestartHeaderText.size(), 241U);
  EXPECT_EQ(kRestartHeaderText[0], 'H');
  for (int k = 1; k <= kRestartCounterCount; ++k) {
    const std::string_view name = kRestartCounterNames[k - 1];
    const std::size_t lastColumn = 12 * k + 1;  // 1-based
    const std::size_t firstColumn = lastColumn - name.size() + 1;
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(kRestartHeaderText.substr(firstColumn - 1, name.size()), name);
    EXPECT_EQ(kRestartHeaderText[firstColumn - 2], ' ');
  }
}

TEST(RestartFile, CounterIndicesFollowTheFileOrder) {
  EXPECT_EQ(RestartFile::N_EVENT, 0);
  EXPECT_EQ(RestartFile::N_DATA, 7);
  EXPECT_EQ(RestartFile::NL_SUMN, 9);
  EXPECT_EQ(RestartFile::NL_MTLB, 18);
  EXPECT_EQ(RestartFile::NMETHOD, kRestartCounterCount - 1);
  EXPECT_EQ(kRestartCounterNames[RestartFile::N_DATA], "N_DATA");
  EXPECT_EQ(kRestartCounterNames[RestartFile::LN_REST], "LN_REST");
}

}  // namespace
}  // namespace quelt
