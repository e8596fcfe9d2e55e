#pragma once
// The name parts of a per-earthquake file of the export writers (MIGEN3, MIGEN3ER, GMTGEN3,
// GMTGEN3ER), handed to MIGENS: `folder` below the run's output path (created when the run creates
// the per-earthquake folders), the earthquake's date texts and file-name-safe locality, `prefix1`
// and `prefix2`, then prefix 3 and the method tag of the export names. A failed open stops the run.
// The extension is left for the caller.

#include <string_view>

#include "mapexport/event_texts.h"
#include "mapexport/plot_folders.h"
#include "platform/migens.h"
#include "run/run_parameters.h"

namespace quelt {

struct EventFileLocality {
  std::string_view text;  // 40 characters, file-name safe
  int length = 0;         // 0 to 40
};

PerEventFileName exportEventFileName(const RunParameters& run, const ExportNames& names,
                                     std::string_view folder, const EventDateTexts& dates,
                                     EventFileLocality locality, std::string_view prefix1,
                                     std::string_view prefix2);

}  // namespace quelt
