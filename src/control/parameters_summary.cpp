/*
 * Settles the attenuation values that a run uses and reports them with its other parameters.
 * Conflicting law letters end the run by an exception; otherwise coefficients that are all zero
 * are taken from a regression-law set, and the summary and the ceiling note then work from the
 * stored values. The functions pass data to each other only through the RunContext, so the
 * completion has to come before the summary and the note. The summary also adjusts a few
 * parameters while printing, so code that depends on those must run after it.
 */
#include "control/parameters_summary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "methods/magni2.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// Upper limit that writeParametersSummary stores back into the run parameters, not just a limit on
// what is printed.
constexpr int kMaxAzimuthDecrements = 8;

bool blank(const FixedText<1>& letter) { return isBlank(letter[0]); }

}  // namespace

// Compares the letters as the cards gave them, not the letter in ctx.folders that
// completeAttenuationCoefficients may change. For example 'S' with a blank agrees, while 'E' with
// 'e' does not, although either of these two selects set E there.
bool lawLettersAgree(const RunParameters& run) {
  const FixedText<1>& attlcoe = run.cardLawLetters[kAttlcoeLetter];
  const FixedText<1>& parregr = run.cardLawLetters[kParregrLetter];
  return blank(parregr) || blank(attlcoe) || attlcoe == parregr;
}

void checkLawLetters(RunContext& ctx) {
  if (lawLettersAgree(ctx.params)) return;
  // The slashes put a blank line before and after each message.
  const Format layout("(/1X,A/)");
  constexpr char kConflict[] = "Warning: different Regression laws for ATTLCOE and CPARREGR";
  constexpr char kStop[] = "Program stop";
  const int outfull = ctx.params.unitWords.outfull;
  ctx.units.write(outfull, layout, kConflict);
  ctx.units.write(outfull, layout, kStop);
  ctx.console.write(layout, kConflict);
  ctx.console.write(layout, kStop);
  // The messages have to be written before this point, since the throw leaves the function at once
  // and no later step of the caller runs unless it catches the exception.
  throw ProgramStop(kExitStopped, "different regression laws for ATTLCOE and PARREGR");
}

void completeAttenuationCoefficients(RunContext& ctx) {
  LocationData& location = ctx.location;
  // One non-zero value is enough to keep all three, and the M-Ie coefficients with them: a linear
  // term of 0.002 with log and depth 0.0 counts as given.
  if (location.attenuationDepth != 0.0 || location.attenuationLinear != 0.0 ||
      location.attenuationLog != 0.0) {
    return;
  }
  // A reference, so a letter replaced below is changed in the context too, and the summary prints
  // the letter of the set in force.
  FixedText<1>& letter = ctx.folders.lawLetter;
  const CoefficientSets& sets = ctx.catalogueCoefficientSets;
  // Set E is the starting choice, which covers a blank letter without changing it. With 'X' the
  // pointer stays on set E and the letter becomes "E"; with 's' set S is taken and the letter
  // stays lower case.
  const RegressionLawSet* law = &sets.E;
  if (letter[0] == 'S' || letter[0] == 's') {
    law = &sets.S;
  } else if (letter[0] != ' ' && letter[0] != 'E' && letter[0] != 'e') {
    letter = "E";
  }
  // The M-Ie relation is replaced together with the attenuation terms, so that all five values
  // come from one set; whatever mIeCoefA and mIeCoefB held before is lost.
  ctx.params.mIeCoefA = law->mIeCoefA;
  ctx.params.mIeCoefB = law->mIeCoefB;
  location.attenuationLinear = law->attenuationLinear;
  location.attenuationLog = law->attenuationLog;
  location.attenuationDepth = law->attenuationDepth;
}

void writeParametersSummary(RunContext& ctx) {
  RunParameters& run = ctx.params;
  const LocationData& location = ctx.location;
  const int unit = run.unitWords.outfull;
  FileUnits& units = ctx.units;

  // A leading slash in a layout gives a blank line before the text; the plain layouts continue a
  // block without one.
  const Format text("(/1X,A)");
  const Format textAfter("(/1X,A/)");
  const Format plainText("(1X,A)");
  const Format pair("(/1X,A,2F10.3)");
  const Format count("(/1X,A,I5)");
  const Format plainCount("(1X,A,I5)");

  units.write(unit, text, "Parameters summary");
  // The stored path may begin with '\' where settleOutputTree replaced a '/', so shownPath turns
  // it back into the form the file system sees.
  units.write(unit, text, "Input file:     " + shownPath(run.inputFileName.head(run.inputFileNameLength)));
  units.write(unit, text, "Event fmt:      " + run.eventFormat.str());
  units.write(unit, text, "Intensity fmt:  " + run.intensityFormat.str());

  // The magnitude-coefficient table: from MAGCOEF cards with the further columns of their rows, a
  // row whose c is 0.0 leaving its columns blank; otherwise the coefficients only.
  units.write(unit, text, "Magnitude coef: ");
  // Limits the loops to the rows of the table when the class count is larger; a count of zero
  // leaves only the headings.
  const int rows = std::min(run.magClassCount, kMagClassRows);
  if (run.magTableFromCards) {
    units.write(unit, text, "Intensity       a              b              c    std Reg MWgt   df");
    // The 15X takes the place of one F15.5 column, so the std value starts after column 51 in both
    // layouts (1+5+30+15 and 1+5+45).
    const Format withoutC("(1X,F5.1,2F15.5,15X,F8.4,F5.1,I5)");
    const Format withC("(1X,F5.1,3F15.5,F8.4,F5.1,I5)");
    for (int i = 0; i < rows; ++i) {
      const auto& coef = run.magClassCoefficients[static_cast<std::size_t>(i)];
      const std::size_t r = static_cast<std::size_t>(i);
      if (coef[kMagCoefC] == 0.0) {
        units.write(unit, withoutC, run.magClassIntensity[r], coef[kMagCoefA], coef[kMagCoefB],
                    run.magClassStd[r], run.magClassWeight[r], run.magClassReg[r]);
      } else {
        units.write(unit, withC, run.magClassIntensity[r], coef[kMagCoefA], coef[kMagCoefB], coef[kMagCoefC],
                    run.magClassStd[r], run.magClassWeight[r], run.magClassReg[r]);
      }
    }
    units.write(unit, text, "New weighting method ");
  } else {
    units.write(unit, text, "Intensity       a              b              c       ");
    const Format row("(1X,F5.1,3F15.5)");
    for (int i = 0; i < rows; ++i) {
      const std::size_t r = static_cast<std::size_t>(i);
      const auto& coef = run.magClassCoefficients[r];
      // Here c is the last column, so leaving it out needs no padding and the same layout serves
      // both cases.
      if (coef[kMagCoefC] == 0.0) {
        units.write(unit, row, run.magClassIntensity[r], coef[kMagCoefA], coef[kMagCoefB]);
      } else {
        units.write(unit, row, run.magClassIntensity[r], coef[kMagCoefA], coef[kMagCoefB], coef[kMagCoefC]);
      }
    }
  }

  if (run.attenuationLocation || run.attenuationMagnitude) {
    units.write(unit, Format("(/1X,A,E10.3,F10.3,5X,A1)"),
                "Atten. lg-ln  coef    :", location.attenuationLinear, location.attenuationLog,
                ctx.folders.lawLetter[0]);
    units.write(unit, Format("(/1X,A,F10.3)"), "Atten. Depth          :", location.attenuationDepth);
    units.write(unit, pair, "M Regr.  coef (a, b)  :", run.mIeCoefA, run.mIeCoefB);
  }
  units.write(unit, pair, "Cram   coef (a, b)    :", run.cramCoefA, run.cramCoefB);
  units.write(unit, pair, "M-Io   coef (a, b)    :", run.mI0CoefA, run.mI0CoefB);
  units.write(unit, pair, "Length coef (a, b)    :", run.lengthCoefA, run.lengthCoefB);
  units.write(unit, pair, "Width  coef (a, b)    :", run.widthCoefA, run.widthCoefB);
  if (run.useEventMagnitude) units.write(unit, text, "Use magnitude on event card (if not 0)");

  // The map exports: the five families that the summary names.
  auto mapFamilies = [&](const std::array<bool, kMapSwitchCount>& row, const char* heading) {
    // Without the card not even the heading appears; with the card and no listed switch on, the
    // heading stands alone. Switches 3 and 6 have no line of their own here.
    if (!row[kMapCardGiven]) return;
    units.write(unit, textAfter, heading);
    if (row[1]) units.write(unit, plainText, "Epicenters (summary)");
    if (row[2]) units.write(unit, plainText, "Boxes (summary)");
    if (row[4]) units.write(unit, plainText, "Epicenters (single earthquakes)");
    if (row[5]) units.write(unit, plainText, "Boxes (single earthquakes)");
    if (row[7]) units.write(unit, plainText, "Intensity points (single earthquakes)");
  };
  mapFamilies(run.mapinfoSwitches, "Create MAPINFO import files for:");
  mapFamilies(run.gmtSwitches, "Create GMT import files for:");

  if (run.boxesAboveMagnitude) {
    units.write(unit, Format("(/1X,A,F5.2)"), "Compute Boxes only for M .GE. ", run.boxMagnitudeMin);
  }
  if (run.computeMagCoefficients) {
    units.write(unit, text, "Compute coefficients for  magnitude using Sibol et al (1987)formula");
  }
  if (run.computeAttCoefficients) {
    units.write(unit, text, "Compute coefficients for  magnitude using attenuation function");
  }
  if (run.attenuationLocation) {
    units.write(unit, text, "Compute epicenter using attenuation function ");
    units.write(unit, count, "Min No. of data       :", run.attLocMinData);
    std::vector<int> methods;
    // Method numbers start at 1, so element 0 is not looked at. With 1, 3 and 4 enabled the line
    // lists 1 3 4 and methodCount becomes 3.
    for (int method = 1; method < kMethodCount; ++method) {
      if (run.methodEnabled[static_cast<std::size_t>(method)]) methods.push_back(method);
    }
    run.methodCount = static_cast<int>(methods.size());
    units.write(unit, Format("(/1X,A,7I5)"), "Methods used          :", methods);
    // When the magnitude is computed by attenuation too, its own block below prints this line, so
    // it appears once. A value of 1 is not mentioned in either place.
    if (!run.attenuationMagnitude && run.distanceWeightIntervals != 1) {
      units.write(unit, plainCount, "Distance wgt intvls   :", run.distanceWeightIntervals);
    }
  }
  if (run.attenuationMagnitude) {
    units.write(unit, text, "Compute magnitude using attenuation function ");
    if (run.distanceWeightIntervals != 1) {
      units.write(unit, plainCount, "Distance wgt intvls   :", run.distanceWeightIntervals);
    }
    units.write(unit, count, "Min No. of data       :", run.attMagMinData);
  }
  if (run.outlookWanted) units.write(unit, text, "Output file OUTLOOK.DAT");

  units.write(unit, text, "Azimuth algorithm parameters:");
  units.write(unit, count, "Min No. of points     :", run.azimuthMinPoints);
  if (run.azimuthMaxDecrements > kMaxAzimuthDecrements) {
    // Stored before the write, so the line shows the value in force: an input of 12 prints 8 with
    // the note, while an input of 8 takes the other branch.
    run.azimuthMaxDecrements = kMaxAzimuthDecrements;
    units.write(unit, Format("(1X,A,I5,A)"), "Max No. of decrements :", run.azimuthMaxDecrements,
                " (input value reduced)");
  } else {
    units.write(unit, plainCount, "Max No. of decrements :", run.azimuthMaxDecrements);
  }
  // Only clears the switch; with bootstrap on, the choice made earlier stands.
  if (!run.bootstrapEnabled) run.bootstrapFilesWanted = false;

  if (run.bootstrapEnabled) {
    units.write(unit, textAfter, "Bootstrap enabled ");
    // A positive factor makes the sample number depend on the data, so the line shows the formula:
    // 100 samples and a factor of 0.5 print 100 + ndata* 0.50.
    if (run.bootstrapDataFactor > 0.0) {
      units.write(unit, Format("(1X,A,I4,A,F5.2)"), "No. of bstrp samples  :", run.bootstrapSamples,
                  " + ndata*", run.bootstrapDataFactor);
    } else {
      units.write(unit, Format("(1X,A,I4)"), "No. of bstrp samples  :", run.bootstrapSamples);
    }
    units.write(unit, Format("(1X,A,I4)"), "Minimum number of data:", run.bootstrapMinData);
  }

  // The level only selects a closing line, and a value outside 0 to 2 prints none.
  switch (run.outputLevel) {
    case 0:
      units.write(unit, text, "No output");
      break;
    case 1:
      units.write(unit, text, "Normal output");
      break;
    case 2:
      units.write(unit, text, "Extended output");
      break;
    default:
      break;
  }
}

void noteIeMagnitudeCeiling(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  if (!(run.attenuationLocation || run.attenuationMagnitude)) return;
  if (!ieRelationExceedsCeiling(run.mIeCoefA, run.mIeCoefB)) return;
  // A linear relation is largest at one end of the scale, so one value is enough for the message.
  // With a = 1.0 and b = 0.8 it is 10.6 at Ie 12; with a = 11.0 and b = -0.5 it is 10.5 at Ie 1.
  const int intensity = run.mIeCoefB >= 0.0 ? 12 : 1;
  const double magnitude = run.mIeCoefB * intensity + run.mIeCoefA;
  const Format first("(/1X,A,F6.2,A,I2,A)");
  const Format second("(1X,A)");
  constexpr char kGives[] = "Warning: M Regr. coef (a, b) gives M =";
  constexpr char kLeftOut[] = "magnitudes from Ie above 10 are left out; set M-IECATT";
  ctx.units.write(run.unitWords.outfull, first, kGives, magnitude, " at Ie ", intensity, ":");
  ctx.units.write(run.unitWords.outfull, second, kLeftOut);
  ctx.console.write(first, kGives, magnitude, " at Ie ", intensity, ":");
  ctx.console.write(second, kLeftOut);
}

}  // namespace quelt
