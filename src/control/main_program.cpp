#include "control/main_program.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "calibration/compcn.h"
#include "calibration/compco.h"
#include "control/cumulative_files.h"
#include "control/init.h"
#include "control/input_file_checks.h"
#include "control/inputs.h"
#include "control/output_tree.h"
#include "control/restart_earthquake_files.h"
#include "control/restart_step.h"
#include "control/run_end.h"
#include "control/start_checks.h"
#include "control/start_up.h"
#include "export/outplots.h"
#include "platform/console_io.h"
#include "platform/nameni.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/process.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

// Storage of the main program that only the export stage uses.
struct ExportStorage {
  ExportWorkArea work{};
  PlotUnits plotUnits{};
};

// The console shows the message twice, before and after its line in "outfull.dat": that is the
// documented console record of this end (three lines), and the repeat is deliberate.
int parameterFileEnd(RunContext& ctx) {
  const std::string message = std::string("Unable to open file \"") + kCardFileName + "\"";
  ctx.console.list(message);
  ctx.units.writeList(ctx.params.unitWords.outfull, message);
  ctx.console.list(message);
  errorTail(ctx);
  return kExitErrors;
}

int cardErrorEnd(RunContext& ctx) {
  const int outfull = ctx.params.unitWords.outfull;
  ctx.units.writeList(outfull, " Ierrmod: ", ctx.params.Ierrmod);
  ctx.console.list("errors in input Cards");
  ctx.units.writeList(outfull, "errors in input Cards");
  errorTail(ctx);
  return kExitErrors;
}

void releaseBanner(RunContext& ctx) {
  const bool release4 = ctx.params.version4;
  const int outfull = ctx.params.unitWords.outfull;
  ctx.console.list();
  ctx.console.list(release4 ? "Release 4.0: Apr 2010 upgraded Nov 2018" : "Release 3.3: Nov 2004");
  ctx.console.list();
  ctx.console.list();
  ctx.units.writeList(outfull);
  ctx.units.writeList(outfull, release4 ? "QUELT Program Release 4.0: Apr 2010 upgraded Nov 2018"
                                        : "QUELT Program Release 3.3: Nov 2004");
  ctx.units.writeList(outfull);
}

// The stages of a run in their order; returns the exit status. Every end but the unusable restart
// file and the stops inside the stages is followed by an empty console line (by the caller).
int runStages(RunContext& ctx, ExportStorage& storage) {
  RunParameters& run = ctx.params;

  prepareRun(ctx);
  restartStep(ctx);              // a refused restart ends the run (ProgramStop) with its exit status
  ERSET(ctx.numerics, 0, 0, 0);  // no message, no stop, for every severity

  if (!startUp(ctx, StartUpMode::run)) return parameterFileEnd(ctx);
  // A run that ends on card errors opens no table, nor does one that its files would end before its
  // first earthquake (the input file, a link at a work file's name, a file in the way of a folder,
  // ...); nor does either make the folders of the output tree.
  if (run.Ierrmod == 0) {
    startChecks(ctx);
    writeCardCopy(ctx);
    openCumulativeFiles(ctx);
  }
  releaseBanner(ctx);
  if (run.Ierrmod != 0) return cardErrorEnd(ctx);
  // The cards of a run and the files it reads whole, for a restart to compare its own with (a
  // resumed run keeps those of the run it resumes, which are its own); the input file, whose lines
  // before each earthquake the state records.
  if (!continuesProcessing(run)) startRestartState(ctx, filesReadWhole(ctx));
  ctx.inputFileCheck = inputFileLines(ctx);
  openTemporaryResultFiles(ctx);
  connectIdleUnits(ctx);
  cutCumulativeFiles(ctx);

  run.attenuationDepthCopy = ctx.location.attenuationDepth;
  watchEarthquakeStarts(ctx);  // what an earlier run left under the names of each earthquake goes
  PROCESS(ctx);
  removeLeftFiles(ctx);  // of the last earthquake's processing
  if (run.Ierrmod != 0) return inputRecordErrorEnd(ctx);

  calibrate(ctx);
  appendGeneralRecord(ctx);
  restartNdataStep(ctx);
  exportInputFileName(run);       // the name the export builds its file names from
  watchExportedEarthquakes(ctx);  // what an earlier run left under the names of each earthquake exported
  OUTPLOTS(ctx, storage.work, storage.plotUnits);
  removeLeftFiles(ctx);  // what the export did not write again
  endOfRun(ctx);
  closingMessages(ctx);
  return kExitComplete;
}

// How the run seeds the bootstrap's random numbers: from the clock (no seed), from a fixed seed
// once, or afresh at each earthquake.
struct Seeding {
  std::optional<std::uint32_t> seed;
  bool perEarthquake = false;
  FileUnits::RecordHook recordHook;  // the restart tests' seams
  FileUnits::RecordHook removalHook;
};

int runProgram(std::istream& in, std::ostream& out, const std::filesystem::path& folder, Seeding seeding,
               const std::filesystem::path& adminSetting) {
  // A write beyond the file-size limit of the process (ulimit -f) fails with EFBIG instead of ending
  // the process by SIGXFSZ: the run ends as on a full disk, naming the file (status 4).
  std::signal(SIGXFSZ, SIG_IGN);
  Console console(in, out);
  int status = kExitComplete;
  std::unique_ptr<RunContext> ctx;
  try {
    ctx = std::make_unique<RunContext>(console, folder);
    ctx->adminSettingFile = adminSetting;
    if (seeding.seed) ctx->random = UniformRandom(*seeding.seed);
    if (seeding.seed && seeding.perEarthquake) ctx->earthquakeSeed = seeding.seed;
    if (seeding.recordHook) ctx->units.setRecordHook(std::move(seeding.recordHook));
    if (seeding.removalHook) ctx->units.setRemovalHook(std::move(seeding.removalHook));
    auto storage = std::make_unique<ExportStorage>();
    status = runStages(*ctx, *storage);
    ctx->units.closeAll();
  } catch (const ProgramStop& stop) {
    // An unusable restart file is left as it was; a temporary file of its replacements (or of those
    // of RESTART_STATE.DAT) that a killed run left beside it goes, as at every end.
    if (ctx) endRestartFileWrites(*ctx);
    return stop.exitStatus();
  } catch (const std::exception& failure) {
    // A failure of the platform (a file that cannot be written, ...): its message names the file.
    console.list("Program stopped: ", failure.what());
    if (ctx) endRestartFileWrites(*ctx);
    return kExitFileError;
  }
  endRestartFileWrites(*ctx);
  console.list();
  return status;
}

}  // namespace

int mainProgram(std::istream& in, std::ostream& out, const std::filesystem::path& folder,
                const std::filesystem::path& adminSetting) {
  return runProgram(in, out, folder, {}, adminSetting);
}

int mainProgram(std::istream& in, std::ostream& out, const std::filesystem::path& folder,
                std::uint32_t randomSeed, const std::filesystem::path& adminSetting) {
  return runProgram(in, out, folder, {randomSeed, false, {}, {}}, adminSetting);
}

int mainProgramSeededPerEarthquake(std::istream& in, std::ostream& out, const std::filesystem::path& folder,
                                   std::uint32_t randomSeed, const std::filesystem::path& adminSetting,
                                   FileUnits::RecordHook recordHook, FileUnits::RecordHook removalHook) {
  return runProgram(in, out, folder, {randomSeed, true, std::move(recordHook), std::move(removalHook)},
                    adminSetting);
}

int mainProgram() {
  return runProgram(std::cin, std::cout, std::filesystem::current_path(), {}, installedAdminSettingPath());
}

}  // namespace quelt
