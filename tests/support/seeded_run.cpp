/*
 * Runs the whole program inside the test process on string streams, handing back its exit status
 * and console text as one result.
 */
#include "support/seeded_run.h"

#include <sstream>
#include <string>

#include "control/main_program.h"

namespace quelt::test {

RunResult runSeeded(const std::filesystem::path& folder, std::string_view stdinText, std::uint32_t seed) {
  std::istringstream in{std::string(stdinText)};
  std::ostringstream out;
  RunResult result;
  result.exitStatus = quelt::mainProgram(in, out, folder, seed);
  result.out = out.str();
  return result;
}

}  // namespace quelt::test
