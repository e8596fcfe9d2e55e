// Per-earthquake names across a restart: three earthquakes of one date, minute and locality keep
// three sets of files, and a run killed in the third and resumed names them as a run that went
// through does (the names of the earthquakes before the restart point are read again from the
// input file). Kills are racy: the case is skipped when the run ended before the kill.
#include <gtest/gtest.h>
#include <locale.h>
#include <wctype.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/event_input_file.h"
#include "support/process_run.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

void writeCase(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat",
                  "OUTFOLDER RUN\n"
                  "OUTPUT        1\n"
                  "ATTLOC       10    1    0    0    0    0    0\n"
                  "BTSTRP       10   40  0.0\n"
                  "SECBTSTRP\n"
                  "MAPINFO   1111100\n"
                  "GMT       1111100\n"
                  "PQMDPS\n"
                  "RELDEP\n");
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 4; ++k) {
    const testing::SyntheticSource source{.latitude = 38.0 + 0.2 * k, .longitude = 15.5 + 0.1 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 40, .maxDistance = 90.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(40 + k)});
    test::InputEvent e = test::syntheticEvent(quake, k == 1 ? "Palmi" : "Messina", 1908);
    e.month = 12;
    e.day = 28;
    e.hour = 4;
    e.minute = 20;
    events.push_back(e);
  }
  test::writeFile(folder / "input.dat", test::inputFileText(events));
}

std::set<std::string> filesUnder(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return names;
}

TEST(EventNamesE2E, AResumedRunNamesTheEarthquakesAsAnUninterruptedOne) {
  test::TempFolder whole;
  writeCase(whole.path());
  const test::RunResult run = test::runSeededBinary(whole.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const std::set<std::string> expected = filesUnder(whole / "RUN");
  for (const char* name :
       {"MAPINFO/INDIVIDUAL/1908_12_28_Messina/F_ep_m0_1908_12_28_Messina.mif",
        "MAPINFO/INDIVIDUAL/1908_12_28_Messina_ev3/F_ep_m0_1908_12_28_Messina_ev3.mif",
        "MAPINFO/INDIVIDUAL/1908_12_28_Messina_ev4/F_ep_m0_1908_12_28_Messina_ev4.mif",
        "MAPINFO/INDIVIDUAL/1908_12_28_Palmi/F_ep_m0_1908_12_28_Palmi.mif",
        "GMT/INDIVIDUAL/1908_12_28_Messina_ev4/F_ep_m1_1908_12_28_Messina_ev4.bat",
        "PQ/INDIVIDUAL/1908_12_28_04_20_m0_MDPs.dat", "PQ/INDIVIDUAL/1908_12_28_04_20_ev2_m0_MDPs.dat",
        "PQ/INDIVIDUAL/1908_12_28_04_20_ev3_m0_MDPs.dat", "PQ/INDIVIDUAL/1908_12_28_04_20_ev4_m1_MDPs.dat",
        "DISINT/INDIVIDUAL/1908_12_28_04_20_ev4_m0_DisInt_Range.dat"}) {
    EXPECT_TRUE(expected.contains(name)) << name;
  }

  test::TempFolder resumed;
  writeCase(resumed.path());
  // Killed at the first record of the fourth earthquake's intensity-point file, so inside it.
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(resumed.path(), "", {1, "_ev4_m0_MDPs"}, &missed)) << missed;
  const test::RunResult again = test::runSeededBinary(resumed.path(), "y\n");
  ASSERT_EQ(again.exitStatus, 0) << again.out;
  EXPECT_EQ(filesUnder(resumed / "RUN"), expected);
}

// A path as a case-insensitive file system compares it: ASCII letters and the accented capitals of
// Latin-1 (bytes 0xC0-0xDE) and of UTF-8 (0xC3 0x80-0x9E) in their small form.
std::string caseless(std::string path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte == 0xC3 && i + 1 < path.size()) {
      const auto next = static_cast<unsigned char>(path[++i]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) path[i] = static_cast<char>(next + 0x20);
    } else if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
      path[i] = static_cast<char>(byte + 0x20);
    }
  }
  return path;
}

// Two earthquakes of one date whose localities differ only in the case of an accented letter, in
// Latin-1 and in UTF-8: the second one's folders and files carry its event number, so no two paths
// of the output tree meet when the tree is copied to a file system that ignores case.
TEST(EventNamesE2E, LocalitiesThatDifferOnlyInCaseGetDistinctFiles) {
  test::TempFolder folder;
  test::writeFile(folder / "inpparm.dat",
                  "OUTFOLDER RUN\n"
                  "OUTPUT        1\n"
                  "ATTLOC       10    0    0    0    0    0    0\n"
                  "BTSTRP       10   10  0.0\n"
                  "SECBTSTRP\n"
                  "MAPINFO   1111100\n"
                  "GMT       1111100\n");
  const std::vector<std::string> localities = {"Citt\xE0", "CITT\xC0", "Citt\xC3\xA0", "CITT\xC3\x80"};
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 4; ++k) {
    const testing::SyntheticSource source{.latitude = 43.0 + 0.2 * k, .longitude = 11.0 + 0.1 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(60 + k)});
    test::InputEvent e = test::syntheticEvent(quake, localities[static_cast<std::size_t>(k)], 1908);
    e.month = k < 2 ? 12 : 1;
    e.day = k < 2 ? 28 : 2;
    events.push_back(e);
  }
  test::writeFile(folder / "input.dat", test::inputFileText(events));
  const test::RunResult run = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;

  const fs::path out = folder / "RUN";
  // The bootstrap pages' folders lie in the output folder itself (no HISTOGRAM folder without the
  // administrator setting).
  for (const char* tree : {"MAPINFO/INDIVIDUAL", "GMT/INDIVIDUAL", "CARDS", "."}) {
    for (const std::string name : {"1908_12_28_Citt\xE0", "1908_12_28_CITT\xC0_ev2",
                                   "1908_01_02_Citt\xC3\xA0", "1908_01_02_CITT\xC3\x80_ev4"}) {
      EXPECT_TRUE(fs::is_directory(out / tree / name)) << tree << "/" << name;
    }
  }
  std::map<std::string, std::string> seen;
  for (const std::string& path : filesUnder(out)) {
    const auto [at, added] = seen.emplace(caseless(path), path);
    EXPECT_TRUE(added) << path << " and " << at->second << " differ only in case";
  }
}

// The code points of a name in strict UTF-8; false when it is not UTF-8 (an overlong form, a
// surrogate, a stray or missing continuation byte).
bool decodeUtf8(std::string_view text, std::u32string& codes) {
  codes.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    const char32_t smallest = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    codes += code;
    i += length;
  }
  return true;
}

// A header record with a locality of 40 columns; the data points in the default layout.
const char kWideHeaderCards[] = "FORMATE   (i5,5i2,15x,a40,1x,f5.1,1x,i5)\n";

std::string wideHeaderEvent(const test::InputEvent& e) {
  std::string locality = e.locality;
  locality.resize(40, ' ');
  std::string text = writeText(Format("(i5,5i2,15x,a40,1x,f5.1,1x,i5)"), e.year, e.month, e.day, e.hour,
                               e.minute, e.second, locality, e.magnitude, static_cast<int>(e.points.size())) +
                     "\n";
  for (const test::InputPoint& p : e.points) text += test::pointLine(p) + "\n";
  return text;
}

// Localities in UTF-8 whose characters hold the byte 0xA3 (the pound sign of Windows Latin-1), end
// in one, or differ only in letters that case-insensitive file systems take as one (dotless i and
// I, long s and S), through every writer of names: every path of the output tree is UTF-8, no two
// are one path under Unicode's simple uppercase mapping (the C library's own, as those file
// systems compare names), and each earthquake has its folders.
TEST(EventNamesE2E, Utf8LocalitiesGiveWholeNamesThatStayDistinctWhateverTheCase) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no C.UTF-8 locale";
  struct Quake {
    std::string locality;
    int day;
    std::string folder;  // year_month_day_ and the name of its per-earthquake folders
  };
  // The sample tag "B.nnnnn_" keeps 32 bytes of the locality: the last one here would split "ã".
  const std::string longName =
      "Vila Nova de Famalicao e Guimar\xC3\xA3"
      "es";
  const std::vector<Quake> quakes = {
      {"S\xC3\xA3o Paulo", 10, "1908_12_10_S\xC3\xA3o_Paulo"},
      {"Guimar\xC3\xA3"
       "es",
       10,
       "1908_12_10_Guimar\xC3\xA3"
       "es"},
      {"\xCE\xA3\xCE\x91\xCE\x9C\xCE\x9F\xCE\xA3", 10, "1908_12_10_\xCE\xA3\xCE\x91\xCE\x9C\xCE\x9F\xCE\xA3"},
      {"\xD0\xA3\xD1\x84\xD0\xB0", 10, "1908_12_10_\xD0\xA3\xD1\x84\xD0\xB0"},
      {"K\xC4\xB1r\xC4\xB1kkale", 11, "1908_12_11_K\xC4\xB1r\xC4\xB1kkale"},
      {"KIRIKKALE", 11, "1908_12_11_KIRIKKALE_ev6"},
      {"Wa\xC5\xBF\xC5\xBF"
       "er",
       11,
       "1908_12_11_Wa\xC5\xBF\xC5\xBF"
       "er"},
      {"WASSER", 11, "1908_12_11_WASSER_ev8"},
      {longName, 12,
       "1908_12_12_Vila_Nova_de_Famalicao_e_Guimar\xC3\xA3"
       "es"},
  };
  std::string input;
  for (std::size_t k = 0; k < quakes.size(); ++k) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 40.0 + 0.3 * static_cast<double>(k), .longitude = 20.0 + 0.2 * static_cast<double>(k)},
        {.count = 25, .maxDistance = 70.0, .noise = 0.4, .seed = 90 + k});
    test::InputEvent e = test::syntheticEvent(quake, quakes[k].locality, 1908);
    e.month = 12;
    e.day = quakes[k].day;
    input += wideHeaderEvent(e);
  }
  test::ProcessRun run(std::string(kWideHeaderCards) +
                           "OUTFOLDER RUN\n"
                           "OUTPUT        1\n"
                           "PQMDPS\n"
                           "RELDEP\n"
                           "ATTLOC       10    1    0    0    0    0    0\n"
                           "BTSTRP       10    6  0.0\n"
                           "SECBTSTRP\n"
                           "MAPINFO   1111111 11111111 11111111\n"
                           "GMT       1111111 11111111 11111111\n"
                           "BMAPINFO  1111111 11111111\n"
                           "BGMT      1111111 11111111\n",
                       input);
  ASSERT_EQ(run.runSeeded(20250102u).exitStatus, 0) << run.result().out;

  const fs::path out = run.path("RUN");
  std::map<std::u32string, std::string> seen;
  int paths = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    const std::string path = fs::relative(entry.path(), out).generic_string();
    ++paths;
    std::u32string codes;
    if (!decodeUtf8(path, codes)) {
      ADD_FAILURE() << "not UTF-8: " << path;
      continue;
    }
    for (char32_t& c : codes) c = static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), utf8));
    const auto [at, added] = seen.emplace(codes, path);
    EXPECT_TRUE(added) << path << " and " << at->second << " are one path where case is ignored";
  }
  freelocale(utf8);
  EXPECT_GT(paths, 300);
  for (const Quake& q : quakes) {
    for (const char* tree : {"MAPINFO/INDIVIDUAL", "GMT/INDIVIDUAL", "CARDS", "HISTOGRAM"}) {
      EXPECT_TRUE(fs::is_directory(out / tree / q.folder)) << tree << "/" << q.folder;
    }
  }
  // The sample folders of the long name keep "ã" out: the tag ends before a character it would cut.
  EXPECT_TRUE(fs::is_directory(
      out / "MAPINFO/INDIVIDUAL/BOOTSTRAP/1908_12_12_B_00001_Vila_Nova_de_Famalicao_e_Guimar"));
}

}  // namespace
}  // namespace quelt
