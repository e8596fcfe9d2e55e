// The name forms of an earthquake's files are those of the writers that the cards switch on: the
// switch of the card that writes a figure, the methods that the cards run, the bootstrap's files
// with BTSTRP alone, the run's own histogram folder, and the stage that writes the file; for an
// earthquake that a selection card leaves out, without the writers that the card leaves off for it.
#include "export/earthquake_name_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "control/output_tree.h"
#include "support/admin_setting.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

// Methods 0 and 2; MapInfo digits 1 to 4 (the summary epicentres and boxes, the earthquake's
// epicentre and box), GMT digits 1 to 5 (those and the intensity points).
constexpr std::string_view kPlain =
    "OUTFOLDER RUN\n"
    "ATTLOC       10    0    1    0    0    0    0\n"
    "MAPINFO   1111000\n"
    "GMT       1111100\n";
constexpr std::string_view kBootstrapCards = "BTSTRP       10   10  0.0\nSECBTSTRP\n";
// With the administrator's cards, the MapInfo digits of every object, of the earthquake's error
// ellipse (digit 2 of the second and of the third number), and BMAPINFO's of the epicentres alone.
constexpr std::string_view kAdministrator =
    "OUTFOLDER RUN\n"
    "ATTLOC       10    0    1    0    0    0    0\n"
    "MAPINFO   1111111 01000000 01000000\n"
    "BMAPINFO  1110000\n";

// The administrator's cards with both selection cards: BTSTRP "sel" and FSELECTIONF, each of one date.
constexpr std::string_view kSelections =
    "BTSTRP        5  2.0            0.0   10  sel\n"
    "BSELECTIONB%    1    1\n"
    "EVENTSB%                                      1939 01 25 23 32\n"
    "SECBTSTRP\n"
    "FSELECTIONF     1    1\n"
    "EVENTSF                                       1939 01 25 23 32\n";

// BTSTRP "sel" with its block of one date, then BTSTRP "all": every earthquake bootstrapped.
constexpr std::string_view kSelectionThenAll =
    "BTSTRP        5  2.0            0.0   10  sel\n"
    "BSELECTIONB%    1    1\n"
    "EVENTSB%                                      1939 01 25 23 32\n"
    "BTSTRP        5  2.0            0.0   10  all\n"
    "SECBTSTRP\n";

enum class Cards {
  plain,
  bootstrap,
  bootstrapWithoutGmt,
  administrator,
  administratorWithoutBootstrap,
  selections,
  selectionThenAll
};

std::string cardsText(Cards cards) {
  const std::string password = std::string(test::ScopedAdminSetting::kPassword) + "\n";
  switch (cards) {
    case Cards::plain:
      return std::string(kPlain);
    case Cards::bootstrap:
      return std::string(kPlain) + std::string(kBootstrapCards);
    case Cards::bootstrapWithoutGmt:
      return "OUTFOLDER RUN\nATTLOC       10    0    1    0    0    0    0\nMAPINFO   1111100\n" +
             std::string(kBootstrapCards);
    case Cards::administrator:
      return password + std::string(kAdministrator) + std::string(kBootstrapCards);
    case Cards::administratorWithoutBootstrap:
      return password + std::string(kAdministrator);
    case Cards::selections:
      return password + std::string(kAdministrator) + std::string(kSelections);
    case Cards::selectionThenAll:
      return password + std::string(kAdministrator) + std::string(kSelectionThenAll);
  }
  return {};
}

constexpr std::string_view kEarthquake = "1939_01_25_Chillán";

TEST(EarthquakeNameForms, AreThoseOfTheWritersThatTheCardsSwitchOn) {
  const test::ScopedAdminSetting admin;
  struct Row {
    Cards cards;
    std::string_view folder;
    std::string_view head;  // the name before the earthquake's sub-folder name
    std::string_view extension;
    WritingStage stage;
    bool held;
    EarthquakeSelection selection = {};  // of the earthquake
  };
  constexpr WritingStage kExport = WritingStage::exporting;
  constexpr WritingStage kProcessing = WritingStage::processing;
  constexpr std::string_view kMapinfo = "MAPINFO\\INDIVIDUAL\\";
  constexpr std::string_view kGmt = "GMT\\INDIVIDUAL\\";
  constexpr std::string_view kSamples = "MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\";
  constexpr EarthquakeSelection kMapsLeftOut{false, true};              // FSELECTIONF does not list it
  constexpr EarthquakeSelection kBootstrapLeftOut{true, false, false};  // BTSTRP "sel" does not list it
  // The block of BTSTRP does not list it, and a later BTSTRP "all" bootstraps it.
  constexpr EarthquakeSelection kSampleMapsLeftOut{true, true, false};
  const Row rows[] = {
      {Cards::plain, kMapinfo, "F_ep_m0_", "mif", kExport, true},
      {Cards::plain, kMapinfo, "F_bx_m2_", "mid", kExport, true},
      {Cards::plain, kMapinfo, "F_ep_m3_", "mif", kExport, false},  // method 3 off
      {Cards::plain, kMapinfo, "F_az_m0_", "mif", kExport, false},  // its switch off
      {Cards::plain, kMapinfo, "F_qt_", "mif", kExport, false},     // its switch off
      {Cards::plain, kGmt, "F_qt_", "gmt", kExport, true},
      {Cards::plain, kGmt, "F_PQ_", "bat", kExport, true},
      {Cards::plain, kGmt, "F_ci_m2_", "bat", kExport, true},
      {Cards::plain, kMapinfo, "F_ep_err_m0_", "mif", kExport, false},  // its switch off
      {Cards::administrator, kMapinfo, "F_az_m2_", "mif", kExport, true},
      {Cards::administrator, kMapinfo, "F_ep_err_m0_", "mif", kExport, true},
      {Cards::administrator, kMapinfo, "F_ep_erh_m2_", "mif", kExport, true},
      {Cards::administrator, kMapinfo, "F_ep_erh_m0_", "mif", kExport, false},  // method 0's is err_
      {Cards::administrator, kMapinfo, "F_bx_err_m0_", "mif", kExport, false},  // its switch off
      {Cards::administrator, kMapinfo, "F_ep_bst_m2_", "mif", kExport, true},
      {Cards::administratorWithoutBootstrap, kMapinfo, "F_ep_bst_m2_", "mif", kExport, false},
      {Cards::administratorWithoutBootstrap, kMapinfo, "F_ep_erh_m2_", "mif", kExport, true},
      {Cards::plain, "CARDS\\", "Cards_Earthquake_bst_m0_", "bat", kExport, false},
      {Cards::bootstrap, "CARDS\\", "Cards_Earthquake_bst_m0_", "bat", kExport, true},
      {Cards::bootstrap, "CARDS\\", "H_bootst_azi_bst_m3_", "bat", kExport, false},  // method 3 off
      {Cards::bootstrapWithoutGmt, "CARDS\\", "H_bootst_azi_bst_m0_", "bat", kExport, false},
      {Cards::bootstrap, ".\\", "H_azi_bst_m2_", "xls", kProcessing, true},
      {Cards::bootstrap, ".\\", "H_azi_bst_m2_", "xls", kExport, false},  // the processing writes it
      {Cards::bootstrap, ".\\", "H_azim_bst_m2_", "xls", kExport, true},
      {Cards::bootstrapWithoutGmt, ".\\", "H_azi_bst_m2_", "xls", kProcessing, false},  // not listed
      {Cards::bootstrap, "HISTOGRAM\\", "H_azi_bst_m2_", "xls", kProcessing, false},    // not its folder
      {Cards::administrator, "HISTOGRAM\\", "H_azi_bst_m2_", "xls", kProcessing, true},
      {Cards::administrator, ".\\", "H_azi_bst_m2_", "xls", kProcessing, false},
      {Cards::administrator, "MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\", "Bootstrap_ep_m2_", "mif", kExport, true},
      {Cards::administrator, "MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\", "Bootstrap_bx_m2_", "mif", kExport, false},
      {Cards::administrator, "GMT\\INDIVIDUAL\\BOOTSTRAP\\", "Bootstrap_ep_m2_", "gmt", kExport, false},
      {Cards::bootstrap, "MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\", "Bootstrap_ep_m2_", "mif", kExport, false},
      // The selection cards: an earthquake that both list has every form of the cards.
      {Cards::selections, kMapinfo, "F_ep_m0_", "mif", kExport, true},
      {Cards::selections, kMapinfo, "F_ep_bst_m2_", "mif", kExport, true},
      {Cards::selections, ".\\", "H_azi_bst_m2_", "xls", kProcessing, false},  // not its folder
      {Cards::selections, "HISTOGRAM\\", "H_azi_bst_m2_", "xls", kProcessing, true},
      // FSELECTIONF leaves off its files of the final results in INDIVIDUAL\, those of every
      // per-earthquake switch, and no other.
      {Cards::selections, kMapinfo, "F_ep_m0_", "mif", kExport, false, kMapsLeftOut},
      {Cards::selections, kMapinfo, "F_qt_", "mif", kExport, false, kMapsLeftOut},
      {Cards::selections, kMapinfo, "F_ep_err_m0_", "mif", kExport, false, kMapsLeftOut},
      {Cards::selections, kSamples, "Bootstrap_ep_m2_", "mif", kExport, true, kMapsLeftOut},
      {Cards::selections, "HISTOGRAM\\", "H_azi_bst_m2_", "xls", kProcessing, true, kMapsLeftOut},
      // BTSTRP "sel" leaves off every file of the bootstrap: the listings, the figures of the
      // bootstrap errors and of the samples' results (and the pages, which these cards do not
      // write); the other figures stay.
      {Cards::selections, "HISTOGRAM\\", "H_azi_bst_m2_", "xls", kProcessing, false, kBootstrapLeftOut},
      {Cards::selections, kMapinfo, "F_ep_bst_m2_", "mif", kExport, false, kBootstrapLeftOut},
      {Cards::selections, kSamples, "Bootstrap_ep_m2_", "mif", kExport, false, kBootstrapLeftOut},
      {Cards::selections, kMapinfo, "F_ep_erh_m2_", "mif", kExport, true, kBootstrapLeftOut},
      {Cards::selections, kMapinfo, "F_ep_m0_", "mif", kExport, true, kBootstrapLeftOut},
      // After a later BTSTRP "all", an earthquake that the block does not list has every file of its
      // bootstrap but those of its samples' results.
      {Cards::selectionThenAll, kSamples, "Bootstrap_ep_m2_", "mif", kExport, true},
      {Cards::selectionThenAll, kSamples, "Bootstrap_ep_m2_", "mif", kExport, false, kSampleMapsLeftOut},
      {Cards::selectionThenAll, "HISTOGRAM\\", "H_azi_bst_m2_", "xls", kProcessing, true, kSampleMapsLeftOut},
      {Cards::selectionThenAll, kMapinfo, "F_ep_bst_m2_", "mif", kExport, true, kSampleMapsLeftOut},
  };
  for (const Row& row : rows) {
    test::RunFixture f;
    f.readCards(cardsText(row.cards));
    ASSERT_EQ(f.run().Ierrmod, 0);
    settleOutputTree(f.ctx(), false);
    const EarthquakeNameForms forms(f.ctx());
    std::size_t folder = 0;
    while (folder < EarthquakeNameForms::folders().size() &&
           EarthquakeNameForms::folders()[folder] != row.folder)
      ++folder;
    ASSERT_LT(folder, EarthquakeNameForms::folders().size()) << row.folder;
    const std::string subFolder = EarthquakeNameForms::subFolder(folder, kEarthquake);
    const std::string name = std::string(row.head) + subFolder + "." + std::string(row.extension);
    EXPECT_EQ(forms.holds(folder, name, subFolder, row.stage, row.selection), row.held)
        << static_cast<int>(row.cards) << " " << row.folder << name << " maps " << row.selection.mapFiles
        << " bootstrap " << row.selection.bootstrap << " samples' maps " << row.selection.sampleMapFiles;
    // A file of the user's beside them is never held.
    EXPECT_FALSE(forms.holds(folder, "notes_" + subFolder + ".txt", subFolder, row.stage, row.selection));
  }
}

}  // namespace
}  // namespace quelt
