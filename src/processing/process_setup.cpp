/*
 * Prepares the batch driver for its earthquake loop: it derives the ellipse scales and input
 * formats, runs the optional passes over the input, loads the reference data and writes the table
 * heads. PROCESS calls setUpProcessing first and goes on to openInputFile only if that returned
 * Flow::next. Both open the input on kInputFileUnit under the path built by inputPath. An input
 * that cannot be used does not come back as a Flow: it leaves by a ProgramStop exception.
 */
#include "processing/process_setup.h"

#include <string>

#include "calibration/reference_data_loading.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "platform/user_file_line.h"
#include "processing/excluded_event_list.h"
#include "processing/intensity_statistics.h"
#include "processing/location_stage.h"
#include "processing/table_heads.h"
#include "processing/tempread.h"
#include "run/earthquake_selection.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The input file that cannot be read, named with the reason `why` (missing, a folder, not readable,
// not a regular file, saved in UTF-16).
[[noreturn]] void stopOnUnusableInput(RunContext& ctx, const std::string& path, const std::string& why,
                                      bool toOutfull) {
  const std::string shown = shownPath(path);
  ctx.console.list("Error opening INPUT FILE :", shown);
  ctx.console.list(why);
  if (toOutfull) {
    ctx.units.writeList(ctx.params.unitWords.outfull, "Error opening INPUT FILE :", shown);
    ctx.units.writeList(ctx.params.unitWords.outfull, why);
  }
  // Callers rely on this throw: none of them has a path for continuing without an input file.
  throw ProgramStop(kExitFileError, "input file unusable");
}

// The switches as the cards set them, of the files that a selection card keeps to the earthquakes
// it lists (run/earthquake_selection.h), for the data sets to turn on and off.
void saveMapSwitches(const RunParameters& run, SavedMapSwitches& saved) {
  // A group is copied only when unlisted earthquakes go without its files; otherwise its saved
  // fields stay untouched, so they must not be read as the card settings in that case.
  const EarthquakeSelection unlisted = unlistedSelection(run);
  if (!unlisted.mapFiles) {
    saved.mapinfo = run.mapinfoSwitches;
    saved.gmt = run.gmtSwitches;
  }
  if (!unlisted.sampleMapFiles) {
    saved.bootstrapMapinfo = run.bootstrapMapinfoSwitches;
    saved.bootstrapGmt = run.bootstrapGmtSwitches;
  }
}

}  // namespace

// The stored length is capped at 300, so a length of 320 asks for the first 300 characters only.
std::string inputPath(const RunParameters& run) {
  return std::string(run.inputFileName.head(std::min(run.inputFileNameLength, 300)));
}

void setInputFormats(const RunParameters& run, ProcessSetup& setup) {
  setup.eventFormat = parsedFormat(run.eventFormat.view());
  setup.intensityFormat = parsedFormat(run.intensityFormat.view());
}

Flow setUpProcessing(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  ProcessSetup& setup = work.setup;
  setup.bootstrapBaseSamples = run.bootstrapSamples;
  run.calibrationCounters.fill(0);
  // For a confidence of 0.95 the chi-square quantiles are about 5.99 and 7.81, giving scales near
  // 2.45 in 2D and 2.80 in 3D.
  ellipseScaleFactors(run.ellipseConfidence, setup.chiSquare, setup.ellipseScale2D, setup.ellipseScale3D);
  setInputFormats(run, setup);

  run.unitWords.inputFile = kInputFileUnit;
  if (run.tempRead) {
    const std::string path = inputPath(run);
    const int error = ctx.units.openToRead(kInputFileUnit, path);
    if (error != 0)
      stopOnUnusableInput(ctx, path, unableToOpenMessage(path, error, ctx.units.workingFolder()), false);
  }
  if (ctx.folders.nomareOption) loadExcludedEventList(ctx, setup);
  if (run.tempRead) {
    // The code table lasts for this block only; what decides the next step is the returned flow.
    IntensityCodeTable codes;
    const Flow scan = intensityCodePrescan(ctx, work, codes);
    // Returning here leaves out the reference data and table heads, and PROCESS then skips the
    // earthquake loop.
    if (scan != Flow::next) return scan;
  }
  if (run.statRead) {
    const Flow statistics = writeIntensityStatistics(ctx, work);
    if (statistics != Flow::next) return statistics;
  }
  ctx.console.list();
  ctx.console.list(" Processing ... ");
  ctx.console.list();
  saveMapSwitches(run, setup.savedMapSwitches);
  loadReferenceData(ctx, work.catalogue);
  writeTableHeads(ctx, work);
  return Flow::next;
}

void openInputFile(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  work.event.header.localityTail.assign(7, ' ');
  run.unitWords.inputFile = kInputFileUnit;
  const std::string path = inputPath(run);
  ctx.console.list("INPUT FILE: ", path);
  const int error = ctx.units.openToRead(kInputFileUnit, path);
  if (error != 0)
    stopOnUnusableInput(ctx, path, unableToOpenMessage(path, error, ctx.units.workingFolder()), true);
}

// Returns only for a usable file, with the unit closed again; any fault ends the run.
void checkInputFile(RunContext& ctx) {
  const std::string path = inputPath(ctx.params);
  std::string why;
  if (const int error = ctx.units.openToRead(kInputFileUnit, path); error != 0) {
    why = unableToOpenMessage(path, error, ctx.units.workingFolder());
    // A FIFO would hold the run up, a device give what it gives: the run reads its input more than once.
    if (error == kNotRegularFile) why += ": the input is read from a file";
  } else {
    // An empty text means no encoding fault was found. The unit is closed before the text is
    // tested, so both outcomes release it.
    const std::string fault = otherEncodingFault(ctx.units, kInputFileUnit);
    ctx.units.close(kInputFileUnit);
    if (fault.empty()) return;
    why = unableToReadMessage(path, fault);
  }
  ctx.console.list("INPUT FILE: ", path);
  stopOnUnusableInput(ctx, path, why, true);
}

}  // namespace quelt
