#pragma once
// The per-method plot batches that stay open across earthquakes, and their unit numbers.
//
// MasterBatch: five per method (GMTRESUME opens them in the CARDS folder, the bootstrap page
// writer adds one "call" line per earthquake, HISTENDBAT ends and closes them), on
// kMasterBatchUnitBase + m + 20 * kind:
//   kind 0  epicentre histograms  "Resume_H_epi_mN.bat"
//   kind 1  azimuth histograms    "Resume_H_azi_mN.bat"
//   kind 2  magnitude histograms  "Resume_H_mag_mN.bat"
//   kind 3  depth histograms      "Resume_H_dep_mN.bat"
//   kind 4  density pages         "Cards_Earthquake_mN.bat"
// RegionalMapBatch: the regional summary map of a method ("Resume_Regional_mN_<stem>.bat",
//   kRegionalMapBatchUnitBase + m), opened with its head by GMTRESUMEGEN, one event block per
//   earthquake from the bootstrap page writer, ended and closed by RESGENENDBAT.
// ServiceBatch: two per method, opened (without head) by GMTRESUMEGEN when bootstrap is on and
//   never closed by the program: the coloured boxes ("Service_colored_box_mN_<stem>.bat",
//   kColouredBoxServiceUnitBase + m) and the bootstrap boxes ("Service_azi_bst_mN_<stem>.bat",
//   kBootstrapBoxServiceUnitBase + m).
// The azimuth summary file "outsummary_histogram_azimuth_mN.dat" (HISTOGRAM folder,
// kAzimuthSummaryUnitBase + m) is opened beside them.
//
// The export driver keeps the units in PlotUnits (plot_unit_words.h); the accessors below read
// them from there. Lines go to a batch with FileUnits::writeLine(batch.unit, ...).

#include <array>
#include <string_view>

#include "platform/unit_numbers.h"
#include "plotscripts/plot_unit_words.h"
#include "plotscripts/plot_units.h"

namespace quelt {

enum class MasterBatchKind : int {
  epicentreHistogram = 0,
  azimuthHistogram = 1,
  magnitudeHistogram = 2,
  depthHistogram = 3,
  densityPage = 4,
};

// Name pieces of the five master batches, in MasterBatchKind order.
struct MasterBatchName {
  std::string_view piece1;
  std::string_view piece2;
};
inline constexpr std::array<MasterBatchName, kMasterBatchCount> kMasterBatchNames = {{
    {"Resume_", "H_epi"},
    {"Resume_", "H_azi"},
    {"Resume_", "H_mag"},
    {"Resume_", "H_dep"},
    {"Cards_", "Earthquake"},
}};

// Fixed unit numbers of the plot files (method m from 0 to 6).
inline constexpr int masterBatchUnitOf(int method, MasterBatchKind kind) {
  return method + kMasterBatchUnitBase + 20 * static_cast<int>(kind);
}
inline constexpr int regionalMapBatchUnitOf(int method) { return method + kRegionalMapBatchUnitBase; }
inline constexpr int colouredBoxServiceUnitOf(int method) { return method + kColouredBoxServiceUnitBase; }
inline constexpr int bootstrapBoxServiceUnitOf(int method) { return method + kBootstrapBoxServiceUnitBase; }
inline constexpr int azimuthSummaryUnitOf(int method) { return method + kAzimuthSummaryUnitBase; }

struct MasterBatch {
  int unit = 0;
  MasterBatchKind kind = MasterBatchKind::epicentreHistogram;
};

struct RegionalMapBatch {
  int unit = 0;
};

enum class ServiceBatchKind : int { colouredBox = 0, bootstrapBox = 1 };

struct ServiceBatch {
  int unit = 0;
  ServiceBatchKind kind = ServiceBatchKind::colouredBox;
};

inline MasterBatch masterBatch(const PlotUnits& units, MasterBatchKind kind) {
  return {units[static_cast<std::size_t>(kMasterBatchWord + static_cast<int>(kind))], kind};
}
inline RegionalMapBatch regionalMapBatch(const PlotUnits& units) { return {units[kRegionalMapBatchWord]}; }
inline ServiceBatch serviceBatch(const PlotUnits& units, ServiceBatchKind kind) {
  return {units[kind == ServiceBatchKind::colouredBox ? kColouredBoxServiceWord : kBootstrapBoxServiceWord],
          kind};
}
inline int azimuthSummaryUnit(const PlotUnits& units) { return units[kAzimuthSummaryWord]; }

}  // namespace quelt
