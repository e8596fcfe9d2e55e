/*
 * Turns the temporary records into single lines of text and back, under formats parsed once into
 * `TempRecordParsers`. The format texts are copied, measured, cut to the measured length and
 * parsed; each write function then has a read function that uses the same parser. Values meet the
 * format by position alone, so the argument lists of a write and its read have to change together
 * with the format text. Text is brought to a fixed width before it is written, and the reads hand
 * their status to the caller unchanged.
 */
#include "processing/temp_record_formats.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "platform/nameni.h"

namespace quelt {

namespace {

constexpr std::size_t kMaxFlags = 100;  // repeat count of the flag format

// A text field of exactly `width` characters: cut, or padded with blanks on the right.
std::string fit(const std::string& text, std::size_t width) {
  // The cut comes first, so the resize can only lengthen: "Mw" at width 4 gains two blanks, and an
  // empty text becomes all blanks, which keeps the values after it in their columns.
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

// A format here has to yield one record for its values. Where asserts are compiled out, the first
// record is returned and further ones are dropped; no record at all gives an empty string.
std::string oneLine(const std::vector<std::string>& records) {
  assert(records.size() == 1);
  return records.empty() ? std::string() : records.front();
}

// The records carry results as they were computed, NaN and infinities included, and are read
// back as they were written.
Format parsed(const TempRecordFormats& formats, const TempFormatLengths& lengths, int index) {
  // Only the measured head of the text reaches the parser, so a wrong length would cut the format
  // short or let in characters after its end.
  return Format(formats.text[index].head(lengths[index]), NonFiniteReads::accept);
}

}  // namespace

TempRecordFormats makeTempRecordFormats() {
  TempRecordFormats formats;
  for (int k = 0; k < kTempFormatCount; ++k) formats.text[k] = kTempRecordFormatTexts[k];
  return formats;
}

// Two ways of measuring, chosen by the index of the format: up to the extended header the last
// closing parenthesis decides, beyond it NAMENI does. Moving a format to the other side of that
// index changes how it is measured.
TempFormatLengths computeTempFormatLengths(const TempRecordFormats& formats) {
  TempFormatLengths lengths{};
  for (int k = 0; k < kTempFormatCount; ++k) {
    const std::string_view text = formats.text[k].view();
    if (k <= kTempExtendedHeaderFormat) {
      const std::size_t close = text.rfind(')');
      // The position counts from zero, so 1 makes it a count, and 2 more characters are taken
      // after the parenthesis: one found at position 9 gives 12. A text without a parenthesis gets
      // length 0.
      lengths[k] = close == std::string_view::npos ? 0 : static_cast<int>(close) + 1 + 2;
    } else {
      lengths[k] = NAMENI(text, kTempFormatTextLength, ' ');
    }
  }
  return lengths;
}

TempRecordParsers::TempRecordParsers(const TempRecordFormats& formats)
    : TempRecordParsers(formats, computeTempFormatLengths(formats)) {}

// The lengths have to be those of these very formats, as each text is cut by the length at its own
// index. The delegating constructor above ensures that by measuring the formats it was given.
TempRecordParsers::TempRecordParsers(const TempRecordFormats& formats, const TempFormatLengths& lengths)
    : header(parsed(formats, lengths, kTempHeaderFormat)),
      point(parsed(formats, lengths, kTempPointFormat)),
      extendedHeader(parsed(formats, lengths, kTempExtendedHeaderFormat)),
      id(parsed(formats, lengths, kTempIdFormat)),
      result(parsed(formats, lengths, kTempResultFormat)),
      error(parsed(formats, lengths, kTempErrorFormat)),
      box(parsed(formats, lengths, kTempBoxFormat)),
      flag(parsed(formats, lengths, kTempFlagFormat)),
      mdp(parsed(formats, lengths, kTempMdpFormat)) {}

// ----- writes -----

std::string writeTempHeaderRecord(const TempRecordParsers& p, const TempHeaderRecord& r) {
  // Written with `extendedHeader`, not `header`, and read back with the same one. The widths given
  // to `fit` belong to the layout: a longer locality loses what follows its 40th byte.
  return oneLine(
      writeRecords(p.extendedHeader, r.eventNumber, r.year, r.month, r.day, r.hour, r.minute, r.second,
                   fit(r.locality, 40), r.magnitude, r.usedPointCount, fit(r.tailText, 7), r.magnitudeError,
                   r.epicentralIntensity, fit(r.magnitudeType, 4), r.secondMagnitude, r.secondMagnitudeError,
                   fit(r.secondMagnitudeType, 4), r.macrLatitude, r.macrLongitude, fit(r.macrTag, 3),
                   r.instLatitude, r.instLongitude, r.instDepth, fit(r.instTag, 1), r.cntrValues,
                   r.referenceExtraValues, r.trailValues, fit(r.headerTailCode, 2)));
}

// The separators and the law code take one character each, so a longer text keeps just its first
// and an empty one becomes a blank.
std::string writeTempIdRecord(const TempRecordParsers& p, const TempIdRecord& r) {
  return oneLine(writeRecords(p.id, r.eventNumber, r.sampleNumber, r.methodIndex, r.outputMethod,
                              fit(r.methodCode, 2), fit(r.lawCode, 1), r.year, fit(r.dateSeparator1, 1),
                              r.month, fit(r.dateSeparator2, 1), r.day, r.hour, fit(r.timeSeparator, 1),
                              r.minute, fit(r.dateText, 19), fit(r.locality, 40), r.usedPointCount));
}

std::string writeTempResultRecord(const TempRecordParsers& p, const TempResultRecord& r) {
  // Numbers and short texts alternate here, so a value added in the middle moves every later one
  // to another field. The list in `readTempResultRecord` has to get it at the same place.
  return oneLine(writeRecords(
      p.result, r.inSea, r.latitude, r.latitudeErrH, r.longitude, r.longitudeErrH, r.depth, r.depthErrH,
      fit(r.locationTypeCode, 1), r.magnitude, r.magnitudeErrH, fit(r.magnitudeTypeCode, 1),
      fit(r.locality, 40), r.usedPointCount, r.azimuthPointCount, r.bootstrapSamples, r.azimuth,
      fit(r.plusMinus, 2), r.azimuthErr, fit(r.rayleighLevel, 7), fit(r.kuiperLevel, 7),
      r.epicentralIntensity, r.intensityErrH, r.maxIntensity, r.boxLength, r.boxWidth, r.ellipseConfidence,
      r.ellipsoid, r.ellipsoidEccentricity, r.ellipse2D, r.attenuation, r.magnitudeEstimates,
      r.headerMagnitude, r.headerMagnitudeError, fit(r.headerMagnitudeType, 4), r.secondMagnitude,
      r.secondMagnitudeError, fit(r.secondMagnitudeType, 4), r.boxDip));
}

std::string writeTempErrorRecord(const TempRecordParsers& p, const TempErrorRecord& r) {
  // No text goes into this record, hence no `fit`.
  return oneLine(writeRecords(p.error, r.latitudeBst, r.longitudeBst, r.depthBst, r.magnitudeBst,
                              r.azimuthBst, r.intensityBst, r.lengthBst, r.widthBst, r.ellipsoidBst,
                              r.ellipsoidEccentricityBst, r.ellipse2DBst, r.magnitudeEstimatesBst));
}

std::string writeTempBoxRecord(const TempRecordParsers& p, const TempBoxRecord& r) {
  // Four pairs, the latitude before the longitude in each, taken in index order 0 to 3.
  return oneLine(writeRecords(p.box, r.latitude[0], r.longitude[0], r.latitude[1], r.longitude[1],
                              r.latitude[2], r.longitude[2], r.latitude[3], r.longitude[3]));
}

std::string writeTempFlagRecord1(const TempRecordParsers& p, const TempFlagRecord1& r) {
  // Seven flags under the format that also serves the longer lists of switches; output ends when
  // the values run out, so the repeats left over add nothing.
  return oneLine(writeRecords(p.flag, r.noAzimuth, r.noEpicentre, r.finalPass, r.bootstrapEnabled,
                              r.bootstrapActive, r.samplesRunning, r.bootstrapSkipped));
}

// Takes at most `kMaxFlags` switches, as many as the format repeats. More would make the format
// start over on a new record, and `oneLine` keeps one record only.
std::string writeTempFlagSwitches(const TempRecordParsers& p, std::span<const bool> switches) {
  assert(switches.size() <= kMaxFlags);
  OutputItems items;
  // With asserts compiled out this limit still holds: of 120 switches the first 100 are written.
  const std::size_t n = std::min(switches.size(), kMaxFlags);
  for (std::size_t i = 0; i < n; ++i) items.add(switches[i]);
  return oneLine(items.write(p.flag));
}

std::string writeTempMdpRecord(const TempRecordParsers& p, const TempMdpRecord& r) {
  return oneLine(writeRecords(p.mdp, r.latitude, r.longitude, r.intensity, fit(r.name, 20)));
}

// ----- reads -----

ReadStatus readTempHeaderRecord(const TempRecordParsers& p, std::string_view line, TempHeaderRecord& r) {
  // The texts come from fields padded by `fit`, and nothing here takes the blanks off again.
  return readRecord(p.extendedHeader, line, r.eventNumber, r.year, r.month, r.day, r.hour, r.minute, r.second,
                    r.locality, r.magnitude, r.usedPointCount, r.tailText, r.magnitudeError,
                    r.epicentralIntensity, r.magnitudeType, r.secondMagnitude, r.secondMagnitudeError,
                    r.secondMagnitudeType, r.macrLatitude, r.macrLongitude, r.macrTag, r.instLatitude,
                    r.instLongitude, r.instDepth, r.instTag, r.cntrValues, r.referenceExtraValues,
                    r.trailValues, r.headerTailCode);
}

ReadStatus readTempIdRecord(const TempRecordParsers& p, std::string_view line, TempIdRecord& r) {
  // Same order as `writeTempIdRecord`, the separators included: they are read into the record like
  // any other value, not skipped.
  return readRecord(p.id, line, r.eventNumber, r.sampleNumber, r.methodIndex, r.outputMethod, r.methodCode,
                    r.lawCode, r.year, r.dateSeparator1, r.month, r.dateSeparator2, r.day, r.hour,
                    r.timeSeparator, r.minute, r.dateText, r.locality, r.usedPointCount);
}

ReadStatus readTempResultRecord(const TempRecordParsers& p, std::string_view line, TempResultRecord& r) {
  return readRecord(p.result, line, r.inSea, r.latitude, r.latitudeErrH, r.longitude, r.longitudeErrH,
                    r.depth, r.depthErrH, r.locationTypeCode, r.magnitude, r.magnitudeErrH,
                    r.magnitudeTypeCode, r.locality, r.usedPointCount, r.azimuthPointCount,
                    r.bootstrapSamples, r.azimuth, r.plusMinus, r.azimuthErr, r.rayleighLevel, r.kuiperLevel,
                    r.epicentralIntensity, r.intensityErrH, r.maxIntensity, r.boxLength, r.boxWidth,
                    r.ellipseConfidence, r.ellipsoid, r.ellipsoidEccentricity, r.ellipse2D, r.attenuation,
                    r.magnitudeEstimates, r.headerMagnitude, r.headerMagnitudeError, r.headerMagnitudeType,
                    r.secondMagnitude, r.secondMagnitudeError, r.secondMagnitudeType, r.boxDip);
}

ReadStatus readTempErrorRecord(const TempRecordParsers& p, std::string_view line, TempErrorRecord& r) {
  // The target `r` is the caller's and is not cleared first, so the status has to be looked at
  // before its values are used.
  return readRecord(p.error, line, r.latitudeBst, r.longitudeBst, r.depthBst, r.magnitudeBst, r.azimuthBst,
                    r.intensityBst, r.lengthBst, r.widthBst, r.ellipsoidBst, r.ellipsoidEccentricityBst,
                    r.ellipse2DBst, r.magnitudeEstimatesBst);
}

ReadStatus readTempBoxRecord(const TempRecordParsers& p, std::string_view line, TempBoxRecord& r) {
  return readRecord(p.box, line, r.latitude[0], r.longitude[0], r.latitude[1], r.longitude[1], r.latitude[2],
                    r.longitude[2], r.latitude[3], r.longitude[3]);
}

ReadStatus readTempFlagRecord1(const TempRecordParsers& p, std::string_view line, TempFlagRecord1& r) {
  return readRecord(p.flag, line, r.noAzimuth, r.noEpicentre, r.finalPass, r.bootstrapEnabled,
                    r.bootstrapActive, r.samplesRunning, r.bootstrapSkipped);
}

// The line holds flags but no count of them, so the caller has to bring a span of the size that
// was written.
ReadStatus readTempFlagSwitches(const TempRecordParsers& p, std::string_view line, std::span<bool> switches) {
  assert(switches.size() <= kMaxFlags);
  InputItems items;
  const std::size_t n = std::min(switches.size(), kMaxFlags);
  // The items refer to the caller's switches, which the read below fills; those past the limit get
  // no item and keep their values.
  for (std::size_t i = 0; i < n; ++i) items.add(switches[i]);
  return items.read(p.flag, line);
}

ReadStatus readTempMdpRecord(const TempRecordParsers& p, std::string_view line, TempMdpRecord& r) {
  // The name comes from a field of 20 characters, so a longer one that was written returns cut.
  return readRecord(p.mdp, line, r.latitude, r.longitude, r.intensity, r.name);
}

}  // namespace quelt
