#include "control/output_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_fixture.h"

namespace quelt {
namespace {

using test::RunFixture;

std::string inputFile(RunFixture& f) {
  return std::string(f.run().inputFileName.head(f.run().inputFileNameLength));
}

TEST(OutputTree, DefaultsGiveTheWorkingFolderTwiceOver) {
  RunFixture f;
  f.readCards("OUTPUT    1\n");
  settleOutputTree(f.ctx());
  EXPECT_EQ(inputFile(f), ".\\input.dat");
  EXPECT_EQ(f.run().outputPath.head(f.run().outputPathLength), ".\\.\\");
  EXPECT_EQ(f.run().outputPathLength, 4);
  EXPECT_EQ(f.folders().tempFolder.text.head(2), ".\\");
  EXPECT_EQ(f.folders().tempFolder.length, 0);
  EXPECT_EQ(f.folders().matlabFolder.length, 0);
  EXPECT_EQ(f.folders().resumeFolder.length, 0);
  EXPECT_NE(f.consoleText().find(" OUTPUT DIRECTORY: .\\\n"), std::string::npos);
  EXPECT_EQ(f.consoleText().find("WARNING INPUT FILE"), std::string::npos);
}

TEST(OutputTree, InputPathRules) {
  struct Case {
    const char* cards;
    const char* file;
    bool warning;
  };
  const Case cases[] = {
      {"FILE      C:\\q\\in.dat\nINPFOLDER DATA\n", "C:\\q\\in.dat", false},     // a drive: unchanged
      {"INPFOLDER E:\\DATA\n", "E:\\DATA\\input.dat", false},                    // input folder with a drive
      {"PATHCD    D:\\X\\\nINPFOLDER DATA\n", "D:\\X\\DATA\\input.dat", false},  // base path with a drive
      {"INPFOLDER DATA\\\n", "input.dat", true},                                 // no rule: the name stays
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.readCards(c.cards);
    settleOutputTree(f.ctx());
    EXPECT_EQ(inputFile(f), c.file) << c.cards;
    EXPECT_EQ(f.consoleText().find("WARNING INPUT FILE OR PATHCD OR INPUT DIRECTORY") != std::string::npos,
              c.warning)
        << c.cards;
  }
}

TEST(OutputTree, SubFoldersOfTheSwitchedOnOutputs) {
  RunFixture f;
  f.readCards("OUTFOLDER RUN1\nMATLAB\nRELDEP\nMONDRIAN\n");
  settleOutputTree(f.ctx());
  EXPECT_EQ(f.run().outputPath.head(f.run().outputPathLength), ".\\RUN1\\");
  for (const char* folder : {"RUN1/MATLAB", "RUN1/DISINT/INDIVIDUAL", "RUN1/FAULT/INDIVIDUAL"}) {
    EXPECT_TRUE(std::filesystem::is_directory(f.path(folder))) << folder;
  }
  EXPECT_EQ(f.folders().individualFolders[kDisintIndividualFolder].text.head(18), "DISINT\\INDIVIDUAL\\");
  EXPECT_FALSE(std::filesystem::exists(f.path("RUN1/PQ")));
  EXPECT_FALSE(std::filesystem::exists(f.path("RUN1/TEMP")));
}

}  // namespace
}  // namespace quelt
