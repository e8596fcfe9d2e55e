// The administrator gate of the card reader: the scan of "inpparm.dat" for administrator-password
// lines before pass 1.
#include <string>

#include "control/inputs.h"
#include "platform/admin_gate.h"
#include "platform/console_io.h"
#include "run/run_context.h"

namespace quelt {

// The card lines of the file are offered to the check first (which hashes only lines that can hold
// the password); each password line turns advancedMode on and is announced on the console. Nothing
// is asked: no second password exists. Without a readable setting no line can pass and the file is
// not scanned. When no card line is the password line, the words of the comments that could be the
// password are checked in a second scan, side by side (once the password line is met, pass 2 tells
// them from it without hashing). Why the advanced cards stay off is kept for the report of a refused
// card; without a password line it names the first comment that is the password commented out.
void administratorGate(RunContext& ctx, CardReader& reader) {
  ctx.params.advancedMode = false;
  const std::filesystem::path& settingFile = ctx.adminSettingFile;
  AdminSetting setting = loadAdminSetting(settingFile);
  if (setting.status != AdminSettingStatus::ok) {
    reader.adminCheck = AdminLineCheck();
    reader.advancedOffReason =
        (setting.status == AdminSettingStatus::missing ? "Administrator setting not installed ("
                                                       : "Administrator setting unreadable (") +
        settingFile.lexically_normal().string() + ")";
    return;
  }
  reader.adminCheck = AdminLineCheck(std::move(setting.hash));

  const int unit = ctx.params.unitWords.inpparm;
  std::string line;
  int refusedLine = 0;  // the first line that could be the password line but is not
  for (int number = 1; readCardFileLine(ctx, number, line); ++number) {
    if (passwordShape(line) == PasswordShape::commented) continue;
    const AdminLine kind = reader.adminCheck.classify(line);
    if ((kind == AdminLine::refused || kind == AdminLine::displaced) && refusedLine == 0)
      refusedLine = number;
    if (kind != AdminLine::password) continue;
    ctx.console.list(" PASSWORD 1 ADMINISTRATOR: OK !");
    ctx.console.list();
    ctx.params.advancedMode = true;
  }
  ctx.units.rewind(unit);
  if (reader.adminCheck.leftLinesUnchecked()) {
    const std::string limit = std::to_string(kAdminMaxVerifications);
    ctx.console.list("More than " + limit +
                     " lines of inpparm.dat could be the administrator-password line: only the first " +
                     limit + " were checked, the others are passed over");
  }
  if (ctx.params.advancedMode) return;

  // The words of the comments, side by side; the loop below then tells each comment without hashing.
  int read = 0;
  reader.adminCheck.verifyComments([&](std::string& next) { return readCardFileLine(ctx, ++read, next); });
  ctx.units.rewind(unit);
  int commentedLine = 0;  // the first comment that is the password commented out
  char commentMark = ' ';
  for (int number = 1; readCardFileLine(ctx, number, line); ++number) {
    if (passwordShape(line) != PasswordShape::commented) continue;
    if (reader.adminCheck.classify(line) == AdminLine::commented && commentedLine == 0) {
      commentedLine = number;
      commentMark = line.front();
    }
  }
  ctx.units.rewind(unit);
  if (reader.adminCheck.leftLinesUnchecked()) {
    reader.advancedOffReason = "the administrator-password line was not found among the lines checked";
  } else if (refusedLine > 0) {
    reader.advancedOffReason = "the administrator password of line " + std::to_string(refusedLine) +
                               " of inpparm.dat was not recognised";
  } else {
    reader.advancedOffReason = "no administrator-password line in inpparm.dat";
    if (commentedLine > 0) {
      // Named by its number alone.
      reader.advancedOffReason +=
          "; line " + std::to_string(commentedLine) + " holds the administrator password after " +
          (commentMark == ' ' ? std::string("a blank") : "'" + std::string(1, commentMark) + "'") +
          ", which makes it a comment: the password line holds the password from column 1";
    }
  }
}

}  // namespace quelt
