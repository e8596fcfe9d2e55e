#pragma once
// A number of a calibration report in a field of fixed width: in fixed point with the decimals of
// the report's layout, or with fewer decimals when it does not fit (a standard error or variance
// of a fit that its data hardly constrain), or in exponent form when no fixed form fits. NaN and
// infinities are written as the formatted-record module writes them. So no number of the report
// becomes a field of asterisks.

#include <string>

namespace quelt {

// `width` columns (at least 8), at most `decimals` decimals: the text of F<width>.<decimals>
// whenever that fits.
std::string reportNumber(double value, int width, int decimals);

}  // namespace quelt
