#pragma once
// The heads of the per-earthquake tables, written once before the first earthquake (the table
// heads only on a fresh run, the narrative head of "outfull.dat" on every run).

namespace quelt {

struct RunContext;
struct ProcessWork;

void writeTableHeads(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
