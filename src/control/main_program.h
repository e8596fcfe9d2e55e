#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "platform/admin_gate.h"
#include "platform/file_units.h"

namespace quelt {

// Runs the whole program in the current folder with the process's standard input and output;
// returns the process exit status (0 for a complete run, non-zero for every error end). The
// administrator setting is the installed one.
int mainProgram();

// The entry points below are the seams of the tests; no input of the program reaches them. Each
// runs the program in `folder`, with `in` as console input and `out` as console output (every file
// name of the run is relative to `folder`; the process's current folder is not changed), and with
// `adminSetting` as the administrator setting file in place of the installed one.
int mainProgram(std::istream& in, std::ostream& out, const std::filesystem::path& folder,
                const std::filesystem::path& adminSetting = installedAdminSettingPath());

// The same run with the uniform random numbers of the bootstrap drawn from a fixed seed instead of
// the time of day, so that two runs draw the same samples.
int mainProgram(std::istream& in, std::ostream& out, const std::filesystem::path& folder,
                std::uint32_t randomSeed,
                const std::filesystem::path& adminSetting = installedAdminSettingPath());

// The same run with the generator started afresh at each earthquake from `randomSeed` and the
// earthquake's number, so that a run resumed at an earthquake draws the samples that a run going
// through draws for it, with the administrator setting given, with `recordHook` called at every
// record written (FileUnits::setRecordHook) and `removalHook` before every file removed
// (FileUnits::setRemovalHook), so that a test can end the process at a chosen record or removal
// (the seam of the restart tests; no input of the program reaches it).
int mainProgramSeededPerEarthquake(std::istream& in, std::ostream& out, const std::filesystem::path& folder,
                                   std::uint32_t randomSeed,
                                   const std::filesystem::path& adminSetting = installedAdminSettingPath(),
                                   FileUnits::RecordHook recordHook = {},
                                   FileUnits::RecordHook removalHook = {});

}  // namespace quelt
