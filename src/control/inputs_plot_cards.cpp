// Pass-2 cards of the plot set-up and the bootstrap.
#include <array>
#include <optional>
#include <string>

#include "control/inputs.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/nameni.h"
#include "plotscripts/modelcpt.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// BTSTRP in its long form: samples, parameter, option text, data factor, minimum data and "all" or
// "sel" in columns 43-45; in its short form: minimum data, samples and data factor.
constexpr std::string_view kBtstrpLongForm = "(I5,F5.0,2X,A3,5X,F5.0,I5,2X,A3)";
constexpr std::string_view kBtstrpShortForm = "(2I5,F5.0)";
// PALETTEA, PALETTEP: three numbers in columns 12-14, 16-18 and 20-22.
constexpr std::string_view kPaletteRange = "(1X,I3,1X,I3,1X,I3)";
// BMAPINFO, BGMT: two switch numbers in columns 11-17 and 19-26.
constexpr std::string_view kBootstrapMapSwitches = "(I7,1X,I8)";

// SETGS: the Ghostscript set-up line of the batch files: columns 11-200 followed by 10 blanks.
// It names a command to run, which is its purpose, so it is taken as written, except for the
// characters that would add commands to the line and for double quotes that do not pair up, which
// would quote the rest of the line (bad-value report with the reason; the card is not taken).
void setgsCard(RunContext& ctx, CardReader& reader) {
  if (refuseBatchUnsafe(ctx, reader, false)) return;
  ctx.params.ghostscriptGiven = true;
  ctx.params.ghostscriptCommand = valueText(reader);  // the 10 blanks are the padding
}

// SETGMT: the batch file that sets up the GMT environment (called by the batch files); refused
// like SETGS when it would add commands to the call line or leave a double quote without its pair.
void setgmtCard(RunContext& ctx, CardReader& reader) {
  if (refuseBatchUnsafe(ctx, reader, false)) return;
  RunParameters& run = ctx.params;
  run.gmtEnvGiven = true;
  run.gmtEnvBatch = valueText(reader);
  run.gmtEnvBatchLength = NAMENI(run.gmtEnvBatch.view(), static_cast<int>(run.gmtEnvBatch.size()), ' ');
}

// PATHDEM: the relief grid of the map batches. The path goes into batch lines, so a value with a
// character that changes what such a line does gets the bad-value report and is not taken.
void pathdemCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  if (refuseBatchUnsafe(ctx, reader, true)) return;
  run.demPath = valueText(reader);
  run.demPathLength = NAMENI(run.demPath.view(), static_cast<int>(run.demPath.size()), ' ');
}

// ARROT: rounding of the observed intensities (intensity statistics of STATREAD): the step in
// columns 13-17 (F5.0) and the direction in column 18. The rounding gives a regular grid for a
// step of 0.5 and whole degrees for a step of 1; any other step above 0.5 becomes 0.5 with a
// warning. Steps up to 0.5 are kept.
void arrotCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  run.intensityRounding = true;
  double step = 0.0;
  std::string direction(1, ' ');
  if (!readCardFields(ctx, reader, step, direction)) return;
  if (step > 0.5 && step != 1.0) {
    ctx.console.list(" WARNING: ARROT > 0.5 ", step, " -> 0.5 ");
    step = 0.5;
  }
  run.intensityRoundingStep = step;
  run.intensityRoundingDirection = direction;
  if (isBlank(direction[0]) || direction[0] == '-') {
    ctx.console.list(" WARNING: rounding to the lower degree ");
  } else if (direction[0] == '+') {
    ctx.console.list(" WARNING: rounding to the high  degree ");
  }
}

// ELLIPCL: the size of the error ellipses; a value above 0 is taken, at most 5.0.
void ellipclCard(RunContext& ctx, CardReader& reader) {
  double value = 0.0;
  if (!readCardFields(ctx, reader, value)) return;
  if (value > 0.0) ctx.params.ellipseConfidence = value > 5.0 ? 5.0 : value;
}

// What the lines of the selection block of a BTSTRP card keep: its first line, a BSELECTIONB% line
// its word and numbers, another line nothing; a date line its date, with EVENTSB% where the line
// begins with it; a line beyond the largest number of EVENTSB% lines, the word alone (and a date line
// that does not begin with it, its date).
std::optional<std::string> keptBlockHead(std::string_view line) {
  if (!line.starts_with("BSELECTIONB%")) return std::string();
  return keptFurtherLine(line, kSelectionBlockLayout, "BSELECTIONB%");
}
std::optional<std::string> keptBootstrapDate(std::string_view line) {
  return keptFurtherLine(line, kSelectionDateLayout, "EVENTSB%");
}
std::optional<std::string> keptBeyondBootstrapEvents(std::string_view line) {
  return line.starts_with("EVENTSB%") ? std::optional<std::string>("EVENTSB%") : keptBootstrapDate(line);
}

// The selection block of a long-form BTSTRP card with "sel": a BSELECTIONB% line with the number of
// entries N (columns 13-17) and the largest number M of EVENTSB% lines (18-22), then the entries.
// The lines are read straight from the card file; an end of the file ends the card reading as
// usual. A BSELECTIONB% line whose numbers are not written as its layout reads them, or whose N is
// above the size of the table, is refused (named by its line and columns) and no entry is read. Of
// each line read, only what the block reads is kept: the word and the numbers of the BSELECTIONB%
// line, the word EVENTSB% and the date of an entry; of another first line, nothing (a blank line; a
// comment there is copied as read all the same: keepPassedOverLine).
void bootstrapSelectionBlock(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  WipedString line;
  if (!readFurtherLine(ctx, reader, line)) return;
  if (line.starts_with("BSELECTIONB%")) {
    int entries = 0;
    int maximum = 0;
    const std::optional<std::string> kept = keptBlockHead(line);
    std::string fault = furtherLineFault(line, kSelectionBlockLayout);
    if (kept && readRecord(Format(kSelectionBlockLayout), line, entries, maximum) != ReadStatus::error)
      fault = selectionCountFault(entries, false);
    if (!fault.empty() || !kept) {
      refuseFurtherLine(ctx, reader, "BSELECTIONB% line", fault, keptBlockHead);
      return;
    }
    keepFurtherLine(ctx, reader, *kept, keptBlockHead);
    run.bootstrapEventCount = entries;
    reader.bootstrapSelectionMax = maximum;
  } else {
    keepPassedOverLine(ctx, reader, line, keptBlockHead);
  }
  const int entries = run.bootstrapEventCount;
  const int maximum = reader.bootstrapSelectionMax;
  if (entries > kMaxSelectedEvents) return;  // a count that an earlier block could not take
  int tally = 0;
  for (int i = 0; i < entries; ++i) {
    if (!readBlockLine(ctx, reader, line)) return;
    if (line.starts_with("EVENTSB%") && ++tally > maximum) {
      ctx.console.list();
      ctx.console.list("WARNING!: Max Bootstrap Single Events must be <= ", maximum);
      ctx.console.list();
      keepFurtherLine(ctx, reader, "EVENTSB%", keptBeyondBootstrapEvents);  // dropped: the word read
      return;
    }
    const auto row = static_cast<std::size_t>(i);
    if (!readSelectionDate(ctx, reader, "BTSTRP date line", line, keptBootstrapDate,
                           run.bootstrapEventDates[row], ctx.selectionDateLines.bootstrap[row]))
      return;
  }
}

// Why a bootstrap of `samples` samples, plus `factor` samples per data point when the factor is
// above 0 (the columns of the samples given), cannot run: a number of samples below 0, or no sample
// at all; empty when it can.
std::string bootstrapSamplesFault(int samples, double factor, std::string_view columns) {
  const std::string given =
      "the number of samples " + std::to_string(samples) + " (columns " + std::string(columns) + ")";
  if (samples < 0)
    return given +
           " is below 0: a bootstrap draws 0 or more samples, and more per data point "
           "with a factor above 0";
  if (samples == 0 && !(factor > 0.0))
    return given + " and a factor of 0 or less draw no sample: the bootstrap would not run";
  return {};
}

// BTSTRP: bootstrap on (not in a calibration run). Columns 43-45 "all" or "sel" (lower case) mark
// the long form, whose fields are stored as read; the short form changes only what it gives. A
// number of samples below 0, or samples and a factor that draw none, are refused (a short form with
// both 0 keeps the samples as they are).
void btstrpCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  if (!run.computeMagCoefficients && !run.computeAttCoefficients) run.bootstrapEnabled = true;
  if (cardLayout(reader, *reader.card) == kBtstrpLongForm) {
    int samples = 0;
    double parameter = 0.0;
    double factor = 0.0;
    int minData = 0;
    std::string option(3, ' ');
    std::string selection(3, ' ');
    if (!readCardFields(ctx, reader, samples, parameter, option, factor, minData, selection)) return;
    if (const std::string fault = bootstrapSamplesFault(samples, factor, "11-15"); !fault.empty()) {
      refuseCard(ctx, reader, fault);
      return;
    }
    run.bootstrapSamples = samples;
    run.bootstrapParameter = parameter;
    run.bootstrapDataFactor = factor;
    run.bootstrapMinData = minData;
    run.bootstrapOptionText = option;
    run.bootstrapSelection = selection;
    if (selection == "sel") bootstrapSelectionBlock(ctx, reader);
    return;
  }
  int minData = 0;
  int samples = 0;
  double factor = 0.0;
  if (!readCardFields(ctx, reader, minData, samples, factor)) return;
  if (samples != 0 || factor != 0.0) {
    if (const std::string fault = bootstrapSamplesFault(samples, factor, "16-20"); !fault.empty()) {
      refuseCard(ctx, reader, fault);
      return;
    }
  }
  if (minData > 0) run.bootstrapMinData = minData;
  if (samples != 0 || factor != 0.0) {
    run.bootstrapSamples = samples;
    run.bootstrapDataFactor = factor;
  }
}

// PALETTEA, PALETTEP: low end, high end and step (I3 in columns 12-14, 16-18, 20-22), stored as
// "lll/hhh/sss". A number that three digits cannot hold (a negative one) would leave asterisks
// that the plot scripts cannot read back, a range that the palette builder samples fewer than
// twice (a step of 0) gives a palette without rows, and one that needs more than 360 samples would
// be cut: the card is refused with the reason, and the range stays as it was.
void readPaletteRange(RunContext& ctx, const CardReader& reader, FixedText<11>& range) {
  int low = 0;
  int high = 0;
  int step = 0;
  if (!readCardFields(ctx, reader, low, high, step)) return;
  const std::string text = writeText(Format("(I3.3,'/',I3.3,'/',I3.3)"), low, high, step);
  const int samples = paletteSampleCount(low, high, step);
  const std::string given = "the range " + std::to_string(low) + " to " + std::to_string(high) + " by " +
                            std::to_string(step) + " (columns 12-14, 16-18, 20-22)";
  std::string why;
  if (text.find('*') != std::string::npos) {
    why = given + " has a number below 0: the plot scripts read each number back in three digits, 0 to 999";
  } else if (samples < 2) {
    why = given + " gives the palette fewer than two colours: its step is 0 or above the two ends together";
  } else if (samples > kMaxPaletteSamples) {
    why = given + " gives the palette " + std::to_string(samples) + " colours, more than the " +
          std::to_string(kMaxPaletteSamples) + " it holds: a larger step gives fewer";
  }
  if (!why.empty()) {
    refuseCard(ctx, reader, why);
    return;
  }
  range = text;
}

void paletteaCard(RunContext& ctx, CardReader& reader) {
  readPaletteRange(ctx, reader, ctx.params.anglePaletteRange);
}

void palettepCard(RunContext& ctx, CardReader& reader) {
  readPaletteRange(ctx, reader, ctx.params.percentPaletteRange);
}

// BMAPINFO, BGMT: the switches of the bootstrap results. First number (columns 11-17) digits 1-7:
// switches 2, 3, 5, 6, 8, 4, 7; second number (19-26) digits 1-8: switches 9, 13, 10, 14, 12, 16,
// 11, 15. A digit counts only when it is exactly 1; a card that selects nothing is off.
void readBootstrapMapSwitches(RunContext& ctx, const CardReader& reader,
                              std::array<bool, kBootstrapMapSwitchCount>& row) {
  row.fill(false);
  row[kMapCardGiven] = true;
  int first = 0;
  int second = 0;
  if (!readCardFields(ctx, reader, first, second)) return;
  constexpr std::array<int, 7> kFirstSwitches = {2, 3, 5, 6, 8, 4, 7};
  constexpr std::array<int, 8> kSecondSwitches = {9, 13, 10, 14, 12, 16, 11, 15};
  const std::array<int, 7> firstDigits = switchDigits<7>(first);
  const std::array<int, 8> secondDigits = switchDigits<8>(second);
  bool any = false;
  for (std::size_t k = 0; k < kFirstSwitches.size(); ++k) {
    if (firstDigits[k] == 1) row[static_cast<std::size_t>(kFirstSwitches[k] - 1)] = any = true;
  }
  for (std::size_t k = 0; k < kSecondSwitches.size(); ++k) {
    if (secondDigits[k] == 1) row[static_cast<std::size_t>(kSecondSwitches[k] - 1)] = any = true;
  }
  row[kMapCardGiven] = any;
}

void bmapinfoCard(RunContext& ctx, CardReader& reader) {
  readBootstrapMapSwitches(ctx, reader, ctx.params.bootstrapMapinfoSwitches);
}

void bgmtCard(RunContext& ctx, CardReader& reader) {
  readBootstrapMapSwitches(ctx, reader, ctx.params.bootstrapGmtSwitches);
}

// BTSTRP: the long form when columns 43-45 hold "all" or "sel" (lower case), else the short form.
std::string_view btstrpLayout(const CardReader& reader) {
  const std::string_view form = cardColumns(reader, 43, 45);
  return form == "all" || form == "sel" ? kBtstrpLongForm : kBtstrpShortForm;
}

// In the order in which pass 2 tries them.
constexpr std::array kPlotCards = {
    CardDefinition{"SETGS", CardGate::advanced, setgsCard, CardValue::text},
    CardDefinition{"SETGMT", CardGate::none, setgmtCard, CardValue::text},
    CardDefinition{"PATHDEM", CardGate::advanced, pathdemCard, CardValue::text},
    CardDefinition{"GSEPS", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.ghostscriptFormats[kGsEps] = true; }},
    CardDefinition{"GSBMP", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.ghostscriptFormats[kGsBmp] = true; }},
    CardDefinition{"GSJPG", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.ghostscriptFormats[kGsJpg] = true; }},
    CardDefinition{"GSPDF", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.ghostscriptFormats[kGsPdf] = true; }},
    CardDefinition{"BEW", CardGate::none, [](RunContext& ctx, CardReader&) { ctx.params.bewMethod = true; }},
    CardDefinition{"B&W", CardGate::none, [](RunContext& ctx, CardReader&) { ctx.params.bewMethod = true; }},
    CardDefinition{"MEEP", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.meepOption = true; }},
    CardDefinition{"TECSTYLE", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.tecStyle = true; }},
    CardDefinition{"STATREAD", CardGate::advanced,
                   [](RunContext& ctx, CardReader&) { ctx.params.statRead = true; }},
    CardDefinition{"ARROT", CardGate::advanced, arrotCard, CardValue::fields, "(2X,F5.0,A1)"},
    CardDefinition{"ELLIPCL", CardGate::none, ellipclCard, CardValue::fields, "(F10.0)"},
    CardDefinition{"BTSTRP", CardGate::none, btstrpCard, CardValue::fields, {}, btstrpLayout},
    CardDefinition{"SECBTSTRP", CardGate::none,
                   [](RunContext& ctx, CardReader&) { ctx.params.secondaryBootstrap = true; }},
    CardDefinition{"PALETTEA", CardGate::advanced, paletteaCard, CardValue::fields, kPaletteRange},
    CardDefinition{"PALETTEP", CardGate::advanced, palettepCard, CardValue::fields, kPaletteRange},
    CardDefinition{"BMAPINFO", CardGate::advanced, bmapinfoCard, CardValue::fields, kBootstrapMapSwitches},
    CardDefinition{"BGMT", CardGate::advanced, bgmtCard, CardValue::fields, kBootstrapMapSwitches},
};

}  // namespace

std::span<const CardDefinition> plotCards() { return kPlotCards; }

}  // namespace quelt
