// The program as the end-to-end tests run it: the real main program in the current folder, with
// the bootstrap's random numbers seeded afresh at each earthquake from the seed given as the first
// argument (default 1), so that a killed and resumed run can be compared with a run that went
// through, and with the administrator setting of the tests (the file named by
// QUELT_ADMIN_HASH_FILE, else the installed one). Nothing else differs from the program binary,
// which reads the installed setting only.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "control/main_program.h"
#include "support/admin_setting.h"

int main(int argc, char** argv) {
  const std::uint32_t seed = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1u;
  return quelt::mainProgramSeededPerEarthquake(std::cin, std::cout, std::filesystem::current_path(), seed,
                                               quelt::test::adminSettingForTests());
}
