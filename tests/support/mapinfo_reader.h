#pragma once
// MapInfo MIF/MID pairs read by a real reader: GDAL's ogrinfo (Debian package gdal-bin, which
// scripts/setup installs), run on a pair as a GIS user would open it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quelt::test {

// The ogrinfo program found in PATH; empty when it is not installed.
std::optional<std::filesystem::path> ogrinfoProgram();

struct OgrReading {
  int exitStatus = -1;
  int features = 0;      // the features ogrinfo listed
  std::string messages;  // its ERROR and Warning lines
};

// Lists every feature of the pair (ogrinfo -ro -al -q).
OgrReading readWithOgrinfo(const std::filesystem::path& program, const std::filesystem::path& mif);

// The objects the program wrote into a MIF file (its Point, Line, Pline, Region, Roundrect, Rect,
// Ellipse, Arc, Text and None records after the "data" line).
int mifObjectCount(const std::filesystem::path& mif);

// Every MIF file under `folder`.
std::vector<std::filesystem::path> mifFilesUnder(const std::filesystem::path& folder);

}  // namespace quelt::test
