#pragma once
// Whether a calibrated card takes the values of its fit. A class or relation is left out, and its
// card keeps the values in force for the run, when it has fewer data than its parameters plus one,
// when a value the card would carry is not finite, or when a slope has the wrong sign (magnitude
// falling with intensity or felt area, intensity rising with distance): a card read back from
// "outparm.dat" then gives the magnitudes of the run that wrote it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace quelt {

class FileUnits;

// The reason the fit is left out, empty when its card takes it: "3 earthquakes for 3 parameters",
// "the fit is not finite", or `wrongSign` when it is not empty (the caller's words for the slope).
// `dataName` names the data counted ("earthquakes", "regression points", ...).
std::string fitLeftOutReason(int data, std::string_view dataName, int parameters,
                             std::initializer_list<double> cardValues, std::string_view wrongSign);

// The report line of a card (or one row of it, `what`) left out: " <what> left out: <reason>; the
// card keeps the values in force" in "outfull.dat".
std::string leftOutLine(std::string_view what, std::string_view reason);

}  // namespace quelt
