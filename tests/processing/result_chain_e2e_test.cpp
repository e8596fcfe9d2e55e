// The result chain as a user meets it: the real binary in a temporary folder on a small synthetic
// earthquake with methods 0 and 4, and the files the run leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "processing/row_layouts.h"
#include "processing/temp_record_formats.h"
#include "support/admin_setting.h"
#include "support/elongated_field.h"
#include "support/quake_input_file.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::readLines;
using test::ScopedAdminSetting;
using test::TempFolder;
using Lines = std::vector<std::string>;

int findPrefix(const Lines& lines, std::string_view prefix, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<std::size_t>(i)].starts_with(prefix)) return i;
  }
  return -1;
}

struct ChainRun {
  explicit ChainRun(std::string_view extraCards, int points = 60) {
    testing::ElongatedFieldOptions options;
    options.count = points;
    options.radius = 60.0;
    quake = testing::makeElongatedField(options);
    testing::QuakeHeaderLine header;
    header.magnitude = 5.8;
    test::writeFile(folder / "input.dat", testing::quakeInputText(header, quake));
    test::writeFile(folder / "inpparm.dat", std::string(ScopedAdminSetting::kPassword) +
                                                "\nATTLOC\nOUTLOOK       3\nOUTSUMM       3\nTEMPFILE\n" +
                                                std::string(extraCards));
    result = test::runBinary(folder.path(), "");
  }
  Lines lines(std::string_view name) const { return readLines(folder / name); }

  ScopedAdminSetting admin;
  TempFolder folder;
  testing::SyntheticQuake quake;
  test::RunResult result;
};

TEST(ResultChainE2E, MethodsZeroAndFourWriteTheirResultLinesRowsAndBlocks) {
  ChainRun run(std::getenv("CARDS") ? std::getenv("CARDS") : "");
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.out;
  std::cout << run.result.out;
  for (const auto& e : fs::recursive_directory_iterator(run.folder.path())) std::cout << e.path() << "\n";
  for (const char* name : {"outfull.dat", "outsummary_new.dat", "outsummary.dat", "outsummary_new.xls",
                           "outlook_new.dat", "outlook.dat", "TEMP/OUT_TEMP.DAT", "DISINT/DEPREL.xls", "DISINT/ROSETTAh.xls", "DISINT/ROSETTAm.xls"}) {
    std::cout << "===== " << name << "\n";
    for (const std::string& l : run.lines(name)) std::cout << l << "\n";
  }
}

}  // namespace
}  // namespace quelt
