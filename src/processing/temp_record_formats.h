#pragma once
// The records of the temporary result files "OUT_TEMP.DAT" and "OUT_TEMP_BOOTSTRAP.DAT": the nine
// record formats (TempRecordFormats) with their effective lengths (TempFormatLengths), one struct
// per record kind, and the functions that write a record as one line and read a line back.
//
// Event processing writes the blocks of these files and the export stage copies and reads them
// back; both go through the functions here, so the columns always agree. A block of a final data
// set is: header, id, result, error, box, flag lines 1 to 5, one data-point line per used point.
// A block of a bootstrap sample is: header, id, result, box, flag lines 1, 3 and 5.
//
// Text fields of the record structs are std::string values of exactly their field width,
// blank-padded (a read needs that width; a write pads or cuts to it). Reads follow the
// formatted-record module: when a field cannot be converted the read stops there, the fields
// before it hold their new values and the rest keep what they held.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/fortran_format.h"

namespace quelt {

inline constexpr int kTempFormatCount = 9;
inline constexpr int kTempFormatTextLength = 200;

// Positions in TempRecordFormats::text and TempFormatLengths: format k, as the comments below
// number the formats from 1, is [k - 1].
enum TempFormatIndex : int {
  kTempHeaderFormat = 0,          // 1: header of the event copy and the samples
  kTempPointFormat = 1,           // 2: data point of the event copy and the samples
  kTempExtendedHeaderFormat = 2,  // 3: header record of a block
  kTempIdFormat = 3,              // 4: id record
  kTempResultFormat = 4,          // 5: result record
  kTempErrorFormat = 5,           // 6: error record (bootstrap spreads)
  kTempBoxFormat = 6,             // 7: box corners
  kTempFlagFormat = 7,            // 8: flag lines
  kTempMdpFormat = 8,             // 9: data-point lines of a block
};

// The nine format texts as the files are written. Text 4 has one closing parenthesis more than it
// opens; the format ends at the parenthesis that closes the first one, so the extra one is ignored.
inline constexpr std::array<std::string_view, kTempFormatCount> kTempRecordFormatTexts = {
    "(i6,I4,5(I2),A40,F6.2,I4,A7,2(F6.2,F6.2,A4))",
    "(2(1x,f9.4),1x,f5.1,1x,a20)",
    "(i6,I4,5(I2),A40,F6.2,I4,A7,2(F6.2,F6.2,A4),2(1x,f9.4),1x,a3,2(1x,f9.4),1x,f8.3,1x,a1,6(1x,f8.3),"
    "6(1x,8x),6(1x,f8.3),2(1x,f8.3),1x,a2)",
    "(2(1x,i6.6),2(1x,i2),1x,a2,1x,a1,1x,i4,a1,i2.2,a1,i2.2,2x,i2.2,a1,i2.2,1x,a19,2x,a40,1x,i5))",
    "(2x,l1,1x,4(1x,f9.4),2(1x,f8.3),a1,2(1x,f6.2),a1,1x,a40,1x,i5,2x,i4,2x,i5,2x,f6.2,1x,a2,f6.2,1x,"
    "2(2x,a7),3(1x,f6.2),2(1x,f8.3),1x,f10.8,15(1x,f8.3),4(1x,f10.6),16(1x,f8.2),2(2(1x,f6.2),1x,a4),"
    "1x,f8.3)",
    "(2(1x,f9.4),1x,f8.3,3(1x,f6.2),2(1x,f8.3),15(1x,f8.3),8(1x,f6.2))",
    "(8(1x,f9.4))",
    "(100(1x,l1))",
    "(2(1x,f9.4),1x,f5.1,1x,a20)",
};

// The nine texts as 200-character blank-padded fields (fixed data of the run).
struct TempRecordFormats {
  std::array<FixedText<kTempFormatTextLength>, kTempFormatCount> text;
};
TempRecordFormats makeTempRecordFormats();

// Effective lengths: texts 1 to 3 the position of their last ')' plus 2, texts 4 to 9 their trimmed
// length (46, 29, 136, 92, 200, 65, 12, 12, 27 for the texts above).
using TempFormatLengths = std::array<int, kTempFormatCount>;
TempFormatLengths computeTempFormatLengths(const TempRecordFormats& formats);

// The formats parsed once, each from its first TempFormatLengths characters. Writers and readers
// of the temporary result files share one instance.
struct TempRecordParsers {
  explicit TempRecordParsers(const TempRecordFormats& formats = makeTempRecordFormats());
  TempRecordParsers(const TempRecordFormats& formats, const TempFormatLengths& lengths);
  Format header;          // format 1
  Format point;           // format 2
  Format extendedHeader;  // format 3
  Format id;              // format 4
  Format result;          // format 5
  Format error;           // format 6
  Format box;             // format 7
  Format flag;            // format 8
  Format mdp;             // format 9
};

// Header record of a block (format 3), 39 fields.
struct TempHeaderRecord {
  int eventNumber = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string locality = std::string(40, ' ');  // or the label of a bootstrap sample
  double magnitude = 0.0;                       // "MS"
  int usedPointCount = 0;                       // "NTOT"
  std::string tailText = std::string(7, ' ');   // seven-character tail of the event card
  double magnitudeError = 0.0;                  // "MS_ERH"
  double epicentralIntensity = 0.0;             // of the input header
  std::string magnitudeType = std::string(4, ' ');
  double secondMagnitude = 0.0;
  double secondMagnitudeError = 0.0;
  std::string secondMagnitudeType = std::string(4, ' ');
  double macrLatitude = 0.0;
  double macrLongitude = 0.0;
  std::string macrTag = std::string(3, ' ');
  double instLatitude = 0.0;
  double instLongitude = 0.0;
  double instDepth = 0.0;  // km
  std::string instTag = std::string(1, ' ');
  std::array<double, 6> cntrValues{};            // "Cntr" reference location first
  std::array<double, 6> referenceExtraValues{};  // six further values of the reference record
  std::array<double, 2> trailValues{};           // two values no card sets
  std::string headerTailCode = std::string(2, ' ');
};

// Id record (format 4), 17 fields.
struct TempIdRecord {
  int eventNumber = 0;
  int sampleNumber = 0;  // the bootstrap sample's number, or the event number in a final block
  int methodIndex = 0;   // method of the pass
  int outputMethod = 0;  // method as output ("MT")
  std::string methodCode = std::string(2, ' ');  // "m0" to "m6"
  std::string lawCode = std::string(1, ' ');     // "RLAW"
  int year = 0;
  std::string dateSeparator1 = "/";
  int month = 0;
  std::string dateSeparator2 = "/";
  int day = 0;
  int hour = 0;
  std::string timeSeparator = ":";
  int minute = 0;
  std::string dateText = std::string(19, ' ');
  std::string locality = std::string(40, ' ');
  int usedPointCount = 0;
};

// Result record (format 5), 68 fields.
struct TempResultRecord {
  bool inSea = false;
  double latitude = 0.0;       // "LAT", degrees
  double latitudeErrH = 0.0;   // "LAT_ERH", km
  double longitude = 0.0;      // "LON", degrees
  double longitudeErrH = 0.0;  // "LON_ERH", km
  double depth = 0.0;          // "DEPTH", km
  double depthErrH = 0.0;      // "DEP_ERH", km
  std::string locationTypeCode = std::string(1, ' ');
  double magnitude = 0.0;      // "ME"
  double magnitudeErrH = 0.0;  // "ME_ERH"
  std::string magnitudeTypeCode = std::string(1, ' ');
  std::string locality = std::string(40, ' ');
  int usedPointCount = 0;     // "NTOT"
  int azimuthPointCount = 0;  // "NAZ"
  int bootstrapSamples = 0;   // "NBSTR"
  double azimuth = 0.0;       // "AZIM", degrees
  std::string plusMinus = "+-";
  double azimuthErr = 0.0;  // "A_ERR"
  std::string rayleighLevel = std::string(7, ' ');
  std::string kuiperLevel = std::string(7, ' ');
  double epicentralIntensity = 0.0;   // "I0"
  double intensityErrH = 0.0;         // "I_ERH"
  double maxIntensity = 0.0;          // "IM"
  double boxLength = 0.0;             // "LENGTH", km
  double boxWidth = 0.0;              // "WIDTH", km
  double ellipseConfidence = 0.0;     // "CONF_LEVEL"
  std::array<double, 9> ellipsoid{};  // axis, azimuth, plunge of the largest, middle, smallest axis
  double ellipsoidEccentricity = 0.0;
  std::array<double, 5> ellipse2D{};    // major axis, its azimuth, minor axis, its azimuth, eccentricity
  std::array<double, 4> attenuation{};  // "AATT", "AATT_ERH", "BATT", "BATT_ERH"
  std::array<double, 16> magnitudeEstimates{};  // eight magnitudes, each value then error
  double headerMagnitude = 0.0;
  double headerMagnitudeError = 0.0;
  std::string headerMagnitudeType = std::string(4, ' ');
  double secondMagnitude = 0.0;
  double secondMagnitudeError = 0.0;
  std::string secondMagnitudeType = std::string(4, ' ');
  double boxDip = 0.0;  // degrees
};

// Error record (format 6), 31 fields: the bootstrap standard deviations.
struct TempErrorRecord {
  double latitudeBst = 0.0;  // km
  double longitudeBst = 0.0;
  double depthBst = 0.0;
  double magnitudeBst = 0.0;
  double azimuthBst = 0.0;
  double intensityBst = 0.0;
  double lengthBst = 0.0;
  double widthBst = 0.0;
  std::array<double, 9> ellipsoidBst{};
  double ellipsoidEccentricityBst = 0.0;
  std::array<double, 5> ellipse2DBst{};
  std::array<double, 8> magnitudeEstimatesBst{};
};

// Box record (format 7): corners 1 to 4, written latitude then longitude of each corner.
struct TempBoxRecord {
  std::array<double, 4> latitude{};
  std::array<double, 4> longitude{};
};

// First flag line (format 8), 7 logicals.
struct TempFlagRecord1 {
  bool noAzimuth = false;
  bool noEpicentre = false;
  bool finalPass = false;
  bool bootstrapEnabled = false;
  bool bootstrapActive = false;
  bool samplesRunning = false;
  bool bootstrapSkipped = false;
};

// Data-point line (format 9).
struct TempMdpRecord {
  double latitude = 0.0;
  double longitude = 0.0;
  double intensity = 0.0;
  std::string name = std::string(20, ' ');
};

// Each write returns the one line of the record; each read decodes one line.
std::string writeTempHeaderRecord(const TempRecordParsers& p, const TempHeaderRecord& r);
std::string writeTempIdRecord(const TempRecordParsers& p, const TempIdRecord& r);
std::string writeTempResultRecord(const TempRecordParsers& p, const TempResultRecord& r);
std::string writeTempErrorRecord(const TempRecordParsers& p, const TempErrorRecord& r);
std::string writeTempBoxRecord(const TempRecordParsers& p, const TempBoxRecord& r);
std::string writeTempFlagRecord1(const TempRecordParsers& p, const TempFlagRecord1& r);
// Flag lines 2 to 5: a switch set (24 or 16 logicals, at most 100).
std::string writeTempFlagSwitches(const TempRecordParsers& p, std::span<const bool> switches);
std::string writeTempMdpRecord(const TempRecordParsers& p, const TempMdpRecord& r);

ReadStatus readTempHeaderRecord(const TempRecordParsers& p, std::string_view line, TempHeaderRecord& r);
ReadStatus readTempIdRecord(const TempRecordParsers& p, std::string_view line, TempIdRecord& r);
ReadStatus readTempResultRecord(const TempRecordParsers& p, std::string_view line, TempResultRecord& r);
ReadStatus readTempErrorRecord(const TempRecordParsers& p, std::string_view line, TempErrorRecord& r);
ReadStatus readTempBoxRecord(const TempRecordParsers& p, std::string_view line, TempBoxRecord& r);
ReadStatus readTempFlagRecord1(const TempRecordParsers& p, std::string_view line, TempFlagRecord1& r);
ReadStatus readTempFlagSwitches(const TempRecordParsers& p, std::string_view line, std::span<bool> switches);
ReadStatus readTempMdpRecord(const TempRecordParsers& p, std::string_view line, TempMdpRecord& r);

// A read that transferred every field (a record shorter than its format reads as blanks, which is
// not a failure).
inline bool tempRecordRead(ReadStatus status) { return status != ReadStatus::error; }

}  // namespace quelt
