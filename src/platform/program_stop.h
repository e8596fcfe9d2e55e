#pragma once
// The ends of a run and the process exit status of each.
//
// A stage that must end the run at once (a card value that makes reading impossible, a file the
// run cannot go on without) throws ProgramStop after writing its own messages; the main program
// catches it and returns the status, without writing anything more.

#include <stdexcept>
#include <string>

namespace quelt {

inline constexpr int kExitComplete = 0;          // the run went through to its closing messages
inline constexpr int kExitErrors = 1;            // "inpparm.dat" missing, or card errors
inline constexpr int kExitInputRecordError = 2;  // an input record that cannot be read
inline constexpr int kExitRestartUnusable = 3;   // "RESTART.DAT" cannot be used
inline constexpr int kExitFileError = 4;         // a file of the run cannot be opened, read or written
inline constexpr int kExitStopped = 5;           // a stage stopped the run (its own message says why)

class ProgramStop : public std::runtime_error {
 public:
  explicit ProgramStop(int exitStatus, const std::string& reason = "program stop")
      : std::runtime_error(reason), exitStatus_(exitStatus) {}
  int exitStatus() const { return exitStatus_; }

 private:
  int exitStatus_;
};

}  // namespace quelt
