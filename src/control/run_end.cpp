/*
 * Brings a run to its close, with everything passed through the shared RunContext: its parameters,
 * open units, console and counters. Calibration and the GENERAL record write through units, so
 * they must come before endOfRun, which closes every unit and only then deletes files. The closing
 * messages need nothing but the console and the counts held in memory, so they can follow that
 * close. The input error path stands apart: it reports and returns a status without closing
 * anything.
 */
#include "control/run_end.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calibration/compcn.h"
#include "calibration/compco.h"
#include "calibration/fit_left_out.h"
#include "control/output_tree.h"
#include "platform/console_io.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

constexpr char kIeValuesName[] = "Ie_values_eqk_Header_data.dat";

}  // namespace

// Neither throws nor closes a unit: the caller has to end the run with the returned status, as
// refuseInputRecord does through ProgramStop.
int inputRecordErrorEnd(RunContext& ctx) {
  const std::string message =
      "Input file format error \"" + shownPath(ctx.params.inputFileName.view()) + "\"";
  ctx.units.writeList(ctx.params.unitWords.outfull, message);
  ctx.console.list(message);
  return kExitInputRecordError;
}

void calibrate(RunContext& ctx) {
  RunParameters& run = ctx.params;
  // What a calibration left out is told on the console too, with what a run that reads the cards
  // does with it.
  const auto tell = [&ctx](std::string_view card, const std::string& reason,
                           std::string_view consequence = kKeepsValuesInForce) {
    // An empty reason means that nothing was left out, so callers pass every result here without
    // testing it first.
    if (!reason.empty()) ctx.console.list(leftOutLine(card, reason, consequence));
  };
  if (run.computeMagCoefficients) {
    ctx.console.list();
    ctx.console.list("Computing Sibol et. al. (1987) magnitude coefficients ...");
    const MagnitudeCalibrationResult magnitudes = COMPCO(ctx);
    // Counts the left-out classes whose row in force is unusable too. It stays 0 when no table was
    // written, since the loop then skips the count.
    int passedOver = 0;
    for (const MagnitudeClassFit& cls : magnitudes.classes) {
      if (!magnitudes.tableWritten) {
        tell(cls.name, cls.leftOut, kDefaultTableStays);
        continue;
      }
      if (!cls.leftOut.empty() && !cls.rowInForceUsable) ++passedOver;
      tell(cls.name, cls.leftOut, cls.rowInForceUsable ? kKeepsValuesInForce : kRowPassedOver);
    }
    if (!magnitudes.tableWritten) {
      ctx.console.list("MAGCOEF not written: no class fitted; the default table stays in force");
    } else if (magnitudes.classesLeftOut > 0) {
      // The classes left out split into those that keep their values and those passed over. With 5
      // left out and 2 passed over, kept is 3 and the mixed wording is used; with 5 and 5 it is 0
      // and the s = w = 0 wording stands alone. The split holds only while classesLeftOut counts
      // the same classes as the non-empty leftOut reasons above.
      const int kept = magnitudes.classesLeftOut - passedOver;
      const std::string what = passedOver == 0 ? " classes left out, their rows keep the values in force"
                               : kept == 0
                                   ? " classes left out, their rows carry s = w = 0: a run that reads the "
                                     "card passes them over"
                                   : " classes left out, " + std::to_string(kept) +
                                         " of them keep the values in force, the others carry s = w = 0 "
                                         "and a run that reads the card passes them over";
      ctx.console.write(Format("(1X,A,I3,A,I3,A)"), "MAGCOEF:", magnitudes.classesLeftOut, " of",
                        static_cast<int>(magnitudes.classes.size()), what + " (see outfull.dat)");
    }
    // Told whether or not the class table was written, because the relation has a reason of its
    // own.
    tell("M-I0COEF", magnitudes.relation.leftOut);
  }
  if (run.computeAttCoefficients) {
    ctx.console.list();
    ctx.console.list("Computing Pasolini et. al. (2008) attenuation and magnitude coefficients ...");
    // COMPCN is given no unit as an argument, so the number is set in the context and the file
    // opened before the call.
    ctx.likelihood.tableUnit = kIeValuesUnit;
    const std::string path = ieValuesPath(ctx);
    // Replace discards the table of an earlier run. A failed open ends the run here, before the
    // calibration starts.
    if (const int error = ctx.units.open(ctx.likelihood.tableUnit, path, OpenStatus::Replace); error != 0)
      stopOnFile(ctx, path, error);
    const AttenuationCalibrationResult attenuation = COMPCN(ctx);
    ctx.units.close(ctx.likelihood.tableUnit);
    tell("ATTLCOE", attenuation.attenuationLeftOut);
    tell("M-IECATT", attenuation.relationLeftOut);
  }
}

// The start checks take the name from here too, so the path they test is the one calibrate opens.
// No separator is added between the two parts: the output path must already end with its own.
std::string ieValuesPath(const RunContext& ctx) {
  return std::string(ctx.params.outputPath.head(ctx.params.outputPathLength)) + kIeValuesName;
}

void appendGeneralRecord(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const int unit = ctx.resultUnits.tempResultUnit;
  ctx.units.writeLine(unit, "***** GENERAL *****");
  // Order is west, east, south, north, each in ten columns. F9.4 just holds -180.0000, which fills
  // all nine of its columns.
  ctx.units.write(unit, Format("(4(1X,F9.4))"), run.geoExtent.west, run.geoExtent.east, run.geoExtent.south,
                  run.geoExtent.north);
}

void endOfRun(RunContext& ctx) {
  // The scratch files of the run, by the names they were opened with.
  std::vector<std::string> scratch;
  // Names have to be collected while the units are still connected, ahead of the close below. A
  // unit number of 0 or less, or a unit without a name, adds nothing to the list.
  auto add = [&ctx, &scratch](int unit) {
    const std::string name = unit > 0 ? ctx.units.name(unit) : std::string();
    if (!name.empty()) scratch.push_back(name);
  };
  if (!ctx.params.tempFileOption) {
    add(ctx.resultUnits.tempResultUnit);
    add(ctx.resultUnits.tempBootstrapUnit);
    add(kCalibrationStoreUnit);
  }
  // Outside the condition above: the bootstrap narrative is removed even when the temporary files
  // are kept.
  add(kOutfullBootstrapUnit);

  // The sync comes before the restart files are deleted: once they are gone the run can't be
  // resumed to rewrite a result that never reached the disk.
  ctx.units.syncAll();
  ctx.units.closeAllKeepingNamedScratch();
  deleteRestartFile(ctx);
  deleteRestartState(ctx);
  // Last, because a resume from a surviving restart file still needs these files.
  for (const std::string& name : scratch) ctx.units.removeFile(name);
}

void closingMessages(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  Console& console = ctx.console;
  // What was read, processed and skipped, so that the last word does not hide a skip.
  const EarthquakeTally& tally = ctx.earthquakes;
  console.list();
  console.write(Format("(' Earthquakes read:',I7,', processed:',I7,', skipped:',I7,A)"), tally.read,
                tally.processed, tally.skipped, tally.skipped > 0 ? " (named in outfull.dat)" : "");
  console.list();
  console.list("Program completed successfully");
  console.list("Full results in outfull.dat");
  console.list("Summary of results in outsummary.dat");
  if (run.version4) {
    console.list("Summary of results in outsummary_new.dat");
    console.list("Summary of results in outsummary_new.xls");
  }
  if (run.computeMagCoefficients || run.computeAttCoefficients) {
    console.list("New parameters cards in ", shownPath(outputFolderPath(ctx, "outparm.dat")));
  }
  // Solutions that the fit left on a bound of its box, or with an epicentral intensity above XII,
  // stand in the tables like any other. A resumed run gives the figure of the whole run, then what
  // it counted itself.
  const Format perMethod("(1X,A,I1,A,I6,A)");
  const Format perMethodResumed("(1X,A,I1,A,I6,A,I6,A)");
  // A method with a count of zero gets no line. In a resumed run, a count of 12 with 9 at the
  // resume prints 12, then 3 since the restart; in other runs atResume is ignored.
  const auto tell = [&](std::size_t m, std::string_view what, int count, int atResume) {
    if (count == 0) return;
    const int method = static_cast<int>(m);
    if (run.restartMode) {
      console.write(perMethodResumed, "Method m", method, what, count, ",", count - atResume,
                    " of them since the restart (see outfull.dat)");
    } else {
      console.write(perMethod, "Method m", method, what, count, " (see outfull.dat)");
    }
  };
  const SolutionCounts& atResume = ctx.solutionsAtResume;
  // Methods start at 1, so element 0 is not reported. The bound comes from one array but the same
  // index reads all four, so they must be equally long; the I1 field shows a single-digit method
  // number only.
  for (std::size_t m = 1; m < ctx.solutionsOnBound.size(); ++m) {
    tell(m, ": solutions on a bound of the fit or above XII:", ctx.solutionsOnBound[m], atResume.onBound[m]);
    // Solutions with no more used data than fitted parameters, which have no errors.
    tell(m, ": solutions without errors (used data not above the fitted parameters):",
         ctx.solutionsWithoutFreedom[m], atResume.withoutFreedom[m]);
  }
}

}  // namespace quelt
