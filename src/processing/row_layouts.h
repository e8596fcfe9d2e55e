#pragma once
// The layouts of the per-earthquake tables, in one place: the heads and the row formats of
// "outsummary_new.dat" / ".xls" and their bootstrap twins, "outsummary.dat", "outlook_new.dat"
// (and its bootstrap twin), "outlook.dat", "DEPREL.xls", "ROSETTAh.xls" and "ROSETTAm.xls".
//
// Every row writer and every head writer of event processing uses these formats and texts, so a
// head and its rows always agree column for column. The fixed-column rows come in a box form and
// a circle form (a result without fault azimuth: dashes in the azimuth cells); the ".xls" rows are
// TAB-separated, no TAB before the first value or after the last.

#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"

namespace quelt {

// --- "outsummary_new.dat" (final rows, 703 columns) and "outsummary_new_bootstrap.dat" (sample
// rows, 483 columns). Items in column order; the circle forms leave out NAZ, AZIM, A_ERR, A_BST
// (final only), RAYLEIGH and KUIPER.
extern const Format kSummaryNewFinalBox;
extern const Format kSummaryNewFinalCircle;
extern const Format kSummaryNewSampleBox;
extern const Format kSummaryNewSampleCircle;

// --- "outsummary_new.xls" (87 values) and "outsummary_new_bootstrap.xls" (61 values).
extern const Format kSummaryXlsFinal;
extern const Format kSummaryXlsSample;

// --- "outsummary.dat" (method 0): 20 values with a box (145 columns), 12 with a circle (122).
extern const Format kSummaryOldBox;
extern const Format kSummaryOldCircle;

// --- "outlook_new.dat" and "outlook_new_bootstrap.dat": the result row (final box 86 values,
// final circle 80, sample box 60, sample circle 56) and the shape line after it.
extern const Format kOutlookNewFinalBox;
extern const Format kOutlookNewFinalCircle;
extern const Format kOutlookNewSampleBox;
extern const Format kOutlookNewSampleCircle;
extern const Format kShapeNewBox;     // id, " BOX    ", 8 corner coordinates, length, width
extern const Format kShapeNewCircle;  // id, " CIRCLE ", latitude, longitude, radius

// --- "outlook.dat" (method 0): the row (15 values) and its shape line.
extern const Format kOutlookOldRow;
extern const Format kShapeOldBox;
extern const Format kShapeOldCircle;

// --- "DEPREL.xls" (plain 137 values, calibration 127) and the ROSETTA tables (plain 38,
// calibration 29).
extern const Format kDeprelPlain;
extern const Format kDeprelCalibration;
extern const Format kRosettaPlain;
extern const Format kRosettaCalibration;

inline constexpr std::string_view kShapeBoxText = " BOX    ";
inline constexpr std::string_view kShapeCircleText = " CIRCLE ";

// --- Heads.
// "outsummary_new.dat": each label over its field (703 columns).
std::string summaryNewHead();
// "outsummary_new_bootstrap.dat" (483 columns).
std::string summaryNewSampleHead();
// "outsummary.dat", written as it stands.
inline constexpr std::string_view kSummaryOldHead =
    "   DATE      TIME       LAT       LON      ME  LOCALITY                                   NTOT   NAZ  "
    "AZIMUTH RAYLEIGH  KUIPER";
// The labels of the spreadsheet heads, in column order.
std::vector<std::string> summaryXlsLabels();               // 87
std::vector<std::string> summaryXlsSampleLabels();         // 61
std::vector<std::string> deprelLabels(bool calibration);   // 137 plain, 127 calibration
std::vector<std::string> rosettaLabels(bool calibration);  // 38 plain, 29 calibration
// The head lines as written (list-directed: one blank first): the summary heads with a TAB after
// every label, the DEPREL and ROSETTA heads with TABs between the labels only.
std::string summaryXlsHead();
std::string summaryXlsSampleHead();
std::string deprelHead(bool calibration);
std::string rosettaHead(bool calibration);

}  // namespace quelt
