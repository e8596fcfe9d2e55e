#pragma once
// Head labels of the summary tables, one routine per table (each label 14 characters, cut or
// blank-padded; see summary/summary_table.h). Method codes are "m0" to "m6"; catalogue and
// reference names are used without their trailing blanks. Every table labels all seven methods,
// whichever are enabled.

#include "calibration/reference_catalogue.h"
#include "summary/summary_table.h"

namespace quelt {

inline constexpr int kSummaryMethodCount = 7;  // methods 0 to 6

// The eleven labels of the common row prefix, "ID" to "NTOT".
void addPrefixLabels(SummaryLabels& labels);

// resume_m<k>.xls: the 179 columns of the per-method table.
SummaryLabels LABEL_RESUME();
// resume_hypocenter_catalog.xls: prefix, 11 per method, 14 per catalogue slot 1..n1.
SummaryLabels LABEL_RESUMEH(int n1, const CatalogueNameList& names);
// resume_hypocenter_catalog_dif.xls: prefix, then per catalogue slot 1..n1 its time difference
// and four differences per method, in the order of the row.
SummaryLabels LABEL_RESUMEDI(int n1, const CatalogueNameList& names);
// resume_hypocenter_methods_dif.xls: prefix, seven per method pair.
SummaryLabels LABEL_RESUMEHD();
// resume_parameter_method_dif.xls: prefix, five per method pair.
SummaryLabels LABEL_RESUMEDS();
// resume_magnitude.xls and .txt: prefix, MWr triple, nine per method, ten per catalogue slot.
SummaryLabels LABEL_RESUMEM(int n1, const CatalogueNameList& names);
// resume_hypocenter_comp.xls: the 240 columns.
SummaryLabels LABEL_RESUMEHC();
// resume_hypocenter_comp_differences.xls: the 78 columns.
SummaryLabels LABEL_RESUMEHCD();
// resume_orientation_comp_differences.xls: the 96 columns.
SummaryLabels LABEL_RESUMEHCDO();
// resume_orientation.xls: prefix, 12 per method, two strikes per plane slot, three strike
// differences per plane slot and method.
SummaryLabels LABEL_RESUMEHS(int n, const CatalogueNameList& planeNames);
// resume_magnitude_comp_Mw.xls (selector 1) and resume_magnitude_Mwa.xls (selector 2): 142.
SummaryLabels LABEL_RESUMEMC(int selector);

// The method code "m<k>".
std::string methodCode(int k);
// A catalogue name without its trailing blanks.
std::string_view trimmedName(const CatalogueName& name);

}  // namespace quelt
