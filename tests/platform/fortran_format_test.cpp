#include "platform/fortran_format.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "support/traced_items.h"

namespace quelt {
namespace {

using test::kInfinity;
using test::kNotANumber;

// ---------------------------------------------------------------------------------------------
// Parsing

TEST(FortranFormatParse, AcceptsCaseBlanksTabsAndTrailingText) {
  const Format compact("(2f7.3,1x,a5,1x,a20)");
  const Format spaced("  ( 2 F 7 . 3 ,\t1 X , A 5 , 1x , a20 )   stray text");
  const std::string record = " 45.123 11.456   7.5 Somewhere          ";
  double a[2] = {}, b[2] = {};
  double ia = 0, ib = 0;
  std::string la(20, ' '), lb(20, ' ');
  ASSERT_EQ(readRecord(compact, record, a[0], a[1], ia, la), ReadStatus::ok);
  ASSERT_EQ(readRecord(spaced, record, b[0], b[1], ib, lb), ReadStatus::ok);
  EXPECT_EQ(a[0], b[0]);
  EXPECT_EQ(a[1], b[1]);
  EXPECT_EQ(ia, ib);
  EXPECT_EQ(la, lb);
  EXPECT_EQ(spaced.text(), "  ( 2 F 7 . 3 ,\t1 X , A 5 , 1x , a20 )   stray text");
}

TEST(FortranFormatParse, AcceptsTheSupportedDescriptors) {
  for (const char* text :
       {"()", "(I5,I5.3,I0,F0.2,E12.4E3,D12.4,G10.4,G24.15E3,A,A7,L1)",
        "(3X,X,T5,TL2,TR3,/,2/,:,'it''s',\"say \"\"hi\"\"\",3Habc)",
        "(1PE12.4,-2P,F8.1,0P2F5.1,BN,BZ,S,SP,SS)", "(i5 f7.3 a20)", "(2(i3,3(f5.1,:)),(a))", "(i5,)"}) {
    EXPECT_NO_THROW(Format{text}) << text;
  }
}

TEST(FortranFormatParse, RejectsBadTextsAndBounds) {
  const char* bad[] = {
      "",                                      // no parenthesis
      "i5",                                    // no outer parentheses
      "(i5",                                   // unclosed
      "(i5,'abc)",                             // unterminated text
      "(q5)",                                  // unknown descriptor
      "(f5)",                                  // F needs w.d
      "(e0.3)",                                // E needs a width
      "(l0)",                                  // L needs a width
      "(i)",                                   // I needs a width
      "(0i5)",                                 // zero repeat
      "(2t5)",                                 // T has no repeat
      "(+3i5)",                                // sign without P
      "(t0)",                                  // tab position 0
      "(i99999)",                              // width bound
      "(40000i5)",                             // repeat bound
      "(200P,f5.1)",                           // scale bound
      "(5000x)",                               // X bound
      "(((((((((((((((((i5)))))))))))))))))",  // nesting bound (17 groups)
      "(32767(32767(32767(x))))",              // too many characters in one pass
      "(30000(30000(1x)))",                    // same, two levels
      "(30000(30000(30000())))",               // too many steps in one pass, no characters at all
      "(12Habc)",                              // H text runs past the end
  };
  for (const char* text : bad) {
    EXPECT_THROW(Format{text}, FormatError) << text;
  }
}

TEST(FortranFormatParse, ErrorMessageNamesTheFormatAndColumn) {
  try {
    Format f("(i5,q3)");
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("(i5,q3)"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("column 5"), std::string::npos);
    EXPECT_EQ(e.reason(), "unknown edit descriptor 'Q'");
    EXPECT_EQ(e.column(), 5);
  }
  try {
    Format f("(2f7.3,1x,f5.1,1x,a20");
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_EQ(e.reason(), "missing ')'");
    EXPECT_EQ(e.column(), 22);  // just past the end of the text
  }
}

TEST(FortranFormatParse, ReportsDataDescriptors) {
  EXPECT_TRUE(Format("(1x,i5)").hasDataDescriptors());
  EXPECT_FALSE(Format("(1x,'text',/)").hasDataDescriptors());
}

// ---------------------------------------------------------------------------------------------
// Editing of single values (expectations checked against gfortran)

struct RealCase {
  const char* format;
  double value;
  const char* expected;
};

TEST(FortranFormatWrite, RealFieldsAsGfortranWritesThem) {
  const RealCase cases[] = {
      {"(F9.4)", 1e8, "*********"},
      {"(E10.3)", 0.0085, " 0.850E-02"},
      {"(E9.3)", 0.0085, "0.850E-02"},  // the optional zero fits exactly
      {"(E8.3)", 0.0085, ".850E-02"},   // no room for it
      {"(F5.1)", 4.599999904632568, "  4.6"},
      {"(F4.2)", 0.5, "0.50"},
      {"(F3.2)", 0.5, ".50"},
      {"(F4.2)", -0.5, "-.50"},
      {"(F0.2)", 0.5, ".50"},
      {"(F0.3)", 123.4567, "123.457"},
      {"(F0.0)", 2.5, "2."},
      {"(F5.0)", 0.5, "   0."},  // ties go to even on the exact binary value
      {"(F5.0)", 1.5, "   2."},
      {"(F5.2)", 0.125, " 0.12"},
      {"(F5.2)", 0.375, " 0.38"},
      {"(F3.1)", 0.05, "0.1"},  // 0.05 is slightly above the tie
      {"(F3.1)", -0.05, "-.1"},
      {"(F5.2)", -0.001, "-0.00"},  // a negative value that rounds to zero keeps its sign
      {"(F5.2)", -0.0, "-0.00"},
      {"(F2.0)", -0.0, "**"},
      {"(F1.0)", 1.0, "*"},
      {"(F2.1)", 0.0, ".0"},
      {"(F10.3)", 1e300, "**********"},
      {"(E10.3)", 1e100, " 0.100+101"},  // three-digit exponent drops the letter
      {"(E10.3E1)", 1e10, "**********"},
      {"(E10.3E3)", 1.5, "0.150E+001"},
      {"(E10.3)", 0.0, " 0.000E+00"},
      {"(E10.3)", -0.0, "-0.000E+00"},
      {"(D12.4)", 1e-100, "  0.1000D-99"},
      {"(D10.3)", 1e100, " 0.100+101"},
      {"(G10.4)", 0.0, " 0.000    "},
      {"(G12.5)", 0.95, " 0.95000    "},
      {"(G10.4)", 9.99996, " 10.00    "},
      {"(G10.4)", 9999.6, "0.1000E+05"},
      {"(G10.3)", 0.0999, " 0.999E-01"},
      {"(G10.3)", 0.09996, " 0.100    "},
      {"(G5.4)", 1.0, "*****"},
      {"(G3.1)", 1.5, "***"},
      {"(G24.15E3)", 0.01, "  0.100000000000000E-001"},
      {"(G24.15E3)", 0.1, "  0.100000000000000     "},
      {"(G24.15E3)", 1e15, "  0.100000000000000E+016"},
      {"(G24.15E3)", 999999999999999.4, "   999999999999999.     "},
      {"(1PE12.4)", 123.456, "  1.2346E+02"},
      {"(-1PE12.4)", 123.456, "  0.0123E+04"},
      {"(2PE12.4)", 0.0085, "  85.000E-04"},
      {"(2PF12.4)", 123.456, "  12345.6000"},
      {"(1PG12.4)", 123.456, "   123.5    "},
      {"(1PG12.4)", 123456.7, "  1.2346E+05"},
      {"(-4PF10.1)", 12345.0, "       1.2"},
      {"(-5PF10.1)", 25000.0, "       0.2"},  // rounding left of the point, ties to even
      {"(-5PF10.1)", 15000.0, "       0.2"},
      {"(E10.0)", 3.5, "**********"},  // k must lie in -d < k < d+2
      {"(SP,F7.3)", 1.5, " +1.500"},
      {"(SP,E11.3)", 1.5, " +0.150E+01"},
      {"(SP,G11.3)", 1.5, "  +1.50    "},
      {"(F8.3)", kInfinity, "Infinity"},
      {"(F7.3)", kInfinity, "    Inf"},
      {"(F3.3)", kInfinity, "Inf"},
      {"(F8.3)", -kInfinity, "    -Inf"},
      {"(F9.3)", -kInfinity, "-Infinity"},
      {"(F4.3)", -kInfinity, "-Inf"},
      {"(F3.3)", -kInfinity, "***"},
      {"(SP,F8.3)", kInfinity, "    +Inf"},
      {"(F7.3)", kNotANumber, "    NaN"},
      {"(F2.3)", kNotANumber, "**"},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(writeText(Format(c.format), c.value), c.expected) << c.format << " of " << c.value;
  }
}

TEST(FortranFormatWrite, FixedFieldsGiveTheCorrectlyRoundedDigitsAtEveryMagnitudeAndPrecision) {
  // F editing of a positive value in a wide field is the correctly rounded decimal value of the
  // binary double with d decimals, ties to even (the digits of std::to_chars): over random values
  // from 2^-70 to 2^70, exact ties (multiples of 2^-k), and values around 10^19 / 10^d, where the
  // digits no longer fit in 64 bits.
  std::mt19937_64 engine(16);
  std::vector<double> values;
  for (int i = 0; i < 4000; ++i) {
    const double unit = static_cast<double>(engine() >> 11) * 0x1.0p-53;
    values.push_back(std::ldexp(0.5 + unit, static_cast<int>(engine() % 141) - 70));
  }
  for (int k = 1; k <= 12; ++k) {
    for (int j = 1; j < 40; j += 2) values.push_back(std::ldexp(static_cast<double>(j), -k));
  }
  for (int d = 0; d <= 20; ++d) {
    const double edge = std::pow(10.0, 19 - d);
    for (const double x : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300), edge * 0.999999})
      values.push_back(x);
  }
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(std::numeric_limits<double>::min());
  for (int d = 0; d <= 20; ++d) {
    const Format format("(F60." + std::to_string(d) + ")");
    for (const double x : values) {
      std::array<char, 400> digits{};
      const auto end =
          std::to_chars(digits.data(), digits.data() + digits.size(), x, std::chars_format::fixed, d).ptr;
      std::string expected(digits.data(), end);
      if (d == 0) expected += '.';
      if (expected.size() > 60) continue;
      expected.insert(0, 60 - expected.size(), ' ');
      ASSERT_EQ(writeText(format, x), expected) << "F60." << d << " of " << std::hexfloat << x;
    }
  }
}

TEST(FortranFormatWrite, IntegerLogicalAndTextFields) {
  EXPECT_EQ(writeText(Format("(I5.5)"), -3), "*****");
  EXPECT_EQ(writeText(Format("(I5.5)"), 3), "00003");
  EXPECT_EQ(writeText(Format("(I5.0)"), 0), "     ");
  EXPECT_EQ(writeText(Format("(I0)"), -12), "-12");
  EXPECT_EQ(writeText(Format("(I0)"), 0), "0");
  EXPECT_EQ(writeText(Format("(I1)"), -1), "*");
  EXPECT_EQ(writeText(Format("(SP,I3)"), 0), " +0");
  EXPECT_EQ(writeText(Format("(I12)"), std::numeric_limits<long long>::min()), "************");
  EXPECT_EQ(writeText(Format("(I0)"), std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(writeText(Format("(L3,L1)"), true, false), "  TF");
  EXPECT_EQ(writeText(Format("(A5,'|',A2,'|',A,'|',A0)"), "abc", "abc", "abc", std::string("xy")),
            "  abc|ab|abc|xy");
}

TEST(FortranFormatWrite, MixedItemKinds) {
  // Integers under F/E/G, reals under I (truncated), numbers under A, G on integers/logicals/texts.
  EXPECT_EQ(writeText(Format("(F6.2,E10.3)"), 3, 3), "  3.00 0.300E+01");
  EXPECT_EQ(writeText(Format("(I5,I5,I5)"), 7.9, -7.9, kNotANumber), "    7   -7*****");
  EXPECT_EQ(writeText(Format("(A5,A5,A2)"), 6.5, 7, 123.25), "  6.5    7**");
  EXPECT_EQ(writeText(Format("(G5.1,G3.1,G6.1)"), 42, true, "ab"), "   42  T    ab");
  EXPECT_EQ(writeText(Format("(E10.3)"), 1.5f), " 0.150E+01");
  EXPECT_EQ(writeText(Format("(I3,I3,A2,A)"), std::size_t{12}, 7u, 'x', 'y'), " 12  7 xy");
  EXPECT_EQ(listDirected(std::size_t{12}, 'c'), "           12 c");
  EXPECT_THROW(writeText(Format("(I5)"), "text"), FormatError);
  EXPECT_THROW(writeText(Format("(L1)"), 1), FormatError);
  EXPECT_THROW(writeText(Format("(F5.1)"), true), FormatError);
}

// ---------------------------------------------------------------------------------------------
// Records: slashes, colons, reversion, positioning

TEST(FortranFormatWrite, OutputStopsAtFirstDataDescriptorWithoutItem) {
  EXPECT_EQ(writeText(Format("(I3,'x',I3,'y')"), 1), "  1x");
  EXPECT_EQ(writeText(Format("(I3,'x',:,I3,'y')"), 1), "  1x");
  EXPECT_EQ(writeText(Format("(I3,:,'x',I3,'y')"), 1), "  1");
  EXPECT_EQ(writeText(Format("(I3,/,'x')"), 1), "  1\nx");
  EXPECT_EQ(writeText(Format("('a',2I3,'b')"), 1), "a  1");  // repeated descriptor, one item
  EXPECT_EQ(writeText(Format("('only text')")), "only text");
}

TEST(FortranFormatWrite, SlashesStartNewRecords) {
  EXPECT_EQ(writeRecords(Format("(/,1X,A)"), "text"), (std::vector<std::string>{"", " text"}));
  EXPECT_EQ(writeRecords(Format("(A,2/,A)"), "a", "b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(writeRecords(Format("(A,/)"), "a"), (std::vector<std::string>{"a", ""}));
}

TEST(FortranFormatWrite, ReversionRepeatsLastTopLevelGroupWithItsCount) {
  EXPECT_EQ(writeRecords(Format("(2(I3,'q'))"), 1, 2, 3), (std::vector<std::string>{"  1q  2q", "  3q"}));
  EXPECT_EQ(writeRecords(Format("(I2,2(I3,'q'),(I4,'r'))"), 1, 2, 3, 4, 5, 6),
            (std::vector<std::string>{" 1  2q  3q   4r", "   5r", "   6r"}));
  EXPECT_EQ(writeRecords(Format("(I2,2(I3,'q'),2(I4,'r'))"), 1, 2, 3, 4, 5, 6, 7, 8),
            (std::vector<std::string>{" 1  2q  3q   4r   5r", "   6r   7r", "   8r"}));
  // Without an inner group the whole format repeats; nested groups inside the reverted group.
  EXPECT_EQ(writeRecords(Format("('<',I2)"), 1, 2), (std::vector<std::string>{"< 1", "< 2"}));
  EXPECT_EQ(writeRecords(Format("(I1,(I1,2(I1)))"), 1, 2, 3, 4, 5, 6, 7),
            (std::vector<std::string>{"1234", "567"}));
}

TEST(FortranFormatWrite, ArraysExpandToTheirElements) {
  const std::vector<double> v = {1.5, 2.25};
  const std::array<int, 3> k = {7, 8, 9};
  const std::vector<int> none;
  EXPECT_EQ(writeText(Format("(2F6.2,3I2,I2)"), v, none, k, 4), "  1.50  2.25 7 8 9 4");
  EXPECT_EQ(writeRecords(Format("(3I2)"), std::span<const int>(k.data(), 2), k),
            (std::vector<std::string>{" 7 8 7", " 8 9"}));
}

TEST(FortranFormatWrite, Positioning) {
  EXPECT_EQ(writeText(Format("(A,T10,A)"), "ab", "c"), "ab       c");
  EXPECT_EQ(writeText(Format("(A,T2,A)"), "abcdef", "X"), "aXcdef");
  EXPECT_EQ(writeText(Format("(A,TL2,A)"), "abcdef", "X"), "abcdXf");
  EXPECT_EQ(writeText(Format("(A,TR2,A)"), "abcdef", "X"), "abcdef  X");
  EXPECT_EQ(writeText(Format("(A,TL9,A)"), "abc", "X"), "Xbc");  // TL stops at column 1
  EXPECT_EQ(writeText(Format("(A,5X)"), "ab"), "ab");            // trailing positioning adds nothing
  EXPECT_EQ(writeText(Format("(A,T10)"), "ab"), "ab");
}

TEST(FortranFormatWrite, FormatWithoutDataDescriptorDoesNotLoop) {
  EXPECT_THROW(writeRecords(Format("('text')"), 1), FormatError);
  EXPECT_THROW(writeRecords(Format("()"), 1.0), FormatError);
  EXPECT_THROW(writeRecords(Format("(I5,(1X))"), 1, 2), FormatError);  // reverted part has none
  EXPECT_EQ(writeRecords(Format("()")), (std::vector<std::string>{""}));
  EXPECT_EQ(writeRecords(Format("(I5,(1X))"), 1), (std::vector<std::string>{"    1"}));
}

// ---------------------------------------------------------------------------------------------
// List-directed output

TEST(FortranFormatList, ItemsInTurnAfterOneBlank) {
  EXPECT_EQ(listDirected(), "");
  EXPECT_EQ(listDirected(5), "            5");
  EXPECT_EQ(listDirected(-2147483647 - 1), "  -2147483648");
  EXPECT_EQ(listDirected(12345678901234LL), "         12345678901234");  // too wide for I12
  EXPECT_EQ(listDirected(true, false), " TF");
  EXPECT_EQ(listDirected(" Empty record: ", std::string("abc  ")), "  Empty record: abc  ");
  EXPECT_EQ(listDirected(0.0), "   0.000000000000000E+000");
  EXPECT_EQ(listDirected(-0.0), "   0.000000000000000E+000");
  EXPECT_EQ(listDirected(0.01), "   0.100000000000000E-001");
  EXPECT_EQ(listDirected(0.1), "   0.100000000000000     ");
  EXPECT_EQ(listDirected(1.0), "    1.00000000000000     ");
  EXPECT_EQ(listDirected(-2.5), "   -2.50000000000000     ");
  EXPECT_EQ(listDirected(999999999999999.0), "    999999999999999.     ");
  EXPECT_EQ(listDirected(1e15), "   0.100000000000000E+016");
  EXPECT_EQ(listDirected(-1e-300), "  -0.100000000000000E-299");
  EXPECT_EQ(listDirected(kNotANumber), "                      NaN");
  EXPECT_EQ(listDirected(kInfinity), "                 Infinity");
  EXPECT_EQ(listDirected(-kInfinity), "                -Infinity");
  EXPECT_EQ(listDirected("ooooo", 12, 7.5, true), " ooooo          12   7.50000000000000     T");
  // A text after a number is set off by one blank; after a text or a logical it is not.
  EXPECT_EQ(listDirected(3, "x", 95.5, " ! warning !", true, "y", "z"),
            "            3 x   95.5000000000000       ! warning !Tyz");
  const std::vector<double> v = {1.0, 0.0};
  EXPECT_EQ(listDirected(v), "    1.00000000000000       0.000000000000000E+000");
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(FortranFormatRead, DefaultHeaderRecord) {
  const Format f("(i5,5i2,15x,a20,1x,f5.1,1x,i5)");
  const std::string line = std::string(" 1915") + " 1" + "13" + " 6" + "52" + " 0" + "ignored-columns" +
                           "Avezzano area       " + " " + "  7.0" + " " + "   12";
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, count = 0;
  std::string locality(40, '?');
  double magnitude = -1.0, magError = 0.0, i0 = 0.0;
  // 11 items against 9 descriptors: the format ends first, which is not an error.
  EXPECT_EQ(
      readRecord(f, line, year, month, day, hour, minute, second, locality, magnitude, count, magError, i0),
      ReadStatus::end);
  EXPECT_EQ(year, 1915);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 13);
  EXPECT_EQ(hour, 6);
  EXPECT_EQ(minute, 52);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(locality, "Avezzano area" + std::string(27, ' '));  // A20 into 40 characters
  EXPECT_DOUBLE_EQ(magnitude, 7.0);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(magError, 0.0);
  EXPECT_EQ(i0, 0.0);
}

TEST(FortranFormatRead, DefaultIntensityRecordReadsTheAFieldAsANumber) {
  const Format f("(2f7.3,1x,a5,1x,a20)");
  double lat = 0, lon = 0, intensity = -1;
  std::string place(20, ' ');
  ASSERT_EQ(readRecord(f, " 42.033 13.433   7.5 Avezzano", lat, lon, intensity, place), ReadStatus::ok);
  EXPECT_DOUBLE_EQ(lat, 42.033);
  EXPECT_DOUBLE_EQ(lon, 13.433);
  EXPECT_DOUBLE_EQ(intensity, 7.5);
  EXPECT_EQ(place, "Avezzano            ");
  // Integer text, implied decimals do not apply (Fw.0), a code is an error.
  ASSERT_EQ(readRecord(f, std::string(" 42033 ") + " 13433 " + " " + "    8" + " " + "x", lat, lon, intensity,
                       place),
            ReadStatus::ok);
  EXPECT_DOUBLE_EQ(lat, 42.033);
  EXPECT_DOUBLE_EQ(intensity, 8.0);
  EXPECT_EQ(readRecord(f, std::string(" 42.033") + " 13.433" + " " + "  F  " + " " + "x", lat, lon, intensity,
                       place),
            ReadStatus::error);
  EXPECT_DOUBLE_EQ(intensity, 8.0);  // unchanged
  // A with an explicit F descriptor behaves the same for values.
  ASSERT_EQ(readRecord(Format("(2f7.3,1x,f5.1,1x,a20)"), " 42.033 13.433   7.5 Avezzano", lat, lon, intensity,
                       place),
            ReadStatus::ok);
  EXPECT_DOUBLE_EQ(intensity, 7.5);
}

struct RealReadCase {
  const char* format;
  const char* field;
  double expected;
};

TEST(FortranFormatRead, RealFields) {
  const RealReadCase cases[] = {
      {"(F10.3)", "      2768", 2.768},  // implied decimals
      {"(F10.3)", "2768", 2.768},        // short record: padded with blanks
      {"(F10.3)", "    -460  ", -0.46},
      {"(F10.3)", "     27.68", 27.68},  // an explicit point wins
      {"(F10.3)", "    2768e1", 27.68},  // exponent with implied decimals
      {"(F10.3)", "    1.5d2 ", 150.0},
      {"(F10.3)", "    1.5+2 ", 150.0},
      {"(F10.3)", "    1.5-2 ", 0.015},
      {"(F10.3)", "   1 2 . 5", 12.5},  // blanks ignored
      {"(F10.3)", "          ", 0.0},   // all blank
      {"(F10.3)", "", 0.0},             // beyond the record
      {"(F10.3)", "         .", 0.0},
      {"(F10.0)", "        12", 12.0},
      {"(E12.4)", "  1.2345E+02", 123.45},
      {"(G12.4)", "      5", 0.0005},
      {"(2PF4.1)", "  12", 0.012},  // scale factor divides a field without exponent
      {"(-2PF4.1)", "  12", 120.0},
      {"(2PF6.1)", "  12e1", 12.0},  // but not one with an exponent
      {"(BZ,F4.0)", "1 2 ", 1020.0},
      {"(F12.3)", "     1e-400", 0.0},  // an underflow reads 0
      {"(F5.3)", "0.1234567", 0.123},   // only the field's own columns
      {"(F30.0)", "0.1000000000000000055511151231257827", 0.1},
  };
  for (const RealReadCase& c : cases) {
    double x = -7.0;
    EXPECT_EQ(readRecord(Format(c.format), c.field, x), ReadStatus::ok) << c.format << " '" << c.field << "'";
    EXPECT_EQ(x, c.expected) << c.format << " '" << c.field << "'";
  }
  double x = 1.0;
  ASSERT_EQ(readRecord(Format("(F5.1)"), "   -0", x), ReadStatus::ok);
  EXPECT_TRUE(std::signbit(x));
  ASSERT_EQ(readRecord(Format("(F5.1)"), "    -", x), ReadStatus::ok);
  EXPECT_FALSE(std::signbit(x));
}

// "NaN", "Inf", "Infinity" and numbers beyond the range of the target are read errors, through
// every descriptor that reads a real, unless the format accepts them (the program's own records).
TEST(FortranFormatRead, NonFiniteFieldsAreErrorsUnlessAccepted) {
  const char* words[] = {"NaN", "nan", "Inf", "Infinity", "-infinity", "+INF", "1e999", "-1e999", "1d400"};
  const char* formats[] = {"(F12.3)", "(E12.4)", "(D12.2)", "(G12.5)", "(A12)", "(F12.0)", "(2PF12.3)"};
  for (const char* format : formats) {
    for (const char* word : words) {
      const std::string field = std::string(12 - std::strlen(word), ' ') + word;
      double x = -7.0;
      float y = -7.0f;
      EXPECT_EQ(readRecord(Format(format), field, x), ReadStatus::error) << format << " '" << field << "'";
      EXPECT_EQ(x, -7.0);
      EXPECT_EQ(readRecord(Format(format), field, y), ReadStatus::error) << format << " '" << field << "'";
      ASSERT_EQ(readRecord(Format(format, NonFiniteReads::accept), field, x), ReadStatus::ok)
          << format << field;
      EXPECT_FALSE(std::isfinite(x)) << format << " '" << field << "'";
      EXPECT_EQ(std::isnan(x), std::string_view(word).find_first_of("nN") == 0) << format << field;
    }
  }
  // Digits alone can overflow too; a value that fits a double but not a float is an error for a
  // float target only.
  double x = -7.0;
  float y = -7.0f;
  const std::string digits(400, '9');
  EXPECT_EQ(readRecord(Format("(F400.0)"), digits, x), ReadStatus::error);
  EXPECT_EQ(readRecord(Format("(I400)"), digits, x), ReadStatus::error);  // I into a double
  ASSERT_EQ(readRecord(Format("(I400)", NonFiniteReads::accept), digits, x), ReadStatus::ok);
  EXPECT_EQ(x, std::numeric_limits<double>::infinity());
  ASSERT_EQ(readRecord(Format("(F10.0)"), "     1e300", x), ReadStatus::ok);
  EXPECT_EQ(x, 1e300);
  EXPECT_EQ(readRecord(Format("(F10.0)"), "     1e300", y), ReadStatus::error);
  ASSERT_EQ(readRecord(Format("(F10.0)"), "      1e38", y), ReadStatus::ok);
  EXPECT_EQ(y, 1e38f);
  ASSERT_EQ(readRecord(Format("(F10.0)", NonFiniteReads::accept), "       NaN", x), ReadStatus::ok);
  EXPECT_TRUE(std::isnan(x));
  // A read error stops the record there: the items after it keep their values.
  double a = 1.0;
  double b = 2.0;
  EXPECT_EQ(readRecord(Format("(2F5.1)"), "  Inf  3.0", a, b), ReadStatus::error);
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 2.0);
}

TEST(FortranFormatRead, FieldsThatCannotBeConverted) {
  const std::pair<const char*, const char*> cases[] = {
      {"(I5)", "  abc"},
      {"(I5)", "  1.5"},
      {"(I5)", "    -"},
      {"(I5)", " 1,2 "},
      {"(I25)", "99999999999999999999"},
      {"(F8.2)", "  1.2.3"},
      {"(F8.2)", "   1.5e"},
      {"(F8.2)", "   1.5-"},
      {"(F8.2)", "  12,34"},
      {"(F8.2)", "     abc"},
      {"(F8.0)", "1e10000"},
      {"(L3)", "   "},
      {"(L3)", "  x"},
      {"(A3)", "1.x"},
  };
  for (const auto& [format, field] : cases) {
    double x = -7.0;
    long long n = -7;
    bool b = true;
    const Format f(format);
    ReadStatus s;
    if (format[1] == 'I') {
      s = readRecord(f, field, n);
    } else if (format[1] == 'L') {
      s = readRecord(f, field, b);
    } else {
      s = readRecord(f, field, x);
    }
    EXPECT_EQ(s, ReadStatus::error) << format << " '" << field << "'";
    EXPECT_EQ(x, -7.0);
    EXPECT_EQ(n, -7);
    EXPECT_TRUE(b);
  }
  // The error stops the read: later items keep their values.
  int a = 0, b = 5;
  EXPECT_EQ(readRecord(Format("(2I3)"), "  1abc", a, b), ReadStatus::error);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 5);
}

TEST(FortranFormatRead, IntegerFieldsAndTypeMixes) {
  int n = 0;
  long long big = 0;
  double x = 0.0;
  ASSERT_EQ(readRecord(Format("(I5)"), " 1 2 ", n), ReadStatus::ok);
  EXPECT_EQ(n, 12);
  ASSERT_EQ(readRecord(Format("(I5)"), "  -42", n), ReadStatus::ok);
  EXPECT_EQ(n, -42);
  ASSERT_EQ(readRecord(Format("(I5)"), "     ", n), ReadStatus::ok);
  EXPECT_EQ(n, 0);
  ASSERT_EQ(readRecord(Format("(I20)"), " 9223372036854775807", big), ReadStatus::ok);
  EXPECT_EQ(big, std::numeric_limits<long long>::max());
  EXPECT_EQ(readRecord(Format("(I11)"), " 2147483648", n), ReadStatus::error);  // beyond int
  ASSERT_EQ(readRecord(Format("(I6)"), "  1234", x), ReadStatus::ok);           // I into a double
  EXPECT_EQ(x, 1234.0);
  ASSERT_EQ(readRecord(Format("(F6.1)"), "  79  ", n), ReadStatus::ok);  // F into an int truncates
  EXPECT_EQ(n, 7);
  ASSERT_EQ(readRecord(Format("(F6.1)"), " -7.9 ", n), ReadStatus::ok);
  EXPECT_EQ(n, -7);
  EXPECT_EQ(readRecord(Format("(F6.1)"), "   NaN", n), ReadStatus::error);
  EXPECT_EQ(readRecord(Format("(F12.1)"), "  3e10", n), ReadStatus::error);
  std::string s(3, ' ');
  EXPECT_EQ(readRecord(Format("(I3)"), "123", s), ReadStatus::error);
  bool b = false;
  EXPECT_EQ(readRecord(Format("(F3.0)"), "1.0", b), ReadStatus::error);
  EXPECT_EQ(readRecord(Format("(I0)"), "123", n), ReadStatus::error);  // no width to read
}

TEST(FortranFormatRead, LogicalFields) {
  const Format f("(5L4)");
  bool v[5] = {false, true, false, true, false};
  ASSERT_EQ(readRecord(f, "   T   f.TRU.FAL  tx", v[0], v[1], v[2], v[3], v[4]), ReadStatus::ok);
  EXPECT_TRUE(v[0]);
  EXPECT_FALSE(v[1]);
  EXPECT_TRUE(v[2]);
  EXPECT_FALSE(v[3]);
  EXPECT_TRUE(v[4]);
}

TEST(FortranFormatRead, TextFieldsIntoLongerOrShorterTexts) {
  std::string s5(5, '?'), s3(3, '?'), s8(8, '?'), any;
  ASSERT_EQ(readRecord(Format("(A5)"), "abcdefgh", s5), ReadStatus::ok);
  EXPECT_EQ(s5, "abcde");
  ASSERT_EQ(readRecord(Format("(A5)"), "abcdefgh", s3), ReadStatus::ok);  // w > len: rightmost
  EXPECT_EQ(s3, "cde");
  ASSERT_EQ(readRecord(Format("(A5)"), "abcdefgh", s8), ReadStatus::ok);  // w < len: padded
  EXPECT_EQ(s8, "abcde   ");
  ASSERT_EQ(readRecord(Format("(A)"), "abcdefgh", s3), ReadStatus::ok);  // A takes len columns
  EXPECT_EQ(s3, "abc");
  ASSERT_EQ(readRecord(Format("(A5)"), "ab", s8), ReadStatus::ok);  // short record
  EXPECT_EQ(s8, "ab      ");
  ASSERT_EQ(readRecord(Format("(2X,A)"), "abcdefgh", any), ReadStatus::ok);  // size 0: rest of record
  EXPECT_EQ(any, "cdefgh");
  any.clear();
  ASSERT_EQ(readRecord(Format("(A4)"), "ab", any), ReadStatus::ok);  // size 0: w columns
  EXPECT_EQ(any, "ab  ");
  std::string g(4, ' ');
  ASSERT_EQ(readRecord(Format("(G4.1)"), "wxyz", g), ReadStatus::ok);
  EXPECT_EQ(g, "wxyz");
}

TEST(FortranFormatRead, PositioningInRecords) {
  int a = 0, b = 0, c = 0;
  ASSERT_EQ(readRecord(Format("(T5,I2,TL4,I2,TR1,I1)"), "1234567890", a, b, c), ReadStatus::ok);
  EXPECT_EQ(a, 56);
  EXPECT_EQ(b, 34);
  EXPECT_EQ(c, 6);
  ASSERT_EQ(readRecord(Format("(2X,I2,'skip',I1)"), "1234567890", a, b), ReadStatus::ok);
  EXPECT_EQ(a, 34);
  EXPECT_EQ(b, 9);  // a quoted text skips its length
}

TEST(FortranFormatRead, ListLongerThanFormatKeepsTheRest) {
  int a = -1, b = -1, c = -1;
  EXPECT_EQ(readRecord(Format("(I3)"), " 12 34", a, b, c), ReadStatus::end);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(readRecord(Format("(I3,/,I3)"), " 12 34", a, b), ReadStatus::end);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -1);
  std::vector<double> v(3, -1.0);
  EXPECT_EQ(readRecord(Format("(2F3.0)"), " 1. 2. 3.", v), ReadStatus::end);
  EXPECT_EQ(v, (std::vector<double>{1.0, 2.0, -1.0}));
}

TEST(FortranFormatRead, ArraysAndSpans) {
  std::array<int, 3> k{};
  double x[2] = {};
  ASSERT_EQ(readRecord(Format("(3I2,2F4.1)"), " 1 2 3  15  25", k, std::span<double>(x)), ReadStatus::ok);
  EXPECT_EQ(k, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(x[0], 1.5);
  EXPECT_EQ(x[1], 2.5);
}

TEST(FortranFormatRead, FormatWithoutDataDescriptorIsAnErrorNotALoop) {
  int a = 3;
  EXPECT_EQ(readRecord(Format("(15X)"), "abc", a), ReadStatus::error);
  EXPECT_EQ(readRecord(Format("()"), "abc", a), ReadStatus::error);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(readRecord(Format("(15X)"), "abc"), ReadStatus::ok);  // nothing to transfer
}

// A traced read notes where each field stands, so that a message can name it, and says in words why
// a field cannot be converted.
TEST(FortranFormatRead, TracedReadNotesTheFieldsOfTheItems) {
  const Format f("(2f7.3,1x,a5,1x,a20)");
  double lat = 0, lon = 0, intensity = 0;
  std::string name(20, ' ');
  ReadTrace trace;
  const std::string record = " 42.628 13.290 11.0  Amatrice";
  ASSERT_EQ(readRecordTraced(f, record, trace, lat, lon, intensity, name), ReadStatus::ok);
  EXPECT_EQ(intensity, 11.0);
  EXPECT_EQ(trace.failedItem, -1);
  EXPECT_TRUE(trace.fault.empty());
  ASSERT_EQ(trace.fields.size(), 4u);
  const ReadField* second = trace.field(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->firstColumn, 8);
  EXPECT_EQ(second->width, 7);
  EXPECT_EQ(second->descriptor, 'F');
  EXPECT_EQ(second->decimals, 3);
  EXPECT_EQ(ReadTrace::text(record, *second), " 13.290");
  EXPECT_EQ(trace.field(2)->descriptor, 'A');
  EXPECT_EQ(trace.field(2)->firstColumn, 16);
  EXPECT_EQ(ReadTrace::text(record, *trace.field(3)), "Amatrice            ");  // past the end: blanks
  EXPECT_EQ(trace.field(4), nullptr);
  // A list longer than the format: the items not reached have no field.
  int a = 0, b = 0;
  EXPECT_EQ(readRecordTraced(Format("(I3)"), "  1", trace, a, b), ReadStatus::end);
  EXPECT_EQ(trace.fields.size(), 1u);
}

TEST(FortranFormatRead, TracedReadSaysWhyAFieldCannotBeConverted) {
  struct Case {
    const char* format;
    const char* field;
    bool integerItem;
    const char* reason;
  };
  const Case cases[] = {
      {"(F7.3)", " 4x.628", false, "letters in a number"},
      {"(A5)", "NaN  ", false, "NaN is not a number"},
      {"(F5.1)", " -Inf", false, "an infinity is not a number"},
      {"(A5)", "5+   ", false, "a sign after the digits, with no exponent after it"},
      {"(F7.3)", "42,628 ", false, "a comma in a number (decimals are written with a point)"},
      {"(F7.3)", "4.2.6  ", false, "two decimal points"},
      {"(F7.3)", " 4.2E  ", false, "an exponent letter without digits"},
      {"(F7.3)", "*******", false, "asterisks, which stand for a value too wide for its field"},
      {"(I5)", " 42.6", true, "a decimal point in a whole number"},
      {"(I5)", "    -", true, "a sign without digits"},
      {"(I5)", " 1-2 ", true, "a sign inside the number"},
      {"(I12)", " 99999999999", true, "a number beyond the range of the whole numbers the program holds"},
      {"(F5.0)", "1E999", false, "a number beyond the range of the program's numbers"},
      {"(L1)", "5", false, "the descriptor L cannot read a number"},
  };
  for (const Case& c : cases) {
    ReadTrace trace;
    double x = 7.0;
    int n = 7;
    const ReadStatus status = c.integerItem ? readRecordTraced(Format(c.format), c.field, trace, n)
                                            : readRecordTraced(Format(c.format), c.field, trace, x);
    EXPECT_EQ(status, ReadStatus::error) << c.field;
    EXPECT_EQ(trace.fault, c.reason) << c.field;
    EXPECT_EQ(trace.failedItem, 0) << c.field;
    ASSERT_EQ(trace.fields.size(), 1u) << c.field;
    EXPECT_EQ(ReadTrace::text(c.field, trace.fields[0]), c.field);
  }
  // A format that runs out of data descriptors fails at the item it cannot read.
  ReadTrace trace;
  int a = 0, b = 0;
  EXPECT_EQ(readRecordTraced(Format("(I3,(1X))"), "  1  2", trace, a, b), ReadStatus::error);
  EXPECT_EQ(trace.failedItem, 1);
  EXPECT_EQ(trace.fault, "the format has no data edit descriptor left for it");
}

// A traced read with items of `kinds` ('i' a whole number, 'r' a real, 't' a text of 20 characters),
// under `rules`.
ReadStatus tracedRead(std::string_view format, std::string_view record, std::string_view kinds,
                      ReadTrace& trace, const FieldRules& rules = {}) {
  test::TracedItems items(kinds);
  return items.read(Format(format), record, trace, rules);
}

// A record made of texts placed at their first columns.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> parts) {
  std::string record;
  for (const auto& [column, text] : parts) {
    const auto at = static_cast<std::size_t>(column - 1);
    if (record.size() < at + text.size()) record.resize(at + text.size(), ' ');
    record.replace(at, text.size(), text);
  }
  return record;
}

constexpr std::string_view kDefaultHeader = "(i5,5i2,15x,a20,1x,f5.1,1x,i5)";
constexpr std::string_view kDefaultPoint = "(2f7.3,1x,a5,1x,a20)";

// A value in its field: each case is read as written, or refused at its field with why.
TEST(FortranFormatRead, TracedReadTakesAValueInItsFieldOrRefusesIt) {
  struct Case {
    std::string_view format;
    std::string record;
    std::string_view kinds;
    int failedItem;          // -1: read as written
    std::string_view fault;  // a part of the reason
    std::string_view wider;  // the value as written, when the reason gives it
  };
  const std::string header =
      placed({{1, " 20161030 64017"}, {31, "Valnerina"}, {52, "  6.6"}, {58, "   20"}});
  const Case cases[] = {
      // Read as written: decimal seconds, date and time separators, T positioning, implied decimals,
      // packed fields, BZ, exponents with their letter, a note after a blank, text after the format.
      {kDefaultHeader, placed({{1, " 20161030 64017.4"}, {31, "Valnerina"}, {52, "  6.6"}, {58, "   20"}}),
       "iiiiiitri", -1, "", ""},
      {kDefaultHeader, header, "iiiiiitri", -1, "", ""},
      {"(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)",
       "2016.10.30 06:40:17 Valnerina             6.6   20", "iiiiiitri", -1, "", ""},
      {"(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2)", "2016-10-30 06.40.17", "iiiiii", -1, "", ""},
      {"(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2)", "2016/10/30 06:40:17.25", "iiiiii", -1, "", ""},
      {"(t7,i4,t4,i2,t1,i2,t12,i2,1x,i2,1x,i2)", "30.10.2016 06:40:17", "iiiiii", -1, "", ""},
      {std::string_view(kDefaultPoint), "  42703  13265 10.0  Illica", "rrrt", -1, "", ""},
      {kDefaultPoint, " 42.628113.290 8.0   Name", "rrrt", -1, "", ""},
      {kDefaultPoint, "-42.628-122.60 11.0  Name", "rrrt", -1, "", ""},
      {"(f7.3,f8.3,1x,a5,1x,a20)", " 43.120-113.080 7.5   Beta", "rrrt", -1, "", ""},
      {"(F5.1,1X,F5.1)", "  6.5x  7.0", "rr", -1, "", ""},
      {"(F5.1,1X,F5.1)", "  6. 5  7.0", "rr", -1, "", ""},
      {"(F8.0,F8.0,F8.0)", "1.5E+01 +.5       5.", "rrr", -1, "", ""},
      {"(BZ,I5)", "  1 1", "i", -1, "", ""},
      {"(2f7.3,1x,a3)", " 42.628 13.290 10 a note", "rrr", -1, "", ""},
      // Refused: a value that begins before its field, in a column the format skips.
      {"(f7.3,1x,f8.3,1x,a5,1x,a20)", " 42.751-131.612  11.0  Pescara", "rrrt", 1,
       "the value begins before its field, in column 8, which the format skips", "-131.612"},
      {"(1x,f6.3,1x,f7.3)", "-42.751 13.612", "rr", 0, "begins before its field, in column 1", "-42.751"},
      {kDefaultHeader, placed({{1, " 20161030 64017"}, {31, "Valnerina"}, {51, "6.3"}, {58, "   20"}}),
       "iiiiiitri", 7, "begins before its field, in column 51", "6.3"},
      {kDefaultHeader, placed({{1, " 20161030 64017"}, {31, "Valnerina"}, {52, " 6.6"}, {57, "15"}}),
       "iiiiiitri", 8, "begins before its field, in column 57", "15"},
      // A value that goes on past its field, the last one of the format included.
      {kDefaultPoint, " 37.682-122.602  9.5", "rrrt", 1,
       "the value goes on into column 15, which the format skips", "-122.602"},
      {kDefaultPoint, " 37.682 13.602    9.5 Name", "rrrt", 2, "goes on into column 21", "9.5"},
      {"(2f7.3,1x,a3)", " 42.628 13.290 10.5", "rrr", 2,
       "goes on into column 19, which no field of the format reads", "10.5"},
      {"(2f7.3,1x,f3.1)", " 42.628 13.290 10.5", "rrr", 2, "goes on into column 19", "10.5"},
      {"(t22,f7.3,t30,f7.3,t38,a3,t1,a20)",
       placed({{1, "Illica"}, {22, " 42.628"}, {30, " 13.290"}, {38, "10.5"}}), "rrrt", 2,
       "goes on into column 41", "10.5"},
      {"(i5,5i2,15x,a20,t58,f3.1,t52,i5)",
       placed({{1, " 20161030 64017"}, {31, "Valnerina"}, {52, "   20"}, {58, "6.65"}}), "iiiiiitri", 7,
       "goes on into column 61", "6.65"},
      {"(I5)", "  12345", "i", 0, "goes on into column 6", "12345"},
      {"(I2,T10,I2)", "1234567 9 11", "ii", 0, "goes on into column 3, which the format skips", "1234567"},
      {"(F5.1,'ab',F5.1)", "  6.55  7.0", "rr", 0, "goes on into column 6, which the format skips", "6.55"},
      {"(F5.1,3X,F5.1)", "  6.5E-1   7.0", "rr", 0, "goes on into column 6", "6.5E-1"},
      // What a number field holds: a blank or a TAB inside, a lone sign, a range.
      {kDefaultPoint, " 42.70312 13.265 10.0", "rrrt", 1, "a blank between two of its characters",
       "42.70312"},
      {"(I5)", "  1 1", "i", 0, "(reading \"11\")", ""},
      {"(BZ,f8.3)", " 42.7\t1", "r", 0, "a TAB between two of its characters", ""},
      {"(f8.3)", " 42.7\t1", "r", 0, "a TAB between two of its characters", ""},
      {kDefaultPoint, "      - 13.265 7.0", "rrrt", 0, "a sign or a point without digits", ""},
      {kDefaultPoint, " 42.628 13.265 6-7", "rrrt", 2, "a sign between its digits", ""},
      {"(F10.0)", "     5.5-1", "r", 0, "a sign between its digits", ""},
      {"(F7.0)", "6.5-7.5", "r", 0, "a sign between its digits", ""},
      {"(F5.1)", "   E4", "r", 0, "an exponent without digits before it", ""},
      {"(F5.1)", "  4E4", "r", -1, "", ""},
      {"(F10.0)", "    .-8520", "r", 0, "an exponent without digits before it", ""},
      {"(F10.0)", "    +-8520", "r", 0, "an exponent without digits before it", ""},
      // A sign alone at the end of a text, before the number that it begins.
      {"(A8,F4.1)", "Norcia -6.5", "tr", 1, "a value written across the border of its field", "-6.5"},
      {"(A8,F4.1)", "Norcia  6.5", "tr", -1, "", ""},
      {"(A8,F4.1)", "Norcia- 6.5", "tr", -1, "", ""},
      // The fields after the item that cannot be converted, or after the last item, hold what their
      // items or descriptors make them: a number field packed full against an earlier one.
      {"(F5.1,T9,I3,T6,F3.1)", "  6.57.5 6-7", "rir", 1, "a sign inside the number", ""},
      {"(F5.1,T9,I3,T6,F3.1)", "  6.57.5 67", "rir", -1, "", ""},
      {"(F5.1,T9,I3,A,TL26,F3.1)", "  6.57.5 6-7Valnerina", "ritr", 1, "a sign inside the number", ""},
      {"(F5.1,T9,I3,A,TL26,F3.1)", "  6.57.5 67Valnerina", "ritr", -1, "", ""},
      {"(F5.1,F3.1)", "  6.57.5", "r", -1, "", ""},
      {"(T13,F4.4,T2,D11.4)", "           .981", "r", 0, "a value written across the border of its field",
       ""},
      {"(T13,F4.4,T2,D11.4)", "            .981", "r", -1, "", ""},
      // A field that cannot be converted while a value before it touches a text field that the read
      // has not reached (the fields of the format after the failed one, where the format puts them).
      {"(a6,t22,a20t2,20a01)", placed({{2, "x"}, {21, "55"}}), "tri", 1,
       "a value written across the border of its field", ""},
      {"(a6,t22,a20t2,20a01)", placed({{2, "x"}, {22, "5"}}), "tri", 2, "letters in a number", ""},
      // Two values side by side: each field is read by itself, so two values that meet at a border
      // are two values when each field's text is a whole value of its kind.
      {kDefaultPoint, " 42.08413.55    10.0 Celano", "rrrt", -1, "", ""},
      {"(2f8.3,1x,a5,1x,a20)", "  42.628-13.290  11.0  Amatrice", "rrrt", -1, "", ""},
      {"(f7.3,f8.3,1x,a5,1x,a20)", " 38.440-122.71    9.0 Santa Rosa", "rrrt", -1, "", ""},
      {kDefaultPoint, " 89.500-68.84  7.0   Name", "rrrt", -1, "", ""},
      {kDefaultPoint, "  -7520-0.988  7.0   Name", "rrrt", -1, "", ""},
      {"(F5.1,I3)", "  6.512 ", "ri", -1, "", ""},
      {"(F3.0,I2)", "42.15", "ri", -1, "", ""},
      {"(I1,F2.1,I3)", "7.5712", "rri", -1, "", ""},
      {"(F5.1,F2.1)", "  6.5.5", "rr", -1, "", ""},
      // ... and one value written across the border where a field's text is not a whole value
      // without the other's characters: a point whose decimals stand in the next field, an exponent
      // letter cut from its digits, a sign left at the end of a field (the next value's own sign,
      // named at the next field).
      {"(F7.3,F7.3)", "    42.5", "rr", 1, "a value written across the border of its field", "42.5"},
      // ... whichever side of the border the point stands, and whatever the kinds of the fields,
      // unless the point's field is full.
      {"(F7.3,F7.3)", "     42.5      11.0", "rr", 1, "a value written across the border of its field",
       "42.5"},
      {"(F7.3,F7.3,F5.1)", " 42.628     13.5", "rrr", 2, "a value written across the border of its field",
       "13.5"},
      {"(F7.1,I3)", "    04.712", "ri", 1, "a value written across the border of its field", "04.712"},
      {"(F7.3,F7.3)", "-42.628.5", "rr", 1, "a value written across the border of its field", "-42.628.5"},
      {"(F5.1,F5.1)", "  6.5.5   ", "rr", 1, "a value written across the border of its field", "6.5.5"},
      {"(F5.1,F5.1)", " 1.5E+03", "rr", 0, "a value written across the border of its field", "1.5E+03"},
      {"(F6.1,F6.1)", " 42.6-13", "rr", 1,
       "the value begins before its field, its sign in column 6, the last of the field before it", "-13"},
      {"(F6.1,F6.1)", " 42.6 -13", "rr", -1, "", ""},
      {"(T8,F7.3,T1,F7.3)", "  42.6-13.290", "rr", 0, "its sign in column 7", "-13.290"},
      {"(I3,F5.1)", " 5-6.5", "ir", 1, "its sign in column 3", "-6.5"},
      {"(F5.1,F5.1)", "  6.5E3", "rr", 1, "an exponent without digits before it", ""},
      // A sign or a point between the whole numbers of a date is a separator, after a blank too,
      // in the field before it or in the columns the format skips; a sign before a whole number that
      // follows no number, or a note, begins it, and so does one before a number with decimals.
      {"(i4,1x,i2,1x,i2)", "1231-1 -14", "iii", -1, "", ""},
      {"(i4,1x,i2,1x,i2)", "1231.1 .14", "iii", -1, "", ""},
      {"(i4,2x,i2)", "2016 -10", "ii", -1, "", ""},
      {"(i4,2x,i2,2x,i2)", "1456 -03 -12", "iii", -1, "", ""},
      {"(i4,2x,i2,2x,i2)", "1456 +03 +12", "iii", -1, "", ""},
      {"(i4,2x,i2,2x,i2)", "1456 - 3 -12", "iii", -1, "", ""},
      {"(i4,2x,i2,2x,i2)", "1456 .03 .12", "iii", -1, "", ""},
      {"(i4,3x,i2)", "1456  -10", "ii", -1, "", ""},
      {"(i4,2x,i2)", "     -10", "ii", 1, "begins before its field, in column 6", "-10"},
      {"(i4,3x,i2)", "2016x -10", "ii", 1, "begins before its field, in column 7", "-10"},
      {"(i4,2x,f4.1)", "1456 -6.5", "ir", 1, "begins before its field, in column 6", "-6.5"},
      {"(i3,1x,i3)", "   -5", "ii", 1, "begins before its field, in column 4", "-5"},
      // ... and the same sign on each side of a part left empty (the month unknown) separates it
      // from its neighbours; a sign after an empty part with no such sign before it, or another
      // one, begins the number after it, and so does a sign before a number with decimals.
      {"(i4,1x,i2,1x,i2)", "1456-  -12", "iii", -1, "", ""},
      {"(i4,1x,i2,1x,i2)", "1456+  +12", "iii", -1, "", ""},
      {"(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2)", "2016-10-30 06-  -17", "iiiiii", -1, "", ""},
      {"(i4,1x,i2,1x,i2,1x,i2)", "2016-  -  -06", "iiii", -1, "", ""},
      {"(i4,1x,i2,1x,i2)", "1456-  - 7", "iii", -1, "", ""},
      {"(i4,2x,i2,2x,i2)", "1456 -   -12", "iii", -1, "", ""},
      {"(i4,2x,i2,2x,i2)", "1456 +   -12", "iii", 2, "begins before its field, in column 10", "-12"},
      {"(i4,1x,i2,1x,i2)", "1456.  .12", "iii", -1, "", ""},
      {"(i4,1x,i2,1x,i2)", "1456   -12", "iii", 2, "begins before its field, in column 8", "-12"},
      {"(i4,1x,i2,1x,i2)", "1456.  -12", "iii", 2, "begins before its field, in column 8", "-12"},
      {"(i4,1x,i2,1x,i2)", "1456+  -12", "iii", 2, "begins before its field, in column 8", "-12"},
      {"(i4,1x,i2,1x,f4.1)", "1456-  -6.5", "iir", 2, "begins before its field, in column 8", "-6.5"},
      // A number field left blank while a value stands in the skipped columns that touch it.
      {kDefaultPoint, placed({{1, " 43.120 13.080"}, {21, "7"}, {22, "Beta"}}), "rrrt", 2,
       "the field is blank, and the value \"7\" stands beside it, in column 21, which the format skips", ""},
      {"(i4,1x,i2,1x,i2,2x,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)",
       "2016 10 30 6   40 17 Valnerina             6.6    2", "iiiiiitri", 3,
       "the field is blank, and the value \"6\" stands beside it, in column 12", ""},
      {kDefaultHeader,
       placed({{1, " 20161030 640"}, {16, "17"}, {31, "Valnerina"}, {52, "  6.6"}, {58, "   20"}}),
       "iiiiiitri", 5, "the value \"17\" stands beside it, in columns 16-17, which the format skips", ""},
      {kDefaultHeader, placed({{1, " 20161030 64017"}, {31, "Valnerina"}, {52, "  6.6"}, {63, "1"}}),
       "iiiiiitri", 8, "the value \"1\" stands beside it, in column 63, which no field of the format reads",
       ""},
      // ... and a note beside an empty field, set off from it by a blank, or a word that no number
      // field reads.
      {kDefaultHeader,
       placed({{1, " 20161030 640"}, {17, "12"}, {31, "Valnerina"}, {52, "  6.6"}, {58, "   20"}}),
       "iiiiiitri", -1, "", ""},
      {kDefaultHeader,
       placed({{1, " 20161030 640"}, {16, "#3"}, {31, "Valnerina"}, {52, "  6.6"}, {58, "   20"}}),
       "iiiiiitri", -1, "", ""},
      {kDefaultPoint, placed({{1, " 43.120 13.080"}, {21, "-"}, {22, "Beta"}}), "rrrt", -1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " \"" + c.record + "\"");
    ReadTrace trace;
    const ReadStatus status = tracedRead(c.format, c.record, c.kinds, trace);
    if (c.failedItem < 0) {
      EXPECT_NE(status, ReadStatus::error) << trace.fault;
      EXPECT_EQ(trace.failedItem, -1);
      continue;
    }
    EXPECT_EQ(status, ReadStatus::error);
    EXPECT_EQ(trace.failedItem, c.failedItem);
    EXPECT_NE(trace.fault.find(c.fault), std::string::npos) << trace.fault;
    if (!c.wider.empty()) {
      EXPECT_EQ(trace.widerText, c.wider);
    }
  }
  // A read without trace converts them as formatted input does.
  double lat = 0, lon = 0;
  EXPECT_EQ(readRecord(Format("(2f7.3)"), " 37.682-122.602", lat, lon), ReadStatus::ok);
  EXPECT_EQ(lon, -122.6);
  int n = 0;
  EXPECT_EQ(readRecord(Format("(I5)"), "  1 1", n), ReadStatus::ok);
  EXPECT_EQ(n, 11);
}

// The card rules: the value of a card stands in its fields, from the column after its keyword, and
// after them stands a note or nothing.
TEST(FortranFormatRead, CardRulesKeepEachValueInItsFields) {
  struct Case {
    std::string_view layout;  // from column 11
    std::string_view line;
    std::string_view kinds;
    std::string_view reason;  // empty: taken
    int keywordLength = 6;
  };
  const Case cases[] = {
      {"(F5.0)", "THRMAG    6.5", "r", ""},
      {"(F5.0)", "THRMAG   6.5", "r",
       "the value \"6.5\" (columns 10-12) begins in column 10, before its field (columns 11-15)"},
      {"(I5)", "OUTPUT   2", "i",
       "the text \"2\" (column 10) stands where the card reads nothing: its fields are columns 11-15"},
      {"(F5.0)", "THRMAG    5\t5", "r",
       "the value \"5\t5\" (columns 11-13) has a TAB between two of its characters"},
      {"(F5.0)", "THRMAG    6-7", "r", "the value \"6-7\" (columns 11-13) has a sign between its digits"},
      {"(F5.0)", "THRMAG    5.5-1", "r", "the value \"5.5-1\" (columns 11-15) has a sign between its digits"},
      {"(2F10.3)", "M-I0COEF  -0.46000-0.930000", "rr",
       "the value \"-0.46000-0\" (columns 11-20) has a sign between its digits", 8},
      {"(2F10.3)", "M-I0COEF  -0.4600000.93000000", "rr", "", 8},
      {"(I5,4X,A1)", "COMPCATT      5    S", "it", "", 8},
      {"(I5,4X,A1)", "COMPCATT      5   S", "it",
       "the text \"S\" (column 19) stands where the card reads nothing: its fields are columns 11-15 and 20",
       8},
      {"(I5,4X,A1)", "COMPCATT      5     S", "it",
       "the letter \"S\" (column 21) stands beside its column: the card reads it in column 20", 8},
      {"(I5)", "OUTPUT    1     the level of the listings", "i", ""},
      {"(F5.0)", "THRMAG     5.8     9", "r",
       "the number \"9\" (column 20) stands beyond the columns 11-15 that are read"},
      {"(F5.0)", "THRMAG       4.55", "r",
       "the value \"4.55\" (columns 14-17) runs on beyond the columns 11-15"},
      {"(I5)", "OUTPUT    1 1", "i",
       "the value \"1 1\" (columns 11-13) has a blank between two of its characters"},
      {"(2X,2I5)", "FSELECTIONF  1    1", "ii", "", 11},
      {"(7I5,3F10.0)", "ATTLOC        1    1    1    1    1    1    1      note", "iiiiiiirrr",
       "the value \"note\" (columns 52-55): letters in a number"},
      // A letter of the last field read in its column alone: a note after a blank, no letter after it.
      {"(A1)", "TEMPREAD  t  the option", "t", "", 8},
      {"(A1)", "TEMPREAD  tt", "t",
       "the value \"tt\" (columns 11-12) runs on beyond the column 11 that is read", 8},
      {"(4X,A1)", "PARREGR   E", "t",
       "the text \"E\" (column 11) stands where the card reads nothing: its field is column 15", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    FieldRules rules;
    rules.skipped = FieldRules::Skipped::blank;
    rules.after = FieldRules::After::card;
    rules.firstColumn = std::min(c.keywordLength + 1, 10);
    if (c.keywordLength >= 10) rules.firstColumn = c.keywordLength + 1;
    ReadTrace trace;
    const ReadStatus status =
        tracedRead("(10X," + std::string(c.layout) + ")", c.line, c.kinds, trace, rules);
    if (c.reason.empty()) {
      EXPECT_NE(status, ReadStatus::error) << trace.fault;
      continue;
    }
    EXPECT_EQ(status, ReadStatus::error);
    EXPECT_NE(cardValueReason(c.line, trace).find(c.reason), std::string::npos)
        << cardValueReason(c.line, trace);
  }
}

class Lines : public RecordSource {
 public:
  explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool next(std::string& line) override {
    if (at_ >= lines_.size()) return false;
    line = lines_[at_++];
    return true;
  }
  std::size_t taken() const { return at_; }

 private:
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
};

TEST(FortranFormatRead, RecordSourceTakesARecordPerSlashAndReversion) {
  Lines src({"  1  2", "  3", "  4  5", "  6"});
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  ASSERT_EQ(readRecords(Format("(2I3,/,I3)"), src, a, b, c), ReadStatus::ok);
  EXPECT_EQ(a + b * 10 + c * 100, 321);
  EXPECT_EQ(src.taken(), 2u);
  // reversion: "(I3)" reads one item per record
  ASSERT_EQ(readRecords(Format("(I3)"), src, d, e), ReadStatus::ok);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(e, 6);
  int f = 9;
  EXPECT_EQ(readRecords(Format("(I3)"), src, f), ReadStatus::end);
  EXPECT_EQ(f, 9);
  Lines shortSrc({"  7"});
  EXPECT_EQ(readRecords(Format("(I3,/,I3)"), shortSrc, a, b), ReadStatus::end);
  EXPECT_EQ(a, 7);
}

// ---------------------------------------------------------------------------------------------
// Items gathered at run time, and single values edited by pieces.

TEST(FortranFormatItemLists, RunTimeItemsWriteAndReadAsAnItemPerArgument) {
  const Format f("(I3,1X,A4,2F6.2,/,(10L2))");
  std::vector<bool> switches = {true, false, true};
  const std::string name = "Assi";
  OutputItems out;
  out.add(7).add(name).add(1.25).add(-3.5);
  for (const bool on : switches) out.add(on);
  EXPECT_EQ(out.write(f), writeRecords(f, 7, name, 1.25, -3.5, true, false, true));
  EXPECT_EQ(out.write(f), (std::vector<std::string>{"  7 Assi  1.25 -3.50", " T F T"}));
  EXPECT_EQ(OutputItems().write(f), writeRecords(f));

  const Format flags("(100L2)");
  std::array<bool, 3> back{};
  InputItems in;
  for (bool& on : back) in.add(on);
  EXPECT_EQ(in.read(flags, " T F T"), ReadStatus::ok);
  EXPECT_EQ(back, (std::array<bool, 3>{true, false, true}));
  // A field that cannot be read stops the read there: the targets after it keep their values.
  EXPECT_EQ(in.read(flags, " F x F"), ReadStatus::error);
  EXPECT_EQ(back, (std::array<bool, 3>{false, false, true}));
}

TEST(FortranFormatItemLists, SingleValuesAppendAsTheirFieldWritesThem) {
  struct Case {
    long long integer;
    int w, m;
  };
  for (const Case& c : {Case{7, 3, 3}, Case{-42, 5, -1}, Case{12345, 4, -1}, Case{0, 4, 0}, Case{5, 0, -1}}) {
    std::string text = "x";
    editInteger(text, c.integer, c.w, c.m);
    const std::string field = c.m < 0 ? "(I" + std::to_string(c.w) + ")"
                                      : "(I" + std::to_string(c.w) + "." + std::to_string(c.m) + ")";
    EXPECT_EQ(text, "x" + writeText(Format(field), c.integer)) << field;
  }
  struct RealCase {
    double value;
    int w, d;
  };
  for (const RealCase& c : {RealCase{2.768, 8, 3}, RealCase{-0.001, 6, 2}, RealCase{0.5, 4, 2},
                            RealCase{1e6, 5, 1}, RealCase{kNotANumber, 5, 1}, RealCase{-kInfinity, 9, 2}}) {
    std::string text = "x";
    editFixed(text, c.value, c.w, c.d);
    const std::string field = "(F" + std::to_string(c.w) + "." + std::to_string(c.d) + ")";
    EXPECT_EQ(text, "x" + writeText(Format(field), c.value)) << field << " " << c.value;
  }
}

// ---------------------------------------------------------------------------------------------
// Round trip: write with a format, read back with the same format.

TEST(FortranFormatRoundTrip, WriteThenReadGivesTheSameValues) {
  const Format f("(I5,5I2,1X,A20,F7.3,1X,E12.5,1X,L1,1X,D12.4,G12.5)");
  const int year = -1234, parts[5] = {1, 2, 3, 45, 59};
  const std::string place = "Somewhere near here";
  const double lat = -42.125, small = 1.2345e-7, big = 9.876e12, mid = 123.45;
  const std::string rec = writeText(f, year, std::span<const int>(parts), place, lat, small, true, big, mid);
  int ryear = 0;
  std::array<int, 5> rparts{};
  std::string rplace(20, ' ');
  double rlat = 0, rsmall = 0, rbig = 0, rmid = 0;
  bool flag = false;
  ASSERT_EQ(readRecord(f, rec, ryear, rparts, rplace, rlat, rsmall, flag, rbig, rmid), ReadStatus::ok) << rec;
  EXPECT_EQ(ryear, year);
  EXPECT_EQ(rparts, (std::array<int, 5>{1, 2, 3, 45, 59}));
  EXPECT_EQ(rplace, " " + place);
  EXPECT_EQ(rlat, lat);
  EXPECT_EQ(rsmall, small);
  EXPECT_EQ(rbig, big);
  EXPECT_EQ(rmid, mid);
  EXPECT_TRUE(flag);
}

TEST(FortranFormatRoundTrip, TableOfValues) {
  const char* formats[] = {"(F12.4)", "(E14.6)", "(D14.6)", "(G14.6)", "(1PE14.6)", "(2PE14.6)"};
  const double values[] = {0.0, 1.0, -1.0, 0.5, 1234.56, -0.0123, 7.5, 1e-3};
  for (const char* text : formats) {
    const Format f(text);
    for (double v : values) {
      double back = 99.0;
      ASSERT_EQ(readRecord(f, writeText(f, v), back), ReadStatus::ok);
      EXPECT_EQ(back, v) << text << " " << writeText(f, v);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Robustness: a format card is outside input. Random texts either parse or throw FormatError, and
// a parsed format reads and writes without crashing or looping.

TEST(FortranFormatRobustness, RandomFormatTexts) {
  const std::string alphabet = "()(),,,'\"/:0123456789999 .-+IFEDGALXTPHBNZSifedgalxtp";
  std::uint64_t seed = 12345;
  auto next = [&seed](std::uint64_t n) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>((seed >> 33) % n);
  };
  int parsed = 0;
  for (int k = 0; k < 20000; ++k) {
    std::string text = "(";
    const std::size_t len = next(24);
    for (std::size_t i = 0; i < len; ++i) text += alphabet[next(alphabet.size())];
    if (next(2) == 0) text += ")";
    try {
      const Format f(text);
      ++parsed;
      int a = 0;
      double x = 0.0;
      std::string s(4, ' ');
      bool b = false;
      std::vector<double> v(5, 0.0);
      (void)readRecord(f, "  12 3.5e1 abc T 1 2 3 4 5 6 7 8 9", a, x, s, b, v);
      try {
        (void)writeRecords(f, 1, 2.5, "abc", std::vector<double>{1.0, -2.0, 3.0});
      } catch (const FormatError&) {
        // descriptor and item kinds that cannot go together, or no data descriptor
      }
      try {
        (void)writeRecords(f, 7.25, -1.5e300, std::numeric_limits<double>::quiet_NaN());
      } catch (const FormatError&) {
      }
    } catch (const FormatError&) {
    }
  }
  EXPECT_GT(parsed, 100);  // the generator does produce usable formats
}

TEST(FortranFormatRobustness, WidestFieldsStayWithinBuffers) {
  const double big = std::numeric_limits<double>::max();
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(writeText(Format("(F0.4096)"), big).size(), 309u + 1u + 4096u);
  EXPECT_EQ(writeText(Format("(100P,F0.4096)"), big).size(), 409u + 1u + 4096u);
  EXPECT_EQ(writeText(Format("(-100P,F0.4096)"), tiny).size(), 1u + 4096u);
  EXPECT_EQ(writeText(Format("(E4096.4090E4)"), tiny).size(), 4096u);
  EXPECT_EQ(writeText(Format("(G4096.4090)"), big).size(), 4096u);
  EXPECT_EQ(writeText(Format("(F4096.4094)"), -big), std::string(4096, '*'));
  EXPECT_EQ(writeText(Format("(I4096.4096)"), -1), std::string(4096, '*'));
  const std::string digits(5000, '7');
  double x = 0.0;
  EXPECT_EQ(readRecord(Format("(F4096.0)"), digits, x), ReadStatus::error);  // beyond a double
  ASSERT_EQ(readRecord(Format("(F4096.0)", NonFiniteReads::accept), digits, x), ReadStatus::ok);
  EXPECT_EQ(x, std::numeric_limits<double>::infinity());
  ASSERT_EQ(readRecord(Format("(F4096.4096)"), digits, x), ReadStatus::ok);
  EXPECT_NEAR(x, 0.7777777777777778, 1e-15);
  std::string text(5000, ' ');
  ASSERT_EQ(readRecord(Format("(A)"), digits, text), ReadStatus::ok);
  EXPECT_EQ(text, digits);
}

}  // namespace
}  // namespace quelt
