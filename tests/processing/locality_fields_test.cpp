// A locality in its field: refused where the field would cut what is not a blank, or where a
// character in the skipped column before it touches the name; read as written otherwise.
#include "processing/locality_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fortran_format.h"

namespace quelt {
namespace {

constexpr std::array<std::string_view, 4> kItems = {"latitude", "longitude", "intensity", "locality"};

// The fault of the locality of a data point `record` read with `format`.
std::string faultOf(std::string_view format, std::string_view record) {
  double latitude = 0.0;
  double longitude = 0.0;
  double intensity = 0.0;
  std::string locality(20, ' ');
  ReadTrace trace;
  EXPECT_NE(readRecordTraced(Format(format), record, trace, latitude, longitude, intensity, locality),
            ReadStatus::error)
      << record;
  return localityFieldFault(kItems, trace, record, 3, 20);
}

struct Case {
  const char* what;
  const char* format;
  std::string record;
  std::string fault;  // empty: read as written
};

constexpr char kWide[] = "(2f7.3,1x,a5,1x,a30)";
constexpr char kPoint[] = " 43.120 13.080   7.5 ";  // columns 1-21
const std::string kLeftBlank =
    ": a locality keeps 20 columns, of a wider field the last (columns 32-51), which hold none of the name";

TEST(LocalityFields, AreRefusedWhereTheFieldLosesANameAndReadOtherwise) {
  const Case cases[] = {
      {"a name at the right of a wide field", kWide, std::string(kPoint) + std::string(22, ' ') + "Amatrice",
       ""},
      {"a name at its left", kWide, std::string(kPoint) + "Amatrice",
       "locality (columns 22-51, A30): \"Amatrice\"" + kLeftBlank},
      {"a name cut at its left", kWide, std::string(kPoint) + "Pescara del Tronto",
       "locality (columns 22-51, A30): \"Pescara del Tronto\": a locality keeps 20 columns, of a wider field "
       "the last (columns 32-51), which hold \"l Tronto\" of it"},
      // Its "à" (two bytes) across the first kept column: what the field keeps of the name is no
      // whole character.
      {"a letter of two bytes across the cut", kWide, std::string(kPoint) + "     Citt\xC3\xA0",
       "locality (columns 22-51, A30): \"Citt\xC3\xA0\"" + kLeftBlank},
      {"a control character in the dropped columns", kWide,
       std::string(kPoint) + "\x1A" + std::string(21, ' ') + "Amatrice", ""},
      {"G reads a text as A does", "(2f7.3,1x,a5,1x,g30.0)", std::string(kPoint) + "Amatrice",
       "locality (columns 22-51, G30.0): \"Amatrice\"" + kLeftBlank},
      {"A without a width reads 20 columns", "(2f7.3,1x,a5,1x,a)", std::string(kPoint) + "Pescara del Tronto",
       ""},
      {"a letter in the skipped column before the name", "(f7.3,f8.3,a6,1x,a20)",
       " 40.183 12.834   4.5 P0003",
       "locality (columns 23-42, A20): \"0003\": the name begins before its field, in column 22, which the "
       "format skips (\"P0003\"): write \"P0003\" from column 23, the first of its field"},
      {"a mark touching a name at the left of a wide field", kWide,
       std::string(kPoint).substr(0, 20) + "*Amatrice",
       "locality (columns 22-51, A30): \"Amatrice\"" + kLeftBlank +
           "; the \"*\" in column 21, which the format skips, touches the name (\"*Amatrice\"): if it is a "
           "note, set it off from the name by a blank (write \"Amatrice\" from column 23); if the name "
           "begins "
           "with it, write \"*Amatrice\" from column 22, the first of its field"},
      {"two marks in the skipped columns", "(f7.3,f8.3,a4,2x,a20)", " 40.183  12.834 4.5**Beta",
       "locality (columns 22-41, A20): \"Beta\": the \"**\" in columns 20-21, which the format skips, touch "
       "the name (\"**Beta\"): if they are a note, set them off from the name by a blank (write \"Beta\" "
       "from column 23); if the name begins with them, write \"**Beta\" from column 22, the first of its "
       "field"},
      // The first letter of the name, of two bytes, across the border of the field.
      {"a name begun in the skipped column", "(2f7.3,1x,a5,1x,a20)",
       std::string(kPoint).substr(0, 20) + "\xCE\x9B\xCE\xB7\xCE\xBC\xCE\xBD\xCE\xBF\xCF\x82",
       "locality (columns 22-41, A20): \"\x9B\xCE\xB7\xCE\xBC\xCE\xBD\xCE\xBF\xCF\x82\": the name begins "
       "before its field, in column 21, which the format skips "
       "(\"\xCE\x9B\xCE\xB7\xCE\xBC\xCE\xBD\xCE\xBF\xCF\x82\"): "
       "write \"\xCE\x9B\xCE\xB7\xCE\xBC\xCE\xBD\xCE\xBF\xCF\x82\" from column 22, the first of its "
       "field"},
      {"a note set off by a blank", "(f7.3,f8.3,a6,1x,a20)", " 40.183 12.834   4.5 P 0003", ""},
      {"a TAB in the skipped column before the name", "(f7.3,f8.3,a6,1x,a20)", " 40.183 12.834   4.5 \t0003",
       ""},
      {"a field right after the one before", "(2f7.3,1x,a5,a20)", " 43.120 13.080   7.5Beta", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(faultOf(c.format, c.record), c.fault);
  }
}

// The character that touches a name from the skipped column before its field, of any script: a letter
// begins the name, and the words say to write it from the field's first column, in the same words
// whatever the script (a digit there would go on from the intensity before it, and is no case here);
// a mark may be a note or the first character, and the words give both mends. None asks to take a
// character out.
TEST(LocalityFields, ALetterOfAnyScriptBeginsTheNameAndAMarkMayBeANote) {
  const std::string before = std::string(kPoint).substr(0, 20);  // column 21 the one the format skips
  for (const std::string name : {"Hörsching", "Éboli", "Ληξούρι", "Шемаха", "東京都", "xVisso", "Ñuñoa"}) {
    SCOPED_TRACE(name);
    const std::string fault = faultOf("(2f7.3,1x,a5,1x,a20)", before + name);
    EXPECT_TRUE(fault.find("the name begins before its field, in column 21, which the format skips (\"" +
                           name + "\"): write \"" + name + "\" from column 22, the first of its field") !=
                std::string::npos)
        << fault;
    EXPECT_EQ(fault.find(" out"), std::string::npos) << fault;
  }
  for (const std::string mark : {"*", "!", "'", "("}) {
    SCOPED_TRACE(mark);
    const std::string fault = faultOf("(2f7.3,1x,a5,1x,a20)", before + mark + "Aquila");
    EXPECT_TRUE(
        fault.find("if it is a note, set it off from the name by a blank (write \"Aquila\" from column "
                   "23); if the name begins with it, write \"" +
                   mark + "Aquila\" from column 22") != std::string::npos)
        << fault;
  }
}

TEST(LocalityFields, NameColumnsAndWholeCharacters) {
  const std::string record = std::string(kPoint) + "  Citt\xC3\xA0 Reale";
  ReadField field;
  field.firstColumn = 22;
  field.width = 30;
  const NameColumns name = nameColumns(record, field);
  EXPECT_EQ(name.first, 24);
  EXPECT_EQ(name.last, 35);
  EXPECT_EQ(nameRead(record, 24, 5), "Citt");  // its "à" would be cut in two
  EXPECT_EQ(nameRead(record, 24, 6), "Citt\xC3\xA0");
  EXPECT_TRUE(nameColumns(std::string(kPoint) + "\x1A", field).empty());
}

// The locality as typed, for the values of a record refused for its locality's field alone: a name
// that a wide field cuts, whole; one that it reads, as read; nothing for a name begun before its
// field, which the field does not hold.
TEST(LocalityFields, TypedLocalityIsTheNameInItsWholeFieldOrNothing) {
  struct TypedCase {
    const char* what;
    const char* format;
    std::string record;
    std::optional<std::string> typed;
  };
  const TypedCase cases[] = {
      {"a name at the left of a wide field", kWide, std::string(kPoint) + "Pescara del Tronto",
       "Pescara del Tronto"},
      {"a name at its right", kWide, std::string(kPoint) + std::string(12, ' ') + "Pescara del Tronto",
       "  Pescara del Tronto"},
      {"a letter in the skipped column before the name", "(f7.3,f8.3,a6,1x,a20)",
       " 40.183 12.834   4.5 P0003", std::nullopt},
      {"a mark touching a name at the left of a wide field", kWide,
       std::string(kPoint).substr(0, 20) + "*Pescara del Tronto", std::nullopt},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.what);
    double latitude = 0.0;
    double longitude = 0.0;
    double intensity = 0.0;
    std::string locality(20, ' ');
    ReadTrace trace;
    readRecordTraced(Format(c.format), c.record, trace, latitude, longitude, intensity, locality);
    EXPECT_EQ(typedLocality(trace, c.record, 3, 20, locality), c.typed);
  }
}

}  // namespace
}  // namespace quelt
