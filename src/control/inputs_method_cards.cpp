// Pass-2 cards of the location methods, the output tables and levels, and the switches.
#include <array>

#include "control/inputs.h"
#include "control/run_context.h"

namespace quelt {

namespace {

// OUTLOOK: outlook tables wanted; columns 11-15 the format (1 old file, 2 new file, 3 both).
void outlookCard(RunContext& ctx, CardReader& reader) {
  ctx.params.outlookWanted = true;
  int format = 0;
  if (readCardValues(ctx, reader, "(I5)", valueText(reader), format)) ctx.params.outlookFormat = format;
}

// OUTSUMM: the same for the summary tables.
void outsummCard(RunContext& ctx, CardReader& reader) {
  ctx.params.summaryWanted = true;
  int format = 0;
  if (readCardValues(ctx, reader, "(I5)", valueText(reader), format)) ctx.params.summaryFormat = format;
}

// OUTPUT: the output level in columns 11-15.
void outputCard(RunContext& ctx, CardReader& reader) {
  int level = 0;
  if (readCardValues(ctx, reader, "(I5)", valueText(reader), level)) ctx.params.outputLevel = level;
}

// In the order in which pass 2 tries them.
constexpr std::array kMethodCards = {
    CardDefinition{"OUTLOOK", CardGate::none, outlookCard},
    CardDefinition{"OUTSUMM", CardGate::none, outsummCard},
    CardDefinition{"OUTPUT", CardGate::none, outputCard},
};

}  // namespace

std::span<const CardDefinition> methodCards() { return kMethodCards; }

}  // namespace quelt
