// The rows of a result in the per-earthquake tables: "outsummary.dat" (method 0), the final rows of
// "outsummary_new.dat" and ".xls" or the sample rows of their bootstrap twins with the MATLAB line,
// and the outlook rows with their box or circle lines ("outlook.dat", "outlook_new.dat" and its
// bootstrap twin). The layouts are those of row_layouts.h.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/cbmatlab.h"
#include "processing/result_stages.h"
#include "processing/row_layouts.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The values of a result as every row prints them.
struct ResultRow {
  // Members start at zero, blank or empty, and resultRow then fills them from the run, the event
  // and the chain. The writers take their values by position, so a new member reaches a table only
  // when it is added both to the write call and to its layout.
  int id = 0, method = 0;
  char law = ' ';
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char inSea = ' ';
  double lat = 0, latErh = 0, latBst = 0, lon = 0, lonErh = 0, lonBst = 0;
  // Depth is held twice. The texts go to the .dat and new outlook rows, while the numbers below go
  // to the .xls rows and, for the depth itself, to the MATLAB line.
  std::string depthText, depthErhText, depthBstText;
  double depth = 0, depthErh = 0, depthBst = 0;
  char depthCode = ' ';
  double me = 0, meErh = 0, meBst = 0;
  char magnitudeCode = ' ';
  std::string locality;
  int ntot = 0, naz = 0;
  // The text form goes to the .dat and outlook rows, the number below to the final .xls row.
  std::string nbstrText;
  int nbstr = 0;
  double azim = 0, aErr = 0, aBst = 0, rayleigh = 0, kuiper = 0;
  std::string rayleighCode, kuiperCode;
  double i0 = 0, iErh = 0, iBst = 0, im = 0;
  double length = 0, lenBst = 0, width = 0, widBst = 0;
  double confidence = 0;
  // The array sizes are the numbers of columns that each group fills, since a group is passed to
  // the writer whole. Changing a size shifts every later column unless the layout changes with it.
  std::array<double, 9> ellipsoid{}, bootstrapEllipsoid{};
  std::array<double, 5> ellipse{}, bootstrapEllipse{};
  std::array<double, 4> attenuation{};
  // Three magnitudes, each with its errors and bootstrap spread: mm from the radii, mt from I0 and
  // m2 from the attenuation function. Only mm has two error values.
  double mm = 0, mmErh1 = 0, mmErh2 = 0, mmBst = 0, mt = 0, mtErh = 0, mtBst = 0, m2 = 0, m2Erh = 0,
         m2Bst = 0;
  double ms = 0, msErh = 0;
  std::string msType;
  double ie = 0;
  double radiiUncertainty = 0;  // of outsummary.dat
};

// Limits a value to kMissing, so that anything larger prints as missing. Values at or below it
// pass unchanged.
double capped(double x) { return x > kMissing ? kMissing : x; }

// INT(x + 0.5) for the three-digit azimuth fields; a value beyond the integer range fills the field
// with asterisks like any value too wide for it.
int rounded(double x) {
  // The cut is toward zero: 44.6 becomes 45.1 and gives 45, while -1.7 becomes -1.2 and gives -1.
  const double t = std::trunc(x + 0.5);
  // The test is written as a negation so that NaN, which fails both comparisons, also takes this
  // way out. Casting a double beyond the int range is undefined, so the check has to come before
  // the cast.
  if (!(t > -1.0e9 && t < 1.0e9)) return 1'000'000'000;
  return static_cast<int>(t);
}

// Collects every printed value in one place, so that all tables of a result show the same numbers.
// It changes nothing in work. The chain cells must be final by now, because the row holds copies
// and does not follow later changes.
ResultRow resultRow(const RunContext& ctx, const ProcessWork& work, ResultShape shape) {
  const RunParameters& run = ctx.params;
  const ResultChainState& c = work.chain;
  const LocationCells& loc = work.dataSet.location;
  const EventHeader& h = work.event.header;
  const SpreadCells& s = c.spreads;
  const RowMagnitudes& rm = c.rowMagnitudes;
  const BootstrapEllipses& be = c.bootstrapEllipses;
  ResultRow row;
  row.id = work.event.eventId;
  // This is the output method, not the method index; the tests for the old tables also use the
  // output method.
  row.method = work.pass.outputMethod;
  row.law = ctx.folders.eventCodeLetter[0];
  row.year = h.year;
  row.month = h.month;
  row.day = h.day;
  row.hour = h.hour;
  row.minute = h.minute;
  row.inSea = work.dataSet.zoneLetters.inSea;
  row.lat = loc.latitude;
  row.latErh = loc.latErrorKm;
  row.latBst = s.latitude;
  row.lon = loc.longitude;
  row.lonErh = loc.lonErrorKm;
  row.lonBst = s.longitude;
  // These texts are cleared for each data set by presetDataSetCells, so they have to be prepared
  // again before this copy.
  row.depthText = c.texts.depth;
  row.depthErhText = c.texts.depthUncertainty;
  row.depthBstText = c.texts.depthBootstrapStd;
  row.depth = loc.depth;
  row.depthErh = loc.depthError;
  row.depthBst = s.depth;
  row.depthCode = c.texts.depthCodeLetter;
  row.me = c.magnitudes.magnitudeUsed;
  row.meErh = c.magnitudes.magnitudeUsedError;
  row.meBst = s.magnitude;
  row.magnitudeCode = c.magnitudes.magnitudeCode;
  row.locality = h.locality;
  row.ntot = work.dataSet.points.count;
  row.naz = c.azimuth.azimuthDataCount;
  row.nbstrText = work.pass.bootstrapSizeText;
  row.nbstr = run.bootstrapSamples;
  row.azim = c.azimuth.faultAzimuth;
  // The limit applies to the copy in the row. The old-format rows read the unlimited uncertainty
  // from work.chain instead and round it themselves.
  row.aErr = capped(c.azimuth.azimuthUncertainty);
  row.aBst = capped(s.azimuth);
  // The tests of a result without azimuth are missing.
  row.rayleigh = shape == ResultShape::box ? c.azimuth.rayleighProbability : kMissing;
  row.kuiper = shape == ResultShape::box ? c.azimuth.kuiperLevel : kMissing;
  // The codes are copied for either shape, unlike the two test values above. They start each data
  // set as seven blanks, which is what a result without azimuth prints unless a stage has set
  // them.
  row.rayleighCode = c.azimuth.rayleighCode;
  row.kuiperCode = c.azimuth.kuiperCode;
  row.i0 = loc.intensity;
  row.iErh = loc.intensityError;
  row.iBst = s.intensity;
  row.im = loc.maxIntensity;
  row.length = c.faultLength;
  row.lenBst = s.faultLength;
  row.width = c.faultWidth;
  row.widBst = s.faultWidth;
  row.confidence = run.ellipseConfidence;
  // Axis lengths, azimuths and plunges are merged into one group of nine values. The bootstrap
  // ellipsoid goes through the same function, so both groups share one column order.
  row.ellipsoid = ellipsoidTriples(loc.ellipsoidAxis, loc.ellipsoidAzimuth, loc.ellipsoidPlunge);
  row.bootstrapEllipsoid = ellipsoidTriples(be.hypo.axis, be.hypo.azimuth, be.hypo.plunge);
  // The order here is the column order: each axis is followed by its azimuth, and the eccentricity
  // comes last. The bootstrap ellipse below must keep the same order.
  row.ellipse = {loc.ellipseMajor, loc.ellipseMajorAzimuth, loc.ellipseMinor, loc.ellipseMinorAzimuth,
                 loc.ellipseEccentricity};
  row.bootstrapEllipse = {be.epiAxisMajor, be.epiAzimuthMajor, be.epiAxisMinor, be.epiAzimuthMinor,
                          be.epiEccentricity};
  row.attenuation = {loc.attenuationA, loc.attenuationAError, loc.attenuationB, loc.attenuationBError};
  // The first error column takes the uncertainty and the second the error. Both are doubles, so a
  // swap would compile and silently exchange two columns.
  row.mm = rm.radii;
  row.mmErh1 = rm.radiiUncertainty;
  row.mmErh2 = rm.radiiError;
  row.mmBst = rm.radiiBst;
  row.mt = rm.fromI0;
  row.mtErh = rm.fromI0Error;
  row.mtBst = rm.fromI0Bst;
  row.m2 = rm.atn;
  row.m2Erh = rm.atnError;
  row.m2Bst = rm.atnBst;
  // The ms group comes from the event header and is not a result of the chain.
  row.ms = h.magnitude;
  row.msErh = h.magnitudeError;
  row.msType = h.magnitudeType;
  row.ie = work.bew.ie;
  row.radiiUncertainty = c.magnitudes.radiiMagnitudeUncertainty;
  return row;
}

// Gives a view of a row's array without copying it, so the array must live until the write call
// has returned. The rows satisfy this because writeResultRows keeps them for the whole output.
std::span<const double> all(const auto& a) { return std::span<const double>(a); }

// Writes the final rows with their bootstrap spreads: one .dat row in the layout of the shape and,
// if asked for, one .xls row.
void writeFinalSummaryRows(RunContext& ctx, const ResultRow& r, ResultShape shape) {
  const RunParameters& run = ctx.params;
  FileUnits& units = ctx.units;
  const int dat = run.unitWords.outsummaryNew;
  if (shape == ResultShape::box) {
    units.write(dat, kSummaryNewFinalBox, r.id, r.method, r.law, r.year, r.month, r.day, r.hour, r.minute,
                r.inSea, r.lat, r.latErh, r.latBst, r.lon, r.lonErh, r.lonBst, r.depthText, r.depthErhText,
                r.depthBstText, r.depthCode, r.me, r.meErh, r.meBst, r.magnitudeCode, r.locality, r.ntot,
                r.naz, r.nbstrText, r.azim, r.aErr, r.aBst, r.rayleigh, r.kuiper, r.i0, r.iErh, r.iBst, r.im,
                r.length, r.lenBst, r.width, r.widBst, r.confidence, all(r.ellipsoid),
                all(r.bootstrapEllipsoid), all(r.ellipse), all(r.bootstrapEllipse), all(r.attenuation), r.mm,
                r.mmErh1, r.mmErh2, r.mmBst, r.mt, r.mtErh, r.mtBst, r.m2, r.m2Erh, r.m2Bst, r.ms, r.msErh,
                r.msType, r.ie);
  } else {
    // The circle layout has no columns for the azimuth data count, the azimuth with its error and
    // spread, or the two test values. These six arguments are left out here, and the rest keep the
    // order of the box row.
    units.write(dat, kSummaryNewFinalCircle, r.id, r.method, r.law, r.year, r.month, r.day, r.hour, r.minute,
                r.inSea, r.lat, r.latErh, r.latBst, r.lon, r.lonErh, r.lonBst, r.depthText, r.depthErhText,
                r.depthBstText, r.depthCode, r.me, r.meErh, r.meBst, r.magnitudeCode, r.locality, r.ntot,
                r.nbstrText, r.i0, r.iErh, r.iBst, r.im, r.length, r.lenBst, r.width, r.widBst, r.confidence,
                all(r.ellipsoid), all(r.bootstrapEllipsoid), all(r.ellipse), all(r.bootstrapEllipse),
                all(r.attenuation), r.mm, r.mmErh1, r.mmErh2, r.mmBst, r.mt, r.mtErh, r.mtBst, r.m2, r.m2Erh,
                r.m2Bst, r.ms, r.msErh, r.msType, r.ie);
  }
  if (!run.xlsOutput) return;
  // One layout serves both shapes, so a circle also fills the azimuth columns, with its test
  // values set to missing by resultRow. Depths and the bootstrap size go out as numbers here, not
  // as texts.
  units.write(run.unitWords.outsummaryXls, kSummaryXlsFinal, r.id, r.method, r.law, r.year, r.month, r.day,
              r.hour, r.minute, r.inSea, r.lat, r.latErh, r.latBst, r.lon, r.lonErh, r.lonBst, r.depth,
              r.depthErh, r.depthBst, r.depthCode, r.me, r.meErh, r.meBst, r.magnitudeCode, r.locality,
              r.ntot, r.naz, r.nbstr, r.azim, r.aErr, r.aBst, r.rayleigh, r.kuiper, r.i0, r.iErh, r.iBst,
              r.im, r.length, r.lenBst, r.width, r.widBst, r.confidence, all(r.ellipsoid),
              all(r.bootstrapEllipsoid), all(r.ellipse), all(r.bootstrapEllipse), all(r.attenuation), r.mm,
              r.mmErh1, r.mmErh2, r.mmBst, r.mt, r.mtErh, r.mtBst, r.m2, r.m2Erh, r.m2Bst, r.ms, r.msErh,
              r.msType, r.ie);
}

// Writes the rows of a single bootstrap sample. They carry no spreads and no bootstrap ellipsoid
// or ellipse, because those describe a set of samples and not one of them.
void writeSampleSummaryRows(RunContext& ctx, const ProcessWork& work, const ResultRow& r, ResultShape shape) {
  const RunParameters& run = ctx.params;
  FileUnits& units = ctx.units;
  const int dat = run.unitWords.outsummaryNew;
  if (shape == ResultShape::box) {
    units.write(dat, kSummaryNewSampleBox, r.id, r.method, r.law, r.year, r.month, r.day, r.hour, r.minute,
                r.inSea, r.lat, r.latErh, r.lon, r.lonErh, r.depthText, r.depthErhText, r.depthCode, r.me,
                r.meErh, r.magnitudeCode, r.locality, r.ntot, r.naz, r.azim, r.aErr, r.rayleigh, r.kuiper,
                r.i0, r.iErh, r.im, r.length, r.width, r.confidence, all(r.ellipsoid), all(r.ellipse),
                all(r.attenuation), r.mm, r.mmErh1, r.mmErh2, r.mt, r.mtErh, r.m2, r.m2Erh, r.ms, r.msErh,
                r.msType, r.ie);
  } else {
    // As in the final rows, the circle drops the azimuth columns; here there are five, as a sample
    // has no azimuth spread.
    units.write(dat, kSummaryNewSampleCircle, r.id, r.method, r.law, r.year, r.month, r.day, r.hour, r.minute,
                r.inSea, r.lat, r.latErh, r.lon, r.lonErh, r.depthText, r.depthErhText, r.depthCode, r.me,
                r.meErh, r.magnitudeCode, r.locality, r.ntot, r.i0, r.iErh, r.im, r.length, r.width,
                r.confidence, all(r.ellipsoid), all(r.ellipse), all(r.attenuation), r.mm, r.mmErh1, r.mmErh2,
                r.mt, r.mtErh, r.m2, r.m2Erh, r.ms, r.msErh, r.msType, r.ie);
  }
  // This block stands before the .xls test, so the MATLAB line does not depend on .xls output
  // being switched on.
  if (run.matlabOutput) {
    MatlabSampleValues v;
    v.eventNumber = r.id;
    v.sampleNumber = work.pass.sampleNumber;
    v.method = r.method;
    v.lawLetter = r.law;
    v.latitude = r.lat;
    v.longitude = r.lon;
    v.depth = r.depth;
    v.azimuth = r.azim;
    v.epicentralIntensity = r.i0;
    v.magnitude = r.me;
    v.faultLength = r.length;
    v.faultWidth = r.width;
    std::string line;
    CBMATLAB(run.bootstrapEnabled, line, v, run.unitWords.outsummaryMatlabBootstrap, units);
  }
  if (!run.xlsOutput) return;
  // Shared by both shapes, like the final .xls row, but without the spread columns and the
  // bootstrap size.
  units.write(run.unitWords.outsummaryXls, kSummaryXlsSample, r.id, r.method, r.law, r.year, r.month, r.day,
              r.hour, r.minute, r.inSea, r.lat, r.latErh, r.lon, r.lonErh, r.depth, r.depthErh, r.depthCode,
              r.me, r.meErh, r.magnitudeCode, r.locality, r.ntot, r.naz, r.azim, r.aErr, r.rayleigh, r.kuiper,
              r.i0, r.iErh, r.im, r.length, r.width, r.confidence, all(r.ellipsoid), all(r.ellipse),
              all(r.attenuation), r.mm, r.mmErh1, r.mmErh2, r.mt, r.mtErh, r.m2, r.m2Erh, r.ms, r.msErh,
              r.msType, r.ie);
}

// Writes the old-format summary row, which exists for output method 0 alone.
void writeOldSummaryRow(RunContext& ctx, const ProcessWork& work, const ResultRow& r, ResultShape shape) {
  const RunParameters& run = ctx.params;
  const int unit = run.unitWords.outsummary;
  // Format 1 writes without looking at the unit, while format 3 also needs a unit above 0. For
  // example, format 3 with unit 0 writes nothing, and neither does format 2.
  if (work.pass.outputMethod != 0 || !(run.summaryFormat == 1 || (run.summaryFormat == 3 && unit > 0)))
    return;
  if (shape == ResultShape::box) {
    ctx.units.write(unit, kSummaryOldBox, r.month, r.day, r.year, r.hour, r.minute, r.lat, r.lon, r.depthCode,
                    r.me, r.magnitudeCode, r.locality, r.ntot, r.naz, rounded(r.azim),
                    std::min(rounded(work.chain.azimuth.azimuthUncertainty), 999), r.rayleighCode,
                    r.kuiperCode, r.meErh, r.radiiUncertainty, r.i0);
  } else {
    // The circle row ends after the number of points; azimuth, errors and intensity have no
    // columns in it.
    ctx.units.write(unit, kSummaryOldCircle, r.month, r.day, r.year, r.hour, r.minute, r.lat, r.lon,
                    r.depthCode, r.me, r.magnitudeCode, r.locality, r.ntot);
  }
}

// Writes the line that gives the geometry of the outlook row just written. It starts with the
// event id, which the old-format shape lines do not have.
void writeShapeLineNew(RunContext& ctx, int unit, const ProcessWork& work, const ResultRow& r,
                       ResultShape shape) {
  const BoxCorners& b = work.chain.azimuth.corners;
  if (shape == ResultShape::box) {
    // The corners go out in the order 0, 1, 3, 2, not in index order. The old-format box line uses
    // the same order, so a change in one place has to be made in the other too.
    ctx.units.write(unit, kShapeNewBox, r.id, kShapeBoxText, b.latitude[0], b.longitude[0], b.latitude[1],
                    b.longitude[1], b.latitude[3], b.longitude[3], b.latitude[2], b.longitude[2], r.length,
                    r.width);
  } else {
    // A circle is given by its centre and half the length, so a length of 12 is written as 6. The
    // corner cells are not used for it.
    ctx.units.write(unit, kShapeNewCircle, r.id, kShapeCircleText, r.lat, r.lon, r.length / 2.0);
  }
}

// Writes the outlook rows, each followed directly by its shape line. A normal pass writes the
// final rows and may add the old table; a sample of the secondary bootstrap writes the sample row;
// any other pass writes nothing.
void writeOutlookRows(RunContext& ctx, const ProcessWork& work, const ResultRow& r, ResultShape shape) {
  const RunParameters& run = ctx.params;
  FileUnits& units = ctx.units;
  const int unit = run.unitWords.outlookNew;
  if (normalOutput(work.pass, run)) {
    const int old = run.unitWords.outlook;
    // The same rule as for the old summary table, but with the outlook format and unit: format 1
    // is enough alone, and format 3 also needs a unit above 0.
    const bool oldTable =
        work.pass.outputMethod == 0 && (run.outlookFormat == 1 || (run.outlookFormat == 3 && old > 0));
    if (oldTable) {
      // One row layout serves both shapes here, and the shape decides just the line that follows.
      // The uncertainty is rounded without the limit of 999 that the old summary row applies.
      units.write(old, kOutlookOldRow, r.month, r.day, r.year, r.hour, r.minute, r.lat, r.lon, r.me,
                  r.locality, r.ntot, r.naz, rounded(r.azim), rounded(work.chain.azimuth.azimuthUncertainty),
                  r.rayleighCode, r.kuiperCode);
      const BoxCorners& b = work.chain.azimuth.corners;
      if (shape == ResultShape::box) {
        units.write(old, kShapeOldBox, kShapeBoxText, b.latitude[0], b.longitude[0], b.latitude[1],
                    b.longitude[1], b.latitude[3], b.longitude[3], b.latitude[2], b.longitude[2], r.length,
                    r.width);
      } else {
        units.write(old, kShapeOldCircle, kShapeCircleText, r.lat, r.lon, r.length / 2.0);
      }
    }
    if (shape == ResultShape::box) {
      // Differs from the final summary row in two ways: the azimuth tests appear as their codes
      // instead of numbers, and the row ends at the magnitude type, without ie.
      units.write(unit, kOutlookNewFinalBox, r.id, r.method, r.law, r.year, r.month, r.day, r.hour, r.minute,
                  r.inSea, r.lat, r.latErh, r.latBst, r.lon, r.lonErh, r.lonBst, r.depthText, r.depthErhText,
                  r.depthBstText, r.depthCode, r.me, r.meErh, r.meBst, r.magnitudeCode, r.locality, r.ntot,
                  r.naz, r.nbstrText, r.azim, r.aErr, r.aBst, r.rayleighCode, r.kuiperCode, r.i0, r.iErh,
                  r.iBst, r.im, r.length, r.lenBst, r.width, r.widBst, r.confidence, all(r.ellipsoid),
                  all(r.bootstrapEllipsoid), all(r.ellipse), all(r.bootstrapEllipse), all(r.attenuation),
                  r.mm, r.mmErh1, r.mmErh2, r.mmBst, r.mt, r.mtErh, r.mtBst, r.m2, r.m2Erh, r.m2Bst, r.ms,
                  r.msErh, r.msType);
    } else {
      // The circle row leaves out the azimuth data count, the azimuth values and both test codes,
      // but keeps the bootstrap size text.
      units.write(unit, kOutlookNewFinalCircle, r.id, r.method, r.law, r.year, r.month, r.day, r.hour,
                  r.minute, r.inSea, r.lat, r.latErh, r.latBst, r.lon, r.lonErh, r.lonBst, r.depthText,
                  r.depthErhText, r.depthBstText, r.depthCode, r.me, r.meErh, r.meBst, r.magnitudeCode,
                  r.locality, r.ntot, r.nbstrText, r.i0, r.iErh, r.iBst, r.im, r.length, r.lenBst, r.width,
                  r.widBst, r.confidence, all(r.ellipsoid), all(r.bootstrapEllipsoid), all(r.ellipse),
                  all(r.bootstrapEllipse), all(r.attenuation), r.mm, r.mmErh1, r.mmErh2, r.mmBst, r.mt,
                  r.mtErh, r.mtBst, r.m2, r.m2Erh, r.m2Bst, r.ms, r.msErh, r.msType);
    }
    writeShapeLineNew(ctx, unit, work, r, shape);
    // Without this return, a normal pass with the secondary bootstrap switched on would go on to
    // write a sample row as well.
    return;
  }
  // Both switches are needed. Samples go to the same unit variable as the final rows, so the table
  // they reach depends on the file connected to that unit.
  if (!(run.bootstrapEnabled && run.secondaryBootstrap)) return;
  if (shape == ResultShape::box) {
    units.write(unit, kOutlookNewSampleBox, r.id, r.method, r.law, r.year, r.month, r.day, r.hour, r.minute,
                r.inSea, r.lat, r.latErh, r.lon, r.lonErh, r.depthText, r.depthErhText, r.depthCode, r.me,
                r.meErh, r.magnitudeCode, r.locality, r.ntot, r.naz, r.azim, r.aErr, r.rayleighCode,
                r.kuiperCode, r.i0, r.iErh, r.im, r.length, r.width, r.confidence, all(r.ellipsoid),
                all(r.ellipse), all(r.attenuation), r.mm, r.mmErh1, r.mmErh2, r.mt, r.mtErh, r.m2, r.m2Erh,
                r.ms, r.msErh, r.msType);
  } else {
    units.write(unit, kOutlookNewSampleCircle, r.id, r.method, r.law, r.year, r.month, r.day, r.hour,
                r.minute, r.inSea, r.lat, r.latErh, r.lon, r.lonErh, r.depthText, r.depthErhText, r.depthCode,
                r.me, r.meErh, r.magnitudeCode, r.locality, r.ntot, r.nbstrText, r.i0, r.iErh, r.im, r.length,
                r.width, r.confidence, all(r.ellipsoid), all(r.ellipse), all(r.attenuation), r.mm, r.mmErh1,
                r.mmErh2, r.mt, r.mtErh, r.m2, r.m2Erh, r.ms, r.msErh, r.msType);
  }
  // Has to follow the row at once, since the two lines form a pair in the table.
  writeShapeLineNew(ctx, unit, work, r, shape);
}

}  // namespace

// Builds the row once and passes it to the writers. Final and sample summary rows exclude each
// other, and a pass that is neither normal nor a secondary bootstrap sample gets no summary row.
void writeResultRows(RunContext& ctx, ProcessWork& work, ResultShape shape) {
  const RunParameters& run = ctx.params;
  const ResultRow row = resultRow(ctx, work, shape);
  if (normalOutput(work.pass, run)) {
    writeOldSummaryRow(ctx, work, row, shape);
    writeFinalSummaryRows(ctx, row, shape);
  } else if (run.bootstrapEnabled && run.secondaryBootstrap) {
    writeSampleSummaryRows(ctx, work, row, shape);
  }
  // Called outside the branches because writeOutlookRows makes the same choice between final and
  // sample rows itself. A change to the conditions above has to be repeated there, or the summary
  // and outlook tables will no longer match.
  writeOutlookRows(ctx, work, row, shape);
}

}  // namespace quelt
