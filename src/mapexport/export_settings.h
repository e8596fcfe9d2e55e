#pragma once
// Run settings as the export stage reads them from RunParameters.

#include "run/run_parameters.h"

namespace quelt {

// The per-earthquake sub-folders are created only when this is set; the main program sets
// RunParameters::postscriptOutput before the export.
inline bool createEventFolders(const RunParameters& run) { return run.postscriptOutput; }

// The reference depth D of the attenuation function (km) that the depth classes use: the main
// program copies it into the run configuration before processing.
inline double exportAttenuationDepth(const RunParameters& run) { return run.attenuationDepthCopy; }

}  // namespace quelt
