// The administrator gate of the card reader: the scan of "inpparm.dat" for administrator-password
// lines before pass 1.
#include <string>
#include <string_view>

#include "control/inputs.h"
#include "platform/admin_gate.h"
#include "platform/console_io.h"
#include "platform/fortran_format.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr std::string_view kNoPasswordLine = "no administrator-password line in inpparm.dat";

// A setting at `path` that is there but cannot be read (`fault` says why) is not "no setting": a
// calibration run leaves out of its card copy each comment that could hold a password of any setting
// (control/comment_copy.h). Said once a run, on the console and in "outfull.dat" (once there at a
// resume too: the interrupted run may have said it).
void sayUnreadableSetting(RunContext& ctx, CardReader& reader, const std::string& path,
                          const std::string& fault) {
  reader.adminSettingFault = fault;
  const std::string note = "The administrator setting " + path + " cannot be read (" + fault +
                           "): the advanced cards stay off, and a calibration run leaves out of outparm.dat "
                           "each comment that could hold an administrator password";
  ctx.console.list(note);
  writeToNarrativeOnce(ctx, ctx.params.unitWords.outfull, {listDirected(note)});
}

}  // namespace

// The card lines of the file are offered to the check first (which hashes only lines that could be
// the password line, by the rule of the setting); each password line turns advancedMode on and is
// announced on the console. Nothing is asked: no second password exists. Without a readable setting
// no line can pass and the file is not scanned. Why the advanced cards stay off is kept for the
// report of a refused card. No comment is hashed here: those of the card copy are judged when it is
// written (control/comment_copy.h).
void administratorGate(RunContext& ctx, CardReader& reader) {
  ctx.params.advancedMode = false;
  const std::filesystem::path& settingFile = ctx.adminSettingFile;
  AdminSetting setting = loadAdminSetting(settingFile);
  if (setting.status != AdminSettingStatus::ok) {
    const std::string path = settingFile.lexically_normal().string();
    reader.adminCheck = AdminLineCheck();
    reader.advancedOffReason =
        (setting.status == AdminSettingStatus::missing ? "Administrator setting not installed ("
                                                       : "Administrator setting unreadable (") +
        path + ")";
    if (setting.status == AdminSettingStatus::unreadable)
      sayUnreadableSetting(ctx, reader, path, setting.fault);
    return;
  }
  reader.adminCheck = AdminLineCheck(std::move(setting.hash), setting.rule, ctx.adminHashVerifier);

  const int unit = ctx.params.unitWords.inpparm;
  WipedString line;
  int refusedLine = 0;  // the first line that could be the password line but is not
  int failedLine = 0;   // the first line whose check could not be made
  for (int number = 1; readCardFileLine(ctx, number, line); ++number) {
    const AdminLine kind = reader.adminCheck.classify(line);
    if ((kind == AdminLine::refused || kind == AdminLine::displaced) && refusedLine == 0)
      refusedLine = number;
    if (kind == AdminLine::checkFailed && failedLine == 0) failedLine = number;
    if (kind != AdminLine::password) continue;
    ctx.console.list(" PASSWORD 1 ADMINISTRATOR: OK !");
    ctx.console.list();
    ctx.params.advancedMode = true;
  }
  wipeString(line);
  ctx.units.rewind(unit);
  if (reader.adminCheck.leftLinesUnchecked()) {
    const std::string limit = std::to_string(kAdminMaxVerifications);
    ctx.console.list("More than " + limit +
                     " lines of inpparm.dat could be the administrator-password line: only the first " +
                     limit + " were checked, the others are passed over");
  }
  if (ctx.params.advancedMode) return;
  if (failedLine > 0) {
    reader.advancedOffReason = "line " + std::to_string(failedLine) +
                               " of inpparm.dat could be the administrator-password line, but its check "
                               "against the setting could not be made (" +
                               reader.adminCheck.failureReason() + ")";
  } else if (reader.adminCheck.leftLinesUnchecked()) {
    reader.advancedOffReason = "the administrator-password line was not found among the lines checked";
  } else if (refusedLine > 0) {
    reader.advancedOffReason = "the administrator password of line " + std::to_string(refusedLine) +
                               " of inpparm.dat was not recognised";
  } else {
    reader.advancedOffReason = kNoPasswordLine;
  }
}

void noteComments(RunContext& ctx, CardReader& reader) {
  const AdminLineCheck& check = reader.adminCheck;
  if (!check.enabled() || ctx.params.advancedMode || reader.advancedOffReason != kNoPasswordLine) return;
  WipedString line;
  for (int number = 1; readCardFileLine(ctx, number, line); ++number) {
    if (!isCommentLine(line)) continue;
    const char mark = line.front();
    // A comment whose first word is a password of the rule: a password line typed as a comment?
    // Named by its number alone.
    if (meetsPasswordRule(leadingWord(std::string_view(line).substr(passwordLineHead(line))), check.rule())) {
      reader.advancedOffReason +=
          "; line " + std::to_string(number) + " could hold the administrator password after " +
          (mark == ' ' ? std::string("a blank") : "'" + std::string(1, mark) + "'") +
          ", which makes it a comment: the password line holds the password from column 1";
      break;
    }
  }
  wipeString(line);
  ctx.units.rewind(ctx.params.unitWords.inpparm);
}

}  // namespace quelt
