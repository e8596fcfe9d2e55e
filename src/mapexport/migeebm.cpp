/*
 * Two fixed column lists and one shared routine produce the heads of the MapInfo tables. Both
 * public functions only choose a list; the routine writes the version, the coordinate system, the
 * column count taken from the list, the columns and the data keyword. A head has to be on the unit
 * before the first object, and the order of its columns has to match the fields of the MID rows,
 * which carry no names.
 */
#include "mapexport/migeebm.h"

#include <span>
#include <string>

#include "platform/file_units.h"

namespace quelt {

// The order is that of the fields in MIGEN3's point rows: latitude, longitude, intensity, name.
// The Point records in the MIF put longitude first, so the two must not be confused.
const std::array<std::string_view, 4> kMapinfoPointColumns = {
    "Locality_Latitude  Decimal(7,4)",
    "Locality_Longitude Decimal(7,4)",
    "Locality_Intensity Decimal(5,1)",
    "Locality_Name Char(20)",
};

// The first 30 columns hold identity, solution and box, the next 20 the ellipsoid (ten _errh, then
// ten _bstd) and the last 10 the ellipse (five and five). The array size is fixed, so a removed
// entry still compiles and leaves an empty record at the end while the count stays 60; change
// kMapinfoResultColumns together with the list.
const std::array<std::string_view, kMapinfoResultColumns> kMapinfoResultColumnRecords = {
    "Date Char(19)",
    "Area Char(40)",
    "Number_of_Localities Char(5)",
    "Number_of_Used_Localities Char(5)",
    "Number_of_Bootstrap_sampling Char(5)",
    "Method Char(2)",
    "Error_Type Char(3)",
    "Epicenter_Lat Decimal(10,4)",
    "Epicenter_Lat_errh Decimal(10,4)",
    "Epicenter_Lat_bstd Decimal(10,4)",
    "Epicenter_Lon Decimal(10,4)",
    "Epicenter_Lon_errh Decimal(10,4)",
    "Epicenter_Lon_bstd Decimal(10,4)",
    "Hypocenter_Depth Decimal(10,4)",
    "Hypocenter_Depth_errh Decimal(10,4)",
    "Hypocenter_Depth_bstd Decimal(10,4)",
    "Magnitude Decimal(6,2)",
    "Magnitude_errh Decimal(6,2)",
    "Magnitude_bstd Decimal(6,2)",
    "Epicentral_Intensity Decimal(6,2)",
    "Epicentral_Intensity_errh Decimal(6,2)",
    "Epicentral_Intensity_bstd Decimal(6,2)",
    "Box_Azimuth Decimal(6,2)",
    "Box_Azimuth_errh Decimal(6,2)",
    "Box_Azimuth_bstd Decimal(6,2)",
    "Box_Dip Decimal(8,3)",
    "Box_Length Decimal(8,3)",
    "Box_Length_bstd Decimal(8,3)",
    "Box_Width Decimal(8,3)",
    "Box_Width_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Length_max_errh Decimal(8,3)",
    "Hyp_Semi_ax_Azimuth_max_errh Decimal(8,3)",
    "Hyp_Semi_ax_Plunge_max_errh Decimal(8,3)",
    "Hyp_Semi_ax_Length_med_errh Decimal(8,3)",
    "Hyp_Semi_ax_Azimuth_med_errh Decimal(8,3)",
    "Hyp_Semi_ax_Plunge_me_errh Decimal(8,3)",
    "Hyp_Semi_ax_Length_min_errh Decimal(8,3)",
    "Hyp_Semi_ax_Azimuth_min_errh Decimal(8,3)",
    "Hyp_Semi_ax_Plunge_min_errh Decimal(8,3)",
    "Hyp_Eccentricity_errh Decimal(8,3)",
    "Hyp_Semi_ax_Length_max_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Azimuth_max_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Plunge_max_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Length_med_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Azimuth_med_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Plunge_med_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Length_min_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Azimuth_min_bstd Decimal(8,3)",
    "Hyp_Semi_ax_Plunge_min_bstd Decimal(8,3)",
    "Hyp_Eccentricity_bstd Decimal(8,3)",
    "Epi_Semi_ax_Length_max_errh Decimal(8,3)",
    "Epi_Semi_ax_Azimuth_max_errh Decimal(8,3)",
    "Epi_Semi_ax_Length_min_errh Decimal(8,3)",
    "Epi_Semi_ax_Azimuth_min_errh Decimal(8,3)",
    "Epi_Eccentricity_errh Decimal(8,3)",
    "Epi_Semi_ax_Length_max_bstd Decimal(8,3)",
    "Epi_Semi_ax_Azimuth_max_bstd Decimal(8,3)",
    "Epi_Semi_ax_Length_min_bstd Decimal(8,3)",
    "Epi_Semi_ax_Azimuth_min_bstd Decimal(8,3)",
    "Epi_Eccentricity_bstd Decimal(8,3)",
};

namespace {

// The count comes from the span, so the record reads "Columns 4" or "Columns 60" and cannot drift
// from the number of column records that follow it.
void writeHead(FileUnits& units, int unit, std::span<const std::string_view> columns) {
  units.writeLine(unit, "Version 300");
  units.writeLine(unit, "CoordSys Earth Projection 1, 0");
  units.writeLine(unit, "Columns " + std::to_string(columns.size()));
  for (std::string_view column : columns) units.writeLine(unit, column);
  units.writeLine(unit, "data");
  units.writeLine(unit, "");
}

}  // namespace

void MIGEPQ(FileUnits& units, int unit) { writeHead(units, unit, kMapinfoPointColumns); }

void MIGEEBM(FileUnits& units, int unit) { writeHead(units, unit, kMapinfoResultColumnRecords); }

}  // namespace quelt
