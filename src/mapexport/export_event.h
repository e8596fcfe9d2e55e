#pragma once
// ExportEvent: the values of one earthquake block of the temporary result files as the export
// read-back leaves them (READWRITEFILE and READFILE fill it; every MapInfo and GMT writer reads it).
// One instance lives in the export work area for the whole export; each block read writes over
// the fields of its records, so after an earthquake's bootstrap blocks the fields hold the last
// sample's values, except the error-record fields, which only final blocks carry.
//
// Units: latitudes, longitudes, azimuths and angles in degrees; depths, lengths, widths and error
// semi-axes in km. A result value is present when below 998; 999 is the missing value.

#include <array>

#include "platform/fixed_text.h"
#include "processing/temp_record_formats.h"

namespace quelt {

inline constexpr int kMaxExportPoints = 2500;   // intensity points of one block
inline constexpr int kMaxExportSamples = 5000;  // bootstrap samples of one earthquake

// The values of a block that describe the earthquake's solution: its identity, results, errors,
// bootstrap spreads and box. A sample block overwrites them with the sample's values, so the
// export keeps the final block's copy for the writers that draw the solution after the samples.
// The bootstrap spreads are the fields of the error record (final blocks), held as its base.
struct ExportSolution : TempErrorRecord {
  // --- Identity (header and id records) ---
  int eventNumber = 0;   // "ID"
  int sampleNumber = 0;  // number of the bootstrap sample; the event number in a final block
  int methodIndex = 0;   // method of the pass that wrote the block
  int outputMethod = 0;  // method as output ("MT")
  int eventYear = 0;
  int eventMonth = 0;
  int eventDay = 0;
  int eventHour = 0;
  int eventMinute = 0;
  FixedText<19> dateText;     // rewritten by the per-earthquake writers: "YYYY-MM-DD hh:mm,00"
  FixedText<40> locality;     // "LOCALITY"; "B." + sample number + "_" + locality in a sample block
  int usedPointCount = 0;     // "NTOT"
  int azimuthPointCount = 0;  // "NAZ"

  // --- Reference values of the header record ---
  double headerMagnitude = 0.0;  // "MS"
  double headerMagnitudeError = 0.0;
  FixedText<4> headerMagnitudeType;
  double secondMagnitude = 0.0;
  double secondMagnitudeError = 0.0;
  FixedText<4> secondMagnitudeType;
  double macrLatitude = 0.0;
  double macrLongitude = 0.0;
  FixedText<3> macrTag;
  double instLatitude = 0.0;
  double instLongitude = 0.0;
  double instDepth = 0.0;
  FixedText<1> instTag;
  std::array<double, 6> cntrValues{};
  std::array<double, 6> referenceExtraValues{};

  // --- Result record ---
  bool inSea = false;
  double latitude = 0.0;       // "LAT"
  double latitudeErrH = 0.0;   // "LAT_ERH"
  double longitude = 0.0;      // "LON"
  double longitudeErrH = 0.0;  // "LON_ERH"
  double depth = 0.0;          // "DEPTH"
  double depthErrH = 0.0;      // "DEP_ERH"
  FixedText<1> locationTypeCode;
  double magnitude = 0.0;      // "ME"
  double magnitudeErrH = 0.0;  // "ME_ERH"
  FixedText<1> magnitudeTypeCode;
  double azimuth = 0.0;     // "AZIM"
  double azimuthErr = 0.0;  // "A_ERR"
  FixedText<7> rayleighLevel;
  FixedText<7> kuiperLevel;
  double epicentralIntensity = 0.0;  // "I0"
  double intensityErrH = 0.0;        // "I_ERH"
  double maxIntensity = 0.0;         // "IM"
  double boxLength = 0.0;            // "LENGTH"
  double boxWidth = 0.0;             // "WIDTH"
  // Semi-axis, azimuth and plunge of the largest, middle and smallest axis of the error ellipsoid.
  std::array<double, 9> ellipsoid{};
  double ellipsoidEccentricity = 0.0;
  // Epicentral error ellipse: major semi-axis, its azimuth, minor semi-axis, its azimuth, eccentricity.
  std::array<double, 5> ellipse2D{};
  std::array<double, 4> attenuation{};          // "AATT", "AATT_ERH", "BATT", "BATT_ERH"
  std::array<double, 16> magnitudeEstimates{};  // eight further magnitudes, each value then error
  double boxDip = 0.0;

  // --- Box record: corners 1 to 4 (1 and 2 on one long side, 2 and 3 towards the azimuth) ---
  std::array<double, 4> boxCornerLatitude{};
  std::array<double, 4> boxCornerLongitude{};

  // --- First flag record ---
  bool noAzimuth = false;    // no usable azimuth, so no oriented box (circles are drawn instead)
  bool noEpicentre = false;  // no epicentre was computed
};

struct ExportEvent : ExportSolution {
  // Flags of the block last read.
  bool finalPass = false;
  bool samplesRunning = false;    // the block belongs to a bootstrap sample
  bool bootstrapSkipped = false;  // bootstrap skipped for too few data points

  // --- Intensity points (final blocks), point i is [i - 1] ---
  std::array<double, kMaxExportPoints> pointLatitude{};
  std::array<double, kMaxExportPoints> pointLongitude{};
  std::array<double, kMaxExportPoints> pointIntensity{};
  std::array<FixedText<20>, kMaxExportPoints> pointName;

  // --- Bootstrap tables (bootstrap blocks of one earthquake) ---
  int sampleOrdinal = 0;  // bootstrap blocks read so far for the earthquake; row k is [k - 1]
  std::array<double, kMaxExportSamples> sampleLatitude{};
  std::array<double, kMaxExportSamples> sampleLongitude{};
  std::array<double, kMaxExportSamples> sampleDepth{};
  std::array<double, kMaxExportSamples> sampleAzimuth{};
  std::array<double, kMaxExportSamples> sampleIntensity{};
  std::array<double, kMaxExportSamples> sampleMagnitude{};
  std::array<double, kMaxExportSamples> sampleLength{};
  std::array<double, kMaxExportSamples> sampleWidth{};
  // Box corners of sample n (row n - 1, by sampleNumber).
  std::array<std::array<double, 4>, kMaxExportSamples> sampleBoxLatitude{};
  std::array<std::array<double, 4>, kMaxExportSamples> sampleBoxLongitude{};
  // Ranges over the bootstrap blocks of the earthquake, preset by the export driver per turn.
  double boxLatitudeMin = 0.0;
  double boxLatitudeMax = 0.0;
  double boxLongitudeMin = 0.0;
  double boxLongitudeMax = 0.0;
  double magnitudeMin = 0.0;
  double magnitudeMax = 0.0;
  double lengthMin = 0.0;
  double lengthMax = 0.0;
  double widthMin = 0.0;
  double widthMax = 0.0;
};

// Presets the five ranges: every minimum to 1.0e9, every maximum to -1.0e9.
inline void presetSampleRanges(ExportEvent& event) {
  event.boxLatitudeMin = event.boxLongitudeMin = event.magnitudeMin = event.lengthMin = event.widthMin =
      1.0e9;
  event.boxLatitudeMax = event.boxLongitudeMax = event.magnitudeMax = event.lengthMax = event.widthMax =
      -1.0e9;
}

}  // namespace quelt
