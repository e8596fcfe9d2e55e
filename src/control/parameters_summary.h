#pragma once
// The end of card reading once the cards are free of errors: the regression-law check, the
// completion of zero attenuation coefficients, and the "Parameters summary" of "outfull.dat".

namespace quelt {

struct RunContext;
struct RunParameters;

// The letters of ATTLCOE and PARREGR agree when either is blank or both are the same letter
// (case counts: e and E differ).
bool lawLettersAgree(const RunParameters& run);

// The law check: when the letters disagree, "Warning: different Regression laws for ATTLCOE and
// CPARREGR" and "Program stop" go to "outfull.dat" and to the console, and the run ends at once
// (ProgramStop with a non-zero status).
void checkLawLetters(RunContext& ctx);

// When the three attenuation coefficients are all exactly 0.0 (an ATTLCOE card without values),
// the regression-law set named by the law letter replaces them and the M-Ie coefficients: blank,
// E or e set E; S or s set S; any other letter becomes E and takes set E. Otherwise nothing
// changes.
void completeAttenuationCoefficients(RunContext& ctx);

// Writes the parameters summary to "outfull.dat", whatever the output level. On the way the
// number of enabled methods is recounted (when ATTLOC is on), a maximum of decrements above 8
// becomes 8, and the bootstrap files are not wanted when bootstrap is off.
void writeParametersSummary(RunContext& ctx);

// Once per run, after the summary, when the attenuation function is used: a relation M-Ie in
// force that gives magnitudes above 10 somewhere on the intensity scale is told, with the
// magnitude it gives at Ie 12 (at Ie 1 for a falling relation), in "outfull.dat" and on the
// console; such magnitudes are left out of the results.
void noteIeMagnitudeCeiling(RunContext& ctx);

}  // namespace quelt
