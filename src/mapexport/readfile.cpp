/*
 * Decodes the lines of an earthquake block into the export's state. A decode function typically
 * fills a record from the current state, lets the parser overwrite the fields it reaches, and
 * copies the record back whatever the status. READFILE calls them in a fixed order, taking a
 * line's meaning from its position alone. Later records overwrite fields they share with earlier
 * ones, such as the used point count, which finally sets how many point lines are read. Bootstrap
 * blocks also add sample rows and ranges to the event; these run on from call to call, as nothing
 * here resets them.
 */
#include "mapexport/readfile.h"

#include <algorithm>
#include <string>

#include "mapexport/export_event.h"
#include "platform/console_io.h"
#include "platform/file_units.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {

// Copies a field of a record and its place in the export's state: into the record before the
// record is read (so that a field the read does not reach keeps the value it had), back after it.
struct FieldCopy {
  bool intoRecord;

  // The record is the first argument in both directions; only the flag decides which side is
  // written. One field list can therefore serve the load and the store, and the two cannot drift
  // apart.
  template <class RecordField, class StateField>
  void operator()(RecordField& record, StateField& state) const {
    if (intoRecord) {
      assign(record, state);
    } else {
      assign(state, record);
    }
  }

  template <class To, class From>
  static void assign(To& to, const From& from) {
    to = from;
  }
  // Chosen over the general form when a fixed-length text is loaded into a record's string; the
  // way back, string to fixed text, takes the general form.
  template <std::size_t N>
  static void assign(std::string& to, const FixedText<N>& from) {
    to = std::string(from.view());
  }
};

constexpr FieldCopy kIntoRecord{true};
constexpr FieldCopy kBackFromRecord{false};

// Cuts blanks only, not tabs. "ab  " has its last non-blank at 1 and gives the first 2 characters;
// an empty or all-blank line gives an empty view. The view points into the caller's text, so it
// must not outlive it.
std::string_view trimmedLine(std::string_view line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

bool readLine(FileUnits& units, int unit, std::string& line) {
  if (!units.readLine(unit, line)) return false;
  // A line of 1200 characters loses its last 200 here, so the parsers and the console report see
  // the same cut text; shorter lines are not padded.
  if (line.size() > kTempLineLength) line.resize(kTempLineLength);
  return true;
}

// The method tag shown is the one held at the time of the failure: for a bad header record that is
// still the tag from before this block, as the id record has not been read yet.
void report(Console& console, const BlockTargets& t, std::string_view errorText, int unit,
            std::string_view line) {
  console.list(" readfile method ", t.methodTag.view());
  console.list(errorText, unit, " -> record skipped! ");
  console.list(trimmedLine(line));
}

}  // namespace

// The fault-style code goes to the run parameters, the other fields to the event. To add a field,
// one line in this list is enough, since the same list runs before and after the parser.
ReadStatus decodeHeaderRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                              TempHeaderRecord& r) {
  auto fields = [&r, &e = t.event, &run = t.run](FieldCopy copy) {
    copy(r.year, e.eventYear);
    copy(r.month, e.eventMonth);
    copy(r.day, e.eventDay);
    copy(r.hour, e.eventHour);
    copy(r.minute, e.eventMinute);
    copy(r.locality, e.locality);
    copy(r.magnitude, e.headerMagnitude);
    copy(r.usedPointCount, e.usedPointCount);
    copy(r.magnitudeError, e.headerMagnitudeError);
    copy(r.magnitudeType, e.headerMagnitudeType);
    copy(r.secondMagnitude, e.secondMagnitude);
    copy(r.secondMagnitudeError, e.secondMagnitudeError);
    copy(r.secondMagnitudeType, e.secondMagnitudeType);
    copy(r.macrLatitude, e.macrLatitude);
    copy(r.macrLongitude, e.macrLongitude);
    copy(r.macrTag, e.macrTag);
    copy(r.instLatitude, e.instLatitude);
    copy(r.instLongitude, e.instLongitude);
    copy(r.instDepth, e.instDepth);
    copy(r.instTag, e.instTag);
    copy(r.cntrValues, e.cntrValues);
    copy(r.referenceExtraValues, e.referenceExtraValues);
    copy(r.headerTailCode, run.eventFaultStyle);
  };
  fields(kIntoRecord);
  const ReadStatus status = readTempHeaderRecord(p, line, r);
  fields(kBackFromRecord);
  return status;
}

ReadStatus decodeIdRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                          TempIdRecord& r) {
  auto fields = [&r, &e = t.event, &t](FieldCopy copy) {
    copy(r.eventNumber, e.eventNumber);
    copy(r.sampleNumber, e.sampleNumber);
    copy(r.methodIndex, e.methodIndex);
    copy(r.outputMethod, e.outputMethod);
    copy(r.lawCode, t.lawCode);
    copy(r.year, e.eventYear);
    copy(r.month, e.eventMonth);
    copy(r.day, e.eventDay);
    copy(r.hour, e.eventHour);
    copy(r.minute, e.eventMinute);
    copy(r.dateText, e.dateText);
    copy(r.locality, e.locality);
    copy(r.usedPointCount, e.usedPointCount);
  };
  // The record takes two characters of the three-character tag, "m0" of "m0_". The third is left
  // alone on the way back, so the separator survives the change of method.
  r.methodCode = std::string(t.methodTag.head(2));
  fields(kIntoRecord);
  const ReadStatus status = readTempIdRecord(p, line, r);
  // Done on failure too: a parser that stops before the method code hands back the two characters
  // loaded above. The code must still hold at least two characters here.
  t.methodTag[0] = r.methodCode[0];
  t.methodTag[1] = r.methodCode[1];
  fields(kBackFromRecord);
  return status;
}

// Reloads the used point count after the header and id records. If decoding stops before that
// field, the count from the earlier records stays in force. The sample count and the ellipse
// confidence replace the run's own values.
ReadStatus decodeResultRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                              TempResultRecord& r) {
  auto fields = [&r, &e = t.event, &run = t.run](FieldCopy copy) {
    copy(r.inSea, e.inSea);
    copy(r.latitude, e.latitude);
    copy(r.latitudeErrH, e.latitudeErrH);
    copy(r.longitude, e.longitude);
    copy(r.longitudeErrH, e.longitudeErrH);
    copy(r.depth, e.depth);
    copy(r.depthErrH, e.depthErrH);
    copy(r.locationTypeCode, e.locationTypeCode);
    copy(r.magnitude, e.magnitude);
    copy(r.magnitudeErrH, e.magnitudeErrH);
    copy(r.magnitudeTypeCode, e.magnitudeTypeCode);
    copy(r.locality, e.locality);
    copy(r.usedPointCount, e.usedPointCount);
    copy(r.azimuthPointCount, e.azimuthPointCount);
    copy(r.bootstrapSamples, run.bootstrapSamples);
    copy(r.azimuth, e.azimuth);
    copy(r.azimuthErr, e.azimuthErr);
    copy(r.rayleighLevel, e.rayleighLevel);
    copy(r.kuiperLevel, e.kuiperLevel);
    copy(r.epicentralIntensity, e.epicentralIntensity);
    copy(r.intensityErrH, e.intensityErrH);
    copy(r.maxIntensity, e.maxIntensity);
    copy(r.boxLength, e.boxLength);
    copy(r.boxWidth, e.boxWidth);
    copy(r.ellipseConfidence, run.ellipseConfidence);
    copy(r.ellipsoid, e.ellipsoid);
    copy(r.ellipsoidEccentricity, e.ellipsoidEccentricity);
    copy(r.ellipse2D, e.ellipse2D);
    copy(r.attenuation, e.attenuation);
    copy(r.magnitudeEstimates, e.magnitudeEstimates);
    copy(r.headerMagnitude, e.headerMagnitude);
    copy(r.headerMagnitudeError, e.headerMagnitudeError);
    copy(r.headerMagnitudeType, e.headerMagnitudeType);
    copy(r.secondMagnitude, e.secondMagnitude);
    copy(r.secondMagnitudeError, e.secondMagnitudeError);
    copy(r.secondMagnitudeType, e.secondMagnitudeType);
    copy(r.boxDip, e.boxDip);
  };
  fields(kIntoRecord);
  const ReadStatus status = readTempResultRecord(p, line, r);
  fields(kBackFromRecord);
  return status;
}

ReadStatus decodeErrorRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                             TempErrorRecord& r) {
  // The event can be bound as a TempErrorRecord, so whole-record assignment does the work of a
  // field list, and a field added to that type is carried both ways without a change here.
  TempErrorRecord& spreads = t.event;  // the event's error-record fields
  r = spreads;
  const ReadStatus status = readTempErrorRecord(p, line, r);
  spreads = r;
  return status;
}

// Sets only the event's current corners. Keeping a sample's corners is left to READFILE, because
// the block copy calls this function as well.
ReadStatus decodeBoxRecord(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                           TempBoxRecord& r) {
  auto fields = [&r, &e = t.event](FieldCopy copy) {
    copy(r.latitude, e.boxCornerLatitude);
    copy(r.longitude, e.boxCornerLongitude);
  };
  fields(kIntoRecord);
  const ReadStatus status = readTempBoxRecord(p, line, r);
  fields(kBackFromRecord);
  return status;
}

ReadStatus decodeFlagRecord1(const TempRecordParsers& p, std::string_view line, BlockTargets& t,
                             TempFlagRecord1& r) {
  auto fields = [&r, &e = t.event, &run = t.run](FieldCopy copy) {
    copy(r.noAzimuth, e.noAzimuth);
    copy(r.noEpicentre, e.noEpicentre);
    copy(r.finalPass, e.finalPass);
    copy(r.bootstrapEnabled, run.bootstrapEnabled);
    copy(r.bootstrapActive, run.bootstrapActive);
    copy(r.samplesRunning, e.samplesRunning);
    copy(r.bootstrapSkipped, e.bootstrapSkipped);
  };
  fields(kIntoRecord);
  const ReadStatus status = readTempFlagRecord1(p, line, r);
  fields(kBackFromRecord);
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
  const bool stored = point >= 1 && point <= kMaxExportPoints;
  // Point numbers start at 1, so point 1 uses index 0. For point 0 the index would wrap to a huge
  // value, but the list runs only when the point is in range. Out of range, the record is still
  // decoded for the caller, just not tied to the event.
  auto fields = [&r, &e = t.event, k = static_cast<std::size_t>(point - 1)](FieldCopy copy) {
    copy(r.latitude, e.pointLatitude[k]);
    copy(r.longitude, e.pointLongitude[k]);
    copy(r.intensity, e.pointIntensity[k]);
    copy(r.name, e.pointName[k]);
  };
  if (stored) fields(kIntoRecord);
  const ReadStatus status = readTempMdpRecord(p, line, r);
  if (stored) fields(kBackFromRecord);
  return status;
}

namespace {

void storeSampleValues(ExportEvent& e) {
  // Counted before the range test, so the ordinal goes on past the end of the tables. READFILE
  // calls this only when the result record was decoded, so a skipped record takes no row.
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

// Two separate tests rather than an else, so a range that starts with low above high gets both
// ends from its first value: 999 and -999 with value 12 become 12 and 12. A value that is not a
// number changes neither end.
void widen(double value, double& low, double& high) {
  if (value < low) low = value;
  if (value > high) high = value;
}

void storeSampleBox(ExportEvent& e) {
  // Rows here follow the sample number of the id record, not the running ordinal used for the
  // sample values.
  const bool stored = e.sampleNumber >= 1 && e.sampleNumber <= kMaxExportSamples;
  for (int c = 0; c < 4; ++c) {
    if (stored) {
      e.sampleBoxLatitude[e.sampleNumber - 1][c] = e.boxCornerLatitude[c];
      e.sampleBoxLongitude[e.sampleNumber - 1][c] = e.boxCornerLongitude[c];
    }
    // Outside the storage test, so samples without a row in the tables still widen the ranges.
    widen(e.boxCornerLatitude[c], e.boxLatitudeMin, e.boxLatitudeMax);
    widen(e.boxCornerLongitude[c], e.boxLongitudeMin, e.boxLongitudeMax);
  }
  // These three come from the result record, which must therefore be decoded before the box record
  // of the same block.
  widen(e.magnitude, e.magnitudeMin, e.magnitudeMax);
  widen(e.boxLength, e.lengthMin, e.lengthMax);
  widen(e.boxWidth, e.widthMin, e.widthMax);
}

}  // namespace

void READFILE(FileUnits& units, Console& console, const TempRecordParsers& p, int unit, bool bootstrapKind,
              bool& endOfScratch, BlockTargets& t) {
  std::string line;
  // The end flag is only ever set here, never cleared, so its starting value is the caller's
  // business. A block cut short leaves the event with the records read so far and older values for
  // the rest.
  auto next = [&]() {
    if (readLine(units, unit, line)) return true;
    endOfScratch = true;
    return false;
  };
  // Returns true when the record could not be decoded. Callers that ignore the result simply go
  // on: the line is already consumed, so the next read still meets the next record.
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
  // The decode and its report come first in the condition, so they happen for both kinds of block;
  // only the storing depends on the kind.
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
  // Indexed directly by flag line number; entries 0 and 1 are fillers, as the loop starts at 2.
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
  // Taken only now, when the header, id and result records have all had their turn at the count. A
  // negative count gives no point lines.
  const int points = std::max(t.event.usedPointCount, 0);
  // Runs to the full count even past the table size, because unread point lines would be taken for
  // the header of the next block.
  for (int i = 1; i <= points; ++i) {
    if (!next()) return;
    TempMdpRecord mdp;
    failed(decodeMdpRecord(p, line, t, i, mdp), " error 122 input file :");
  }
}

}  // namespace quelt
