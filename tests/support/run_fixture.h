#pragma once
// A run context in a temporary folder, for library tests of the stages: the console reads a given
// text and keeps what is written, and the stages up to the card reader can be run one by one.

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "run/run_context.h"
#include "support/test_support.h"

namespace quelt::test {

class RunFixture {
 public:
  explicit RunFixture(std::string_view consoleInput = "");

  RunContext& ctx() { return *ctx_; }
  RunParameters& run() { return ctx_->params; }
  OutputFolders& folders() { return ctx_->folders; }
  const TempFolder& folder() const { return folder_; }
  std::filesystem::path path(std::string_view name) const { return folder_ / name; }
  // Everything written to the console so far.
  std::string consoleText() const { return out_.str(); }

  // The start of a run as the main program makes it: its own settings, the restart step (a new
  // "RESTART.DAT" unless one is there and the console answers yes; taken over without the checks of
  // a restart, which the tests of the restart step make) and "outfull.dat".
  void startRun();
  // startRun, then INIT and INPUTS over `cards` written to "inpparm.dat", with the administrator
  // setting of the tests (adminSettingForTests), and the card copy of a calibration run written as
  // the main program writes it (writeCardCopy).
  void readCards(std::string_view cards);

 private:
  TempFolder folder_;
  std::istringstream in_;
  std::ostringstream out_;
  Console console_;
  std::unique_ptr<RunContext> ctx_;
};

// Sets a folder text and its trimmed length, as the card reader leaves them.
void setFolderText(FolderText& folder, std::string_view text);

}  // namespace quelt::test
