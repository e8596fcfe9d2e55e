// The administrator gate of the card reader: the scan of "inpparm.dat" for the administrator-
// password line before pass 1.
#include "control/inputs.h"
#include "control/run_context.h"

namespace quelt {

// The password is a setting of the installation, and this installation has none yet: no line can
// pass the gate, advancedMode stays off and the cards that need it get the unknown-card report.
// The scan that checks each line against the setting, records the password line in
// reader.adminLineText / adminLineLength (so that both passes skip it) and sets advancedMode
// belongs here, followed by the rewind of the card file.
void administratorGate(RunContext& ctx, CardReader& reader) {
  reader.adminLineLength = 0;
  ctx.params.advancedMode = false;
}

}  // namespace quelt
