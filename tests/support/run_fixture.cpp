/*
 * Brings a run context up inside a test as far as the card copy, on in-memory console streams and
 * a temporary folder. readCards goes through startRun, so a test calls one or the other.
 */
#include "support/run_fixture.h"

#include <gtest/gtest.h>

#include "control/init.h"
#include "control/init_defaults.h"
#include "control/inputs.h"
#include "control/restart_step.h"
#include "platform/nameni.h"
#include "support/admin_setting.h"

namespace quelt::test {

// The members are built in the order the class declares them: the folder and the streams first,
// then the console on those streams, then the context.
RunFixture::RunFixture(std::string_view consoleInput)
    : in_(std::string(consoleInput)),
      console_(in_, out_),
      ctx_(std::make_unique<RunContext>(console_, folder_.path())) {}

void RunFixture::startRun() {
  RunContext& c = ctx();
  setMainProgramDefaults(c.params, c.folders);
  const RestartOutcome outcome = restartStep(c, RestartChecks::skipped);
  ASSERT_TRUE(outcome == RestartOutcome::newRun || outcome == RestartOutcome::restart);
  // Nothing is put between the parts, so the folder texts must bring their own separators.
  std::string outfull(c.params.basePath.head(c.params.basePathLength));
  outfull += c.folders.outputFolder.text.head(c.folders.outputFolder.length);
  outfull += "outfull.dat";
  ASSERT_EQ(c.units.open(c.params.unitWords.outfull, outfull, c.openMode.status, c.openMode.access), 0);
}

void RunFixture::readCards(std::string_view cards) {
  writeFile(path("inpparm.dat"), cards);
  ctx().adminSettingFile = adminSettingForTests();
  startRun();
  INIT(ctx());
  ASSERT_EQ(run().Ierrmod, 0);
  INPUTS(ctx());
  writeCardCopy(ctx());
}

void setFolderText(FolderText& folder, std::string_view text) {
  folder.text = text;
  folder.length = NAMENI(folder.text.view(), 200, ' ');
}

}  // namespace quelt::test
