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

TEST(EventNamesE2E, AResumedRunNamesTheEarthquakesAsAnUninterruptedOne) {
  test::TempFolder whole;
  writeCase(whole.path());
  const test::RunResult run = test::runSeededBinary(whole.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const std::set<std::string> expected = test::filesUnder(whole / "RUN");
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
  EXPECT_EQ(test::filesUnder(resumed / "RUN"), expected);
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
    // The Latin-1 names in UTF-8, as the names given in UTF-8.
    for (const std::string name : {"1908_12_28_Citt\xC3\xA0", "1908_12_28_CITT\xC3\x80_ev2",
                                   "1908_01_02_Citt\xC3\xA0", "1908_01_02_CITT\xC3\x80_ev4"}) {
      EXPECT_TRUE(fs::is_directory(out / tree / name)) << tree << "/" << name;
    }
  }
  std::map<std::string, std::string> seen;
  for (const std::string& path : test::filesUnder(out)) {
    const auto [at, added] = seen.emplace(caseless(path), path);
    EXPECT_TRUE(added) << path << " and " << at->second << " differ only in case";
  }
}

// The code points of a name in strict UTF-8; false when it is not UTF-8 (an overlong form, a
// surrogate, a stray or missing continuation byte), with `stop` (when given) at the byte where the
// fault begins.
bool decodeUtf8(std::string_view text, std::u32string& codes, std::size_t* stop = nullptr) {
  codes.clear();
  for (std::size_t i = 0; i < text.size();) {
    if (stop != nullptr) *stop = i;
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

// Every path under `out` is UTF-8 and no two are one path under Unicode's simple uppercase mapping
// (the C library's own, as case-insensitive file systems compare names): a failure for each that is
// not. The number of paths.
int expectUtf8PathsDistinctWhateverTheCase(const fs::path& out, locale_t utf8) {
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
  return paths;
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
  EXPECT_GT(expectUtf8PathsDistinctWhateverTheCase(out, utf8), 300);
  freelocale(utf8);
  for (const Quake& q : quakes) {
    for (const char* tree : {"MAPINFO/INDIVIDUAL", "GMT/INDIVIDUAL", "CARDS", "HISTOGRAM"}) {
      EXPECT_TRUE(fs::is_directory(out / tree / q.folder)) << tree << "/" << q.folder;
    }
  }
  // The sample folders of the long name keep "ã" out: the tag ends before a character it would cut.
  EXPECT_TRUE(fs::is_directory(
      out / "MAPINFO/INDIVIDUAL/BOOTSTRAP/1908_12_12_B_00001_Vila_Nova_de_Famalicao_e_Guimar"));
}

// The names of the cut tests. Greek and Cyrillic letters take 2 bytes in UTF-8, the volcano 4.
const std::string kKefalonia =
    "\xCE\x9A\xCE\xB5\xCF\x86\xCE\xB1\xCE\xBB\xCE\xBF\xCE\xBD\xCE\xB9\xCE\xAC";  // Κεφαλονιά
const std::string kArgostoli =
    "\xCE\x91\xCF\x81\xCE\xB3\xCE\xBF\xCF\x83\xCF\x84\xCF\x8C\xCE\xBB\xCE\xB9";  // Αργοστόλι
const std::string kIthaki = "\xCE\x99\xCE\xB8\xCE\xAC\xCE\xBA\xCE\xB7";          // Ιθάκη
const std::string kPetersburg =
    "\xD0\xA1\xD0\xB0\xD0\xBD\xD0\xBA\xD1\x82-"
    "\xD0\x9F\xD0\xB5\xD1\x82\xD0\xB5\xD1\x80\xD0\xB1\xD1\x83\xD1\x80\xD0\xB3";  // Санкт-Петербург
const std::string kLeningrad =
    "\xD0\x9B\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xBD\xD0\xB3\xD1\x80\xD0\xB0\xD0\xB4";  // Ленинград
const std::string kVolcano = "\xF0\x9F\x8C\x8B";                                 // 🌋

// Localities that a field of `cut` bytes (20 or 40) cuts inside a character, at every byte of it,
// and between two characters: Greek and Cyrillic names with and without a letter before them, and
// the volcano at the cut after 1, 2, 3 and 4 of its bytes.
std::vector<std::string> localitiesCutAt(std::size_t cut) {
  const std::string greek = kKefalonia + " " + kArgostoli + (cut > 20 ? " " + kIthaki : "");
  const std::string cyrillic = kPetersburg + (cut > 20 ? " " + kLeningrad : "");
  std::vector<std::string> names = {greek, "x" + greek, cyrillic, "x" + cyrillic};
  for (std::size_t before = cut - 4; before < cut; ++before)
    names.push_back("Etna" + std::string(before - 4, 'x') + kVolcano + " Sicilia");
  return names;
}

// An input file of one earthquake a locality, all of 28 December 1908 (minute k for the k-th), with
// the locality in columns 31-90 and the magnitude and data count after it; its data points in the
// default layout but for names of up to 40 bytes, which the A20 of the layout cuts.
std::string cutNamesInput(const std::vector<std::string>& localities) {
  const std::vector<std::string> pointNames = {kKefalonia + " " + kArgostoli, kPetersburg,
                                               "x" + kKefalonia + " " + kArgostoli,
                                               "Etna" + std::string(15, 'x') + kVolcano};
  std::string text;
  for (std::size_t k = 0; k < localities.size(); ++k) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 38.0 + 0.1 * static_cast<double>(k), .longitude = 15.6 + 0.1 * static_cast<double>(k)},
        {.count = 12, .maxDistance = 60.0, .noise = 0.3, .seed = 300 + k});
    const test::InputEvent e = test::syntheticEvent(quake, "", 1908);
    std::string locality = localities[k];
    locality.resize(60, ' ');
    text += writeText(Format("(i5,5i2,15x,a60,f5.1,1x,i5)"), 1908, 12, 28, 4, static_cast<int>(k + 1), 0,
                      locality, e.magnitude, static_cast<int>(e.points.size())) +
            "\n";
    for (std::size_t i = 0; i < e.points.size(); ++i) {
      std::string intensity = writeText(Format("(F0.1)"), e.points[i].intensity);
      intensity.resize(5, ' ');
      std::string name = pointNames[i % pointNames.size()];
      name.resize(40, ' ');
      text += writeText(Format("(2f7.3,1x,a5,1x,a40)"), e.points[i].latitude, e.points[i].longitude,
                        intensity, name) +
              "\n";
    }
  }
  return text;
}

std::string cutNamesCards(std::size_t cut) {
  return "FORMATE   (i5,5i2,15x,a" + std::to_string(cut) +
         ",t91,f5.1,1x,i5)\n"
         "OUTFOLDER RUN\n"
         "OUTPUT        1\n"
         "ATTLOC       10    0    0    0    0    0    0\n"
         "BTSTRP       10    3  0.0\n"
         "SECBTSTRP\n"
         "MAPINFO   1111100\n"
         "GMT       1111100\n"
         "PQMDPS\n";
}

// Every byte of every file under `out` is part of UTF-8 but in the words of `latin1` (names the
// input file gives in Latin-1, which the tables and MID rows keep as given): a failure for each
// file that is not, with the place. The number of files.
int expectUtf8Contents(const fs::path& out, const std::vector<std::pair<std::string, std::string>>& latin1) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::string text = test::readFile(entry.path());
    for (const auto& [word, ascii] : latin1) {
      for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.replace(at, word.size(), ascii);
    }
    std::u32string codes;
    std::size_t bad = 0;
    if (decodeUtf8(text, codes, &bad)) continue;
    ADD_FAILURE() << "not UTF-8: " << entry.path() << " near " << text.substr(bad < 40 ? 0 : bad - 40, 80);
  }
  return files;
}

// Localities that the 20-byte field of a header cuts inside a Greek, a Cyrillic letter or the
// volcano, the points' names cut the same, and Latin-1 names: every path of the output tree is
// UTF-8 (a Latin-1 letter in its UTF-8 form: the name in Latin-1 and in UTF-8 is one name, and the
// later of the two gets its event number), no two are one path where case is ignored, every file
// holds UTF-8 but the Latin-1 names as given, and a run killed in its last earthquake and resumed
// (which reads the names of the earthquakes before it again from the input file) makes the same
// paths.
TEST(EventNamesE2E, LocalitiesCutInsideACharacterAndLatin1NamesGiveUtf8PathsInEveryRun) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no C.UTF-8 locale";
  std::vector<std::string> localities = localitiesCutAt(20);
  for (const std::string name :
       {"Ciudad de M\xE9xico", "Citt\xE0 di Castello", "Citt\xC3\xA0 di Castello", "Messina"})
    localities.push_back(name);
  auto writeCase = [&](const fs::path& folder) {
    test::writeFile(folder / "inpparm.dat", cutNamesCards(20));
    test::writeFile(folder / "input.dat", cutNamesInput(localities));
  };
  test::TempFolder whole;
  writeCase(whole.path());
  const test::RunResult run = test::runSeededBinary(whole.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const fs::path out = whole / "RUN";
  EXPECT_GT(expectUtf8PathsDistinctWhateverTheCase(out, utf8), 200);
  freelocale(utf8);
  EXPECT_GT(expectUtf8Contents(out, {{"M\xE9xico", "Mexico"}, {"Citt\xE0", "Citta"}}), 100);
  const std::string greek20 = kKefalonia;                    // Α cut after its first byte
  const std::string cyrillic20 = kPetersburg.substr(0, 19);  // Санкт-Пете: р cut
  for (const std::string& folder :
       {"1908_12_28_" + greek20, "1908_12_28_x" + greek20,
        "1908_12_28_" + cyrillic20.substr(0, 10) + "_" + cyrillic20.substr(11),
        "1908_12_28_x" + kPetersburg.substr(0, 10) + "_" + kPetersburg.substr(11, 8),
        "1908_12_28_Etna" + std::string(13, 'x'), "1908_12_28_Etna" + std::string(12, 'x') + kVolcano,
        std::string("1908_12_28_Ciudad_de_M\xC3\xA9xico"), std::string("1908_12_28_Citt\xC3\xA0_di_Castello"),
        std::string("1908_12_28_Citt\xC3\xA0_di_Castello_ev11"), std::string("1908_12_28_Messina")}) {
    for (const char* tree : {"MAPINFO/INDIVIDUAL", "GMT/INDIVIDUAL"})
      EXPECT_TRUE(fs::is_directory(out / tree / folder)) << tree << "/" << folder;
  }
  // The MID rows keep the cut names in their fixed widths.
  const std::string area = test::readFile(out / "MAPINFO/INDIVIDUAL" / ("1908_12_28_" + greek20) /
                                          ("F_ep_m0_1908_12_28_" + greek20 + ".mid"));
  EXPECT_NE(area.find(greek20 + std::string(22, ' ')), std::string::npos) << area;

  test::TempFolder resumed;
  writeCase(resumed.path());
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(resumed.path(), "", {1, "_04_12_m0_MDPs"}, &missed)) << missed;
  const test::RunResult again = test::runSeededBinary(resumed.path(), "y\n");
  ASSERT_EQ(again.exitStatus, 0) << again.out;
  EXPECT_EQ(test::filesUnder(resumed / "RUN"), test::filesUnder(out));
}

// The 40-byte field of a header cuts the localities inside a character at every byte of it: every
// path and every file of the run is UTF-8, and no two paths are one where case is ignored.
TEST(EventNamesE2E, LocalitiesCutAtFortyBytesGiveUtf8PathsAndFiles) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no C.UTF-8 locale";
  const std::vector<std::string> localities = localitiesCutAt(40);
  test::TempFolder folder;
  test::writeFile(folder / "inpparm.dat", cutNamesCards(40));
  test::writeFile(folder / "input.dat", cutNamesInput(localities));
  const test::RunResult run = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const fs::path out = folder / "RUN";
  EXPECT_GT(expectUtf8PathsDistinctWhateverTheCase(out, utf8), 100);
  freelocale(utf8);
  EXPECT_GT(expectUtf8Contents(out, {}), 50);
  const std::string greek = kKefalonia + "_" + kArgostoli + "_";
  for (const std::string& name :
       {greek + kIthaki.substr(0, 2), "x" + kKefalonia + "_" + kArgostoli,
        kPetersburg.substr(0, 10) + "_" + kPetersburg.substr(11) + "_" + kLeningrad.substr(0, 10),
        "x" + kPetersburg.substr(0, 10) + "_" + kPetersburg.substr(11) + "_" + kLeningrad.substr(0, 8),
        "Etna" + std::string(32, 'x') + kVolcano, "Etna" + std::string(33, 'x'),
        "Etna" + std::string(35, 'x')}) {
    EXPECT_TRUE(fs::is_directory(out / "MAPINFO/INDIVIDUAL" / ("1908_12_28_" + name))) << name;
  }
}

}  // namespace
}  // namespace quelt
