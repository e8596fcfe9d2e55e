// The installation as README.md gives it, on the build folder that `make example` makes (the one
// these tests are built in): `cmake --install build --prefix <P>` into a temporary prefix, then the
// installed quelt-admin-password writes the administrator setting from standard input, and the
// installed quelt takes an advanced card after the password line.
//
// The programs read the setting only below the prefix configured at build time, so the two run as
// root in a private mount namespace in which a throw-away layer covers the settings folder: the
// machine's own setting is neither read nor changed. Where that cannot be done (not root, no
// unshare, no mounts) the test is skipped, and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/admin_gate.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> contentOf(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  return test::readFile(file);
}

// The deepest folder of `path` (itself included) that exists.
fs::path deepestExisting(fs::path path) {
  std::error_code ec;
  while (!fs::exists(path, ec) && path.has_relative_path()) path = path.parent_path();
  return path;
}

// A shell word in single quotes.
std::string shellWord(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(InstallE2E, ReadmeInstallRunsTheInstalledProgramsWithAGatedCard) {
  if (::geteuid() != 0) GTEST_SKIP() << "the installed setting can be written only as root";
  const fs::path unshare = "/usr/bin/unshare";
  if (!fs::exists(unshare)) GTEST_SKIP() << "no " << unshare << " (util-linux)";

  const fs::path build = QUELT_BUILD_DIR;
  // The README's `sudo build/quelt-admin-password`: the tool stands in the build folder.
  EXPECT_TRUE(fs::exists(build / "quelt-admin-password"));

  TempFolder tmp;
  const fs::path prefix = tmp / "prefix";
  const test::RunResult install = test::runBinary(QUELT_CMAKE_COMMAND, tmp.path(), "", 300,
                                                  {"--install", build.string(), "--prefix", prefix.string()});
  ASSERT_EQ(install.exitStatus, 0) << install.out << install.err;
  ASSERT_TRUE(fs::exists(prefix / "bin" / "quelt"));
  ASSERT_TRUE(fs::exists(prefix / "bin" / "quelt-admin-password"));

  // The settings file of the configured prefix, and what stands there on the machine.
  const fs::path setting = installedAdminSettingPath();
  const fs::path settingsFolder = setting.parent_path();
  const std::optional<std::string> before = contentOf(setting);

  constexpr char kPassword[] = "Install.T@s12";
  tmp.write("password.txt", std::string(kPassword) + "\n");
  tmp.write("run/inpparm.dat", std::string(kPassword) + "\nTEMPFILE\nRESUMEF\n");
  tmp.write("run/input.dat", "");
  fs::create_directories(tmp / "layer");
  // Inside the namespace: a layer over the settings folder (a folder bound over it where it
  // exists, else an overlay with its upper half in memory over the deepest folder of its path that
  // exists, so that the tool can make the rest), then the README's commands, each output and exit
  // status kept beside the run.
  const fs::path anchor = deepestExisting(settingsFolder);
  const fs::path layer = tmp / "layer";
  std::string mountLayer;
  if (anchor == settingsFolder) {
    fs::create_directories(layer / "empty");
    mountLayer = "mount --bind " + shellWord(layer / "empty") + " " + shellWord(anchor);
  } else {
    mountLayer = "mount -t tmpfs quelt-test " + shellWord(layer) + " && mkdir " + shellWord(layer / "upper") +
                 " " + shellWord(layer / "work") + " && mount -t overlay overlay -o " +
                 shellWord("lowerdir=" + anchor.string() + ",upperdir=" + (layer / "upper").string() +
                           ",workdir=" + (layer / "work").string()) +
                 " " + shellWord(anchor);
  }
  const std::string script = "cd " + shellWord(tmp.path()) + " || exit 90\n" + mountLayer + " || exit 90\n" +
                             "s=0; " + shellWord(prefix / "bin" / "quelt-admin-password") +
                             " < password.txt > tool.out 2>&1 || s=$?; echo $s > tool.status\n" +
                             "cd run && s=0; " + shellWord(prefix / "bin" / "quelt") +
                             " < /dev/null > ../quelt.out 2>&1 || s=$?; echo $s > ../quelt.status\n";
  tmp.write("steps.sh", script);
  const test::RunResult steps = test::runBinary(
      unshare, tmp.path(), "", 300, {"--mount", "--propagation", "private", "/bin/sh", "steps.sh"});
  if (!tmp.exists("tool.status")) {
    GTEST_SKIP() << "no private mount namespace with a layer over " << settingsFolder << " (exit status "
                 << steps.exitStatus << "): " << steps.err;
  }
  ASSERT_EQ(steps.exitStatus, 0) << steps.out << steps.err;

  const std::string toolOut = test::readFile(tmp / "tool.out");
  EXPECT_EQ(tmp.lines("tool.status"), std::vector<std::string>{"0"}) << toolOut;
  EXPECT_EQ(toolOut, "Administrator setting written to " + setting.string() + "\n");

  const std::string console = test::readFile(tmp / "quelt.out");
  EXPECT_EQ(tmp.lines("quelt.status"), std::vector<std::string>{"0"}) << console;
  EXPECT_EQ(test::countLines(console, "  PASSWORD 1 ADMINISTRATOR: OK !"), 1) << console;
  EXPECT_EQ(console.find(kPassword), std::string::npos);
  EXPECT_EQ(console.find("advanced card"), std::string::npos) << console;
  EXPECT_TRUE(fs::is_directory(tmp / "run" / "TEMP"));  // the TEMPFILE card was taken

  // Outside the namespace the machine's setting is as it was.
  EXPECT_EQ(contentOf(setting), before);
  EXPECT_EQ(fs::exists(settingsFolder), anchor == settingsFolder);
}

}  // namespace
}  // namespace quelt
