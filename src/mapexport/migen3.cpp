/*
 * One call turns the earthquake block held in the work area into MapInfo objects, each object in a
 * MIF unit matched by one row in the MID unit. A short-lived Writer gathers the styles, folder and
 * date texts, and the main function then goes through points, epicentre, box or circle, and
 * azimuth line or circle. Each result object can go to a summary pair, which must already be open,
 * and to a per-earthquake pair opened here. Plain blocks open and close their pairs within the
 * call, whereas bootstrap pairs stay open from sample to sample, with their marks and the cleaned
 * locality kept in the work area's writer state.
 */
#include "mapexport/migen3.h"

#include <algorithm>
#include <string>

#include "mapexport/event_file_name.h"
#include "mapexport/event_texts.h"
#include "mapexport/export_settings.h"
#include "mapexport/export_work_area.h"
#include "mapexport/mif_objects.h"
#include "mapexport/migeebm.h"
#include "mapexport/object_switches.h"
#include "mapexport/wrmpin1.h"
#include "methods/box.h"
#include "platform/console_io.h"
#include "platform/migens.h"
#include "platform/unit_io.h"
#include "run/event_names.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kPointRecord("('Point ',1X,F9.4,1X,F9.4)");
// No blank is forced between the two values: a latitude within 90 degrees needs at most 8 of its 9
// columns, as in -45.1234, so one always remains.
const Format kEpicentreRecord("('Point ',F9.4,F9.4)");
// The name is a text field of 20 characters, as midTextField writes it.
const Format kPointRow("(1X,F9.4,A,F9.4,A,F6.1,A,A)");

constexpr std::string_view kTab = "\t";

// Elements (from 1) of the MID units; the MIF is the next element.
enum SummaryPair : int { kEpi = 1, kBox = 3, kCir = 5, kAzi = 7, kAzc = 9 };
// Odd elements are MID units and the following even ones their MIF units: kBx = 5 means
// eventMapinfo[4] for the rows and eventMapinfo[5] for the objects.
enum EventPair : int { kQt = 1, kEp = 3, kBx = 5, kCi = 7, kAz = 9, kAc = 11 };

// Lives for one MIGEN3 call; whatever must survive to the next block belongs in
// work.mapinfoWriter. Some members are views of texts in its own style member, so a copy would
// still refer to the first object.
struct Writer {
  RunContext& ctx;
  ExportWorkArea& work;
  bool bootstrapKind;
  EventDateTexts dates;
  std::string_view folder;
  MethodPlotStyle style;
  PlotColourSlots slots;
  MifStyle mif;
  std::string_view symbolSize;

  FileUnits& units() { return ctx.units; }
  ExportEvent& ev() { return work.event; }
  int summaryUnit(int element) const { return ctx.params.unitWords.summaryMapinfo[element - 1]; }
  // A summary family is written only where its pair is open (the summary opener opened it).
  bool summaryOpen(int midElement) {
    return ctx.units.isOpen(summaryUnit(midElement)) && ctx.units.isOpen(summaryUnit(midElement + 1));
  }
  int eventUnit(int element) const { return ctx.params.unitWords.eventMapinfo[element - 1]; }

  // Uses the cleaned locality and prefix1 as they stand in the work area, so MIGEN3 must set both
  // before a file is opened.
  PerEventFileName fileName(std::string_view objectPrefix) {
    const PerEventWriterState& state = work.mapinfoWriter;
    return exportEventFileName(ctx.params, work.names, folder, dates,
                               {state.cleanedLocality.view(), state.cleanedLocalityLength},
                               work.names.prefix1.view(), objectPrefix);
  }

  // Opens the per-earthquake pair (MID, then MIF with the result-table head).
  void openPair(std::string_view objectPrefix, int midElement) {
    // One name description serves both files and only the extension changes, because MapInfo finds
    // the MID by the base name of the MIF.
    PerEventFileName f = fileName(objectPrefix);
    std::string name;
    f.extension = "mid";
    MIGENS(f, name, eventUnit(midElement), units());
    f.extension = "mif";
    MIGENS(f, name, eventUnit(midElement + 1), units());
    MIGEEBM(units(), eventUnit(midElement + 1));
  }

  // Plain results open the pair at every call; bootstrap results at the first sample that draws.
  void openPairOnce(std::string_view objectPrefix, int midElement, bool& opened) {
    // The mark is heeded only for bootstrap results, where opening again at a later sample would
    // start the pair anew instead of adding to it.
    if (bootstrapKind && opened) return;
    openPair(objectPrefix, midElement);
    opened = true;
  }

  void closePair(int midElement) {
    units().close(eventUnit(midElement));
    units().close(eventUnit(midElement + 1));
  }

  // Call it once for each object written to the matching MIF, since MapInfo joins objects and rows
  // by position. The date text must already have been rewritten, and prefix3 and methodTag are
  // taken as the caller left them.
  void row(int unit) {
    const ExportEvent& e = ev();
    const EventRowHead head{
        e.dateText.view(),          e.locality.view(),           e.usedPointCount,
        e.azimuthPointCount,        ctx.params.bootstrapSamples, work.names.prefix3.view(),
        work.names.methodTag.view()};
    WRMPIN1(units(), unit, head, e);
  }

  // Slots count from 1, so slot 1 is mapinfo[0]; a slot of 0 would wrap to a huge index.
  std::string_view colourOfSlot(int slot) const {
    return slots.mapinfo[static_cast<std::size_t>(slot - 1)].view();
  }

  void intensityPoints();
  void epicentreRecords(int unit);
};

void Writer::intensityPoints() {
  ExportEvent& e = ev();
  PerEventFileName f = fileName("qt_");
  std::string name;
  f.extension = "mid";
  MIGENSPQ(f, name, eventUnit(kQt), units());
  f.extension = "mif";
  MIGENSPQ(f, name, eventUnit(kQt + 1), units());
  const int mid = eventUnit(kQt);
  const int mif = eventUnit(kQt + 1);
  MIGEPQ(units(), mif);

  // The count comes from the block and may exceed the point arrays, so a count of 3000 is cut to
  // the 2500 entries they hold.
  const int count = std::min(e.usedPointCount, kMaxExportPoints);
  for (int i = 0; i < count; ++i) {
    const double intensity = e.pointIntensity[i];
    units().write(mif, kPointRecord, e.pointLongitude[i], e.pointLatitude[i]);
    bool classFound = false;
    // The loop does not stop at a match; each matching class adds its fill symbol and then the
    // outline over it.
    for (int c = 0; c < kIntensityClassCount; ++c) {
      if (!inIntensityClass(c, intensity)) continue;
      classFound = true;
      writeMifSymbol(units(), mif, "34", colourOfSlot(kIntensityClassSlots[c].fill), "10");
      writeMifSymbol(units(), mif, "40", colourOfSlot(kIntensityClassSlots[c].outline), "10");
    }
    // A point outside the classes is reported but keeps its Point record and its row, so objects
    // and rows stay in step.
    if (!classFound) {
      ctx.console.list(" EVENT: ", e.dateText.view());
      ctx.console.list(" Intensity class not present: ", intensity);
    }
    units().write(mid, kPointRow, e.pointLatitude[i], kTab, e.pointLongitude[i], kTab, intensity, kTab,
                  midTextField(FixedText<20>(e.pointName[i].view()).view()));
  }
  units().close(mif);
  units().close(mid);
}

// The coloured symbols come first and those with colour "0" after them, so that the latter lie on
// top; method 6 adds a second symbol to each of the two layers.
void Writer::epicentreRecords(int unit) {
  const ExportEvent& e = ev();
  units().write(unit, kEpicentreRecord, e.longitude, e.latitude);
  writeMifSymbol(units(), unit, style.mapinfoSymbol.view(), style.depthColourMapinfo.view(), symbolSize);
  if (e.methodIndex == 6) writeMifSymbol(units(), unit, "36", style.depthColourMapinfo.view(), symbolSize);
  writeMifSymbol(units(), unit, style.mapinfoSymbolAlt.view(), "0", symbolSize);
  if (e.methodIndex == 6) writeMifSymbol(units(), unit, "42", "0", symbolSize);
}

}  // namespace

// Call it once per block read, with an earthquake's samples in sequence. It also changes
// work.event: the date text is rewritten and, for circles, the box corners are replaced.
void MIGEN3(RunContext& ctx, ExportWorkArea& work, bool bootstrapKind) {
  RunParameters& run = ctx.params;
  ExportEvent& e = work.event;
  PerEventWriterState& state = work.mapinfoWriter;

  // 1. Set-up.
  Writer w{ctx, work, bootstrapKind, {}, {}, {}, {}, {}, {}};
  COLORMIGMT(w.slots);
  // The style must be filled before anything below, as the symbol size, line style and MIF style
  // are all taken from it.
  SETMIGMT(e.outputMethod, run.lastMethod, run.methodEnabled, e.depth, exportAttenuationDepth(run),
           ctx.console, w.style);
  w.dates = eventDateTexts(e.eventYear, e.eventMonth, e.eventDay);
  e.dateText = eventDateTime(e.eventYear, e.eventMonth, e.eventDay, e.eventHour, e.eventMinute, 0);

  ObjectSwitches sw;  // of the result kind's card
  const LineStyle* line = nullptr;
  if (!bootstrapKind) {
    work.names.prefix1 = "F_";
    w.folder = work.plotFolders.folder[kMapinfoIndividualFolder].text.view();
    w.symbolSize = w.style.mapinfoSymbolSize.view();
    line = &w.style.lineStyles[0];
    sw = objectSwitches(run.mapinfoSwitches);
    eventLocalityName(ctx.eventNames, false, e.eventNumber, w.dates, e.locality, state.cleanedLocality,
                      state.cleanedLocalityLength);
    state.opened = {};
  } else {
    work.names.prefix1 = "Bootstrap_";
    w.folder = work.plotFolders.folder[kMapinfoIndividualBootstrapFolder].text.view();
    w.symbolSize = w.style.mapinfoSymbolSizeBootstrap.view();
    line = &w.style.lineStyles[1];
    sw = objectSwitches(run.bootstrapMapinfoSwitches);
    // Testing the driver's flag as well as the number covers a lost first block: if sample 3 is
    // the first one read, the marks are still cleared. Marks left from the previous earthquake
    // would suppress the opening of this one's files.
    if (state.earthquakeStarts || e.sampleNumber == 1) {
      state.earthquakeStarts = false;
      eventLocalityName(ctx.eventNames, true, e.eventNumber, w.dates, e.locality, state.cleanedLocality,
                        state.cleanedLocalityLength);
      state.opened = {};
    }
  }
  w.mif = {line->mapinfoPenWidth.view(), line->mapinfoPenPattern.view(), line->mapinfoBrushPattern.view(),
           line->mapinfoBrushForeColour.view(), w.style.methodColourMapinfo.view()};
  // Per-earthquake pairs of bootstrap results stay open until the earthquake's last sample.
  const bool closeNow = !bootstrapKind || e.sampleNumber == run.bootstrapSamples;

  // 2. Intensity points.
  if (sw.intensityPoints && e.usedPointCount > 0 && !bootstrapKind) w.intensityPoints();

  // 3, 4. Epicentre.
  if (!e.noEpicentre) {
    if (sw.summaryEpicentre && w.summaryOpen(kEpi)) {
      w.epicentreRecords(w.summaryUnit(kEpi + 1));
      w.row(w.summaryUnit(kEpi));
    }
    if (sw.eventEpicentre) {
      w.openPairOnce("ep_", kEp, state.opened.epicentre);
      w.epicentreRecords(w.eventUnit(kEp + 1));
      w.row(w.eventUnit(kEp));
    }
  }
  // Stands outside the epicentre test so that a last sample without an epicentre still closes the
  // pair that earlier samples opened.
  if (sw.eventEpicentre && closeNow) w.closePair(kEp);

  // With an epicentre exactly one of the two is true; without one both are false and only the
  // closing steps remain.
  const bool drawBox = !e.noAzimuth && !e.noEpicentre;
  const bool drawCircle = e.noAzimuth && !e.noEpicentre;

  // 5. Box.
  if (drawBox) {
    if (sw.summaryBox && w.summaryOpen(kBox)) {
      writeMifRegion(ctx.units, w.summaryUnit(kBox + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.summaryUnit(kBox));
    }
    if (sw.eventBox) {
      w.openPairOnce("bx_", kBx, state.opened.box);
      writeMifRegion(ctx.units, w.eventUnit(kBx + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.eventUnit(kBx));
    }
  }

  // 6. Circle (no azimuth): the box corners are recomputed only for the summary circle.
  if (drawCircle) {
    if (sw.summaryBox) {
      BoxCorners corners;
      BOXPLANE(e.latitude, e.longitude, e.azimuth, e.boxDip, e.boxLength, e.boxWidth, corners);
      // The corners go back into the event, so the per-earthquake circle below and later readers
      // of the work area see the recomputed ones.
      e.boxCornerLatitude = corners.latitude;
      e.boxCornerLongitude = corners.longitude;
      if (w.summaryOpen(kCir)) {
        writeMifRoundrect(ctx.units, w.summaryUnit(kCir + 1), e.boxCornerLatitude, e.boxCornerLongitude,
                          w.mif);
        w.row(w.summaryUnit(kCir));
      }
    }
    if (sw.eventBox) {
      w.openPairOnce("ci_", kCi, state.opened.circle);
      writeMifRoundrect(ctx.units, w.eventUnit(kCi + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.eventUnit(kCi));
    }
  }

  // The per-earthquake box and circle pairs close after the earthquake's last block.
  if (sw.eventBox && closeNow) {
    // Samples of one earthquake may differ in having an azimuth, so both the box and the circle
    // pair can be open by the last one.
    w.closePair(kBx);
    w.closePair(kCi);
  }

  // 8. Azimuth line.
  if (drawBox) {
    if (sw.summaryAzimuth && w.summaryOpen(kAzi)) {
      writeMifBoxAxis(ctx.units, w.summaryUnit(kAzi + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.summaryUnit(kAzi));
    }
    if (sw.eventAzimuth) {
      w.openPairOnce("az_", kAz, state.opened.azimuth);
      writeMifBoxAxis(ctx.units, w.eventUnit(kAz + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.eventUnit(kAz));
    }
  }

  // 9. Azimuth circle: the corners are recomputed whatever the switches say.
  if (drawCircle) {
    // The summary circle step may have been switched off, so the corners cannot be taken from
    // there.
    BoxCorners corners;
    BOXPLANE(e.latitude, e.longitude, e.azimuth, e.boxDip, e.boxLength, e.boxWidth, corners);
    e.boxCornerLatitude = corners.latitude;
    e.boxCornerLongitude = corners.longitude;
    if (sw.summaryAzimuth && w.summaryOpen(kAzc)) {
      writeMifRoundrect(ctx.units, w.summaryUnit(kAzc + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.summaryUnit(kAzc));
    }
    if (sw.eventAzimuth) {
      w.openPairOnce("ac_", kAc, state.opened.azimuthCircle);
      writeMifRoundrect(ctx.units, w.eventUnit(kAc + 1), e.boxCornerLatitude, e.boxCornerLongitude, w.mif);
      w.row(w.eventUnit(kAc));
    }
  }

  // The per-earthquake azimuth pairs close likewise.
  if (sw.eventAzimuth && closeNow) {
    // As with the boxes, some samples may have drawn lines and others circles, so both pairs are
    // ended together.
    w.closePair(kAz);
    w.closePair(kAc);
  }
}

}  // namespace quelt
