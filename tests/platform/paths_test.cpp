#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

TEST(Paths, HostPathMapsBackslashesAndTrimsTrailingBlanks) {
  struct Case {
    std::string program;
    std::string host;
  };
  const Case cases[] = {
      {".\\OUTPUT\\TEMP\\OUT_TEMP.DAT", "./OUTPUT/TEMP/OUT_TEMP.DAT"},
      {"RUN1\\   ", "RUN1/"},
      {"name with blank.dat  ", "name with blank.dat"},
      {"  lead", "  lead"},
      {"plain.dat", "plain.dat"},
      {"     ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(hostPath(c.program).string(), c.host) << '"' << c.program << '"';
}

// Paths typed with '/' separators, their absoluteness, and how the messages show paths.
TEST(Paths, TypedPathsAndTheirShownForm) {
  const struct {
    const char* typed;
    const char* program;
    bool absolute;
    const char* shown;
  } cases[] = {
      {"/data/run1", "/data\\run1", true, "/data/run1"},
      {"runs/set1/", "runs\\set1\\", false, "runs/set1/"},
      {"C:\\DATA\\", "C:\\DATA\\", true, "C:/DATA/"},
      {"\\RUN1", "\\RUN1", false, "/RUN1"},  // a leading '\' is joined under PATHCD as before
      {".\\.\\//outparm.dat", ".\\.\\\\\\outparm.dat", false, "outparm.dat"},
      {"RUNS\\.\\outsummary_new.dat  ", "RUNS\\.\\outsummary_new.dat  ", false, "RUNS/outsummary_new.dat"},
      {".\\", ".\\", false, "."},
      {"", "", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(programPathText(c.typed), c.program) << c.typed;
    EXPECT_EQ(isAbsoluteProgramPath(c.program), c.absolute) << c.typed;
    EXPECT_EQ(shownPath(c.program), c.shown) << c.typed;
  }
}

// The folder of the input's files: INPFOLDER with a drive, absolute or from "./" as it is; any
// other below PATHCD, as the output folder is.
TEST(Paths, InputFolderPathJoinsARelativeFolderBelowPathcd) {
  const struct {
    const char* base;
    const char* input;
    const char* path;
  } cases[] = {
      {".\\", ".\\", ".\\"},
      {".\\", "inp\\", ".\\inp\\"},
      {"base\\", "inp\\", "base\\inp\\"},
      {"base\\", ".\\inp\\", ".\\inp\\"},
      {"base\\", "..\\inp\\", "base\\..\\inp\\"},
      {"base\\", "/data\\inp\\", "/data\\inp\\"},
      {"base\\", "C:\\DATA\\", "C:\\DATA\\"},
      {"base\\", "\\inp\\", "base\\\\inp\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(inputFolderPath(c.base, c.input), c.path) << c.base << c.input;
}

class PathsTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
  fs::path dir_ = folder_.path();
};

TEST_F(PathsTest, CreateFolderMakesOneLevelQuietly) {
  EXPECT_FALSE(createFolder("OUT\\PQ\\INDIVIDUAL\\", dir_));  // parents missing
  EXPECT_FALSE(fs::exists(dir_ / "OUT"));
  EXPECT_TRUE(createFolder("OUT\\   ", dir_));
  EXPECT_FALSE(createFolder("OUT\\", dir_));  // exists already
  EXPECT_TRUE(createFolder(".\\OUT\\PQ\\", dir_));
  EXPECT_TRUE(createFolder("OUT\\PQ\\INDIVIDUAL\\", dir_));
  EXPECT_TRUE(folderExists("OUT\\PQ\\INDIVIDUAL", dir_));
  EXPECT_FALSE(fileExists("OUT\\PQ", dir_));
  EXPECT_FALSE(createFolder("", dir_));
}

TEST_F(PathsTest, CreateFoldersMakesEveryMissingLevel) {
  EXPECT_EQ(createFolders("RUNS\\one\\.\\", dir_), "");
  EXPECT_TRUE(fs::is_directory(dir_ / "RUNS" / "one"));
  EXPECT_EQ(createFolders("RUNS\\one\\", dir_), "");  // exists already
  EXPECT_EQ(createFolders((dir_ / "abs" / "two").string() + "\\", "/elsewhere"), "");
  EXPECT_TRUE(fs::is_directory(dir_ / "abs" / "two"));
  EXPECT_NE(createFolders("", dir_), "");
}

// A file where a folder of the path is to be made or passed through: the message names it and says
// what to do, whichever folder of the path it stands at, the last one too when the folder itself
// is to be made; any other failure keeps the system's reason.
TEST_F(PathsTest, AFileInTheWayOfAFolderIsNamed) {
  std::ofstream(dir_ / "RUN") << "x\n";
  fs::create_directories(dir_ / "OUT");
  std::ofstream(dir_ / "OUT" / "MATLAB") << "x\n";
  const auto inTheWay = [](const std::string& file) {
    return "the file \"" + file + "\" stands where a folder of that name is needed: move or rename it";
  };
  EXPECT_EQ(createFolders("RUN\\", dir_), inTheWay("RUN"));
  EXPECT_EQ(createFolders(".\\RUN\\sub\\", dir_), inTheWay("RUN"));
  EXPECT_EQ(createFolders("OUT\\MATLAB\\", dir_), inTheWay("OUT/MATLAB"));
  EXPECT_EQ(createFolders((dir_ / "RUN").string() + "/", "/elsewhere"), inTheWay((dir_ / "RUN").string()));
  EXPECT_EQ(unableToOpenMessage("OUT\\MATLAB\\MATLAB_PQ.DAT", ENOTDIR, dir_),
            "Unable to open file \"OUT/MATLAB/MATLAB_PQ.DAT\": " + inTheWay("OUT/MATLAB"));
  EXPECT_EQ(unableToOpenMessage("RUN\\outsummary.dat", 0, dir_),
            "Unable to open file \"RUN/outsummary.dat\": " + inTheWay("RUN"));
  // The file itself is no folder of its path; a missing folder is no file.
  EXPECT_EQ(unableToOpenMessage("OUT\\MATLAB", EACCES, dir_),
            "Unable to open file \"OUT/MATLAB\": Permission denied");
  EXPECT_EQ(unableToOpenMessage("NONE\\x.dat", ENOENT, dir_),
            "Unable to open file \"NONE/x.dat\": No such file or directory");
  EXPECT_EQ(fileInTheWay("OUT\\MATLAB\\", dir_, false), "");
  EXPECT_EQ(fileInTheWay("OUT\\MATLAB\\", dir_, true), inTheWay("OUT/MATLAB"));
}

// Every message of a file that cannot be opened says why: a symbolic link refused (ELOOP) in the
// place of a work file is named as such (ELOOP elsewhere keeps the system's reason), and so is one
// that points to nothing (ENOENT; a file missing keeps the system's reason); the TABs of
// a path are named, so that the console never receives one raw.
TEST_F(PathsTest, AFileThatCannotBeOpenedIsNamedWithWhy) {
  fs::create_directories(dir_ / "RUN");
  fs::create_symlink("../elsewhere.dat", dir_ / "RUN" / "OUT_TEMP.DAT");
  EXPECT_EQ(
      unableToOpenMessage("RUN\\OUT_TEMP.DAT", ELOOP, dir_),
      "Unable to open file \"RUN/OUT_TEMP.DAT\": a symbolic link stands in its place, which the run does "
      "not follow: remove the link");
  EXPECT_EQ(unableToOpenMessage("RUN\\none.dat", ELOOP, dir_),
            "Unable to open file \"RUN/none.dat\": Too many levels of symbolic links");
  // A link that points to nothing (its target's folder missing, so it cannot be made through it).
  fs::create_symlink("../nowhere/x.dat", dir_ / "RUN" / "outsummary_new.dat");
  EXPECT_EQ(unableToOpenMessage("RUN\\outsummary_new.dat", ENOENT, dir_),
            "Unable to open file \"RUN/outsummary_new.dat\": a symbolic link stands in its place and points "
            "to nothing that exists: remove the link");
  EXPECT_EQ(unableToOpenMessage("RUN\\outsummary.dat", ENOENT, dir_),
            "Unable to open file \"RUN/outsummary.dat\": No such file or directory");
  // A link that points to nothing in the place of a folder of the path, named as such; a folder
  // missing below an existing one keeps the system's reason.
  fs::create_symlink("../nowhere", dir_ / "RUN" / "1742_09_08_Quake");
  EXPECT_EQ(
      unableToOpenMessage("RUN\\1742_09_08_Quake\\H_epi_bst_m0.xls", ENOENT, dir_),
      "Unable to open file \"RUN/1742_09_08_Quake/H_epi_bst_m0.xls\": a symbolic link stands in the "
      "place of its folder \"RUN/1742_09_08_Quake\" and points to nothing that exists: remove the link");
  EXPECT_EQ(unableToOpenMessage("RUN\\NONE\\SUB\\x.dat", ENOENT, dir_),
            "Unable to open file \"RUN/NONE/SUB/x.dat\": No such file or directory");
  EXPECT_EQ(unableToOpenMessage("zon\tes.txt", ENOENT, dir_),
            "Unable to open file \"zon<TAB>es.txt\": No such file or directory");
  EXPECT_EQ(shownPath(".\\IN\\a\tb.dat"), "IN/a<TAB>b.dat");
}

TEST_F(PathsTest, FileExists) {
  fs::create_directory(dir_ / "SUB");
  std::ofstream(dir_ / "SUB" / "RESTART.DAT") << "x\n";
  EXPECT_TRUE(fileExists("SUB\\RESTART.DAT  ", dir_));
  EXPECT_FALSE(fileExists("SUB\\restart.none", dir_));
  EXPECT_FALSE(fileExists("SUB", dir_));  // a folder is no file
}

TEST_F(PathsTest, RelativePathsFollowTheWorkingFolderAndAbsoluteOnesDoNot) {
  EXPECT_EQ(resolvePath("A\\b.dat", dir_), dir_ / "A/b.dat");
  EXPECT_EQ(resolvePath((dir_ / "x.dat").string(), "/elsewhere"), dir_ / "x.dat");
  EXPECT_EQ(resolvePath("A\\b.dat"), fs::path("A/b.dat"));
}

// Entries asked for in turn, the folders of some of them links out of the folder or back into it,
// lie below the folder as each resolves on its own, whichever folder the entry before was in.
TEST(Paths, EntriesAskedInTurnLieBelowAFolderAsEachResolves) {
  test::TempFolder tmp;
  fs::create_directories(tmp / "out/a");
  fs::create_directories(tmp / "elsewhere");
  fs::create_directory_symlink(tmp / "elsewhere", tmp / "out/away");
  fs::create_directory_symlink(tmp / "out/a", tmp / "back");
  const fs::path folder = tmp / "out";
  struct Entry {
    fs::path path;
    bool below;
  };
  const Entry entries[] = {
      {folder / "a/x.xls", true},        {folder / "a/y.xls", true}, {folder / "away/z.xls", false},
      {folder / "a/w.xls", true},        {folder / "a/..", false},   {tmp / "back/v.xls", true},
      {folder / "missing/u.xls", false}, {folder / "t.xls", true},   {tmp / "s.xls", false},
  };
  FolderBelow below(folder);
  for (const Entry& e : entries) {
    EXPECT_EQ(below.holds(e.path), e.below) << e.path;
    EXPECT_EQ(liesBelowFolder(e.path, folder), e.below) << e.path;
  }
  FolderBelow missing(tmp / "none");
  EXPECT_FALSE(missing.holds(tmp / "none/x.xls"));
}

}  // namespace
}  // namespace quelt
