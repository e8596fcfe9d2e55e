#include "control/cumulative_files.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "control/filout.h"
#include "control/init_defaults.h"
#include "control/output_tree.h"
#include "control/restart_earthquake_files.h"
#include "control/restart_tables.h"
#include "control/sample_listing_mismatch.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/restart_share.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

// In the order of RelDepUnit.
constexpr std::array kRelDepUnits = {
    kDeprelFileUnit,          kRosettaHFileUnit,          kRosettaMFileUnit,
    kDeprelBootstrapFileUnit, kRosettaHBootstrapFileUnit, kRosettaMBootstrapFileUnit};

int counter(const RunContext& ctx, RestartFile::Counter which) { return ctx.params.restartCounters[which]; }

// The bootstrap files are on when wanted and their format is 2 or at least 3.
bool bootstrapFilesOn(const RunParameters& run) {
  return run.bootstrapFilesWanted && (run.bootstrapFilesFormat == 2 || run.bootstrapFilesFormat >= 3);
}

// The outlook set: without its old-format table when its format is 2.
TableSet outlookSet(const RunParameters& run) {
  TableSet outlook{
      kOutlookNewUnit,   kOutlookUnit, 0, "outlook_new.dat",    "outlook.dat",       "", run.outlookWanted,
      run.outlookFormat, false,        2, RestartFile::NL_LOKN, RestartFile::NL_LOK, 0,  true};
  if (run.outlookFormat == 2) {
    outlook.oldUnit = 0;
    outlook.oldName = "";
  }
  return outlook;
}

// The outsummary set: without its old-format table when its format is 2.
TableSet summarySet(const RunParameters& run) {
  TableSet summary{kOutsummaryNewUnit,
                   kOutsummaryUnit,
                   kOutsummaryXlsUnit,
                   "outsummary_new.dat",
                   "outsummary.dat",
                   "outsummary_new.xls",
                   run.summaryWanted,
                   run.summaryFormat,
                   run.xlsOutput,
                   1,
                   RestartFile::NL_SUMN,
                   RestartFile::NL_SUM,
                   1};  // NL_SUM leaves out the head of "outsummary.dat"
  if (run.summaryFormat == 2) {
    summary.oldUnit = 0;
    summary.oldName = "";
  }
  return summary;
}

// "MATLAB_PQ.DAT": two event rows and one row per data point for the final result of method 0.
SubFolderTable matlabTable(const RunContext& ctx) {
  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  SubFolderTable matlab{kMatlabPqUnit, "MATLAB_PQ.DAT", ctx.folders.matlabFolder.text.view(),
                        ctx.folders.matlabFolder.length, CutBack::toCount};
  matlab.counter = counter(ctx, RestartFile::NL_MTL);
  matlab.share = interrupted.methodZeroFinal ? interrupted.dataCount + 2 : 0;
  matlab.counterIndex = RestartFile::NL_MTL;
  return matlab;
}

// The bootstrap tables of SECBTSTRP: outlook, outsummary with its .xls companion, and (with MATLAB)
// the MATLAB table.
BootstrapTable outlookBootstrapTable(const RunParameters& run) {
  return {kOutlookNewBootstrapUnit,
          0,
          "outlook_new_bootstrap.dat",
          "",
          run.outlookWanted,
          bootstrapFilesOn(run),
          "",
          0,
          false,
          2,
          RestartFile::NL_LOKB};
}

BootstrapTable summaryBootstrapTable(const RunParameters& run) {
  return {kOutsummaryNewBootstrapUnit,
          kOutsummaryXlsBootstrapUnit,
          "outsummary_new_bootstrap.dat",
          "outsummary_new_bootstrap.xls",
          run.summaryWanted,
          bootstrapFilesOn(run),
          "",
          0,
          true,
          1,
          RestartFile::NL_SUMB};
}

BootstrapTable matlabBootstrapTable(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  return {kMatlabBootstrapUnit,
          0,
          "outsummary_new_MATLAB_bootstrap.dat",
          "",
          run.summaryWanted,
          bootstrapFilesOn(run),
          ctx.folders.matlabFolder.text.view(),
          ctx.folders.matlabFolder.length,
          false,
          1,
          RestartFile::NL_MTLB};
}

// The temporary result files: "OUT_TEMP.DAT" always, "OUT_TEMP_BOOTSTRAP.DAT" with SECBTSTRP.
SubFolderTable tempResultTable(const RunContext& ctx, ResultBlocks blocks) {
  const FolderText& temp = ctx.folders.tempFolder;
  const bool finals = blocks == ResultBlocks::finalResults;
  SubFolderTable table{finals ? kTempResultUnit : kTempBootstrapUnit,
                       finals ? "OUT_TEMP.DAT" : "OUT_TEMP_BOOTSTRAP.DAT", temp.text.view(), temp.length,
                       CutBack::resultBlocks};
  table.blocks = blocks;
  table.counterIndex = finals ? RestartFile::NL_OUT : RestartFile::NL_OUTB;
  table.links = Links::Refuse;
  return table;
}

// The tables below a sub-folder without a line counter of their own, their rows beginning with the
// earthquake's number: the depth-relation tables with RELDEP, each on its own unit.
std::vector<SubFolderTable> relDepTables(const RunContext& ctx) {
  if (!ctx.params.relDep) return {};
  const FolderText& disint = ctx.folders.disintFolder;
  const std::array<std::string_view, 3> names = {"DEPREL.xls", "ROSETTAh.xls", "ROSETTAm.xls"};
  std::vector<SubFolderTable> tables;
  for (std::size_t i = 0; i < names.size(); ++i) {
    tables.push_back({kRelDepUnits[i], names[i], disint.text.view(), disint.length, CutBack::eventLines});
  }
  return tables;
}

// The fault tables with MONDRIAN, which nothing writes: they stay empty.
std::vector<SubFolderTable> faultTables(const RunContext& ctx) {
  if (!ctx.params.mondrianOption) return {};
  const FolderText& fault = ctx.folders.faultFolder;
  return {{kRoseUnit, "ROSE.xls", fault.text.view(), fault.length, CutBack::eventLines},
          {kMondrianUnit, "MONDRIAN.xls", fault.text.view(), fault.length, CutBack::eventLines}};
}

// The tables without a line counter of their own, whose lines each point of "RESTART_STATE.DAT"
// records as the run writes them: counted from the lines of the point a resumed run resumes at
// (which the checks of the restart found in them, as cut back), from none in a run that writes them
// from their start.
void tallyTables(RunContext& ctx) {
  const std::optional<ProcessingPoint> point = continuesProcessing(ctx.params)
                                                   ? resumePoint(ctx.restartState, ctx.params.restartCounters)
                                                   : std::nullopt;
  ctx.tableTallies.clear();
  const auto tally = [&ctx, &point](std::string name, int unit) {
    const long long before = point ? point->tableLines(name) : 0;
    ctx.tableTallies.push_back({std::move(name), unit, before});
  };
  for (const std::vector<SubFolderTable>& tables : {relDepTables(ctx), faultTables(ctx)}) {
    for (const SubFolderTable& table : tables) tally(recordedName(table), table.unit);
  }
  for (EventTable& table : eventTables(ctx)) tally(std::move(table.name), table.unit);
}

}  // namespace

void openCumulativeFiles(RunContext& ctx) {
  RunParameters& run = ctx.params;
  UnitWords& units = run.unitWords;

  // 1. Outlook set.
  units.outlookNew = kOutlookNewUnit;
  units.outlook = run.outlookFormat == 2 ? 0 : kOutlookUnit;
  FILOUTA(ctx, outlookSet(run));

  // 2. Outsummary set.
  units.outsummaryNew = kOutsummaryNewUnit;
  units.outsummary = run.summaryFormat == 2 ? 0 : kOutsummaryUnit;
  units.outsummaryXls = kOutsummaryXlsUnit;
  FILOUTA(ctx, summarySet(run));

  // 3. The narrative sink of the bootstrap samples, removed at the end of the run.
  units.outfull = kOutfullBootstrapUnit;
  const std::string outfullBootstrap = outputFolderPath(ctx, "outfull_bootstrap.dat");
  if (const int error = ctx.units.open(kOutfullBootstrapUnit, outfullBootstrap, OpenStatus::Scratch,
                                       OpenAccess::Sequential, Links::Refuse);
      error != 0) {
    units.outfull = kOutfullUnit;
    stopOnFile(ctx, outfullBootstrap, error);
  }
  if (run.restartMode) writeRestartNotice(ctx, kOutfullBootstrapUnit);
  units.outfull = kOutfullUnit;

  if (run.secondaryBootstrap) {
    // 4. Bootstrap outlook table.
    units.outlookNew = kOutlookNewBootstrapUnit;
    FILOUTB(ctx, outlookBootstrapTable(run));
    units.outlookNew = kOutlookNewUnit;

    // 5. Bootstrap outsummary table with its .xls companion.
    units.outsummaryNew = kOutsummaryNewBootstrapUnit;
    units.outsummaryXls = kOutsummaryXlsBootstrapUnit;
    FILOUTB(ctx, summaryBootstrapTable(run));
    units.outsummaryNew = kOutsummaryNewUnit;
    units.outsummaryXls = kOutsummaryXlsUnit;
  }

  // 6. MATLAB tables.
  if (run.matlabOutput) {
    ctx.resultUnits.matlabPqUnit = kMatlabPqUnit;
    FILOUTC(ctx, matlabTable(ctx));
    if (run.secondaryBootstrap) {
      units.outsummaryMatlabBootstrap = kMatlabBootstrapUnit;
      FILOUTB(ctx, matlabBootstrapTable(ctx));
    }
  }

  // 7. Depth-relation tables; their rows begin with the earthquake's number.
  if (run.relDep) {
    std::copy(kRelDepUnits.begin(), kRelDepUnits.begin() + 3, run.relDepUnits.begin());
    for (const SubFolderTable& table : relDepTables(ctx)) FILOUTC(ctx, table);
    // The bootstrap twins are sinks: nothing is written to them, no file is made.
    if (run.secondaryBootstrap) {
      for (int i = 3; i < 6; ++i) {
        run.relDepUnits[i] = kRelDepUnits[i];
        FILOUTD(ctx, run.relDepUnits[i]);
      }
    }
  }

  // 8. Fault tables (nothing writes them; they stay empty), and their twins, sinks.
  if (run.mondrianOption) {
    ctx.resultUnits.roseUnit = kRoseUnit;
    ctx.resultUnits.mondrianUnit = kMondrianUnit;
    for (const SubFolderTable& table : faultTables(ctx)) FILOUTC(ctx, table);
    if (run.secondaryBootstrap) {
      ctx.resultUnits.roseBootstrapUnit = kRoseBootstrapUnit;
      ctx.resultUnits.mondrianBootstrapUnit = kMondrianBootstrapUnit;
      FILOUTD(ctx, kRoseBootstrapUnit);
      FILOUTD(ctx, kMondrianBootstrapUnit);
    }
  }
}

TableShortfall restartTableShortfall(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  for (const TableSet& set : {outlookSet(run), summarySet(run)}) {
    TableShortfall shortfall = restartShortfall(ctx, set);
    if (!shortfall.why.empty()) return shortfall;
  }
  return run.matlabOutput ? restartShortfall(ctx, matlabTable(ctx)) : TableShortfall();
}

TableShortfall restartPointMismatch(RunContext& ctx, const ProcessingPoint& point) {
  const RunParameters& run = ctx.params;
  std::vector<TableShortfall> checks = {restartPointMismatch(ctx, outlookSet(run), point),
                                        restartPointMismatch(ctx, summarySet(run), point)};
  if (run.secondaryBootstrap) {
    checks.push_back(restartPointMismatch(ctx, outlookBootstrapTable(run), point));
    checks.push_back(restartPointMismatch(ctx, summaryBootstrapTable(run), point));
  }
  if (run.matlabOutput) {
    checks.push_back(restartPointMismatch(ctx, matlabTable(ctx), point));
    if (run.secondaryBootstrap) checks.push_back(restartPointMismatch(ctx, matlabBootstrapTable(ctx), point));
  }
  checks.push_back(restartPointMismatch(ctx, tempResultTable(ctx, ResultBlocks::finalResults), point));
  if (run.secondaryBootstrap) {
    checks.push_back(restartPointMismatch(ctx, tempResultTable(ctx, ResultBlocks::samples), point));
  }
  for (const std::vector<SubFolderTable>& tables : {relDepTables(ctx), faultTables(ctx)}) {
    for (const SubFolderTable& table : tables) checks.push_back(restartPointMismatch(ctx, table, point));
  }
  checks.push_back(eventTableMismatch(ctx, point));
  checks.push_back(sampleListingMismatch(ctx, point));
  for (TableShortfall& check : checks) {
    if (!check.why.empty()) return std::move(check);
  }
  return {};
}

std::vector<std::string> restartCutFiles(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  std::vector<std::string> files;
  const auto add = [&files](const std::vector<std::string>& more) {
    files.insert(files.end(), more.begin(), more.end());
  };
  add(cutBackFiles(ctx, outlookSet(run)));
  add(cutBackFiles(ctx, summarySet(run)));
  if (run.secondaryBootstrap) {
    add(cutBackFiles(ctx, outlookBootstrapTable(run)));
    add(cutBackFiles(ctx, summaryBootstrapTable(run)));
  }
  if (run.matlabOutput) {
    add(cutBackFiles(ctx, matlabTable(ctx)));
    if (run.secondaryBootstrap) add(cutBackFiles(ctx, matlabBootstrapTable(ctx)));
  }
  add(cutBackFiles(ctx, tempResultTable(ctx, ResultBlocks::finalResults)));
  if (run.secondaryBootstrap) add(cutBackFiles(ctx, tempResultTable(ctx, ResultBlocks::samples)));
  for (const std::vector<SubFolderTable>& tables : {relDepTables(ctx), faultTables(ctx)}) {
    for (const SubFolderTable& table : tables) add(cutBackFiles(ctx, table));
  }
  return files;
}

void openTemporaryResultFiles(RunContext& ctx) {
  RunParameters& run = ctx.params;
  ctx.resultUnits.tempResultUnit = kTempResultUnit;
  FILOUTC(ctx, tempResultTable(ctx, ResultBlocks::finalResults));
  if (run.secondaryBootstrap) {
    ctx.resultUnits.tempBootstrapUnit = kTempBootstrapUnit;
    FILOUTC(ctx, tempResultTable(ctx, ResultBlocks::samples));
  }
  // A resumed run goes on from what the files held at the point it resumes at (the listings of
  // bootstrap samples that the earthquakes before it wrote among them). The map extent: the
  // kept blocks widened it above, but the epicentres of the bootstrap samples widen it too and,
  // without SECBTSTRP, leave no block. The counts of the earthquakes and of the solutions, which
  // the closing messages give for the whole run. The line counters: those of the files cut back hold these
  // lines already (the checks of the restart saw to it), but those of the files that the cards switch off
  // would still count the lines of the earthquake processed again, which the resumed run counts anew.
  if (const std::optional<ProcessingPoint> point = resumePoint(ctx.restartState, run.restartCounters);
      point && continuesProcessing(run)) {
    run.geoExtent = point->geoExtent;
    ctx.earthquakes = point->earthquakes;
    ctx.solutionsOnBound = point->solutions.onBound;
    ctx.solutionsWithoutFreedom = point->solutions.withoutFreedom;
    ctx.solutionsAtResume = point->solutions;
    resumeSampleListings(ctx, *point);
    for (int k = RestartFile::NL_SUMN; k <= RestartFile::NL_MTLB; ++k) {
      run.restartCounters[static_cast<std::size_t>(k)] =
          point->lineCount(static_cast<RestartFile::Counter>(k));
    }
  }
}

void connectIdleUnits(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const UnitWords& words = run.unitWords;
  const ResultFileUnits& result = ctx.resultUnits;
  const std::array fixed = {words.outfull,
                            words.outlookNew,
                            words.outsummaryNew,
                            words.outsummary,
                            words.outlook,
                            words.outsummaryMatlabBootstrap,
                            words.outsummaryXls,
                            kOutlookNewBootstrapUnit,
                            kOutsummaryNewBootstrapUnit,
                            kOutsummaryXlsBootstrapUnit,
                            result.matlabPqUnit,
                            result.tempResultUnit,
                            result.tempBootstrapUnit,
                            result.roseUnit,
                            result.mondrianUnit,
                            result.roseBootstrapUnit,
                            result.mondrianBootstrapUnit};
  for (int unit : fixed) {
    if (unit > 0 && !ctx.units.isOpen(unit)) ctx.units.openDiscard(unit);
  }
  for (int unit : run.relDepUnits) {
    if (unit > 0 && !ctx.units.isOpen(unit)) ctx.units.openDiscard(unit);
  }
}

void cutCumulativeFiles(RunContext& ctx) {
  for (int unit : ctx.resultUnits.cumulativeUnits) {
    if (ctx.units.isOpen(unit)) ctx.units.endfile(unit);
  }
  // The tables without a line counter: the RESUME\ tables and the grid-search listings.
  prepareEventTables(ctx);
  tallyTables(ctx);
  // The files of their own of the earthquakes processed again.
  removeRedoneEarthquakeFiles(ctx);
}

}  // namespace quelt
