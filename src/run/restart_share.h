#pragma once
// What the interrupted earthquake is counted with in the line counters of "RESTART.DAT".
//
// Event processing counts a data set's lines when the data set starts, before it writes them, and
// a restart processes the interrupted earthquake again from its header. So at a restart every
// cumulative file must end where it stood before that earthquake: its counter less the lines the
// earthquake is counted with. They follow from the counters the interrupted run left:
// - no earthquake is processed again when none had begun (N_EVENT 0) or when the processing was
//   over (N_DATA -1);
// - METHODS - 1 method passes were begun, the last being N_METH (methods switched off take no
//   pass, so N_METH alone overstates them);
// - each pass of a bootstrapped earthquake (N_BTSTR above 0) runs N_BTSTR samples; the pass under
//   way has run N_PROGB of them (N_PROGB is left over from an earlier earthquake when N_BTSTR is 0);
// - the final result of method 0 is counted once N_METH is above 0, and while N_METH is 0 once
//   N_PROGR (the earthquake counted at the latest final result) is N_EVENT; it has a solution (and
//   so its outlook rows) when N_METH is above 0 (an earthquake without a method-0 solution ends
//   with it) or when its data set selected points (N_USED above 0);
// - whether the final result of a later method's pass under way is counted cannot be told from the
//   counters (its last sample leaves the same ones): `finalResults` counts it, as an upper bound.

#include "run/restart_file.h"

namespace quelt {

struct InterruptedShare {
  bool resumed = false;           // the interrupted earthquake is processed again
  int eventNumber = 0;            // N_EVENT
  int finalResults = 0;           // final results counted, at most (one per pass begun)
  bool methodZeroFinal = false;   // the final result of method 0 is counted
  bool methodZeroSolved = false;  // ... with a solution
  int samples = 0;                // bootstrap samples counted
  int dataCount = 0;              // N_DATA
};

InterruptedShare interruptedShare(const RestartCounters& counters);

}  // namespace quelt
