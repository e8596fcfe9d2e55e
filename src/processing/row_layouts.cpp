/*
 * Builds the format strings and head lines of the result tables from small pieces, so that final
 * and sample rows, box and circle forms share one description. Helpers collect descriptors or
 * labels in column order; the spreadsheet forms join them with TABs, while the fixed-column forms
 * are put together as text from the flags sample, circle and outlook. The formats are constants
 * built once at start-up, and the heads are made anew at each call. Formats and heads are separate
 * lists with nothing that compares them, so a column added, removed or widened must be changed in
 * both, and in the values the row writers pass.
 */
#include "processing/row_layouts.h"

#include <initializer_list>
#include <utility>

namespace quelt {

namespace {

// A format of TAB-separated fields: "(d1,'<TAB>',d2,...)".
std::string tabbed(const std::vector<std::string>& descriptors) {
  // The TAB stands as a quoted literal between two descriptors: I2 and A1 give (I2,'<TAB>',A1). It
  // takes no value, so the number of values equals the number of descriptors.
  std::string text = "(";
  for (std::size_t i = 0; i < descriptors.size(); ++i) {
    if (i > 0) text += ",'\t',";
    text += descriptors[i];
  }
  return text + ")";
}

// Writes the descriptor n times instead of using a repeat count such as 22F6.1, which would leave
// no place for the TABs between the fields.
void repeat(std::vector<std::string>& out, int n, const std::string& descriptor) {
  for (int i = 0; i < n; ++i) out.push_back(descriptor);
}

// A text line with each label placed from its first column (1-based).
std::string placed(int width, std::initializer_list<std::pair<std::string_view, int>> labels) {
  // Each label replaces as many blanks as it has characters, so the line keeps its width as long
  // as the label ends inside it; one that runs over the end would lengthen the line. ID at 5 fills
  // columns 5 and 6, the last two of the I6.6 field.
  std::string line(static_cast<std::size_t>(width), ' ');
  for (const auto& [label, first] : labels)
    line.replace(static_cast<std::size_t>(first - 1), label.size(), label);
  return line;
}

// The 22 class labels of a DEPREL block: prefix, 1.0 .. 11.5, "I".
void classLabels(std::vector<std::string>& out, std::string_view prefix) {
  for (int k = 0; k < 22; ++k) {
    // Counts in tenths so that the label comes from whole numbers: k = 0 gives 10 and "1.0", k = 3
    // gives 25 and "2.5", k = 21 gives 115 and "11.5". With prefix RM_ the first label is RM_1.0I.
    const int tenths = 10 + 5 * k;
    out.push_back(std::string(prefix) + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
                  "I");
  }
}

// 26 labels, one for each entry of plainCommonDescriptors and in the same order.
const std::vector<std::string> kPlainCommon = {
    "ID",         "MT",         "RLAW",    "YEAR",    "MONTH",   "DAY",        "HOUR",
    "MINUTE",     "EPCSEA_INS", "LAT_INS", "LON_INS", "DEP_INS", "MW_INS",     "MW_ERR_INS",
    "EPCSEA_MTH", "LAT_MTH",    "LON_MTH", "DEP_MTH", "ME_MTH",  "ME_ERR_MTH", "ME_BST_MTH",
    "AREA",       "NTOT",       "I0",      "LENGTH",  "WIDTH"};
// The plain list without MT, RLAW and the seven _MTH columns: 26 - 9 = 17, matching
// calibrationCommonDescriptors.
const std::vector<std::string> kCalibrationCommon = {
    "ID",      "YEAR",   "MONTH",      "DAY",  "HOUR", "MINUTE", "EPCSEA_INS", "LAT_INS", "LON_INS",
    "DEP_INS", "MW_INS", "MW_ERR_INS", "AREA", "NTOT", "I0",     "LENGTH",     "WIDTH"};
// Three regressions of four values each; these are the 12 F9.5 fields at the end of rosettaFormat.
const std::vector<std::string> kRegressionLabels = {"SLOPE",    "S_err",    "bstrp_std",      "R2",
                                                    "SLOPE_m",  "S_m_err",  "S_m_bstrp_std",  "R2_m",
                                                    "SLOPE_mp", "S_mp_err", "S_mp_bstrp_std", "R2_mp"};

// The year is I4.4 here, so year 79 prints as 0079; the calibration form uses I4 and fills with
// blanks.
std::vector<std::string> plainCommonDescriptors() {
  return {"I6.6", "I2",   "A1",   "I4.4", "I2.2", "I2.2", "I2.2", "I2.2", "A1",
          "F9.4", "F9.4", "F8.3", "F6.2", "F6.2", "A1",   "F9.4", "F9.4", "F8.3",
          "F6.2", "F6.2", "F6.2", "A40",  "I5",   "F5.1", "F8.3", "F8.3"};
}
std::vector<std::string> calibrationCommonDescriptors() {
  return {"I6.6", "I4",   "I2.2", "I2.2", "I2.2", "I2.2", "A1",   "F9.4", "F9.4",
          "F8.3", "F6.2", "F6.2", "A40",  "I5",   "F5.1", "F8.3", "F8.3"};
}

// Five blocks of 22 classes follow the common columns, in the order of the prefixes in
// deprelLabels: RM_, MV_, N_, ER_, W_. The plain row has 26 + 110 + 1 = 137 values, the
// calibration row 17 + 110 = 127. Only the ER_ block changes its descriptor between the two, and
// only the plain row ends with the MTH text.
std::string deprelFormat(bool calibration) {
  std::vector<std::string> d = calibration ? calibrationCommonDescriptors() : plainCommonDescriptors();
  repeat(d, 22, "F6.1");
  repeat(d, 22, "F5.2");
  repeat(d, 22, "I4");
  repeat(d, 22, calibration ? "F8.4" : "F7.2");
  repeat(d, 22, "F8.4");
  if (!calibration) d.push_back("A2");
  return tabbed(d);
}

// The common columns and 12 regression values: 26 + 12 = 38 plain, 17 + 12 = 29 calibration.
std::string rosettaFormat(bool calibration) {
  std::vector<std::string> d = calibration ? calibrationCommonDescriptors() : plainCommonDescriptors();
  repeat(d, 12, "F9.5");
  return tabbed(d);
}

// A sample row leaves out NBSTR and every bootstrap column: nine up to WID_BST, 14 of the ellipses
// and three of the magnitudes, so 87 - 26 = 61 values. Unlike the fixed-column rows, depths and
// NBSTR are numbers here (F8.3, I5), not texts (A8, A5), so the two kinds of row need different
// argument types.
std::string summaryXlsFormat(bool sample) {
  std::vector<std::string> d = {"I6.6", "I2", "A1", "I4", "I2.2", "I2.2", "I2.2", "I2.2", "A1"};
  repeat(d, sample ? 4 : 6, "F9.4");             // LAT, LAT_ERH, (LAT_BST), LON, LON_ERH, (LON_BST)
  repeat(d, sample ? 2 : 3, "F8.3");             // DEPTH, DEP_ERH, (DEP_BST)
  d.push_back("A1");                             // TL
  repeat(d, sample ? 2 : 3, "F6.2");             // ME, ME_ERH, (ME_BST)
  d.insert(d.end(), {"A1", "A40", "I5", "I4"});  // TM, LOCALITY, NTOT, NAZ
  if (!sample) d.push_back("I5");                // NBSTR
  repeat(d, sample ? 2 : 3, "F5.1");             // AZIM, A_ERR, (A_BST)
  repeat(d, 2, "F12.6");                         // RAYLEIGH, KUIPER
  repeat(d, sample ? 3 : 4, "F5.1");             // I0, I_ERH, (I_BST), IM
  repeat(d, sample ? 2 : 4, "F8.3");             // LENGTH, (LEN_BST), WIDTH, (WID_BST)
  d.push_back("F10.8");                          // CONF_LEVEL
  // Nine EL_ and five E2_ columns, doubled in the final row by their bootstrap counterparts.
  repeat(d, sample ? 14 : 28, "F8.3");           // EL_ and E2_ columns
  repeat(d, 4, "F10.6");                         // AATT .. BATT_ERH
  repeat(d, sample ? 7 : 10, "F6.2");            // MM .. M2_BST
  repeat(d, 2, "F6.2");                          // MS, MS_ERH
  d.push_back("A4");                             // MS_T
  d.push_back("F5.1");                           // Ie
  return tabbed(d);
}

// The part shared by all the fixed-column result rows, from ID to LAT. It takes 43 columns and
// ends with a comma, so more descriptors must follow.
constexpr std::string_view kLeadDat =
    "I6.6,1X,I2,1X,A1,1X,I4,'/',I2.2,'/',I2.2,2X,I2.2,':',I2.2,2X,A1,2X,F9.4,";

// Box and circle forms of a table must fill the same columns, because they stand under one head.
// For the final row the part from NAZ to KUIPER is 50 columns wide in both: 6 + 7 + 7 + 12 + 18
// with a box, 6 + 7 + 7 + 6 + 6 + 18 with a circle. The dashes are literals and take no values, so
// a circle row must be written with fewer arguments.
std::string summaryDatFormat(bool sample, bool circle, bool outlook) {
  std::string f = "(" + std::string(kLeadDat);
  f += sample ? "3(1X,F9.4),2(1X,A8),A1,2(1X,F6.2)," : "5(1X,F9.4),3(1X,A8),A1,3(1X,F6.2),";
  f += "1X,A1,1X,A40,1X,I5,";
  // The outlook rows show the 7-character verdict codes, the summary rows the numbers. Both
  // versions and the dashes below take 18 columns: 2 x (2 + 7) or 2 x (1 + 8).
  const std::string testCells = outlook ? "2(2X,A7)," : "2(1X,F8.6),";
  const std::string testDashes = "2X,'      -',2X,'      -',";
  if (!sample) {
    // NBSTR (A5) stays a value in the final circle form; the six others of this part become
    // dashes, so the row takes 81 values instead of 87.
    f += circle ? "2X,'   -',2X,A5,2X,'    -',1X,'    -',1X,'    -'," + testDashes
                : "2X,I4,2X,A5,2X,F5.1,2(1X,F5.1)," + testCells;
    f += "4(1X,F5.1),4(1X,F8.3),1X,F10.8,28(1X,F8.3),4(1X,F10.6),12(1X,F6.2),1X,A4";
  } else {
    // In the summary circle row five values become dashes, 61 - 5 = 56. The outlook circle row
    // also takes 56: it lacks the closing intensity but carries the extra A5.
    if (circle) {
      // The outlook sample row keeps NBSTR between NAZ and AZIM in its circle form.
      f += outlook ? "2X,'   -',2X,A5,2X,'    -',1X,'    -'," + testDashes
                   : "2X,'   -',2X,'    -',1X,'    -'," + testDashes;
    } else {
      f += "2X,I4,2X,F5.1,1X,F5.1," + testCells;
    }
    f += "3(1X,F5.1),2(1X,F8.3),1X,F10.8,14(1X,F8.3),4(1X,F10.6),9(1X,F6.2),1X,A4";
  }
  // Only the summary rows end with Ie. The text so far has no trailing comma, so the outlook form
  // can be closed directly.
  if (!outlook) f += ",1X,F5.1";
  return f + ")";
}

}  // namespace

// The flags are sample, circle, outlook, in that order. These objects are built during static
// initialization, so a static object in another source file cannot count on them being ready while
// it is itself constructed.
const Format kSummaryNewFinalBox(summaryDatFormat(false, false, false));
const Format kSummaryNewFinalCircle(summaryDatFormat(false, true, false));
const Format kSummaryNewSampleBox(summaryDatFormat(true, false, false));
const Format kSummaryNewSampleCircle(summaryDatFormat(true, true, false));
const Format kSummaryXlsFinal(summaryXlsFormat(false));
const Format kSummaryXlsSample(summaryXlsFormat(true));

// Azimuth and error are whole numbers with leading zeros: 45 and 12 print as 045+-012. The row
// must be given integers for them.
const Format kSummaryOldBox(
    "(I2.2,'/',I2.2,'/',I4,2X,I2.2,':',I2.2,2X,F9.4,F9.4,A1,1X,F4.2,A1,1X,A40,2X,I5,2X,I4,2X,I3.3,'+-',I3.3,"
    "2X,A7,2X,A7,1X,F6.2,1X,F6.2,1X,F4.1)");
// The same columns as the box form up to NTOT, which ends at 92. The literal then puts its dashes
// at columns 98, 105, 114 and 122, within the NAZ, azimuth, Rayleigh and Kuiper fields, and the
// row ends there without the last three numbers of the box form.
const Format kSummaryOldCircle(
    "(I2.2,'/',I2.2,'/',I4,2X,I2.2,':',I2.2,2X,F9.4,F9.4,A1,1X,F4.2,A1,1X,A40,2X,I5,"
    "'     -      -        -       -')");

// Same builder as the summary rows, with the outlook flag set: verdict codes in place of the two
// test numbers and no Ie at the end.
const Format kOutlookNewFinalBox(summaryDatFormat(false, false, true));
const Format kOutlookNewFinalCircle(summaryDatFormat(false, true, true));
const Format kOutlookNewSampleBox(summaryDatFormat(true, false, true));
const Format kOutlookNewSampleCircle(summaryDatFormat(true, true, true));
// The A8 takes kShapeBoxText or kShapeCircleText, both padded to eight characters so that the
// coordinates start in the same column.
const Format kShapeNewBox("(I6.6,A8,8(1X,F9.4),3X,F6.2,2X,F6.2)");
const Format kShapeNewCircle("(I6.6,A8,1X,F9.4,1X,F9.4,51X,F5.2)");

// There is no circle form with dashes for this row; azimuth, error and both codes have fields in
// it whatever the shape.
const Format kOutlookOldRow(
    "(I2.2,'/',I2.2,'/',I4,2X,I2.2,':',I2.2,2X,F9.4,F9.4,2X,F4.1,2X,A40,2X,I5,2X,I4,2X,I3.3,'+-',I3.3,2X,A7,"
    "2X,A7)");
// Unlike the new shape lines, these have no earthquake number and no blank between the
// coordinates, so a coordinate that fills all nine columns touches the one before it.
const Format kShapeOldBox("(A8,8F9.4,3X,F5.2,2X,F5.2)");
const Format kShapeOldCircle("(A8,2F9.4,63X,F5.2)");

const Format kDeprelPlain(deprelFormat(false));
const Format kDeprelCalibration(deprelFormat(true));
const Format kRosettaPlain(rosettaFormat(false));
const Format kRosettaCalibration(rosettaFormat(true));

// Most labels end over the last column of their field. LAT ends at column 43, as the lead does,
// and LAT_ERH, ten columns wide with its blank, at 53. Widening one field in summaryDatFormat
// therefore moves the start of every label to its right, and the total of 703. The depth letter at
// column 121 has no label.
std::string summaryNewHead() {
  return placed(
      703, {{"ID", 5},         {"MT", 8},           {"T", 11},         {"DATE", 19},      {"TIME", 26},
            {"ES", 31},        {"LAT", 41},         {"LAT_ERH", 47},   {"LAT_BST", 57},   {"LON", 71},
            {"LON_ERH", 77},   {"LON_BST", 87},     {"DEPTH", 98},     {"DEP_ERH", 105},  {"DEP_BST", 114},
            {"ME", 127},       {"ME_ERH", 130},     {"ME_BST", 137},   {"T", 144},        {"LOCALITY", 146},
            {"NTOT", 188},     {"NAZ", 195},        {"NBSTR", 200},    {"AZIM", 208},     {"A_ERR", 213},
            {"A_BST", 219},    {"RAYLEIGH", 225},   {"KUIPER", 236},   {"I0", 246},       {"I_ERH", 249},
            {"I_BST", 255},    {"IM", 264},         {"LENGTH", 269},   {"LEN_BST", 277},  {"WIDTH", 288},
            {"WID_BST", 295},  {"CONF_LEVEL", 303}, {"EL_AXMX", 315},  {"EL_AZMX", 324},  {"EL_PLMX", 333},
            {"EL_AXMD", 342},  {"EL_AZMD", 351},    {"EL_PLMD", 360},  {"EL_AXMI", 369},  {"EL_AZMI", 378},
            {"EL_PLMI", 387},  {"EL_BAXMX", 395},   {"EL_BAZMX", 404}, {"EL_BPLMX", 413}, {"EL_BAXMD", 422},
            {"EL_BAZMD", 431}, {"EL_BPLMD", 440},   {"EL_BAXMI", 449}, {"EL_BAZMI", 458}, {"EL_BPLMI", 467},
            {"E2_AXMX", 477},  {"E2_AZMX", 486},    {"E2_AXMI", 495},  {"E2_AZMI", 504},  {"E2_ECC", 514},
            {"E2_BAXMX", 521}, {"E2_BAZMX", 530},   {"E2_BAXMI", 539}, {"E2_BAZMI", 548}, {"E2_BECC", 558},
            {"AATT", 572},     {"AATT_ERH", 579},   {"BATT", 594},     {"BATT_ERH", 601}, {"MM", 614},
            {"MMERH1", 617},   {"MMERH2", 624},     {"MM_BST", 631},   {"MT", 642},       {"MT_ERH", 645},
            {"MT_BST", 652},   {"M2", 663},         {"M2_ERH", 666},   {"M2_BST", 673},   {"MS", 684},
            {"MS_ERH", 687},   {"MS_T", 694},       {"Ie", 700}});
}

// Positions follow the sample form, where each bootstrap column left out pulls the rest to the
// left: without the ten columns of LAT_BST, LON starts at 61 instead of 71.
std::string summaryNewSampleHead() {
  return placed(
      483, {{"ID", 5},        {"MT", 8},           {"T", 11},         {"DATE", 19},     {"TIME", 26},
            {"ES", 31},       {"LAT", 41},         {"LAT_ERH", 47},   {"LON", 61},      {"LON_ERH", 67},
            {"DEPTH", 78},    {"DEP_ERH", 85},     {"ME", 98},        {"ME_ERH", 101},  {"LOCALITY", 109},
            {"NTOT", 151},    {"NAZ", 158},        {"AZIM", 164},     {"A_ERR", 169},   {"RAYLEIGH", 175},
            {"KUIPER", 186},  {"I0", 196},         {"I_ERH", 199},    {"IM", 208},      {"LENGTH", 213},
            {"WIDTH", 223},   {"CONF_LEVEL", 230}, {"EL_AXMX", 242},  {"EL_AZMX", 251}, {"EL_PLMX", 260},
            {"EL_AXMD", 269}, {"EL_AZMD", 278},    {"EL_PLMD", 287},  {"EL_AXMI", 296}, {"EL_AZMI", 305},
            {"EL_PLMI", 314}, {"E2_AXMX", 323},    {"E2_AZMX", 332},  {"E2_AXMI", 341}, {"E2_AZMI", 350},
            {"E2_ECC", 360},  {"AATT", 373},       {"AATT_ERH", 380}, {"BATT", 395},    {"BATT_ERH", 402},
            {"MM", 415},      {"MMERH1", 418},     {"MMERH2", 425},   {"MT", 436},      {"MT_ERH", 439},
            {"M2", 450},      {"M2_ERH", 453},     {"MS", 464},       {"MS_ERH", 467},  {"MS_T", 474},
            {"Ie", 480}});
}

// One label for each descriptor of summaryXlsFormat(false), in the same order. Date and time are
// split into five columns here, and the depth letter has its own label, TL.
std::vector<std::string> summaryXlsLabels() {
  return {"ID",         "MT",       "RLAW",     "YEAR",     "MONTH",    "DAY",      "HOUR",     "MINUTE",
          "ES",         "LAT",      "LAT_ERH",  "LAT_BST",  "LON",      "LON_ERH",  "LON_BST",  "DEPTH",
          "DEP_ERH",    "DEP_BST",  "TL",       "ME",       "ME_ERH",   "ME_BST",   "TM",       "LOCALITY",
          "NTOT",       "NAZ",      "NBSTR",    "AZIM",     "A_ERR",    "A_BST",    "RAYLEIGH", "KUIPER",
          "I0",         "I_ERH",    "I_BST",    "IM",       "LENGTH",   "LEN_BST",  "WIDTH",    "WID_BST",
          "CONF_LEVEL", "EL_AXMX",  "EL_AZMX",  "EL_PLMX",  "EL_AXMD",  "EL_AZMD",  "EL_PLMD",  "EL_AXMI",
          "EL_AZMI",    "EL_PLMI",  "EL_BAXMX", "EL_BAZMX", "EL_BPLMX", "EL_BAXMD", "EL_BAZMD", "EL_BPLMD",
          "EL_BAXMI",   "EL_BAZMI", "EL_BPLMI", "E2_AXMX",  "E2_AZMX",  "E2_AXMI",  "E2_AZMI",  "E2_ECC",
          "E2_BAXMX",   "E2_BAZMX", "E2_BAXMI", "E2_BAZMI", "E2_BECC",  "AATT",     "AATT_ERH", "BATT",
          "BATT_ERH",   "MM",       "MM_ERH1",  "MM_ERH2",  "MM_BST",   "MT",       "MT_ERH",   "MT_BST",
          "M2",         "M2_ERH",   "M2_BST",   "MS",       "MS_ERH",   "MS_T",     "Ie"};
}

// The counterpart of summaryXlsFormat(true): the list above without NBSTR and the bootstrap
// columns.
std::vector<std::string> summaryXlsSampleLabels() {
  return {"ID",       "MT",       "RLAW",    "YEAR",     "MONTH",   "DAY",     "HOUR",    "MINUTE",
          "ES",       "LAT",      "LAT_ERH", "LON",      "LON_ERH", "DEPTH",   "DEP_ERH", "TL",
          "ME",       "ME_ERH",   "TM",      "LOCALITY", "NTOT",    "NAZ",     "AZIM",    "A_ERR",
          "RAYLEIGH", "KUIPER",   "I0",      "I_ERH",    "IM",      "LENGTH",  "WIDTH",   "CONF_LEVEL",
          "EL_AXMX",  "EL_AZMX",  "EL_PLMX", "EL_AXMD",  "EL_AZMD", "EL_PLMD", "EL_AXMI", "EL_AZMI",
          "EL_PLMI",  "E2_AXMX",  "E2_AZMX", "E2_AXMI",  "E2_AZMI", "E2_ECC",  "AATT",    "AATT_ERH",
          "BATT",     "BATT_ERH", "MM",      "MMERH1",   "MMERH2",  "MT",      "MT_ERH",  "M2",
          "M2_ERH",   "MS",       "M_ERHM",  "MS_T",     "Ie"};
}

std::vector<std::string> deprelLabels(bool calibration) {
  std::vector<std::string> labels = calibration ? kCalibrationCommon : kPlainCommon;
  // The order of the prefixes must stay that of the 22-field blocks in deprelFormat, otherwise a
  // block stands under the wrong labels.
  for (std::string_view prefix : {"RM_", "MV_", "N_", "ER_", "W_"}) classLabels(labels, prefix);
  if (!calibration) labels.push_back("MTH");
  return labels;
}

// The same pairing as in rosettaFormat: the common columns first, then the 12 regression values.
std::vector<std::string> rosettaLabels(bool calibration) {
  std::vector<std::string> labels = calibration ? kCalibrationCommon : kPlainCommon;
  labels.insert(labels.end(), kRegressionLabels.begin(), kRegressionLabels.end());
  return labels;
}

namespace {

// The leading blank becomes part of the first cell, so a reader that splits at TABs gets " ID".
// With tabAfterLast it also gets an empty cell at the end: 87 labels give 88 pieces, one more than
// the values of a row.
std::string joined(const std::vector<std::string>& labels, bool tabAfterLast) {
  std::string line = " ";
  for (std::size_t i = 0; i < labels.size(); ++i) {
    line += labels[i];
    if (tabAfterLast || i + 1 < labels.size()) line += '\t';
  }
  return line;
}

}  // namespace

std::string summaryXlsHead() { return joined(summaryXlsLabels(), true); }
std::string summaryXlsSampleHead() { return joined(summaryXlsSampleLabels(), true); }
std::string deprelHead(bool calibration) { return joined(deprelLabels(calibration), false); }
std::string rosettaHead(bool calibration) { return joined(rosettaLabels(calibration), false); }

}  // namespace quelt
