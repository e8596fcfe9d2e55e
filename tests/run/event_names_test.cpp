#include "run/event_names.h"

#include <gtest/gtest.h>

#include <string>

#include "mapexport/event_texts.h"

namespace quelt {
namespace {

TEST(EventNamesTest, TheFirstEarthquakeKeepsTheNameALaterOneGetsItsEventNumber) {
  EventNames names;
  EXPECT_EQ(names.nameOf("1908_12_28_", "Messina", 1, 40, true), "Messina");
  EXPECT_EQ(names.nameOf("1908_12_28_", "Messina", 3, 40, true), "Messina_ev3");
  EXPECT_EQ(names.nameOf("1908_12_28_", "MESSINA", 4, 40, true),
            "MESSINA_ev4");                                                   // Windows folders ignore case
  EXPECT_EQ(names.nameOf("1908_12_29_", "Messina", 5, 40, true), "Messina");  // another date
  // Each earthquake keeps what it was given, whoever asks later and in whatever order.
  EXPECT_EQ(names.nameOf("1908_12_28_", "Messina", 3, 40, false), "Messina_ev3");
  EXPECT_EQ(names.nameOf("1908_12_28_", "Messina", 1, 40, true), "Messina");
  // A real locality that happens to read like a distinct name is distinct from it in turn.
  EXPECT_EQ(names.nameOf("1908_12_28_", "Messina_ev3", 6, 40, true), "Messina_ev3_ev6");
  // Without a claim a name is given but not taken.
  EXPECT_EQ(names.nameOf("1909_01_01_", "Reggio", 7, 40, false), "Reggio");
  EXPECT_EQ(names.nameOf("1909_01_01_", "Reggio", 8, 40, true), "Reggio");
}

// Case-insensitive file systems fold accented letters too, whichever encoding the input file has.
TEST(EventNamesTest, AccentedLettersDifferingOnlyInCaseAreOneName) {
  struct Case {
    const char* first;
    const char* second;
    const char* given;  // the name the second earthquake gets
  };
  const Case cases[] = {
      {"Citt\xE0", "CITT\xC0", "CITT\xC0_ev2"},                    // Latin-1
      {"Citt\xC3\xA0", "CITT\xC3\x80", "CITT\xC3\x80_ev2"},        // UTF-8
      {"Citt\xE0", "CITT\xC3\x80", "CITT\xC3\x80_ev2"},            // one of each
      {"\xC5\xA0ibenik", "\xC5\xA0IBENIK", "\xC5\xA0IBENIK_ev2"},  // S caron, UTF-8
      {"\x9Aibenik", "\x8AIBENIK", "\x8AIBENIK_ev2"},              // the same in Windows Latin-1
      {"\xCE\xB8\xCE\xAE\xCE\xB2\xCE\xB1", "\xCE\x98\xCE\x89\xCE\x92\xCE\x91",
       "\xCE\x98\xCE\x89\xCE\x92\xCE\x91_ev2"},  // Greek, with an accent
      {"\xD0\xBA\xD0\xB8\xD0\xB5\xD0\xB2", "\xD0\x9A\xD0\x98\xD0\x95\xD0\x92",
       "\xD0\x9A\xD0\x98\xD0\x95\xD0\x92_ev2"},                   // Cyrillic
      {"K\xC4\xB1r\xC4\xB1kkale", "KIRIKKALE", "KIRIKKALE_ev2"},  // dotless i: I
      {"Wa\xC5\xBF\xC5\xBF"
       "er",
       "WASSER", "WASSER_ev2"},            // long s: S
      {"\xC4\xB0zmir", "Izmir", "Izmir"},  // dotted capital I: another letter
      {"Citt\xE0", "Citta", "Citta"},      // another letter: another name
      {"Citt\xE0", "Citt\xC3\xA1", "Citt\xC3\xA1"},
  };
  for (const Case& c : cases) {
    EventNames names;
    EXPECT_EQ(names.nameOf("1908_12_28_", c.first, 1, 40, true), c.first) << c.second;
    EXPECT_EQ(names.nameOf("1908_12_28_", c.second, 2, 40, true), c.given) << c.second;
  }
  // A distinct name cut to its maximum length keeps its last UTF-8 letter whole.
  EventNames names;
  const std::string accented = std::string(30, 'a') + "\xC3\xA0\xC3\xA0\xC3\xA0";  // 36 bytes
  names.nameOf("s", accented, 1, 40, true);
  // Room for 35 bytes before "_ev12": two letters of two bytes fit after the 30 a, half a third not.
  EXPECT_EQ(names.nameOf("s", accented, 12, 40, true), std::string(30, 'a') + "\xC3\xA0\xC3\xA0_ev12");
}

TEST(EventNamesTest, DistinctNamesKeepToTheLengthOfTheLocality) {
  EventNames names;
  const std::string longName(40, 'x');
  names.nameOf("s", longName, 1, 40, true);
  const std::string second = names.nameOf("s", longName, 12345, 40, true);
  EXPECT_EQ(second, std::string(32, 'x') + "_ev12345");
  EXPECT_EQ(names.nameOf("s", "", 1, 40, true), "");
  EXPECT_EQ(names.nameOf("s", "", 2, 40, true), "ev2");
}

TEST(EventNamesTest, FolderLocalitiesAndMinuteTags) {
  EventNames names;
  FixedText<40> cleaned("Reggio___Messina");
  int length = 16;
  eventFolderLocality(names, 1, "1908", "12", "28", cleaned, length, true);
  EXPECT_EQ(std::string(cleaned.head(length)), "Reggio___Messina");
  FixedText<40> second("Reggio___Messina_");  // EPILOCNAME keeps trailing underscores outside the length
  length = 16;
  eventFolderLocality(names, 3, "1908", "12", "28", second, length, true);
  EXPECT_EQ(std::string(second.head(length)), "Reggio___Messina_ev3");
  EXPECT_EQ(eventMinuteName(names, 1, "1908_12_28_04_20", true), "1908_12_28_04_20");
  EXPECT_EQ(eventMinuteName(names, 3, "1908_12_28_04_20", true), "1908_12_28_04_20_ev3");
  // The export's form of an earthquake the processing named.
  FixedText<40> exported;
  int exportedLength = 0;
  eventLocalityName(names, false, 3, eventDateTexts(1908, 12, 28), FixedText<40>("Reggio & Messina"),
                    exported, exportedLength);
  EXPECT_EQ(std::string(exported.head(exportedLength)), "Reggio___Messina_ev3");
}

}  // namespace
}  // namespace quelt
