#pragma once
// PLOTDFRNC: appends the method-difference page to an open stand-alone batch (after PLOTRDSTART,
// which provides orientdim, the gmtset block and the palettes "palette_estd.cpt" and
// "palette_bstr.cpt"): the title "Difference comparison among Methods" and ten panels, one per row
// of the tables, each plotting the seven methods' values (x: method 0 to 6, y: value) as red
// circles with error bars. Each panel writes its seven rows (method, value, error) into "data.dat"
// with echo lines and deletes it after its three psxy layers.
//
// Layout: panels 8 by 5 in two columns, 8.5 apart, rows 5.5 apart from 23 down (the five rows fit
// the A4 sheet). Value axes: panel 1 spans 0 to 180; each other panel spans its own present values
// (below 998; 0 to 1 when none is present, widened by 1 both ways when all are equal), its limits
// rounded outwards to hundredths. Limits are written as blank-free numbers (F7.2 with its blanks
// and minus sign made "0", a leading "-" for a negative value, the field widened for a value that
// needs more room). Annotation and tick intervals are a quarter and a twentieth of the value
// range, whole numbers of at least 1. The page leaves "temp.ps" open for further layers; the
// caller ends the page.

#include <array>
#include <string_view>

#include "platform/fixed_text.h"

namespace quelt {

class FileUnits;

using MethodPanelTable = std::array<std::array<double, 7>, 10>;  // [panel - 1][method]
using MethodPanelLabels = std::array<FixedText<10>, 10>;         // y label of each panel

// The labels used when none are given: panel 1 "AZIMUTH", the others "VALUE".
MethodPanelLabels defaultMethodPanelLabels();

void PLOTDFRNC(FileUnits& units, int unit, std::string_view pageName, const MethodPanelTable& values,
               const MethodPanelTable& errors, const MethodPanelLabels& labels = defaultMethodPanelLabels());

// The blank-free text of a limit (F7.2): 0.0 gives "0000.00", 180.0 "0180.00", -1.5 "-001.50",
// 123456.0 "123456.00".
std::string blankFreeLimit(double value);

}  // namespace quelt
