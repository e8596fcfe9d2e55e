// The words of a comment that could be the administrator password, and their check against the
// setting: which words are taken, and that each distinct word is checked once, on any number of
// threads, with the same verdicts.
#include "platform/comment_words.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {

std::vector<std::string> wordsOf(std::string_view line, PasswordRule rule) {
  WipedVector<PasswordWord> words;
  const std::size_t count = commentPasswordWords(line, rule, words);
  EXPECT_EQ(count, words.size());
  std::vector<std::string> texts;
  for (const PasswordWord& word : words) texts.emplace_back(word.view());
  return texts;
}

PasswordWord wordOf(std::string_view text) {
  PasswordWord word;
  std::memcpy(word.text.data(), text.data(), text.size());
  word.length = static_cast<std::uint8_t>(text.size());
  return word;
}

using Words = std::vector<std::string>;

// The words taken from comments, under a setting of the rule of now and one written before: as
// typed, the head of the comment, quotes, brackets and a label taken off, the punctuation of a note
// taken off a word that more words follow, and tried with it and without it on the last one. No
// word is taken for its shape alone: only what the rule admits as a password as typed.
TEST(CommentWords, AreTheWordsThatTheRuleAdmitsAsTyped) {
  const std::string pw = "Qb.r7@w2Xy9Zk";
  const struct {
    std::string line;
    Words now;     // PasswordRule::classes
    Words before;  // PasswordRule::first
  } cases[] = {
      {"#" + pw, {pw}, {pw}},
      {"% " + pw + " old", {pw}, {pw}},
      {"  #\t" + pw + "\r", {pw}, {pw}},  // a TAB, a carriage return around it
      {"# pw=" + pw, {pw}, {pw}},
      {"# Password: " + pw, {pw}, {pw}},
      {"# \"" + pw + "\"", {pw}, {pw}},
      {"# ('" + pw + "')", {pw}, {pw}},
      {"#=" + pw, {pw}, {pw}},
      {"# - " + pw, {pw}, {pw}},
      {"# " + pw + ", old one", {pw}, {pw}},
      {"# " + pw + ".", {pw}, {pw}},
      {"# pw=\"" + pw + "\";", {pw}, {pw}},
      {"# " + pw + " and " + pw, {pw}, {pw}},  // once a comment
      {"#QB.R7@W2XY9ZK", {}, {"QB.R7@W2XY9ZK"}},
      {"#QQb.r7@w2Xy9Zk", {}, {}},                    // 14 characters: no password of either rule
      {"# Ab1cd2X.!", {"Ab1cd2X.!"}, {"Ab1cd2X.!"}},  // its last word: with its marks
      {"# Se.cr3t!Word9: the new one", {"Se.cr3t!Word9"}, {"Se.cr3t!Word9"}},
      {"# Ab:cd12.XYz", {"Ab:cd12.XYz"}, {"Ab:cd12.XYz", "cd12.XYz"}},  // a ':' of its own
      {"# Mw6.5@Norcia", {"Mw6.5@Norcia"}, {"Mw6.5@Norcia"}},
      {"# Reference: Rossi 2019", {}, {}},
      {"# Authors: G. Bianchi, L. Verdi", {}, {}},
      {"# 12:30:45 UTC", {}, {"12:30:45"}},
      {"# key=value", {}, {"key=value"}},
      {"# see README.md, section 4", {}, {"README.md"}},
      {"# Io@Site9: VIII", {}, {"Io@Site9"}},
      {"# TODO: check the box method", {}, {}},
      {"#====================================", {}, {}},
      {"%% 2016/10/30", {}, {"2016/10/30"}},
      {"# 1997.09.26", {}, {}},  // the characters of numbers alone
      {"#", {}, {}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(wordsOf(c.line, PasswordRule::classes), c.now);
    EXPECT_EQ(wordsOf(c.line, PasswordRule::first), c.before);
  }
}

// The 140 comments of the test case: the words that each rule admits, each checked once, are what a
// run without the password line pays for them (the README's figures).
TEST(CommentWords, OfTheCaseOf140Comments) {
  const std::vector<std::string> lines =
      test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt");
  ASSERT_EQ(lines.size(), 140u);
  for (const auto& [rule, expected] :
       {std::pair{PasswordRule::classes, 1u}, std::pair{PasswordRule::first, 26u}}) {
    WipedVector<PasswordWord> words;
    for (const std::string& line : lines) commentPasswordWords(line, rule, words);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    EXPECT_EQ(words.size(), expected);
  }
}

std::atomic<int> checksMade{0};

// A check of the hash that counts its calls: "Ab.cd!12" is the password, "Zz.yy!99" cannot be
// checked (out of memory), every other word is not the password.
int countingCheck(const char*, const char* columns, unsigned long long length) {
  ++checksMade;
  const std::string_view text(columns, length);
  if (text == "Ab.cd!12     ") return 0;
  if (text == "Zz.yy!99     ") {
    errno = ENOMEM;
    return -1;
  }
  return 1;
}

// Many words, each three times in a mixed order: each distinct word is checked once, whatever the
// number of threads, and every word has the verdict of its text.
TEST(CheckPasswordWords, EachDistinctWordIsCheckedOnceWithTheSameVerdictsOnAnyThreads) {
  std::vector<std::string> texts = {"Ab.cd!12", "Zz.yy!99"};
  for (int k = 0; k < 38; ++k) texts.push_back("Wd.x!" + std::to_string(100 + k));
  WipedVector<PasswordWord> words;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t k = 0; k < texts.size(); ++k)
      words.push_back(wordOf(texts[(k * 7 + round) % texts.size()]));
  }
  std::vector<WordVerdict> first;
  for (const int threads : {1, 2, 3, 8, 64}) {
    SCOPED_TRACE(threads);
    checksMade = 0;
    const std::vector<WordVerdict> verdicts = checkPasswordWords("hash", countingCheck, words, threads);
    EXPECT_EQ(checksMade.load(), static_cast<int>(texts.size()));
    ASSERT_EQ(verdicts.size(), words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
      const std::string_view text = words[k].view();
      EXPECT_EQ(verdicts[k].result, text == "Ab.cd!12" ? 0 : text == "Zz.yy!99" ? -1 : 1) << text;
      EXPECT_EQ(verdicts[k].error, text == "Zz.yy!99" ? ENOMEM : 0) << text;
    }
  }
  checksMade = 0;
  EXPECT_TRUE(checkPasswordWords("hash", countingCheck, {}, 4).empty());
  EXPECT_EQ(checksMade.load(), 0);
}

// With the program's own check of a real hash: the password as typed verifies, in other capitals it
// does not.
TEST(CheckPasswordWords, TellThePasswordFromOtherWords) {
  const std::string pw = "Qb.r7@w2Xy9Zk";
  const std::string hash = hashAdminColumns(*adminPasswordColumns(pw), AdminHashStrength::minimum);
  ASSERT_FALSE(hash.empty());
  const WipedVector<PasswordWord> words = {wordOf("QB.R7@W2XY9ZK"), wordOf(pw), wordOf("Mw6.5@Norcia")};
  const std::vector<WordVerdict> verdicts = checkPasswordWords(hash, nullptr, words, 2);
  ASSERT_EQ(verdicts.size(), 3u);
  EXPECT_EQ(verdicts[0].result, 1);
  EXPECT_EQ(verdicts[1].result, 0);
  EXPECT_EQ(verdicts[2].result, 1);
}

}  // namespace
}  // namespace quelt
