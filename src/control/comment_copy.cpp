/*
 * Sorts the comments of the card file into those written at once, those left out at once and those
 * held for a later check against the administrator setting. startCommentCopy comes first and sets
 * up ctx.heldComments, the state the other functions share; copyComment then fills it,
 * takeBackHeldLines trims it, and judgeHeldComments settles what is still held. The words of the
 * held comments lie in one flat list, and each comment keeps its first index and count there.
 */
#include "control/comment_copy.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/comment_words.h"
#include "platform/console_io.h"
#include "platform/usable_cpus.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// A comment left out of the copy, named by its number; `why` says why a check could not be made.
void nameCommentLeftOut(RunContext& ctx, int line, const std::string& why = {}) {
  ctx.console.list("Line " + std::to_string(line) + " of inpparm.dat is left out of outparm.dat: " +
                   (why.empty() ? std::string("it is a comment that holds the administrator password")
                                : "it is a comment, and the check of its words against the administrator "
                                  "setting could not be made (" +
                                      why + ")"));
}

std::string failureText(int error) {
  // An error of 0 has no system message to look up, so the text names the library instead.
  return error != 0 ? std::error_code(error, std::generic_category()).message()
                    : std::string("the cryptographic library reports a failure");
}

}  // namespace

void startCommentCopy(RunContext& ctx, const AdminLineCheck& check, const std::string& settingFault) {
  HeldComments& held = ctx.heldComments;
  // Reset before the early returns, so nothing held earlier outlives a new start.
  held = HeldComments{};
  if (!ctx.cardCopyHeld || check.knowsPassword()) return;
  if (!check.enabled()) {
    if (settingFault.empty()) return;  // no setting: every comment is copied
    // A setting that cannot be read may hold a password of either rule.
    held.settingFault = settingFault;
    held.rule = PasswordRule::any;
    return;
  }
  // Kept here because judgeHeldComments gets no AdminLineCheck.
  held.hash = check.hash();
  held.rule = check.rule();
  held.verify = check.verifier();
}

CommentCopy copyComment(RunContext& ctx, const AdminLineCheck& check, int number, std::string_view line) {
  if (check.holdsPassword(line)) {
    nameCommentLeftOut(ctx, number);
    return CommentCopy::leftOut;
  }
  HeldComments& held = ctx.heldComments;
  if (!held.judged()) return CommentCopy::write;
  // Taken before the call below appends, so it is the index of this comment's first word.
  const std::size_t firstWord = held.words.size();
  const std::size_t count = commentPasswordWords(line, held.rule, held.words);
  if (count == 0) return CommentCopy::write;
  HeldComment& comment = held.comments.emplace_back();
  comment.place = held.copyLines;
  comment.line = number;
  // A copy of the characters, since `line` is only a view and the comment is kept beyond this
  // call.
  comment.text.assign(line.begin(), line.end());
  comment.firstWord = firstWord;
  comment.wordCount = count;
  return CommentCopy::held;
}

void takeBackHeldLines(RunContext& ctx, int lines) {
  HeldComments& held = ctx.heldComments;
  held.copyLines -= lines;
  // With 7 copy lines and 2 taken back, a comment at place 6 goes, but one at place 5 stays: it
  // stood before the first line removed. Dropping from the back lets each resize cut exactly the
  // words of that comment.
  while (!held.comments.empty() && held.comments.back().place > held.copyLines) {
    held.words.resize(held.comments.back().firstWord);
    held.comments.pop_back();
  }
}

std::vector<bool> judgeHeldComments(RunContext& ctx) {
  const HeldComments& held = ctx.heldComments;
  std::vector<bool> written(held.comments.size(), true);
  if (held.comments.empty()) return written;
  // Must precede the word check: with a setting fault, no hash or verifier was stored.
  if (!held.settingFault.empty()) {
    // No check can be made.
    for (std::size_t k = 0; k < held.comments.size(); ++k) {
      written[k] = false;
      nameCommentLeftOut(ctx, held.comments[k].line,
                         "the administrator setting cannot be read: " + held.settingFault);
    }
    return written;
  }
  if (held.rule != kCurrentPasswordRule) {
    ctx.console.list(
        "The administrator setting was written before the rule of its password was recorded: the words of "
        "the comments that a password of the rule of that time could be, a broad one, are checked against it "
        "before outparm.dat is written; written again with quelt-admin-password, the setting records the "
        "rule of its password, and this check is cheaper");
  }
  const std::vector<WordVerdict> verdicts =
      checkPasswordWords(held.hash, held.verify, held.words, usableCpuCount());
  for (std::size_t k = 0; k < held.comments.size(); ++k) {
    const HeldComment& comment = held.comments[k];
    // Verdicts share the indexes of held.words: firstWord 3 and wordCount 2 select verdicts 3 and
    // 4.
    const auto first = verdicts.begin() + static_cast<std::ptrdiff_t>(comment.firstWord);
    const auto last = first + static_cast<std::ptrdiff_t>(comment.wordCount);
    // A match outranks a failed check: results 1, -1, 0 name the comment as holding the password,
    // 1, -1, 1 give the failure's reason, and 1, 1 leave it written.
    if (std::any_of(first, last, [](const WordVerdict& v) { return v.result == 0; })) {
      written[k] = false;
      nameCommentLeftOut(ctx, comment.line);
    } else if (const auto failed =
                   std::find_if(first, last, [](const WordVerdict& v) { return v.result < 0; });
               failed != last) {
      written[k] = false;
      nameCommentLeftOut(ctx, comment.line, failureText(failed->error));
    }
  }
  return written;
}

}  // namespace quelt
