#pragma once
// The per-method bootstrap azimuth summary file ("outsummary_histogram_azimuth...", opened by the
// regional set-up and never closed by the program): per earthquake a record of its solution and
// bootstrap spread, and, when its bootstrap azimuths are present, the table of their 1-degree
// histogram with a bar chart, the totals, the azimuth range above each cut level and the
// percentile widths.
//
// The solution data line (also the data line of the event plot block, after "rem "): month/day/
// year, hour:minute, latitude, longitude and depth each with its bootstrap spread (F9.3), the depth
// code, magnitude and spread (F6.2), the magnitude code, the locality (A40), data points and
// azimuth points, a blank NBSTR column, the azimuth rounded and its spread (I3.3, the spread capped
// at 999), blank RAYLEIGH and KUIPER columns, the magnitude error twice (F4.2), I0 (F5.1), the
// azimuth error (capped at 999), then twelve F9.3 values: fit errors of latitude, longitude and
// depth, box length and width each with its spread, and the bootstrap error ellipse (major axis and
// its azimuth, minor axis and its azimuth, eccentricity).

#include <string>
#include <string_view>

namespace quelt {

struct PageCall;

// The column header of the data line (318 characters; the event plot block writes it after "rem ").
extern const std::string_view kSolutionHeader;

// The data line; with `remPrefix` it begins with "rem " and the M_ER column follows the event
// plot block's rule (0.00 with the magnitude table of the cards).
std::string solutionDataLine(const PageCall& call, bool remPrefix);

// Part A: the earthquake's record.
void writeAzimuthSummaryRecord(PageCall& call, int unit);

// Part B: bins the azimuths (1 degree, 0 to 180) and analyses the histogram, writes the table
// when `unit` is above 0, and leaves the histogram sorted by decreasing percentage in the work
// data for the service blocks.
void writeAzimuthTable(PageCall& call, int unit);

}  // namespace quelt
