/*
 * Works out from the counters what the interrupted earthquake had already added, returning early
 * with zero counts when none is to be processed again.
 */
#include "run/restart_share.h"

#include <algorithm>
#include <climits>

namespace quelt {

namespace {
int clampedInt(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }
}  // namespace

InterruptedShare interruptedShare(const RestartCounters& c) {
  InterruptedShare share;
  share.eventNumber = c[RestartFile::N_EVENT];
  share.dataCount = c[RestartFile::N_DATA];
  share.resumed = share.eventNumber > 0 && share.dataCount >= 0;
  if (!share.resumed) return share;
  // METHODS of 0 or 1 still counts as one pass.
  const int passes = std::max(c[RestartFile::METHODS] - 1, 1);
  share.finalResults = passes;
  share.methodZeroFinal = c[RestartFile::N_METH] > 0 || c[RestartFile::N_PROGR] == c[RestartFile::N_EVENT];
  share.methodZeroSolved =
      share.methodZeroFinal && (c[RestartFile::N_METH] > 0 || c[RestartFile::N_USED] > 0);
  if (c[RestartFile::N_BTSTR] > 0) {
    // With METHODS 4, N_BTSTR 100 and N_PROGB 30, two full passes and a partial one give 2 * 100 +
    // 30 = 230; long long keeps the product from overflowing before the clamp.
    share.samples = clampedInt(static_cast<long long>(passes - 1) * c[RestartFile::N_BTSTR] +
                               std::clamp(c[RestartFile::N_PROGB], 0, c[RestartFile::N_BTSTR]));
  }
  return share;
}

}  // namespace quelt
