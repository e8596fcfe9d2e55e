// Head labels of the summary tables: counts, order and the 14-character cut.
#include "summary/label_resume.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quelt {
namespace {

using test::rtrim;

// Checks the column heads that the LABEL_ functions build: how many there are, where given labels
// stand and how they are fitted to 14 characters. Tables with fixed columns are checked by plain
// counts, those with catalogue columns by a sum of blocks that grows with the number of names. The
// helper here fills a name list from index 1, because the label functions read the first catalogue
// name there; slot 0 stays empty. A label that moves shifts the head against its row cells, so
// positions are tested as well as totals.
CatalogueNameList names(std::initializer_list<const char*> list) {
  CatalogueNameList out{};
  int j = 1;
  for (const char* name : list) out[j++] = name;
  return out;
}

TEST(LabelResumeTest, FixedTablesHaveTheirLabelCounts) {
  struct Count {
    const char* table;
    SummaryLabels labels;
    int expected;
  };
  const Count counts[] = {
      {"resume_m<k>", LABEL_RESUME(), 179},
      {"hypocenter_methods_dif", LABEL_RESUMEHD(), 158},
      {"parameter_method_dif", LABEL_RESUMEDS(), 116},
      {"hypocenter_comp", LABEL_RESUMEHC(), 240},
      {"hypocenter_comp_differences", LABEL_RESUMEHCD(), 78},
      {"orientation_comp_differences", LABEL_RESUMEHCDO(), 96},
      {"magnitude_comp_Mw", LABEL_RESUMEMC(1), 142},
      {"magnitude_Mwa", LABEL_RESUMEMC(2), 142},
  };
  for (const Count& c : counts) {
    EXPECT_EQ(c.labels.size(), c.expected) << c.table;
    // Shorter labels are padded to the same width, so the length of a head line follows from its
    // label count alone.
    for (const std::string& label : c.labels.labels()) EXPECT_EQ(label.size(), 14u) << c.table;
  }
}

TEST(LabelResumeTest, PerMethodTableLabelsInColumnOrder) {
  const SummaryLabels l = LABEL_RESUME();
  EXPECT_EQ(rtrim(l[0]), "ID");
  EXPECT_EQ(rtrim(l[1]), "MT");
  EXPECT_EQ(rtrim(l[9]), "JULIAN TIME");
  EXPECT_EQ(rtrim(l[23]), "LOCALITY");
  EXPECT_EQ(rtrim(l[41]), "EL_SIGMA");
  EXPECT_EQ(rtrim(l[76]), "MM");
  // "MT" already stands at index 1, so labels are not unique within a table and a search by label
  // finds the earlier column.
  EXPECT_EQ(rtrim(l[79]), "MT");
  EXPECT_EQ(rtrim(l[100]), "MStr");
  EXPECT_EQ(rtrim(l[106]), "D_ER_LAT");
  EXPECT_EQ(rtrim(l[116]), "D_ER_M_AG");
  EXPECT_EQ(rtrim(l[162]), "D_EPI_w0");
  EXPECT_EQ(rtrim(l[178]), "DR_AM2_w0");
}

TEST(LabelResumeTest, LongLabelsAreCutToFourteenCharacters) {
  const SummaryLabels hc = LABEL_RESUMEHC();
  // Ten characters and four blanks of padding; the untrimmed comparison checks the padding too.
  EXPECT_EQ(hc[99], "m0_Macr_KM    ");
  EXPECT_EQ(hc[101], "m0_Macr_LON_KM");
  EXPECT_EQ(hc[226], "m0_EPI_ITA_ARE");
  EXPECT_EQ(hc[233], "m0_EPI_CPTI_AR");
  EXPECT_EQ(hc[224], "INS_EPI_ITA_AR");
  const SummaryLabels hcdo = LABEL_RESUMEHCDO();
  EXPECT_EQ(hcdo[83], "D_m0_STRIKE_mi");
  const SummaryLabels hd = LABEL_RESUMEHD();
  EXPECT_EQ(hd[11], "D_m0_m1_NEP   ");
  EXPECT_EQ(hd[13], "D_m0_m1_EPCSEA");
  // The last of 11 + 21 * 7 = 158 labels: 21 method pairs with seven columns each.
  EXPECT_EQ(hd[157], "D_m5_m6_DIZ   ");
  const SummaryLabels hcd = LABEL_RESUMEHCD();
  EXPECT_EQ(rtrim(hcd[36]), "m0_m1_KM");
  EXPECT_EQ(rtrim(hcd[42]), "m0_Inst_%_DEP");
  EXPECT_EQ(rtrim(hcd[43]), "m2_Inst_%_DEP");
  EXPECT_EQ(rtrim(hcd[73]), "BeW_Lat");
  const SummaryLabels mc = LABEL_RESUMEMC(2);
  EXPECT_EQ(rtrim(mc[11]), "MaWr");
  EXPECT_EQ(rtrim(mc[77]), "D_m0_Mwa-MM");
  EXPECT_EQ(rtrim(mc[78]), "D_m0_ERH");
  EXPECT_EQ(rtrim(mc[141]), "BeW-Ins_dif_Ma");
}

TEST(LabelResumeTest, CatalogueLabelsUseTrimmedNames) {
  const CatalogueNameList list = names({"ABC", "DE", "FGHIJK"});
  const SummaryLabels hs = LABEL_RESUMEHS(3, list);
  // Three names give two strike columns each (6) and 7 methods * 3 differences each (63), after 11
  // prefix and 84 fixed columns.
  EXPECT_EQ(hs.size(), 11 + 84 + 6 + 63);
  EXPECT_EQ(rtrim(hs[97]), "DE_STRIKEA");
  // Six letters and the eight of "_STRIKEA" fill the 14 characters exactly, so nothing is cut.
  EXPECT_EQ(hs[99], "FGHIJK_STRIKEA");
  // Second slot, method 2: after the first slot's 21 and method 0 and 1 of the second.
  EXPECT_EQ(rtrim(hs[101 + 21 + 6]), "D_m2_DE-pA");
  EXPECT_EQ(rtrim(hs[101 + 21 + 8]), "D_m2_DE-mn");

  const SummaryLabels m = LABEL_RESUMEM(3, list);
  // 63 is nine columns for each of seven methods; 30 is ten columns, five magnitudes with their
  // errors, for each of three names.
  EXPECT_EQ(m.size(), 11 + 3 + 63 + 30);
  EXPECT_EQ(rtrim(m[14]), "m0_MM");
  EXPECT_EQ(rtrim(m[22]), "m0_MTR2_BST");
  EXPECT_EQ(rtrim(m[77]), "ABC_Ms");
  EXPECT_EQ(rtrim(m[86]), "ABC_ERR_Mw");
  // Twenty blank names (no catalogue loaded): the suffixes alone.
  const SummaryLabels empty = LABEL_RESUMEM(20, CatalogueNameList{});
  EXPECT_EQ(empty.size(), 277);
  EXPECT_EQ(rtrim(empty[77]), "_Ms");

  const SummaryLabels h = LABEL_RESUMEH(3, list);
  EXPECT_EQ(h.size(), 11 + 77 + 14 * 3);
  EXPECT_EQ(rtrim(h[88]), "ABC_EPCSEA");
  // The last column of the last catalogue: index 11 + 77 + 28 + 13 = 129 of 130.
  EXPECT_EQ(rtrim(h[11 + 77 + 14 * 2 + 13]), "FGHIJK_ERR_Mw");

  const SummaryLabels di = LABEL_RESUMEDI(3, list);
  // Each name takes 29 columns: one time difference, then four differences for each of seven
  // methods.
  EXPECT_EQ(di.size(), 11 + 3 * 29);
  EXPECT_EQ(rtrim(di[11]), "D_ABC_TIME");
  EXPECT_EQ(rtrim(di[12]), "D_m0_ABC_LAT");
  EXPECT_EQ(di[11 + 2 * 29 + 1], "D_m0_FGHIJK_LA");  // a six-letter name loses the suffix's last letter
}

TEST(LabelResumeTest, TabsInNamesBecomeBlanks) {
  CatalogueNameList list{};
  list[1] = "A\tB";
  // A TAB separates the columns of the written tables, so one inside a name would split its head
  // label in two.
  EXPECT_EQ(LABEL_RESUMEM(1, list)[77], "A B_Ms        ");
}

}  // namespace
}  // namespace quelt
