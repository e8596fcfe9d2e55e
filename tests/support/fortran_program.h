#pragma once
// Small Fortran programs, compiled and run by gfortran, for the tests that compare the
// formatted-record module with the Fortran reading and writing of records.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::test {

// True when gfortran is on PATH (the tests that need it are skipped otherwise).
bool haveGfortran();

// Compiles `program` (free form) with gfortran in a temporary folder and runs it with `input` as
// its standard input; the lines it writes. On a failure to compile or to run, a test failure with
// the compiler's and the program's messages, and nullopt.
std::optional<std::vector<std::string>> runFortranProgram(std::string_view program, std::string_view input);

}  // namespace quelt::test
