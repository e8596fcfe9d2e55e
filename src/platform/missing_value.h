#pragma once
// The missing value of results, data and presets: 999 stands for "no value".
//
// A value is present when it is below kPresentLimit (998), so kMissing and anything from 998 up
// count as missing, and so does NaN (it is not below the limit). Coordinates and other values that
// may be negative are tested by their size: isPresent(std::fabs(x)).
//
// Some tests compare with these names directly because they mean something else at the edges:
// "x > kPresentLimit" takes NaN and the limit itself for values, "x <= kPresentLimit" takes the
// limit itself for a value, "x == kMissing" recognises the preset alone, and "x > kMissing" picks
// the values that are clamped to kMissing before they are written.
//
// kMissingNegative marks a value whose missing side is below: a position the reference catalogue
// does not know, a date JULIANTIME gives no day number, the largest azimuth to the data points
// when there is none. Such a value lies below -kPresentLimit.

namespace quelt {

inline constexpr double kMissing = 999.0;
inline constexpr double kPresentLimit = 998.0;
inline constexpr double kMissingNegative = -kMissing;

// True for a value below kPresentLimit; false for kMissing, larger values and NaN.
constexpr bool isPresent(double x) { return x < kPresentLimit; }

// The opposite of isPresent (NaN included).
constexpr bool isMissing(double x) { return !isPresent(x); }

}  // namespace quelt
