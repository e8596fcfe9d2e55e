// Pass-2 cards of the input data, the coefficients and the selection of earthquakes and outputs.
#include <array>
#include <cmath>
#include <string>

#include "control/inputs.h"
#include "platform/console_io.h"
#include "platform/nameni.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr int kMaxMagCoefRows = kMagClassRows - 1;  // one row more is set after the last
// A coefficient pair in 2F10.3 (the digits 2768 without a point read 2.768).
constexpr std::string_view kCoefficientPair = "(2F10.3)";

// INT of a card real that is stored as an integer, kept inside the integer range.
int truncateToInt(double value) {
  constexpr double kLimit = 2147483647.0;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return 2147483647;
  if (value <= -kLimit) return -2147483647;
  return static_cast<int>(value);
}

// The layout of a MAGCOEF row: class intensity, a, b, c (4F15.0), standard deviation and weight
// (F8.0 each) and an integer (I4), 80 columns. A standard deviation or a weight whose columns 62-64
// or 70-72 hold "NaN" is not read: its columns are skipped.
std::string magCoefRowLayout(std::string_view line, bool& deviationRead, bool& weightRead) {
  auto nan = [line](std::size_t at) { return line.size() >= at + 3 && line.substr(at, 3) == "NaN"; };
  deviationRead = !nan(61);
  weightRead = !nan(69);
  return std::string("(4F15.0,") + (deviationRead ? "F8.0," : "8X,") + (weightRead ? "F8.0," : "8X,") + "I4)";
}

// What a MAGCOEF row keeps: its values, read by magCoefRowLayout, with the "NaN" of a field skipped;
// nothing when it does not read so.
std::optional<std::string> keptMagCoefRow(std::string_view line) {
  bool deviationRead = true;
  bool weightRead = true;
  std::optional<std::string> kept = keptFurtherLine(line, magCoefRowLayout(line, deviationRead, weightRead));
  if (kept && !deviationRead) placeWord(*kept, 62, "NaN");
  if (kept && !weightRead) placeWord(*kept, 70, "NaN");
  return kept;
}

// What the lines of an FSELECTIONF block keep: a date line its date, with EVENTSF where the line
// begins with it; a line beyond the largest number of EVENTSF lines, the word alone (and a date line
// that does not begin with it, its date).
std::optional<std::string> keptSingleEventDate(std::string_view line) {
  return keptFurtherLine(line, kSelectionDateLayout, "EVENTSF");
}
std::optional<std::string> keptBeyondSingleEvents(std::string_view line) {
  return line.starts_with("EVENTSF") ? std::optional<std::string>("EVENTSF") : keptSingleEventDate(line);
}

// FORMATE, FORMATI: the run-time formats of the header and data-point records, columns 11-200.
void formateCard(RunContext& ctx, CardReader& reader) { ctx.params.eventFormat = valueText(reader); }

void formatiCard(RunContext& ctx, CardReader& reader) { ctx.params.intensityFormat = valueText(reader); }

// MAGCOEF: the row count in columns 11-15, then that many row lines read straight from the card
// file (magCoefRowLayout). The table holds 22 rows and the row after the last is set too, so a count
// outside 1 to 21 is refused; so is a card file that ends inside the rows, and a row whose fields are
// not written as the layout reads them (the report shows the MAGCOEF line, the card being read, and
// names the row by its line and columns). Of a row read, its values are kept, with the "NaN" of a
// field skipped. With COMPCOEF the card and its rows leave the card copy.
void magcoefCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  int rows = 0;
  if (!readCardFields(ctx, reader, rows)) return;
  if (rows < 1 || rows > kMaxMagCoefRows) {
    refuseCard(ctx, reader,
               "the number of rows " + std::to_string(rows) + " (columns 11-15) is outside 1 to " +
                   std::to_string(kMaxMagCoefRows) + ": the table holds " + std::to_string(kMagClassRows) +
                   " rows, the last of them set after the rows of the card");
    return;
  }
  run.magClassCount = rows;
  run.magTableFromCards = true;

  WipedString line;
  bool complete = true;
  for (int row = 0; row < rows && complete; ++row) {
    if (!readFurtherLine(ctx, reader, line)) {  // the card file ends inside the rows
      refuseCard(
          ctx, reader,
          "the card file ends after " + std::to_string(row) + " of its " + std::to_string(rows) + " rows");
      complete = false;
      break;
    }
    std::array<double, 4> values{};
    double deviation = run.magClassStd[row];
    double weight = run.magClassWeight[row];
    int reg = 0;
    bool deviationRead = true;
    bool weightRead = true;
    const std::string layout = magCoefRowLayout(line, deviationRead, weightRead);
    InputItems items;
    for (double& value : values) items.add(value);
    if (deviationRead) items.add(deviation);
    if (weightRead) items.add(weight);
    items.add(reg);
    const std::optional<std::string> kept = keptMagCoefRow(line);
    if (!kept || items.read(Format(layout), line) == ReadStatus::error) {
      refuseFurtherLine(ctx, reader, "MAGCOEF row " + std::to_string(row + 1), furtherLineFault(line, layout),
                        keptMagCoefRow);
      complete = false;
      break;
    }
    keepFurtherLine(ctx, reader, *kept, keptMagCoefRow);
    run.magClassIntensity[row] = values[0];
    run.magClassCoefficients[row] = {values[1], values[2], values[3]};
    run.magClassStd[row] = deviation;
    run.magClassWeight[row] = weight;
    run.magClassReg[row] = reg;
  }
  if (complete) run.magClassIntensity[rows] = run.magClassIntensity[rows - 1] + 0.5;
  if (run.computeMagCoefficients) takeBackCopiedLine(ctx, reader);
}

// NMINXEPIM0: the smallest number of points of the highest-intensity class for method 0.
void nminxepim0Card(RunContext& ctx, CardReader& reader) {
  int value = 0;
  if (readCardFields(ctx, reader, value)) ctx.params.minPointsI0 = value;
}

// MUSSONDEP: the depth from isoseismal radii; a coefficient above zero replaces the current one.
void mussondepCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  run.mussonDepth = true;
  double first = 0.0;
  double second = 0.0;
  if (!readCardFields(ctx, reader, first, second)) return;
  if (first > 0.0) run.mussonCoef1 = first;
  if (second > 0.0) run.mussonCoef2 = second;
}

// RELDEP: six reals (6F10.0); the third and sixth are counts; zeros take their defaults.
void reldepCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  std::array<double, 6> p{};
  if (!readCardFields(ctx, reader, p[0], p[1], p[2], p[3], p[4], p[5])) return;
  run.relDepMinDistance = p[0];
  run.relDepMaxDistance = p[1] == 0.0 ? 50.0 : p[1];
  run.relDepMinPoints = truncateToInt(p[2]) == 0 ? 10 : truncateToInt(p[2]);
  run.relDepRingWidth = p[3] == 0.0 ? 10.0 : p[3];
  run.relDepRingStep = p[4] == 0.0 ? 5.0 : p[4];
  run.relDepRingMinPoints = truncateToInt(p[5]) == 0 ? 1 : truncateToInt(p[5]);
  run.relDep = true;
}

// FSELECTIONF: the number of date lines in columns 13-17 and the largest number of EVENTSF lines
// in columns 18-22, then the date lines, read straight from the card file. '%' and '#' lines in
// the block are passed over; an end of the file ends the card reading as usual. A count above the
// size of the selection table is refused and reads no line.
void fselectionfCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  int count = 0;
  int maximum = 0;
  if (!readCardFields(ctx, reader, count, maximum)) return;
  if (const std::string fault = selectionCountFault(count); !fault.empty()) {
    refuseCard(ctx, reader, fault);
    return;
  }
  run.singleEventCount = count;
  int tally = 0;
  WipedString line;
  for (int i = 0; i < count; ++i) {
    if (!readBlockLine(ctx, reader, line)) return;
    if (line.starts_with("EVENTSF") && ++tally > maximum) {
      ctx.console.list();
      ctx.console.list("WARNING!: Max Single Events must be <= ", maximum);
      ctx.console.list();
      keepFurtherLine(ctx, reader, "EVENTSF", keptBeyondSingleEvents);  // dropped: the word read
      return;
    }
    const auto row = static_cast<std::size_t>(i);
    if (!readSelectionDate(ctx, reader, "FSELECTIONF date line", line, keptSingleEventDate,
                           run.singleEventDates[row], ctx.selectionDateLines.single[row]))
      return;
  }
}

// AZVAR: the azimuth variant, with its threshold as a real in columns 11-20 (F10.0, like the
// other real fields of these cards).
void azvarCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  run.azimuthVariant = true;
  double value = 0.0;
  if (readCardFields(ctx, reader, value)) run.azimuthVariantValue = value;
}

// TEMPREAD: the option letter of column 11, case kept.
void tempreadCard(RunContext& ctx, CardReader& reader) {
  ctx.params.tempRead = true;
  ctx.params.tempReadOption = cardColumns(reader, 11, 11);
}

// POLY: the zone polygon file, columns 11-200.
void polyCard(RunContext& ctx, CardReader& reader) {
  ctx.folders.polyOption = true;
  ZoneTable& zones = ctx.zones;
  zones.zoneFileName = valueText(reader);
  zones.zoneFileNameLength =
      NAMENI(zones.zoneFileName.view(), static_cast<int>(zones.zoneFileName.size()), ' ');
}

// A coefficient pair (kCoefficientPair).
void readPair(RunContext& ctx, const CardReader& reader, double& a, double& b) {
  readCardFields(ctx, reader, a, b);
}

void cramcoefCard(RunContext& ctx, CardReader& reader) {
  readPair(ctx, reader, ctx.params.cramCoefA, ctx.params.cramCoefB);
}

// M-I0COEF: a and b of the magnitude from I0. A calibration of the magnitude coefficients writes
// this card anew, so its line leaves the card copy.
void mI0coefCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  readPair(ctx, reader, run.mI0CoefA, run.mI0CoefB);
  if (run.computeMagCoefficients) takeBackCopiedLine(ctx, reader);
}

// M-IECATT, M-I0CATT: a and b of the magnitude from the epicentral intensity; the attenuation
// calibration writes the card anew.
void mIecattCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  readPair(ctx, reader, run.mIeCoefA, run.mIeCoefB);
  if (run.computeAttCoefficients) takeBackCopiedLine(ctx, reader);
}

void lengcoefCard(RunContext& ctx, CardReader& reader) {
  readPair(ctx, reader, ctx.params.lengthCoefA, ctx.params.lengthCoefB);
}

void widcoefCard(RunContext& ctx, CardReader& reader) {
  readPair(ctx, reader, ctx.params.widthCoefA, ctx.params.widthCoefB);
}

// INTRANGE: the lowest and highest intensity kept. A pair outside 0 < minimum < maximum <= 12 is
// replaced by 0.0 and 12.0 after the console messages and a pause.
void intrangeCard(RunContext& ctx, CardReader& reader) {
  std::array<double, 2>& range = ctx.params.intensityRange;
  if (!readCardFields(ctx, reader, range[kIntensityMin], range[kIntensityMax])) return;
  const double low = range[kIntensityMin];
  const double high = range[kIntensityMax];
  if (low < high && high > 0.0 && high <= 12.0 && low > 0.0 && low <= 12.0) return;
  ctx.console.list("Intensity range does not match", low, high);
  ctx.console.pause();
  range = {0.0, 12.0};
  ctx.console.list("Use Intensity range default", range[kIntensityMin], range[kIntensityMax]);
}

// In the order in which pass 2 tries them.
constexpr std::array kDataCards = {
    CardDefinition{"FORMATE", CardGate::none, formateCard, CardValue::eventFormat},
    CardDefinition{"FORMATI", CardGate::none, formatiCard, CardValue::pointFormat},
    CardDefinition{"MAGCOEF", CardGate::none, magcoefCard, CardValue::fields, "(I5)"},
    CardDefinition{"NMINXEPIM0", CardGate::none, nminxepim0Card, CardValue::fields, "(I5)"},
    CardDefinition{"MUSSONDEP", CardGate::none, mussondepCard, CardValue::fields, "(2F10.0)"},
    CardDefinition{"RELDEP", CardGate::none, reldepCard, CardValue::fields, "(6F10.0)"},
    CardDefinition{"PQMDPS", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.pqOption = true; }},
    CardDefinition{"MATLAB", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.matlabOutput = true; }},
    CardDefinition{"MONDRIAN", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.mondrianOption = true; }},
    CardDefinition{"TEMPFILE", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.tempFileOption = true; }},
    CardDefinition{"EXCLVOLC", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.excludeVolcanic = true; }},
    CardDefinition{"FSELECTIONF", CardGate::advanced, fselectionfCard, CardValue::fields, "(2X,2I5)"},
    CardDefinition{"RESUMEF", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.resumeSwitches[kResumeF] = true; }},
    CardDefinition{"RESUMEC", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.resumeSwitches[kResumeC] = true; }},
    CardDefinition{"RESUMEG", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.resumeSwitches[kResumeG] = true; }},
    CardDefinition{"RESUMEM", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.resumeSwitches[kResumeM] = true; }},
    CardDefinition{"CPTI", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.catalogueOptions[kCatalogueCpti] = true; }},
    CardDefinition{"HYPO", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.catalogueOptions[kCatalogueHypo] = true; }},
    CardDefinition{"HEAD", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.catalogueOptions[kCatalogueHead] = true; }},
    CardDefinition{"AZVAR ", CardGate::advanced, azvarCard, CardValue::fields,
                   "(F10.0)"},  // the blank is part of the keyword
    CardDefinition{"TEMPREAD", CardGate::advanced, tempreadCard, CardValue::fields, "(A1)"},
    CardDefinition{"NOMARE", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.folders.nomareOption = true; }},
    CardDefinition{"POLY", CardGate::advanced, polyCard, CardValue::fileName},
    CardDefinition{"CRAMCOEF", CardGate::none, cramcoefCard, CardValue::fields, kCoefficientPair},
    CardDefinition{"M-I0COEF", CardGate::none, mI0coefCard, CardValue::fields, kCoefficientPair},
    CardDefinition{"M-IECATT", CardGate::none, mIecattCard, CardValue::fields, kCoefficientPair},
    CardDefinition{"M-I0CATT", CardGate::none, mIecattCard, CardValue::fields, kCoefficientPair},
    CardDefinition{"LENGCOEF", CardGate::none, lengcoefCard, CardValue::fields, kCoefficientPair},
    CardDefinition{"WIDCOEF", CardGate::none, widcoefCard, CardValue::fields, kCoefficientPair},
    CardDefinition{"USEMAG", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.useEventMagnitude = true; }},
    CardDefinition{"INTRANGE", CardGate::advanced, intrangeCard, CardValue::fields, "(2F10.0)"},
};

}  // namespace

std::span<const CardDefinition> dataCards() { return kDataCards; }

}  // namespace quelt
