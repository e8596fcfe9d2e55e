/*
 * Compiles a Fortran source in a temporary folder, runs it on the given input and hands back its
 * output lines, using the shell for both steps.
 */
#include "support/fortran_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_support.h"

namespace quelt::test {

bool haveGfortran() { return std::system("command -v gfortran > /dev/null 2>&1") == 0; }

std::optional<std::vector<std::string>> runFortranProgram(std::string_view program, std::string_view input) {
  TempFolder dir;
  dir.write("program.f90", program);
  dir.write("input.txt", input);
  // The && chain stops at the first step that fails, so one exit status covers the folder change,
  // the build and the run.
  const std::string cmd =
      "cd '" + dir.path().string() +
      "' && gfortran -O0 -o program program.f90 > build.log 2>&1 && ./program < input.txt "
      "> out.txt 2> err.txt";
  if (std::system(cmd.c_str()) != 0) {
    std::ifstream log(dir / "build.log"), err(dir / "err.txt");
    std::stringstream ss;
    ss << log.rdbuf() << err.rdbuf();
    ADD_FAILURE() << "the Fortran program failed:\n" << ss.str();
    return std::nullopt;
  }
  return dir.lines("out.txt");
}

}  // namespace quelt::test
