/*
 * Brings a run to its start state before any card is read. INIT has setDefaults fill the
 * parameters, folders and coefficient sets, copies the attenuation coefficients of law S into the
 * location data, prints the banner and opens the card file. The order matters at the start,
 * because the copy reads the set that setDefaults has just filled. The outcome of the opening is
 * left in Ierrmod, so a caller has to look there before it reads cards.
 */
#include "control/init.h"

#include "control/init_defaults.h"
#include "platform/console_io.h"
#include "platform/unit_numbers.h"
#include "run/run_context.h"

namespace quelt {

// The views point at string literals, which live as long as the program, so the vector can safely
// outlast the call. A line built at run time would need storage of its own.
std::vector<std::string_view> programBanner() {
  return {
      "",
      "     PROGRAM TO COMPUTE EPICENTER, MAGNITUDE AND FAULT AZIMUTH",
      "                       FROM MACROSEISMIC DATA",
      "",
      "                 Written and maintained by the QUELT developers",
      "",
      "Project  : QUELT, free software distributed as source code",
      "Address  : no postal address; the program travels with its sources",
      "Contact  : the issue tracker of the project's source repository",
      "Web page : the project's source repository (see README.md)",
      "",
      "                        PUBLISHED REFERENCES:",
      "1. QUELT user notes, README.md of the source distribution:",
      "   how to build and run the program, the example run and",
      "   where the results go. The cards of every run are echoed",
      "   at the top of its outfull.dat.",
      "",
      "2. QUELT example data set, examples/README.md: a real",
      "   earthquake in the default input layout, with the source",
      "   and licence of its macroseismic data points and the",
      "   reference parameters to compare the results with.",
      "",
      "                           TERMS OF USE",
      "You may use, copy and modify this program for research and",
      "teaching. Keep this notice in copies and derived works,",
      "cite the program in published results, and say what you",
      "changed when you pass on a modified version.",
      "",
      "                            DISCLAIMER",
      "THE PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND,",
      "EXPRESS OR IMPLIED. ITS RESULTS ARE ESTIMATES FROM",
      "MACROSEISMIC DATA AND DEPEND ON THE DATA AND ON THE",
      "PARAMETERS GIVEN: CHECK THEM BEFORE YOU RELY ON THEM.",
      "NO ONE WHO WROTE OR DISTRIBUTES THE PROGRAM IS LIABLE FOR",
      "ANY DAMAGE ARISING FROM ITS USE OR FROM ITS RESULTS.",
      "",
      "                            WARNING !",
      "",
      "THE PRESENT VERSION OF THE PROGRAM IS NOT TESTED FOR",
      "Y2K COMPLIANCE. THIS WILL BE IMPLEMENTED IN A FUTURE",
      "RELEASE",
      "",
      "",
  };
}

void INIT(RunContext& ctx) {
  RunParameters& run = ctx.params;
  setDefaults(run, ctx.folders, ctx.catalogueCoefficientSets, ctx.bilinear);
  const RegressionLawSet& lawS = ctx.catalogueCoefficientSets.S;
  // setDefaults is not handed the location data, so its coefficients are filled here; without this
  // step they would not follow law S.
  ctx.location.attenuationLinear = lawS.attenuationLinear;
  ctx.location.attenuationLog = lawS.attenuationLog;
  ctx.location.attenuationDepth = lawS.attenuationDepth;
  for (std::string_view line : programBanner()) {
    // Empty entries are the spacing lines of the banner and go through the call without an
    // argument.
    if (line.empty()) {
      ctx.console.list();
    } else {
      ctx.console.list(line);
    }
  }
  run.unitWords.inpparm = kCardFileOrSettingBatUnit;
  // Success is status 0; every other status is folded into 1, so the particular cause of a failure
  // is not kept.
  run.Ierrmod = ctx.units.openToRead(run.unitWords.inpparm, kCardFileName) == 0 ? 0 : 1;
}

}  // namespace quelt
