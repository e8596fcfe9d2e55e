#pragma once

namespace quelt {

// Runs the whole program in the current folder; returns the process exit status
// (0 for a complete run, non-zero for every error end).
int mainProgram();

}  // namespace quelt
