#include "run/event_names.h"

#include <gtest/gtest.h>

#include <string>

#include "mapexport/event_texts.h"
#include "platform/epilocname.h"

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

// The names that the run gives an earthquake's files, as "RESTART_STATE.DAT" gives them back: every
// name the run makes (the localities as EPILOCNAME cleans them, plain, distinct, cut; the date and
// minute and its distinct form) has the form, and nothing else does, so that no name read back
// reaches a file outside its folder.
TEST(EventNamesTest, OnlyNamesInTheFormTheRunGivesThem) {
  EventNames names;
  const std::string longName(40, 'x');
  for (const std::string& locality :
       {std::string("Messina"), std::string("Reggio & Messina"), std::string("L'Aquila"),
        std::string("Citt\xE0 (PG)"), std::string("..\\..\\..\\SENT\\victim"), std::string("../../etc"),
        std::string("a\tb\x1B"), std::string("...."), longName, std::string(36, 'a') + "\xE9\xE9\xE9\xE9"}) {
    FixedText<40> cleaned;
    int length = 0;
    EPILOCNAME(false, FixedText<40>(locality), cleaned, length);
    for (int event : {1, 2, 12345}) {  // the first keeps the name, the others get distinct ones
      FixedText<40> given = cleaned;
      int givenLength = length;
      eventFolderLocality(names, event, "1908", "12", "28", given, givenLength, true);
      const std::string folder = "1908_12_28_" + std::string(given.head(givenLength));
      EXPECT_TRUE(isEventFolderName(folder)) << folder;
    }
  }
  for (int event : {1, 2, 12345}) {
    const std::string minute = eventMinuteName(names, event, "1908_12_28_04_20", true);
    EXPECT_TRUE(isEventMinuteName(minute, event)) << minute;
  }
  for (const char* folder : {"-050_01_02_Foo", "1908_12_28_", "1908_12_28_ev5", "0000_99_99_a"}) {
    EXPECT_TRUE(isEventFolderName(folder)) << folder;
  }
  EXPECT_TRUE(isEventMinuteName("-050_01_02_03_04", 1));
  EXPECT_TRUE(isEventMinuteName("1908_12_28_04_20_ev3_1", 3));

  for (const std::string& folder :
       {std::string("..\\..\\..\\SENT\\victim"), std::string("../../../SENT/victim"), std::string("USERKEEP"),
        std::string("1908_12_28_.."), std::string("1908_12_28_a/b"), std::string("1908_12_28_a\\b"),
        std::string("1908_12_28_a b"), std::string("1908_12_28_a\tb"), std::string("1908_12_28_a\nb"),
        std::string("1908_12_28_Messina_"), "1908_12_28_" + std::string(41, 'x'),
        std::string("1908_12_28_Citt\xE0"), std::string("1908_1_28_Messina"),
        std::string("19O8_12_28_Messina"), std::string("1908-12-28_Messina"),
        std::string("+908_12_28_Messina"), std::string("1908_12_28"), std::string()}) {
    EXPECT_FALSE(isEventFolderName(folder)) << folder;
  }
  for (const std::string& minute :
       {std::string("..\\..\\..\\SENT\\victim"), std::string("../../../SENT/victim"), std::string("USERKEEP"),
        std::string("1908_12_28_04_20_ev2"), std::string("1908_12_28_04_20_ev03"),
        std::string("1908_12_28_04_20_ev3_0"), std::string("1908_12_28_04_20_ev3_"),
        std::string("1908_12_28_04_20_ev3x"), std::string("1908_12_28_04_2"),
        std::string("1908_12_28_04_20/.."), std::string("1908_12_28_04_20 "), std::string("1908_12_28_0420"),
        std::string("1908_12_28_Alpha")}) {
    EXPECT_FALSE(isEventMinuteName(minute, 3)) << minute;
  }
}

// The earthquake that uses a name, compared as the names are (without regard to case).
TEST(EventNamesTest, TheOwnerOfAName) {
  EventNames names;
  names.nameOf("1908_12_28_", "Messina", 1, 40, true);
  names.nameOf("1908_12_28_", "Messina", 3, 40, true);
  eventMinuteName(names, 1, "1908_12_28_04_20", true);
  EXPECT_EQ(names.folderOwner("1908_12_28_Messina"), 1);
  EXPECT_EQ(names.folderOwner("1908_12_28_MESSINA"), 1);
  EXPECT_EQ(names.folderOwner("1908_12_28_Messina_ev3"), 3);
  EXPECT_EQ(names.folderOwner("1908_12_29_Messina"), 0);
  EXPECT_EQ(names.folderOwner("1908_12_28_Reggio"), 0);
  EXPECT_EQ(names.folderOwner("1908"), 0);
  EXPECT_EQ(names.minuteOwner("1908_12_28_04_20"), 1);
  EXPECT_EQ(names.minuteOwner("1908_12_28_04_20_ev3"), 0);
}

}  // namespace
}  // namespace quelt
