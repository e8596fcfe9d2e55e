// Pass-2 cards of the input data, the coefficients and the selection of earthquakes and outputs.
#include <array>
#include <cmath>
#include <string>

#include "control/inputs.h"
#include "control/run_context.h"

namespace quelt {

namespace {

constexpr int kMaxMagCoefRows = kMagClassRows - 1;  // one row more is set after the last
constexpr int kMagCoefRowColumns = 80;

// INT of a card real that is stored as an integer, kept inside the integer range.
int truncateToInt(double value) {
  constexpr double kLimit = 2147483647.0;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return 2147483647;
  if (value <= -kLimit) return -2147483647;
  return static_cast<int>(value);
}

// MAGCOEF: the row count in columns 11-15, then that many row lines read straight from the card
// file (class intensity, a, b, c in 4F15.0; standard deviation and weight in F8.0, each skipped
// when its columns 62-64 or 70-72 hold "NaN"; an integer in I4).
void magcoefCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  int rows = 0;
  if (!readCardValues(ctx, reader, "(I5)", cardColumns(reader, 11, 15), rows)) return;
  if (rows < 1 || rows > kMaxMagCoefRows) {  // the table has no room for more rows
    badValueReport(ctx, reader);
    return;
  }
  run.magClassCount = rows;
  run.magTableFromCards = true;
  if (run.computeMagCoefficients) takeBackCopiedLine(ctx, reader);

  std::string line;
  for (int row = 0; row < rows; ++row) {
    if (!readFurtherLine(ctx, line)) {  // the card file ends inside the rows
      badValueReport(ctx, reader);
      return;
    }
    line.resize(kMagCoefRowColumns, ' ');
    const std::string_view columns(line);
    std::array<double, 4> values{};
    double deviation = run.magClassStd[row];
    double weight = run.magClassWeight[row];
    int reg = 0;
    const bool ok = readCardValues(ctx, reader, "(4F15.0)", columns.substr(0, 60), values[0], values[1],
                                   values[2], values[3]) &&
                    (columns.substr(61, 3) == "NaN" ||
                     readCardValues(ctx, reader, "(F8.0)", columns.substr(60, 8), deviation)) &&
                    (columns.substr(69, 3) == "NaN" ||
                     readCardValues(ctx, reader, "(F8.0)", columns.substr(68, 8), weight)) &&
                    readCardValues(ctx, reader, "(I4)", columns.substr(76, 4), reg);
    if (!ok) return;
    run.magClassIntensity[row] = values[0];
    run.magClassCoefficients[row] = {values[1], values[2], values[3]};
    run.magClassStd[row] = deviation;
    run.magClassWeight[row] = weight;
    run.magClassReg[row] = reg;
  }
  run.magClassIntensity[rows] = run.magClassIntensity[rows - 1] + 0.5;
}

// RELDEP: six reals (6F10.0); the third and sixth are counts; zeros take their defaults.
void reldepCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  std::array<double, 6> p{};
  if (!readCardValues(ctx, reader, "(6F10.0)", valueText(reader), p[0], p[1], p[2], p[3], p[4], p[5])) return;
  run.relDepMinDistance = p[0];
  run.relDepMaxDistance = p[1] == 0.0 ? 50.0 : p[1];
  run.relDepMinPoints = truncateToInt(p[2]) == 0 ? 10 : truncateToInt(p[2]);
  run.relDepRingWidth = p[3] == 0.0 ? 10.0 : p[3];
  run.relDepRingStep = p[4] == 0.0 ? 5.0 : p[4];
  run.relDepRingMinPoints = truncateToInt(p[5]) == 0 ? 1 : truncateToInt(p[5]);
  run.relDep = true;
}

void matlabCard(RunContext& ctx, CardReader& /*reader*/) { ctx.params.matlabOutput = true; }

void mondrianCard(RunContext& ctx, CardReader& /*reader*/) { ctx.params.mondrianOption = true; }

void tempfileCard(RunContext& ctx, CardReader& /*reader*/) { ctx.params.tempFileOption = true; }

// M-I0COEF: a and b of the magnitude from I0 (2F10.3). A calibration of the magnitude
// coefficients writes this card anew, so its line leaves the card copy.
void mI0coefCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  double a = 0.0;
  double b = 0.0;
  if (readCardValues(ctx, reader, "(2F10.3)", valueText(reader), a, b)) {
    run.mI0CoefA = a;
    run.mI0CoefB = b;
  }
  if (run.computeMagCoefficients) takeBackCopiedLine(ctx, reader);
}

// In the order in which pass 2 tries them.
constexpr std::array kDataCards = {
    CardDefinition{"MAGCOEF", CardGate::none, magcoefCard},
    CardDefinition{"RELDEP", CardGate::none, reldepCard},
    CardDefinition{"MATLAB", CardGate::none, matlabCard},
    CardDefinition{"MONDRIAN", CardGate::none, mondrianCard},
    CardDefinition{"TEMPFILE", CardGate::advanced, tempfileCard},
    CardDefinition{"M-I0COEF", CardGate::none, mI0coefCard},
};

}  // namespace

std::span<const CardDefinition> dataCards() { return kDataCards; }

}  // namespace quelt
