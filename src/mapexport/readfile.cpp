#include "mapexport/readfile.h"

#include <algorithm>
#include <string>

#include "control/run_parameters.h"
#include "mapexport/export_event.h"
#include "platform/console_io.h"
#include "platform/file_units.h"

namespace quelt {

namespace {

template <std::size_t N>
std::string text(const FixedText<N>& field) {
  return std::string(field.view());
}

std::string_view trimmedLine(std::string_view line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

bool readLine(FileUnits& units, int unit, std::string& line) {
  if (!units.readLine(unit, line)) return false;
  if (line.size() > kTempLineLength) line.resize(kTempLineLength);
  return true;
}

void report(Console& console, const BlockTargets& t, std::string_view errorText, int unit,
            std::string_view line) {
  console.list(" readfile method ", t.methodTag.view());
  console.list(errorText, unit, " -> record skipped! ");
  console.list(trimmedLine(line));
}

}  // namespace

ReadStatus decodeHeaderRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                              TempHeaderRecord& r) {
  ExportEvent& e = t.event;
  r.year = e.eventYear;
  r.month = e.eventMonth;
  r.day = e.eventDay;
  r.hour = e.eventHour;
  r.minute = e.eventMinute;
  r.locality = text(e.locality);
  r.magnitude = e.headerMagnitude;
  r.usedPointCount = e.usedPointCount;
  r.magnitudeError = e.headerMagnitudeError;
  r.magnitudeType = text(e.headerMagnitudeType);
  r.secondMagnitude = e.secondMagnitude;
  r.secondMagnitudeError = e.secondMagnitudeError;
  r.secondMagnitudeType = text(e.secondMagnitudeType);
  r.macrLatitude = e.macrLatitude;
  r.macrLongitude = e.macrLongitude;
  r.macrTag = text(e.macrTag);
  r.instLatitude = e.instLatitude;
  r.instLongitude = e.instLongitude;
  r.instDepth = e.instDepth;
  r.instTag = text(e.instTag);
  r.cntrValues = e.cntrValues;
  r.referenceExtraValues = e.referenceExtraValues;
  r.headerTailCode = text(t.run.eventFaultStyle);
  const ReadStatus status = readTempHeaderRecord(p, line, r);
  e.eventYear = r.year;
  e.eventMonth = r.month;
  e.eventDay = r.day;
  e.eventHour = r.hour;
  e.eventMinute = r.minute;
  e.locality = r.locality;
  e.headerMagnitude = r.magnitude;
  e.usedPointCount = r.usedPointCount;
  e.headerMagnitudeError = r.magnitudeError;
  e.headerMagnitudeType = r.magnitudeType;
  e.secondMagnitude = r.secondMagnitude;
  e.secondMagnitudeError = r.secondMagnitudeError;
  e.secondMagnitudeType = r.secondMagnitudeType;
  e.macrLatitude = r.macrLatitude;
  e.macrLongitude = r.macrLongitude;
  e.macrTag = r.macrTag;
  e.instLatitude = r.instLatitude;
  e.instLongitude = r.instLongitude;
  e.instDepth = r.instDepth;
  e.instTag = r.instTag;
  e.cntrValues = r.cntrValues;
  e.referenceExtraValues = r.referenceExtraValues;
  t.run.eventFaultStyle = r.headerTailCode;
  return status;
}

ReadStatus decodeIdRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                          TempIdRecord& r) {
  ExportEvent& e = t.event;
  r.eventNumber = e.eventNumber;
  r.sampleNumber = e.sampleNumber;
  r.methodIndex = e.methodIndex;
  r.outputMethod = e.outputMethod;
  r.methodCode = std::string(t.methodTag.head(2));
  r.lawCode = text(t.lawCode);
  r.year = e.eventYear;
  r.month = e.eventMonth;
  r.day = e.eventDay;
  r.hour = e.eventHour;
  r.minute = e.eventMinute;
  r.dateText = text(e.dateText);
  r.locality = text(e.locality);
  r.usedPointCount = e.usedPointCount;
  const ReadStatus status = readTempIdRecord(p, line, r);
  e.eventNumber = r.eventNumber;
  e.sampleNumber = r.sampleNumber;
  e.methodIndex = r.methodIndex;
  e.outputMethod = r.outputMethod;
  t.methodTag[0] = r.methodCode[0];
  t.methodTag[1] = r.methodCode[1];
  t.lawCode = r.lawCode;
  e.eventYear = r.year;
  e.eventMonth = r.month;
  e.eventDay = r.day;
  e.eventHour = r.hour;
  e.eventMinute = r.minute;
  e.dateText = r.dateText;
  e.locality = r.locality;
  e.usedPointCount = r.usedPointCount;
  return status;
}

ReadStatus decodeResultRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                              TempResultRecord& r) {
  ExportEvent& e = t.event;
  RunParameters& run = t.run;
  r.inSea = e.inSea;
  r.latitude = e.latitude;
  r.latitudeErrH = e.latitudeErrH;
  r.longitude = e.longitude;
  r.longitudeErrH = e.longitudeErrH;
  r.depth = e.depth;
  r.depthErrH = e.depthErrH;
  r.locationTypeCode = text(e.locationTypeCode);
  r.magnitude = e.magnitude;
  r.magnitudeErrH = e.magnitudeErrH;
  r.magnitudeTypeCode = text(e.magnitudeTypeCode);
  r.locality = text(e.locality);
  r.usedPointCount = e.usedPointCount;
  r.azimuthPointCount = e.azimuthPointCount;
  r.bootstrapSamples = run.bootstrapSamples;
  r.azimuth = e.azimuth;
  r.azimuthErr = e.azimuthErr;
  r.rayleighLevel = text(e.rayleighLevel);
  r.kuiperLevel = text(e.kuiperLevel);
  r.epicentralIntensity = e.epicentralIntensity;
  r.intensityErrH = e.intensityErrH;
  r.maxIntensity = e.maxIntensity;
  r.boxLength = e.boxLength;
  r.boxWidth = e.boxWidth;
  r.ellipseConfidence = run.ellipseConfidence;
  r.ellipsoid = e.ellipsoid;
  r.ellipsoidEccentricity = e.ellipsoidEccentricity;
  r.ellipse2D = e.ellipse2D;
  r.attenuation = e.attenuation;
  r.magnitudeEstimates = e.magnitudeEstimates;
  r.headerMagnitude = e.headerMagnitude;
  r.headerMagnitudeError = e.headerMagnitudeError;
  r.headerMagnitudeType = text(e.headerMagnitudeType);
  r.secondMagnitude = e.secondMagnitude;
  r.secondMagnitudeError = e.secondMagnitudeError;
  r.secondMagnitudeType = text(e.secondMagnitudeType);
  r.boxDip = e.boxDip;
  const ReadStatus status = readTempResultRecord(p, line, r);
  e.inSea = r.inSea;
  e.latitude = r.latitude;
  e.latitudeErrH = r.latitudeErrH;
  e.longitude = r.longitude;
  e.longitudeErrH = r.longitudeErrH;
  e.depth = r.depth;
  e.depthErrH = r.depthErrH;
  e.locationTypeCode = r.locationTypeCode;
  e.magnitude = r.magnitude;
  e.magnitudeErrH = r.magnitudeErrH;
  e.magnitudeTypeCode = r.magnitudeTypeCode;
  e.locality = r.locality;
  e.usedPointCount = r.usedPointCount;
  e.azimuthPointCount = r.azimuthPointCount;
  run.bootstrapSamples = r.bootstrapSamples;
  e.azimuth = r.azimuth;
  e.azimuthErr = r.azimuthErr;
  e.rayleighLevel = r.rayleighLevel;
  e.kuiperLevel = r.kuiperLevel;
  e.epicentralIntensity = r.epicentralIntensity;
  e.intensityErrH = r.intensityErrH;
  e.maxIntensity = r.maxIntensity;
  e.boxLength = r.boxLength;
  e.boxWidth = r.boxWidth;
  run.ellipseConfidence = r.ellipseConfidence;
  e.ellipsoid = r.ellipsoid;
  e.ellipsoidEccentricity = r.ellipsoidEccentricity;
  e.ellipse2D = r.ellipse2D;
  e.attenuation = r.attenuation;
  e.magnitudeEstimates = r.magnitudeEstimates;
  e.headerMagnitude = r.headerMagnitude;
  e.headerMagnitudeError = r.headerMagnitudeError;
  e.headerMagnitudeType = r.headerMagnitudeType;
  e.secondMagnitude = r.secondMagnitude;
  e.secondMagnitudeError = r.secondMagnitudeError;
  e.secondMagnitudeType = r.secondMagnitudeType;
  e.boxDip = r.boxDip;
  return status;
}

ReadStatus decodeErrorRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                             TempErrorRecord& r) {
  TempErrorRecord& spreads = t.event;  // the event's error-record fields
  r = spreads;
  const ReadStatus status = readTempErrorRecord(p, line, r);
  spreads = r;
  return status;
}

ReadStatus decodeBoxRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                           TempBoxRecord& r) {
  r.latitude = t.event.boxCornerLatitude;
  r.longitude = t.event.boxCornerLongitude;
  const ReadStatus status = readTempBoxRecord(p, line, r);
  t.event.boxCornerLatitude = r.latitude;
  t.event.boxCornerLongitude = r.longitude;
  return status;
}

ReadStatus decodeFlagRecord1(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                             TempFlagRecord1& r) {
  ExportEvent& e = t.event;
  r = {e.noAzimuth,           e.noEpicentre,    e.finalPass,       t.run.bootstrapEnabled,
       t.run.bootstrapActive, e.samplesRunning, e.bootstrapSkipped};
  const ReadStatus status = readTempFlagRecord1(p, line, r);
  e.noAzimuth = r.noAzimuth;
  e.noEpicentre = r.noEpicentre;
  e.finalPass = r.finalPass;
  t.run.bootstrapEnabled = r.bootstrapEnabled;
  t.run.bootstrapActive = r.bootstrapActive;
  e.samplesRunning = r.samplesRunning;
  e.bootstrapSkipped = r.bootstrapSkipped;
  return status;
}

std::span<bool> switchSetOfFlagLine(RunParameters& run, int flagLine) {
  switch (flagLine) {
    case 2:
      return run.mapinfoSwitches;
    case 3:
      return run.bootstrapMapinfoSwitches;
    case 4:
      return run.gmtSwitches;
    default:
      return run.bootstrapGmtSwitches;
  }
}

ReadStatus decodeMdpRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t, int point,
                           TempMdpRecord& r) {
  ExportEvent& e = t.event;
  const bool stored = point >= 1 && point <= kMaxExportPoints;
  if (stored) {
    r.latitude = e.pointLatitude[point - 1];
    r.longitude = e.pointLongitude[point - 1];
    r.intensity = e.pointIntensity[point - 1];
    r.name = text(e.pointName[point - 1]);
  }
  const ReadStatus status = readTempMdpRecord(p, line, r);
  if (stored) {
    e.pointLatitude[point - 1] = r.latitude;
    e.pointLongitude[point - 1] = r.longitude;
    e.pointIntensity[point - 1] = r.intensity;
    e.pointName[point - 1] = r.name;
  }
  return status;
}

namespace {

void storeSampleValues(ExportEvent& e) {
  ++e.sampleOrdinal;
  if (e.sampleOrdinal < 1 || e.sampleOrdinal > kMaxExportSamples) return;
  const int row = e.sampleOrdinal - 1;
  e.sampleLatitude[row] = e.latitude;
  e.sampleLongitude[row] = e.longitude;
  e.sampleDepth[row] = e.depth;
  e.sampleAzimuth[row] = e.azimuth;
  e.sampleIntensity[row] = e.epicentralIntensity;
  e.sampleMagnitude[row] = e.magnitude;
  e.sampleLength[row] = e.boxLength;
  e.sampleWidth[row] = e.boxWidth;
}

void widen(double value, double& low, double& high) {
  if (value < low) low = value;
  if (value > high) high = value;
}

void storeSampleBox(ExportEvent& e) {
  const bool stored = e.sampleNumber >= 1 && e.sampleNumber <= kMaxExportSamples;
  for (int c = 0; c < 4; ++c) {
    if (stored) {
      e.sampleBoxLatitude[e.sampleNumber - 1][c] = e.boxCornerLatitude[c];
      e.sampleBoxLongitude[e.sampleNumber - 1][c] = e.boxCornerLongitude[c];
    }
    widen(e.boxCornerLatitude[c], e.boxLatitudeMin, e.boxLatitudeMax);
    widen(e.boxCornerLongitude[c], e.boxLongitudeMin, e.boxLongitudeMax);
  }
  widen(e.magnitude, e.magnitudeMin, e.magnitudeMax);
  widen(e.boxLength, e.lengthMin, e.lengthMax);
  widen(e.boxWidth, e.widthMin, e.widthMax);
}

}  // namespace

void READFILE(FileUnits& units, Console& console, const TempRecordParsers& p, int unit, bool bootstrapKind,
              bool& endOfScratch, BlockTargets& t) {
  std::string line;
  auto next = [&]() {
    if (readLine(units, unit, line)) return true;
    endOfScratch = true;
    return false;
  };
  auto failed = [&](ReadStatus status, std::string_view errorText) {
    if (tempRecordRead(status)) return false;
    report(console, t, errorText, unit, line);
    return true;
  };

  if (!next()) return;
  TempHeaderRecord header;
  failed(decodeHeaderRecord(p, line, t, header), " error 102 input file :");

  if (!next()) return;
  TempIdRecord id;
  failed(decodeIdRecord(p, line, t, id), " error 104 input file :");

  if (!next()) return;
  TempResultRecord result;
  if (!failed(decodeResultRecord(p, line, t, result), " error 106 input file :") && bootstrapKind) {
    storeSampleValues(t.event);
  }

  if (!bootstrapKind) {
    if (!next()) return;
    TempErrorRecord error;
    failed(decodeErrorRecord(p, line, t, error), " error 108 input file :");
  }

  if (!next()) return;
  TempBoxRecord box;
  if (!failed(decodeBoxRecord(p, line, t, box), " error 110 input file :") && bootstrapKind) {
    storeSampleBox(t.event);
  }

  if (!next()) return;
  TempFlagRecord1 flags;
  failed(decodeFlagRecord1(p, line, t, flags), " error 112 input file :");
  constexpr std::array<std::string_view, 6> kFlagErrors = {"",
                                                           "",
                                                           " error 114 input file :",
                                                           " error 116 input file :",
                                                           " error 118 input file :",
                                                           " error 120 input file :"};
  for (int flagLine = 2; flagLine <= 5; ++flagLine) {
    if (bootstrapKind && (flagLine == 2 || flagLine == 4)) continue;
    if (!next()) return;
    failed(readTempFlagSwitches(p, line, switchSetOfFlagLine(t.run, flagLine)), kFlagErrors[flagLine]);
  }

  if (bootstrapKind) return;
  const int points = std::max(t.event.usedPointCount, 0);
  for (int i = 1; i <= points; ++i) {
    if (!next()) return;
    TempMdpRecord mdp;
    failed(decodeMdpRecord(p, line, t, i, mdp), " error 122 input file :");
  }
}

}  // namespace quelt
