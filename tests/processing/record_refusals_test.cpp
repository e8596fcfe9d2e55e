// The words of a refusal of the input file that say what to write, tied to the reader that refuses:
// followed, they read the record as meant.
#include "processing/record_refusals.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/fortran_format.h"

namespace quelt {
namespace {

constexpr std::array<std::string_view, 3> kDateItems = {"year", "month", "day"};
constexpr std::array<std::size_t, 2> kDateNeverNegative = {1, 2};

struct DateRead {
  int year = 0;
  int month = -1;
  int day = -1;
  ReadStatus status = ReadStatus::ok;
  ReadTrace trace;
};

DateRead readDate(const Format& format, std::string_view record) {
  DateRead d;
  d.status = readRecordTraced(format, record, d.trace, d.year, d.month, d.day);
  return d;
}

RecordKind dateKind(const Format& format) {
  return {kDateItems,
          "FORMATE",
          0,
          kDateNeverNegative,
          kDateNeverNegative,
          &format,
          [](const Format& with, std::string_view text, ReadTrace& trace) {
            int year = 0;
            int month = 0;
            int day = 0;
            return readRecordTraced(with, text, trace, year, month, day);
          },
          -1,
          {},
          {},
          true,
          "headers"};
}

// The column that the words name for the same sign before an empty part; 0 when they name none.
int separatorColumnNamed(const std::string& words) {
  const std::size_t end = words.find(") as after it, a separator");
  if (end == std::string::npos) return 0;
  const std::size_t begin = words.rfind("(column ", end);
  return std::stoi(words.substr(begin + 8, end - begin - 8));
}

// A date whose month is left empty and whose day has a minus sign before it, in the columns that the
// format skips: the reader takes the sign as a separator only when the same sign stands before the
// empty month, and the words of its refusal say so. Every record of the year 1783 and the day "-12"
// right before its field, with each column between them blank, a minus, a plus or a point: where
// the reader refuses the sign as the beginning of the day, the words name the column before the
// empty month, and the record with the sign written there too reads month 0 and day 12.
TEST(RecordRefusals, TheDateSeparatorHintIsWhatTheReaderTakes) {
  constexpr std::array<char, 4> kFillings = {' ', '-', '+', '.'};
  for (const char* text : {"(i4,1x,i2,1x,i2)", "(i4,2x,i2,2x,i2)", "(i4,1x,i2,3x,i2)", "(i4,i2,1x,i2)"}) {
    const Format format(text);
    const RecordKind kind = dateKind(format);
    const DateRead blank = readDate(format, std::string(20, ' '));
    const int monthFirst = blank.trace.fields[1].firstColumn;
    const int dayFirst = blank.trace.fields[2].firstColumn;
    int refused = 0;
    int named = 0;
    // The columns between the year and the sign, skipped or the month's, each filled in turn.
    const int between = dayFirst - 1 - 5;
    int combinations = 1;
    for (int k = 0; k < between; ++k) combinations *= static_cast<int>(kFillings.size());
    for (int n = 0; n < combinations; ++n) {
      std::string record = "1783";
      for (int k = 0, m = n; k < between; ++k, m /= static_cast<int>(kFillings.size()))
        record += kFillings[static_cast<std::size_t>(m) % kFillings.size()];
      record += "-12";
      // The month empty and nothing between it and the sign.
      const auto monthEnd = static_cast<std::size_t>(monthFirst + 1);
      const bool monthEmpty =
          record.substr(static_cast<std::size_t>(monthFirst - 1), 2) == "  " &&
          record.substr(monthEnd, static_cast<std::size_t>(dayFirst - 2) - monthEnd).find_first_not_of(' ') ==
              std::string::npos;
      const DateRead asWritten = readDate(format, record);
      if (asWritten.status != ReadStatus::error || !asWritten.trace.value ||
          asWritten.trace.value->kind != ValueFault::Kind::beginsBefore || asWritten.trace.failedItem != 2)
        continue;
      ++refused;
      const std::string words = conversionFault(kind, asWritten.trace, record);
      SCOPED_TRACE(std::string(text) + " \"" + record + "\": " + words);
      EXPECT_NE(
          words.find("the day is never below 0: leave column " + std::to_string(dayFirst - 1) + " blank"),
          std::string::npos);
      const int column = separatorColumnNamed(words);
      if (!monthEmpty || monthFirst == 5) {
        EXPECT_EQ(column,
                  0);  // no empty month before the sign, or none with a column before it that no field reads
        continue;
      }
      ASSERT_EQ(column, monthFirst - 1);
      ++named;
      std::string followed = record;
      followed[static_cast<std::size_t>(column - 1)] = '-';
      const DateRead mended = readDate(format, followed);
      EXPECT_NE(mended.status, ReadStatus::error) << followed;
      EXPECT_EQ(mended.month, 0) << followed;
      EXPECT_EQ(mended.day, 12) << followed;
      // Left blank, as the words say first, the sign's column gives the day too.
      std::string blankColumn = record;
      blankColumn[static_cast<std::size_t>(dayFirst - 2)] = ' ';
      const DateRead left = readDate(format, blankColumn);
      EXPECT_NE(left.status, ReadStatus::error) << blankColumn;
      EXPECT_EQ(left.day, 12) << blankColumn;
    }
    SCOPED_TRACE(text);
    EXPECT_GT(refused, 0);
    if (monthFirst > 5) {
      EXPECT_GT(named, 0);
    }
  }
}

constexpr std::array<std::string_view, 4> kPointItemNames = {"latitude", "longitude", "intensity",
                                                             "locality"};

struct PointRead {
  double latitude = 0.0;
  double longitude = 0.0;
  double intensity = 0.0;
  std::string locality = std::string(20, ' ');
};

RecordKind pointRecordKind(const Format& format) {
  return {kPointItemNames,
          "FORMATI",
          20,
          {},
          {},
          &format,
          [](const Format& with, std::string_view text, ReadTrace& trace) {
            PointRead p;
            return readRecordTraced(with, text, trace, p.latitude, p.longitude, p.intensity, p.locality);
          },
          0,
          {},
          {},
          false,
          "data points"};
}

// A value typed wider than its field: where the words name a FORMATI, that FORMATI reads the record
// with every value as written, each widened field over its value and the field beside giving way
// where its own value stands clear, one after the other where a second value goes on in its turn, or
// each field over a value typed as a word apart.
TEST(RecordRefusals, TheFormatNamedForAWiderValueReadsTheValuesAsWritten) {
  struct Case {
    const char* format;
    const char* record;
    bool named;
    double latitude, longitude, intensity;
  };
  const Case cases[] = {
      {"(2f7.3,1x,a5,1x,a20)", " 43.120-113.080 7.5   Beta", true, 43.12, -113.08, 7.5},
      {"(2f7.3,1x,a5,1x,a20)", " 19.513-101.1927.5   Beta", true, 19.513, -101.192, 7.5},
      {"(2f7.3,1x,a5,1x,a20)", " 43.120 13.080    7.5Beta", true, 43.12, 13.08, 7.5},
      {"(2f7.3,1x,f3.1)", " 43.120 13.080 10.5  Beta", true, 43.12, 13.08, 10.5},
      {"(1x,f6.3,f7.3,1x,a5,1x,a20)", "-43.120 13.080 7.5   Beta", true, -43.12, 13.08, 7.5},
      {"(f7.3,1x,f8.3,1x,a5,1x,a20)", " 43.120-113.080    7.5 Beta", true, 43.12, -113.08, 7.5},
      // Into the field beside: the latitude "-101.609" takes a column of the longitude's, whose own
      // value stands clear of it, and the longitude's field gives way (the run refuses the latitude
      // for its value, which this read does not check).
      {"(2f7.3,1x,a5,1x,a20)", "-101.609 19.513 7.5  Beta", true, -101.609, 19.513, 7.5},
      // The longitude one column wide, and the intensity after it one column right in its turn.
      {"(2f7.3,1x,a5,1x,a20)", " 19.513-101.192   4.5 P0004", true, 19.513, -101.192, 4.5},
      // The latitude two columns wide, and the values after it each a word apart.
      {"(2f7.3,1x,a5,1x,a20)", " 43.12034 13.080 7.5  Beta", true, 43.12034, 13.08, 7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " \"" + c.record + "\"");
    const Format format(c.format);
    const RecordKind kind = pointRecordKind(format);
    PointRead p;
    ReadTrace trace;
    ASSERT_EQ(readRecordTraced(format, c.record, trace, p.latitude, p.longitude, p.intensity, p.locality),
              ReadStatus::error);
    const std::string words = conversionFault(kind, trace, c.record);
    const std::size_t at = words.find("the FORMATI (");
    EXPECT_EQ(at != std::string::npos, c.named) << words;
    if (at == std::string::npos) continue;
    const std::size_t open = at + std::string_view("the FORMATI ").size();
    const std::string named = words.substr(open, words.find(')', open) + 1 - open);
    PointRead q;
    ReadTrace again;
    ASSERT_NE(
        readRecordTraced(Format(named), c.record, again, q.latitude, q.longitude, q.intensity, q.locality),
        ReadStatus::error)
        << named << ": " << again.fault;
    EXPECT_DOUBLE_EQ(q.latitude, c.latitude) << named;
    EXPECT_DOUBLE_EQ(q.longitude, c.longitude) << named;
    EXPECT_DOUBLE_EQ(q.intensity, c.intensity) << named;
  }
}

// The layout that the words of a refusal advise comes with them as a value, which names the same
// layout as the words, with the words that give it: TABs written as the blanks up to each
// stop (the run's format then reading the record), with the format of the columns they give, a
// format with a wider field; none where the words advise none.
TEST(RecordRefusals, TheLayoutThatTheWordsAdviseComesWithThemAsAValue) {
  struct Case {
    const char* record;
    bool tabs;
    const char* format;  // nullptr: no advice
    const char* words;   // the words that give it
  };
  const Case cases[] = {
      {"42.628\t13.290\t11.0\tAmatrice", true, "",
       ": write the TABs as blanks up to each stop, not one blank for each TAB"},
      {"-33.458\t-70.631\t9\tSantiago", true, "(f8.3,f8.3,a8,a20)",
       ", which the FORMATI (f8.3,f8.3,a8,a20) reads"},
      {" 43.120-113.080 7.5   Beta", false, "(f7.3,f8.3,a5,1x,a20)",
       "the FORMATI (f7.3,f8.3,a5,1x,a20), whose longitude field holds it, reads it"},
      {" 4x.120 13.080 7.5   Beta", false, nullptr, ""},
  };
  const Format format("(2f7.3,1x,a5,1x,a20)");
  const RecordKind kind = pointRecordKind(format);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    PointRead p;
    ReadTrace trace;
    ASSERT_EQ(readRecordTraced(format, c.record, trace, p.latitude, p.longitude, p.intensity, p.locality),
              ReadStatus::error);
    const RecordRefusal refusal = conversionRefusal(kind, trace, c.record);
    ASSERT_EQ(refusal.advice.has_value(), c.format != nullptr) << refusal.words();
    if (!refusal.advice) continue;
    EXPECT_EQ(refusal.advice->tabsAsBlanks, c.tabs);
    EXPECT_EQ(refusal.advice->format, c.format);
    EXPECT_TRUE(refusal.advice->named);
    EXPECT_EQ(refusal.advice->words, c.words);
    EXPECT_EQ(refusal.before + c.words + refusal.after, conversionFault(kind, trace, c.record));
  }
}

}  // namespace
}  // namespace quelt
