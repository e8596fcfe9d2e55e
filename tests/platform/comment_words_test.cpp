// The words of a comment that could be the administrator password, and their check against the
// setting: which words are taken, and that each distinct word is checked once, on any number of
// CPUs and under any memory that holds one check, with the same verdicts.
#include "platform/comment_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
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

// The words taken from comments, under a setting of the rule of now and one written before: each
// word after the head of the comment as typed, and with every count of the quotes and brackets at its
// front and of the quotes, brackets and punctuation of a note at its back taken off, with and without
// its label. No word is taken for its shape alone: only what the rule admits as a password as typed.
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
      {"# Password: " + pw, {pw}, {"Password:", pw}},
      {"# \"" + pw + "\"", {pw}, {pw}},
      {"# ('" + pw + "')", {pw}, {pw}},
      {"#=" + pw, {pw}, {pw}},
      {"# - " + pw, {pw}, {pw}},
      {"# " + pw + ", old one", {pw}, {pw}},
      {"# " + pw + ".", {pw}, {pw}},
      {"# pw=\"" + pw + "\";", {pw}, {pw}},
      {"# " + pw + " and " + pw, {pw}, {pw}},  // once a comment
      {"#QB.R7@W2XY9ZK", {}, {"QB.R7@W2XY9ZK"}},
      {"#QQb.r7@w2Xy9Zk", {}, {}},                                // 14 characters: no password of either rule
      {"# Ab1cd2X.!", {"Ab1cd2X.!"}, {"Ab1cd2X.!", "Ab1cd2X."}},  // as typed, and with marks off its end
      {"# Se.cr3t!Word9: the new one", {"Se.cr3t!Word9"}, {"Se.cr3t!Word9"}},
      {"# Ab:cd12.XYz", {"Ab:cd12.XYz"}, {"Ab:cd12.XYz", "cd12.XYz"}},  // a ':' of its own
      {"# Mw6.5@Norcia", {"Mw6.5@Norcia"}, {"Mw6.5@Norcia"}},
      {"# Reference: Rossi 2019", {}, {"Reference:"}},
      {"# Authors: G. Bianchi, L. Verdi", {}, {"Authors:", "Bianchi,"}},
      {"# 12:30:45 UTC", {}, {"12:30:45", "12:30:45 UTC", "30:45 UTC"}},
      {"# key=value", {}, {"key=value"}},
      {"# see README.md, section 4", {}, {"README.md,", "README.md"}},
      {"# Io@Site9: VIII", {}, {"Io@Site9:", "Io@Site9"}},
      {"# TODO: check the box method", {}, {}},
      {"#====================================", {}, {}},
      {"%% 2016/10/30", {}, {"2016/10/30"}},
      {"# 1997.09.26", {}, {}},  // the characters of numbers alone
      {"#", {}, {}},
      {"", {}, {}},
      // A password with a blank inside, which a rule written before admits: the text after the
      // comment's head, and after its last label, whole; a TAB in it read as a blank. Not a run of
      // some of its words.
      {"# ab.cd 12345", {}, {"ab.cd 12345"}},
      {"# old pw: ab.cd 12345", {}, {"ab.cd 12345"}},
      {"# pw=ab.cd 12345", {}, {"pw=ab.cd", "ab.cd 12345"}},
      {"# \"ab.cd 12345\"", {}, {"\"ab.cd 12345\"", "\"ab.cd 12345", "ab.cd 12345\"", "ab.cd 12345"}},
      {"# ab.cd 12345.", {}, {"ab.cd 12345.", "ab.cd 12345"}},
      {"#\tab.cd\t12345\r", {}, {"ab.cd 12345"}},
      {"# ab:cd 12345", {}, {"ab:cd 12345"}},  // a ':' of its own: after the head
      {"# ab.cd 12345 (old)", {}, {}},
      {"# Qb.r7@w2Xy9Zk old", {"Qb.r7@w2Xy9Zk"}, {"Qb.r7@w2Xy9Zk"}},
      // A password that begins or ends with a mark: every trim of the marks at either end, as typed
      // the first; after a label, every trim of the quotes and brackets after it.
      {"#(Qb.r7@w2Xy9Z),",
       {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z)", "Qb.r7@w2Xy9Z"},
       {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z)", "Qb.r7@w2Xy9Z"}},
      {"# pw=(Qb.r7@w2Xy9Z", {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z"}, {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z"}},
      {"# Qb.r7@w2Xy9Z\", old", {"Qb.r7@w2Xy9Z\"", "Qb.r7@w2Xy9Z"}, {"Qb.r7@w2Xy9Z\"", "Qb.r7@w2Xy9Z"}},
      {"# pw=\"(Qb.r7@w2Xy9Z\"",
       {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z\"", "Qb.r7@w2Xy9Z"},
       {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z\"", "Qb.r7@w2Xy9Z"}},
      {"# (ab.cd 12345)", {}, {"(ab.cd 12345)", "(ab.cd 12345", "ab.cd 12345)", "ab.cd 12345"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(wordsOf(c.line, PasswordRule::classes), c.now);
    EXPECT_EQ(wordsOf(c.line, PasswordRule::first), c.before);
  }
}

// Passwords of today's rule that begin or end with a quote or a bracket, in the forms in which a
// note holds them (after the mark, among other words, in brackets, after a label, with the
// punctuation of a note after them): each form gives a word that the setting's check takes for the
// password; the 140 comments of the case give none.
TEST(CommentWords, APasswordThatBeginsOrEndsWithAMarkIsTriedAsTyped) {
  const std::vector<std::string> comments =
      test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt");
  for (const std::string pw : {"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z\"", "[Ab.cD!12]", "'Xo.mp@Vr8s9'"}) {
    SCOPED_TRACE(pw);
    const std::string hash =
        hashAdminColumns(*adminPasswordColumns(pw, PasswordRule::classes), AdminHashStrength::minimum);
    ASSERT_FALSE(hash.empty());
    const std::vector<std::string> forms = {
        "# " + pw,           "# my pw is " + pw,           "#(" + pw + ")",
        "# pw=" + pw,        "# pw=\"" + pw + "\"",        "# " + pw + ", old",
        "% \"" + pw + "\".", "#[" + pw + "]: " + pw + "!", "# Password: " + pw,
        "# " + pw + ";"};
    WipedVector<PasswordWord> words;
    std::vector<std::size_t> ends;  // the end of each form's words
    for (const std::string& form : forms) {
      commentPasswordWords(form, PasswordRule::classes, words);
      ends.push_back(words.size());
    }
    const std::vector<WordVerdict> verdicts = checkPasswordWords(hash, nullptr, words, 2);
    std::size_t from = 0;
    for (std::size_t k = 0; k < forms.size(); ++k) {
      EXPECT_TRUE(std::any_of(verdicts.begin() + static_cast<std::ptrdiff_t>(from),
                              verdicts.begin() + static_cast<std::ptrdiff_t>(ends[k]),
                              [](const WordVerdict& v) { return v.result == 0; }))
          << forms[k];
      from = ends[k];
    }
    WipedVector<PasswordWord> notes;
    for (const std::string& line : comments) commentPasswordWords(line, PasswordRule::classes, notes);
    for (const WordVerdict& verdict : checkPasswordWords(hash, nullptr, notes, 2))
      EXPECT_EQ(verdict.result, 1);
  }
}

// A comment of long runs of marks (a line pasted from elsewhere): the trims of the length of a
// password alone are made, so its words are taken at once, however many marks there are.
TEST(CommentWords, LongRunsOfMarksAreTakenAtOnce) {
  const std::string marks(100000, '(');
  const std::string closing(100000, ')');
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(wordsOf("# " + marks + "ab.cd 12345" + closing, PasswordRule::first),
            (Words{"((((((((ab.cd", "(((((((ab.cd", "((((((ab.cd", "(((((ab.cd", "((((ab.cd", "(((ab.cd",
                   "12345))))))))", "12345)))))))", "12345))))))", "12345)))))", "12345))))", "12345)))",
                   "((ab.cd 12345", "(ab.cd 12345)", "(ab.cd 12345", "ab.cd 12345))", "ab.cd 12345)",
                   "ab.cd 12345"}));
  EXPECT_EQ(wordsOf("# " + marks + " (Qb.r7@w2Xy9Z " + closing, PasswordRule::classes),
            (Words{"(Qb.r7@w2Xy9Z", "Qb.r7@w2Xy9Z"}));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// The 140 comments of the test case: the words that each rule admits, each checked once, are what a
// run without the password line pays for them (the README's figures).
TEST(CommentWords, OfTheCaseOf140Comments) {
  const std::vector<std::string> lines =
      test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt");
  ASSERT_EQ(lines.size(), 140u);
  for (const auto& [rule, expected] :
       {std::pair{PasswordRule::classes, 1u}, std::pair{PasswordRule::first, 63u}}) {
    WipedVector<PasswordWord> words;
    for (const std::string& line : lines) commentPasswordWords(line, rule, words);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    EXPECT_EQ(words.size(), expected);
  }
}

// The checks made of each word, by a check of the hash that counts them: "Ab.cd!12" is the password,
// "Zz.yy!99" can never be checked (out of memory), every other word is not the password.
std::mutex checksMutex;
std::map<std::string, int> checksMade;

int countingCheck(const char*, const char* columns, unsigned long long length) {
  const std::string text(columns, length);
  {
    std::lock_guard lock(checksMutex);
    ++checksMade[text.substr(0, text.find(' '))];
  }
  if (text == "Ab.cd!12     ") return 0;
  if (text == "Zz.yy!99     ") {
    errno = ENOMEM;
    return -1;
  }
  return 1;
}

WipedVector<PasswordWord> wordsOfTexts(const std::vector<std::string>& texts, int rounds) {
  WipedVector<PasswordWord> words;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t k = 0; k < texts.size(); ++k)
      words.push_back(wordOf(texts[(k * 7 + static_cast<std::size_t>(round)) % texts.size()]));
  }
  return words;
}

// Many words, each three times in a mixed order: each distinct word is checked once, whatever the
// number of CPUs, and every word has the verdict of its text; the one whose check can never be made
// is made again with fewer side by side, down to one alone, and keeps the failure.
TEST(CheckPasswordWords, EachDistinctWordIsCheckedOnceWithTheSameVerdictsOnAnyThreads) {
  std::vector<std::string> texts = {"Ab.cd!12", "Zz.yy!99"};
  for (int k = 0; k < 38; ++k) texts.push_back("Wd.x!" + std::to_string(100 + k));
  const WipedVector<PasswordWord> words = wordsOfTexts(texts, 3);
  for (const int cpus : {1, 2, 3, 8, 64}) {
    SCOPED_TRACE(cpus);
    checksMade.clear();
    const std::vector<WordVerdict> verdicts = checkPasswordWords("hash", countingCheck, words, cpus);
    EXPECT_EQ(checksMade.size(), texts.size());
    for (const auto& [text, count] : checksMade) {
      if (text != "Zz.yy!99") {
        EXPECT_EQ(count, 1) << text;
      }
    }
    // Beside the others, then alone.
    EXPECT_EQ(checksMade["Zz.yy!99"], cpus == 1 ? 1 : 2);
    ASSERT_EQ(verdicts.size(), words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
      const std::string_view text = words[k].view();
      EXPECT_EQ(verdicts[k].result, text == "Ab.cd!12" ? 0 : text == "Zz.yy!99" ? -1 : 1) << text;
      EXPECT_EQ(verdicts[k].error, text == "Zz.yy!99" ? ENOMEM : 0) << text;
    }
  }
  checksMade.clear();
  EXPECT_TRUE(checkPasswordWords("hash", countingCheck, {}, 4).empty());
  EXPECT_TRUE(checksMade.empty());
}

// A check that gets its memory only while at most `checkRoom` checks run side by side (out of memory
// beyond), as under a limit of memory; it takes a moment, so that the threads meet.
std::atomic<int> checksRunning{0};
std::atomic<int> mostChecksRunning{0};
std::atomic<int> checkRoom{0};

int roomyCheck(const char*, const char* columns, unsigned long long length) {
  const int running = ++checksRunning;
  int most = mostChecksRunning.load();
  while (running > most && !mostChecksRunning.compare_exchange_weak(most, running)) {
  }
  std::this_thread::sleep_for(std::chrono::microseconds(300));
  const bool room = running <= checkRoom.load();
  --checksRunning;
  if (!room) {
    errno = ENOMEM;
    return -1;
  }
  return std::string_view(columns, length) == "Ab.cd!12     " ? 0 : 1;
}

// The verdicts are the same on any number of CPUs (here more than the machine may have) under any
// memory that holds one check: a check that could not get its memory beside others is made again
// with fewer, down to one alone. Only where one check alone cannot get its memory is a word left
// without a verdict. Never more checks side by side than the bound, whatever the CPUs: 8, fewer for
// a setting whose check asks more than 64 MiB.
TEST(CheckPasswordWords, AreTheSameOnAnyCpusWhereOneCheckHasItsMemory) {
  std::vector<std::string> texts = {"Ab.cd!12"};
  for (int k = 0; k < 23; ++k) texts.push_back("Wd.x!" + std::to_string(100 + k));
  const WipedVector<PasswordWord> words = wordsOfTexts(texts, 2);
  for (const int room : {0, 1, 2, 3}) {
    for (const int cpus : {1, 2, 6, 8, 64}) {
      SCOPED_TRACE("room " + std::to_string(room) + ", cpus " + std::to_string(cpus));
      checkRoom = room;
      mostChecksRunning = 0;
      const std::vector<WordVerdict> verdicts = checkPasswordWords("hash", roomyCheck, words, cpus);
      ASSERT_EQ(verdicts.size(), words.size());
      for (std::size_t k = 0; k < words.size(); ++k) {
        const bool password = words[k].view() == "Ab.cd!12";
        EXPECT_EQ(verdicts[k].result, room == 0 ? -1 : password ? 0 : 1) << words[k].view();
        EXPECT_EQ(verdicts[k].error, room == 0 ? ENOMEM : 0) << words[k].view();
      }
      EXPECT_LE(mostChecksRunning.load(), std::min(cpus, kMostChecksSideBySide));
    }
  }
  // The bound follows the memory of one check, read from the setting's hash.
  const std::string hash =
      hashAdminColumns(*adminPasswordColumns("Qb.r7@w2Xy9Zk"), AdminHashStrength::minimum);
  ASSERT_FALSE(hash.empty());
  checkRoom = 64;
  for (const auto& [kibibytes, cpus, most] : {std::tuple{65536, 64, 8}, std::tuple{65536, 2, 2},
                                              std::tuple{131072, 8, 4}, std::tuple{1048576, 8, 1}}) {
    SCOPED_TRACE(kibibytes);
    std::string large = hash;
    const std::size_t memory = large.find("$m=");
    large.replace(memory, large.find(',', memory) - memory, "$m=" + std::to_string(kibibytes));
    EXPECT_EQ(adminHashMemory(large), static_cast<std::size_t>(kibibytes) * 1024);
    EXPECT_EQ(checksSideBySide(cpus, adminHashMemory(large)), most);
    mostChecksRunning = 0;
    const std::vector<WordVerdict> verdicts = checkPasswordWords(large, roomyCheck, words, cpus);
    EXPECT_EQ(
        std::count_if(verdicts.begin(), verdicts.end(), [](const WordVerdict& v) { return v.result == 0; }),
        2);
    EXPECT_LE(mostChecksRunning.load(), most);
  }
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
