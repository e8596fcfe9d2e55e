#pragma once
// Test-support writer of the blocks of the temporary result files ("OUT_TEMP.DAT",
// "OUT_TEMP_BOOTSTRAP.DAT"), through the same record formats as event processing, so that the
// export can be fed without running the processing.

#include <array>
#include <string>
#include <vector>

#include "processing/temp_record_formats.h"

namespace quelt::test {

// One block: a final block has every record; a bootstrap sample block only header, id, result,
// box and flag lines 1, 3 and 5.
struct TempBlock {
  TempHeaderRecord header;
  TempIdRecord id;
  TempResultRecord result;
  TempErrorRecord error;
  TempBoxRecord box;
  TempFlagRecord1 flags;
  std::array<bool, 24> mapinfoSwitches{};
  std::array<bool, 16> bootstrapMapinfoSwitches{};
  std::array<bool, 24> gmtSwitches{};
  std::array<bool, 16> bootstrapGmtSwitches{};
  std::vector<TempMdpRecord> points;
};

// The earthquake of a block, with the values that usually matter to the export.
struct QuakeSpec {
  int eventNumber = 1;
  int method = 0;
  int year = 1905;
  int month = 3;
  int day = 12;
  int hour = 6;
  int minute = 52;
  std::string locality = "Old Mill (Upper)";
  double latitude = 43.5;
  double longitude = 12.25;
  double depth = 10.0;
  double magnitude = 5.5;
  double azimuth = 30.0;
  double boxLength = 24.0;
  double boxWidth = 12.0;
  double boxDip = 45.0;
  bool noAzimuth = false;
  bool noEpicentre = false;
  int bootstrapSamples = 0;
  // Intensity points: latitude, longitude, intensity, name.
  std::vector<TempMdpRecord> points;
};

// A final block of the earthquake: error values and ellipses missing (999.0), the box corners from
// BOX, finalPass set, every card switch off.
TempBlock makeFinalBlock(const QuakeSpec& quake);
// The block of bootstrap sample `sample` (locality "B." + sample number in 5 columns + "_" + the
// first 32 characters of the locality), with the final block's values moved by `shift` degrees.
TempBlock makeSampleBlock(const TempBlock& final, int sample, double shift = 0.0);

// The lines of a block: 10 + points for a final block, 7 for a sample block.
std::vector<std::string> finalBlockLines(const TempBlock& block);
std::vector<std::string> sampleBlockLines(const TempBlock& block);

// The GENERAL record and the map-extent line that the main program appends to "OUT_TEMP.DAT".
std::vector<std::string> generalRecordLines(double west, double east, double south, double north);

// Lines joined as a text file (a line end after each).
std::string fileText(const std::vector<std::vector<std::string>>& parts);

}  // namespace quelt::test
