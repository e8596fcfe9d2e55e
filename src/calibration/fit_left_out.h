#pragma once
// Whether a calibrated card takes the values of its fit. A class or relation is left out, and its
// card keeps the values in force for the run (a MAGCOEF row of the default table: see
// kRowPassedOver), when it has fewer data than its parameters plus one,
// when a value the card would carry is not finite, when it relates data without spread or its
// slope is undefined, when a slope of a magnitude relation is not above zero by two standard
// errors (magnitude must grow with intensity and with the felt area; a slope within two errors of
// zero is no relation, and a card carrying it would give absurd magnitudes away from its data), or
// when the attenuation has the wrong sign (intensity rising with distance): a card read back from
// "outparm.dat" then gives the magnitudes of the run that wrote it.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quelt {

class FileUnits;

// The reason the fit is left out, empty when its card takes it: "3 earthquakes for 3 parameters",
// "the fit is not finite", or `shapeFault` when it is not empty (slopeFault's words, or the
// caller's own). `dataName` names the data counted ("earthquakes", "regression points", ...).
std::string fitLeftOutReason(int data, std::string_view dataName, int parameters,
                             std::initializer_list<double> cardValues, std::string_view shapeFault);

// A fitted slope of a magnitude relation, with its standard error and the data behind it.
struct FittedSlope {
  std::string_view name;  // "the slope", "the coefficient d", "the felt-area slope b", ...
  double value = 0.0;
  double stdError = 0.0;
  int count = 0;               // the data of the fit
  std::string_view countName;  // what they are: "regression points", "earthquakes"
};

// What is wrong with the slope of a fitted magnitude relation, empty when nothing is, in this
// order: "no spread: <noSpread>" when the caller found its data without spread (`noSpread` not
// empty); "<name> undefined (R2 not finite)" when the fit has an R2 and it is not finite; when the
// slope is not above twice its standard error (a slope or an error that is not a number is not):
// "<wrongSign>: <name> <value> +- <error> over <count> <countName>" for a slope below zero, else
// "<name> <value> +- <error> over <count> <countName> is not above zero by two standard errors".
std::string slopeFault(std::string_view noSpread, const FittedSlope& slope, std::optional<double> rSquared,
                       std::string_view wrongSign);

// "<name> <value> is not above zero" for a value that is not above zero (or not a number), empty
// otherwise.
std::string notAboveZero(std::string_view name, double value);

// Whether the values have no spread: every one equal to the first (none or one value has none).
// A NaN among them is a spread (the finite test of the card tells that fault).
bool withoutSpread(std::span<const double> values);

// What a run that reads the cards of this run does with a card (or a row) left out.
inline constexpr std::string_view kKeepsValuesInForce = "the card keeps the values in force";
// A MAGCOEF row left out whose values in force have no standard deviation and weight (the default
// table's): the report says so (its card is not written yet), the console what follows: the card
// carries the row with s = w = 0, and the magnitude of a run that reads the card (MAGNI1) takes no
// such row.
inline constexpr std::string_view kRowWithoutDeviation = "the row in force has no s and w";
inline constexpr std::string_view kRowPassedOver =
    "its card row carries s = w = 0: a run that reads the card passes this class over";
// A MAGCOEF row left out when no class is fitted and no MAGCOEF card is written.
inline constexpr std::string_view kDefaultTableStays = "the default table stays in force";

// The report line of a card (or one row of it, `what`) left out: " <what> left out: <reason>;
// <consequence>" in "outfull.dat".
std::string leftOutLine(std::string_view what, std::string_view reason,
                        std::string_view consequence = kKeepsValuesInForce);

}  // namespace quelt
