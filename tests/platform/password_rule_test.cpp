// What an administrator password may be under each rule, and the words that tell a chosen password
// every part of the rule that it breaks.
#include "platform/password_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/admin_setting.h"

namespace quelt {
namespace {

TEST(PasswordRule, WhatAPasswordMayBe) {
  const struct Case {
    std::string password;
    std::string first;    // why the first rule refuses it ("" when it takes it)
    std::string classes;  // why the rule of classes refuses it
  } cases[] = {
      {"Quelt.T@st-13", "", ""},
      {"AB.cd!12", "", ""},       // 8 characters
      {"!Ab1.cd2X", "", ""},      // marks first
      {"Ab1cd2X.!", "", ""},      // marks last, both within the first 10
      {"AB.cd!12     ", "", ""},  // blanks at the end do not count
      {"Qbar7.w2Xy9Zk", "", "within its first 10 characters 2 that no card keyword holds"},
      {"Quelt.Test-13", "", "2 that no card keyword holds"},  // '-' is a keyword's character
      {"Ab1cd2XYz.!", "", "2 that no card keyword holds"},    // the second mark in column 11
      {"secret!word9", "", "at least 2 capital letters"},
      {"SECRET.W!RD9", "", "at least 2 small letters"},
      {"Pw.Secret9", "", "at least 2 digits"},
      {"Ab.c !12X", "", "cannot hold a blank"},  // the first tools took a blank inside
      {"=============", "", "at least 2 capital letters"},
      {"Quelt-Test-13", "within its first 10 characters one that no card keyword holds",
       "2 that no card keyword holds"},
      {"Ab.c!12", "at least 8 characters", "at least 8 characters"},
      {"AB.cd!1234567", "", ""},
      {"AB.cd!1234567   ", "", ""},  // 13 characters, then blanks that do not count
      {"Ab.cd!12345678", "at most 13 characters", "at most 13 characters"},
      {"Ab.cd!12345678 ", "at most 13 characters", "at most 13 characters"},
      {"#Ab.c!12X", "cannot begin with a blank, '%' or '#'", "cannot begin with a blank, '%' or '#'"},
      {"%Ab.c!12X", "cannot begin with a blank, '%' or '#'", "cannot begin with a blank, '%' or '#'"},
      {" Ab.c!12X", "cannot begin with a blank, '%' or '#'", "cannot begin with a blank, '%' or '#'"},
      {"Ab.c\t!12X", "only printable ASCII", "only printable ASCII"},
      {"1E.2D+3e4d", "a character that no number holds", "a character that no number holds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    for (const auto& [rule, why] :
         {std::pair{PasswordRule::first, c.first}, {PasswordRule::classes, c.classes}}) {
      const std::string fault(passwordRuleFault(c.password, rule));
      if (why.empty()) {
        EXPECT_EQ(fault, "");
      } else {
        EXPECT_TRUE(test::contains(fault, why)) << fault;
      }
    }
  }
  // The passwords of the tests' classes are those of their rules.
  for (const std::string& password : test::kPasswordsOfNow)
    EXPECT_EQ(passwordRuleFault(password, PasswordRule::classes), "") << password;
  for (const std::string& password : test::kPasswordsWrittenBefore) {
    EXPECT_EQ(passwordRuleFault(password, PasswordRule::first), "") << password;
    EXPECT_NE(passwordRuleFault(password, PasswordRule::classes), "") << password;
  }
}

// A password is told every part of the rule that it breaks, at once, in the order of the rule's words
// (what it may not be or hold, then what it needs); one that breaks one part is told that one.
TEST(PasswordRule, APasswordIsToldEveryPartThatItBreaks) {
  const std::string marks =
      " that no card keyword holds (not a letter, a digit, a blank, '-', '&' or '%'; for example '.', '!', "
      "'*', '@', or '#' after the first character)";
  const std::string twoMarks = "within its first 10 characters 2" + marks;
  const std::string capitals = "at least 2 capital letters (A-Z)";
  const std::string tooLong =
      "has at most 13 characters (columns 1-13 of its card line), blanks at its end not counted";
  const std::string blank =
      "cannot hold a blank: a comment line that holds it after its '#' or '%' is told by its first word";
  const struct {
    std::string password;
    std::string told;  // by the rule of classes
  } cases[] = {
      {"kefalonia1953", "the password needs " + capitals + "; " + twoMarks},
      {"KEfalonia1953", "the password needs " + twoMarks},
      {"KE.fa!onia1953", "the password " + tooLong},
      {"KE.fa!onia195", ""},
      {"ke fal", "the password " + blank + "; needs at least 8 characters, blanks at its end not counted; " +
                     capitals + "; at least 2 digits (0-9); " + twoMarks},
      {"#KE.fa!1953 x",
       "the password cannot begin with a blank, '%' or '#' (a comment line of the cards); " + blank},
      {"1953.1953",
       "the password needs a character that no number holds (not a digit, a blank, '.', '+', '-', "
       "'E' or 'D'): a row of numbers of the cards is never taken for it; " +
           capitals + "; at least 2 small letters (a-z); " + twoMarks},
  };
  for (const auto& c : cases) EXPECT_EQ(passwordRuleFault(c.password, PasswordRule::classes), c.told);
  // The first rule asks one mark.
  EXPECT_EQ(passwordRuleFault("kefalonia", PasswordRule::first),
            "the password needs within its first 10 characters one" + marks);
  EXPECT_EQ(passwordRuleFault("kef.alonia", PasswordRule::first), "");
  EXPECT_EQ(passwordRuleFault("kef.alonia", PasswordRule::any), "");
}

}  // namespace
}  // namespace quelt
