#pragma once
// MapInfo table heads (the MIF part of a MIF/MID pair): "Version 300", "CoordSys Earth
// Projection 1, 0", "Columns n", one record per column, "data" and an empty record. The MID rows
// are TAB-separated (no delimiter clause).
//
// MIGEPQ writes the head of the intensity-point table (4 columns), MIGEEBM that of the
// event-result table (60 columns), each to an open unit.

#include <array>
#include <string_view>

namespace quelt {

class FileUnits;

inline constexpr int kMapinfoResultColumns = 60;

// The column records of the two tables, written exactly as they stand here.
extern const std::array<std::string_view, 4> kMapinfoPointColumns;
extern const std::array<std::string_view, kMapinfoResultColumns> kMapinfoResultColumnRecords;

void MIGEPQ(FileUnits& units, int unit);
void MIGEEBM(FileUnits& units, int unit);

}  // namespace quelt
