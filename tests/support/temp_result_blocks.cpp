/*
 * Builds the records of a result block in memory from a short description of an earthquake, then
 * turns them into the text lines of a file. A final block comes first; a sample block is a changed
 * copy of one, so whatever is not replaced stays equal between them. Each kind of block has its
 * own line function, since the two differ in which records they hold and the order of lines is
 * fixed there. The line lists are joined into one text at the end.
 */
#include "support/temp_result_blocks.h"

#include <cmath>

#include "methods/box.h"
#include "platform/fortran_format.h"
#include "support/test_support.h"

namespace quelt::test {

// Locality and point count are worked out once and repeated in the header, id and result records,
// so that the three agree. Numeric fields for which the description has no value mostly get 999.0.
TempBlock makeFinalBlock(const QuakeSpec& q) {
  TempBlock b;
  const std::string locality = padded(q.locality, 40);
  const int points = static_cast<int>(q.points.size());

  TempHeaderRecord& h = b.header;
  h.eventNumber = q.eventNumber;
  h.year = q.year;
  h.month = q.month;
  h.day = q.day;
  h.hour = q.hour;
  h.minute = q.minute;
  h.locality = locality;
  h.magnitude = q.magnitude;
  h.usedPointCount = points;
  h.magnitudeError = 999.0;
  h.epicentralIntensity = 8.0;
  h.secondMagnitudeError = 999.0;
  h.macrLatitude = h.macrLongitude = 999.0;
  h.instLatitude = h.instLongitude = h.instDepth = 999.0;
  h.cntrValues.fill(999.0);
  h.referenceExtraValues.fill(999.0);

  TempIdRecord& id = b.id;
  id.eventNumber = q.eventNumber;
  // A final block carries the event number here too; makeSampleBlock puts the sample's number in
  // its place.
  id.sampleNumber = q.eventNumber;
  id.methodIndex = q.method;
  id.outputMethod = q.method;
  id.methodCode = "m" + std::to_string(q.method);
  id.lawCode = "S";
  id.year = q.year;
  id.month = q.month;
  id.day = q.day;
  id.hour = q.hour;
  id.minute = q.minute;
  id.locality = locality;
  id.usedPointCount = points;

  TempResultRecord& r = b.result;
  r.latitude = q.latitude;
  r.latitudeErrH = 999.0;
  r.longitude = q.longitude;
  r.longitudeErrH = 999.0;
  r.depth = q.depth;
  r.depthErrH = 999.0;
  r.magnitude = q.magnitude;
  r.magnitudeErrH = 999.0;
  r.locality = locality;
  r.usedPointCount = points;
  r.azimuthPointCount = points;
  r.bootstrapSamples = q.bootstrapSamples;
  r.azimuth = q.azimuth;
  r.azimuthErr = 999.0;
  r.rayleighLevel = " <0.01 ";
  r.kuiperLevel = " <0.01 ";
  r.epicentralIntensity = 8.0;
  r.intensityErrH = 999.0;
  r.maxIntensity = 8.5;
  r.boxLength = q.boxLength;
  r.boxWidth = q.boxWidth;
  r.ellipseConfidence = 0.95;
  r.ellipsoid.fill(999.0);
  r.ellipsoidEccentricity = 999.0;
  r.ellipse2D.fill(999.0);
  r.attenuation.fill(999.0);
  r.magnitudeEstimates.fill(999.0);
  r.headerMagnitude = q.magnitude;
  r.headerMagnitudeError = 999.0;
  r.secondMagnitudeError = 999.0;
  r.boxDip = q.boxDip;

  TempErrorRecord& e = b.error;
  e.latitudeBst = e.longitudeBst = e.depthBst = e.magnitudeBst = e.azimuthBst = 999.0;
  e.intensityBst = e.lengthBst = e.widthBst = 999.0;
  e.ellipsoidBst.fill(999.0);
  e.ellipsoidEccentricityBst = 999.0;
  e.ellipse2DBst.fill(999.0);
  e.magnitudeEstimatesBst.fill(999.0);

  // The corners come from the same centre, azimuth, dip and size as the result record, so the box
  // and the result describe one source.
  BoxCorners corners;
  BOX(q.latitude, q.longitude, q.azimuth, q.boxDip, q.boxLength, q.boxWidth, corners);
  for (int c = 0; c < 4; ++c) {
    // As processing writes them: rounded to the record's four decimals.
    b.box.latitude[c] = std::round(corners.latitude[c] * 1e4) / 1e4;
    // For example 13.12346 becomes 131234.6, then 131235, then 13.1235.
    b.box.longitude[c] = std::round(corners.longitude[c] * 1e4) / 1e4;
  }

  b.flags.noAzimuth = q.noAzimuth;
  b.flags.noEpicentre = q.noEpicentre;
  b.flags.finalPass = true;
  // Zero samples leave the bootstrap off in a final block; a sample block turns it on whatever the
  // count.
  b.flags.bootstrapEnabled = q.bootstrapSamples > 0;
  b.points = q.points;
  return b;
}

// Only the locality, sample number, position, flags and points change; depth, magnitude, azimuth
// and box size stay those of `final`.
TempBlock makeSampleBlock(const TempBlock& final, int sample, double shift) {
  TempBlock b = final;
  // 32 characters are what is left of the 40 after "B.", five digits and "_" (2 + 5 + 1 + 32).
  // Sample 7 is written right-aligned in its five columns, giving "B.    7_" before the label.
  std::string label(final.header.locality.substr(0, 32));
  std::string number = writeText(Format("(I5)"), sample);
  const std::string locality = padded("B." + number + "_" + label, 40);
  b.header.locality = locality;
  b.header.usedPointCount = final.header.usedPointCount;
  b.id.sampleNumber = sample;
  b.id.locality = locality;
  b.result.locality = locality;
  // Centre and corners move by the same number of degrees, so the box keeps its place around the
  // centre.
  b.result.latitude += shift;
  b.result.longitude += shift;
  for (int c = 0; c < 4; ++c) {
    b.box.latitude[c] += shift;
    b.box.longitude[c] += shift;
  }
  b.flags.finalPass = false;
  b.flags.bootstrapEnabled = true;
  b.flags.bootstrapActive = true;
  b.flags.samplesRunning = true;
  b.points.clear();
  return b;
}

// Ten fixed lines, then one for each data point; a block without points ends after the switches.
std::vector<std::string> finalBlockLines(const TempBlock& b) {
  const TempRecordParsers p;
  std::vector<std::string> lines = {
      writeTempHeaderRecord(p, b.header),
      writeTempIdRecord(p, b.id),
      writeTempResultRecord(p, b.result),
      writeTempErrorRecord(p, b.error),
      writeTempBoxRecord(p, b.box),
      writeTempFlagRecord1(p, b.flags),
      writeTempFlagSwitches(p, b.mapinfoSwitches),
      writeTempFlagSwitches(p, b.bootstrapMapinfoSwitches),
      writeTempFlagSwitches(p, b.gmtSwitches),
      writeTempFlagSwitches(p, b.bootstrapGmtSwitches),
  };
  for (const TempMdpRecord& point : b.points) lines.push_back(writeTempMdpRecord(p, point));
  // Records are written with their format trimmed to its last non-blank character; the lines keep
  // the blanks of their last text fields (the header's tail code), as the file holds them.
  return lines;
}

// Seven lines: the error record, the two switch lines not meant for the bootstrap and the data
// points are left out, so a change to the line order of finalBlockLines may be needed here as
// well.
std::vector<std::string> sampleBlockLines(const TempBlock& b) {
  const TempRecordParsers p;
  return {
      writeTempHeaderRecord(p, b.header),
      writeTempIdRecord(p, b.id),
      writeTempResultRecord(p, b.result),
      writeTempBoxRecord(p, b.box),
      writeTempFlagRecord1(p, b.flags),
      writeTempFlagSwitches(p, b.bootstrapMapinfoSwitches),
      writeTempFlagSwitches(p, b.bootstrapGmtSwitches),
  };
}

std::vector<std::string> generalRecordLines(double west, double east, double south, double north) {
  return {"***** GENERAL *****", writeText(Format("(4(1X,F9.4))"), west, east, south, north)};
}

// Each line gets a line end, the last one included, and the parts follow one another in the order
// given; an empty part adds nothing.
std::string fileText(const std::vector<std::vector<std::string>>& parts) {
  std::string text;
  for (const auto& part : parts) {
    for (const std::string& line : part) {
      text += line;
      text += '\n';
    }
  }
  return text;
}

}  // namespace quelt::test
