#pragma once
// Start-up values of the run configuration.
//
// setMainProgramDefaults: the fields that the main program sets itself before the restart step
// (restart unit and header, noPause, the flags xlsOutput, postscriptOutput, outputFilesWanted,
// the "outfull.dat" unit, and zero lengths of the base path and output folder, which the restart
// step may then restore from "RESTART.DAT").
//
// setDefaults: the assignments of INIT, the defaults routine that runs after the restart step and
// before the parameter cards. It gives every field with a default of its own its value, fills the
// regression-law sets and the bilinear coefficients, and sets the card-file unit. It keeps a base
// path and an output folder that a restart restored (non-zero length) and resets the input folder
// and the output path. It prints nothing and opens nothing: the caller also sets the attenuation
// coefficients of LocationData from coefficientSets.S, prints the banner and opens "inpparm.dat".
//
// Fields left alone by both (set at the start of card reading or by later stages): advancedMode,
// singleEventCount, ghostscriptGiven, ghostscriptCommand, gmtEnvGiven, gmtEnvBatch,
// gmtEnvBatchLength, appendMode, methodCount, cardLawLetters, Ierrmod, restartCounters,
// relDepUnits, the unit words other than inpparm and outfull, and the fields without a default.

#include "run/coefficient_sets.h"
#include "run/output_folders.h"
#include "run/run_parameters.h"

namespace quelt {

// Default texts of the record.
inline constexpr char kDefaultInputFileName[] = "input.dat";
inline constexpr char kDefaultEventFormat[] = "(i5,5i2,15x,a20,1x,f5.1,1x,i5)";
inline constexpr char kDefaultIntensityFormat[] = "(2f7.3,1x,a5,1x,a20)";
inline constexpr char kCurrentFolder[] = ".\\";

void setMainProgramDefaults(RunParameters& run, OutputFolders& folders);

void setDefaults(RunParameters& run, OutputFolders& folders, CoefficientSets& coefficientSets,
                 BilinearData& bilinear);

}  // namespace quelt
