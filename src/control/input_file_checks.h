#pragma once
// The files a run reads besides its cards, as "RESTART_STATE.DAT" keeps their check values
// (run/restart_state.h), so that a restart does not mix what two versions of a file give: the input
// file, of which the part before the earthquake a restart resumes at must be the one the
// interrupted run read, and the files the run reads whole before its first earthquake, which must
// be those it read.

#include <memory>
#include <string>
#include <vector>

#include "platform/check_value.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;

// The files read whole before the first earthquake, in the order the run reads them, as the cards
// name them (program paths): the NOMARE list ("fort.44" in the working folder), "intcor.txt" of
// TEMPREAD t, the zone file of POLY and, with RESUMEM, the reference catalogues of HYPO and CPTI;
// each with the check value of its bytes as it stands (empty when it is not there or cannot be
// read).
std::vector<FileCheck> filesReadWhole(const RunContext& ctx);

// Those of them without which the run ends when it comes to read them (the zone file and the
// reference catalogues; a NOMARE list or "intcor.txt" that is not there is no error): program paths,
// in the order the run reads them.
std::vector<std::string> filesThatMustOpen(const RunContext& ctx);
// The others: the NOMARE list and "intcor.txt", which the run goes on without when they are not
// there.
std::vector<std::string> filesThatMayBeMissing(const RunContext& ctx);

// The input file of the cards, to be read for the check values of its leading lines.
std::unique_ptr<LeadingLinesCheck> inputFileLines(const RunContext& ctx);

}  // namespace quelt
