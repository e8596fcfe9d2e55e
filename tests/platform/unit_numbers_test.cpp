// The table of unit numbers: one name per number, no fixed unit inside a family of per-method
// units, no unit number defined anywhere else in src/, and the numbers seen outside the program.
#include "platform/unit_numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "methods/sbew.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(QUELT_SOURCE_DIR) / "src";

// The names of the table and their values, as the header defines them (a value may be another
// name of the table).
std::map<std::string, int> tableEntries() {
  const std::string text = test::readFile(kSourceDir / "platform" / "unit_numbers.h");
  const std::regex entry(R"(inline constexpr int (k\w+) = (\w+);)");
  std::map<std::string, int> entries;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
    const std::string value = (*it)[2];
    entries[(*it)[1]] =
        std::isdigit(static_cast<unsigned char>(value[0])) ? std::stoi(value) : entries.at(value);
  }
  return entries;
}

bool isFamilyBase(const std::string& name) { return name.ends_with("UnitBase"); }

// A family: its base and the highest offset of its members (method 6, last word or kind).
struct Family {
  const char* name;
  int base;
  int lastOffset;
};
const std::vector<Family> kFamilies = {
    {"kSummaryMapinfoUnitBase", kSummaryMapinfoUnitBase, 6 + 10 * 29},
    {"kEventMapinfoUnitBase", kEventMapinfoUnitBase, 6 + 10 * 31},
    {"kSummaryMapinfoBootstrapUnitBase", kSummaryMapinfoBootstrapUnitBase, 6 + 10 * 29},
    {"kEventMapinfoBootstrapUnitBase", kEventMapinfoBootstrapUnitBase, 6 + 10 * 31},
    {"kSummaryGmtUnitBase", kSummaryGmtUnitBase, 6 + 10 * 25},
    {"kEventGmtUnitBase", kEventGmtUnitBase, 6 + 10 * 29},
    {"kSummaryGmtBootstrapUnitBase", kSummaryGmtBootstrapUnitBase, 6 + 10 * 25},
    {"kEventGmtBootstrapUnitBase", kEventGmtBootstrapUnitBase, 6 + 10 * 29},
    {"kResumeMethodTableUnitBase", kResumeMethodTableUnitBase, 6},
    {"kMasterBatchUnitBase", kMasterBatchUnitBase, 6 + 20 * 4},
    {"kRegionalMapBatchUnitBase", kRegionalMapBatchUnitBase, 6},
    {"kColouredBoxServiceUnitBase", kColouredBoxServiceUnitBase, 6},
    {"kAzimuthSummaryUnitBase", kAzimuthSummaryUnitBase, 6},
    {"kBootstrapBoxServiceUnitBase", kBootstrapBoxServiceUnitBase, 6},
};

TEST(UnitNumbers, EveryFixedUnitHasOneName) {
  const std::map<std::string, int> entries = tableEntries();
  ASSERT_GT(entries.size(), 60U);
  std::map<int, std::string> byNumber;
  for (const auto& [name, unit] : entries) {
    if (isFamilyBase(name)) continue;
    EXPECT_GT(unit, 0) << name;
    const auto [it, fresh] = byNumber.emplace(unit, name);
    EXPECT_TRUE(fresh) << "unit " << unit << " is both " << it->second << " and " << name;
  }
}

TEST(UnitNumbers, NoFixedUnitFallsInAFamilyOrFamiliesInEachOther) {
  const std::map<std::string, int> entries = tableEntries();
  for (const auto& [name, unit] : entries) {
    if (isFamilyBase(name)) {
      bool listed = false;
      for (const Family& f : kFamilies) listed = listed || (f.name == name && f.base == unit);
      EXPECT_TRUE(listed) << name << ": a family this test does not know";
      continue;
    }
    for (const Family& f : kFamilies) {
      // The legend batch is written and closed before any regional map batch opens.
      if (name == "kLegendBatchUnit" && f.base == kRegionalMapBatchUnitBase) continue;
      EXPECT_FALSE(unit >= f.base && unit <= f.base + f.lastOffset) << name << " in " << f.name;
    }
  }
  for (const Family& a : kFamilies) {
    for (const Family& b : kFamilies) {
      if (a.base < b.base) {
        EXPECT_LT(a.base + a.lastOffset, b.base) << a.name << " reaches " << b.name;
      }
    }
  }
}

// Every unit number of src/ comes from the table: no other file defines a unit constant.
TEST(UnitNumbers, NoUnitConstantOutsideTheTable) {
  const std::regex definition(R"(constexpr\s+int\s+k\w*Unit\w*\s*=\s*[0-9])");
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(kSourceDir)) {
    const fs::path& path = e.path();
    if (!e.is_regular_file() || path.filename() == "unit_numbers.h") continue;
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    const std::string text = test::readFile(path);
    EXPECT_FALSE(std::regex_search(text, definition)) << path;
  }
}

// The numbers that reach files, names and messages outside the program, each pinned to its value
// here (the other tests name the units from the table, so they follow a change): a change of one
// of these numbers changes what the user's files are called or what the run shows.
TEST(UnitNumbers, NumbersSeenOutsideKeepTheirValues) {
  struct Pinned {
    const char* name;
    int unit;
    int number;
    const char* seen;
  };
  const Pinned pinned[] = {
      // Files in the working folder named after their unit.
      {"kBewListingUnit", kBewListingUnit, 26, "the grid-search node listing \"fort.26\""},
      {"kExcludedListOrStatisticsUnit", kExcludedListOrStatisticsUnit, 44, "the NOMARE list \"fort.44\""},
      // The console line of READFILE on a record of "filetemp.txt" it cannot read names the unit.
      {"kExportScratchUnit", kExportScratchUnit, 129, "READFILE's console line, results"},
      {"kExportBootstrapScratchUnit", kExportBootstrapScratchUnit, 139, "READFILE's console line, samples"},
      // The unit words of the name routines (NAMENOTBM, NAMEYESBM, and the MapInfo and GMT batch
      // groups of NAMENOTBMAP ... NAMEYESBGMT), and the MATLAB tables.
      {"kOutfullUnit", kOutfullUnit, 4, "outfull.dat"},
      {"kOutfullBootstrapUnit", kOutfullBootstrapUnit, 64, "outfull_bootstrap.dat"},
      {"kEventCopyUnit", kEventCopyUnit, 1, "event copy, method 0"},
      {"kLaterEventCopyUnit", kLaterEventCopyUnit, 21, "event copy, methods 1 to 6"},
      {"kSampleUnit", kSampleUnit, 2, "bootstrap samples, method 0"},
      {"kLaterSampleUnit", kLaterSampleUnit, 22, "bootstrap samples, methods 1 to 6"},
      {"kOutlookNewUnit", kOutlookNewUnit, 3, "outlook_new.dat"},
      {"kOutsummaryNewUnit", kOutsummaryNewUnit, 7, "outsummary_new.dat"},
      {"kOutsummaryXlsUnit", kOutsummaryXlsUnit, 51, "outsummary_new.xls"},
      {"kOutlookNewBootstrapUnit", kOutlookNewBootstrapUnit, 66, "outlook_new_bootstrap.dat"},
      {"kOutsummaryNewBootstrapUnit", kOutsummaryNewBootstrapUnit, 67, "outsummary_new_bootstrap.dat"},
      {"kOutsummaryXlsBootstrapUnit", kOutsummaryXlsBootstrapUnit, 52, "outsummary_new_bootstrap.xls"},
      {"kSummaryMapinfoUnitBase", kSummaryMapinfoUnitBase, 3000, "summary MapInfo files"},
      {"kEventMapinfoUnitBase", kEventMapinfoUnitBase, 3300, "per-earthquake MapInfo files"},
      {"kSummaryMapinfoBootstrapUnitBase", kSummaryMapinfoBootstrapUnitBase, 4000, "the same, bootstrap"},
      {"kEventMapinfoBootstrapUnitBase", kEventMapinfoBootstrapUnitBase, 4300, "the same, bootstrap"},
      {"kSummaryGmtUnitBase", kSummaryGmtUnitBase, 1400, "summary GMT batch files"},
      {"kEventGmtUnitBase", kEventGmtUnitBase, 1700, "per-earthquake GMT batch files"},
      {"kSummaryGmtBootstrapUnitBase", kSummaryGmtBootstrapUnitBase, 2400, "the same, bootstrap"},
      {"kEventGmtBootstrapUnitBase", kEventGmtBootstrapUnitBase, 2700, "the same, bootstrap"},
      {"kMatlabBootstrapUnit", kMatlabBootstrapUnit, 70, "outsummary_new_MATLAB_bootstrap.dat"},
      {"kMatlabPqUnit", kMatlabPqUnit, 110, "MATLAB_PQ.DAT"},
      // The plot batches that stay open across earthquakes.
      {"kMasterBatchUnitBase", kMasterBatchUnitBase, 6110,
       "Resume_H_epi_mN.bat and the other master batches"},
      {"kRegionalMapBatchUnitBase", kRegionalMapBatchUnitBase, 6330, "Resume_Regional_mN_....bat"},
      {"kColouredBoxServiceUnitBase", kColouredBoxServiceUnitBase, 6350, "Service_colored_box_mN_....bat"},
      {"kAzimuthSummaryUnitBase", kAzimuthSummaryUnitBase, 6370, "outsummary_histogram_azimuth_mN.dat"},
      {"kBootstrapBoxServiceUnitBase", kBootstrapBoxServiceUnitBase, 6450, "Service_azi_bst_mN_....bat"},
  };
  for (const Pinned& p : pinned) EXPECT_EQ(p.unit, p.number) << p.name << ": " << p.seen;
  EXPECT_EQ(kBewListingName, "fort." + std::to_string(kBewListingUnit));
}

}  // namespace
}  // namespace quelt
