// Pass-2 cards of the location methods, the output tables and levels, and the switches.
#include <algorithm>
#include <array>
#include <string>

#include "control/inputs.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr int kMaxMethods = 6;               // location methods 1 to 6 (method 0 always runs)
constexpr double kBoundThreshold = 0.00001;  // ATTLOC bounds at or below it are not taken
constexpr int kMaxDistanceIntervals = 50;
constexpr int kDefaultDistanceIntervals = 10;

// SELMAG: boxes only from the magnitude in columns 11-15 (F5.2: 550 reads 5.50) up.
void selmagCard(RunContext& ctx, CardReader& reader) {
  ctx.params.boxesAboveMagnitude = true;
  double value = 0.0;
  if (readCardFields(ctx, reader, value)) ctx.params.boxMagnitudeMin = value;
}

// OUTLOOK: outlook tables wanted; columns 11-15 the format (1 old file, 2 new file, 3 both).
void outlookCard(RunContext& ctx, CardReader& reader) {
  ctx.params.outlookWanted = true;
  int format = 0;
  if (readCardFields(ctx, reader, format)) ctx.params.outlookFormat = format;
}

// OUTSUMM: the same for the summary tables.
void outsummCard(RunContext& ctx, CardReader& reader) {
  ctx.params.summaryWanted = true;
  int format = 0;
  if (readCardFields(ctx, reader, format)) ctx.params.summaryFormat = format;
}

// OUTPUT: the output level in columns 11-15.
void outputCard(RunContext& ctx, CardReader& reader) {
  int level = 0;
  if (readCardFields(ctx, reader, level)) ctx.params.outputLevel = level;
}

// AZPAR: minimum number of points and maximum number of decrements of the azimuth estimator;
// values of 0 or less leave their field as it is.
void azparCard(RunContext& ctx, CardReader& reader) {
  int minPoints = 0;
  int maxDecrements = 0;
  if (!readCardFields(ctx, reader, minPoints, maxDecrements)) return;
  if (minPoints > 0) ctx.params.azimuthMinPoints = minPoints;
  if (maxDecrements > 0) ctx.params.azimuthMaxDecrements = maxDecrements;
}

// ATTLOC: epicentres by the attenuation function. Columns 11-15 the minimum number of data, then
// the switches of methods 1 to 6 (I5 each) and three bounds (F10.0): r1 is the longitude bound
// and r2 the latitude bound (in this order on the card), r3 the largest depth. Without any
// method enabled so far, method 4 is taken.
void attlocCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  run.attenuationLocation = true;
  int minData = 0;
  std::array<int, kMaxMethods> switches{};
  std::array<double, 3> bounds{};
  if (!readCardFields(ctx, reader, minData, switches[0], switches[1], switches[2], switches[3], switches[4],
                      switches[5], bounds[0], bounds[1], bounds[2])) {
    return;
  }
  if (bounds[0] > kBoundThreshold) run.attLocParameters[kAttLocLongitudeRange] = bounds[0];
  if (bounds[1] > kBoundThreshold) run.attLocParameters[kAttLocLatitudeRange] = bounds[1];
  if (bounds[2] > kBoundThreshold) run.attLocParameters[kAttLocMaxDepth] = bounds[2];
  if (minData != 0) run.attLocMinData = minData;
  run.lastMethod = 0;
  for (int method = 1; method <= kMaxMethods; ++method) {
    if (switches[static_cast<std::size_t>(method - 1)] == 0) continue;
    ++run.methodCount;
    run.methodEnabled[static_cast<std::size_t>(method)] = true;
    run.lastMethod = std::max(run.lastMethod, method);
  }
  if (run.methodCount == 0) {
    run.methodCount = 1;
    run.methodEnabled[4] = true;
    run.lastMethod = 4;
  }
}

// ATTLCOE: the regression-law letter in column 11 (case kept) and the coefficients a, b and h in
// columns 16-25, 26-35, 36-45 (F10.0). The letter is stored at once; a value that cannot be read
// ends the card with the fields read before it changed. The attenuation calibration writes this
// card anew, so with COMPCATT its line leaves the card copy.
void attlcoeCard(RunContext& ctx, CardReader& reader) {
  LocationData& location = ctx.location;
  std::string letter(1, ' ');
  const bool ok = readCardFields(ctx, reader, letter, location.attenuationLinear, location.attenuationLog,
                                 location.attenuationDepth);
  ctx.folders.lawLetter = letter;
  if (!ok) return;
  if (ctx.params.computeAttCoefficients) takeBackCopiedLine(ctx, reader);
  ctx.params.cardLawLetters[kAttlcoeLetter] = ctx.folders.lawLetter;
}

// ATTMAG: magnitudes by the attenuation function; a value other than 0 is the minimum of data.
void attmagCard(RunContext& ctx, CardReader& reader) {
  ctx.params.attenuationMagnitude = true;
  int minData = 0;
  if (readCardFields(ctx, reader, minData) && minData != 0) {
    ctx.params.attMagMinData = minData;
  }
}

// WGTDIS: the number of distance intervals of the declustering weights, 1 to 50: 0 and negative
// values become 10, values above 50 become 50.
void wgtdisCard(RunContext& ctx, CardReader& reader) {
  int intervals = 0;
  if (!readCardFields(ctx, reader, intervals)) return;
  if (intervals <= 0) intervals = kDefaultDistanceIntervals;
  ctx.params.distanceWeightIntervals = std::min(intervals, kMaxDistanceIntervals);
}

// METHODS: the count n in columns 11-15 (stored as it is), then n switches of five columns (the
// layout of the card follows its count: methodsLayout). A count above 6 is refused: there are only
// methods 1 to 6.
void methodsCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  int count = 0;
  std::array<int, kMaxMethods> switches{};
  if (!readCardFields(ctx, reader, count, switches)) return;
  if (count > kMaxMethods) {
    refuseCard(ctx, reader,
               "the number of methods " + std::to_string(count) + " (columns 11-15) is above " +
                   std::to_string(kMaxMethods) + ": the methods are 1 to " + std::to_string(kMaxMethods));
    return;
  }
  run.methodCount = count;
  for (int method = 1; method <= count; ++method) {
    if (switches[static_cast<std::size_t>(method - 1)] == 0) continue;
    run.methodEnabled[static_cast<std::size_t>(method)] = true;
    run.lastMethod = std::max(run.lastMethod, method);
  }
}

// METREGR: 1 the class-probability likelihood, 0 weighted least squares; other values are ignored.
void metregrCard(RunContext& ctx, CardReader& reader) {
  int method = 0;
  if (readCardFields(ctx, reader, method) && (method == 0 || method == 1)) {
    ctx.params.regressionMethod = method;
  }
}

// PARREGR: the regression-law letter in column 15 (case kept).
void parregrCard(RunContext& ctx, CardReader& reader) {
  ctx.folders.lawLetter = cardColumns(reader, 15, 15);
  ctx.params.cardLawLetters[kParregrLetter] = ctx.folders.lawLetter;
}

// METHODS reads its count and as many switches as the count gives (at most six).
constexpr std::array<std::string_view, kMaxMethods + 1> kMethodsLayouts = {
    "(I5)", "(I5,I5)", "(I5,2I5)", "(I5,3I5)", "(I5,4I5)", "(I5,5I5)", "(I5,6I5)"};

std::string_view methodsLayout(const CardReader& reader) {
  int count = 0;
  if (readRecord(Format("(I5)"), cardColumns(reader, 11, 15), count) == ReadStatus::error)
    return kMethodsLayouts[0];
  return kMethodsLayouts[static_cast<std::size_t>(std::clamp(count, 0, kMaxMethods))];
}

// In the order in which pass 2 tries them.
constexpr std::array kMethodCards = {
    CardDefinition{"SELMAG", CardGate::none, selmagCard, CardValue::fields, "(F5.2)"},
    CardDefinition{"OUTLOOK", CardGate::none, outlookCard, CardValue::fields, "(I5)"},
    CardDefinition{"OUTSUMM", CardGate::none, outsummCard, CardValue::fields, "(I5)"},
    CardDefinition{"OUTPUT", CardGate::none, outputCard, CardValue::fields, "(I5)"},
    CardDefinition{"AZPAR", CardGate::none, azparCard, CardValue::fields, "(2I5)"},
    CardDefinition{"MULTIPLE", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.noPause = true; }},
    CardDefinition{"ATTLOC", CardGate::version4, attlocCard, CardValue::fields, "(7I5,3F10.0)"},
    CardDefinition{"ATTLCOE", CardGate::version4, attlcoeCard, CardValue::fields, "(A1,4X,3F10.0)", nullptr,
                   true},
    CardDefinition{"ATTMAG", CardGate::version4, attmagCard, CardValue::fields, "(I5)"},
    CardDefinition{"WGTDIS", CardGate::advancedVersion4, wgtdisCard, CardValue::fields, "(I5)"},
    CardDefinition{"DEPTH", CardGate::advancedVersion4, [](RunContext&, CardReader&) {}},
    CardDefinition{"METHODS", CardGate::advancedVersion4, methodsCard, CardValue::fields, {}, methodsLayout},
    CardDefinition{"METREGR", CardGate::advancedVersion4, metregrCard, CardValue::fields, "(I5)"},
    CardDefinition{"PARREGR", CardGate::advancedVersion4, parregrCard, CardValue::fields, "(4X,A1)"},
    CardDefinition{"APPEND", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.appendMode = true; }},
};

}  // namespace

std::span<const CardDefinition> methodCards() { return kMethodCards; }

}  // namespace quelt
