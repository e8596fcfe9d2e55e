// What an administrator password may be under each rule, and which texts could hold one, as typed or
// with one slip.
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

// Every password of every class, with every slip, could still be it, at the head of a line that is
// no card or a row, and after the head of a comment; and so could the password with text after it.
// (The comments whose first words could be the password are left out of the card copy, and the
// lines that could be it are named by their number alone.)
TEST(PasswordRule, EverySlipOfAPasswordCouldStillHoldIt) {
  const auto sweep = [](const std::vector<std::string>& passwords, PasswordRule rule) {
    for (const std::string& password : passwords) {
      for (const std::string& slip : test::passwordSlips(password)) {
        for (const std::string& line :
             {slip, slip + " TEMPFILE", "#" + slip, "# " + slip, "%% " + slip + ", old", "# \"" + slip + "\"",
              "# (" + slip + ")", "#=" + slip, "# - " + slip, "  " + slip}) {
          if (!couldHoldPassword(line, rule)) ADD_FAILURE() << password << ": \"" << line << '"';
        }
      }
    }
  };
  sweep(test::kPasswordsOfNow, PasswordRule::classes);
  sweep(test::kPasswordsWrittenBefore, PasswordRule::first);
  // Without a setting, those of the rule of now, and those of the first rule as typed.
  sweep(test::kPasswordsOfNow, PasswordRule::any);
  for (const std::string& password : test::kPasswordsWrittenBefore) {
    for (const std::string& line : {password, password + " TEMPFILE", "# " + password, "#(" + password + ")"})
      EXPECT_TRUE(couldHoldPassword(line, PasswordRule::any)) << line;
  }
}

// The first words of comments and card lines as users write them are not taken for a password of the
// rule of now. A setting written before asks one mark of its password, which a slip may take away: its
// rule takes many more of them.
TEST(PasswordRule, OrdinaryWordsAreToldFromAPasswordOfTheRuleOfNow) {
  const struct {
    std::string line;
    bool first;  // could hold a password of the first rule
  } lines[] = {
      // Comments.
      {"# Reference: Rossi 2019", true},
      {"# v1.2.3-rc4", true},
      {"# Author=Rossi", true},
      {"# key=value; other=1", true},
      {"# Norcia2016 run", true},  // '6' is '^' typed without shift
      {"# 2016-10-30", false},     // numbers alone
      {"# 2016/10/30 run", true},
      {"# https://emidius.mi.ingv.it/CPTI15-DBMI15/", false},
      {"# OUTFOLDER RUN", true},
      {"# Sept.2016 revised", true},
      {"# Norcia_2016 test", true},
      {"# CPTI15 v4.0", true},
      {"# Catalogue: CPTI15 v4.0", true},
      {"# 12:30:45 UTC", true},
      {"# 42.83N,13.11E", true},
      {"# ref:Rovida2020", false},  // 14 characters
      {"# $HOME/quelt $(date)", true},
      {"# Run 3: Norcia test with ATTLOC", false},
      {"# Date: 30 Oct 2016, as in the example", true},
      {"# see README.md, section 4", true},
      {"# I0 >= 8.5 only!", false},
      {"#Mw 6.5; depth 10 km", false},
      {"# 1997.09.26 Colfiorito", false},
      {"#=============", false},
      {"%----- zones -----", true},
      {"# *** do not edit ***", false},
      {" a comment line", true},  // "acomment", a word over one blank
      {"# Modified: 2024-03-15", true},
      {"# Source: DBMI15", true},  // "Source:DBMI15", 13 characters: a separator inserted, not in place
      {"# I0=9.5; Mw=6.5", true},
      {"# Editor=Bianchi", false},

      // Card lines, rows and lines that are no card.
      {"OUTFOLDER NORCIA2016", false},
      {"OUTFOLDR  RESULTS", false},
      {"Outfoldr", false},
      {"NOSUCHCARD", false},
      {"outfolder Results/x", false},
      {"THRMAG    4.5", false},
      {"EVENTSF     0001  1997 09 26 09 40", false},
      {"            4.0          3.034          0.074", false},
      {"4.0 3.034 0.074", false},
      {"FORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,i5)", false},
      {"MAGCOEF1.5", true},
  };
  for (const auto& c : lines) {
    EXPECT_FALSE(couldHoldPassword(c.line, PasswordRule::classes)) << c.line;
    EXPECT_EQ(couldHoldPassword(c.line, PasswordRule::first), c.first) << c.line;
  }
}

// The words that the rule of now takes for a password: those that hold the four kinds, three of them
// twice, whatever quotes, brackets or marks stand around them, alone or over one separator.
TEST(PasswordRule, APasswordIsToldByItsFirstWords) {
  const struct {
    std::string line;
    bool held;
  } lines[] = {
      {"# \"Qb.r7!w2Xy9Zk\"", true},
      {"# 'Qb.r7!w2Xy9Zk'", true},
      {"# (Qb.r7!w2Xy9Zk)", true},
      {"#=Qb.r7!w2Xy9Zk", true},
      {"# - Qb.r7!w2Xy9Zk", true},
      {"# => Qb.r7!w2Xy9Zk", true},
      {"# Qb.r7!w2Xy9Zk, old one", true},
      {"# Qb.r7!w2\tXy9Zk", true},
      {"# Qb.r7 w2Xy9Zk", true},       // a blank in place of '!'
      {"Qb.r7\xC2\xA0w2Xy9Zk", true},  // a no-break space
      {"# see Qb.r7!w2Xy9Zk", false},  // inside a note: yours to keep out
      {"# Qb.r7  w2Xy9Zk", false},     // two blanks: two words
      {"# Qb.r7!w2Xy9Zk1234", false},  // 16 characters
      {"# - old", false},
      {"# \"see notes\"", false},
      {"# (old cards)", false},
      {"x\tWq7.zK!x3", true},              // a first word and a TAB: the TAB may stand for a character
      {"# C:\\Run12\\ old folder", true},  // a word of the four kinds, which a note seldom begins with
      {"# Src: DBMI12", true},             // "Src:DBMI12": a character may stand in place of the blank
      {"# Source: DBMI15", false},         // 13 characters over a blank: a blank inserted, and one short
      {"", false},
      {"#", false},
  };
  for (const auto& c : lines) EXPECT_EQ(couldHoldPassword(c.line, PasswordRule::classes), c.held) << c.line;
}

}  // namespace
}  // namespace quelt
