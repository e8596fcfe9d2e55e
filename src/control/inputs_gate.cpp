// The administrator gate of the card reader: the scan of "inpparm.dat" for administrator-password
// lines before pass 1.
#include <string>

#include "control/admin_gate.h"
#include "control/inputs.h"
#include "control/run_context.h"
#include "platform/console_io.h"

namespace quelt {

// Every line of the file is tested, comment lines included; each password line turns advancedMode
// on and is announced on the console. Nothing is asked: no second password exists. Without a
// readable setting no line can pass: one console line says so and the file is not scanned.
void administratorGate(RunContext& ctx, CardReader& reader) {
  ctx.params.advancedMode = false;
  const std::filesystem::path settingFile = adminSettingPath();
  AdminSetting setting = loadAdminSetting(settingFile);
  if (setting.status != AdminSettingStatus::ok) {
    reader.adminCheck = AdminLineCheck();
    ctx.console.list(
        setting.status == AdminSettingStatus::missing
            ? "Administrator setting not installed (" + settingFile.string() + "): advanced cards off"
            : "Administrator setting unreadable (" + settingFile.string() + "): advanced cards off");
    return;
  }
  reader.adminCheck = AdminLineCheck(std::move(setting.hash));

  const int unit = ctx.params.unitWords.inpparm;
  std::string line;
  while (ctx.units.readLine(unit, line)) {
    if (!reader.adminCheck.isPasswordLine(line)) continue;
    ctx.console.list(" PASSWORD 1 ADMINISTRATOR: OK !");
    ctx.console.list();
    ctx.params.advancedMode = true;
  }
  ctx.units.rewind(unit);
}

}  // namespace quelt
