#pragma once
// A run context with the defaults of the cards and a ProcessWork, for tests of the stages of the
// result chain: a data set is set up by hand (points, location cells, pass flags) and a stage is
// run on it. Units that the main program would connect are left unconnected, so each writes to
// its default file "fort.<unit>" in the run folder; "outfull.dat" is on unit 4.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unit_numbers.h"
#include "processing/event_state.h"
#include "support/run_fixture.h"

namespace quelt::test {

struct StagePoint {
  double latitude = 0.0;
  double longitude = 0.0;
  double intensity = 0.0;
};

class ChainStage {
 public:
  explicit ChainStage(std::string_view cards = "");

  RunContext& ctx() { return fixture_.ctx(); }
  RunParameters& run() { return fixture_.run(); }
  ProcessWork& work() { return *work_; }
  RunFixture& fixture() { return fixture_; }

  // A final pass of method m over `points`, located at (latitude, longitude) with intensity Ie; the
  // earthquake is number `eventId`, 5 March 1783 14:07, locality "Somewhere".
  void finalPass(int method, const std::vector<StagePoint>& points, double latitude, double longitude,
                 double intensity, int eventId = 1);
  // Turns the data set into bootstrap sample k of its method pass.
  void makeSample(int k);

  // The records written so far on `unit` (closed first) in the file it writes to.
  std::vector<std::string> unitLines(int unit);
  // The same for a unit left unconnected, none when nothing was written to its "fort.<unit>".
  std::vector<std::string> writtenUnitLines(int unit);
  // The lines of "outfull.dat" written so far.
  std::vector<std::string> outfull() { return unitLines(kOutfullUnit); }

 private:
  RunFixture fixture_;
  std::unique_ptr<ProcessWork> work_;
};

}  // namespace quelt::test
