#pragma once
// HeldComments: the comments of the card copy of a calibration run whose words the administrator
// setting must judge before the copy is written to "outparm.dat" (control/comment_copy.h).
//
// The card copy is held in a private scratch file until the checks at the start of the run have
// passed. A comment with a word that could be the password, when no line of the card file opened the
// gate, does not go into that file: it is held here, its text and its words in memory that is zeroed
// when it is given back, with its place among the lines of the copy. When the copy is written, each
// distinct word is checked against the setting once; a comment is written in its place unless one of
// its words is the password or could not be checked.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/admin_gate.h"
#include "platform/comment_words.h"
#include "platform/guarded_memory.h"
#include "platform/password_rule.h"

namespace quelt {

struct HeldComment {
  int place = 0;              // lines of the held copy before it
  int line = 0;               // its line of "inpparm.dat"
  WipedVector<char> text;     // the line as the copy writes it (its 200 columns)
  std::size_t firstWord = 0;  // its words in HeldComments::words
  std::size_t wordCount = 0;
  // It stands for a line that the cards read (the first line of a BTSTRP selection block): left out,
  // a blank line takes its place, so that the copy reads back as the same cards.
  bool blankWhenLeftOut = false;
};

struct HeldComments {
  int copyLines = 0;  // the lines of the held copy
  // The setting that judges the words (its hash empty: no comment is held, unless it cannot be read).
  std::string hash;
  PasswordRule rule = kCurrentPasswordRule;
  AdminHashVerifier verify = nullptr;  // checkAdminHash when null
  // Why the setting, which is there, cannot be read: every comment held is left out, unchecked.
  std::string settingFault;
  std::vector<HeldComment> comments;  // in the order of the card file
  WipedVector<PasswordWord> words;    // the words of every comment held, in that order

  // True when the comments with words that could be the password are held to be judged.
  bool judged() const { return !hash.empty() || !settingFault.empty(); }
};

}  // namespace quelt
