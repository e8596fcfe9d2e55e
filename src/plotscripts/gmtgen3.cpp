/*
 * Writes one result block of an earthquake as GMT data: records for the summary files that are
 * already open, and the earthquake's own data files with the batches that plot them. The entry
 * function fills a Writer with the styles, names and folder of the block, then goes through
 * intensity points, epicentre, box and azimuth. A plain block opens and closes its files within
 * one call. Bootstrap samples share files across calls: flags in the work area keep a later sample
 * from reopening them, and the sample numbered bootstrapSamples closes them.
 */
#include "plotscripts/gmtgen3.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mapexport/block_extent.h"
#include "mapexport/event_file_name.h"
#include "mapexport/event_texts.h"
#include "mapexport/export_settings.h"
#include "mapexport/export_work_area.h"
#include "mapexport/object_switches.h"
#include "mapexport/wrmpin1.h"
#include "methods/box.h"
#include "methods/distgeo.h"
#include "platform/migens.h"
#include "platform/nameni.h"
#include "platform/unit_io.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/gmtgens4.h"
#include "plotscripts/gmtgens4pq.h"
#include "run/event_names.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The A edits between the numbers take kTab, so the columns are separated by tabs while the
// numbers keep fixed widths.
const Format kPointRow("(1X,F9.4,A,F9.4,A,F6.1,A,A20)");
const Format kVertex("(1X,F9.4,1X,F9.4)");

constexpr std::string_view kTab = "\t";

// Elements (from 1) of the summary GMT unit words.
enum SummaryUnit : int { kEpiData = 1, kBoxData = 3, kCirData = 5, kAziData = 6, kAzcData = 8 };
// Elements (from 1) of the per-earthquake GMT unit words.
enum EventUnit : int {
  kQtData = 1,
  kQtBatch = 2,
  kEpData = 3,
  kEpBatch = 4,
  // The box polygon and its circle have separate data units but share the batch kBxBatch; kAzData,
  // kAcData and kAzBatch are divided in the same way.
  kBxData = 5,
  kCiData = 6,
  kBxBatch = 7,
  kAzData = 8,
  kAcData = 9,
  kAzBatch = 10,
};

// An option text: the option, a blank and the end marker "!".
FixedText<25> option(std::string_view text) { return FixedText<25>(std::string(text) + " !"); }

// Holds the state of one GMTGEN3 call. What must last from one sample to the next, such as the
// opened flags and the cleaned locality, is kept in the ExportWorkArea instead. The line pointer
// and symbolSize refer to this object's own style, so a copied Writer would still refer to the
// style of the first.
struct Writer {
  RunContext& ctx;
  ExportWorkArea& work;
  bool bootstrapKind = false;
  MethodPlotStyle style;
  PlotColourSlots slots;
  EventDateTexts dates;
  std::string_view folder;
  // Stays unset, with length 0, unless the run creates per-earthquake folders.
  FixedText<300> eventFolderPath;
  int eventFolderPathLength = 0;
  std::string_view symbolSize;
  // Points to lineStyles[0] for a plain block and lineStyles[1] for a bootstrap block. It is null
  // until the set-up assigns it, which has to happen before boxFamily or the epicentre step reads
  // it.
  const LineStyle* line = nullptr;

  FileUnits& units() { return ctx.units; }
  ExportEvent& ev() { return work.event; }
  const RunParameters& run() const { return ctx.params; }
  // Elements count from 1 and the array from 0, so kBoxData (3) reads summaryGmt[2]; eventUnit
  // shifts in the same way.
  int summaryUnit(int element) const { return ctx.params.unitWords.summaryGmt[element - 1]; }
  // A summary data file is written only while it is open (the summary opener opened it).
  bool summaryOpen(int element) { return ctx.units.isOpen(summaryUnit(element)); }
  int eventUnit(int element) const { return ctx.params.unitWords.eventGmt[element - 1]; }

  BatchHeadSettings headSettings() const {
    return {run().ghostscriptGiven, run().ghostscriptCommand.view(), run().gmtEnvGiven,
            run().gmtEnvBatch.view()};
  }

  // Takes prefix1 from work.names, so the set-up must have stored "F_" or "Bootstrap_" before a
  // file is named. That prefix keeps the names of the two result kinds apart.
  PerEventFileName fileName(std::string_view secondPrefix, std::string_view extension) {
    const PerEventWriterState& state = work.gmtWriter;
    PerEventFileName f = exportEventFileName(run(), work.names, folder, dates,
                                             {state.cleanedLocality.view(), state.cleanedLocalityLength},
                                             work.names.prefix1.view(), secondPrefix);
    f.extension = extension;
    return f;
  }

  // Opens a file of the earthquake and returns its name for use in the page. A data file is
  // entered in eventGmtFiles after the unit is found open, so a failed open adds nothing. The
  // intensity files go through MIGENSPQ and do not pass here.
  std::string open(std::string_view secondPrefix, std::string_view extension, int unit) {
    std::string name;
    MIGENS(fileName(secondPrefix, extension), name, unit, units());
    if (extension == "gmt" && units().isOpen(unit)) work.eventGmtFiles.insert(units().name(unit));
    return name;
  }

  void openBatch(std::string_view secondPrefix, int unit) {
    open(secondPrefix, "bat", unit);
    GMTEEBM(units(), headSettings(), run().demPath.view(), run().outputPath.view(), unit);
  }

  // A map page of the per-earthquake files: the one-point extent of the epicentre, margin 1 degree,
  // widened to what the data file(s) draw.
  MapPageSpec page(std::string_view secondPrefix, std::string_view dataFileName, const FixedText<25>& symbol,
                   const FixedText<25>& pen, const FixedText<25>& fill, bool depthColoured, int batchUnit,
                   int dataUnit, const GeoExtent& drawn) const {
    const ExportEvent& e = work.event;
    MapPageSpec p;
    p.margin = 1.0;
    // West equals east and south equals north, so the margin alone gives the page its size: an
    // epicentre at 13 E, 42 N starts from 12 to 14 E and 41 to 43 N.
    p.extent = {e.longitude, e.longitude, e.latitude, e.latitude};
    p.drawn = drawn;
    // The spec keeps views and a pointer into the work area, the Writer and the caller's texts.
    // The option texts and the data file name must therefore outlive the GMTGENS4 or GMTGENS5 call
    // that receives the spec.
    p.eventFolderPath = eventFolderPath.view();
    p.eventFolderPathLength = eventFolderPathLength;
    p.locality = work.gmtWriter.cleanedLocality.view();
    p.localityLength = work.gmtWriter.cleanedLocalityLength;
    p.prefix1 = work.names.prefix1.view();
    p.prefix2 = secondPrefix;
    p.prefix3 = work.names.prefix3.view();
    p.methodTag = work.names.methodTag.view();
    p.year = dates.year.view();
    p.month = dates.month.view();
    p.day = dates.day.view();
    p.dataFileName = dataFileName;
    p.symbolOption = symbol.view();
    p.penOption = pen.view();
    p.fillOption = fill.view();
    p.depthColoured = depthColoured;
    p.ghostscriptEnabled = run().ghostscriptGiven;
    p.ghostscriptFormats = run().ghostscriptFormats;
    p.gmtEnvEnabled = run().gmtEnvGiven;
    p.outputPath = run().outputPath.view();
    p.demPath = run().demPath.view();
    p.depthClasses = &style.depthClasses;
    p.depthPaletteName = style.depthPaletteName.view();
    p.batchUnit = batchUnit;
    p.dataUnit = dataUnit;
    p.extension = "gmt";
    return p;
  }

  // Reads prefix3 at the time of the call, so rows written after GMTGEN3 has changed it to "---"
  // carry the new text.
  EventRowHead rowHead() {
    const ExportEvent& e = work.event;
    return {e.dateText.view(),          e.locality.view(),      e.usedPointCount,
            e.azimuthPointCount,        run().bootstrapSamples, work.names.prefix3.view(),
            work.names.methodTag.view()};
  }

  // What a record of the plain block adds to the summary file of `element` and to the
  // earthquake's own files (the bootstrap blocks draw only in their own pages).
  void drawn(int summaryElement, bool eventFile, const GeoExtent& extent) {
    // Element 0 means that no summary file took the record. Plain blocks are gathered in the first
    // row of the array and bootstrap blocks in the second.
    if (summaryElement > 0) {
      work.drawn.summary[bootstrapKind ? 1 : 0][static_cast<std::size_t>(summaryElement - 1)].add(extent);
    }
    if (eventFile && !bootstrapKind) work.drawn.event.add(extent);
  }

  // Writes one segment: a ">" line with the date, the vertices, and a closing ">" line. With -M
  // GMT starts a new line at such a mark, so the polygons of successive samples in one file are
  // not joined to each other.
  void polygon(int unit, const DrawnLine& vertices) {
    units().writeLine(unit, "> " + std::string(work.event.dateText.view()));
    for (const auto& [longitude, latitude] : vertices) units().write(unit, kVertex, longitude, latitude);
    units().writeLine(unit, "> ");
  }

  // Passes half the box length twice, so both axes agree and the -SE ellipse is a circle: a length
  // of 12 gives 6 and 6. The corners come from the event, so boxFamily has to store the BOXPLANE
  // result first.
  void circleRecord(int unit) {
    ExportEvent& e = work.event;
    BoxCorners corners{e.boxCornerLatitude, e.boxCornerLongitude};
    WRGMT2(units(), unit, rowHead(), e, corners, 0.0, e.boxLength / 2.0, e.boxLength / 2.0);
  }

  // What the box (or azimuth) family of the block draws: the circle that stands for the box when
  // the block has no azimuth, else the box polygon or its axis.
  GeoExtent objectExtent(bool axisOnly) const {
    const ExportEvent& e = work.event;
    GeoExtent extent;
    // The circle needs no corners. That matters because boxFamily asks for this extent while
    // laying out the page, before BOXPLANE has filled them for a block without azimuth.
    if (e.noAzimuth) {
      extent.addCircle(e.longitude, e.latitude, boxCircleRadius(e.boxLength));
    } else {
      addLine(extent, boxLine(e.boxCornerLatitude, e.boxCornerLongitude, axisOnly));
    }
    return extent;
  }

  void intensityPoints();
  // Box (second prefixes "bx_"/"ci_") or azimuth (second prefixes "az_"/"ac_") family.
  struct Family {
    bool summary;
    bool event;
    // Refers to a flag in work.gmtWriter.opened, so setting it here is seen by the call for the
    // next sample.
    bool& opened;
    std::string_view linePrefix;
    std::string_view circlePrefix;
    // The two summary members are elements for summaryUnit(); lineData, circleData and batch are
    // elements for eventUnit(). Mixing the two numberings would address another file.
    int summaryLine;
    int summaryCircle;
    int lineData;
    int circleData;
    int batch;
    bool axisOnly;  // the azimuth line instead of the box polygon
  };
  void boxFamily(const Family& f, bool closeNow);
};

// Writes the point file with its page batch, then a second batch that holds the class layers
// alone. Both batches use the same unit one after the other, so the first has to be closed before
// "PQ_" is opened.
void Writer::intensityPoints() {
  ExportEvent& e = ev();
  const int data = eventUnit(kQtData);
  const int batch = eventUnit(kQtBatch);
  std::string dataName;
  std::string batchName;
  MIGENSPQ(fileName("qt_", "gmt"), dataName, data, units());
  MIGENSPQ(fileName("qt_", "bat"), batchName, batch, units());
  GMTEEBM(units(), headSettings(), run().demPath.view(), run().outputPath.view(), batch);

  // The loop and the spans below share this capped count, so a larger usedPointCount does not
  // carry them past kMaxExportPoints.
  const int count = std::min(e.usedPointCount, kMaxExportPoints);
  GeoExtent extent;  // across the 180th meridian where the points lie on both sides of it
  for (int i = 0; i < count; ++i) {
    units().write(data, kPointRow, e.pointLongitude[i], kTab, e.pointLatitude[i], kTab, e.pointIntensity[i],
                  kTab, e.pointName[i].view());
    extent.add(e.pointLongitude[i], e.pointLatitude[i]);
  }

  const FixedText<25> symbol = option(" -Sc0.2");
  const FixedText<25> pen = option(" -W2/0/255/0");
  const FixedText<25> fill = option(" -G120");
  IntensityClassStyles styles;
  for (int c = 0; c < kIntensityClassCount; ++c) {
    // Colour slots count from 1: a fill of 3 takes slots.gmt[2]. A slot of 0 leaves the option
    // blank before its end marker, so the class gets no such option.
    const IntensityClassSlots& s = kIntensityClassSlots[c];
    FixedText<16> fillText;
    FixedText<18> penText;
    if (s.fill > 0) fillText = " -G" + std::string(slots.gmt[s.fill - 1].view());
    if (s.outline > 0) penText = " -W004/" + std::string(slots.gmt[s.outline - 1].view());
    styles.fill[c] = std::string(fillText.view()) + " !";
    styles.pen[c] = std::string(penText.view()) + " !";
  }

  IntensityPageSpec p;
  p.classLayers = true;
  p.margin = 1.0;
  p.extent = extent;
  p.locality = work.gmtWriter.cleanedLocality.view();
  p.localityLength = work.gmtWriter.cleanedLocalityLength;
  p.prefix1 = work.names.prefix1.view();
  p.prefix2 = "qt_";
  p.methodTag = work.names.methodTag.view();
  p.year = dates.year.view();
  p.month = dates.month.view();
  p.day = dates.day.view();
  p.dateText = e.dateText.view();
  p.dataFileName = dataName;
  p.symbolOption = symbol.view();
  p.penOption = pen.view();
  p.fillOption = fill.view();
  p.classStyles = &styles;
  p.gmtEnvEnabled = run().gmtEnvGiven;
  p.demPath = run().demPath.view();
  p.batchUnit = batch;
  p.dataUnit = data;
  p.extension = "gmt";
  FixedText<300> pageName;
  // Fills pageName, which ADDPLOTPQ and GMTCLOSEPQ then take, so the order is fixed: page set-up,
  // class layers, page end.
  GMTGENS4PQ(units(), p, pageName);

  const IntensityPoints points{count, std::span<const double>(e.pointLongitude.data(), count),
                               std::span<const double>(e.pointLatitude.data(), count),
                               std::span<const double>(e.pointIntensity.data(), count),
                               std::span<const FixedText<20>>(e.pointName.data(), count)};
  ADDPLOTPQ(units(), e.dateText.view(), points, symbol.view(), styles, pageName.view(), batch, data);
  GMTCLOSEPQ(units(), eventFolderPath.view(), eventFolderPathLength, e.dateText.view(), dates.year.view(),
             dates.month.view(), dates.day.view(), work.gmtWriter.cleanedLocality.view(),
             work.gmtWriter.cleanedLocalityLength, run().ghostscriptGiven, run().ghostscriptFormats,
             pageName.view(), batch, data);
  units().close(batch);
  units().close(data);

  // The class layers alone, for a page that another batch builds.
  MIGENSPQ(fileName("PQ_", "bat"), batchName, batch, units());
  // The last argument is 0 where the first call gave the data unit, because the data file is
  // already closed.
  ADDPLOTPQ(units(), e.dateText.view(), points, symbol.view(), styles, pageName.view(), batch, 0);
  units().close(batch);
}

// Serves both the box and the azimuth line, as the Family says. Opening files and writing records
// are separate steps: a sample that finds the files open skips the first part and still adds its
// record. A block without an epicentre writes no record but still reaches the closing part.
void Writer::boxFamily(const Family& f, bool closeNow) {
  ExportEvent& e = ev();
  const FixedText<25> none = option("");
  const FixedText<25> pen =
      option(" -W" + std::string(line->gmtPenWidth.view()) + "/" + std::string(style.methodColour.view()) +
             std::string(line->gmtPenTexture.view()));
  const FixedText<25> lines = option(" -M");
  const FixedText<25> circles = option(" -SE");
  // A bootstrap sample opens files while the flag is unset and the first bootstrap switch is on.
  // If sample 1 has no epicentre the flag stays false, so sample 2 tries again.
  const bool openNow = !bootstrapKind || (run().bootstrapGmtSwitches[0] && !f.opened);

  if (f.event && openNow) {
    // The units are released before the epicentre test, so a file left open by an earlier call is
    // let go even when this block opens nothing.
    units().close(eventUnit(f.lineData));
    units().close(eventUnit(f.circleData));
    units().close(eventUnit(f.batch));
    if (!e.noEpicentre) {
      openBatch(f.linePrefix, eventUnit(f.batch));
      FixedText<300> pageName;
      if (!bootstrapKind) {
        // A plain block is either a circle or a line, which is known here, so one data file is
        // enough. The batch keeps the line prefix in both cases. Bootstrap samples can be of both
        // forms, so the other branch opens two data files and draws them on one page.
        const bool circle = e.noAzimuth;
        const std::string_view prefix = circle ? f.circlePrefix : f.linePrefix;
        const int data = eventUnit(circle ? f.circleData : f.lineData);
        const std::string name = open(prefix, "gmt", data);
        GMTGENS4(units(),
                 page(prefix, name, circle ? circles : lines, pen, none, false, eventUnit(f.batch), data,
                      objectExtent(f.axisOnly)),
                 pageName);
      } else {
        const std::string lineName = open(f.linePrefix, "gmt", eventUnit(f.lineData));
        const std::string circleName = open(f.circlePrefix, "gmt", eventUnit(f.circleData));
        // The page is laid out once, before later samples have been written, so its region comes
        // from sampleObjects and not from the object of this sample.
        MapPageSpec p = page(f.linePrefix, lineName, lines, pen, none, false, eventUnit(f.batch),
                             eventUnit(f.lineData), work.drawn.sampleObjects);
        p.secondPrefix2 = f.circlePrefix;
        p.secondDataFileName = circleName;
        p.secondSymbolOption = circles.view();
        p.secondPenOption = pen.view();
        p.secondDataUnit = eventUnit(f.circleData);
        GMTGENS5(units(), p, pageName);
      }
      f.opened = true;
    }
  }

  if (!e.noEpicentre && !e.noAzimuth) {
    const bool summary = f.summary && summaryOpen(f.summaryLine);
    const DrawnLine vertices = boxLine(e.boxCornerLatitude, e.boxCornerLongitude, f.axisOnly);
    if (summary) polygon(summaryUnit(f.summaryLine), vertices);
    if (f.event) polygon(eventUnit(f.lineData), vertices);
    // Passes the summary element only if the record went into that file, so the extent kept for a
    // summary file matches its contents.
    drawn(summary ? f.summaryLine : 0, f.event, objectExtent(f.axisOnly));
  }
  if (!e.noEpicentre && e.noAzimuth) {
    BoxCorners corners;
    BOXPLANE(e.latitude, e.longitude, e.azimuth, e.boxDip, e.boxLength, e.boxWidth, corners);
    // Stored back into the event because circleRecord reads the corners from there.
    e.boxCornerLatitude = corners.latitude;
    e.boxCornerLongitude = corners.longitude;
    const bool summary = f.summary && summaryOpen(f.summaryCircle);
    if (summary) circleRecord(summaryUnit(f.summaryCircle));
    if (f.event) circleRecord(eventUnit(f.circleData));
    drawn(summary ? f.summaryCircle : 0, f.event, objectExtent(f.axisOnly));
  }
  if (f.event) {
    // The batch gets no text from later samples, so it is closed in this call. The data files stay
    // open until closeNow, since further samples append to them.
    units().close(eventUnit(f.batch));
    if (closeNow) {
      units().close(eventUnit(f.lineData));
      units().close(eventUnit(f.circleData));
    }
  }
}

}  // namespace

// Samples must end with the one numbered bootstrapSamples, because that call closes the shared
// data files. The opened flags are cleared by a plain block, by sample 1 and by the first
// bootstrap block after earthquakeStarts is set.
void GMTGEN3(RunContext& ctx, ExportWorkArea& work, bool bootstrapKind) {
  const RunParameters& run = ctx.params;
  ExportEvent& e = work.event;
  PerEventWriterState& state = work.gmtWriter;

  // 1. Set-up.
  Writer w{ctx, work, bootstrapKind, {}, {}, {}, {}, {}, 0, {}, nullptr};
  COLORMIGMT(w.slots);
  SETMIGMT(e.outputMethod, run.lastMethod, run.methodEnabled, e.depth, exportAttenuationDepth(run),
           ctx.console, w.style);
  w.dates = eventDateTexts(e.eventYear, e.eventMonth, e.eventDay);
  // Set before the first record, since the row heads and the polygon headers read the date text
  // from the event.
  e.dateText = eventDateTime(e.eventYear, e.eventMonth, e.eventDay, e.eventHour, e.eventMinute, 0);

  ObjectSwitches sw;  // of the result kind's card
  if (!bootstrapKind) {
    work.names.prefix1 = "F_";
    w.folder = work.plotFolders.folder[kGmtIndividualFolder].text.view();
    w.symbolSize = w.style.gmtSymbolSize.view();
    w.line = &w.style.lineStyles[0];
    sw = objectSwitches(run.gmtSwitches);
    eventLocalityName(ctx.eventNames, false, e.eventNumber, w.dates, e.locality, state.cleanedLocality,
                      state.cleanedLocalityLength);
    state.opened = {};
    work.drawn.event = {};
  } else {
    work.names.prefix1 = "Bootstrap_";
    w.folder = work.plotFolders.folder[kGmtIndividualBootstrapFolder].text.view();
    w.symbolSize = w.style.gmtSymbolSizeBootstrap.view();
    w.line = &w.style.lineStyles[1];
    sw = objectSwitches(run.bootstrapGmtSwitches);
    // The flag covers an earthquake whose first block here is not sample 1. It is cleared at once,
    // because resetting the opened flags again at a later sample would make that sample reopen
    // files already holding rows.
    if (state.earthquakeStarts || e.sampleNumber == 1) {
      state.earthquakeStarts = false;
      eventLocalityName(ctx.eventNames, true, e.eventNumber, w.dates, e.locality, state.cleanedLocality,
                        state.cleanedLocalityLength);
      state.opened = {};
    }
  }
  if (createEventFolders(run)) {
    const std::string_view folder = w.folder;
    std::string path(run.outputPath.head(NAMENI(run.outputPath.view(), 200, ' ')));
    path += folder.substr(0, static_cast<std::size_t>(NAMENII(folder, 200, ' ')));
    auto piece = [](std::string_view text) {
      return std::string(text.substr(0, NAMENII(text, static_cast<int>(text.size()), ' ')));
    };
    path += piece(w.dates.year.view()) + "_" + piece(w.dates.month.view()) + "_" + piece(w.dates.day.view()) +
            "_" + std::string(state.cleanedLocality.head(state.cleanedLocalityLength)) + "\\";
    w.eventFolderPath = path;
    w.eventFolderPathLength = NAMENI(w.eventFolderPath.view(), 300, ' ');
  }
  // With 100 samples, the calls for samples 1 to 99 leave the data files open and the call for
  // sample 100 closes them.
  const bool closeNow = !bootstrapKind || e.sampleNumber == run.bootstrapSamples;

  // 2. Intensity points.
  if (sw.intensityPoints && e.usedPointCount > 0 && !bootstrapKind) w.intensityPoints();

  // 3. Epicentre.
  if (!e.noEpicentre) {
    const FixedText<25> symbol =
        option(" -S" + std::string(w.style.gmtSymbol.view()) + std::string(w.symbolSize));
    const FixedText<25> pen = option(" -W" + std::string(w.line->gmtPenWidth.view()) + "/" +
                                     std::string(w.style.methodColour.view()));
    const FixedText<25> fill = option(" -G" + std::string(w.style.depthColour.view()));
    const bool summary = sw.summaryEpicentre && w.summaryOpen(kEpiData);
    if (summary) WRGMT1(ctx.units, w.summaryUnit(kEpiData), w.rowHead(), e);
    const bool openNow = !bootstrapKind || (run.bootstrapGmtSwitches[0] && !state.opened.epicentre);
    if (sw.eventEpicentre && openNow) {
      const std::string dataName = w.open("ep_", "gmt", w.eventUnit(kEpData));
      w.openBatch("ep_", w.eventUnit(kEpBatch));
      FixedText<300> pageName;
      // A plain page shows a single epicentre, which the page's own extent covers, so an empty
      // extent is passed. A bootstrap page needs room for the epicentres of the other samples too.
      GMTGENS4(ctx.units,
               w.page("ep_", dataName, symbol, pen, fill, true, w.eventUnit(kEpBatch), w.eventUnit(kEpData),
                      bootstrapKind ? work.drawn.sampleEpicentres : GeoExtent{}),
               pageName);
      state.opened.epicentre = true;
    }
    // Stands outside the opening test, so later samples add their rows to the file that an earlier
    // one opened.
    if (sw.eventEpicentre) WRGMT1(ctx.units, w.eventUnit(kEpData), w.rowHead(), e);
    w.drawn(summary ? kEpiData : 0, sw.eventEpicentre, blockEpicentreExtent(e));
  }
  // Stands outside the epicentre test, so the data file is closed even if the last sample has no
  // epicentre.
  if (sw.eventEpicentre) {
    ctx.units.close(w.eventUnit(kEpBatch));
    if (closeNow) ctx.units.close(w.eventUnit(kEpData));
  }

  // 4. Box or circle.
  w.boxFamily({sw.summaryBox, sw.eventBox, state.opened.box, "bx_", "ci_", kBoxData, kCirData, kBxData,
               kCiData, kBxBatch, false},
              closeNow);

  // 5. Azimuth line or circle.
  if (sw.eventAzimuth) work.names.prefix3 = "---";
  // The change of prefix3 has to follow the box step, whose rows and page still take the earlier
  // text. The final true selects the axis line instead of the polygon.
  w.boxFamily({sw.summaryAzimuth, sw.eventAzimuth, state.opened.azimuth, "az_", "ac_", kAziData, kAzcData,
               kAzData, kAcData, kAzBatch, true},
              closeNow);
}

}  // namespace quelt
