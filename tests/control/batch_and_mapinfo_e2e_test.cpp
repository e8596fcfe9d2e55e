// Whole runs whose texts would break the batch files and the MapInfo files if they were written as
// they come: localities, point names and card values holding the characters the command
// interpreter acts on, blanks and letters beyond ASCII, two earthquakes of one date and locality,
// intensities without a class colour. Every batch line is read as cmd reads it, every MIF/MID pair
// is read by GDAL's ogrinfo, and the summary batches of the example run are checked against their
// own method.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/batch_lines.h"
#include "support/event_input_file.h"
#include "support/mapinfo_reader.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

constexpr char kOutputFolder[] = "My Out (v=1;a,b)";
constexpr char kDemPath[] = "C:\\dem data (z)\\Xdem.grd";

std::string hostileCards() {
  return std::string("OUTFOLDER ") + kOutputFolder +
         "\n"
         "OUTPUT        1\n"
         "ATTLOC       10    1    0    0    0    0    0\n"
         "BTSTRP       10    8  0.0\n"
         "SECBTSTRP\n"
         "MAPINFO   1111100\n"
         "GMT       1111100\n"
         "PQMDPS\n"
         "RELDEP\n"
         "SETGS     GS=C:\\Program Files (x86)\\gs\\gswin64c.exe\n"
         "SETGMT    C:\\GMT 4\\gmt env (x64).bat\n"
         "PATHDEM   " +
         kDemPath + "\n";
}

// Five earthquakes; the first and the third share date, minute and locality.
std::vector<test::InputEvent> hostileEvents() {
  const std::vector<std::string> localities = {"Reggio & Messina", "A&calc=x|y<z>w^", "Reggio & Messina",
                                               "Q\"uote (x) 100%", "Citt\xE0 Nuova"};
  const std::vector<std::string> names = {"A&calc=x",     "Bo\"rgo^",       "Pi|pe<>",       "100% \"x\"",
                                          "(Alto) Basso", "Citt\xE0 Nuova", "semi;colon,=1", "Ctrl\x1AZ"};
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 5; ++k) {
    const testing::SyntheticSource source{.latitude = 42.0 + 0.4 * k, .longitude = 12.5 + 0.3 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(21 + k)});
    test::InputEvent e = test::syntheticEvent(quake, localities[static_cast<std::size_t>(k)], 1908);
    if (k == 0 || k == 2) {
      e.month = 12;
      e.day = 28;
      e.hour = 4;
      e.minute = 20;
    }
    for (std::size_t i = 0; i < names.size(); ++i) e.points[i + 2].name = names[i];
    events.push_back(e);
  }
  events[0].points[12].intensity = 12.0;  // above the colour classes
  events[1].points[12].intensity = 0.7;   // the half step below 1
  return events;
}

// The program's own redirections: a plain file name of its scratch files, or NUL.
bool ownTarget(const std::string& target) {
  static const std::regex kPlain("[A-Za-z_]+\\.(ps|dat|gmt|txt|cpt)|NUL");
  return std::regex_match(target, kPlain);
}

// Every line of every batch file under `folder`: CR LF line ends, no operator but the program's own
// redirections, no caret joining the next line, no control character but the TAB.
void expectBatchLinesSound(const fs::path& folder) {
  const std::vector<fs::path> files = test::batchFilesUnder(folder);
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const test::BatchFile batch = test::readBatchFile(file);
    EXPECT_TRUE(batch.crlf) << file << ": a line end is not CR LF";
    for (std::size_t n = 0; n < batch.lines.size(); ++n) {
      const std::string& line = batch.lines[n];
      const std::string where = file.string() + " line " + std::to_string(n + 1) + ": " + line.substr(0, 160);
      for (const test::BatchOperator& op : test::batchOperators(line)) {
        EXPECT_TRUE(op.symbol == '>' && ownTarget(op.target))
            << where << "\n  operator " << op.symbol << " at column " << op.column + 1;
      }
      EXPECT_FALSE(test::joinsNextLine(line)) << where;
      // The output folder holds blanks: wherever a line names it, it is inside a quoted word.
      for (std::size_t at = line.find(kOutputFolder); at != std::string::npos;
           at = line.find(kOutputFolder, at + 1)) {
        const std::size_t quote = line.rfind('"', at);
        EXPECT_TRUE(quote != std::string::npos && line.find(' ', quote) >= at) << where;
      }
      // So does the relief grid: wherever a line names it, it is a quoted word of its own.
      const std::string dem(kDemPath);
      for (std::size_t at = line.find(dem); at != std::string::npos; at = line.find(dem, at + 1)) {
        EXPECT_TRUE(at > 0 && line[at - 1] == '"' && line.compare(at + dem.size(), 1, "\"") == 0) << where;
      }
      for (char c : line) {
        const auto code = static_cast<unsigned char>(c);
        EXPECT_FALSE((code < 0x20 && c != '\t') || code == 0x7F) << where;
      }
    }
  }
}

// Every MIF/MID pair under `folder` read whole by ogrinfo: as many features as the objects the
// program wrote and as MID rows, without an error or a warning.
void expectMapinfoPairsReadWhole(const fs::path& folder) {
  const std::optional<fs::path> ogrinfo = test::ogrinfoProgram();
  if (!ogrinfo)
    GTEST_SKIP() << "ogrinfo (Debian package gdal-bin) is not installed: run scripts/setup as root";
  const std::vector<fs::path> pairs = test::mifFilesUnder(folder);
  ASSERT_FALSE(pairs.empty());
  int objectsInAll = 0;
  for (const fs::path& mif : pairs) {
    const test::OgrReading reading = test::readWithOgrinfo(*ogrinfo, mif);
    const int objects = test::mifObjectCount(mif);
    fs::path mid = mif;
    mid.replace_extension(".mid");
    EXPECT_EQ(reading.exitStatus, 0) << mif;
    EXPECT_EQ(reading.messages, "") << mif;
    EXPECT_EQ(reading.features, objects) << mif;
    EXPECT_EQ(static_cast<int>(test::readLines(mid).size()), objects) << mid;
    objectsInAll += objects;
  }
  EXPECT_GT(objectsInAll, 0);
}

TEST(BatchAndMapinfoE2E, HostileTextsStayInsideTheirFields) {
  test::ProcessRun run(hostileCards(), test::inputFileText(hostileEvents()));
  const test::RunResult& result = run.runSeeded(20261214u);
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  const fs::path out = run.path(kOutputFolder);

  expectBatchLinesSound(out);
  expectMapinfoPairsReadWhole(out);

  // The card values reach the batch heads, a path with blanks as one quoted word.
  const test::BatchFile master = test::readBatchFile(out / "CARDS" / "Cards_Earthquake_m0.bat");
  EXPECT_GE(test::findLine(master.lines, "SET GS=C:\\Program Files (x86)\\gs\\gswin64c.exe"), 0);
  EXPECT_GE(test::findLine(master.lines, "call \"C:\\GMT 4\\gmt env (x64).bat\""), 0);
  EXPECT_GE(test::findLine(master.lines, "call \".\\My Out (v=1;a,b)\\CARDS\\SETTING.BAT\""), 0);
  // The relief grid reaches the heads of the master batches, the map pages and the bootstrap pages.
  const std::string gradient =
      std::string("grdgradient \"") + kDemPath + "\" -Gquelt_dem_gradient.grd -A4 -Nt";
  for (const char* batch : {"CARDS/Cards_Earthquake_m0.bat", "CARDS/Resume_H_epi_m0.bat"}) {
    EXPECT_GE(test::findLine(test::readBatchFile(out / batch).lines, gradient), 0) << batch;
  }
  int reliefBatches = 0;
  for (const fs::path& file : test::batchFilesUnder(out)) {
    if (test::anyLineHas(test::readBatchFile(file).lines, kDemPath)) ++reliefBatches;
  }
  EXPECT_GT(reliefBatches, 10);

  // The two earthquakes of one date and locality keep both sets of files; the second one's names
  // carry its event number.
  for (const char* tree : {"MAPINFO/INDIVIDUAL", "GMT/INDIVIDUAL", "CARDS", "HISTOGRAM"}) {
    EXPECT_TRUE(fs::is_directory(out / tree / "1908_12_28_Reggio___Messina")) << tree;
    EXPECT_TRUE(fs::is_directory(out / tree / "1908_12_28_Reggio___Messina_ev3")) << tree;
  }
  EXPECT_TRUE(fs::exists(out / "MAPINFO/INDIVIDUAL/1908_12_28_Reggio___Messina_ev3" /
                         "F_ep_m0_1908_12_28_Reggio___Messina_ev3.mif"));
  for (const char* name :
       {"PQ/INDIVIDUAL/1908_12_28_04_20_m0_MDPs.dat", "PQ/INDIVIDUAL/1908_12_28_04_20_ev3_m0_MDPs.dat",
        "DISINT/INDIVIDUAL/1908_12_28_04_20_m0_DisInt_Range.dat",
        "DISINT/INDIVIDUAL/1908_12_28_04_20_ev3_m0_DisInt_Range.dat"}) {
    EXPECT_TRUE(fs::exists(out / name)) << name;
  }
  // The master batch calls the pages of both.
  for (const char* page :
       {"\\1908_12_28_Reggio___Messina\\Cards_Earthquake_bst_m0_1908_12_28_Reggio___Messina.bat\"",
        "\\1908_12_28_Reggio___Messina_ev3\\Cards_Earthquake_bst_m0_1908_12_28_Reggio___Messina_ev3.bat\""}) {
    EXPECT_TRUE(test::anyLineHas(master.lines, std::string("call \".\\My Out (v=1;a,b)\\CARDS") + page))
        << page;
  }
}

// The example run: every MIF/MID pair reads whole, and each summary batch of every family draws its
// own method's data file and saves its own page.
TEST(BatchAndMapinfoE2E, ExampleRunReadsWholeAndNamesEachMethod) {
  test::TempFolder folder;
  for (const char* name : {"inpparm.dat", "input.dat"}) {
    fs::copy_file(fs::path(QUELT_SOURCE_DIR) / "examples" / name, folder / name);
  }
  const test::RunResult result = test::runBinary(folder.path(), "");
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  const fs::path out = folder / "NORCIA2016";
  expectBatchLinesSound(out);
  // The bootstrap pages and the regional maps draw only files that the run wrote.
  EXPECT_EQ(test::missingNamedFiles(folder.path(), ".\\NORCIA2016\\"), std::vector<std::string>{});

  static const std::regex kSummary("F_([a-zA-Z_]+?)_m([0-6])_input\\.bat");
  static const std::regex kNamed("F_[a-zA-Z_]+?_m([0-6])_input\\.(gmt|ps)");
  int batches = 0;
  for (const fs::path& file : test::batchFilesUnder(out / "GMT" / "SUMMARY")) {
    std::smatch own;
    const std::string name = file.filename().string();
    ASSERT_TRUE(std::regex_match(name, own, kSummary)) << name;
    ++batches;
    int named = 0;
    for (const std::string& line : test::readBatchFile(file).lines) {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), kNamed); it != std::sregex_iterator();
           ++it) {
        ++named;
        EXPECT_EQ((*it)[1].str(), own[2].str()) << name << ": " << line.substr(0, 120);
      }
    }
    EXPECT_GE(named, 3) << name;  // the data layer, the del and the copy line of the page
    EXPECT_GE(test::findLine(test::readBatchFile(file).lines,
                             "del  PS\\plot_F_" + own[1].str() + "_m" + own[2].str() + "_input.ps"),
              0)
        << name;
  }
  EXPECT_EQ(batches, 14);  // epicentres and boxes of methods 0 to 6

  expectMapinfoPairsReadWhole(out);
}

// Card values that would break the batch files end the run with their report and a non-zero exit.
TEST(BatchAndMapinfoE2E, RefusedCardsEndTheRun) {
  struct Case {
    const char* card;
    const char* report;
  };
  const Case cases[] = {
      {"SETGMT    gmtenv.bat & calc.exe\n", " SETGMT (line 4 of inpparm.dat): \"&\" (column 22) refused"},
      {"SETGS     gswin64c & calc\n", " SETGS (line 4 of inpparm.dat): \"&\" (column 20) refused"},
      {"SETGS     gs\"q\n",
       " SETGS (line 4 of inpparm.dat): \"\"\" (column 13) refused: a double quote without its pair"},
      {"PALETTEA     0 100   0\n",
       " PALETTEA (line 4 of inpparm.dat): the range 0 to 100 by 0 (columns 12-14, 16-18, 20-22) gives the "
       "palette fewer than two colours: its step is 0 or above the two ends together"},
      {"PALETTEP     0 999   1\n",
       " PALETTEP (line 4 of inpparm.dat): the range 0 to 999 by 1 (columns 12-14, 16-18, 20-22) gives the "
       "palette 1001 colours, more than the 360 it holds: a larger step gives fewer"},
  };
  for (const Case& c : cases) {
    test::ProcessRun run(std::string("MAPINFO   1111100\nGMT       1111100\n") + c.card,
                         std::vector<test::InputEvent>{test::fivePointEvent()});
    const test::RunResult& result = run.runSeeded(1u);
    EXPECT_NE(result.exitStatus, 0) << c.card;
    EXPECT_NE(result.out.find(c.report), std::string::npos) << c.card << result.out;
    EXPECT_NE(result.out.find("errors in input Cards"), std::string::npos) << c.card << result.out;
    EXPECT_FALSE(fs::exists(run.path("GMT"))) << c.card;
  }
}

}  // namespace
}  // namespace quelt
