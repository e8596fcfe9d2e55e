/*
 * Draws the uncertainty of one earthquake's solution as GMT records and map pages. A short-lived
 * ErrorFigures object first gathers styles, names, switches and the error values of the chosen
 * kind, then produces the ellipse, the turned boxes, the turned axes and the figures scaled by the
 * magnitude error. Each step works out its geometry and extent before it writes, because the
 * extent sets the page region as well as widening the shared extents in the work area. Summary
 * rows go to units that are already open, while a single-earthquake figure opens, fills and closes
 * its own data and batch files. Missing inputs clear switches, so later steps test a switch
 * instead of the raw value.
 */
#include "plotscripts/gmtgen3er.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mapexport/block_extent.h"
#include "mapexport/event_file_name.h"
#include "mapexport/event_texts.h"
#include "mapexport/export_settings.h"
#include "mapexport/export_work_area.h"
#include "mapexport/record_items.h"
#include "methods/box.h"
#include "platform/migens.h"
#include "platform/missing_value.h"
#include "platform/nameni.h"
#include "platform/unit_io.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/gmtgens4.h"
#include "plotscripts/plot_names.h"
#include "run/event_names.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The items are 36 values with 35 single-character separators between them. The value groups must
// stay in step with the order in which ellipseRecord adds its items, since the widths and the text
// or integer types are fixed by position.
const Format kErrorEllipseRecord(
    "(2(F9.4,A1),3(F5.1,A1),F8.3,A1,F5.1,A1,A19,A1,A40,8(A1,F8.3),2(A1,F8.3),A1,F8.3,2(A1,F5.1),2(A1,I5),"
    "12(A1,F8.3))");
const Format kErrorVertex("(2(1X,F9.4))");

// Missing values are large numbers, not a flag, so they must be filtered out before any
// arithmetic; otherwise they would pass as huge errors.
bool missing(double v) { return v > kPresentLimit; }

using Segment = DrawnLine;

// The polygon of a box: corners 1, 2, 3, 4 and 1 again.
Segment boxPolygon(const BoxCorners& c) { return boxLine(c.latitude, c.longitude, false); }

// Units of one error kind: elements (from 1) of the summary and per-earthquake unit words.
struct KindUnits {
  // The tables below fill these members by position, so reordering the members would silently send
  // figures to other units.
  int ellipseSummary, boxSummary, fanSummary, scaledBoxSummary, scaledCircleSummary;
  int ellipseData, ellipseBatch, boxData, boxBatch, fanData, fanBatch, scaledBoxData, scaledBatch,
      scaledCircleData;
};
// The five summary elements come first, then the nine per-earthquake ones. The two lists index
// different unit arrays, so element 11 occurs in both: as the box summary and as the ellipse data
// file.
constexpr KindUnits kFitUnits{9, 11, 13, 15, 17, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr KindUnits kBootstrapUnits{18, 20, 22, 24, 26, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// The two outputs of a figure are independent: either can be wanted without the other, and off()
// drops both when the figure cannot be computed.
struct Switch {
  bool summary = false;
  bool single = false;
  bool any() const { return summary || single; }
  void off() { summary = single = false; }
};

class ErrorFigures {
 public:
  // A kind other than 2 is treated as 1. The object keeps references to the context, parameters
  // and event, so it must not outlive them.
  ErrorFigures(RunContext& ctx, ExportWorkArea& work, int errorKind)
      : ctx_(ctx), run_(ctx.params), work_(work), e_(work.event), kind_(errorKind == 2 ? 2 : 1) {}

  void write();

 private:
  void setUp();
  // Elements count from 1 and the array from 0: element 9 reads index 8.
  int summaryUnit(int element) const {
    return run_.unitWords.summaryGmt[static_cast<std::size_t>(element - 1)];
  }
  int eventUnit(int element) const { return run_.unitWords.eventGmt[static_cast<std::size_t>(element - 1)]; }
  // A summary unit to append to, 0 when its switch is off or the file is not open.
  int summaryTarget(bool on, int element) const {
    // Testing for an open unit here lets callers treat 0 as "write nothing", both for the record
    // and for the extent.
    const int unit = summaryUnit(element);
    return on && ctx_.units.isOpen(unit) ? unit : 0;
  }

  void openSingle(std::string_view object, int dataUnit, int batchUnit);
  void page(std::string_view object, double margin, std::string_view o1, std::string_view o2,
            std::string_view o3, int batchUnit, int dataUnit, const GeoExtent& drawn);
  void ellipseRecord(int unit, double azimuth, double axis1, double axis2, double scaledLength,
                     double scaledWidth, const BoxCorners& rectangle);
  void segment(int unit, const Segment& vertices);
  std::array<Segment, 2> boxSegments(bool axisOnly) const;
  // What a figure adds to the summary file `summaryElement` (0: not written there) and to the
  // earthquake's own files (when written there).
  void drawn(int summaryElement, bool single, const GeoExtent& extent) {
    // The summary extents use the same element numbers as the summary units. Callers pass 0 when
    // no record was written, so that a summary page is not widened for a figure its file does not
    // hold.
    if (summaryElement > 0) work_.drawn.summary[0][static_cast<std::size_t>(summaryElement - 1)].add(extent);
    if (single) work_.drawn.event.add(extent);
  }

  void ellipse();
  void boxes(bool axisOnly);
  void scaled();

  RunContext& ctx_;
  const RunParameters& run_;
  ExportWorkArea& work_;
  const ExportEvent& e_;
  int kind_;

  MethodPlotStyle style_;
  EventDateTexts dates_;
  FixedText<40> locality_;
  int localityLength_ = 0;
  FixedText<19> eventName_;
  FixedText<300> folderPath_;
  int folderPathLength_ = 0;
  KindUnits units_{};
  FixedText<25> pen_;

  // These start from the settings in setUp and are then cleared for figures whose input is
  // missing; ellipse() may still clear its own. The changes last for one earthquake, as the object
  // is built anew for each call.
  Switch ellipse_, boxes_, fan_, scaled_;
  std::array<double, 5> ellipseValues_{};
  double latitudeError_ = kMissing;
  double longitudeError_ = kMissing;
  double azimuthError_ = kMissing;
  double magnitudeError_ = kMissing;
};

void ErrorFigures::setUp() {
  SETMIGMT(e_.outputMethod, run_.lastMethod, run_.methodEnabled, e_.depth, exportAttenuationDepth(run_),
           ctx_.console, style_);
  // The third line style supplies width and texture, joined to the method's colour as one GMT pen
  // option. The same pen serves the pages of all figures.
  pen_ = optionText(" -W" + std::string(style_.lineStyles[2].gmtPenWidth.view()) + "/" +
                    std::string(style_.methodColour.view()) +
                    std::string(style_.lineStyles[2].gmtPenTexture.view()));

  dates_ = eventDateTexts(e_.eventYear, e_.eventMonth, e_.eventDay);
  eventName_ =
      eventDateTime(e_.eventYear, e_.eventMonth, e_.eventDay, e_.eventHour, e_.eventMinute, 0).view();
  eventLocalityName(ctx_.eventNames, false, e_.eventNumber, dates_, e_.locality, locality_, localityLength_);
  // Without event folders the path length stays 0, and page() passes that on. With them the path
  // is output path, individual folder and year_month_day_locality, each padded text cut to the
  // length NAMENI returns.
  if (createEventFolders(run_)) {
    const FolderText& individual = work_.plotFolders.folder[kGmtIndividualFolder];
    folderPath_ = std::string(run_.outputPath.head(NAMENI(run_.outputPath.view(), 200, ' '))) +
                  std::string(individual.text.head(NAMENI(individual.text.view(), 200, ' '))) +
                  std::string(dates_.year.view()) + "_" + std::string(dates_.month.view()) + "_" +
                  std::string(dates_.day.view()) + "_" + std::string(locality_.head(localityLength_)) + "\\";
    folderPathLength_ = NAMENI(folderPath_.view(), 300, ' ');
  }

  const auto& sw = run_.gmtSwitches;
  // The offset picks the neighbouring switch for the second kind. For boxes of kind 2, k is 1, so
  // the summary switch is sw[11] (switch 12) and the single one sw[19] (switch 20).
  const std::size_t k = kind_ == 1 ? 0 : 1;  // switches 9 to 24: kind 1 odd, kind 2 even
  ellipse_ = {sw[8 + k], sw[16 + k]};
  boxes_ = {sw[10 + k], sw[18 + k]};
  fan_ = {sw[12 + k], sw[20 + k]};
  scaled_ = {sw[14 + k], sw[22 + k]};
  units_ = kind_ == 1 ? kFitUnits : kBootstrapUnits;
  // From here on the figures read these copies, so the same drawing code serves both kinds. The
  // record still lists the bootstrap and covariance values side by side, whatever the kind.
  if (kind_ == 1) {
    ellipseValues_ = e_.ellipse2D;
    latitudeError_ = e_.latitudeErrH;
    longitudeError_ = e_.longitudeErrH;
    azimuthError_ = e_.azimuthErr;
    magnitudeError_ = e_.magnitudeErrH;
  } else {
    ellipseValues_ = e_.ellipse2DBst;
    latitudeError_ = e_.latitudeBst;
    longitudeError_ = e_.longitudeBst;
    azimuthError_ = e_.azimuthBst;
    magnitudeError_ = e_.magnitudeBst;
  }
  // Both figures turn the box by this error, and adding a missing-value number to the azimuth
  // would give a meaningless direction.
  if (missing(azimuthError_)) {
    boxes_.off();
    fan_.off();
  }
  // The error becomes part of an exponent in scaled(), so its range is bounded here. The negated
  // form also turns the figure off for NaN, for which both comparisons are false.
  if (missing(magnitudeError_) || !(magnitudeError_ >= 0.0 && magnitudeError_ < 9.9)) scaled_.off();
}

// Opens the data and batch files under one base name that differs only in the extension. It must
// run before page() and before any data record, and the batch head has to be written first because
// the page's commands follow it in the same batch.
void ErrorFigures::openSingle(std::string_view object, int dataUnit, int batchUnit) {
  PerEventFileName f =
      exportEventFileName(run_, work_.names, work_.plotFolders.folder[kGmtIndividualFolder].text.view(),
                          dates_, {locality_.view(), localityLength_}, "F_", object);
  std::string name;
  f.extension = "gmt";
  MIGENS(f, name, dataUnit, ctx_.units);
  if (ctx_.units.isOpen(dataUnit)) work_.eventGmtFiles.insert(ctx_.units.name(dataUnit));
  f.extension = "bat";
  MIGENS(f, name, batchUnit, ctx_.units);
  const BatchHeadSettings head{run_.ghostscriptGiven, run_.ghostscriptCommand.view(), run_.gmtEnvGiven,
                               run_.gmtEnvBatch.view()};
  GMTEEBM(ctx_.units, head, run_.demPath.view(), run_.outputPath.view(), batchUnit);
}

void ErrorFigures::page(std::string_view object, double margin, std::string_view o1, std::string_view o2,
                        std::string_view o3, int batchUnit, int dataUnit, const GeoExtent& drawn) {
  MapPageSpec p;
  p.margin = margin;
  // The base region is just the epicentre, with equal minimum and maximum; the margin and the
  // drawn extent give the page its size.
  p.extent = {e_.longitude, e_.longitude, e_.latitude, e_.latitude};
  p.drawn = drawn;
  p.eventFolderPath = folderPath_.view();
  p.eventFolderPathLength = folderPathLength_;
  p.locality = locality_.view();
  p.localityLength = localityLength_;
  p.prefix1 = "F_";
  p.prefix2 = object;
  p.prefix3 = work_.names.prefix3.view();
  p.methodTag = work_.names.methodTag.view();
  p.year = dates_.year.view();
  p.month = dates_.month.view();
  p.day = dates_.day.view();
  p.symbolOption = o1;
  p.penOption = o2;
  p.fillOption = o3;
  p.depthColoured = false;
  p.ghostscriptEnabled = run_.ghostscriptGiven;
  p.ghostscriptFormats = run_.ghostscriptFormats;
  p.gmtEnvEnabled = run_.gmtEnvGiven;
  p.outputPath = run_.outputPath.view();
  p.demPath = run_.demPath.view();
  p.depthClasses = &style_.depthClasses;
  p.depthPaletteName = style_.depthPaletteName.view();
  p.batchUnit = batchUnit;
  p.dataUnit = dataUnit;
  p.extension = "gmt";
  // The page writer returns a name here that this code has no further use for.
  FixedText<300> pageName;
  GMTGENS4(ctx_.units, p, pageName);
}

// Longitude, latitude, azimuth and the two axes come first because GMT's -SE symbol reads its
// columns in that order. The remaining fields are for information and do not affect the drawing.
void ErrorFigures::ellipseRecord(int unit, double azimuth, double axis1, double axis2, double scaledLength,
                                 double scaledWidth, const BoxCorners& r) {
  const std::array<double, 5>& v = ellipseValues_;
  RecordItems items;
  items.number(e_.longitude).tab().number(e_.latitude).tab();
  items.number(azimuth).tab().number(axis1).tab().number(axis2).tab();
  items.number(e_.depth).tab().number(e_.magnitude).tab();
  items.text(eventName_.view()).tab().text(e_.locality.view());
  // The second axis and its azimuth are each written before the first (v[2] before v[0], v[3]
  // before v[1]). This order is part of the file layout, not of the array.
  for (double x : {e_.latitudeBst, e_.latitudeErrH, e_.longitudeBst, e_.longitudeErrH, e_.depthBst,
                   e_.depthErrH, v[2], v[0], v[3], v[1], v[4], e_.magnitudeBst, e_.magnitudeErrH}) {
    items.tab().number(x);
  }
  items.tab().integer(e_.usedPointCount).tab().integer(e_.azimuthPointCount);
  // Only corners 1 and 3, which lie opposite each other, are stored; they are enough to place the
  // rectangle.
  for (double x : {e_.boxDip, scaledLength, e_.lengthBst, scaledWidth, e_.widthBst, e_.azimuth, e_.azimuthBst,
                   e_.azimuthErr, r.latitude[0], r.longitude[0], r.latitude[2], r.longitude[2]}) {
    items.tab().number(x);
  }
  ctx_.units.writeLine(unit, items.record(kErrorEllipseRecord));
}

// Writes longitude before latitude, as GMT expects. The leading "> " line starts a new segment,
// which keeps consecutive figures in one file from being joined by a line.
void ErrorFigures::segment(int unit, const Segment& vertices) {
  ctx_.units.writeLine(unit, "> " + std::string(eventName_.view()));
  for (const auto& [longitude, latitude] : vertices)
    ctx_.units.write(unit, kErrorVertex, longitude, latitude);
  ctx_.units.writeLine(unit, "> ");
}

// The two boxes (or their axes) turned by minus and plus the azimuth error.
std::array<Segment, 2> ErrorFigures::boxSegments(bool axisOnly) const {
  std::array<Segment, 2> segments;
  for (int k = 0; k < 2; ++k) {
    // With an azimuth of 120 and an error of 15 the first figure is turned to 105 and the second
    // to 135.
    const double azimuth = e_.azimuth + (k == 0 ? -1 : 1) * azimuthError_;
    BoxCorners c;
    if (axisOnly) {
      BOXPLANE(e_.latitude, e_.longitude, azimuth, e_.boxDip, e_.boxLength, e_.boxWidth, c);
      segments[k] = boxLine(c.latitude, c.longitude, true);
    } else {
      BOX(e_.latitude, e_.longitude, azimuth, e_.boxDip, e_.boxLength, e_.boxWidth, c);
      segments[k] = boxPolygon(c);
    }
  }
  return segments;
}

// Chooses the axes in two separate tests, one per ellipse azimuth. If an azimuth is missing, the
// matching axis falls back to the latitude or longitude error, and if that is missing too the
// whole figure is dropped.
void ErrorFigures::ellipse() {
  if (!ellipse_.any()) return;
  double azimuth = kMissing;
  double axis1 = kMissing;
  double axis2 = kMissing;
  azimuth = ellipseValues_[1];
  if (isPresent(ellipseValues_[1])) {
    axis1 = ellipseValues_[0];
  } else if (missing(ellipseValues_[1])) {
    axis1 = latitudeError_;
    // Direction 0 is north, so the latitude error lies along the meridian and the longitude error
    // across it.
    azimuth = 0.0;
    if (missing(axis1)) ellipse_.off();
  }
  if (isPresent(ellipseValues_[3])) {
    axis2 = ellipseValues_[2];
  } else if (missing(ellipseValues_[3])) {
    axis2 = longitudeError_;
    if (missing(axis2)) ellipse_.off();
  }
  if (!ellipse_.any() || e_.noEpicentre) return;

  BoxCorners rectangle;
  // The axes are doubled to serve as full length and width: 10 and 4 give a rectangle of 20 by 8.
  // Its corners only fill the last four fields of the record.
  BOXPLANE(e_.latitude, e_.longitude, azimuth, e_.boxDip, 2.0 * axis1, 2.0 * axis2, rectangle);
  GeoExtent extent;
  extent.addCircle(e_.longitude, e_.latitude, drawnRadius(axis1, axis2));
  const int summary = summaryTarget(ellipse_.summary, units_.ellipseSummary);
  if (summary != 0) ellipseRecord(summary, azimuth, axis1, axis2, kMissing, kMissing, rectangle);
  drawn(summary != 0 ? units_.ellipseSummary : 0, ellipse_.single, extent);
  if (ellipse_.single) {
    const int data = eventUnit(units_.ellipseData);
    const int batch = eventUnit(units_.ellipseBatch);
    openSingle("ep_", data, batch);
    const FixedText<25> symbol = optionText(" -SE");
    const FixedText<25> fill = optionText(" -G" + std::string(style_.depthColour.view()));
    page("ep_", 2.0, symbol.view(), pen_.view(), fill.view(), batch, data, extent);
    ellipseRecord(data, azimuth, axis1, axis2, kMissing, kMissing, rectangle);
    ctx_.units.close(batch);
    ctx_.units.close(data);
  }
}

// Handles both the turned boxes and the turned axes; the flag selects the switch, units, file
// prefix and geometry together. The segments are computed once, so the summary file, the data file
// and the extent agree.
void ErrorFigures::boxes(bool axisOnly) {
  const Switch& sw = axisOnly ? fan_ : boxes_;
  if (!sw.any() || e_.noAzimuth || e_.noEpicentre) return;
  const std::string_view object = axisOnly ? "az_" : "bx_";
  const std::array<Segment, 2> segments = boxSegments(axisOnly);
  GeoExtent extent;
  for (const Segment& s : segments) addLine(extent, s);
  const int summaryElement = axisOnly ? units_.fanSummary : units_.boxSummary;
  const int summary = summaryTarget(sw.summary, summaryElement);
  if (summary != 0) {
    for (const Segment& s : segments) segment(summary, s);
  }
  drawn(summary != 0 ? summaryElement : 0, sw.single, extent);
  if (sw.single) {
    const int data = eventUnit(axisOnly ? units_.fanData : units_.boxData);
    const int batch = eventUnit(axisOnly ? units_.fanBatch : units_.boxBatch);
    openSingle(object, data, batch);
    // In GMT -M announces a file of several segments, which the "> " lines written by segment()
    // separate.
    const FixedText<25> lines = optionText(" -M");
    const FixedText<25> none = optionText("");
    page(object, 1.0, lines.view(), pen_.view(), none.view(), batch, data, extent);
    for (const Segment& s : segments) segment(data, s);
    ctx_.units.close(batch);
    ctx_.units.close(data);
  }
}

// Draws two boxes, or two circles when there is no azimuth to orient a box. Both shapes share one
// batch unit but have separate data and summary units, so the choice must be made before any unit
// is looked up.
void ErrorFigures::scaled() {
  if (!scaled_.any() || e_.noEpicentre) return;
  const bool circle = e_.noAzimuth;
  const std::string_view object = circle ? "ci_M_" : "bx_M_";
  const int data = eventUnit(circle ? units_.scaledCircleData : units_.scaledBoxData);
  const int batch = eventUnit(units_.scaledBatch);
  const int summaryElement = circle ? units_.scaledCircleSummary : units_.scaledBoxSummary;
  const int summary = summaryTarget(scaled_.summary, summaryElement);

  // The figures of the lengths and widths scaled down and up by the magnitude error.
  const double s = magnitudeError_;
  std::array<double, 2> length{};
  std::array<double, 2> width{};
  std::array<BoxCorners, 2> corners;
  GeoExtent extent;
  for (int k = 0; k < 2; ++k) {
    const int i = k == 0 ? -1 : 1;
    // The change is 10 to the power B * s + A. If B and A were both 0.5 and s were 1, it would be
    // 10, turning a length of 30 into 20 for k = 0 and 40 for k = 1. The width follows the same
    // rule with its own coefficients.
    length[k] = e_.boxLength + i * std::pow(10.0, run_.lengthCoefB * s + run_.lengthCoefA);
    width[k] = e_.boxWidth + i * std::pow(10.0, run_.widthCoefB * s + run_.widthCoefA);
    if (!circle) {
      BOX(e_.latitude, e_.longitude, e_.azimuth, e_.boxDip, length[k], width[k], corners[k]);
      addLine(extent, boxPolygon(corners[k]));
    } else {
      // A circle needs no corners to be drawn, but its record has corner fields, so they are
      // computed here as well.
      BOXPLANE(e_.latitude, e_.longitude, e_.azimuth, e_.boxDip, length[k], width[k], corners[k]);
      extent.addCircle(e_.longitude, e_.latitude, boxCircleRadius(length[k]));
    }
  }
  drawn(summary != 0 ? summaryElement : 0, scaled_.single, extent);

  // The files must be open before the loop below writes to the data unit, and the page needs the
  // extent of both sizes, which is complete only after the loop above.
  if (scaled_.single) {
    openSingle(object, data, batch);
    const FixedText<25> first = optionText(circle ? " -SE" : " -M");
    const FixedText<25> none = optionText("");
    page(object, 1.0, first.view(), pen_.view(), none.view(), batch, data, extent);
  }
  for (int k = 0; k < 2; ++k) {
    // A unit of 0 stands for an output that is not wanted or not open; the same figure goes to
    // whichever of the two remain.
    for (int unit : {summary, scaled_.single ? data : 0}) {
      if (unit == 0) continue;
      if (!circle) {
        segment(unit, boxPolygon(corners[k]));
      } else {
        // Equal axes and direction 0 make the ellipse symbol a circle: a scaled length of 40 gives
        // both axes as 20. Unlike in an ellipse record, the scaled length and width fields carry
        // real values here.
        const double r = length[k] / 2.0;
        ellipseRecord(unit, 0.0, r, r, length[k], width[k], corners[k]);
      }
    }
  }
  if (scaled_.single) {
    ctx_.units.close(batch);
    ctx_.units.close(data);
  }
}

// setUp() must come first, since the figures depend on its switches, units and error values. The
// figures do not depend on one another's files: each closes its own before the next begins.
void ErrorFigures::write() {
  setUp();
  ellipse();
  boxes(false);
  boxes(true);
  scaled();
}

}  // namespace

void GMTGEN3ER(RunContext& ctx, ExportWorkArea& work, int errorKind) {
  ErrorFigures figures(ctx, work, errorKind);
  figures.write();
}

}  // namespace quelt
