#pragma once
// Test helpers of the estimator tests: a macroseismic field whose isoseismals are stretched along a
// known strike, and a temporary working folder with FileUnits to capture report lines.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_units.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt::testing {

struct ElongatedFieldOptions {
  double latitude = 43.0;     // epicentre, degrees
  double longitude = 13.0;
  double strike = 35.0;       // degrees clockwise from north
  double intensity = 9.0;     // epicentral intensity
  double aspect = 3.0;        // isoseismal length / width; 1 gives a circular field
  int count = 400;            // data points, uniform over a disc
  double radius = 80.0;       // km
  double depth = 10.0;        // km, of the decrement law
  double noise = 0.25;        // intensity noise before the rounding to half degrees
  std::uint64_t seed = 7;
};

// Points uniform over a disc; intensity = Ie - DIEX6(re, depth, 0.0085, 1.049) + noise, rounded to
// half degrees, with re = sqrt(u^2 + (aspect v)^2) from the along-strike (u) and across-strike
// (v) offsets in km. Points below intensity 2 are kept out.
SyntheticQuake makeElongatedField(const ElongatedFieldOptions& options);

// A temporary folder (removed at the end) with a FileUnits working in it.
class UnitsFolder {
 public:
  UnitsFolder();
  ~UnitsFolder();
  UnitsFolder(const UnitsFolder&) = delete;
  UnitsFolder& operator=(const UnitsFolder&) = delete;

  FileUnits& units() { return *units_; }
  const std::filesystem::path& path() const { return folder_.path(); }
  // The records of a unit written so far (the unit is closed first), or of a file of the folder.
  std::vector<std::string> linesOf(int unit);
  std::vector<std::string> fileLines(const std::filesystem::path& relative) const;

 private:
  test::TempFolder folder_;
  std::unique_ptr<FileUnits> units_;
};

}  // namespace quelt::testing
