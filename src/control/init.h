#pragma once
// INIT: the defaults of the run, the program banner and the opening of the parameter cards.
//
// Gives the run configuration, the folder record and the shared coefficient data their defaults
// (keeping a base path and output folder that a restart restored), writes the program banner on
// the console, and opens "inpparm.dat" in the working folder for reading on the card-file unit
// (99), only as a regular file (FileUnits::openToRead: a FIFO or a device there is not read, nor
// waited on). Ierrmod becomes 0 when the file is open and 1 when it cannot be opened; INIT writes
// no message of its own about it.

#include <string_view>
#include <vector>

namespace quelt {

struct RunContext;

inline constexpr char kCardFileName[] = "inpparm.dat";

void INIT(RunContext& ctx);

// The banner lines (without the leading blank of the console lines).
std::vector<std::string_view> programBanner();

}  // namespace quelt
