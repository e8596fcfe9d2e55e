#include "plotpages/writegmtout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mapexport/block_extent.h"
#include "mapexport/export_settings.h"
#include "mapexport/export_work_area.h"
#include "platform/missing_value.h"
#include "platform/nameni.h"
#include "plotpages/azimuth_summary.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/epicentre_statistics.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/plot_batches.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// outputPath + folder + (with per-earthquake folders) the event's sub-folder; blank for a blank
// folder.
void eventPath(const PageCall& call, std::string_view folder, PathText& path) {
  const int folderLength = NAMENI(folder, static_cast<int>(folder.size()), ' ');
  if (folderLength == 0) {
    path.set("");
    return;
  }
  const RunParameters& run = call.run;
  std::string text(run.outputPath.head(NAMENI(run.outputPath.view(), 200, ' ')));
  text += folder.substr(0, static_cast<std::size_t>(folderLength));
  if (call.eventFolders) text += call.texts.eventSubfolder;
  path.set(text);
}

void makeTexts(PageCall& call, const BootstrapPageRequest& request) {
  EventPageTexts& t = call.texts;
  const ExportEvent& e = call.event;
  t.methodTag = "m" + std::to_string(call.method) + "_";
  t.date = eventDateTexts(e.eventYear, e.eventMonth, e.eventDay);
  t.eventLocality = request.savedLocality;
  t.locality = request.cleanedLocality;
  t.localityLength = std::clamp(request.cleanedLocalityLength, 0, 40);
  t.eventSubfolder.clear();
  if (call.eventFolders) t.eventSubfolder = t.datePart() + "\\";
  eventPath(call, call.folders.cardsFolder.text.view(), t.cardsPath);
  eventPath(call, call.folders.histogramFolder.text.view(), t.histogramPath);
  eventPath(call, call.area.plotFolders.folder[kGmtIndividualFolder].text.view(), t.gmtPath);
  eventPath(call, call.area.plotFolders.folder[kGmtIndividualBootstrapFolder].text.view(),
            t.gmtBootstrapPath);
}

bool missing(double spread) { return spread > kPresentLimit; }

// What the regional map draws of the earthquake: the objects of its own GMT files (its event
// block) and its coloured box. SETTING.BAT gives the regional map a region that holds them all.
void widenRegionalMap(PageCall& call) {
  GeoExtent& regional = call.area.drawn.regional;
  regional.add(call.area.drawn.event);
  regional.add(blockObjectExtent(call.event));
}

// The pages, the event plot blocks and the service blocks of an earthquake that passed the
// sample-block test.
void writePages(PageCall& call) {
  const RunParameters& run = call.run;
  ExportEvent& e = call.event;
  const bool bootstrap = run.bootstrapEnabled;
  const int regionalUnit = call.plotUnits[kRegionalMapBatchWord];

  if (bootstrap) {
    const int summaryUnit = azimuthSummaryUnit(call.plotUnits);
    if (summaryUnit > 0) writeAzimuthSummaryRecord(call, summaryUnit);
  }
  if (!(e.magnitude >= run.boxMagnitudeMin)) return;  // below SELMAG, or not comparable

  if (!bootstrap) {
    writeEventPlotBlock(call, 2, regionalUnit);
    writeColouredEventBox(call, false);
    widenRegionalMap(call);
    return;
  }

  if (!missing(e.latitudeBst) && !missing(e.longitudeBst)) {
    if (writeEpicentreStatistics(call)) writeEpicentrePage(call);
  }
  if (!missing(e.azimuthBst)) {
    writeAzimuthPage(call);
    writeAzimuthTable(call, azimuthSummaryUnit(call.plotUnits));
  }
  if (!missing(e.magnitudeBst)) writeMagnitudePage(call);
  if (!missing(e.depthBst)) writeDepthPage(call);

  // Every epicentre but a missing one has its density page, west of Greenwich and south of the
  // equator (and on either line) as well.
  if (std::fabs(e.latitude) > kPresentLimit || std::fabs(e.longitude) > kPresentLimit) return;

  // The density page draws the density list of this earthquake: without it there is no page.
  PageBatch density;
  if (call.state.epicentreStatistics) {
    density = writeDensityPageSetUp(call);
    writeDensityPageLegend(call, density);
    writeDensityPagePanels(call, density);
    writeDensityPageMaps(call, density);
    writeEventPlotBlock(call, 1, density.unit);
  }
  writeEventPlotBlock(call, 2, regionalUnit);
  if (call.state.densityPage) writeDensityPageEnd(call, density);
  writeSectorOutlines(call);
  writeColouredEventBox(call, true);
  widenRegionalMap(call);
}

}  // namespace

void WRITEGMTOUT(RunContext& ctx, ExportWorkArea& work, BootstrapPageWork& pages, PlotUnits& plotUnits,
                 const BootstrapPageRequest& request) {
  const RunParameters& run = ctx.params;
  const int m = std::clamp(request.method, 0, 6);
  ++pages.callNumber;

  PageCall call{ctx.units,
                ctx.console,
                run,
                ctx.folders,
                work,
                work.event,
                plotUnits,
                pages,
                work.methodStyle,
                m,
                std::clamp(run.bootstrapSamples, 0, kMaxExportSamples),
                createEventFolders(run),
                {},
                {}};

  plotUnits[kRegionalMapBatchWord] = regionalMapBatchUnitOf(m);
  if (run.bootstrapEnabled) {
    plotUnits[kColouredBoxServiceWord] = colouredBoxServiceUnitOf(m);
    plotUnits[kAzimuthSummaryWord] = azimuthSummaryUnitOf(m);
    plotUnits[kBootstrapBoxServiceWord] = bootstrapBoxServiceUnitOf(m);
  }
  makeTexts(call, request);
  if (!work.event.samplesRunning) return;

  writePages(call);
  resetEventValues(call);
}

}  // namespace quelt
