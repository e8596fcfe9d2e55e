// A run into the folder of an earlier run: the files of an earthquake that both catalogues hold are
// those this run writes (the earlier run's listings and batches of methods that this time have
// none go), the files of the earthquakes that only the earlier catalogue holds stay, and so do a
// file of the user's and a symbolic link (with what it names) in the earthquake's folders. The same
// when the second run is killed in the middle of that earthquake and resumed. A rerun whose
// selection cards or threshold pass over an earthquake leaves that earthquake's earlier files of
// the writers passed over, whichever earthquake it is and wherever the rerun is killed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/admin_setting.h"
#include "support/batch_lines.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/shared_folder.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The case: six earthquakes (first.dat), then three of them (second.dat), Chillán's records
// unchanged; with the bootstrap seeded at each earthquake from its number, Chillán's samples give
// methods 1 to 3 azimuth listings in the first run and none in the second.
constexpr std::string_view kChillan = "1939_01_25_Chillán";
// The earthquakes of first.dat that second.dat does not hold.
constexpr std::array<std::string_view, 3> kOnlyInFirst = {"Michoacán", "Αταλάντη", "Κεφαλονιά"};

void runCatalogue(const fs::path& folder, std::string_view catalogue) {
  fs::copy_file(folder / catalogue, folder / "input.dat", fs::copy_options::overwrite_existing);
  const test::RunResult run = test::runSeededBinary(folder, "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
}

// The output folder without the files of the earthquakes that only the first catalogue holds.
std::map<std::string, std::string> outputOfSecond(const fs::path& folder) {
  std::map<std::string, std::string> tree = test::treeSnapshot(folder / "MYRUN");
  std::erase_if(tree, [](const auto& entry) {
    for (std::string_view locality : kOnlyInFirst) {
      if (entry.first.find(locality) != std::string::npos) return true;
    }
    return false;
  });
  return tree;
}

const std::string kNotes = std::string(kChillan) + "/notes.txt";
const std::string kNearName =
    "CARDS/" + std::string(kChillan) + "/H_bootst_azi_bst_m1_" + std::string(kChillan) + ".txt";
const std::string kLinked = std::string(kChillan) + "/H_azi_bst_m2_" + std::string(kChillan) + ".xls";

// The first run, then a file of the user's, a file of a name near the program's and, in the place
// of a listing of the first run that the second does not write, a link to a file of the user's
// beside the output folder.
void firstRunWithTheUsersFiles(const fs::path& folder) {
  test::copyCase("rerun_earthquake", folder);
  runCatalogue(folder, "first.dat");
  const fs::path out = folder / "MYRUN";
  // The listings and batches of methods 1 to 3 that the second run does not write.
  for (const std::string method : {"m1_", "m2_", "m3_"}) {
    ASSERT_TRUE(
        fs::is_regular_file(out / kChillan / ("H_azi_bst_" + method + std::string(kChillan) + ".xls")));
    ASSERT_TRUE(
        fs::is_regular_file(out / kChillan / ("H_azim_bst_" + method + std::string(kChillan) + ".xls")));
    ASSERT_TRUE(fs::is_regular_file(out / "CARDS" / kChillan /
                                    ("H_bootst_azi_bst_" + method + std::string(kChillan) + ".bat")));
  }
  test::writeFile(out / kNotes, "the user's notes\n");
  test::writeFile(out / kNearName, "the user's\n");
  test::writeFile(folder / "user" / "kept.xls", "the user's listing\n");
  fs::remove(out / kLinked);
  fs::create_symlink(folder / "user" / "kept.xls", out / kLinked);
}

// What the second run leaves: its own files as it writes them into an empty folder, and the files
// of the user's as they were.
std::map<std::string, std::string> expectedTree(const fs::path& folder) {
  TempFolder alone;
  test::copyCase("rerun_earthquake", alone.path());
  runCatalogue(alone.path(), "second.dat");
  std::map<std::string, std::string> tree = test::treeSnapshot(alone.path() / "MYRUN");
  const std::map<std::string, std::string> rerun = test::treeSnapshot(folder / "MYRUN");
  for (const std::string& name : {kNotes, kNearName, kLinked}) tree[name] = rerun.at(name);
  return tree;
}

TEST(RestartEarthquakeFilesE2E, ARerunLeavesTheFilesOfTheEarthquakeThatItWrites) {
  TempFolder folder;
  firstRunWithTheUsersFiles(folder.path());
  const std::map<std::string, std::string> user = test::treeSnapshot(folder.path() / "user");
  const std::map<std::string, std::string> expected = expectedTree(folder.path());
  runCatalogue(folder.path(), "second.dat");
  EXPECT_TRUE(outputOfSecond(folder.path()) == expected);
  EXPECT_TRUE(fs::is_symlink(folder.path() / "MYRUN" / kLinked));
  EXPECT_TRUE(test::treeSnapshot(folder.path() / "user") == user);
  // The earthquakes that the second run does not hold keep their files.
  EXPECT_TRUE(fs::is_regular_file(folder.path() /
                                  "MYRUN/1858_06_19_Michoacán/H_azi_bst_m1_1858_06_19_Michoacán.xls"));
}

// Killed and resumed: the same tree. At the third record of Chillán's files, in its listings (the
// earlier run's files of the earthquakes before it that this run does not write are gone already);
// and in the GMT files of the export (the MapInfo files written over, the earlier run's files that
// the export does not write again still there), which the resumed run does whole.
TEST(RestartEarthquakeFilesE2E, AResumedRerunLeavesTheSameFiles) {
  for (const test::KillPoint& at : {test::KillPoint{3, std::string(kChillan)}, test::KillPoint{40, ".gmt"}}) {
    SCOPED_TRACE(at.fileText);
    TempFolder folder;
    firstRunWithTheUsersFiles(folder.path());
    const std::map<std::string, std::string> user = test::treeSnapshot(folder.path() / "user");
    const std::map<std::string, std::string> expected = expectedTree(folder.path());
    fs::copy_file(folder.path() / "second.dat", folder.path() / "input.dat",
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", at));
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    std::map<std::string, std::string> tree = outputOfSecond(folder.path());
    // The narrative tells of the restart.
    tree.erase("outfull.dat");
    std::map<std::string, std::string> wanted = expected;
    wanted.erase("outfull.dat");
    EXPECT_TRUE(tree == wanted);
    EXPECT_TRUE(test::treeSnapshot(folder.path() / "user") == user);
  }
}

// A link at a name that the second run writes for Chillán: the run ends there naming it (status 4),
// never writing through it, the file it names as it was; with the link gone, the run resumed leaves
// the same tree as a run that went through.
TEST(RestartEarthquakeFilesE2E, ALinkAtANameTheRunWritesEndsTheRunThere) {
  TempFolder folder;
  firstRunWithTheUsersFiles(folder.path());
  const std::string written =
      "CARDS/" + std::string(kChillan) + "/H_bootst_azi_bst_m0_" + std::string(kChillan) + ".bat";
  const fs::path link = folder.path() / "MYRUN" / written;
  ASSERT_TRUE(fs::is_regular_file(link));
  fs::remove(link);
  fs::create_symlink(folder.path() / "user" / "kept.xls", link);
  const std::map<std::string, std::string> user = test::treeSnapshot(folder.path() / "user");
  std::map<std::string, std::string> expected = expectedTree(folder.path());
  fs::copy_file(folder.path() / "second.dat", folder.path() / "input.dat",
                fs::copy_options::overwrite_existing);
  const test::RunResult stopped = test::runSeededBinary(folder.path(), "");
  EXPECT_EQ(stopped.exitStatus, 4) << stopped.out;
  EXPECT_TRUE(
      test::contains(stopped.out, "Unable to open file \"MYRUN/" + written +
                                      "\": a symbolic link stands in its place, which the run does not "
                                      "follow: remove the link"))
      << stopped.out;
  EXPECT_TRUE(test::treeSnapshot(folder.path() / "user") == user);

  fs::remove(link);
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  std::map<std::string, std::string> tree = outputOfSecond(folder.path());
  tree.erase("outfull.dat");
  expected.erase("outfull.dat");
  EXPECT_TRUE(tree == expected);
}

// A program path with '/' between its folders.
std::string slashed(std::string path) {
  for (char& c : path) c = c == '\\' ? '/' : c;
  return path;
}

// The removals of the earlier run's files that a rerun makes, in its order: the names of the trace
// lines "d NAME" of files that stood before the run (`before`) and not after it (`after`).
std::vector<std::string> removalsOfEarlierFiles(const std::vector<std::string>& trace,
                                                const std::map<std::string, std::string>& before,
                                                const std::map<std::string, std::string>& after) {
  std::vector<std::string> removals;
  for (const std::string& line : trace) {
    if (!line.starts_with("d ")) continue;
    std::string name = line.substr(2);
    std::string path = fs::path(slashed(name)).lexically_normal().generic_string();
    if (!path.starts_with("MYRUN/")) continue;
    path.erase(0, 6);
    if (before.contains(path) && !after.contains(path)) removals.push_back(name);
  }
  return removals;
}

// The rerun of the case (second.dat after first.dat, the same cards) killed as it removes the first
// and the last of the earlier run's files that it does not write (the first as the processing of
// the earthquake after Chillán begins, or at its end; the last once the export is over), and
// resumed: the files of the run that went through. The kills land where the removals go through
// the program's removal of a file, which the seeded program watches ("remove:NAME").
TEST(RestartEarthquakeFilesE2E, ARerunKilledAtTheRemovalOfTheEarlierFilesResumesToTheSameFiles) {
  TempFolder first;
  test::copyCase("rerun_earthquake", first.path());
  runCatalogue(first.path(), "first.dat");
  fs::copy_file(first.path() / "second.dat", first.path() / "input.dat",
                fs::copy_options::overwrite_existing);
  const std::map<std::string, std::string> before = test::treeSnapshot(first.path() / "MYRUN");

  TempFolder through;
  fs::copy(first.path(), through.path(), fs::copy_options::recursive);
  const std::vector<std::string> trace = test::traceSeededRun(through.path(), "");
  std::map<std::string, std::string> wanted = test::treeSnapshot(through.path() / "MYRUN");
  const std::vector<std::string> removals = removalsOfEarlierFiles(trace, before, wanted);
  ASSERT_GE(removals.size(), 2U);
  // Chillán's azimuth listings of methods 1 to 3 in the processing, the pages drawn from them in the
  // export.
  EXPECT_TRUE(test::contains(removals.front(), "H_azi_bst_m")) << removals.front();
  EXPECT_TRUE(test::contains(removals.back(), "CARDS") || test::contains(removals.back(), "H_azim_bst_m"))
      << removals.back();
  wanted.erase("outfull.dat");  // the narrative tells of the restart

  for (const std::string& removal : {removals.front(), removals.back()}) {
    SCOPED_TRACE(removal);
    TempFolder folder;
    fs::copy(first.path(), folder.path(), fs::copy_options::recursive);
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", {1, removal, test::KillPoint::Kind::removal}));
    EXPECT_TRUE(fs::is_regular_file(folder.path() / slashed(removal)));  // killed before it went
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    std::map<std::string, std::string> tree = test::treeSnapshot(folder.path() / "MYRUN");
    tree.erase("outfull.dat");
    test::expectRunOverEarlierEntries(tree, {}, wanted);
  }
}

// The cards of a writer of every kind of file named after an earthquake, the administrator's among
// them (the histogram folder, the files of the bootstrap results), after the password line.
std::string everyCard() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\nOUTFOLDER MYRUN\nOUTPUT    1\nATTLOC       10    1    1    1    1    1    1\n"
         "BTSTRP       10   10  0.0\nSECBTSTRP\nMAPINFO   1111111 11111111 11111111\n"
         "GMT       1111111 11111111 11111111\nBMAPINFO  1111111 11111111\n"
         "BGMT      1111111 11111111\nRELDEP\nPQMDPS\nFORMATI   (f7.3,f8.3,a5,1x,a20)\n";
}

// `cards` without the lines that begin with one of `keywords` followed by a blank or the line end.
std::string withoutCards(const std::string& cards, std::initializer_list<std::string_view> keywords) {
  std::string kept;
  for (const std::string& line : test::splitLines(cards)) {
    bool drop = false;
    for (std::string_view keyword : keywords) {
      drop = drop ||
             (line.starts_with(keyword) && (line.size() == keyword.size() || line[keyword.size()] == ' '));
    }
    if (!drop) kept += line + "\n";
  }
  return kept;
}

// Runs `cards` on second.dat in `folder`, over what an earlier run left in MYRUN, and expects the
// files that the run writes as it writes them into an empty folder, every other file as it was
// before the run, and no other file; and every batch there calling a batch that stands.
void expectRunOverTheEarlierOne(const fs::path& folder, const std::string& cards) {
  const std::map<std::string, std::string> before = test::treeSnapshot(folder / "MYRUN");
  test::writeFile(folder / "inpparm.dat", cards);
  runCatalogue(folder, "second.dat");
  TempFolder alone;
  test::copyCase("rerun_earthquake", alone.path());
  test::writeFile(alone.path() / "inpparm.dat", cards);
  runCatalogue(alone.path(), "second.dat");
  test::expectRunOverEarlierEntries(test::treeSnapshot(folder / "MYRUN"), before,
                                    test::treeSnapshot(alone.path() / "MYRUN"));
  EXPECT_EQ(test::missingCalledFiles(folder), std::vector<std::string>{});
}

// A run with every card that names files after an earthquake (the case's own cards, and those with
// every switch and the administrator's cards), then the same catalogue with GMT off, then with the
// bootstrap off, each into the folder of the one before: each run writes its own files, and every
// file of a writer that its cards leave off stays as the run before left it, with the summaries and
// batches that name it (the batches of the first run's GMT pass still call the pages they called).
TEST(RestartEarthquakeFilesE2E, ARerunWithFewerCardsLeavesTheFilesOfTheWritersItLeavesOff) {
  const test::ScopedAdminSetting admin;
  const std::string caseCards =
      test::readFile(fs::path(QUELT_SOURCE_DIR) / "tests/cases/rerun_earthquake/inpparm.dat");
  for (const std::string& cards : {caseCards, everyCard()}) {
    SCOPED_TRACE(cards);
    TempFolder folder;
    test::copyCase("rerun_earthquake", folder.path());
    test::writeFile(folder.path() / "inpparm.dat", cards);
    runCatalogue(folder.path(), "second.dat");
    ASSERT_EQ(test::missingCalledFiles(folder.path()), std::vector<std::string>{});
    {
      SCOPED_TRACE("GMT off");
      expectRunOverTheEarlierOne(folder.path(), withoutCards(cards, {"GMT"}));
    }
    {
      SCOPED_TRACE("the bootstrap off");
      expectRunOverTheEarlierOne(folder.path(), withoutCards(cards, {"BTSTRP", "SECBTSTRP"}));
    }
  }
}

// A run with every card, then one with none of them: the second run's files are those it writes
// alone, and every file of the first run that it does not write (of writers that its cards leave
// off, in the earthquakes' folders, in PQ\INDIVIDUAL\ and DISINT\INDIVIDUAL\, and the summaries)
// stays as the first run left it.
TEST(RestartEarthquakeFilesE2E, ARunWithoutTheCardsLeavesTheFilesOfTheirWriters) {
  const test::ScopedAdminSetting admin;
  TempFolder folder;
  test::copyCase("rerun_earthquake", folder.path());
  test::writeFile(folder.path() / "inpparm.dat", everyCard());
  runCatalogue(folder.path(), "second.dat");
  const std::map<std::string, std::string> first = test::treeSnapshot(folder.path() / "MYRUN");
  expectRunOverTheEarlierOne(folder.path(),
                             "OUTFOLDER MYRUN\nOUTPUT    1\nFORMATI   (f7.3,f8.3,a5,1x,a20)\n");
  // Files of the earthquakes in every kind of folder of the first run are among them.
  const std::map<std::string, std::string> tree = test::treeSnapshot(folder.path() / "MYRUN");
  for (const std::string name : {"HISTOGRAM/1939_01_25_Chillán/H_mag_bst_m0_1939_01_25_Chillán.xls",
                                 "PQ/INDIVIDUAL/1939_01_25_23_32_m0_MDPs.dat",
                                 "DISINT/INDIVIDUAL/1939_01_25_23_32_m0_DisInt_Range.dat",
                                 "MAPINFO/INDIVIDUAL/1939_01_25_Chillán/F_ep_m0_1939_01_25_Chillán.mif",
                                 "GMT/INDIVIDUAL/1939_01_25_Chillán/F_ep_m0_1939_01_25_Chillán.bat"}) {
    EXPECT_TRUE(first.contains(name) && tree.contains(name) && tree.at(name) == first.at(name)) << name;
  }
}

// A rerun that passes over an earthquake of its input, into the folder of a run with every card
// that names files after an earthquake: FSELECTIONF leaves the earthquake's files of the MapInfo and
// GMT INDIVIDUAL\ folders off, BTSTRP "sel" its bootstrap, THRMAG the whole earthquake (its
// magnitude lowered in the rerun's input). The rerun writes its own files as it writes them into an
// empty folder, and every other file of the earlier run stays byte for byte, those of the
// earthquake passed over among them, whether that earthquake is the first, a middle one or the last
// of the input; and so does the rerun killed at the start of each of its phases and resumed. With
// two BTSTRP cards, one with "sel" and the block of one date and one with "all", in either order,
// the last card decides which earthquakes are bootstrapped and the block which of them have the
// files of the results of their samples (BMAPINFO and BGMT): after "all", the earthquakes that the
// block does not list are bootstrapped without them.
namespace selection_rerun {

enum class PassedOver {
  fselectionf,
  bootstrapSelection,
  threshold,
  selectionThenAll,  // BTSTRP "sel" with its block, then BTSTRP "all"
  allThenSelection,  // BTSTRP "all", then BTSTRP "sel" with its block
};

struct SelectionCase {
  const char* name;
  PassedOver how;
  int leftOut;  // the earthquake passed over: 1 to 3
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

constexpr int kEarthquakes = 3;
constexpr int kFirstYear = 1901;

// Three earthquakes of 12 data points, of 12 May 1901, 1902 and 1903 at 10:30 ("Sel1" to "Sel3", of
// magnitude 5.5), the one of `low` (none for 0) of magnitude 3.0, below the THRMAG of the cards.
std::string selectionInput(int low) {
  std::vector<test::InputEvent> events =
      test::syntheticEvents(kEarthquakes, 12, "Sel", kFirstYear, 42.0, 12.5, 70);
  if (low > 0) events[static_cast<std::size_t>(low - 1)].magnitude = 3.0;
  return test::inputFileText(events);
}

// "YYYY 05 12 10 30" in columns 47-62 of a date line of a selection block.
std::string dateLine(std::string_view word, int earthquake) {
  return std::string(word) + std::string(46 - word.size(), ' ') +
         std::to_string(kFirstYear + earthquake - 1) + " 05 12 10 30\n";
}

bool twoBootstrapCards(const SelectionCase& c) {
  return c.how == PassedOver::selectionThenAll || c.how == PassedOver::allThenSelection;
}

// The selection block of the earthquakes other than the one `c` leaves out, headed by `head`; with
// two BTSTRP cards, of the earthquake after it alone.
std::string selectionBlock(const SelectionCase& c, std::string_view head, std::string_view dateWord) {
  std::string block = std::string(head) + "\n";
  for (int k = 1; k <= kEarthquakes; ++k) {
    if (twoBootstrapCards(c) ? k == c.leftOut % kEarthquakes + 1 : k != c.leftOut)
      block += dateLine(dateWord, k);
  }
  return block;
}

constexpr std::string_view kBootstrapAll = "BTSTRP        5  2.0            0.0   10  all\n";
constexpr std::string_view kBootstrapSelection = "BTSTRP        5  2.0            0.0   10  sel\n";

// The BTSTRP cards of `c`: of the rerun with `selection`, else of the run before it.
std::string bootstrapCards(const SelectionCase& c, bool selection) {
  if (twoBootstrapCards(c)) {
    if (!selection) return std::string(kBootstrapAll);
    const std::string block =
        std::string(kBootstrapSelection) + selectionBlock(c, "BSELECTIONB%    1    1", "EVENTSB%");
    return c.how == PassedOver::selectionThenAll ? block + std::string(kBootstrapAll)
                                                 : std::string(kBootstrapAll) + block;
  }
  // The long form with "sel" reads the block after it: the same samples for the earthquakes it lists.
  if (selection && c.how == PassedOver::bootstrapSelection)
    return std::string(kBootstrapSelection) + selectionBlock(c, "BSELECTIONB%    2    2", "EVENTSB%");
  return "BTSTRP       10    5  0.0\n";
}

// Every writer of files named after an earthquake, as everyCard() has them, with methods 0 and 2
// and five samples; THRMAG 4.0 for the threshold's case (whose output folder is MYRUN_MWmn00040).
// With `selection` the selection of the rerun: the earthquakes other than the one left out, or
// with two BTSTRP cards the one after it.
std::string cardsOf(const SelectionCase& c, bool selection) {
  std::string cards = std::string(test::ScopedAdminSetting::kPassword) +
                      "\nOUTFOLDER MYRUN\nOUTPUT    1\nATTLOC       10    0    1    0    0    0    0\n";
  cards += bootstrapCards(c, selection);
  cards +=
      "SECBTSTRP\nMAPINFO   1111111 11111111 11111111\nGMT       1111111 11111111 11111111\n"
      "BMAPINFO  1111111 11111111\nBGMT      1111111 11111111\nRELDEP\nPQMDPS\n";
  if (c.how == PassedOver::threshold) cards += "THRMAG    4.0\n";
  if (selection && c.how == PassedOver::fselectionf)
    cards += selectionBlock(c, "FSELECTIONF     2    2", "EVENTSF");
  return cards;
}

std::string outputFolder(const SelectionCase& c) {
  return c.how == PassedOver::threshold ? "MYRUN_MWmn00040" : "MYRUN";
}

void writeRerun(const fs::path& folder, const SelectionCase& c) {
  test::writeFile(folder / "inpparm.dat", cardsOf(c, true));
  test::writeFile(folder / "input.dat", selectionInput(c.how == PassedOver::threshold ? c.leftOut : 0));
}

void runToItsEnd(const fs::path& folder) {
  const test::RunResult run = test::runSeededBinary(folder, "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
}

// The runs of the case, made once for the test processes of the build: "base", the run with every
// card (one for the three selections, one for the threshold, one with BTSTRP "all" for the two
// BTSTRP cards), "through", the rerun into its folder that went through, and "alone", the rerun
// into an empty folder.
struct SelectionRuns {
  fs::path base;
  fs::path runs;
};

SelectionRuns selectionRuns(const SelectionCase& c) {
  std::string base = "RestartEarthquakeFilesE2E-selectionBase";
  if (c.how == PassedOver::threshold) base = "RestartEarthquakeFilesE2E-thresholdBase";
  if (twoBootstrapCards(c)) base = "RestartEarthquakeFilesE2E-bootstrapAllBase";
  SelectionRuns made;
  made.base = test::sharedFolder(base, [&c](const fs::path& folder) {
    test::writeFile(folder / "inpparm.dat", cardsOf(c, false));
    test::writeFile(folder / "input.dat", selectionInput(0));
    runToItsEnd(folder);
  });
  made.runs = test::sharedFolder(std::string("RestartEarthquakeFilesE2E-") + c.name,
                                 [&c, &base = made.base](const fs::path& folder) {
                                   fs::copy(base, folder / "through", fs::copy_options::recursive);
                                   writeRerun(folder / "through", c);
                                   runToItsEnd(folder / "through");
                                   fs::create_directory(folder / "alone");
                                   writeRerun(folder / "alone", c);
                                   runToItsEnd(folder / "alone");
                                 });
  return made;
}

// The start of each phase of the rerun: of the processing (no earthquake counted yet), of the
// earthquake passed over (the echo of the one a threshold passes over; within the first pass of one
// that a selection passes over, at its intensity-point file), of the MapInfo and of the GMT export,
// and of the end (as RESTART.DAT goes).
std::vector<test::KillPoint> phaseStarts(const SelectionCase& c) {
  using Kind = test::KillPoint::Kind;
  const std::string year = std::to_string(kFirstYear + c.leftOut - 1);
  return {{1, "Processing ...", Kind::consoleLine},
          c.how == PassedOver::threshold ? test::KillPoint{1, "PROCESSING EVENT: " + year, Kind::consoleLine}
                                         : test::KillPoint{1, year + "_05_12_10_30_m0_MDPs", Kind::record},
          {1, "PLOT MAPINFO FILES METHOD:", Kind::consoleLine},
          {1, "PLOT GMT FILES METHOD:", Kind::consoleLine},
          {1, "RESTART.DAT", Kind::removal}};
}

class RerunPassingOverAnEarthquake : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(RerunPassingOverAnEarthquake, LeavesItsFilesWhereverItIsKilled) {
  const SelectionCase& c = GetParam();
  const test::ScopedAdminSetting admin;
  const SelectionRuns made = selectionRuns(c);
  const std::string out = outputFolder(c);
  const std::map<std::string, std::string> before = test::treeSnapshot(made.base / out);
  const std::map<std::string, std::string> through = test::treeSnapshot(made.runs / "through" / out);
  const std::map<std::string, std::string> own = test::treeSnapshot(made.runs / "alone" / out);
  {
    SCOPED_TRACE("the rerun that went through");
    test::expectRunOverEarlierEntries(through, before, own);
    EXPECT_EQ(test::missingCalledFiles(made.runs / "through"), std::vector<std::string>{});
    // The case holds files of the earthquake passed over that the rerun does not write.
    const std::string earthquake = std::to_string(kFirstYear + c.leftOut - 1) + "_05_12_";
    const auto passedOver = std::count_if(before.begin(), before.end(), [&](const auto& entry) {
      return entry.first.find(earthquake) != std::string::npos && !own.contains(entry.first);
    });
    EXPECT_GT(passedOver, 0);
  }
  std::map<std::string, std::string> wanted = through;
  wanted.erase("outfull.dat");  // the narrative tells of the restart
  for (const test::KillPoint& at : phaseStarts(c)) {
    SCOPED_TRACE("killed at " + at.argument());
    TempFolder folder;
    fs::copy(made.base, folder.path(), fs::copy_options::recursive);
    writeRerun(folder.path(), c);
    std::string missed;
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", at, &missed)) << missed;
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
    std::map<std::string, std::string> tree = test::treeSnapshot(folder / out);
    tree.erase("outfull.dat");
    test::expectRunOverEarlierEntries(tree, {}, wanted);
    EXPECT_EQ(test::missingCalledFiles(folder.path()), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    RestartEarthquakeFilesE2E, RerunPassingOverAnEarthquake,
    ::testing::Values(
        SelectionCase{"FselectionfLeavesOutTheFirst", PassedOver::fselectionf, 1},
        SelectionCase{"FselectionfLeavesOutAMiddleOne", PassedOver::fselectionf, 2},
        SelectionCase{"FselectionfLeavesOutTheLast", PassedOver::fselectionf, 3},
        SelectionCase{"BootstrapSelectionLeavesOutAMiddleOne", PassedOver::bootstrapSelection, 2},
        SelectionCase{"ThresholdPassesOverTheFirst", PassedOver::threshold, 1},
        SelectionCase{"ThresholdPassesOverAMiddleOne", PassedOver::threshold, 2},
        SelectionCase{"ThresholdPassesOverTheLast", PassedOver::threshold, 3},
        SelectionCase{"BootstrapSelectionThenAllLeavesOutTheFirst", PassedOver::selectionThenAll, 1},
        SelectionCase{"BootstrapAllThenSelectionLeavesOutTheLast", PassedOver::allThenSelection, 3}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

}  // namespace selection_rerun

}  // namespace
}  // namespace quelt
