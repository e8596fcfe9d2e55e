#pragma once
// Whether a calibrated card takes the values of its fit. A class or relation is left out, and its
// card keeps the values in force for the run, when it has fewer data than its parameters plus one,
// when a value the card would carry is not finite, when it relates data without spread or its
// slope is zero or undefined, or when a slope has the wrong sign (magnitude falling with intensity
// or felt area, intensity rising with distance): a card read back from "outparm.dat" then gives the
// magnitudes of the run that wrote it.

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

// What is wrong with the slope of a fitted relation, empty when nothing is, in this order:
// "no spread: <noSpread>" when the caller found its data without spread (`noSpread` not empty);
// "<slopeName> undefined (R2 not finite)" when the fit has an R2 and it is not finite;
// "<slopeName> is zero"; `wrongSign` when the slope is below zero.
std::string slopeFault(std::string_view noSpread, double slope, std::optional<double> rSquared,
                       std::string_view slopeName, std::string_view wrongSign);

// Whether the values have no spread: every one equal to the first (none or one value has none).
// A NaN among them is a spread (the finite test of the card tells that fault).
bool withoutSpread(std::span<const double> values);

// The report line of a card (or one row of it, `what`) left out: " <what> left out: <reason>; the
// card keeps the values in force" in "outfull.dat".
std::string leftOutLine(std::string_view what, std::string_view reason);

}  // namespace quelt
