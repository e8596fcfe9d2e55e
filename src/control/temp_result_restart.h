#pragma once
// The temporary result files at a restart: "OUT_TEMP.DAT" (blocks of final results: ten records
// and one per data point used, as many as the id record counts) and "OUT_TEMP_BOOTSTRAP.DAT"
// (blocks of bootstrap samples, seven records each). The file is walked block by block from its
// start; it keeps every whole block up to the first one of the interrupted earthquake (none when no
// earthquake is processed again), the "***** GENERAL *****" record that the end of the processing
// appends, or a block that breaks off, and the rest goes.
//
// The map extent of the run grows over the epicentres of every data set processed; a resumed run
// processes only the earthquakes from the interrupted one on, so the epicentres of the blocks kept
// widen it again here. Samples of a run without SECBTSTRP leave no block behind, so a restart then
// takes the extent that "RESTART_STATE.DAT" kept in its place (openTemporaryResultFiles,
// control/cumulative_files.h); the widening here stands where no such record is read (a restart
// taken without its checks).

#include "methods/box.h"
#include "platform/block_line_reader.h"

namespace quelt {

struct RunParameters;

enum class ResultBlocks { finalResults, samples };

// The box dip and the box corners of the result records are those of the latest box of the run (a
// data set without a box leaves them as they are; the dip is 0 until the first box): the resumed run
// takes them over from the last block kept.
struct KeptResultBlocks {
  int lines = 0;        // leading lines of the file to keep
  double boxDip = 0.0;  // of the last block kept (0 and zero corners when none is kept)
  BoxCorners corners;
};

// The blocks to keep of the file that `file` reads from its start; widens run.geoExtent over their
// epicentres. `eventNumber` 0: no earthquake is processed again. The file is read past the last line
// kept, or to its end.
KeptResultBlocks keptResultBlocks(BlockLineReader& file, ResultBlocks kind, int eventNumber,
                                  RunParameters& run);

}  // namespace quelt
