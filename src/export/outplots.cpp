#include "export/outplots.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mapexport/event_texts.h"
#include "mapexport/export_settings.h"
#include "mapexport/migen3.h"
#include "mapexport/migen3er.h"
#include "mapexport/openmapg.h"
#include "mapexport/readfile.h"
#include "mapexport/readwritefile.h"
#include "platform/console_io.h"
#include "platform/createdir.h"
#include "platform/migens.h"
#include "platform/nameni.h"
#include "platform/namenotbm.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/histendbat.h"
#include "plotpages/writegmtout.h"
#include "plotscripts/gmtgen3.h"
#include "plotscripts/gmtgen3er.h"
#include "plotscripts/gmtresumegen.h"
#include "plotscripts/opengmtg.h"
#include "plotscripts/plot_names.h"
#include "plotscripts/plot_unit_words.h"
#include "plotscripts/resgenendbat.h"
#include "plotscripts/setting_bat.h"
#include "run/earthquake_files_watch.h"
#include "run/event_names.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

constexpr char kScratchName[] = "filetemp.txt";
constexpr std::string_view kCardsFolderText = "CARDS\\";

// The scratch file of the turns, in the temporary folder.
std::string scratchFilePath(const RunContext& ctx) {
  const FolderText& temp = ctx.folders.tempFolder;
  return std::string(ctx.params.outputPath.head(ctx.params.outputPathLength)) +
         std::string(temp.text.head(temp.length)) + kScratchName;
}

enum class Pass { mapinfo, gmt };

// Whether the cards ask a pass for the files of a result kind (1 the final results, 2 those of the
// bootstrap samples).
bool cardOf(const RunParameters& run, Pass pass, int kind) {
  if (pass == Pass::mapinfo) return kind == 1 ? run.mapinfoSwitches[0] : run.bootstrapMapinfoSwitches[0];
  return kind == 1 ? run.gmtSwitches[0] : run.bootstrapGmtSwitches[0];
}

// The family switches of a result kind in a pass.
MapinfoFamilySwitches familySwitchesOf(const RunParameters& run, Pass pass, int kind) {
  if (kind == 1) {
    const auto& s = pass == Pass::mapinfo ? run.mapinfoSwitches : run.gmtSwitches;
    return {s[1], s[2], s[3], s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15]};
  }
  const auto& b = pass == Pass::mapinfo ? run.bootstrapMapinfoSwitches : run.bootstrapGmtSwitches;
  return {b[1], b[2], b[3], b[8], false, b[9], false, b[10], false, b[11], false};
}

GmtKindSwitches gmtSwitchesOf(const RunParameters& run, int kind) {
  const MapinfoFamilySwitches families = familySwitchesOf(run, Pass::gmt, kind);
  GmtKindSwitches switches{};
  switches[0] = cardOf(run, Pass::gmt, kind);
  for (std::size_t i = 0; i < families.size(); ++i) switches[i + 1] = families[i];
  return switches;
}

// The result prefix of the files of a result kind.
std::string_view resultPrefix(bool bootstrapKind) { return bootstrapKind ? "Bootstrap_" : "F_"; }

// The results of the bootstrap samples are exported with SECBTSTRP and BTSTRP.
bool bootstrapKindInPlay(const RunParameters& run) { return run.secondaryBootstrap && run.bootstrapEnabled; }

// A folder of a pass below the output path: whether the cards ask for it, and the field that keeps
// its name (the MAPINFO\ and GMT\ folders above the others have none).
struct PassFolder {
  enum class Field { none, plot, cards };
  std::string_view text;
  bool wanted = false;
  Field field = Field::none;
  PlotFolder plotFolder = kMapinfoSummaryFolder;
};

// The folders of a pass, parents first; a BOOTSTRAP\ folder only when bootstrap is on.
std::vector<PassFolder> passFolders(const RunParameters& run, Pass pass) {
  const bool mapinfo = run.mapinfoSwitches[0];
  const bool bootstrapMapinfo = run.bootstrapMapinfoSwitches[0];
  const bool gmt = run.gmtSwitches[0];
  const bool bootstrapGmt = run.bootstrapGmtSwitches[0];
  const bool plain = pass == Pass::mapinfo ? mapinfo : gmt;
  const bool bootstrap = pass == Pass::mapinfo ? bootstrapMapinfo : bootstrapGmt;
  const auto plot = [](PlotFolder folder, bool wanted) {
    return PassFolder{kPlotFolderTexts[folder], wanted, PassFolder::Field::plot, folder};
  };
  const bool inMapinfo = pass == Pass::mapinfo;
  std::vector<PassFolder> folders = {{inMapinfo ? "MAPINFO\\" : "GMT\\", plain || bootstrap}};
  folders.push_back(plot(inMapinfo ? kMapinfoSummaryFolder : kGmtSummaryFolder, plain));
  if (run.bootstrapEnabled) {
    folders.push_back(
        plot(inMapinfo ? kMapinfoSummaryBootstrapFolder : kGmtSummaryBootstrapFolder, bootstrap));
  }
  folders.push_back(plot(inMapinfo ? kMapinfoIndividualFolder : kGmtIndividualFolder, plain));
  if (run.bootstrapEnabled) {
    folders.push_back(
        plot(inMapinfo ? kMapinfoIndividualBootstrapFolder : kGmtIndividualBootstrapFolder, bootstrap));
  }
  if (!inMapinfo) folders.push_back({kCardsFolderText, mapinfo || gmt, PassFolder::Field::cards});
  return folders;
}

class Driver {
 public:
  Driver(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits)
      : ctx_(ctx),
        run_(ctx.params),
        work_(work),
        plotUnits_(plotUnits),
        targets_{work.event, ctx.params, work.names.methodTag, ctx.folders.eventCodeLetter} {}

  void runPass(Pass pass);

 private:
  void setUpPass();
  void createFolder(bool flag, FolderText& folder, std::string_view text);
  void methodLoop(int m);
  void turnKind(int m, int kind, bool& plainCopied);
  void endOfKind(int m, int kind);
  void closeRegionalMap(int m);
  void finishSettings();

  bool cardOf(int kind) const { return quelt::cardOf(run_, pass_, kind); }
  bool bootstrapKindInPlay() const { return quelt::bootstrapKindInPlay(run_); }
  void applyUnitTable(int m, int kind);
  MapinfoFamilySwitches familySwitches(int kind) const { return familySwitchesOf(run_, pass_, kind); }
  void openSummaries(int m, int kind);
  void closeSummaries(int m, int kind);
  void writeBlock(int m, bool bootstrapKind);

  std::string scratchPath() const { return scratchFilePath(ctx_); }
  void closeScratch() {
    ctx_.units.close(kExportScratchUnit, CloseStatus::Delete);
    ctx_.units.close(kExportBootstrapScratchUnit, CloseStatus::Delete);
  }

  RunContext& ctx_;
  RunParameters& run_;
  ExportWorkArea& work_;
  PlotUnits& plotUnits_;
  // What the bootstrap page writer keeps from one earthquake to the next (large: on the heap).
  std::unique_ptr<BootstrapPageWork> bootstrapPages_ = std::make_unique<BootstrapPageWork>();
  TempRecordParsers parsers_;
  BlockTargets targets_;
  CopyBookkeeping book_;
  Pass pass_ = Pass::mapinfo;
  std::array<bool, 2> firstBlock_{};
  std::array<bool, 2> kindEnded_{};
};

void Driver::createFolder(bool flag, FolderText& folder, std::string_view text) {
  folder.text = text;
  CREATEDIR(ctx_.units.workingFolder(), false, ' ', run_.outputPath.view(), run_.outputPathLength,
            folder.text.view(), folder.length);
  if (flag) {
    makeFolderOrStop(ctx_, std::string(run_.outputPath.head(run_.outputPathLength)) +
                               std::string(folder.text.head(folder.length)));
  }
}

void Driver::setUpPass() {
  const bool mapinfo = run_.mapinfoSwitches[0];
  const bool bootstrapMapinfo = run_.bootstrapMapinfoSwitches[0];
  const bool gmt = run_.gmtSwitches[0];
  const bool bootstrapGmt = run_.bootstrapGmtSwitches[0];

  // 1. The output folder and outputPath.
  FolderText& outputFolder = ctx_.folders.outputFolder;
  CREATEDIR(ctx_.units.workingFolder(), mapinfo || bootstrapMapinfo || gmt || bootstrapGmt, ' ',
            run_.basePath.view(), run_.basePathLength, outputFolder.text.view(), outputFolder.length);
  run_.outputPath = std::string(run_.basePath.head(run_.basePathLength)) +
                    std::string(outputFolder.text.head(outputFolder.length));
  run_.outputPathLength = NAMENI(run_.outputPath.view(), 200, ' ');

  // 2. The folders of the pass, parents first.
  PlotFolders& pf = work_.plotFolders;
  FolderText top;
  for (const PassFolder& folder : passFolders(run_, pass_)) {
    FolderText& field = folder.field == PassFolder::Field::plot    ? pf.folder[folder.plotFolder]
                        : folder.field == PassFolder::Field::cards ? ctx_.folders.cardsFolder
                                                                   : top;
    createFolder(folder.wanted, field, folder.text);
  }
  if (pass_ == Pass::gmt) {
    // 3. Method styles of every method, then the per-method summary batches.
    for (int m = 0; m <= 6; ++m) {
      SETMIGMT(m, 6, run_.methodEnabled, work_.event.depth, exportAttenuationDepth(run_), ctx_.console,
               work_.methodStyle);
    }
    work_.drawn.regional = {};
    for (int m = 0; m <= 6; ++m) {
      if (!run_.methodEnabled[m]) continue;
      work_.names.methodTag = methodTagOf(m);
      if (run_.secondaryBootstrap) GMTRESUMEGEN(ctx_, work_, plotUnits_, m);
    }
  }

  // No method and result kind has reached the end of its temporary file yet.
  book_.copyEndFlag = {};
}

void Driver::applyUnitTable(int m, int kind) {
  UnitWords& u = run_.unitWords;
  if (pass_ == Pass::mapinfo) {
    if (kind == 1)
      NAMENOTBMAP(m, u.outfull, u.summaryMapinfo, u.eventMapinfo);
    else
      NAMEYESBMAP(m, u.outfull, u.summaryMapinfo, u.eventMapinfo);
  } else {
    if (kind == 1)
      NAMENOTBGMT(m, u.outfull, u.summaryGmt, u.eventGmt);
    else
      NAMEYESBGMT(m, u.outfull, u.summaryGmt, u.eventGmt);
  }
}

void Driver::openSummaries(int m, int kind) {
  const MapinfoFamilySwitches families = familySwitches(kind);
  if (pass_ == Pass::mapinfo) {
    const PlotFolder folder = kind == 1 ? kMapinfoSummaryFolder : kMapinfoSummaryBootstrapFolder;
    OPENMAPG(ctx_.units, m, run_.inputFileName.view(), work_.names, run_.outputPath.view(),
             work_.plotFolders.folder[folder].text.view(), cardOf(kind), families,
             run_.unitWords.summaryMapinfo, run_.methodEnabled);
  } else {
    OPENGMTG(ctx_, work_, m, kind == 2, gmtSwitchesOf(run_, kind));
  }
}

void Driver::closeSummaries(int m, int kind) {
  const MapinfoFamilySwitches families = familySwitches(kind);
  if (pass_ == Pass::mapinfo) {
    CLOSEMAPG(ctx_.units, ctx_.console, m, cardOf(kind), families, run_.unitWords.summaryMapinfo,
              run_.methodEnabled, run_.lastMethod, work_.event.depth, exportAttenuationDepth(run_));
  } else {
    CLOSEGMTG(ctx_, work_, m, kind == 2, gmtSwitchesOf(run_, kind), 1.0);
  }
}

void Driver::writeBlock(int m, bool bootstrapKind) {
  ExportNames& names = work_.names;
  const bool kindSwitch = cardOf(bootstrapKind ? 2 : 1);
  names.prefix3 = "---";
  names.errorKind = 0;
  if (kindSwitch) {
    if (pass_ == Pass::mapinfo)
      MIGEN3(ctx_, work_, bootstrapKind);
    else
      GMTGEN3(ctx_, work_, bootstrapKind);
  }
  for (int errorKind = 1; errorKind <= 2; ++errorKind) {
    names.prefix3 = errorKind == 1 ? (m == 0 ? "err_" : "erh_") : "bst_";
    names.errorKind = errorKind;
    if (!kindSwitch || bootstrapKind) continue;
    if (pass_ == Pass::mapinfo)
      MIGEN3ER(ctx_, work_, errorKind);
    else
      GMTGEN3ER(ctx_, work_, errorKind);
  }
}

void Driver::closeRegionalMap(int m) {
  ExportNames& names = work_.names;
  names.methodTag = methodTagOf(m);
  names.prefix1 = "Resume_";
  names.prefix2 = "Regional_";
  // The input stem as the regional batch took it: a name without "." is taken as it is.
  work_.regionalPageName = namePrefixPiece(names.prefix1.view()) + namePrefixPiece(names.prefix2.view()) +
                           std::string(names.methodTag.view()) + inputStem(run_.inputFileName.view()) +
                           "_map.ps";
  // The regional map is finished whatever the last block read was: an earthquake without samples
  // at the end of the file must not leave the map without its coast layer and page end.
  if (ctx_.units.isOpen(plotUnits_[kRegionalMapBatchWord])) {
    RESGENENDBAT(ctx_.units, run_.ghostscriptGiven, FixedText<300>().view(), 0, run_.ghostscriptFormats,
                 work_.regionalPageName.view(), plotUnits_[kRegionalMapBatchWord]);
  }
  if (run_.bootstrapEnabled) {
    std::array<int, kMasterBatchCount> master{};
    for (int i = 0; i < kMasterBatchCount; ++i) master[i] = plotUnits_[kMasterBatchWord + i];
    HISTENDBAT(ctx_.units, master);
  }
}

// The settings of the regional maps once every earthquake has drawn on them: the region of their
// "limits" holds everything they draw (SETTING.BAT is written before, at each method's set-up, with
// what was known then).
void Driver::finishSettings() {
  if (!run_.secondaryBootstrap) return;
  if (std::none_of(run_.methodEnabled.begin(), run_.methodEnabled.end(), [](bool on) { return on; })) return;
  writeSettingBat(ctx_.units, cardsFolderPath(ctx_), regionalMapFrame(run_, work_.drawn.regional));
}

void Driver::endOfKind(int m, int kind) {
  kindEnded_[kind - 1] = true;
  if (cardOf(kind)) {
    applyUnitTable(m, kind);
    // A kind that no earthquake reached (none read, or none with results of the method) has its
    // summaries all the same, without a row: no earlier run's rows stay at their names.
    if (firstBlock_[kind - 1]) openSummaries(m, kind);
    firstBlock_[kind - 1] = false;
    closeSummaries(m, kind);
  }
  if (kind == 1 && pass_ == Pass::gmt && run_.secondaryBootstrap) closeRegionalMap(m);
}

void Driver::turnKind(int m, int kind, bool& plainCopied) {
  const bool bootstrapKind = kind == 2;
  const int source = bootstrapKind ? ctx_.resultUnits.tempBootstrapUnit : ctx_.resultUnits.tempResultUnit;
  const int scratch = bootstrapKind ? kExportBootstrapScratchUnit : kExportScratchUnit;
  work_.names.prefix1 = resultPrefix(bootstrapKind);

  const std::string path = scratchPath();
  const int status =
      ctx_.units.open(scratch, path, OpenStatus::Replace, OpenAccess::Sequential, Links::Refuse);
  if (status != 0) throw FileUnitError(unableToOpenMessage(path, status, ctx_.units.workingFolder()));

  ExportEvent& e = work_.event;
  READWRITEFILE(ctx_.units, ctx_.console, parsers_, m, kind, source, scratch, bootstrapKind, book_, targets_);
  // The pages of the earthquake's samples are written at its first sample: they enclose them all.
  if (bootstrapKind) {
    work_.drawn.sampleEpicentres = book_.copiedEpicentres;
    work_.drawn.sampleObjects = book_.copiedObjects;
  }
  if (pass_ == Pass::gmt && !bootstrapKind) {
    work_.savedLocality = e.locality.view();
    // Its file-name form, for the bootstrap pages of the turn: the name the earthquake's files take.
    if (book_.blocksCopied > 0) {
      eventLocalityName(ctx_.eventNames, false, e.eventNumber,
                        eventDateTexts(e.eventYear, e.eventMonth, e.eventDay), work_.savedLocality,
                        work_.savedCleanedLocality, work_.savedCleanedLocalityLength);
    }
  }

  // The end of the source ends the kind; sample blocks copied before it are still read.
  const bool kindEnds = book_.copyEndFlag[m][kind - 1];
  if (kindEnds && book_.blocksCopied == 0) {
    endOfKind(m, kind);
    return;
  }
  // An earthquake without stored samples: the next sample block belongs to another earthquake and
  // nothing was copied. (Copied samples count even when the earthquake's last one was missing.)
  if (bootstrapKind && book_.blocksCopied == 0) return;
  if (!bootstrapKind) plainCopied = true;

  if (cardOf(kind)) {
    applyUnitTable(m, kind);
    if (firstBlock_[kind - 1]) openSummaries(m, kind);
  }
  firstBlock_[kind - 1] = false;
  const int readCount = bootstrapKind ? run_.bootstrapSamples : 1;

  ctx_.units.rewind(scratch);
  bool endOfScratch = false;
  e.sampleOrdinal = 0;
  if (bootstrapKind) work_.mapinfoWriter.earthquakeStarts = work_.gmtWriter.earthquakeStarts = true;
  for (int r = 0; r < readCount && !endOfScratch; ++r) {
    READFILE(ctx_.units, ctx_.console, parsers_, scratch, bootstrapKind, endOfScratch, targets_);
    if (endOfScratch) break;  // the copy held no further block: nothing new to write
    if (ctx_.earthquakeFilesWatch) {
      ctx_.earthquakeFilesWatch->exportReaches(
          ctx_, e.eventNumber, EventDate{e.eventYear, e.eventMonth, e.eventDay, e.eventHour, e.eventMinute});
    }
    writeBlock(m, bootstrapKind);
  }
  // The final block as its writers left it: the bootstrap pages draw this solution after the
  // sample blocks have written over the same fields.
  if (!bootstrapKind) work_.finalSolution = e;
  // The per-earthquake files of the bootstrap results close at the earthquake's last sample;
  // when that sample's block is missing they are closed here, after the earthquake's blocks.
  if (bootstrapKind && cardOf(kind)) {
    if (pass_ == Pass::mapinfo) {
      for (int unit : run_.unitWords.eventMapinfo) ctx_.units.close(unit);
    } else {
      for (int unit : run_.unitWords.eventGmt) ctx_.units.close(unit);
    }
  }
  if (kindEnds) endOfKind(m, kind);
}

void Driver::methodLoop(int m) {
  book_.lastCopiedId = {0, 0};
  firstBlock_ = {true, true};
  kindEnded_ = {false, false};
  const ResultFileUnits& sources = ctx_.resultUnits;
  if (sources.tempResultUnit > 0) ctx_.units.rewind(sources.tempResultUnit);
  if (run_.secondaryBootstrap && sources.tempBootstrapUnit > 0) ctx_.units.rewind(sources.tempBootstrapUnit);
  if (!run_.methodEnabled[m]) return;

  ctx_.console.list();
  ctx_.console.list(pass_ == Pass::mapinfo ? " PLOT MAPINFO FILES METHOD:" : " PLOT GMT FILES METHOD:", m);
  ctx_.console.list();
  if (pass_ == Pass::gmt) {
    work_.names.methodTag = methodTagOf(m);
    if (run_.bootstrapEnabled && run_.secondaryBootstrap) GMTRESUME(ctx_, work_, plotUnits_, m);
  }

  for (;;) {
    presetSampleRanges(work_.event);
    bool plainCopied = false;
    for (int kind = 1; kind <= 2; ++kind) {
      closeScratch();
      if (kind == 2 && !bootstrapKindInPlay()) break;
      if (kindEnded_[kind - 1]) continue;
      turnKind(m, kind, plainCopied);
      closeScratch();
    }
    closeScratch();

    if (pass_ == Pass::gmt && run_.secondaryBootstrap && plainCopied) {
      static_cast<ExportSolution&>(work_.event) = work_.finalSolution;
      const BootstrapPageRequest request{m, work_.savedLocality.view(), work_.savedCleanedLocality.view(),
                                         work_.savedCleanedLocalityLength, 2};
      WRITEGMTOUT(ctx_, work_, *bootstrapPages_, plotUnits_, request);
    }
    if (kindEnded_[0]) {
      // Bootstrap blocks of the method left for earthquakes without plain blocks: the bootstrap
      // summary files are closed with the method.
      if (bootstrapKindInPlay() && !kindEnded_[1]) endOfKind(m, 2);
      return;
    }
  }
}

void Driver::runPass(Pass pass) {
  pass_ = pass;
  setUpPass();
  for (int m = 0; m <= 6; ++m) methodLoop(m);
  if (pass == Pass::gmt) finishSettings();
  ctx_.console.list();
  ctx_.console.list(pass == Pass::mapinfo ? " END PLOT MAPINFO FILES" : " END PLOT GMT FILES");
  ctx_.console.list();
}

}  // namespace

std::string exportScratchPath(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  return run.mapinfoSwitches[0] || run.gmtSwitches[0] ? scratchFilePath(ctx) : std::string();
}

void OUTPLOTS(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits) {
  Driver driver(ctx, work, plotUnits);
  if (ctx.params.mapinfoSwitches[0]) driver.runPass(Pass::mapinfo);
  if (ctx.params.gmtSwitches[0]) driver.runPass(Pass::gmt);
}

void exportInputFileName(RunParameters& run) {
  const std::string_view name = run.inputFileName.view();
  // The export builds file names from this name's stem, so a relative path (".\input.dat", the
  // usual form after the input folder is joined) loses its folders too, not only a drive path.
  const int first = NAMENIP(name, run.inputFileNameLength, '\\');
  const bool drive = name.substr(1, 2) == ":\\";
  const bool folders = first <= run.inputFileNameLength && name.find('\\', 1) != std::string_view::npos;
  if (!drive && !folders) return;
  const int from = std::max(first, 1);
  std::string own;
  if (from <= run.inputFileNameLength) {
    own = std::string(name.substr(static_cast<std::size_t>(from - 1),
                                  static_cast<std::size_t>(run.inputFileNameLength - from + 1)));
  }
  FixedText<300> work(own);
  run.inputFileNameLength = NAMENI(work.view(), 300, ' ');
  run.inputFileName = work.view();
}

std::vector<std::string> exportFiles(const RunContext& ctx) {
  // The names as the export gives them, after the input file's name is cut to its own name.
  auto cut = std::make_unique<RunParameters>(ctx.params);
  exportInputFileName(*cut);
  const RunParameters& run = *cut;
  const std::string output(run.outputPath.head(std::clamp(run.outputPathLength, 0, 200)));
  std::vector<std::string> files;
  const auto add = [&files](std::vector<std::string> more) {
    for (std::string& file : more) files.push_back(std::move(file));
  };
  for (const Pass pass : {Pass::mapinfo, Pass::gmt}) {
    if (!cardOf(run, pass, 1)) continue;
    for (int m = 0; m <= 6; ++m) {
      if (!run.methodEnabled[static_cast<std::size_t>(m)]) continue;
      for (int kind = 1; kind <= 2; ++kind) {
        if (!cardOf(run, pass, kind) || (kind == 2 && !bootstrapKindInPlay(run))) continue;
        const bool bootstrapKind = kind == 2;
        if (pass == Pass::mapinfo) {
          const PlotFolder folder = bootstrapKind ? kMapinfoSummaryBootstrapFolder : kMapinfoSummaryFolder;
          add(mapinfoSummaryFiles(m, run.inputFileName.view(), resultPrefix(bootstrapKind), output,
                                  kPlotFolderTexts[folder], familySwitchesOf(run, pass, kind)));
        } else {
          const PlotFolder folder = bootstrapKind ? kGmtSummaryBootstrapFolder : kGmtSummaryFolder;
          add(gmtSummaryFiles(run, kPlotFolderTexts[folder], m, bootstrapKind, gmtSwitchesOf(run, kind)));
        }
      }
      // The set-up of the GMT pass and of each of its methods (setUpPass, methodLoop).
      if (pass == Pass::gmt && run.secondaryBootstrap) {
        const std::string cards = output + std::string(kCardsFolderText);
        add(summaryBatchFiles(run, cards, histogramFolderPath(ctx), m));
        if (run.bootstrapEnabled) add(masterBatchFiles(cards, m));
      }
    }
  }
  return files;
}

std::vector<std::string> exportFolders(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const std::string output(run.outputPath.head(std::clamp(run.outputPathLength, 0, 200)));
  std::vector<std::string> folders;
  for (const Pass pass : {Pass::mapinfo, Pass::gmt}) {
    if (!(pass == Pass::mapinfo ? run.mapinfoSwitches[0] : run.gmtSwitches[0])) continue;
    for (const PassFolder& folder : passFolders(run, pass)) {
      if (folder.wanted) folders.push_back(output + std::string(folder.text));
    }
  }
  return folders;
}

}  // namespace quelt
