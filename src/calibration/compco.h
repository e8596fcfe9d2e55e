#pragma once
// COMPCO: calibration of the magnitude coefficients (card COMPCOEF), run once after processing.
//
// For every row k of the magnitude-coefficient table it fits M = a + b x1 + c x2, with
// x1 = (log10(pi R^2))^2 (R the isoseismal radius of the class, km) and x2 = I0^2, by weighted
// least squares over the stored earthquakes whose class count reaches calibrationMinCount (weights
// from the class weights and the magnitude errors, normalised to add up to the number of rows).
// When c has a two-sided t probability above 0.05, or with noI0, the class is fitted without x2
// and c is 0. Then it computes the relation M = B0 + B1 I0 from the stored magnitude/intensity
// pairs (compca.h). Everything is reported in "outfull.dat"; the cards MAGCOEF (head and one row
// per class) and M-I0COEF are appended to "outparm.dat" in the layouts the card reader takes back.
// With a numerical-library output unit set, the statistics tables of every class fit go there.
//
// Effects on its inputs: rows 0 .. magClassCount - 1 of magClassCoefficients get the fitted a, b,
// c; the eventMagnitudeSigma of a qualifying earthquake below 0.1 (or NaN) becomes 0.1; the
// classWeight of every earthquake that enters class k is divided by the class's mean weight.
//
// A class in which no earthquake qualifies gets NaN coefficients, statistics and mean weight
// in its report; with fewer qualifying earthquakes than coefficients, a regressor the rows cannot
// resolve gets the coefficient 0 with NaN errors, and the statistics without error degrees of
// freedom are NaN. Such a class is left out of the card (fit_left_out.h): with fewer earthquakes
// than its coefficients plus one, with a card value that is not finite, when every earthquake of
// the class has the same magnitude or the same isoseismal radius, when R2 is not finite, or when b,
// or c where the class keeps the I0 term, is not above zero by two standard errors (below zero:
// magnitude falling with the felt area or with I0; the report line gives the slope, its error and
// the number of earthquakes); a class fitted without the I0 term has no c to test. Its row of
// magClassCoefficients stays as it was and its card row carries the row in force (a, b, c, std,
// weight, integer); a report line after its class line says why, and what a run that reads the
// card does: keeps the values in force, or, for a row of the default table (std and weight 0),
// passes the class over (fit_left_out.h, kRowPassedOver). When no class is fitted and the
// table in force is the default one (no MAGCOEF card), no MAGCOEF card is written, so that the
// defaults stay in force. The relation M-I0COEF is left out likewise (compca.h). Nothing stops the
// run.

#include <array>
#include <string>
#include <vector>

#include "calibration/compca.h"
#include "run/calibration_data.h"
#include "run/run_parameters.h"

namespace quelt {

class FileUnits;
struct NumericalLibrary;
struct RunContext;

// What the class fits leave behind, per row of the table (for the report and the tests).
struct MagnitudeClassFit {
  double a = 0.0, b = 0.0, c = 0.0;
  double aStdError = 0.0, bStdError = 0.0, cStdError = 0.0;
  double residualStd = 0.0;  // s(k): estimated standard deviation of the model error
  double rSquaredPercent = 0.0;
  double errorDegrees = 0.0;  // error degrees of freedom as the fit gives them
  int errorDegreesInt = 0;    // f(k): integer part of errorDegrees + 0.001 (0 when not finite)
  double meanWeight = 0.0;    // w(k): mean class weight before normalisation
  int rows = 0;               // qualifying earthquakes
  int regressors = 0;         // 2, or 1 without x2
  std::string leftOut;        // why the card keeps the row in force; empty when it takes the fit
  // A row left out whose values in force have a standard deviation and a weight above 0: a run
  // that reads the card computes the class's magnitude with them (MAGNI1 passes over a row
  // without them, as the default table's are).
  bool rowInForceUsable = false;
  std::string name;  // the class as its left-out line names it: "MAGCOEF class   6.0"
};

// The magnitude cards in force for the run, which a class or relation left out keeps.
struct MagnitudeCardsInForce {
  bool tableFromCards = false;                    // magTableFromCards: the table came from MAGCOEF
  std::array<double, kMagClassRows> deviation{};  // magClassStd
  std::array<double, kMagClassRows> weight{};     // magClassWeight
  std::array<int, kMagClassRows> reg{};           // magClassReg
  RelationInForce mI0{2.768, 0.3584};             // mI0CoefA, mI0CoefB
};

struct MagnitudeCalibrationResult {
  std::vector<MagnitudeClassFit> classes;  // magClassCount entries
  MagnitudeIntensityRelation relation;
  int classesLeftOut = 0;
  bool tableWritten = true;  // false when no class was fitted and the default table stays in force
};

// The classes fitted are rows 0 .. min(magClassCount, kMagClassRows - 1) - 1: row k needs the
// upper bound magClassIntensity[k + 1]. The earthquakes and pairs read are the first
// calibrationEventCount / mioPairCount of `data` (at most as many as it holds).
MagnitudeCalibrationResult COMPCO(int calibrationEventCount, int magClassCount,
                                  std::array<std::array<double, 3>, kMagClassRows>& magClassCoefficients,
                                  int calibrationMinCount,
                                  const std::array<double, kMagClassRows>& magClassIntensity,
                                  int mioPairCount, bool noI0, int outfullUnit, int cardUnit,
                                  CalibrationData& data, FileUnits& units, const NumericalLibrary& library,
                                  const MagnitudeCardsInForce& inForce = {});

// The call of the main program: the fields of ctx.params, ctx.calibration, ctx.units, ctx.numerics.
MagnitudeCalibrationResult COMPCO(RunContext& ctx);

}  // namespace quelt
