#pragma once
// The set-up of event processing, once per run before the first earthquake: the ellipse scale
// factors, the run-time formats of the input file, the input unit (opened for the TEMPREAD scan),
// the NOMARE list, the TEMPREAD scan, the STATREAD statistics, the saved map switches, the zones and
// reference catalogues, and the table heads.

#include <string>

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// next, or recordError (a record of the STATREAD scan that cannot be decoded). An input file that
// cannot be opened for a scan ends the run (ProgramStop) after "Error opening INPUT FILE :" or
// "STATISTIC Error opening INPUT FILE :" with its name on the console; so does a zone or catalogue
// file that cannot be opened (loadReferenceData).
Flow setUpProcessing(RunContext& ctx, ProcessWork& work);

// The run-time formats of the input file from the FORMATE and FORMATI cards (setup.eventFormat,
// setup.intensityFormat), each empty when its text is not a usable format.
void setInputFormats(const RunParameters& run, ProcessSetup& setup);

// The input file's path as the run opens it: the first inputFileNameLength characters of its
// 300-character field.
std::string inputPath(const RunParameters& run);

// Opens the input file for the event loop (kInputFileUnit) after "INPUT FILE: " and its name on the
// console. A file that cannot be opened is an error: "Error opening INPUT FILE :" with the name,
// and a line with the reason (missing, a folder, not readable, not a regular file), on the console
// and in the narrative
// file, and the run ends (ProgramStop) without calibration or export, "RESTART.DAT" kept.
void openInputFile(RunContext& ctx, ProcessWork& work);

// The check of the input file at the start of a run, before any table is opened: a regular file
// (a link to one is followed) that opens as openInputFile opens it (FileUnits::openToRead), and does not
// begin with the byte-order mark of UTF-16 (otherEncodingFault of platform/user_file_line.h). Otherwise the
// run ends there as openInputFile ends it (the same lines, the reason of a FIFO, socket or device, or of a
// file in UTF-16, its own), every table of an earlier run in the output folder left as it was.
void checkInputFile(RunContext& ctx);

}  // namespace quelt
