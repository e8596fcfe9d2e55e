/*
 * Locates one data set, by the barycentre method when the output method is 0 and otherwise by the
 * attenuation fit, and writes the matching lines of the full report. The data set's cells are
 * reset first, then the chosen method fills them in place, so the report and zone steps read their
 * values from there and not from arguments. Method 0 also leaves its solution in the event's work
 * area. The attenuation fit starts from that solution, so method 0 has to run before it for the
 * same earthquake. Solutions of bootstrap samples go to the replicate arrays as well, under their
 * sample number. The returned pair tells the caller the outcome and where the chain of results
 * goes on.
 */
#include "processing/location_stage.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "methods/epcntr.h"
#include "methods/epcsea.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/attenuation_fit_input.h"
#include "processing/exclusion_report.h"
#include "processing/sample_fits.h"
#include "processing/zone_flags.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kTextFormat("(A)");
const Format kTwoValues("(A,2F9.4)");
const Format kThreeValues("(A,3F9.4)");
const Format kOneValue("(A,F9.4)");
const Format kCountLine("(A,I5)");
const Format kIntensityLine("(A,F7.1)");
const Format kMagnitudeLine("(A,F7.2)");
const Format kFlagLine("(A,L1)");
const Format kAxisLabels3("(A,3A)");
const Format kAxisLabels2("(A,2A)");
const Format kAxis3("(A,3F10.3)");
const Format kAxis2("(A,2F10.3)");
// This format and the three after it carry their own label, so a write passes only the values. The
// formats above take the label as their first item.
const Format kOnBound("(' Parameter on bound    : ',A,F11.5,A)");
const Format kAxisMissing("(' Axis not computed     : ',A)");
const Format kWithoutFreedom("(' Errors not computed   : ',I0,' used data for ',I0,' fitted parameters')");
const Format kBeyondScale("(' Beyond the scale      : ',A,F11.5,A)");

constexpr double kTopOfScale = 12.0;  // intensity XII

constexpr const char* kBarycentreNearPole =
    " Barycentre near a pole: trimmed means about the north at the centre of its points";

// A magnitude above this is replaced by 0.0 and not cut down to the ceiling: 10.2 becomes 0.0,
// while 9.99 itself is kept.
constexpr double kMagnitudeCeiling = 9.99;

// Both coordinates have to be present. The absolute value is tested, so a value out of range
// counts as missing whatever its sign.
bool present(double latitude, double longitude) {
  return isPresent(std::fabs(latitude)) && isPresent(std::fabs(longitude));
}

// Brings the data set back to its starting state, so that nothing of the previous sample or method
// shows through when a location stops early. The points are left alone: they are the input, and
// their count decides below whether the attenuation fit may run.
void resetDataSet(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  DataSetState& set = work.dataSet;
  if (pass.finalPass && run.bootstrapSamples != 0) {
    // Both branches give five characters, which keeps the text at a fixed width: 200 samples give
    // two blanks and "200", no samples give four blanks and a dash.
    pass.bootstrapSizeText = writeText(Format("(I5)"), run.bootstrapSamples);
  } else {
    pass.bootstrapSizeText = "    -";
  }
  // The option and the number of points both have to allow the fit. With a minimum of 10, a set of
  // 10 points is accepted and one of 9 is not.
  set.attenuationPermitted = run.attenuationLocation && set.points.count >= run.attMagMinData;
  set.zones = ZoneFlags{};
  set.zoneLetters = ZoneLetters{};
  // The epicentre counts as missing until a method has produced usable coordinates, so an early
  // return needs no flag of its own.
  set.epicentreMissing = true;
  set.circleFlag = true;
  set.location = LocationCells{};
  // This has to follow the reset of the cells, which would wipe it. The attenuation fit takes this
  // depth as its starting depth.
  set.location.depth = run.attenuationDepthCopy;
}

// Zone flags of the computed epicentre, with their lines for the flags that hold.
void epicentreZones(RunContext& ctx, DataSetState& set) {
  // Without the polygon option the flags and letters keep the cleared values given by the reset,
  // and no line is written.
  if (!ctx.folders.polyOption) return;
  set.zones = zoneFlags(ctx, set.location.latitude, set.location.longitude);
  const int unit = ctx.params.unitWords.outfull;
  if (set.zones.inSea) ctx.units.write(unit, kFlagLine, " EPICENTER IN SEA      : ", true);
  if (set.zones.inCountry) ctx.units.write(unit, kFlagLine, " EPICENTER IN ITALY    : ", true);
  if (set.zones.inCatalogue) ctx.units.write(unit, kFlagLine, " EPICENTER IN CPTI AREA: ", true);
  set.zoneLetters = zoneLettersOf(set.zones);
}

// The spreads are written with the solution of the observed data only: while the samples are still
// running the function returns at once.
void writeBootstrapSpreadsM0(RunContext& ctx, const ProcessWork& work) {
  const RunParameters& run = ctx.params;
  if (!run.bootstrapEnabled || work.pass.samplesRunning) return;
  const int unit = run.unitWords.outfull;
  const BootstrapSummary& b = work.bootstrap;
  ctx.units.write(unit, kTwoValues, " Epic. Btstrp std (km) : ", b.latitude.spread, b.longitude.spread);
  ctx.units.write(unit, kOneValue, " Epic. I0 Btstrp std   : ", b.intensity.spread);
}

// Runs EPCNTR on the points and copies its result to the data set, the report, the replicate
// arrays, the event and slot 0 of the method results, in that order. A volcanic exclusion returns
// early, before the replicates, the event's coordinates and the method results are written, so
// those keep what they held.
LocationStageResult locateMethodZero(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  DataSetState& set = work.dataSet;
  EventWork& event = work.event;
  LocationCells& loc = set.location;
  const DataPoints& p = set.points;
  const int unit = run.unitWords.outfull;
  const auto n = static_cast<std::size_t>(p.count);
  // The spans are cut to the number of points in use, so the count may not exceed the length of
  // any of these arrays.
  const EpcntrResult r = EPCNTR(p.count, std::span(p.latitude).first(n), std::span(p.longitude).first(n),
                                std::span(p.intensity).first(n), run.minPointsI0, run.outputLevel,
                                std::span(p.locality).first(n), ctx.units, unit);
  loc.latitude = r.latitude;
  loc.longitude = r.longitude;
  loc.latErrorDeg = r.latErrorDeg;
  loc.lonErrorDeg = r.lonErrorDeg;
  loc.latErrorKm = r.latErrorKm;
  loc.lonErrorKm = r.lonErrorKm;
  loc.intensity = r.intensity;
  loc.maxIntensity = r.maxIntensity;
  loc.usedCount = r.selectedCount;
  // A barycentre has no depth, so the reference depth set by the reset is taken out again.
  loc.depth = kMissing;
  if (present(loc.latitude, loc.longitude)) {
    set.epicentreMissing = false;
    event.methodZeroMissing = false;
  }
  // The exclusion test needs real coordinates, so a missing epicentre skips it and goes on through
  // the report.
  if (!set.epicentreMissing && volcanicExclusion(run, work.setup, loc.latitude, loc.longitude)) {
    writeExclusionReport(ctx, event, 'V', p.count, kOutfullUnit);  // also while samples run
    return {LocationOutcome::excluded, ResultChainEntry::located};
  }
  // The letter tells the two kinds of solution apart: 'b' is set here, 'a' after an attenuation
  // fit.
  loc.codeLetter = 'b';
  epicentreZones(ctx, set);

  ctx.units.write(unit, kTextFormat, " Barycentre location method");
  ctx.units.writeLine(unit, "");
  ctx.units.write(unit, kTwoValues, " Computed Epicenter    : ", loc.latitude, loc.longitude);
  ctx.units.write(unit, kTwoValues, " Epicenter uncert. (km): ", loc.latErrorKm, loc.lonErrorKm);
  if (r.nearPole) {
    // The trimmed means depend on the north they are taken about, which near a pole is not the
    // same for all the points: said with every such barycentre, and once on the console.
    ctx.units.write(unit, kTextFormat, kBarycentreNearPole);
    if (work.pass.finalPass) ctx.console.line(kBarycentreNearPole);
  }
  writeBootstrapSpreadsM0(ctx, work);
  ctx.units.write(unit, kCountLine, " No. of used data      : ", loc.usedCount);
  ctx.units.write(unit, kIntensityLine, " Maximum intensity     : ", loc.maxIntensity);
  ctx.units.write(unit, kIntensityLine, " Epicentral intensity  : ", loc.intensity);

  const bool sample = isBootstrapSample(work.pass, run);
  // Slots are numbered from 1. A negative sample number turns into a huge unsigned value here, so
  // the upper test on the slot rejects it too.
  const auto s = static_cast<std::size_t>(work.pass.sampleNumber);
  if (sample && s >= 1 && s <= static_cast<std::size_t>(kMaxBootstrapSamples)) {
    work.replicates.latitude[s] = loc.latitude;
    work.replicates.longitude[s] = loc.longitude;
    work.replicates.intensity[s] = loc.intensity;
  }
  // The magnitude is linear in the epicentral intensity. With a slope of 0.5 and a constant of
  // 1.0, for example, intensity 8 gives 5.0.
  double m = run.mI0CoefB * loc.intensity + run.mI0CoefA;
  if (m > kMagnitudeCeiling) m = 0.0;
  loc.magnitudeFromI0 = m;
  ctx.units.write(unit, kMagnitudeLine, " Magnitude (from I0)   : ", m);
  if (sample && s >= 1 && s <= static_cast<std::size_t>(kMaxBootstrapSamples))
    work.replicates.magnitudeFromI0[s] = m;

  // The method-0 solution of the earthquake, which methods 1 to 6 start from (the last data set of
  // the pass, the observed data, wins).
  event.methodZeroLatitude = loc.latitude;
  event.methodZeroLongitude = loc.longitude;
  event.methodZeroIntensity = loc.intensity;
  event.methodZeroMaxIntensity = loc.maxIntensity;
  event.m0MagnitudeFromI0 = m;
  // Slot 0 belongs to method 0. The report of methods 1 to 6 reads its latitude and longitude to
  // work out how far their epicentre lies from the barycentre.
  MethodResults& results = work.results;
  results.epcsea[0] = set.zones.inSea;
  results.inNationalArea[0] = set.zones.inCountry;
  results.inCatalogueArea[0] = set.zones.inCatalogue;
  results.lat[0] = loc.latitude;
  results.latErh[0] = loc.latErrorKm;
  results.lon[0] = loc.longitude;
  results.lonErh[0] = loc.lonErrorKm;
  results.i0[0] = loc.intensity;
  results.imax[0] = loc.maxIntensity;
  results.nep[0] = loc.usedCount;
  results.mt[0] = m;
  // No uncertainty is worked out for this magnitude, so the cell is marked missing and not left at
  // an older value.
  results.mtErh[0] = kMissing;
  // With both coordinates beyond the limit there is no start for a fit. The event's flag makes the
  // attenuation method write its line on insufficient data instead of calling EPCSEA.
  if (std::fabs(loc.latitude) > kPresentLimit && std::fabs(loc.longitude) > kPresentLimit) {
    set.epicentreMissing = true;
    event.methodZeroMissing = true;
  }
  return {LocationOutcome::located, ResultChainEntry::located};
}

// The location cells of a data set whose attenuation location gave no result.
void discardSolution(RunContext& ctx, ProcessWork& work) {
  DataSetState& set = work.dataSet;
  LocationCells& loc = set.location;
  ctx.units.write(ctx.params.unitWords.outfull, kTextFormat, " Solution unreliable, discarded");
  set.epicentreMissing = true;
  set.attenuationPermitted = false;
  set.zones.inSea = false;
  set.zoneLetters.inSea = ' ';
  // The status and the number of parameters describe the failed attempt, so they are carried over
  // the reset of the cells. The depth is not: it falls back to the default of the cells, not to
  // the reference depth.
  const int status = loc.status;
  const int parameters = loc.parameterCount;
  loc = LocationCells{};
  loc.status = status;
  loc.parameterCount = parameters;
  loc.usedCount = 0;
  loc.intensity = 0.0;
  loc.maxIntensity = 0.0;
  loc.nearestDistance = 0.0;
  // No coefficients were fitted, so the cells show those of the run's location settings.
  loc.attenuationA = ctx.location.attenuationLinear;
  loc.attenuationB = ctx.location.attenuationLog;
}

bool axisMissing(double axis) { return isMissing(axis); }

// Writes the solution as it stands in the cells, so the axes must already be scaled and the
// unusable ones marked missing.
void writeAttenuationReport(RunContext& ctx, const ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const int m = work.pass.outputMethod;
  const LocationCells& loc = work.dataSet.location;
  const int unit = run.unitWords.outfull;
  // Methods 1 and 3 keep the depth fixed. They report an epicentre without depth and have no error
  // ellipsoid, only the horizontal ellipse.
  const bool depthFixed = m == 1 || m == 3;
  if (depthFixed) {
    ctx.units.write(unit, kTwoValues, " Computed Epicenter    : ", loc.latitude, loc.longitude);
    ctx.units.write(unit, kTwoValues, " Epicenter uncert.(km) : ", loc.latErrorKm, loc.lonErrorKm);
  } else {
    ctx.units.write(unit, kThreeValues, " Computed Hypocenter   : ", loc.latitude, loc.longitude, loc.depth);
    ctx.units.write(unit, kThreeValues, " Hypocenter uncert.(km): ", loc.latErrorKm, loc.lonErrorKm,
                    loc.depthError);
  }
  writeEdgeOfModelLines(ctx.units, unit, m, loc.fitBounds, loc.intensity);
  if (loc.withoutFreedom) writeWithoutFreedomLine(ctx.units, unit, loc.usedCount, loc.fitVariables);
  // The ellipsoid needs a free depth and an output level of at least 2. The ellipse further down
  // is written at every level.
  if (!depthFixed && run.outputLevel >= 2) {
    ctx.units.write(unit, kAxisLabels3, " Error ellipsoid (3D)  : ", "    Length", "   Azimuth",
                    "    Plunge");
    const char* names[3] = {
        " Major axis            : ", " Medium axis           : ", " Minor axis            : "};
    for (std::size_t i = 0; i < 3; ++i) {
      ctx.units.write(unit, kAxis3, names[i], loc.ellipsoidAxis[i], loc.ellipsoidAzimuth[i],
                      loc.ellipsoidPlunge[i]);
    }
    constexpr std::array<const char*, 3> kEllipsoidAxes = {"major axis of the error ellipsoid (3D)",
                                                           "medium axis of the error ellipsoid (3D)",
                                                           "minor axis of the error ellipsoid (3D)"};
    writeMissingAxisLines(ctx.units, unit, loc.ellipsoidAxis, kEllipsoidAxes, loc.withoutFreedom);
  }
  ctx.units.write(unit, kAxisLabels2, " Error ellipse (2D)    : ", "    Length", "   Azimuth");
  ctx.units.write(unit, kAxis2, " Major axis            : ", loc.ellipseMajor, loc.ellipseMajorAzimuth);
  ctx.units.write(unit, kAxis2, " Minor axis            : ", loc.ellipseMinor, loc.ellipseMinorAzimuth);
  constexpr std::array<const char*, 2> kEllipseAxes = {"major axis of the error ellipse (2D)",
                                                       "minor axis of the error ellipse (2D)"};
  const std::array<double, 2> ellipseAxes = {loc.ellipseMajor, loc.ellipseMinor};
  writeMissingAxisLines(ctx.units, unit, ellipseAxes, kEllipseAxes, loc.withoutFreedom);
  ctx.units.write(unit, kOneValue, " Eccentricity          : ", loc.ellipseEccentricity);
  // As for method 0, the spreads wait until the samples are done.
  if (run.bootstrapEnabled && !work.pass.samplesRunning) {
    const BootstrapSummary& b = work.bootstrap;
    ctx.units.write(unit, kThreeValues, " Hypo. Btstrp std (km) : ", b.latitude.spread, b.longitude.spread,
                    b.depth.spread);
    ctx.units.write(unit, kOneValue, " Epic. I0 Btstrp std   : ", b.intensity.spread);
  }
}

// Fits the attenuation function from the method-0 solution, copies the result into the cells, then
// scales the axes, sets the zones and writes the report. A data set that is not permitted returns
// with its cells as the reset left them. One without a result is discarded, but still returns the
// entry for an attenuation location.
LocationStageResult locateAttenuation(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  DataSetState& set = work.dataSet;
  const EventWork& event = work.event;
  LocationCells& loc = set.location;
  const int m = work.pass.outputMethod;
  if (!set.attenuationPermitted) return {LocationOutcome::located, ResultChainEntry::located};
  // Zero stands for no result. It is set before the fit, so that a missing method-0 solution,
  // which skips the fit, ends in the discard below as a failed fit does.
  loc.status = 0;
  const int unit = run.unitWords.outfull;
  if (event.methodZeroMissing) {
    if (run.attenuationLocation) {
      ctx.units.write(unit, kTextFormat,
                      " Insufficient data to compute epicenter using attenuation function");
    }
  } else {
    const EpcseaInput in = attenuationFitInput(ctx, m, set.points);
    // `out` works both ways: it goes in holding the start, taken from the method-0 solution and
    // the depth of the reset, and comes back holding the result. It must therefore be filled
    // before either way of fitting is tried.
    EpcseaResult out = attenuationFitStart(event, loc.depth);
    // A bootstrap sample's fit may have run ahead on another thread.
    if (work.sampleFits == nullptr ||
        !work.sampleFits->take(ctx, work, work.pass.sampleNumber, in, out, unit))
      EPCSEA(ctx.location, work.epcseaWork, in, out, ctx.units, unit);
    loc.parameterCount = out.k;
    loc.latitude = out.latitude;
    loc.longitude = out.longitude;
    loc.latErrorKm = out.latErrorKm;
    loc.lonErrorKm = out.lonErrorKm;
    loc.intensity = out.intensity;
    loc.intensityError = out.intensityError;
    // The largest intensity comes from method 0, not from the fit.
    loc.maxIntensity = event.methodZeroMaxIntensity;
    loc.usedCount = out.usedCount;
    loc.stdDev = out.stdDev;
    loc.gap = out.gap;
    loc.gapBegin = out.gapBegin;
    loc.gapEnd = out.gapEnd;
    loc.nearestDistance = out.nearestDistance;
    loc.depth = out.depth;
    loc.depthError = out.depthError;
    loc.covariance = out.covariance;
    for (std::size_t i = 0; i < 3; ++i) {
      loc.ellipsoidAxis[i] = out.ellipse.axis[i];
      loc.ellipsoidAzimuth[i] = out.ellipse.azimuth[i];
      loc.ellipsoidPlunge[i] = out.ellipse.plunge[i];
    }
    loc.ellipsoidEccentricity = out.eccentricity;
    loc.ellipseMajor = out.horizontalMajor;
    loc.ellipseMajorAzimuth = out.horizontalMajorAzimuth;
    loc.ellipseMinor = out.horizontalMinor;
    loc.ellipseMinorAzimuth = out.horizontalMinorAzimuth;
    loc.ellipseEccentricity = out.horizontalEccentricity;
    loc.status = locationStatusCode(out.status);
    loc.attenuationA = out.a;
    loc.attenuationAError = out.aError;
    loc.attenuationB = out.b;
    loc.attenuationBError = out.bError;
    loc.dataMagnitudeMean = out.magnitude;
    loc.dataMagnitudeStd = out.magnitudeStd;
    loc.dataMagnitudeTrimmed = out.trimmedMagnitude;
    loc.fitBounds = out.bounds;
    loc.fitVariables = out.fitVariables;
    loc.withoutFreedom = out.withoutFreedom;
  }
  if (loc.status == 0) {
    discardSolution(ctx, work);
    return {LocationOutcome::located, ResultChainEntry::attenuationLocated};
  }
  set.epicentreMissing = false;
  const ProcessSetup& setup = work.setup;
  // The factor for the ellipsoid axes follows the number of free coordinates: two when the depth
  // is fixed, three when it is fitted. The horizontal ellipse below takes the 2D factor for every
  // method.
  const double scale = (m == 1 || m == 3) ? setup.ellipseScale2D : setup.ellipseScale3D;
  for (std::size_t i = 0; i < 3; ++i) {
    // The axes are scaled in place, so this may run only once per solution, and before the report,
    // which prints the lengths as they stand.
    scaleAxis(scale, loc.ellipsoidAxis[i], loc.ellipsoidAzimuth[i], &loc.ellipsoidPlunge[i]);
  }
  scaleAxis(setup.ellipseScale2D, loc.ellipseMajor, loc.ellipseMajorAzimuth, nullptr);
  scaleAxis(setup.ellipseScale2D, loc.ellipseMinor, loc.ellipseMinorAzimuth, nullptr);
  epicentreZones(ctx, set);
  loc.codeLetter = 'a';
  writeAttenuationReport(ctx, work);
  // Counted once per solution, even when several parameters lie on a bound and the intensity is
  // above the scale as well.
  if (work.pass.finalPass && (loc.fitBounds.count > 0 || intensityAboveScale(m, loc.intensity)))
    ++ctx.solutionsOnBound[static_cast<std::size_t>(m)];
  if (work.pass.finalPass && loc.withoutFreedom) ++ctx.solutionsWithoutFreedom[static_cast<std::size_t>(m)];
  const auto s = static_cast<std::size_t>(work.pass.sampleNumber);
  // The same slots as in method 0, with the fitted depth added.
  if (isBootstrapSample(work.pass, run) && s >= 1 && s <= static_cast<std::size_t>(kMaxBootstrapSamples)) {
    work.replicates.latitude[s] = loc.latitude;
    work.replicates.longitude[s] = loc.longitude;
    work.replicates.depth[s] = loc.depth;
    work.replicates.intensity[s] = loc.intensity;
  }
  return {LocationOutcome::located, ResultChainEntry::attenuationLocated};
}

}  // namespace

// True only for methods above 2 and an intensity strictly above the top of the scale: with method
// 3, 12.3 is above and 12.0 is not; with method 2 neither is. The last test keeps a missing value,
// which may be a large number, from passing as a high intensity.
bool intensityAboveScale(int method, double intensity) {
  return method > 2 && intensity > kTopOfScale && isPresent(intensity);
}

void writeEdgeOfModelLines(FileUnits& units, int unit, int method, const BoundsReached& bounds,
                           double intensity) {
  // Names in the order of FitVariable, padded to 16 characters.
  constexpr std::array<const char*, 7> kNames = {"Latitude        ", "Longitude       ", "Ie              ",
                                                 "Depth (km)      ", "Att. coeff. lin.", "Att. coeff. log.",
                                                 "Sigma           "};
  // One line is written for each bound reached, so a fit that stopped on none writes nothing here.
  for (int i = 0; i < bounds.count; ++i) {
    const BoundReached& b = bounds.variable[static_cast<std::size_t>(i)];
    std::string text = b.upper ? ", upper bound" : ", lower bound";
    if (bounds.offsetsFromStart &&
        (b.variable == FitVariable::latitude || b.variable == FitVariable::longitude)) {
      // A fit near a pole: its box was taken in a frame turned off the pole, and the bound is the
      // offset from the start in degrees of that frame (about north or east of the start).
      text += b.upper ? " (start + ATTLOC half-range, degrees from the start, frame turned off the pole)"
                      : " (start - ATTLOC half-range, degrees from the start, frame turned off the pole)";
    } else if (b.variable == FitVariable::latitude || b.variable == FitVariable::longitude) {
      text += b.upper ? " (start + ATTLOC half-range)" : " (start - ATTLOC half-range)";
    } else if (b.variable == FitVariable::depth && b.upper) {
      // Only the upper depth bound gets this note; a lower one is written with its value alone.
      text += " (ATTLOC maximum depth)";
    }
    // The variable's number picks the name, so a change in the order of FitVariable needs the same
    // change in the table above.
    units.write(unit, kOnBound, kNames[static_cast<std::size_t>(b.variable)], b.bound, text);
  }
  // This line does not depend on the bounds: an intensity may lie above the scale without having
  // met one.
  if (intensityAboveScale(method, intensity))
    units.write(unit, kBeyondScale, "Ie              ", intensity, ", above the intensity scale (XII)");
}

// With 4 used data and 5 fitted parameters the line ends in "4 used data for 5 fitted parameters".
void writeWithoutFreedomLine(FileUnits& units, int unit, int usedCount, int fitVariables) {
  units.write(unit, kWithoutFreedom, usedCount, fitVariables);
}

// Names the axes that have no value. For axes of 12.0, missing and 3.0 it writes one line, for the
// second.
void writeMissingAxisLines(FileUnits& units, int unit, std::span<const double> axes,
                           std::span<const char* const> names, bool noneComputed) {
  bool anyComputed = false;
  for (double axis : axes) anyComputed = anyComputed || !axisMissing(axis);
  // When every axis is missing, the lines are written only if the caller says that none could be
  // computed; otherwise the function stays silent.
  if (!anyComputed && !noneComputed) return;
  for (std::size_t i = 0; i < axes.size() && i < names.size(); ++i) {
    if (axisMissing(axes[i])) units.write(unit, kAxisMissing, names[i]);
  }
}

// Multiplies a usable axis by the factor and leaves its angles as they are: 3.5 with a factor of
// 2.0 becomes 7.0. An unusable axis takes its angles with it, since a direction without a length
// means nothing. `plunge` is null for the axes of the horizontal ellipse.
void scaleAxis(double scale, double& axis, double& azimuth, double* plunge) {
  // NaN needs its own test, because both comparisons are false for it and it would otherwise be
  // scaled as a valid length.
  if (axis < 0.0 || axis > kPresentLimit || std::isnan(axis)) {
    axis = kMissing;
    azimuth = kMissing;
    if (plunge != nullptr) *plunge = kMissing;
  } else {
    axis *= scale;
  }
}

// Turns one setting into the factors for the ellipse and the ellipsoid. Zero leaves the axes as
// computed, and a value of 1 or more is itself the factor, so 2.5 multiplies both kinds by 2.5. A
// value between them is a probability looked up in the chi-square distribution. A negative value
// matches no branch and leaves both factors as the caller set them.
void ellipseScaleFactors(double p, ChiSquareData& chiSquare, double& scale2D, double& scale3D) {
  if (p == 0.0) {
    scale2D = 1.0;
    scale3D = 1.0;
  } else if (p >= 1.0) {
    scale2D = p;
    scale3D = p;
  } else if (p > 0.0) {
    // Chi-square bounds a squared distance, so its root is what scales a length. The degrees of
    // freedom are the dimensions: 2 for the ellipse, 3 for the ellipsoid.
    scale2D = std::sqrt(XCHISQ(chiSquare, p, 2));
    scale3D = std::sqrt(XCHISQ(chiSquare, p, 3));
  }
}

// The entry point for one data set. The reset comes before the test for an empty set, so that a
// set without points also leaves cleared cells behind. The points must be selected beforehand, as
// the reset already uses their count.
LocationStageResult locateDataSet(RunContext& ctx, ProcessWork& work) {
  resetDataSet(ctx, work);
  if (work.dataSet.points.count == 0) {
    const int unit = ctx.params.unitWords.outfull;
    ctx.units.writeList(unit, "Insufficient data to compute epicenter");
    ctx.units.writeList(unit, "Magnitude and azimuth computations skipped");
    return {LocationOutcome::noSelection, ResultChainEntry::noSelection};
  }
  if (work.pass.outputMethod == 0) return locateMethodZero(ctx, work);
  return locateAttenuation(ctx, work);
}

}  // namespace quelt
