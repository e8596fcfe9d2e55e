/*
 * Checks the values a run holds before its cards are read, which two functions set in turn.
 * setMainProgramDefaults goes first: it clears the restart flag and zeroes the lengths of the base
 * path and output folder. setDefaults then reads those lengths to decide whether a restored folder
 * is kept or replaced by the working folder, and fills in the remaining defaults. Restart tests
 * therefore put their restored values between the two calls. Several tests plant stale or opposite
 * values beforehand, because a zero-filled context would hide a field that is never written.
 */
#include "control/init_defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/unit_numbers.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::padded;

// The run context as it stands at program start: every record zero-filled.
struct Context {
  RunParameters run;
  OutputFolders folders;
  CoefficientSets sets;
  BilinearData bilinear;
};

// GoogleTest builds a new fixture object for each TEST_F, so values planted by one test cannot
// reach another.
class InitDefaults : public ::testing::Test {
 protected:
  // A new run: the main program's own fields, no restart, then INIT's defaults.
  void startNewRun() {
    // The order matters: this call zeroes the folder lengths and setDefaults reads them. Swapped,
    // it would wipe the length 2 that setDefaults gives ".\" and leave 0.
    setMainProgramDefaults(c.run, c.folders);
    setDefaults(c.run, c.folders, c.sets, c.bilinear);
  }

  // Must stay declared before the reference c: members are initialised in declaration order, and c
  // binds to the object this pointer owns.
  std::unique_ptr<Context> context = std::make_unique<Context>();
  Context& c = *context;
};

TEST_F(InitDefaults, RunWithoutCardsUsesMethodZeroAndTheDefaultInput) {
  startNewRun();
  // Comparing each switch with method == 0 checks both sides at once: method 0 is on and the
  // others are off.
  for (int method = 0; method < kMethodCount; ++method) {
    EXPECT_EQ(c.run.methodEnabled[method], method == 0) << "method " << method;
  }
  EXPECT_EQ(c.run.lastMethod, 0);
  // view() gives the full fixed width with its trailing blanks, so the 9-character name is
  // compared as 300 characters. The used length is a separate field and needs its own check.
  EXPECT_EQ(c.run.inputFileName.view(), padded("input.dat", 300));
  EXPECT_EQ(c.run.inputFileNameLength, 9);
  // Read as Fortran edit descriptors, this header spans 5 + 10 + 15 + 20 + 1 + 5 + 1 + 5 = 62
  // columns, and the data point format below spans 14 + 1 + 5 + 1 + 20 = 41. Changing a width
  // shifts each field after it.
  EXPECT_EQ(c.run.eventFormat.view(), padded("(i5,5i2,15x,a20,1x,f5.1,1x,i5)", 200));
  EXPECT_EQ(c.run.intensityFormat.view(), padded("(2f7.3,1x,a5,1x,a20)", 200));
  EXPECT_EQ(c.run.unitWords.inpparm, 99);
}

TEST_F(InitDefaults, RunWithoutCardsFollowsRegressionLawS) {
  startNewRun();
  EXPECT_EQ(c.folders.lawLetter.view(), "S");
  EXPECT_DOUBLE_EQ(c.run.mIeCoefA, 2.466);
  EXPECT_DOUBLE_EQ(c.run.mIeCoefB, 1.842);
  // The values the caller copies into LocationData.
  EXPECT_DOUBLE_EQ(c.sets.S.attenuationLinear, 0.0085);
  EXPECT_DOUBLE_EQ(c.sets.S.attenuationLog, 1.049);
  EXPECT_DOUBLE_EQ(c.sets.S.attenuationDepth, 4.27);
  // Set E, taken at the end of the cards when an ATTLCOE card leaves the coefficients zero.
  EXPECT_DOUBLE_EQ(c.sets.E.mIeCoefA, 2.270919705558846);
  // EXPECT_DOUBLE_EQ allows a difference of only 4 units in the last place, so these coefficients
  // must be held as double decimals. A value that passed through float would fail, unlike in the
  // magnitude table, where float values are expected.
  EXPECT_DOUBLE_EQ(c.sets.E.mIeCoefB, 0.42304763516371946);
  EXPECT_DOUBLE_EQ(c.sets.E.attenuationLinear, 0.00091);
  EXPECT_DOUBLE_EQ(c.sets.E.attenuationLog, 1.17219);
  EXPECT_DOUBLE_EQ(c.sets.E.attenuationDepth, 4.487);
  EXPECT_DOUBLE_EQ(c.bilinear.a0, 0.53);
  EXPECT_DOUBLE_EQ(c.bilinear.a1, 0.055);
  EXPECT_DOUBLE_EQ(c.bilinear.a2, 0.022);
  // The same coefficient is held in both the bilinear record and the run parameters, so a new
  // default has to be set in both.
  EXPECT_DOUBLE_EQ(c.run.bilinearA0, 0.53);
}

TEST_F(InitDefaults, RunWithoutCardsWritesSummaryButNoOutlookAndNoBootstrap) {
  startNewRun();
  EXPECT_EQ(c.run.outputLevel, 1);
  EXPECT_TRUE(c.run.summaryWanted);
  EXPECT_EQ(c.run.summaryFormat, 3);
  EXPECT_FALSE(c.run.outlookWanted);
  // The format has a default although the outlook is switched off; the switch and the format are
  // independent fields. The same holds for the bootstrap settings below.
  EXPECT_EQ(c.run.outlookFormat, 3);
  EXPECT_FALSE(c.run.bootstrapEnabled);
  EXPECT_FALSE(c.run.secondaryBootstrap);
  EXPECT_EQ(c.run.bootstrapSamples, 50);
  EXPECT_DOUBLE_EQ(c.run.bootstrapDataFactor, 0.5);
  EXPECT_EQ(c.run.bootstrapMinData, 10);
  EXPECT_FALSE(c.run.mapinfoSwitches[kMapCardGiven]);
  EXPECT_FALSE(c.run.gmtSwitches[kMapCardGiven]);
}

TEST_F(InitDefaults, ThresholdsAndSwitchesOfARunWithoutCards) {
  startNewRun();
  EXPECT_TRUE(c.run.version4);
  EXPECT_EQ(c.run.minIntensityPoints, 1);
  EXPECT_DOUBLE_EQ(c.run.magnitudeThreshold, 0.0);
  EXPECT_DOUBLE_EQ(c.run.depthThreshold, 25.0);
  EXPECT_DOUBLE_EQ(c.run.intensityRange[kIntensityMin], 2.0);
  EXPECT_DOUBLE_EQ(c.run.intensityRange[kIntensityMax], 12.0);
  EXPECT_EQ(c.run.minPointsI0, 3);
  EXPECT_EQ(c.run.azimuthMinPoints, 3);
  EXPECT_EQ(c.run.azimuthMaxDecrements, 4);
  EXPECT_DOUBLE_EQ(c.run.cramCoefA, -0.46);
  EXPECT_DOUBLE_EQ(c.run.cramCoefB, 0.93);
  EXPECT_DOUBLE_EQ(c.run.mI0CoefA, 2.768);
  EXPECT_DOUBLE_EQ(c.run.mI0CoefB, 0.3584);
  EXPECT_DOUBLE_EQ(c.run.mussonCoef1, 0.0061);
  EXPECT_DOUBLE_EQ(c.run.mussonCoef2, 3.2761);
  EXPECT_DOUBLE_EQ(c.run.ellipseConfidence, 1.0);
  EXPECT_EQ(c.run.regressionMethod, 1);
  EXPECT_EQ(c.run.calibrationMinCount, 5);
  EXPECT_EQ(c.run.distanceWeightIntervals, 1);
  EXPECT_DOUBLE_EQ(c.run.attLocParameters[kAttLocLatitudeRange], 2.0);
  EXPECT_DOUBLE_EQ(c.run.attLocParameters[kAttLocLongitudeRange], 2.0);
  EXPECT_DOUBLE_EQ(c.run.attLocParameters[kAttLocMaxDepth], 250.0);
  EXPECT_DOUBLE_EQ(c.run.azimuthVariantValue, 1.0);
  EXPECT_TRUE(c.run.bootstrapFilesWanted);
  EXPECT_EQ(c.run.outputFilesFormat, 1);
  EXPECT_EQ(c.run.bootstrapFilesFormat, 3);
  // The extent starts inside out, west above east and south above north, so that the first point
  // merged by minimum and maximum sets both sides: longitude 12 gives west = east = 12. Starting
  // from zeros would wrongly keep 0 inside the extent.
  EXPECT_DOUBLE_EQ(c.run.geoExtent.west, 1.0e8);
  EXPECT_DOUBLE_EQ(c.run.geoExtent.east, -1.0e8);
  EXPECT_DOUBLE_EQ(c.run.geoExtent.south, 1.0e8);
  EXPECT_DOUBLE_EQ(c.run.geoExtent.north, -1.0e8);
  EXPECT_FALSE(c.run.intensityRounding);
  EXPECT_DOUBLE_EQ(c.run.intensityRoundingStep, 0.5);
  EXPECT_EQ(c.run.intensityRoundingDirection.view(), "-");
  // A blank text still has its full width in view(), so the literal must hold exactly as many
  // blanks as the field: two here, one for the next, eleven for the palette ranges.
  EXPECT_EQ(c.run.eventFaultStyle.view(), "  ");
  EXPECT_EQ(c.run.tempReadOption.view(), " ");
  EXPECT_EQ(c.run.percentPaletteRange.view(), std::string(11, ' '));
  EXPECT_EQ(c.run.anglePaletteRange.view(), std::string(11, ' '));
  for (const FixedText<9>& tag : c.run.thresholdTags) EXPECT_EQ(tag.view(), std::string(9, ' '));
  EXPECT_DOUBLE_EQ(c.run.headerTrailValue1, 0.0);
  EXPECT_DOUBLE_EQ(c.run.headerTrailValue2, 0.0);
}

TEST_F(InitDefaults, NewRunPathsAreTheWorkingFolder) {
  startNewRun();
  // The C++ literal ".\\" is two characters, a dot and a backslash, hence the length 2 beside each
  // text. Text and length are stored separately and must change together.
  EXPECT_EQ(c.run.basePath.view(), padded(".\\", 200));
  EXPECT_EQ(c.run.basePathLength, 2);
  EXPECT_EQ(c.run.outputPath.view(), padded(".\\", 200));
  EXPECT_EQ(c.run.outputPathLength, 2);
  EXPECT_EQ(c.folders.outputFolder.text.view(), padded(".\\", 200));
  EXPECT_EQ(c.folders.outputFolder.length, 2);
  EXPECT_EQ(c.folders.inputFolder.text.view(), padded(".\\", 200));
  EXPECT_EQ(c.folders.inputFolder.length, 2);
}

// A restart restores the base path and the output folder from "RESTART.DAT" before INIT runs; INIT
// keeps whichever of them has a non-zero length and resets the input folder and the output path.
TEST_F(InitDefaults, RestartKeepsRestoredFoldersAndResetsInputFolderAndOutputPath) {
  struct Case {
    const char* name;
    std::string_view basePath;  // "" means not restored (length 0)
    std::string_view outputFolder;
  };
  const Case cases[] = {
      {"both restored", "D:\\QUAKES\\", "RUN1_NImn00005\\"},
      {"only output folder", "", "RUN1\\"},
      {"only base path", "D:\\QUAKES\\", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case gets its own context, since the fixture's c lasts for the whole loop and would
    // carry the folders of one case into the next.
    auto fresh = std::make_unique<Context>();
    Context& r = *fresh;
    setMainProgramDefaults(r.run, r.folders);
    // Set after setMainProgramDefaults, which would turn the flag off again and zero the lengths
    // assigned below.
    r.run.restartMode = true;
    r.run.basePath = k.basePath;
    r.run.basePathLength = static_cast<int>(k.basePath.size());
    r.folders.outputFolder.text = k.outputFolder;
    r.folders.outputFolder.length = static_cast<int>(k.outputFolder.size());
    // Left over from anywhere: INIT must not keep these.
    r.folders.inputFolder.text = "DATA\\";
    r.folders.inputFolder.length = 5;
    r.run.outputPath = "D:\\QUAKES\\RUN1\\";
    // Counts the characters of D:\QUAKES\RUN1\, that is 3 + 6 + 1 + 4 + 1. The stale text and
    // length are consistent, so only a real reset can turn them into ".\" and 2.
    r.run.outputPathLength = 15;

    setDefaults(r.run, r.folders, r.sets, r.bilinear);

    // The two folders are decided independently. In the case "only output folder" the base path
    // becomes ".\" with length 2, while "RUN1\" stays with length 5.
    const std::string_view expectedBase = k.basePath.empty() ? ".\\" : k.basePath;
    const std::string_view expectedOut = k.outputFolder.empty() ? ".\\" : k.outputFolder;
    EXPECT_EQ(r.run.basePath.view(), padded(expectedBase, 200));
    EXPECT_EQ(r.run.basePathLength, static_cast<int>(expectedBase.size()));
    EXPECT_EQ(r.folders.outputFolder.text.view(), padded(expectedOut, 200));
    EXPECT_EQ(r.folders.outputFolder.length, static_cast<int>(expectedOut.size()));
    EXPECT_EQ(r.folders.inputFolder.text.view(), padded(".\\", 200));
    EXPECT_EQ(r.folders.inputFolder.length, 2);
    EXPECT_EQ(r.run.outputPath.view(), padded(".\\", 200));
    EXPECT_EQ(r.run.outputPathLength, 2);
    EXPECT_TRUE(r.run.restartMode);
  }
}

// A damaged "RESTART.DAT" may hold a negative length; it must not survive as a length to cut at.
TEST_F(InitDefaults, NegativeRestoredLengthsCountAsNoFolder) {
  setMainProgramDefaults(c.run, c.folders);
  c.run.basePath = "D:\\X\\";
  // A folder is kept only when its length is above zero; a test for "not zero" would let -3
  // through. Converted to std::size_t for cutting text, a negative length would become a huge
  // count.
  c.run.basePathLength = -3;
  c.folders.outputFolder.text = "RUN\\";
  c.folders.outputFolder.length = -1;
  setDefaults(c.run, c.folders, c.sets, c.bilinear);
  EXPECT_EQ(c.run.basePath.view(), padded(".\\", 200));
  EXPECT_EQ(c.run.basePathLength, 2);
  EXPECT_EQ(c.folders.outputFolder.text.view(), padded(".\\", 200));
  EXPECT_EQ(c.folders.outputFolder.length, 2);
}

// The default table as the program has always held it: single-precision values widened to double.
TEST_F(InitDefaults, DefaultMagnitudeTableHoldsAll22RowsWithTenInUse) {
  struct Row {
    float intensity, a, b, c;
  };
  // Sixteen rows are written out and six are empty braces, which value-initialise to zeros, making
  // 22. The loop below indexes this array up to kMagClassRows, so the two sizes have to agree.
  const Row expected[22] = {
      {1.0F, 0.0F, 0.0F, 0.0F},
      {2.0F, 3.554F, 0.025F, 0.024F},
      {3.0F, 3.422F, 0.038F, 0.023F},
      {4.0F, 3.034F, 0.074F, 0.019F},
      {4.6F, 4.340F, 0.022F, 0.015F},
      {5.0F, 3.277F, 0.103F, 0.012F},
      {5.5F, 0.0F, 0.0F, 0.0F},
      {6.0F, 3.829F, 0.070F, 0.015F},
      {6.5F, 4.198F, 0.094F, 0.009F},
      {7.0F, 4.394F, 0.091F, 0.009F},
      {7.5F, 5.078F, 0.110F, 0.0F},
      {8.0F, 5.348F, 0.116F, 0.0F},
      {8.5F, 5.880F, 0.086F, 0.0F},
      {9.0F, 6.354F, 0.048F, 0.0F},
      {10.0F, 0.0F, 0.0F, 0.0F},
      {11.0F, 0.0F, 0.0F, 0.0F},
      {},
      {},
      {},
      {},
      {},
      {},
  };
  // Stale values from before INIT must not survive in any row.
  c.run.magClassStd.fill(7.0);
  c.run.magClassWeight.fill(7.0);
  c.run.magClassReg.fill(7);
  startNewRun();

  EXPECT_EQ(c.run.magClassCount, 10);
  EXPECT_FALSE(c.run.magTableFromCards);
  for (int row = 0; row < kMagClassRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    // Widening float to double is exact, so plain equality is right here and no tolerance is
    // needed.
    EXPECT_EQ(c.run.magClassIntensity[row], static_cast<double>(expected[row].intensity));
    EXPECT_EQ(c.run.magClassCoefficients[row][kMagCoefA], static_cast<double>(expected[row].a));
    EXPECT_EQ(c.run.magClassCoefficients[row][kMagCoefB], static_cast<double>(expected[row].b));
    EXPECT_EQ(c.run.magClassCoefficients[row][kMagCoefC], static_cast<double>(expected[row].c));
    EXPECT_EQ(c.run.magClassStd[row], 0.0);
    EXPECT_EQ(c.run.magClassWeight[row], 0.0);
    EXPECT_EQ(c.run.magClassReg[row], 0);
  }
  // Of the ten rows in use, rows 1 and 7 (intensities 1.0 and 5.5) have zero coefficients.
  for (int row : {0, 6}) {
    EXPECT_EQ(c.run.magClassCoefficients[row][kMagCoefA], 0.0);
    EXPECT_EQ(c.run.magClassCoefficients[row][kMagCoefB], 0.0);
    EXPECT_EQ(c.run.magClassCoefficients[row][kMagCoefC], 0.0);
  }
  EXPECT_EQ(c.run.magClassIntensity[0], 1.0);
  EXPECT_EQ(c.run.magClassIntensity[6], 5.5);
  // Row 11 bounds row 10 from above.
  EXPECT_EQ(c.run.magClassIntensity[10], 7.5);
  // Single precision, not the double decimal.
  EXPECT_EQ(c.run.magClassIntensity[4], 4.599999904632568);
  // The widened 4.6F lies about 9.5e-8 below the double 4.6, so an intensity of exactly 4.6
  // compares as greater than this bound. Storing the double decimal would change such comparisons.
  EXPECT_NE(c.run.magClassIntensity[4], 4.6);
}

TEST_F(InitDefaults, FaultStyleSets) {
  struct Set {
    FaultStyleSet set;
    double lengthB, lengthA, widthB, widthA;
  };
  const Set expected[] = {
      {kFaultStyleOther, 0.59, -2.44, 0.32, -1.01},
      {kFaultStyleNormal, 0.50, -1.88, 0.35, -1.14},
      {kFaultStyleThrust, 0.58, -2.42, 0.41, -1.61},
      {kFaultStyleStrikeSlip, 0.62, -2.57, 0.27, -0.76},
  };
  startNewRun();
  for (const Set& s : expected) {
    SCOPED_TRACE("set " + std::to_string(s.set + 1));
    // The coefficient is the first index and the style the second. Both act as plain integers, so
    // swapping them would still compile.
    EXPECT_DOUBLE_EQ(c.run.faultStyleCoefficients[kFaultLengthB][s.set], s.lengthB);
    EXPECT_DOUBLE_EQ(c.run.faultStyleCoefficients[kFaultLengthA][s.set], s.lengthA);
    EXPECT_DOUBLE_EQ(c.run.faultStyleCoefficients[kFaultWidthB][s.set], s.widthB);
    EXPECT_DOUBLE_EQ(c.run.faultStyleCoefficients[kFaultWidthA][s.set], s.widthA);
  }
  // The card coefficients start as set 1, which a blank style code selects under TECSTYLE.
  EXPECT_DOUBLE_EQ(c.run.lengthCoefB, c.run.faultStyleCoefficients[kFaultLengthB][kFaultStyleOther]);
  EXPECT_DOUBLE_EQ(c.run.lengthCoefA, c.run.faultStyleCoefficients[kFaultLengthA][kFaultStyleOther]);
  EXPECT_DOUBLE_EQ(c.run.widthCoefB, c.run.faultStyleCoefficients[kFaultWidthB][kFaultStyleOther]);
  EXPECT_DOUBLE_EQ(c.run.widthCoefA, c.run.faultStyleCoefficients[kFaultWidthA][kFaultStyleOther]);
  EXPECT_FALSE(c.run.tecStyle);
}

// INIT writes only the fields that have a default of their own; what the main program and the
// restart step set before it, and what the card reader sets at its start, stays as it was.
TEST_F(InitDefaults, LeavesMainProgramAndCardReaderFieldsAlone) {
  setMainProgramDefaults(c.run, c.folders);
  c.run.restartMode = true;
  c.run.restartCounters[RestartFile::N_EVENT] = 12;
  c.run.restartCounters[RestartFile::LN_REST] = 345;
  // The values planted from here on differ from the defaults where setMainProgramDefaults has one:
  // it turns this switch on, so false afterwards shows that setDefaults did not touch it.
  c.run.xlsOutput = false;
  c.run.postscriptOutput = false;
  c.run.advancedMode = true;
  c.run.methodCount = 4;
  c.run.singleEventCount = 2;
  c.run.appendMode = true;
  c.run.ghostscriptCommand = "gs";
  c.run.cardLawLetters[kAttlcoeLetter] = "E";
  c.run.Ierrmod = 1;
  c.run.unitWords.outfull = kOutfullBootstrapUnit;
  c.run.relDepUnits[kDeprelUnit] = kDeprelFileUnit;
  // INIT's own fields, with stale values that must be replaced.
  c.run.methodEnabled.fill(true);
  c.run.outputFilesWanted = false;
  c.run.gmtSwitches[kMapCardGiven] = true;

  setDefaults(c.run, c.folders, c.sets, c.bilinear);

  EXPECT_TRUE(c.run.restartMode);
  EXPECT_EQ(c.run.restartCounters[RestartFile::N_EVENT], 12);
  EXPECT_EQ(c.run.restartCounters[RestartFile::LN_REST], 345);
  EXPECT_EQ(c.run.restartUnit, kRestartUnit);
  EXPECT_TRUE(c.run.noPause);
  // Only the leading part is compared, as the header is blank-padded to 500 characters.
  EXPECT_EQ(c.run.restartHeader.view().substr(0, kRestartHeaderText.size()), kRestartHeaderText);
  EXPECT_FALSE(c.run.xlsOutput);
  EXPECT_FALSE(c.run.postscriptOutput);
  EXPECT_TRUE(c.run.advancedMode);
  EXPECT_EQ(c.run.methodCount, 4);
  EXPECT_EQ(c.run.singleEventCount, 2);
  EXPECT_TRUE(c.run.appendMode);
  EXPECT_EQ(c.run.ghostscriptCommand.view(), padded("gs", 200));
  EXPECT_EQ(c.run.cardLawLetters[kAttlcoeLetter].view(), "E");
  EXPECT_EQ(c.run.Ierrmod, 1);
  EXPECT_EQ(c.run.unitWords.outfull, kOutfullBootstrapUnit);
  EXPECT_EQ(c.run.relDepUnits[kDeprelUnit], kDeprelFileUnit);

  EXPECT_TRUE(c.run.methodEnabled[0]);
  // All switches were filled with true, so this fails if setDefaults merely turns method 0 on
  // without clearing the others.
  for (int method = 1; method < kMethodCount; ++method) EXPECT_FALSE(c.run.methodEnabled[method]);
  EXPECT_TRUE(c.run.outputFilesWanted);
  EXPECT_FALSE(c.run.gmtSwitches[kMapCardGiven]);
}

TEST(MainProgramDefaults, SetsTheFieldsTheMainProgramOwns) {
  auto context = std::make_unique<Context>();
  Context& c = *context;
  // Non-zero lengths are planted because in a zero-filled context the checks for 0 would pass even
  // if nothing were written.
  c.run.basePathLength = 8;
  c.folders.outputFolder.length = 5;
  setMainProgramDefaults(c.run, c.folders);

  EXPECT_EQ(c.run.restartHeader.view(), padded(kRestartHeaderText, 500));
  EXPECT_EQ(c.run.restartUnit, kRestartUnit);
  EXPECT_FALSE(c.run.restartMode);
  EXPECT_TRUE(c.run.noPause);
  EXPECT_EQ(c.run.basePathLength, 0);
  EXPECT_EQ(c.folders.outputFolder.length, 0);
  EXPECT_TRUE(c.run.xlsOutput);
  EXPECT_TRUE(c.run.postscriptOutput);
  // Both functions set this switch to true: here on its own, and in setDefaults even when it was
  // false before.
  EXPECT_TRUE(c.run.outputFilesWanted);
  EXPECT_EQ(c.run.unitWords.outfull, kOutfullUnit);
}

}  // namespace
}  // namespace quelt
