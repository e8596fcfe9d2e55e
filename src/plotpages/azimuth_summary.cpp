/*
 * Reports an earthquake's solution and the spread of its bootstrap azimuths as fixed-column text.
 * One part writes the solution record and compares the azimuths of the box and of the epicentre
 * ellipse; the other bins the azimuths, analyses the histogram, prints it as a table and leaves it
 * sorted in the shared work data. That last result is produced whether or not a table is printed.
 * The layouts, headers and bar chart depend on one another by column, so a change of width in one
 * must be carried to the others.
 */
#include "plotpages/azimuth_summary.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "mapexport/export_event.h"
#include "methods/trimn.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/page_call.h"
#include "plotscripts/batch_text.h"
#include "run/run_parameters.h"

namespace quelt {

const std::string_view kSolutionHeader =
    "  DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST              "
    "   LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ER"
    "HM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN "
    "  ELL_ECC";

namespace {

// Only the middle of a format: solutionDataLine adds the opening bracket with an A for the prefix,
// and the repeated F9.3 group after the closing comma. The items must stay in the order of its
// argument list.
constexpr std::string_view kDataLayout =
    "I2.2,'/',I2.2,'/',I4,2X,I2.2,':',I2.2,2X,6F9.3,A1,2(1X,F6.2),A1,1X,A40,2X,I5,2X,I4,2X,A5,2X,I3.3,'+-',"
    "I3.3,2(2X,A7),2(1X,F4.2),1X,F5.1,1X,'+-',I3.3,";

constexpr std::string_view kScale =
    "0    5   10   15   20   25   30   35   40   45   50   55   60   65   70   75   80   85   90   95  100";
constexpr std::string_view kTableHeader = "   BIN PIC AZ_DEGREE OCCURRENCE PERCENTAGE        WEIGHT";
constexpr std::string_view kCutHeader =
    " CUT %  AZ_RANGE N_RN_MIN N_RN_MAX  D_AZ_MIN  D_AZ_MAX  RNG_MEAN RNG_PMEAN  ( N_AZ_MIN %  AZ_MIN - "
    "N_AZ_MAX %"
    "  AZ_MAX)";

// Rounds to the nearest whole number for a three-digit I3.3 field: 12.6 gives 13, and 1234.0 gives
// 999 instead of overflowing the field. Only the upper end is limited.
int roundedCapped(double value) { return std::min(truncatedInt(value + 0.5), 999); }

// A bar of p percent: a blank and INT(p) letters X (nothing for a negative or NaN p).
std::string bar(double p) {
  // The fraction is dropped, so 42.9 draws 42 letters and 0.4 only the leading blank. The limit of
  // 100 keeps the bar within the scale.
  const int letters = truncatedInt(p);
  if (letters < 0) return std::string();
  return " " + std::string(static_cast<std::size_t>(std::min(letters, 100)), 'X');
}

// The 58 blanks are the width of a table row before its bar. The 0 thus stands in column 59, over
// the bar's leading blank, and the letter for p percent falls in column 59 + p: a bar of 42 ends
// in column 101, two past the tick of 40.
std::string scaleLine() { return std::string(58, ' ') + std::string(kScale); }

std::string tickLine() {
  std::string line = std::string(58, ' ') + "|";
  for (int i = 0; i < 20; ++i) line += "    |";
  return line;
}

}  // namespace

std::string solutionDataLine(const PageCall& call, bool remPrefix) {
  const ExportEvent& e = call.event;
  const std::string blank5(5, ' ');
  const std::string blank7(7, ' ');
  const double magnitudeError = e.magnitudeErrH;
  const double secondError = remPrefix && call.run.magTableFromCards ? 0.0 : magnitudeError;
  // The summary record's layout allows 20 values at its end and writes the twelve it is given.
  const std::string layout = "(A," + std::string(kDataLayout) + (remPrefix ? "12(1X,F9.3))" : "20(1X,F9.3))");
  // In a batch comment line the locality of the data is shown with the characters that the command
  // interpreter would act on replaced.
  const std::string locality = remPrefix ? batchCommentText(call.texts.eventLocality.view())
                                         : std::string(call.texts.eventLocality.view());
  // An empty prefix takes no columns, so the plain record begins with the month, while "rem "
  // moves every column four to the right.
  return writeText(Format(layout), remPrefix ? std::string("rem ") : std::string(), e.eventMonth, e.eventDay,
                   e.eventYear, e.eventHour, e.eventMinute, e.latitude, e.latitudeBst, e.longitude,
                   e.longitudeBst, e.depth, e.depthBst, e.locationTypeCode.view(), e.magnitude,
                   e.magnitudeBst, e.magnitudeTypeCode.view(), locality, e.usedPointCount,
                   e.azimuthPointCount, blank5, truncatedInt(e.azimuth + 0.5), roundedCapped(e.azimuthBst),
                   blank7, blank7, magnitudeError, secondError, e.epicentralIntensity,
                   roundedCapped(e.azimuthErr), e.latitudeErrH, e.longitudeErrH, e.depthErrH, e.boxLength,
                   e.lengthBst, e.boxWidth, e.widthBst, e.ellipse2DBst[0], e.ellipse2DBst[1],
                   e.ellipse2DBst[2], e.ellipse2DBst[3], e.ellipse2DBst[4]);
}

void writeAzimuthSummaryRecord(PageCall& call, int unit) {
  FileUnits& u = call.units;
  const ExportEvent& e = call.event;
  u.writeLine(unit, "");
  u.writeLine(unit, std::string(311, '='));
  u.writeLine(unit, "");
  u.writeLine(unit, kSolutionHeader);
  u.writeLine(unit, solutionDataLine(call, false));
  u.writeLine(unit, "");
  const Format valueLine("(A,E10.4)");
  const double boxAzimuth = e.azimuth;
  const double ellipseAzimuth = e.ellipse2DBst[1];
  u.write(unit, valueLine, " SEISMOGENIC BOX   AZIMUTH Dg: ", boxAzimuth);
  u.write(unit, valueLine, " EPICENTER ELLIPSE AZIMUTH Dg: ", ellipseAzimuth);
  // Whole turns are taken off each azimuth before the difference: 370 and 20 give 10.
  u.write(unit, valueLine, " DIFF. BOX-EP.ELL. AZIMUTH Dg: ",
          std::fabs(std::fmod(boxAzimuth, 360.0) - std::fmod(ellipseAzimuth, 360.0)));
  u.write(unit, valueLine, " EPI. SEMI MAJOR ELL. AXIS Km: ", e.ellipse2DBst[0]);
  u.write(unit, valueLine, " EPI. SEMI MINOR ELL. AXIS Km: ", e.ellipse2DBst[2]);
  u.write(unit, valueLine, " EPI. ELLIPSE ECCENTRICITY   : ", e.ellipse2DBst[4]);
}

void writeAzimuthTable(PageCall& call, int unit) {
  BootstrapPageWork& w = call.work;
  HistogramBins& bins = w.bins;
  HistogramAnalysis& a = w.analysis;
  const std::span<const double> azimuths(call.event.sampleAzimuth);
  const int n = call.samples;

  // Fills the shared bins anew, so the table does not depend on which page used them before. The
  // analysis reads these bins and must follow.
  HISTOGRAM(1.0, 0.0, 180.0, azimuths, n, kPresentLimit, bins);
  HISTOGRAM_ANALYSIS(bins, WaterLevels{}, a);
  const int last = bins.lastBin;

  if (unit > 0) {
    FileUnits& u = call.units;
    u.writeLine(unit, "");
    u.writeLine(unit, scaleLine());
    u.writeLine(unit, tickLine());
    u.writeLine(unit, kTableHeader);
    const Format row("(1X,F5.1,1X,L1,1X,2X,A,F8.3,2X,A,I8,2X,A,F8.3,2X,A,F11.2,2X,A)");
    for (int i = 0; i <= last; ++i) {
      // The weight is the count times its percentage: 20 at 50.0 gives 1000.00.
      u.write(unit, row, 1.0, a.peakFlag[i], "A", bins.centre[i], "N", bins.count[i], "%", a.percentOfPeak[i],
              "W", static_cast<double>(bins.count[i]) * a.percentOfPeak[i], bar(a.percentOfPeak[i]));
    }
    u.writeLine(unit, kTableHeader);
    u.writeLine(unit, tickLine());
    u.writeLine(unit, scaleLine());
    u.writeLine(unit, "");
    u.write(unit, Format("(23X,I8)"), n);

    int counted = 0;
    for (int i = 0; i <= last; ++i) counted += bins.count[i];
    int missing = 0;
    for (int i = 0; i < n; ++i) {
      if (azimuths[i] > kPresentLimit) ++missing;
    }
    // Both shares are of all n samples, so 950 counted of 1000 gives 95.000. The layouts of these
    // two rows pad to the same 58 columns as the table rows, which keeps their bars on the scale.
    const double countedPercent = 100.0 * counted / n;
    const double missingPercent = 100.0 * missing / n;
    u.write(unit, Format("(1X,5X,1X,1X,1X,2X,'A',6X,'ok',2X,'N',I8,2X,'%',F8.3,2X,14X,A)"), counted,
            countedPercent, bar(countedPercent));
    u.write(unit, Format("(1X,5X,1X,1X,1X,2X,'A',F8.3,2X,'N',I8,2X,'%',F8.3,2X,14X,A)"), kMissing, missing,
            missingPercent, bar(missingPercent));

    u.writeLine(unit, "");
    u.writeLine(unit, kCutHeader);
    const Format cutLine(
        "(1X,'%',I4,2X,F8.3,2(1X,I8),4(1X,F9.3),2X,'(',1X,I8,1X,'%',F8.3,' -',1X,I8,1X,'%',F8.3,')')");
    // The analysis arrays are indexed by the cut level itself, so k = 5 reads element 5, not the
    // first row's element 0.
    for (int k = 5; k <= kMaxCutLevel; k += 5) {
      const int lo = a.cutLowBin[k];
      const int hi = a.cutHighBin[k];
      const double rangeMean = (bins.centre[lo] + bins.centre[hi]) / 2.0;
      // Starting values for the search; a range with hi below lo would leave them as they are.
      int smallest = 100000;
      int largest = 0;
      for (int i = lo; i <= hi; ++i) {
        smallest = std::min(smallest, bins.count[i]);
        largest = std::max(largest, bins.count[i]);
      }
      // Bins lo to hi inclusive, so 20 to 24 makes 5. The spans below begin at lo to pair each
      // count with its own centre, and an empty range gives the missing value without calling
      // MEANP.
      const int collected = std::max(hi - lo + 1, 0);
      const double weightedMean =
          collected > 0
              ? MEANP(collected, std::span<const int>(bins.count).subspan(static_cast<std::size_t>(lo)),
                      std::span<const double>(bins.centre).subspan(static_cast<std::size_t>(lo)))
              : kMissing;
      u.write(unit, cutLine, k, a.cutRange[k], smallest, largest, bins.centre[lo], bins.centre[hi], rangeMean,
              weightedMean, bins.count[lo], a.percentOfPeak[lo], bins.count[hi], a.percentOfPeak[hi]);
    }
    u.writeLine(unit, "");
    u.writeLine(unit, "  PERC    PERC   RANGE");
    const Format percentileLine("(1X,'%',1X,I3.3,1X,'- %',1X,I3.3,F8.3)");
    // The range is stored under its lower percentile: k = 5 prints 095 and 005 with element 5.
    for (int k : {5, 15, 25}) u.write(unit, percentileLine, 100 - k, k, a.percentileRange[k]);
  }

  // Sorted by decreasing percentage: the exchange sort of the table, each row carrying its
  // count, centre and bin along.
  AzimuthHistogram& s = w.sortedAzimuth;
  s.lastRow = last;
  for (int i = 0; i <= last; ++i) {
    s.percent[i] = a.percentOfPeak[i];
    s.count[i] = bins.count[i];
    s.centre[i] = bins.centre[i];
    s.bin[i] = i;
  }
  for (int i = 0; i <= last; ++i) {
    for (int j = i; j <= last; ++j) {
      // Equal percentages are exchanged too, which settles the order of ties: 50, 100, 100 in bins
      // 0, 1, 2 ends as bins 2, 1, 0. A test with >= would put bin 1 first and change what readers
      // of the top row get.
      if (s.percent[i] > s.percent[j]) continue;
      std::swap(s.percent[i], s.percent[j]);
      std::swap(s.count[i], s.count[j]);
      std::swap(s.centre[i], s.centre[j]);
      std::swap(s.bin[i], s.bin[j]);
    }
  }
  // Set once the rows are in order, this ties them to the current call number, so that rows left
  // from another call can be told apart.
  s.builtFor = w.callNumber;
}

}  // namespace quelt
