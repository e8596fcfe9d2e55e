// Tab-separated event records: field counts, widths, the order of the leading columns, texts.
#include "mapexport/wrmpin1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mapexport/export_event.h"
#include "methods/box.h"
#include "support/test_support.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::tabFields;

// An event whose result values are all missing (999.0).
std::unique_ptr<ExportEvent> missingEvent() {
  auto e = std::make_unique<ExportEvent>();
  // The list holds pointers so that the loop writes into the event itself. A result field left out
  // here would keep its default and break the tests that expect 999 in every numeric column.
  for (double* v : {&e->latitude,
                    &e->latitudeErrH,
                    &e->latitudeBst,
                    &e->longitude,
                    &e->longitudeErrH,
                    &e->longitudeBst,
                    &e->depth,
                    &e->depthErrH,
                    &e->depthBst,
                    &e->magnitude,
                    &e->magnitudeErrH,
                    &e->magnitudeBst,
                    &e->epicentralIntensity,
                    &e->intensityErrH,
                    &e->intensityBst,
                    &e->azimuth,
                    &e->azimuthErr,
                    &e->azimuthBst,
                    &e->boxDip,
                    &e->boxLength,
                    &e->lengthBst,
                    &e->boxWidth,
                    &e->widthBst,
                    &e->ellipsoidEccentricity,
                    &e->ellipsoidEccentricityBst}) {
    *v = 999.0;
  }
  e->ellipsoid.fill(999.0);
  e->ellipsoidBst.fill(999.0);
  e->ellipse2D.fill(999.0);
  e->ellipse2DBst.fill(999.0);
  return e;
}

const std::string kDate = "1905-03-12 06:52,00";
const std::string kLocality(40, 'L');
const std::string kError = "err_        ";

// The tag comes after the error text here, but the point record prints it before: field 10 is the
// tag and field 11 the error text.
EventRowHead head() { return {kDate, kLocality, 12, 7, 500, kError, "m2_"}; }

class RecordsTest : public ::testing::Test {
 protected:
  // Takes any writer with the plain four-argument form, such as WRGMT1 and WRMPIN1. WRGMT2 needs
  // corners and symbol values too, so its test opens a unit and calls it directly.
  std::string write(void (*writer)(FileUnits&, int, const EventRowHead&, const ExportEvent&),
                    const ExportEvent& e) {
    capture.open(10, "rec.txt");
    writer(capture.units(), 10, head(), e);
    return capture.lines(10).at(0);
  }
  test::UnitsFolder capture;
};

TEST_F(RecordsTest, PointRecordLeadsWithLongitudeLatitudeDepthTwiceAndMagnitude) {
  auto e = missingEvent();
  e->latitude = 45.5;
  e->longitude = 12.25;
  e->depth = 8.0;
  e->magnitude = 5.61;
  const std::string line = write(WRGMT1, *e);
  EXPECT_EQ(line.substr(0, 19), "  12.2500\t  45.5000");  // F9.4: two blanks before 7 characters
  const auto f = tabFields(line);
  // 61 fields are 5 leading numbers, 7 from the head, 6 location errors, 8 values in F6.2 and 35
  // in F8.3.
  ASSERT_EQ(f.size(), 61u);
  EXPECT_EQ(f[2], "   8.000");
  EXPECT_EQ(f[3], "   8.000");
  EXPECT_EQ(f[4], "  5.61");
  EXPECT_EQ(f[5], kDate);
  EXPECT_EQ(f[6], kLocality);
  EXPECT_EQ(f[7], "   12");
  EXPECT_EQ(f[9], "  500");
  EXPECT_EQ(f[10], "m2_");
  EXPECT_EQ(f[11], kError);  // whole text, its eight blanks kept
}

// 999.0 shows the format of each column by its width: " 999.0000" is F9.4, " 999.000" is F8.3 and
// "999.00" is F6.2. A column moved between the groups therefore fails here even though the values
// are all equal.
TEST_F(RecordsTest, MissingValuesFillEveryFieldByItsFormat) {
  auto e = missingEvent();
  const auto point = tabFields(write(WRGMT1, *e));
  EXPECT_EQ(point[0], " 999.0000");
  EXPECT_EQ(point[2], " 999.000");
  EXPECT_EQ(point[4], "999.00");
  for (std::size_t k = 12; k < 18; ++k) EXPECT_EQ(point[k], " 999.000") << k;  // location errors
  for (std::size_t k = 18; k < 26; ++k) EXPECT_EQ(point[k], "999.00") << k;    // E11 to E18
  for (std::size_t k = 26; k < 61; ++k) EXPECT_EQ(point[k], " 999.000") << k;  // E19 to E53

  const auto row = tabFields(write(WRMPIN1, *e));
  // One field fewer than the point record: 7 from the head, 2 in F9.4, 7 in F8.3, 9 in F6.2 and 35
  // in F8.3. The F6.2 group has nine fields, not eight, because the magnitude stays in it instead
  // of moving to the front.
  ASSERT_EQ(row.size(), 60u);
  EXPECT_EQ(row[7], " 999.0000");
  EXPECT_EQ(row[8], " 999.0000");
  for (std::size_t k = 9; k < 16; ++k) EXPECT_EQ(row[k], " 999.000") << k;
  for (std::size_t k = 16; k < 25; ++k) EXPECT_EQ(row[k], "999.00") << k;
  for (std::size_t k = 25; k < 60; ++k) EXPECT_EQ(row[k], " 999.000") << k;
}

// The MapInfo row cuts the tag "m2_" to "m2" and the padded error text to "err"; the point record
// keeps both whole.
TEST_F(RecordsTest, MapinfoRowTakesTheColumnWidthsOfMethodAndErrorType) {
  auto e = missingEvent();
  const auto row = tabFields(write(WRMPIN1, *e));
  EXPECT_EQ(row[0], kDate);
  EXPECT_EQ(row[1], kLocality);
  EXPECT_EQ(row[5], "m2");
  EXPECT_EQ(row[6], "err");
}

// The area of a MID row is read whole by a MapInfo reader: quoted, with its quotes doubled, when it
// holds a double quote; the GMT records keep the locality as it is.
TEST_F(RecordsTest, MapinfoRowQuotesAnAreaWithADoubleQuote) {
  auto e = missingEvent();
  capture.open(10, "rec.txt");
  EventRowHead h = head();
  // Ten characters and thirty blanks make the usual forty. Quoting lengthens the field to 43: one
  // doubled quote and two enclosing ones, with the trailing blanks kept inside.
  const std::string locality = "Q\"uote (x)" + std::string(30, ' ');
  h.locality = locality;
  WRMPIN1(capture.units(), 10, h, *e);
  WRGMT1(capture.units(), 10, h, *e);
  const std::vector<std::string> lines = capture.lines(10);
  ASSERT_EQ(lines.size(), 2u);
  const auto row = tabFields(lines[0]);
  ASSERT_EQ(row.size(), 60u);
  EXPECT_EQ(row[1], "\"Q\"\"uote (x)" + std::string(30, ' ') + "\"");
  EXPECT_EQ(tabFields(lines[1])[6], "Q\"uote (x)" + std::string(30, ' '));
}

// Each pair gets two different values, so a swap shows. The MapInfo row puts the covariance error
// (ErrH, azimuthErr) before the bootstrap spread (Bst); the GMT record has them the other way
// round. Anyone reordering columns must change the two writers separately.
TEST_F(RecordsTest, ColumnOrderOfErrorsDiffersBetweenMapinfoAndGmt) {
  auto e = missingEvent();
  e->latitudeErrH = 0.11;
  e->latitudeBst = 0.22;
  e->magnitudeErrH = 0.33;
  e->magnitudeBst = 0.44;
  e->azimuthErr = 5.5;
  e->azimuthBst = 6.6;
  const auto row = tabFields(write(WRMPIN1, *e));
  EXPECT_EQ(row[8], "   0.1100");  // E2 covariance error, F9.4
  EXPECT_EQ(row[9], "   0.220");   // E3 spread, F8.3
  EXPECT_EQ(row[17], "  0.33");
  EXPECT_EQ(row[18], "  0.44");
  EXPECT_EQ(row[23], "  5.50");
  EXPECT_EQ(row[24], "  6.60");

  const auto point = tabFields(write(WRGMT1, *e));
  EXPECT_EQ(point[12], "   0.220");  // spread first
  EXPECT_EQ(point[13], "   0.110");
  EXPECT_EQ(point[18], "  0.44");
  EXPECT_EQ(point[19], "  0.33");
  EXPECT_EQ(point[24], "  6.60");
  EXPECT_EQ(point[25], "  5.50");
}

TEST_F(RecordsTest, OrientedRecordCarriesSymbolValuesAndCornersOneAndThree) {
  auto e = missingEvent();
  e->magnitude = 6.0;
  BoxCorners corners;
  corners.latitude = {41.0, 42.0, 43.0, 44.0};
  corners.longitude = {11.0, 12.0, 13.0, 14.0};
  capture.open(11, "rec2.txt");
  // The three numbers after the corners become fields 2 to 4. 1234.5 needs six characters and F5.1
  // has five, so that field is filled with asterisks.
  WRGMT2(capture.units(), 11, head(), *e, corners, 0.0, 12.5, 1234.5);
  const auto f = tabFields(capture.lines(11).at(0));
  // 67 fields: position, three symbol values and depth make 6, the head 7, then 6 in F8.3, 9 in
  // F6.2, 35 in F8.3 and the 4 corner coordinates.
  ASSERT_EQ(f.size(), 67u);
  EXPECT_EQ(f[2], "  0.0");
  EXPECT_EQ(f[3], " 12.5");
  EXPECT_EQ(f[4], "*****");  // too wide for F5.1
  EXPECT_EQ(f[5], " 999.000");
  EXPECT_EQ(f[19], "  6.00");  // the magnitude is among the F6.2 values here
  // Only the first and third corners are written, from indices 0 and 2. Latitude comes before
  // longitude here, the reverse of the position that opens the record.
  EXPECT_EQ(f[63], "  41.000");
  EXPECT_EQ(f[64], "  11.000");
  EXPECT_EQ(f[65], "  43.000");
  EXPECT_EQ(f[66], "  13.000");
}

// 100000.000 takes ten characters and F8.3 has eight. The field keeps its width, so the columns
// after it stay in line.
TEST_F(RecordsTest, ValueTooWideBecomesAsterisks) {
  auto e = missingEvent();
  e->depth = 100000.0;
  const auto f = tabFields(write(WRGMT1, *e));
  EXPECT_EQ(f[2], "********");
}

}  // namespace
}  // namespace quelt
