#include "control/init_defaults.h"

#include <array>

#include "platform/unit_numbers.h"

namespace quelt {

namespace {

// The default magnitude-coefficient table. The table has always been kept in single precision, so
// each value is the single-precision rounding of its decimal, widened (4.6 is 4.599999904632568).
struct MagClassRow {
  float intensity;
  float a;
  float b;
  float c;
};

constexpr std::array<MagClassRow, 16> kDefaultMagClassRows = {{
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
}};  // rows 17 to 22 are zero

constexpr int kDefaultMagClassCount = 10;

// Fault-style sets: length b, length a, width b, width a of sets 1 to 4.
constexpr std::array<std::array<double, 4>, 4> kFaultStyleSets = {{
    {0.59, -2.44, 0.32, -1.01},  // 1: any other code
    {0.50, -1.88, 0.35, -1.14},  // 2: "NR"
    {0.58, -2.42, 0.41, -1.61},  // 3: "TH"
    {0.62, -2.57, 0.27, -0.76},  // 4: "SS"
}};

constexpr RegressionLawSet kLawSetE = {2.270919705558846, 0.42304763516371946, 0.00091, 1.17219, 4.487};
constexpr RegressionLawSet kLawSetS = {2.466, 1.842, 0.0085, 1.049, 4.27};

void setCurrentFolder(FixedText<200>& text, int& length) {
  text = kCurrentFolder;
  length = 2;
}

}  // namespace

void setMainProgramDefaults(RunParameters& run, OutputFolders& folders) {
  run.restartHeader = kRestartHeaderText;
  run.basePathLength = 0;
  folders.outputFolder.length = 0;
  run.restartUnit = kRestartUnit;
  run.restartMode = false;
  run.noPause = true;
  run.xlsOutput = true;
  run.postscriptOutput = true;
  run.outputFilesWanted = true;
  run.unitWords.outfull = kOutfullUnit;
}

void setDefaults(RunParameters& run, OutputFolders& folders, CoefficientSets& coefficientSets,
                 BilinearData& bilinear) {
  // 1. Location methods: method 0 only.
  run.methodEnabled.fill(false);
  run.methodEnabled[0] = true;

  // 2. Paths. A base path or output folder restored from "RESTART.DAT" (non-zero length) is kept.
  // A negative length can only come from a damaged restart file; it counts as no folder.
  setCurrentFolder(run.outputPath, run.outputPathLength);
  if (run.basePathLength <= 0) setCurrentFolder(run.basePath, run.basePathLength);
  if (folders.outputFolder.length <= 0)
    setCurrentFolder(folders.outputFolder.text, folders.outputFolder.length);
  setCurrentFolder(folders.inputFolder.text, folders.inputFolder.length);

  // 3. Input file and run-time formats.
  run.inputFileName = kDefaultInputFileName;
  run.inputFileNameLength = static_cast<int>(sizeof(kDefaultInputFileName) - 1);
  run.eventFormat = kDefaultEventFormat;
  run.intensityFormat = kDefaultIntensityFormat;

  // 4. Magnitude-coefficient table: all 22 rows, 10 in use.
  for (int row = 0; row < kMagClassRows; ++row) {
    const MagClassRow values =
        row < static_cast<int>(kDefaultMagClassRows.size()) ? kDefaultMagClassRows[row] : MagClassRow{};
    run.magClassIntensity[row] = values.intensity;
    run.magClassCoefficients[row] = {values.a, values.b, values.c};
    run.magClassStd[row] = 0.0;
    run.magClassWeight[row] = 0.0;
    run.magClassReg[row] = 0;
  }
  run.magClassCount = kDefaultMagClassCount;

  // 5. Coefficients and the regression-law sets; the defaults follow law S.
  run.cramCoefB = 0.93;
  run.cramCoefA = -0.46;
  run.mI0CoefB = 0.3584;
  run.mI0CoefA = 2.768;
  coefficientSets.E = kLawSetE;
  coefficientSets.S = kLawSetS;
  folders.lawLetter = "S";
  run.mIeCoefA = coefficientSets.S.mIeCoefA;
  run.mIeCoefB = coefficientSets.S.mIeCoefB;
  run.intensityRange = {2.0, 12.0};
  run.minPointsI0 = 3;

  // 6. Bilinear intensity decrement.
  run.bilinearA0 = 0.53;
  run.bilinearA1 = 0.055;
  run.bilinearA2 = 0.022;
  bilinear = {run.bilinearA0, run.bilinearA1, run.bilinearA2};

  // 7. Fault geometry: the card coefficients repeat fault-style set 1.
  const std::array<double, 4>& other = kFaultStyleSets[kFaultStyleOther];
  run.lengthCoefB = other[kFaultLengthB];
  run.lengthCoefA = other[kFaultLengthA];
  run.widthCoefB = other[kFaultWidthB];
  run.widthCoefA = other[kFaultWidthA];
  for (int set = 0; set < 4; ++set) {
    for (int quantity = 0; quantity < 4; ++quantity) {
      run.faultStyleCoefficients[quantity][set] = kFaultStyleSets[set][quantity];
    }
  }

  // 8. The remaining switches, counts and thresholds.
  run.tecStyle = false;
  run.eventFaultStyle.clear();
  run.boxMagnitudeMin = 0.0;
  run.magnitudeThreshold = 0.0;
  run.minIntensityPoints = 1;
  run.azimuthMinPoints = 3;
  run.azimuthMaxDecrements = 4;
  run.outputLevel = 1;
  run.useEventMagnitude = false;
  run.boxesAboveMagnitude = false;
  run.outputFilesWanted = true;
  run.outlookWanted = false;
  run.summaryWanted = true;
  run.bootstrapFilesWanted = true;
  run.outputFilesFormat = 1;
  run.outlookFormat = 3;
  run.summaryFormat = 3;
  run.bootstrapFilesFormat = 3;
  run.attenuationLocation = false;
  run.attMagMinData = 10;
  run.attLocMinData = 10;
  run.attenuationMagnitude = false;
  run.magTableFromCards = false;
  run.computeMagCoefficients = false;
  run.computeAttCoefficients = false;
  run.geoExtent = {1.0e8, -1.0e8, 1.0e8, -1.0e8};
  run.calibrationMinCount = 5;
  run.distanceWeightIntervals = 1;
  run.version4 = true;
  run.bootstrapEnabled = false;
  run.bootstrapSamples = 50;
  run.bootstrapDataFactor = 0.5;
  run.bootstrapMinData = 10;
  run.bootstrapActive = false;
  run.secondaryBootstrap = false;
  run.percentPaletteRange.clear();
  run.anglePaletteRange.clear();
  run.ghostscriptFormats.fill(false);
  run.mapinfoSwitches.fill(false);
  run.gmtSwitches.fill(false);
  run.bootstrapMapinfoSwitches.fill(false);
  run.bootstrapGmtSwitches.fill(false);
  run.lastMethod = 0;
  run.resumeSwitches.fill(false);
  run.tempRead = false;
  run.tempReadOption.clear();
  run.bewMethod = false;
  run.meepOption = false;
  run.ellipseConfidence = 1.0;
  run.regressionMethod = 1;
  run.mussonDepth = false;
  run.matlabOutput = false;
  run.tempFileOption = false;
  run.mussonCoef1 = 0.0061;
  run.mussonCoef2 = 3.2761;
  run.attLetterGiven = false;
  run.attLocParameters = {2.0, 2.0, 250.0};
  run.statRead = false;
  run.intensityRounding = false;
  run.intensityRoundingStep = 0.5;
  run.intensityRoundingDirection = "-";
  run.catalogueOptions.fill(false);
  run.azimuthVariant = false;
  run.azimuthVariantValue = 1.0;
  run.excludeVolcanic = false;
  run.depthThreshold = 25.0;
  for (FixedText<9>& tag : run.thresholdTags) tag.clear();
  run.pqOption = false;
  run.relDep = false;
  run.mondrianOption = false;
  run.noI0 = false;

  // The card file is read on this unit; INIT opens it there.
  run.unitWords.inpparm = kCardFileOrSettingBatUnit;
}

}  // namespace quelt
