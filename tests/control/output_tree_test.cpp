#include "control/output_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"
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
  EXPECT_NE(f.consoleText().find(" OUTPUT DIRECTORY: .\n"), std::string::npos);
  EXPECT_EQ(f.consoleText().find("WARNING INPUT FILE"), std::string::npos);
}

TEST(OutputTree, InputPathRules) {
  struct Case {
    const char* cards;
    const char* file;
  };
  const Case cases[] = {
      {"FILE      C:\\q\\in.dat\nINPFOLDER DATA\n", "C:\\q\\in.dat"},     // a drive: unchanged
      {"INPFOLDER E:\\DATA\n", "E:\\DATA\\input.dat"},                    // input folder with a drive
      {"PATHCD    D:\\X\\\nINPFOLDER DATA\n", "D:\\X\\DATA\\input.dat"},  // base path with a drive
      {"INPFOLDER .\\DATA\\\n", ".\\DATA\\input.dat"},                    // from the working folder
      {"PATHCD    base\nINPFOLDER .\\DATA\n", ".\\DATA\\input.dat"},      // also with PATHCD
      // A relative input folder below PATHCD, as the output folder, and below the working folder
      // without it.
      {"INPFOLDER DATA\\\n", ".\\DATA\\input.dat"},
      {"PATHCD    base\nINPFOLDER inp\nFILE      data.dat\n", "base\\inp\\data.dat"},
      {"PATHCD    base\n", ".\\input.dat"},  // the default input folder is the working folder
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.readCards(c.cards);
    settleOutputTree(f.ctx());
    EXPECT_EQ(inputFile(f), c.file) << c.cards;
    EXPECT_EQ(f.consoleText().find("WARNING INPUT FILE OR PATHCD OR INPUT DIRECTORY"), std::string::npos)
        << c.cards;
  }
}

// The input file's path is held in 300 characters: one that would not fit whole is refused as a
// card error and the name stays as FILE gave it; one that fills the field is whole.
TEST(OutputTree, InputPathBeyondItsFieldIsRefusedNeverCut) {
  const std::string folder = ".\\" + std::string(147, 'i');  // 150 with its final '\'
  for (const std::size_t name : {150U, 151U}) {
    RunFixture f;
    const std::string file = std::string(name - 4, 'f') + ".dat";
    f.readCards("INPFOLDER " + folder + "\nFILE      " + file + "\n");
    ASSERT_EQ(f.run().Ierrmod, 0) << f.consoleText();
    settleOutputTree(f.ctx());
    if (name == 150U) {
      EXPECT_EQ(f.run().Ierrmod, 0) << f.consoleText();
      EXPECT_EQ(inputFile(f), folder + "\\" + file);
      continue;
    }
    EXPECT_EQ(f.run().Ierrmod, 1);
    EXPECT_NE(f.consoleText().find(" WARNING !\n INPFOLDER and FILE: the input file's path would have 301 "
                                   "characters, more than the 300 that hold it: refused\n"),
              std::string::npos)
        << f.consoleText();
    EXPECT_EQ(inputFile(f), file);
  }
}

// Absolute paths of this platform: the input rules take a leading '/' as they take a drive; the
// console shows the paths as the file system sees them; afterwards the paths hold the Windows form
// that the batch files get ('\' for the leading '/').
TEST(OutputTree, AbsolutePathsOfThisPlatform) {
  struct Case {
    std::string cards;
    std::string file;
  };
  RunFixture f;
  const std::string root = f.folder().path().string();  // an absolute folder that exists
  const std::string windows = "\\" + programPathText(root).substr(1);
  const Case cases[] = {
      {"FILE      /q/in.dat\nINPFOLDER DATA\n", "\\q\\in.dat"},                          // unchanged
      {"INPFOLDER /data/in\n", "\\data\\in\\input.dat"},                                 // input folder
      {"PATHCD    " + root + "/x\nINPFOLDER DATA\n", windows + "\\x\\DATA\\input.dat"},  // base path
  };
  for (const Case& c : cases) {
    RunFixture run;
    run.readCards(c.cards);
    settleOutputTree(run.ctx());
    EXPECT_EQ(inputFile(run), c.file) << c.cards;
    EXPECT_EQ(run.consoleText().find("WARNING INPUT FILE"), std::string::npos) << c.cards;
  }
  f.readCards("OUTFOLDER " + root + "/out/run1\n");
  settleOutputTree(f.ctx());
  EXPECT_EQ(f.run().outputPath.head(f.run().outputPathLength), windows + "\\out\\run1\\");
  EXPECT_EQ(f.run().basePath.head(f.run().basePathLength), windows + "\\out\\");
  for (const std::string& line :
       {" PATH  DIRECTORY : " + root + "/out/\n", std::string(" INPUT DIRECTORY : .\n"),
        std::string(" INPUT FILE      : input.dat\n"), std::string(" OUTPUT DIRECTORY: run1/\n")}) {
    EXPECT_NE(f.consoleText().find(line), std::string::npos) << line << f.consoleText();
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
