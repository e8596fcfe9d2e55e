/*
 * Builds the column labels of the summary tables, one function per table. Each function starts
 * with an empty list and adds labels group by group, joining method codes, catalogue names and
 * suffixes into one label per add call. Apart from LABEL_RESUME, which spells out its own leading
 * columns, they all begin with the shared prefix labels. The nesting of the loops fixes the column
 * order, so swapping an inner and an outer loop rearranges the table. Some labels occur more than
 * once, so a column is identified by its position and not by its text.
 */
#include "summary/label_resume.h"

#include <array>

#include "platform/nameni.h"

namespace quelt {
namespace {

// The order matters: loops over r = 1..2 mean Inst and Cntr, while Macr at index 0 is handled
// separately because it has no depth columns.
constexpr std::array<const char*, 3> kReferenceNames = {"Macr", "Inst", "Cntr"};
// Shared by LABEL_RESUMEM and LABEL_RESUMEMC, so a change here alters the columns of both.
constexpr std::array<const char*, 3> kMethodMagnitudeTypes = {"MM", "MM2", "MTR2"};
// Value and error alternate in the order of the catalogue's magnitude types: type k has entries 2k
// and 2k + 1, so Ml (k = 3) is at 6 and 7.
constexpr std::array<const char*, 10> kCatalogueMagnitudeSuffixes = {
    "_Ms", "_ERR_Ms", "_mb", "_ERR_mb", "_Mb", "_ERR_Mb", "_Ml", "_ERR_Ml", "_Mw", "_ERR_Mw"};

// Method pairs (i, j), i = 0..5, j = i+1..6, with one label per suffix.
template <std::size_t N>
void addPairLabels(SummaryLabels& labels, const std::array<const char*, N>& suffixes) {
  // Each pair appears once, with the lower method first: seven methods give 21 pairs, from m0 with
  // m1 to m5 with m6.
  for (int i = 0; i < kSummaryMethodCount - 1; ++i) {
    for (int j = i + 1; j < kSummaryMethodCount; ++j) {
      for (const char* suffix : suffixes) labels.add("D_", methodCode(i), "_", methodCode(j), suffix);
    }
  }
}

}  // namespace

// Makes a single digit, so k must lie in 0..9; 10 would give the character after '9'.
std::string methodCode(int k) { return std::string("m") + static_cast<char>('0' + k); }

// Blanks at the end of a name would otherwise end up in the middle of a composed label. The result
// is a view, so it must not outlive the name it was taken from.
std::string_view trimmedName(const CatalogueName& name) {
  return name.head(NAMENI(name.view(), static_cast<int>(CatalogueName::size()), ' '));
}

// These eleven labels lead every table here except that of LABEL_RESUME, so a change shifts all
// later columns of those tables.
void addPrefixLabels(SummaryLabels& labels) {
  for (const char* label : {"ID", "RLAW", "YEAR", "MONTH", "DAY", "HOURS", "MINUTES", "SECONDS",
                            "JULIAN TIME", "LOCALITY", "NTOT"}) {
    labels.add(label);
  }
}

// Describes a single solution per row, so no label carries a method code. The leading columns
// differ from the shared prefix: MT follows ID, and many columns stand between JULIAN TIME and
// LOCALITY.
SummaryLabels LABEL_RESUME() {
  SummaryLabels labels;
  for (const char* label :
       {"ID",       "MT",          "RLAW",     "YEAR",     "MONTH",    "DAY",      "HOURS",    "MINUTES",
        "SECONDS",  "JULIAN TIME", "EPCSEA",   "LAT",      "LAT_ERH",  "LAT_BST",  "LON",      "LON_ERH",
        "LON_BST",  "DEPTH",       "DEP_ERH",  "DEP_BST",  "ME",       "ME_ERH",   "ME_BST",   "LOCALITY",
        "NTOT",     "NEP",         "NAZ",      "NBSTR",    "AZIM",     "AZ_ERH",   "AZ_BST",   "I0",
        "I0_ERH",   "I0_BST",      "IMAX",     "I0_ATN",   "NTOT_ATN", "LENGTH",   "LEN_BST",  "WIDTH",
        "WID_BST",  "EL_SIGMA",    "EL_AXMX",  "EL_AZMX",  "EL_PLMX",  "EL_AXMD",  "EL_AZMD",  "EL_PLMD",
        "EL_AXMI",  "EL_AZMI",     "EL_PLMI",  "EL_ECC",   "EL_BAXMX", "EL_BAZMX", "EL_BPLMX", "EL_BAXMD",
        "EL_BAZMD", "EL_BPLMD",    "EL_BAXMI", "EL_BAZMI", "EL_BPLMI", "EL_BECC",  "E2_AXMX",  "E2_AZMX",
        "E2_AXMI",  "E2_AZMI",     "E2_ECC",   "E2_BAXMX", "E2_BAZMX", "E2_BAXMI", "E2_BAZMI", "E2_BECC",
        "AATT",     "AATT_ERH",    "BATT",     "BATT_ERH"}) {
    labels.add(label);
  }
  // M_ERH and M_BST are repeated unchanged after each of the eight magnitudes; only their position
  // tells which one they belong to.
  for (const char* magnitude : {"MM", "MT", "MMA", "MTRA", "MTA", "MM2", "MTR2", "MT2"}) {
    labels.add(magnitude);
    labels.add("M_ERH");
    labels.add("M_BST");
  }
  for (const char* label : {"MStr", "MStr_ERM", "MStr_co", "MaStr", "MaStr_ERM", "MaStr_co"})
    labels.add(label);
  // The DR_ labels repeat the D_ labels in the same order. The w0 part is the exception: D_EPI_w0
  // has no DR_ partner, so nine D_ labels are followed by eight DR_ labels.
  for (const char* label :
       {"D_ER_LAT",   "D_ER_LON",   "D_ER_DEP",   "D_ER_MAG",   "D_ER_ANG",   "D_ER_INT",   "D_ER_M_AB",
        "D_ER_M_CD",  "D_ER_M_AE",  "D_ER_M_BF",  "D_ER_M_AG",  "D_ER_M_BG",  "D_ER_M_EG",  "D_EL_D_MX",
        "D_EL_A_MX",  "D_EL_P_MX",  "D_EL_D_MD",  "D_EL_A_MD",  "D_EL_P_MD",  "D_EL_D_MI",  "D_EL_A_MI",
        "D_EL_P_MI",  "D_EL_ECC",   "D_E2_D_MX",  "D_E2_A_MX",  "D_E2_D_MI",  "D_E2_A_MI",  "D_E2_ECC",
        "DR_ER_LAT",  "DR_ER_LON",  "DR_ER_DEP",  "DR_ER_MAG",  "DR_ER_ANG",  "DR_ER_INT",  "DR_ER_M_AB",
        "DR_ER_M_CD", "DR_ER_M_AE", "DR_ER_M_BF", "DR_ER_M_AG", "DR_ER_M_BG", "DR_ER_M_EG", "DR_EL_D_MX",
        "DR_EL_A_MX", "DR_EL_P_MX", "DR_EL_D_MD", "DR_EL_A_MD", "DR_EL_P_MD", "DR_EL_D_MI", "DR_EL_A_MI",
        "DR_EL_P_MI", "DR_EL_ECC",  "DR_E2_D_MX", "DR_E2_A_MX", "DR_E2_D_MI", "DR_E2_A_MI", "DR_E2_ECC",
        "D_EPI_w0",   "D_DEP_w0",   "D_INT_w0",   "D_ANG_w0",   "D_LEN_w0",   "D_WID_w0",   "D_AMM_w0",
        "D_AMT_w0",   "D_AM2_w0",   "DR_DEP_w0",  "DR_INT_w0",  "DR_ANG_w0",  "DR_LEN_w0",  "DR_WID_w0",
        "DR_AMM_w0",  "DR_AMT_w0",  "DR_AM2_w0"}) {
    labels.add(label);
  }
  return labels;
}

// Gives 11 prefix labels, 11 for each of the seven methods and 14 for each catalogue name, so 116
// for n1 = 2. Names are read from index 1 to n1, which must lie within the list; with n1 = 0 only
// the method part remains.
SummaryLabels LABEL_RESUMEH(int n1, const CatalogueNameList& names) {
  SummaryLabels labels;
  addPrefixLabels(labels);
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* suffix :
         {"_NEP", "_NAZ", "_EPCSEA", "_LAT", "_LON", "_%_DEP", "_ME", "_AZIM", "_I0", "_LENGTH", "_WIDTH"}) {
      labels.add(methodCode(k), suffix);
    }
  }
  for (int j = 1; j <= n1; ++j) {
    const std::string_view name = trimmedName(names[j]);
    for (const char* suffix : {"_EPCSEA", "_LAT", "_LON", "_%_DEP"}) labels.add(name, suffix);
    for (const char* suffix : kCatalogueMagnitudeSuffixes) labels.add(name, suffix);
  }
  return labels;
}

// Each name has one time label, because the time difference does not depend on the method,
// followed by four labels for each of the seven methods. That makes 29 per name, or 69 in all for
// n1 = 2.
SummaryLabels LABEL_RESUMEDI(int n1, const CatalogueNameList& names) {
  SummaryLabels labels;
  addPrefixLabels(labels);
  for (int j = 1; j <= n1; ++j) {
    const std::string_view name = trimmedName(names[j]);
    labels.add("D_", name, "_TIME");
    for (int k = 0; k < kSummaryMethodCount; ++k) {
      for (const char* suffix : {"_LAT", "_LON", "_DIE", "_DIZ"})
        labels.add("D_", methodCode(k), "_", name, suffix);
    }
  }
  return labels;
}

// The position part of the method-to-method differences: 21 pairs with seven suffixes and the
// prefix make 158 labels. LABEL_RESUMEDS holds the remaining quantities of the same pairs.
SummaryLabels LABEL_RESUMEHD() {
  SummaryLabels labels;
  addPrefixLabels(labels);
  addPairLabels(labels,
                std::array<const char*, 7>{"_NEP", "_NAZ", "_EPCSEA", "_LAT", "_LON", "_DIE", "_DIZ"});
  return labels;
}

// Uses the same pair order as LABEL_RESUMEHD, with five suffixes: 105 labels and the prefix make
// 116.
SummaryLabels LABEL_RESUMEDS() {
  SummaryLabels labels;
  addPrefixLabels(labels);
  addPairLabels(labels, std::array<const char*, 5>{"_ME", "_AZIM", "_I0", "_LENGTH", "_WIDTH"});
  return labels;
}

// The fixed part has 77 labels: the prefix, three for MWr and nine per method. Each catalogue name
// adds ten more.
SummaryLabels LABEL_RESUMEM(int n1, const CatalogueNameList& names) {
  SummaryLabels labels;
  addPrefixLabels(labels);
  labels.add("MWr");
  labels.add("MWr_ERM");
  labels.add("MWr_co");
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* type : kMethodMagnitudeTypes) {
      labels.add(methodCode(k), "_", type);
      labels.add(methodCode(k), "_", type, "_ERH");
      labels.add(methodCode(k), "_", type, "_BST");
    }
  }
  for (int j = 1; j <= n1; ++j) {
    for (const char* suffix : kCatalogueMagnitudeSuffixes) labels.add(trimmedName(names[j]), suffix);
  }
  return labels;
}

// Has 240 labels, independent of any catalogue list. The blocks run from the reference positions
// through the methods' own values to the methods against each reference, then magnitudes, gaps and
// area flags.
SummaryLabels LABEL_RESUMEHC() {
  SummaryLabels labels;
  addPrefixLabels(labels);
  labels.add("Macr", "_LAT");
  labels.add("Macr", "_LON");
  labels.add("Macr", "_EPSEA");
  for (const char* reference : {"Inst", "Cntr"}) {
    for (const char* suffix : {"_LAT", "_LON", "_DEP", "_EPSEA"}) labels.add(reference, suffix);
  }
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* suffix : {"_NEP", "_EPCSEA", "_LAT", "_LAT_ERH", "_LAT_BST", "_LON", "_LON_ERH",
                               "_LON_BST", "_DEP", "_DEP_ERH", "_DEP_BST"}) {
      labels.add(methodCode(k), suffix);
    }
  }
  // Four suffixes here against five for Inst and Cntr below: Macr has no depth label, so there is
  // no depth percentage either.
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* suffix : {"_KM", "_LAT_KM", "_LON_KM", "_EPSEA"}) {
      labels.add(methodCode(k), "_", kReferenceNames[0], suffix);
    }
  }
  for (int r = 1; r <= 2; ++r) {
    for (int k = 0; k < kSummaryMethodCount; ++k) {
      for (const char* suffix : {"_KM", "_LAT_KM", "_LON_KM", "_%_DEP", "_EPSEA"}) {
        labels.add(methodCode(k), "_", kReferenceNames[r], suffix);
      }
    }
  }
  labels.add("BeW_LAT");
  labels.add("BeW_LON");
  labels.add("M_instr");
  labels.add("M_instr_err");
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* suffix : {"_Mag", "_Mag2", "_Magtr"}) labels.add(methodCode(k), suffix);
  }
  labels.add("GAP_AZ_MIN");
  labels.add("GAP_AZ_MAX");
  labels.add("INS_EPI_ITA_AR");
  labels.add("INS_EPI_CPTI_A");
  // Two separate loops keep all ITA labels ahead of all CPTI labels; a single loop would
  // interleave them.
  for (int k = 0; k < kSummaryMethodCount; ++k) labels.add(methodCode(k), "_EPI_ITA_AREA");
  for (int k = 0; k < kSummaryMethodCount; ++k) labels.add(methodCode(k), "_EPI_CPTI_AREA");
  return labels;
}

// Has 78 labels. Most blocks put the method in the inner loop, so a quantity stands side by side
// for all methods instead of one method's values standing together.
SummaryLabels LABEL_RESUMEHCD() {
  SummaryLabels labels;
  addPrefixLabels(labels);
  for (const char* suffix : {"_LAT", "_LON", "_DEP", "_EPSEA"}) labels.add("Inst", suffix);
  for (const char* suffix : {"_LAT", "_LAT_ER", "_LON", "_LON_ER", "_DEP", "_DEP_ER", "_EPSEA"}) {
    labels.add("Cntr", suffix);
  }
  for (int r = 1; r <= 2; ++r) {
    for (int k = 0; k < kSummaryMethodCount; ++k) labels.add(methodCode(k), "_", kReferenceNames[r], "_KM");
  }
  // Method 0 is the one the others are measured from, so the loop starts at 1 and gives six
  // labels.
  for (int k = 1; k < kSummaryMethodCount; ++k) labels.add("m0_", methodCode(k), "_KM");
  for (int r = 1; r <= 2; ++r) {
    // The depth percentages leave out methods 1 and 3, so this block has five columns per
    // reference where the distance block has seven.
    for (int k : {0, 2, 4, 5, 6}) labels.add(methodCode(k), "_", kReferenceNames[r], "_%_DEP");
  }
  for (const char* suffix : {"_RMS", "_GAP", "_DISmin"}) {
    for (int k = 0; k < kSummaryMethodCount; ++k) labels.add(methodCode(k), suffix);
  }
  for (const char* label : {"BeW_Lat", "BeW_Lon", "BeW_Ins_dis", "BeW_Cen_dis", "Ins_Cen_dis"})
    labels.add(label);
  return labels;
}

// Has 96 labels: the prefix, ten per method, the two reference strikes, one smallest strike
// difference per method and six magnitude columns.
SummaryLabels LABEL_RESUMEHCDO() {
  SummaryLabels labels;
  addPrefixLabels(labels);
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* suffix : {"_NEP", "_NAZ", "_ME", "_LENGTH", "_WIDTH", "_AZIM", "_AZ_ERH", "_AZ_BST",
                               "_RAYLEIGH", "_KUIPER"}) {
      labels.add(methodCode(k), suffix);
    }
  }
  labels.add("STRIKE_A");
  labels.add("STRIKE_B");
  for (int k = 0; k < kSummaryMethodCount; ++k) labels.add("D_", methodCode(k), "_", "STRIKE_min");
  for (const char* label : {"MWr", "MWr_ERM", "MWr_co", "MWa", "MWa_ERM", "MWa_co"}) labels.add(label);
  return labels;
}

// Has 95 fixed labels and 23 for each plane name, so 210 for n = 5. Names are read from index 1 to
// n.
SummaryLabels LABEL_RESUMEHS(int n, const CatalogueNameList& planeNames) {
  SummaryLabels labels;
  addPrefixLabels(labels);
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* suffix : {"_NEP", "_NAZ", "_EPCSEA", "_LAT", "_LON", "_%_DEP", "_ME", "_LENGTH",
                               "_WIDTH", "_AZIM", "_AZ_ERH", "_AZ_BST"}) {
      labels.add(methodCode(k), suffix);
    }
  }
  // A loop of its own, so that the strikes of all names come before the first difference column.
  for (int i = 1; i <= n; ++i) {
    labels.add(trimmedName(planeNames[i]), "_STRIKEA");
    labels.add(trimmedName(planeNames[i]), "_STRIKEB");
  }
  for (int i = 1; i <= n; ++i) {
    const std::string_view name = trimmedName(planeNames[i]);
    for (int k = 0; k < kSummaryMethodCount; ++k) {
      // The order pA, pB, mn is that of the strike differences A, B and minimum; a label reads
      // like D_m3_NAME-pA.
      for (const char* suffix : {"pA", "pB", "mn"}) labels.add("D_", methodCode(k), "_", name, "-", suffix);
    }
  }
  return labels;
}

// Selector 1 chooses the MWr table with reference Mw; any other value chooses MaWr with Mwa. Both
// variants have 142 labels in the same layout, and only these names differ.
SummaryLabels LABEL_RESUMEMC(int selector) {
  const bool first = selector == 1;
  const std::string_view table = first ? "MWr" : "MaWr";
  const std::string_view reference = first ? "Mw" : "Mwa";
  SummaryLabels labels;
  addPrefixLabels(labels);
  labels.add(table);
  labels.add(table, "_ERM");
  labels.add(table, "_co");
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* type : kMethodMagnitudeTypes) {
      labels.add(methodCode(k), "_", type);
      labels.add(methodCode(k), "_", type, "_ERH");
      labels.add(methodCode(k), "_", type, "_BST");
    }
  }
  for (int k = 0; k < kSummaryMethodCount; ++k) {
    for (const char* type : kMethodMagnitudeTypes) {
      // Only the first label of each triple names the magnitude type. The ERH and BST labels of a
      // method are therefore the same for all three types and must be told apart by position.
      labels.add("D_", methodCode(k), "_", reference, "-", type);
      labels.add("D_", methodCode(k), "_ERH");
      labels.add("D_", methodCode(k), "_BST");
    }
  }
  labels.add("BeW Mag");
  labels.add("BeW-Ins_dif_Ma");
  return labels;
}

}  // namespace quelt
