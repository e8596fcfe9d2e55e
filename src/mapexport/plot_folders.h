#pragma once
// PlotFolders: the folders of the MAPINFO\ and GMT\ output trees, relative to outputPath, each a
// 200-character text ending in '\' with its trimmed length (set and created by the export driver,
// read by the writers; the bootstrap page writer reads the two GMT per-earthquake folders).
//
// ExportNames: the name pieces that the export driver and its writers hand each other: prefix 1
// (the result prefix "F_" or "Bootstrap_"), prefix 2 (the object prefix), prefix 3 (the error
// prefix: "---" for none, "err_", "erh_" or "bst_"), the method tag ("m", the method digit, "_")
// and the error kind (0 none, 1 covariance errors, 2 bootstrap spreads).

#include <array>
#include <string_view>

#include "platform/fixed_text.h"
#include "run/output_folders.h"

namespace quelt {

enum PlotFolder : int {
  kMapinfoSummaryFolder = 0,              // 1 "MAPINFO\SUMMARY\"
  kGmtSummaryFolder = 1,                  // 2 "GMT\SUMMARY\"
  kMapinfoSummaryBootstrapFolder = 2,     // 3 "MAPINFO\SUMMARY\BOOTSTRAP\"
  kGmtSummaryBootstrapFolder = 3,         // 4 "GMT\SUMMARY\BOOTSTRAP\"
  kMapinfoIndividualFolder = 4,           // 5 "MAPINFO\INDIVIDUAL\"
  kGmtIndividualFolder = 5,               // 6 "GMT\INDIVIDUAL\"
  kMapinfoIndividualBootstrapFolder = 6,  // 7 "MAPINFO\INDIVIDUAL\BOOTSTRAP\"
  kGmtIndividualBootstrapFolder = 7,      // 8 "GMT\INDIVIDUAL\BOOTSTRAP\"
};

// Prefix 3 of the names of method m's figures and summary families: none ("---"), that of the
// covariance errors ("err_" for method 0, "erh_" for methods 1 to 6) or that of the bootstrap
// spreads ("bst_").
enum class ErrorPrefix { none, fit, bootstrap };

constexpr std::string_view errorPrefixText(ErrorPrefix error, int m) {
  switch (error) {
    case ErrorPrefix::fit:
      return m == 0 ? "err_" : "erh_";
    case ErrorPrefix::bootstrap:
      return "bst_";
    case ErrorPrefix::none:
      break;
  }
  return "---";
}

inline constexpr std::array<std::string_view, 8> kPlotFolderTexts = {
    "MAPINFO\\SUMMARY\\",
    "GMT\\SUMMARY\\",
    "MAPINFO\\SUMMARY\\BOOTSTRAP\\",
    "GMT\\SUMMARY\\BOOTSTRAP\\",
    "MAPINFO\\INDIVIDUAL\\",
    "GMT\\INDIVIDUAL\\",
    "MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\",
    "GMT\\INDIVIDUAL\\BOOTSTRAP\\",
};

struct PlotFolders {
  std::array<FolderText, 8> folder;  // by PlotFolder
};

inline constexpr int kNamePrefixLength = 12;

struct ExportNames {
  FixedText<kNamePrefixLength> prefix1;  // result prefix
  FixedText<kNamePrefixLength> prefix2;  // object prefix
  FixedText<kNamePrefixLength> prefix3;  // error prefix
  FixedText<3> methodTag;                // "m0_" to "m6_"
  int errorKind = 0;
};

}  // namespace quelt
