#pragma once
// The comments of the card copy "outparm.dat" of a calibration run. Every comment is copied as read,
// in its place, but one that holds the administrator password; none is left out for its shape.
//
// - With a line of the card file that opened the gate, the run knows the password: pass 2 leaves
//   out every comment that holds it anywhere, in either case (AdminLineCheck::holdsPassword),
//   compared in memory, with no hash.
// - Without such a line, under a setting: pass 2 holds back each comment with words that the
//   setting's rule admits as a password as typed (commentPasswordWords), in memory, in its place
//   (HeldComments), when the copy is held for "outparm.dat". When the run writes the copy, after every
//   check that can refuse the run, each distinct word is checked against the setting once, side by
//   side on the usable CPUs, 8 at most (checkPasswordWords); a comment one of whose words is the
//   password, or could not be checked even alone, is left out: the same comments on any number of
//   CPUs. Under a setting written before its rule was recorded, whose rule admits many more words
//   (and a blank inside), the console says once that writing the setting again makes the check
//   cheaper.
// - Under a setting that is there but cannot be read (or understood), no check can be made: pass 2
//   holds back each comment with words or a text that a password of either rule could be
//   (PasswordRule::any), and each is left out when the copy is written, named as for a check that
//   could not be made, with why the setting cannot be read.
// - Without a setting, every comment is copied.
// A comment left out is named on the console by its number, with the same words whatever told it
// (a check that could not be made says why). The comments among the further lines of a card (the
// '%' and '#' lines of a selection block) are copied by the same rule.

#include <string>
#include <string_view>
#include <vector>

#include "platform/admin_gate.h"

namespace quelt {

struct RunContext;

// Before pass 2: the held comments start afresh, and they are held only when the copy is held for
// "outparm.dat" (RunContext::cardCopyHeld) under a setting (`check`), or one that cannot be read
// (`settingFault` says why), and no line opened the gate.
void startCommentCopy(RunContext& ctx, const AdminLineCheck& check, const std::string& settingFault);

enum class CommentCopy {
  write,    // the caller writes it to the copy, as read
  held,     // held with its words until the copy is written
  leftOut,  // it holds the password: left out, and named
};

// A comment line of the card file (line `number`) that a calibration run copies.
CommentCopy copyComment(RunContext& ctx, const AdminLineCheck& check, int number, std::string_view line);

// The copy backed up over `lines` lines (a card taken back out of it with its further lines): the
// comments held among them go with them.
void takeBackHeldLines(RunContext& ctx, int lines);

// When the copy is written: the words of the held comments checked against the setting; for each
// held comment, in order, whether it is written. Those left out are named on the console.
std::vector<bool> judgeHeldComments(RunContext& ctx);

}  // namespace quelt
