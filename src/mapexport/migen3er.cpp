/*
 * Draws the error figures of one plain earthquake block as MapInfo objects. Control runs in one
 * pass: plot style and file-name texts are set up, the errors of the requested kind are reduced to
 * five working values, and those values decide which figures follow. ErrorWriter carries the
 * shared state, and its family method runs one drawing lambda up to twice, for the summary pair
 * and for the earthquake's own pair. The summary pairs must be open beforehand; the earthquake's
 * own pairs are opened and closed here.
 */
#include "mapexport/migen3er.h"

#include <cmath>
#include <string>

#include "mapexport/event_file_name.h"
#include "mapexport/event_texts.h"
#include "mapexport/export_settings.h"
#include "mapexport/export_work_area.h"
#include "mapexport/mif_objects.h"
#include "mapexport/migeebm.h"
#include "mapexport/polyellipse.h"
#include "mapexport/wrmpin1.h"
#include "methods/box.h"
#include "platform/migens.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "run/event_names.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kPointCount("(I5)");
const Format kEllipsePoint("(3X,F14.8,3X,F14.8)");

// Still needed after a value was taken over: a is copied on the strength of its azimuth alone, so
// the semi-axis itself may be missing.
bool drawable(double value) { return value <= kPresentLimit; }

// Switches, units (elements from 1 of the MID; the MIF is the next) and prefix of one family.
struct ErrorFamily {
  int summarySwitch;
  int summaryMid;
  int eventSwitch;
  int eventMid;
  std::string_view prefix;
};

// [errorKind - 1]
constexpr std::array<ErrorFamily, 2> kEllipse = {{{8, 11, 16, 13, "ep_"}, {9, 21, 17, 23, "ep_"}}};
constexpr std::array<ErrorFamily, 2> kErrorBoxes = {{{10, 13, 18, 15, "bx_"}, {11, 23, 19, 25, "bx_"}}};
constexpr std::array<ErrorFamily, 2> kFan = {{{12, 15, 20, 17, "az_"}, {13, 25, 21, 27, "az_"}}};
// Shares its switches with kMagnitudeCircles below but has pairs of its own: a block goes to one
// or the other depending on whether it has an azimuth.
constexpr std::array<ErrorFamily, 2> kMagnitudeBoxes = {
    {{14, 17, 22, 19, "bx_M_"}, {15, 27, 23, 29, "bx_M_"}}};
constexpr std::array<ErrorFamily, 2> kMagnitudeCircles = {
    {{14, 19, 22, 21, "ci_M_"}, {15, 29, 23, 31, "ci_M_"}}};

struct ErrorWriter {
  RunContext& ctx;
  ExportWorkArea& work;
  EventDateTexts dates;
  FixedText<40> cleanedLocality;
  int cleanedLength = 0;
  MifStyle mif;

  FileUnits& units() { return ctx.units; }
  bool on(int sw) const { return ctx.params.mapinfoSwitches[sw]; }
  int summaryUnit(int element) const { return ctx.params.unitWords.summaryMapinfo[element - 1]; }
  int eventUnit(int element) const { return ctx.params.unitWords.eventMapinfo[element - 1]; }

  // MapInfo joins MIF objects and MID rows by position, so this must run exactly once per object,
  // in drawing order. The row holds nothing of the object itself, so both boxes of a pair get the
  // same row.
  void row(int unit) {
    const ExportEvent& e = work.event;
    const EventRowHead head{
        e.dateText.view(),          e.locality.view(),           e.usedPointCount,
        e.azimuthPointCount,        ctx.params.bootstrapSamples, work.names.prefix3.view(),
        work.names.methodTag.view()};
    WRMPIN1(units(), unit, head, e);
  }

  // Uses one name for both files and changes just the extension. The table head has to be in the
  // MIF before the first object, so MIGEEBM runs before the draw.
  void openEventPair(const ErrorFamily& family) {
    PerEventFileName f = exportEventFileName(
        ctx.params, work.names, work.plotFolders.folder[kMapinfoIndividualFolder].text.view(), dates,
        {cleanedLocality.view(), cleanedLength}, work.names.prefix1.view(), family.prefix);
    std::string name;
    f.extension = "mid";
    MIGENS(f, name, eventUnit(family.eventMid), units());
    f.extension = "mif";
    MIGENS(f, name, eventUnit(family.eventMid + 1), units());
    MIGEEBM(units(), eventUnit(family.eventMid + 1));
  }

  void closeEventPair(const ErrorFamily& family) {
    units().close(eventUnit(family.eventMid));
    units().close(eventUnit(family.eventMid + 1));
  }

  // Writes `draw` (the objects of one pair, each with its row) into the summary pair and the
  // per-earthquake pair of the family, as their switches say.
  template <class Draw>
  void family(const ErrorFamily& family, Draw draw) {
    // A summary family is written only where its pair is open (the summary opener opened it).
    const bool summaryOpen =
        units().isOpen(summaryUnit(family.summaryMid)) && units().isOpen(summaryUnit(family.summaryMid + 1));
    if (on(family.summarySwitch) && summaryOpen) {
      // draw takes the MIF unit first, and it may run again below, so it must write its whole set
      // of objects each time.
      draw(summaryUnit(family.summaryMid + 1), summaryUnit(family.summaryMid));
    }
    if (on(family.eventSwitch)) {
      // The pair stays open after the draw; MIGEN3ER closes it, testing the same switch.
      openEventPair(family);
      draw(eventUnit(family.eventMid + 1), eventUnit(family.eventMid));
    }
  }
};

}  // namespace

void MIGEN3ER(RunContext& ctx, ExportWorkArea& work, int errorKind) {
  // Other kinds would index outside the two-element tables through k.
  if (errorKind != 1 && errorKind != 2) return;
  const RunParameters& run = ctx.params;
  ExportEvent& e = work.event;
  const int k = errorKind - 1;

  // 1. Set-up.
  double a = kMissing;
  // a, b, delta and sigma start as missing, so that a value not filled below fails its drawable
  // test and its figures are skipped.
  double b = kMissing;
  double theta = 0.0;
  double delta = kMissing;
  double sigma = kMissing;
  MethodPlotStyle style;
  SETMIGMT(e.outputMethod, run.lastMethod, run.methodEnabled, e.depth, exportAttenuationDepth(run),
           ctx.console, style);
  ErrorWriter w{ctx, work, eventDateTexts(e.eventYear, e.eventMonth, e.eventDay), {}, 0, {}};
  eventLocalityName(ctx.eventNames, false, e.eventNumber, w.dates, e.locality, w.cleanedLocality,
                    w.cleanedLength);
  work.names.prefix1 = "F_";
  const LineStyle& line = style.lineStyles[0];
  w.mif = {line.mapinfoPenWidth.view(), line.mapinfoPenPattern.view(), line.mapinfoBrushPattern.view(),
           line.mapinfoBrushForeColour.view(), style.methodColourMapinfo.view()};

  // 2. Error values of the kind.
  const std::array<double, 5>& ellipse = errorKind == 1 ? e.ellipse2D : e.ellipse2DBst;
  const double latitudeError = errorKind == 1 ? e.latitudeErrH : e.latitudeBst;
  const double longitudeError = errorKind == 1 ? e.longitudeErrH : e.longitudeBst;
  const double azimuthError = errorKind == 1 ? e.azimuthErr : e.azimuthBst;
  const double magnitudeError = errorKind == 1 ? e.magnitudeErrH : e.magnitudeBst;
  // The azimuth decides, not the semi-axis. With ellipse {12, 30, 5, 120, ...} a is 12, theta 30
  // and b 5; with both azimuths 999, a latitude error of 8 and a longitude error of 6 give a = 8,
  // b = 6 and theta 0, which lays a along the meridian.
  if (isPresent(ellipse[1])) {
    a = ellipse[0];
    theta = ellipse[1];
  } else if (isPresent(latitudeError)) {
    a = latitudeError;
    theta = 0.0;
  }
  if (isPresent(ellipse[3])) {
    b = ellipse[2];
  } else if (isPresent(longitudeError)) {
    b = longitudeError;
  }
  if (isPresent(azimuthError)) delta = azimuthError;
  if (isPresent(magnitudeError)) sigma = magnitudeError;

  // 3. Nothing without an epicentre.
  if (e.noEpicentre) return;

  // 4. Error ellipse: a polygon with twice the error semi-axes.
  if (drawable(a) && drawable(b)) {
    int last = -1;
    std::array<double, kEllipsePolygonSize> x{};
    std::array<double, kEllipsePolygonSize> y{};
    POLYELLIPSE(2.0 * a, 2.0 * b, theta, e.latitude, e.longitude, last, x, y);
    if (last >= 0 && last < kEllipsePolygonSize) {
      w.family(kEllipse[k], [&](int mif, int mid) {
        ctx.units.writeLine(mif, "");
        ctx.units.writeLine(mif, "Region 1");
        // Points 0 to last plus the first one repeated to close the ring: last = 35 announces 37
        // points.
        ctx.units.write(mif, kPointCount, last + 2);
        for (int i = 0; i <= last; ++i) ctx.units.write(mif, kEllipsePoint, x[i], y[i]);
        ctx.units.write(mif, kEllipsePoint, x[0], y[0]);
        writeMifPen(ctx.units, mif, w.mif);
        writeMifBrush(ctx.units, mif, w.mif);
        w.row(mid);
      });
    }
    if (w.on(kEllipse[k].eventSwitch)) w.closeEventPair(kEllipse[k]);
  }

  // The boxes turned by -delta and +delta.
  std::array<BoxCorners, 2> turned{};
  if (drawable(delta)) {
    for (int j = 0; j < 2; ++j) {
      const double sign = j == 0 ? -1.0 : 1.0;
      // An azimuth of 40 with delta 15 gives boxes at 25 and 55. Both the error boxes and the fan
      // read this array, so the fan lines are the axes of the boxes drawn.
      BOX(e.latitude, e.longitude, e.azimuth + sign * delta, e.boxDip, e.boxLength, e.boxWidth, turned[j]);
    }
  }

  if (!e.noAzimuth && drawable(delta)) {
    // 5. Error boxes.
    w.family(kErrorBoxes[k], [&](int mif, int mid) {
      for (const BoxCorners& c : turned) {
        writeMifRegion(ctx.units, mif, c.latitude, c.longitude, w.mif);
        w.row(mid);
      }
    });
    if (w.on(kErrorBoxes[k].eventSwitch)) w.closeEventPair(kErrorBoxes[k]);

    // 6. Azimuth fan: the long axes of the two boxes.
    w.family(kFan[k], [&](int mif, int mid) {
      for (const BoxCorners& c : turned) {
        writeMifBoxAxis(ctx.units, mif, c.latitude, c.longitude, w.mif);
        w.row(mid);
      }
    });
    if (w.on(kFan[k].eventSwitch)) w.closeEventPair(kFan[k]);
  }

  // 7. Magnitude-scaled figures: the box with its length and width changed by
  // 10^(b sigma + a) of the length and width relations, minus and plus.
  if (drawable(sigma) && sigma >= 0.0 && sigma < 9.9) {
    std::array<BoxCorners, 2> scaled{};
    for (int j = 0; j < 2; ++j) {
      const double sign = j == 0 ? -1.0 : 1.0;
      // The term is added, not multiplied: with coefficients B 0.5 and A 0.8, sigma 0.4 gives 10^1
      // = 10, so a length of 40 becomes 30 and 50.
      const double length = e.boxLength + sign * std::pow(10.0, run.lengthCoefB * sigma + run.lengthCoefA);
      const double width = e.boxWidth + sign * std::pow(10.0, run.widthCoefB * sigma + run.widthCoefA);
      BOX(e.latitude, e.longitude, e.azimuth, e.boxDip, length, width, scaled[j]);
    }
    if (!e.noAzimuth) {
      w.family(kMagnitudeBoxes[k], [&](int mif, int mid) {
        for (const BoxCorners& c : scaled) {
          writeMifRegion(ctx.units, mif, c.latitude, c.longitude, w.mif);
          w.row(mid);
        }
      });
    } else {
      w.family(kMagnitudeCircles[k], [&](int mif, int mid) {
        for (const BoxCorners& c : scaled) {
          writeMifRoundrect(ctx.units, mif, c.latitude, c.longitude, w.mif);
          w.row(mid);
        }
      });
    }
    // Both families name the same switch, so one test covers the two pairs.
    if (w.on(kMagnitudeBoxes[k].eventSwitch)) {
      w.closeEventPair(kMagnitudeBoxes[k]);
      w.closeEventPair(kMagnitudeCircles[k]);
    }
  }
}

}  // namespace quelt
