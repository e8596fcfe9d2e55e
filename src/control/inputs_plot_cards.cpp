// Pass-2 cards of the plot set-up and the bootstrap.
#include <array>

#include "control/inputs.h"
#include "control/run_context.h"

namespace quelt {

namespace {

void secbtstrpCard(RunContext& ctx, CardReader& /*reader*/) { ctx.params.secondaryBootstrap = true; }

// In the order in which pass 2 tries them.
constexpr std::array kPlotCards = {
    CardDefinition{"SECBTSTRP", CardGate::none, secbtstrpCard},
};

}  // namespace

std::span<const CardDefinition> plotCards() { return kPlotCards; }

}  // namespace quelt
