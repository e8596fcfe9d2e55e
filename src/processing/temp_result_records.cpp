// The end of a data set's results for the export: the caps of the result values at the missing
// value, the unit of TempResultFile, and the block of records of the data set ("OUT_TEMP.DAT" for
// normal output, "OUT_TEMP_BOOTSTRAP.DAT" for a bootstrap sample with SECBTSTRP).

#include <span>

#include "platform/limitsup.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "processing/result_stages.h"
#include "processing/temp_record_formats.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// Gathers the 39 fields of format 3 from three places: the event header, the reference locations
// and the run parameters. The writer emits the fields by position, so a value put in the wrong
// member lands in the wrong column without any error. Strings need not have the exact field width
// here, because the write pads or cuts them.
TempHeaderRecord headerRecord(const RunContext& ctx, const ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const EventHeader& h = work.event.header;
  const ReferenceLocations& ref = work.referenceLocations;
  TempHeaderRecord r;
  r.eventNumber = work.event.eventId;
  r.year = h.year;
  r.month = h.month;
  r.day = h.day;
  r.hour = h.hour;
  r.minute = h.minute;
  r.second = h.second;
  r.locality = h.locality;
  r.magnitude = h.magnitude;
  // The number of points in the working data set, not the dataCount of the input header.
  // writeTempResultBlock loops over the same count for the data-point lines, so in a final block
  // this field tells how many of them follow.
  r.usedPointCount = work.dataSet.points.count;
  r.tailText = h.localityTail;
  r.magnitudeError = h.magnitudeError;
  r.epicentralIntensity = h.epicentralIntensity;
  r.magnitudeType = h.magnitudeType;
  r.secondMagnitude = h.magnitude2;
  r.secondMagnitudeError = h.magnitude2Error;
  r.secondMagnitudeType = h.magnitude2Type;
  r.macrLatitude = ref.macrLatitude;
  r.macrLongitude = ref.macrLongitude;
  r.macrTag = ref.macrZoneLetters.str();
  r.instLatitude = h.instLatitude;
  r.instLongitude = h.instLongitude;
  r.instDepth = h.instDepth;
  r.instTag = ref.instTypeLetter.str();
  // Each value is followed by its error: latitude, longitude, depth. Format 3 writes these six,
  // then 6(1x,8x), which is 6 * 9 = 54 blank columns, and only then the six values of
  // referenceExtraValues.
  r.cntrValues = {ref.cntrLatitude,       ref.cntrLatitudeError, ref.cntrLongitude,
                  ref.cntrLongitudeError, ref.cntrDepth,         ref.cntrDepthError};
  r.referenceExtraValues = ref.referencePlanes;
  r.trailValues = {run.headerTrailValue1, run.headerTrailValue2};
  r.headerTailCode = run.eventFaultStyle.str();
  return r;
}

// The separators "/" and ":" are not set here because the record's defaults supply them. The
// seconds of the origin time have no field in this record and appear in the header record alone.
TempIdRecord idRecord(const RunContext& ctx, const ProcessWork& work) {
  const EventHeader& h = work.event.header;
  TempIdRecord r;
  r.eventNumber = work.event.eventId;
  r.sampleNumber = work.pass.sampleNumber;
  r.methodIndex = work.pass.methodIndex;
  r.outputMethod = work.pass.outputMethod;
  // Format 4 has two columns for the method, so only the first two characters of the tag are
  // taken; a shorter tag is padded by the write.
  r.methodCode = work.pass.methodTag.substr(0, 2);
  r.lawCode = std::string(1, ctx.folders.eventCodeLetter[0]);
  r.year = h.year;
  r.month = h.month;
  r.day = h.day;
  r.hour = h.hour;
  r.minute = h.minute;
  r.dateText.assign(19, ' ');  // the event-name field: no name is kept for an earthquake
  r.locality = h.locality;
  r.usedPointCount = work.dataSet.points.count;
  return r;
}

// Collects the 68 fields of format 5 from the location cells, the result chain, the event header
// and the run parameters. It computes nothing except the cap on the azimuth, so the cells must
// already hold their final values, including the caps of capResultValues.
TempResultRecord resultRecord(const RunContext& ctx, const ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const ResultChainState& c = work.chain;
  const LocationCells& loc = work.dataSet.location;
  const EventHeader& h = work.event.header;
  const RowMagnitudes& m = c.rowMagnitudes;
  TempResultRecord r;
  r.inSea = work.dataSet.zones.inSea;
  r.latitude = loc.latitude;
  r.latitudeErrH = loc.latErrorKm;
  r.longitude = loc.longitude;
  r.longitudeErrH = loc.lonErrorKm;
  r.depth = loc.depth;
  r.depthErrH = loc.depthError;
  r.locationTypeCode = std::string(1, c.texts.depthCodeLetter);
  r.magnitude = c.magnitudes.magnitudeUsed;
  r.magnitudeErrH = c.magnitudes.magnitudeUsedError;
  r.magnitudeTypeCode = std::string(1, c.magnitudes.magnitudeCode);
  r.locality = h.locality;
  r.usedPointCount = work.dataSet.points.count;
  r.azimuthPointCount = c.azimuth.azimuthDataCount;
  r.bootstrapSamples = run.bootstrapSamples;
  // The azimuth is not among the arguments of capResultValues, so it is capped here, in the record
  // alone; the cell in the result chain keeps its value.
  r.azimuth = c.azimuth.faultAzimuth > kMissing ? kMissing : c.azimuth.faultAzimuth;
  r.azimuthErr = c.azimuth.azimuthUncertainty;
  r.rayleighLevel = c.azimuth.rayleighCode;
  r.kuiperLevel = c.azimuth.kuiperCode;
  r.epicentralIntensity = loc.intensity;
  r.intensityErrH = loc.intensityError;
  r.maxIntensity = loc.maxIntensity;
  r.boxLength = c.faultLength;
  r.boxWidth = c.faultWidth;
  r.ellipseConfidence = run.ellipseConfidence;
  // Nine axis values, the eccentricity and the five values of the 2D ellipse make 9 + 1 + 5 = 15
  // numbers, which fill the group 15(1x,f8.3) of format 5 in this order.
  r.ellipsoid = ellipsoidTriples(loc.ellipsoidAxis, loc.ellipsoidAzimuth, loc.ellipsoidPlunge);
  r.ellipsoidEccentricity = loc.ellipsoidEccentricity;
  r.ellipse2D = {loc.ellipseMajor, loc.ellipseMajorAzimuth, loc.ellipseMinor, loc.ellipseMinorAzimuth,
                 loc.ellipseEccentricity};
  r.attenuation = {loc.attenuationA, loc.attenuationAError, loc.attenuationB, loc.attenuationBError};
  // Estimate k, counted from 0, is at index 2k and its error at 2k + 1, so fromI0 (k = 1) is at 2
  // and 3. errorRecord lists the spreads of the same eight estimates in the same order, one value
  // each; change both lists together.
  r.magnitudeEstimates = {m.radii,    m.radiiError,    m.fromI0,      m.fromI0Error,
                          m.dataMean, m.dataMeanStd,   m.dataTrimmed, m.dataTrimmedStd,
                          m.ie,       m.ieUncertainty, m.atn,         m.atnError,
                          m.atn2,     m.atn2Error,     m.spare,       m.spareError};
  r.headerMagnitude = h.magnitude;
  r.headerMagnitudeError = h.magnitudeError;
  r.headerMagnitudeType = h.magnitudeType;
  r.secondMagnitude = h.magnitude2;
  r.secondMagnitudeError = h.magnitude2Error;
  r.secondMagnitudeType = h.magnitude2Type;
  r.boxDip = c.azimuth.boxDip;
  return r;
}

// Fills the 31 fields of format 6: 8 single spreads, 9 + 1 + 5 = 15 ellipse values and 8 magnitude
// spreads. Only a normal block carries this record.
TempErrorRecord errorRecord(const ProcessWork& work) {
  const ResultChainState& c = work.chain;
  const SpreadCells& s = c.spreads;
  const BootstrapEllipses& e = c.bootstrapEllipses;
  const RowMagnitudes& m = c.rowMagnitudes;
  TempErrorRecord r;
  r.latitudeBst = s.latitude;
  r.longitudeBst = s.longitude;
  r.depthBst = s.depth;
  r.magnitudeBst = s.magnitude;
  r.azimuthBst = s.azimuth;
  r.intensityBst = s.intensity;
  r.lengthBst = s.faultLength;
  r.widthBst = s.faultWidth;
  // Turns the three parallel arrays into one triple per axis, the layout the result record uses
  // for its ellipsoid: i = 1 fills elements 3, 4 and 5 with axis, azimuth and plunge of the second
  // axis.
  for (std::size_t i = 0; i < 3; ++i) {
    r.ellipsoidBst[3 * i] = e.hypo.axis[i];
    r.ellipsoidBst[3 * i + 1] = e.hypo.azimuth[i];
    r.ellipsoidBst[3 * i + 2] = e.hypo.plunge[i];
  }
  r.ellipsoidEccentricityBst = e.hypo.eccentricity;
  r.ellipse2DBst = {e.epiAxisMajor, e.epiAzimuthMajor, e.epiAxisMinor, e.epiAzimuthMinor, e.epiEccentricity};
  r.magnitudeEstimatesBst = {m.radiiBst, m.fromI0Bst, m.dataMeanBst, m.dataTrimmedBst,
                             m.ieBst,    m.atnBst,    m.atn2Bst,     m.spareBst};
  return r;
}

}  // namespace

// Stores the unit in the result chain, where writeTempResultBlock picks it up, so this must run
// before a block is written. A positive unit number in the run context wins over the built-in
// constant. When neither branch applies, the unit keeps the value it had.
void chooseTempResultUnit(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const ResultFileUnits& files = ctx.resultUnits;
  int& unit = work.chain.tempResultUnit;
  if (normalOutput(work.pass, run)) {
    unit = files.tempResultUnit > 0 ? files.tempResultUnit : kTempResultUnit;
  } else if (run.bootstrapEnabled && run.bootstrapActive && run.secondaryBootstrap) {
    unit = files.tempBootstrapUnit > 0 ? files.tempBootstrapUnit : kTempBootstrapUnit;
  }
}

// Works on the cells themselves, which resultRecord and errorRecord read later, so it has to run
// before writeTempResultBlock for the limits to show in the file.
void capResultValues(RunContext& ctx, ProcessWork& work) {
  ResultChainState& c = work.chain;
  LocationCells& loc = work.dataSet.location;
  LIMITSUPN(loc.latErrorKm, loc.lonErrorKm, loc.depthError, c.azimuth.azimuthUncertainty, c.faultLength,
            c.faultWidth, loc.ellipsoidAxis[0], loc.ellipsoidAzimuth[0], loc.ellipsoidPlunge[0],
            loc.ellipsoidAxis[1], loc.ellipsoidAzimuth[1], loc.ellipsoidPlunge[1], loc.ellipsoidAxis[2],
            loc.ellipsoidAzimuth[2], loc.ellipsoidPlunge[2], loc.ellipsoidEccentricity, loc.ellipseMajor,
            loc.ellipseMajorAzimuth, loc.ellipseMinor, loc.ellipseMinorAzimuth, loc.ellipseEccentricity,
            loc.attenuationA, loc.attenuationAError, loc.attenuationB, loc.attenuationBError);
  // The spreads and bootstrap ellipses go only into the error record, which a bootstrap sample
  // does not write, so a sample needs just the first group.
  if (!normalOutput(work.pass, ctx.params)) return;
  SpreadCells& s = c.spreads;
  ErrorEllipsoid& h = c.bootstrapEllipses.hypo;
  BootstrapEllipses& e = c.bootstrapEllipses;
  LIMITSUPB(s.latitude, s.longitude, s.depth, s.azimuth, s.faultLength, s.faultWidth, h.axis[0], h.azimuth[0],
            h.plunge[0], h.axis[1], h.azimuth[1], h.plunge[1], h.axis[2], h.azimuth[2], h.plunge[2],
            h.eccentricity, e.epiAxisMajor, e.epiAzimuthMajor, e.epiAxisMinor, e.epiAzimuthMinor,
            e.epiEccentricity);
}

// Writes one block to the unit set by chooseTempResultUnit. The lines carry no mark of their kind,
// so a reader can tell them apart only by their order, and any change here must be matched where
// the block is read. A normal block has 10 lines plus one per point, so 12 points give 22 lines; a
// bootstrap sample has 7.
void writeTempResultBlock(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const bool normal = normalOutput(work.pass, run);
  const TempRecordParsers& p = work.chain.tempParsers;
  FileUnits& units = ctx.units;
  const int unit = work.chain.tempResultUnit;
  units.writeLine(unit, writeTempHeaderRecord(p, headerRecord(ctx, work)));
  units.writeLine(unit, writeTempIdRecord(p, idRecord(ctx, work)));
  units.writeLine(unit, writeTempResultRecord(p, resultRecord(ctx, work)));
  if (normal) units.writeLine(unit, writeTempErrorRecord(p, errorRecord(work)));
  TempBoxRecord box;
  box.latitude = work.chain.azimuth.corners.latitude;
  box.longitude = work.chain.azimuth.corners.longitude;
  units.writeLine(unit, writeTempBoxRecord(p, box));
  TempFlagRecord1 flags;
  flags.noAzimuth = work.dataSet.circleFlag;
  flags.noEpicentre = work.dataSet.epicentreMissing;
  flags.finalPass = work.pass.finalPass;
  flags.bootstrapEnabled = run.bootstrapEnabled;
  flags.bootstrapActive = run.bootstrapActive;
  flags.samplesRunning = work.pass.samplesRunning;
  flags.bootstrapSkipped = work.pass.bootstrapSkipped;
  units.writeLine(unit, writeTempFlagRecord1(p, flags));
  if (normal) units.writeLine(unit, writeTempFlagSwitches(p, run.mapinfoSwitches));
  units.writeLine(unit, writeTempFlagSwitches(p, run.bootstrapMapinfoSwitches));
  if (normal) units.writeLine(unit, writeTempFlagSwitches(p, run.gmtSwitches));
  units.writeLine(unit, writeTempFlagSwitches(p, run.bootstrapGmtSwitches));
  if (!normal) return;
  const DataPoints& points = work.dataSet.points;
  // Points are written in data set order, and with a count of zero the block ends after the flag
  // lines.
  for (std::size_t i = 0; i < static_cast<std::size_t>(points.count); ++i) {
    TempMdpRecord mdp;
    mdp.latitude = points.latitude[i];
    mdp.longitude = points.longitude[i];
    mdp.intensity = points.intensity[i];
    mdp.name = points.locality[i];
    units.writeLine(unit, writeTempMdpRecord(p, mdp));
  }
}

}  // namespace quelt
