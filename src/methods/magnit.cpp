/*
 * Derives one event magnitude from the radii and point counts of isoseismal classes, under two
 * weighting schemes that share a single routine. MAGNIT and MAGNI1 just pass their Variant to
 * magnitudeFromClasses, which evaluates the rows, packs the used ones into compact arrays,
 * averages and sorts them, and then prints. usedRow leads from a compact index back to its table
 * row, and position from a sorted index back to the compact one. The result is complete before the
 * report starts, so the output level does not affect it.
 */
#include "methods/magnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "methods/sort.h"
#include "platform/angles.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

// Sizes the fixed arrays of magnitudeFromClasses and caps n there; raising it also means looking
// at the 22-value formats below.
constexpr int kMaxRows = 22;
// pi as the single-precision constant of the class-magnitude formula, 3.1415927.
constexpr double kSinglePrecisionPi = static_cast<double>(static_cast<float>(kPi));
// Cancels out of the MAGNIT results, because each spread is divided by the smallest one, which
// carries the same factor.
constexpr double kW0 = 2.0;
constexpr int kTrimValuesPerLineMagni1 = 15;

enum class Variant { magnit, magni1 };

const Format kMagnitTitle("(/,1X,A,/)");
const Format kMagnitText("(1X,A)");
// Run-time format texts of the class rows as the tables have always carried them (the tab
// characters and blanks inside have no effect).
const Format kRowFormatMagnit("(1x,f5.1,1x,f6.1,1x,f8.0,1x,i4,1x,\t\t   f4.2,1x,f7.4)");
const Format kRowFormatMagni1("(1x,f5.1,1x,f6.1,1x,f8.0,1x,i4,1x,                f4.2,1x,f8.4)");
const Format kMeanFormatMagnit("(/,1X,A,1X,2F5.2)");
const Format kMeanFormatMagni1("(/,1X,A,1X,3F5.2)");
const Format kMedianFormat("(1X,A,1X,F5.2)");
const Format kTrimNoteFormat("(/,1X,A,/)");
const Format kKeptFormatMagnit("(1X,A,1X,22F7.2)");
const Format kKeptWeightFormatMagnit("(1X,A,1X,22F7.4)");
const Format kKeptFormatMagni1("(1X,A,1X,15F7.2)");

// Fills classMagnitude and classSpread for the first n rows even when no class qualifies; entries
// past n keep the caller's values.
void magnitudeFromClasses(Variant variant, const MagnitudeClassTable& table, const MagnitudeClassData& data,
                          std::span<double> classMagnitude, std::span<double> classSpread,
                          MagnitudeResult& result, int outputLevel, FileUnits& units, int unit) {
  // classIntensity is left out of this minimum because only the report reads it, with a bounds
  // check of its own.
  std::size_t rows = std::min({data.radius.size(), data.pointCount.size(), classMagnitude.size(),
                               classSpread.size(), table.coefficients.size()});
  if (variant == Variant::magni1) rows = std::min({rows, table.classStd.size(), table.classWeight.size()});
  // A negative count becomes 0, and a count of 30 over spans of 25 rows becomes 22.
  const int n = std::clamp(table.count, 0, std::min(kMaxRows, static_cast<int>(rows)));
  const double ie = data.epicentralIntensity;

  // Class magnitudes and spreads of the evaluated rows.
  std::array<double, kMaxRows> spread{};
  std::array<bool, kMaxRows> evaluated{};
  double smallestSpread = 1e30;
  for (int i = 0; i < n; ++i) {
    // The zeros must be set before the `continue` tests below: a magnitude of 0 is how the second
    // loop recognises a row that was not evaluated.
    classMagnitude[i] = 0.0;
    classSpread[i] = 0.0;
    const int points = data.pointCount[i];
    if (variant == Variant::magnit) {
      if (points == 0) continue;
      // 100 points give 1 / (4 * 2) = 0.125 and 10 points give 0.25. A single point has logarithm
      // 0, so its spread is infinite and its weight later becomes 0.
      spread[i] = 1.0 / (2.0 * kW0 * std::log10(static_cast<double>(points)));
      if (spread[i] < smallestSpread) smallestSpread = spread[i];
    } else {
      const double s = table.classStd[i], q = table.classWeight[i];
      // Also keeps a zero point count out of the division below.
      if (!(s > 0.0 && points != 0 && q > 0.0)) continue;
      // With s = 0.5, q = 1 and 4 points the spread is 0.25, which makes the weight 16.
      spread[i] = s * std::sqrt(q / points);
    }
    evaluated[i] = true;
    const double logArea = std::log10(kSinglePrecisionPi * data.radius[i] * data.radius[i]);
    const std::array<double, 3>& c = table.coefficients[i];
    classMagnitude[i] = c[0] + c[1] * logArea * logArea + c[2] * ie * ie;
  }

  // Used classes: every evaluated row whose magnitude is not exactly 0, in table order.
  std::array<double, kMaxRows> usedMagnitude{}, usedWeight{};
  std::array<int, kMaxRows> usedRow{};
  int ncl = 0;
  int lastCount = 0;
  // Needs a pass of its own, since the smallest spread is known only once every row has been
  // evaluated. Spreads of 0.125 and 0.25 become 1 and 2, so the weights are 1 and 0.25.
  for (int i = 0; i < n; ++i) {
    if (evaluated[i]) {
      classSpread[i] = variant == Variant::magnit ? spread[i] / smallestSpread : spread[i];
    }
    if (classMagnitude[i] == 0.0) continue;
    usedMagnitude[ncl] = classMagnitude[i];
    usedWeight[ncl] = 1.0 / (classSpread[i] * classSpread[i]);
    usedRow[ncl] = i;
    lastCount = data.pointCount[i];
    ++ncl;
  }
  // With one class used, lastCount is that class's own count. Resetting ncl here, before
  // classesUsed is stored, sends the case through the no-result branch.
  if (ncl == 1 && lastCount < 4) ncl = 0;  // a single class needs four points
  result.classesUsed = ncl;
  if (ncl == 0) {
    result.magnitude = 0.0;
    result.error = kMissing;
    if (variant == Variant::magni1) result.spread = kMissing;
    return;
  }

  double sumW = 0.0, sumWM = 0.0;
  for (int k = 0; k < ncl; ++k) {
    sumW += usedWeight[k];
    sumWM += usedWeight[k] * usedMagnitude[k];
  }
  const double meanAll = sumWM / sumW;
  // Weights 1 and 0.25 sum to 1.25 and give sqrt(0.8), about 0.89.
  const double errorAll = std::sqrt(1.0 / sumW);
  double sumDev = 0.0;
  for (int k = 0; k < ncl; ++k) {
    sumDev += usedWeight[k] * (usedMagnitude[k] - meanAll) * (usedMagnitude[k] - meanAll);
  }
  double spreadAll;
  // MAGNIT takes the deviation of the classes themselves, MAGNI1 that of their mean, smaller by
  // sqrt(ncl): for four classes the factors under the root are 4/3 and 1/3. Either value is only
  // printed, and only from two classes on.
  if (variant == Variant::magnit) {
    spreadAll = ncl == 1 ? kMissing : std::sqrt(ncl / (ncl - 1.0) * sumDev / sumW);
  } else {
    spreadAll = std::sqrt(sumDev / sumW / (ncl - 1.0));
  }

  // Sorted class magnitudes; each keeps its own weight through the permutation.
  std::array<double, kMaxRows> sorted{};
  std::array<int, kMaxRows> position{};
  // Positions are numbered from 1, hence the subtraction when the weights are looked up after the
  // sort.
  for (int k = 0; k < ncl; ++k) position[k] = k + 1;
  SORTP(ncl, std::span<const double>(usedMagnitude.data(), ncl), std::span<double>(sorted.data(), ncl),
        std::span<int>(position.data(), ncl));
  std::array<double, kMaxRows> sortedWeight{};
  for (int k = 0; k < ncl; ++k) sortedWeight[k] = usedWeight[position[k] - 1];
  // Five classes take sorted[2]; four take the mean of sorted[1] and sorted[2].
  const double median = ncl % 2 == 1 ? sorted[ncl / 2] : (sorted[ncl / 2 - 1] + sorted[ncl / 2]) / 2.0;

  // Below four classes the magnitude is the unweighted median, yet its error still comes from the
  // weights of all used classes.
  if (ncl < 4) {
    result.magnitude = median;
    result.error = errorAll;
    if (variant == Variant::magni1) result.spread = kMissing;
  } else {
    double keptW = 0.0, keptWM = 0.0;
    // Skips the first and last sorted entries, so four classes leave two.
    for (int k = 1; k < ncl - 1; ++k) {
      keptW += sortedWeight[k];
      keptWM += sortedWeight[k] * sorted[k];
    }
    const double trimmed = keptWM / keptW;
    result.magnitude = trimmed;
    result.error = std::sqrt(1.0 / keptW);
    if (variant == Variant::magni1) {
      double keptDev = 0.0;
      for (int k = 1; k < ncl - 1; ++k) {
        keptDev += sortedWeight[k] * (sorted[k] - trimmed) * (sorted[k] - trimmed);
      }
      // ncl - 2 values are kept, so ncl - 3 is their count less one: 1 for four classes, never 0
      // in this branch.
      result.spread = std::sqrt(keptDev / keptW / (ncl - 3.0));
    }
  }

  if (outputLevel < 2) return;
  const bool one = variant == Variant::magni1;
  units.write(unit, kMagnitTitle, "Isoseismal radii to compute magnitude:");
  units.write(unit, kMagnitText, "  I      R      area     N  M     Wgt");
  for (int k = 0; k < ncl; ++k) {
    const int i = usedRow[k];
    const double r = data.radius[i];
    // A table without an intensity for this row prints 0 and loses nothing else.
    const double intensity =
        i < static_cast<int>(table.classIntensity.size()) ? table.classIntensity[i] : 0.0;
    units.write(unit, one ? kRowFormatMagni1 : kRowFormatMagnit, intensity, r, kSinglePrecisionPi * r * r,
                data.pointCount[i], classMagnitude[i], usedWeight[k]);
  }
  if (ncl >= 2) {
    if (one) {
      units.write(unit, kMeanFormatMagni1, "Mean and std          :", meanAll, spreadAll, errorAll);
      units.write(unit, kMedianFormat, "Median                :", median);
    } else {
      units.write(unit, kMeanFormatMagnit, "Mean and err         :", meanAll, spreadAll);
      units.write(unit, kMedianFormat, "Median               :", median);
    }
  }
  if (ncl >= 4) {
    units.write(unit, kTrimNoteFormat, "Trimmed mean used ");
    // Starts at the second sorted value and has ncl - 2 entries, the same ones the trimmed mean
    // used.
    const std::span<const double> kept(sorted.data() + 1, ncl - 2);
    const std::span<const double> keptWeight(sortedWeight.data() + 1, ncl - 2);
    if (!one) {
      units.write(unit, kKeptFormatMagnit, "m  ", kept);
      units.write(unit, kKeptWeightFormatMagnit, "Wgt", keptWeight);
    } else {
      // The MAGNI1 lines hold 15 values; more continue on lines of their own under a blank label.
      for (std::size_t first = 0; first < kept.size(); first += kTrimValuesPerLineMagni1) {
        // Twenty kept values, the most that 22 rows can leave, print as lines of 15 and 5.
        const std::size_t len = std::min<std::size_t>(kTrimValuesPerLineMagni1, kept.size() - first);
        units.write(unit, kKeptFormatMagni1, first == 0 ? "M  " : "   ", kept.subspan(first, len));
      }
      // kept and keptWeight have equal length, so the weight lines break at the same places as the
      // magnitude lines above them.
      for (std::size_t first = 0; first < kept.size(); first += kTrimValuesPerLineMagni1) {
        const std::size_t len = std::min<std::size_t>(kTrimValuesPerLineMagni1, kept.size() - first);
        units.write(unit, kKeptFormatMagni1, first == 0 ? "Wgt" : "   ", keptWeight.subspan(first, len));
      }
    }
  }
  if (one) units.writeLine(unit, "");
}

}  // namespace

void MAGNIT(const MagnitudeClassTable& table, const MagnitudeClassData& data,
            std::span<double> classMagnitude, std::span<double> classSpread, MagnitudeResult& result,
            int outputLevel, FileUnits& units, int unit) {
  magnitudeFromClasses(Variant::magnit, table, data, classMagnitude, classSpread, result, outputLevel, units,
                       unit);
}

void MAGNI1(const MagnitudeClassTable& table, const MagnitudeClassData& data,
            std::span<double> classMagnitude, std::span<double> classSpread, MagnitudeResult& result,
            int outputLevel, FileUnits& units, int unit) {
  magnitudeFromClasses(Variant::magni1, table, data, classMagnitude, classSpread, result, outputLevel, units,
                       unit);
}

}  // namespace quelt
