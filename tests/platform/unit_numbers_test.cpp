// The table of unit numbers: one name per number, no fixed unit inside a family of per-method
// units, and no unit number defined anywhere else in src/.
#include "platform/unit_numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quelt {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(QUELT_SOURCE_DIR) / "src";

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of the table and their values, as the header defines them (a value may be another
// name of the table).
std::map<std::string, int> tableEntries() {
  const std::string text = readText(kSourceDir / "platform" / "unit_numbers.h");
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
    const std::string text = readText(path);
    EXPECT_FALSE(std::regex_search(text, definition)) << path;
  }
}

}  // namespace
}  // namespace quelt
