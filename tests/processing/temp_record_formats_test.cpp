/*
 * Checks that temporary records written as fixed-width text lines come back from those lines
 * unchanged. The format texts are measured first. After that, one TempRecordParsers object per
 * test is handed to both the writers and the readers, so a record goes from struct to line to a
 * second struct. The lines are pinned by total width, by slices or by their full text, and the
 * copies by chosen fields or by writing them out again. The last test damages one field and shows
 * which part of the target a failed read has already changed.
 */
#include "processing/temp_record_formats.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quelt {
namespace {

// The nine lengths are compared as one list, in order, so a change to a format text that alters
// its effective length has to be carried over here. The fifth, 200, equals the full size of the
// result text checked below.
TEST(TempRecordFormatsTest, EffectiveLengthsOfTheNineTexts) {
  const TempFormatLengths lengths = computeTempFormatLengths(makeTempRecordFormats());
  EXPECT_EQ(lengths, (TempFormatLengths{46, 29, 136, 92, 200, 65, 12, 12, 27}));
  // The result format fills its 200-character field exactly.
  EXPECT_EQ(kTempRecordFormatTexts[kTempResultFormat].size(), 200u);
}

TEST(TempRecordFormatsTest, FormatFourIgnoresItsExtraClosingParenthesis) {
  const TempRecordParsers p;
  TempIdRecord r;
  r.eventNumber = 42;
  r.sampleNumber = 17;
  r.methodIndex = 3;
  r.outputMethod = 3;
  r.methodCode = "m3";
  r.lawCode = "S";
  r.year = 1693;
  r.month = 1;
  r.day = 11;
  r.hour = 13;
  r.minute = 30;
  r.locality = "Val di Noto";
  r.usedPointCount = 25;
  const std::string line = writeTempIdRecord(p, r);
  EXPECT_EQ(line.size(), 111u);
  // Each number is a blank and six digits filled with zeros: 42 gives " 000042" and 17 gives "
  // 000017".
  EXPECT_EQ(line.substr(0, 14), " 000042 000017");
  // The test sets no separators, yet the slashes and the colon appear in the line. The month 1 is
  // filled to "01", which keeps the date and time at 17 characters.
  EXPECT_EQ(line.substr(26, 17), "1693/01/11  13:30");
}

// Each record written with its format reads back into the same values with that format.
TEST(TempRecordFormatsTest, EveryRecordRoundTrips) {
  const TempRecordParsers p;

  TempHeaderRecord h;
  h.eventNumber = 123;
  h.year = 1905;
  h.month = 3;
  h.day = 12;
  h.hour = 6;
  h.minute = 52;
  h.second = 7;
  // 16 characters plus 24 blanks make 40. The reader hands back trailing blanks as part of a text,
  // so the padding is needed for the equality check on locality below.
  h.locality = std::string("Old Mill (Upper)").append(24, ' ');
  h.magnitude = 5.25;
  h.usedPointCount = 25;
  h.tailText = "tail7ch";
  h.magnitudeError = 999.0;
  h.epicentralIntensity = 8.5;
  h.magnitudeType = "Mw  ";
  h.secondMagnitude = 4.75;
  h.secondMagnitudeError = 0.25;
  h.secondMagnitudeType = "Ms  ";
  h.macrLatitude = 43.1234;
  h.macrLongitude = -12.5678;
  h.macrTag = "ABC";
  h.instLatitude = 999.0;
  h.instLongitude = 999.0;
  h.instDepth = 12.345;
  h.instTag = "I";
  h.cntrValues = {1.5, 2.25, 3.125, 4.0, 5.5, 999.0};
  h.referenceExtraValues = {999.0, 999.0, 999.0, 999.0, 999.0, 999.0};
  h.trailValues = {0.0, -1.5};
  h.headerTailCode = "NR";
  const std::string hl = writeTempHeaderRecord(p, h);
  EXPECT_EQ(hl.size(), 347u);
  TempHeaderRecord h2;
  ASSERT_TRUE(tempRecordRead(readTempHeaderRecord(p, hl, h2)));
  // Writing the copy again covers the fields that have no check of their own: a value read from
  // the wrong columns would change the second line. Digits already dropped by the first write
  // would not show here.
  EXPECT_EQ(writeTempHeaderRecord(p, h2), hl);
  EXPECT_EQ(h2.locality, h.locality);
  EXPECT_EQ(h2.cntrValues, h.cntrValues);
  EXPECT_EQ(h2.headerTailCode, "NR");
  EXPECT_EQ(h2.second, 7);

  TempIdRecord id;
  id.eventNumber = 7;
  id.sampleNumber = 7;
  id.methodIndex = 6;
  id.outputMethod = 6;
  id.methodCode = "m6";
  id.lawCode = "K";
  // With its sign the year takes four characters, as many as 1693 does.
  id.year = -856;
  id.month = 12;
  id.day = 31;
  id.hour = 23;
  id.minute = 59;
  id.dateText = "1905-03-12 06:52,00";
  id.locality = std::string("B.   17_Somewhere").append(23, ' ');
  id.usedPointCount = 2500;
  TempIdRecord id2;
  ASSERT_TRUE(tempRecordRead(readTempIdRecord(p, writeTempIdRecord(p, id), id2)));
  EXPECT_EQ(id2.eventNumber, 7);
  EXPECT_EQ(id2.methodCode, "m6");
  EXPECT_EQ(id2.lawCode, "K");
  EXPECT_EQ(id2.year, -856);
  EXPECT_EQ(id2.dateSeparator1, "/");
  EXPECT_EQ(id2.timeSeparator, ":");
  EXPECT_EQ(id2.dateText, id.dateText);
  EXPECT_EQ(id2.locality, id.locality);
  EXPECT_EQ(id2.usedPointCount, 2500);

  TempResultRecord r;
  r.inSea = true;
  r.latitude = 43.5;
  r.latitudeErrH = 2.125;
  r.longitude = 12.75;
  r.longitudeErrH = 999.0;
  r.depth = 4.27;
  r.depthErrH = 1.5;
  r.locationTypeCode = "b";
  r.magnitude = 5.5;
  r.magnitudeErrH = 0.25;
  r.magnitudeTypeCode = "T";
  r.locality = h.locality;
  r.usedPointCount = 25;
  r.azimuthPointCount = 12;
  r.bootstrapSamples = 200;
  r.azimuth = 37.25;
  r.azimuthErr = 10.5;
  r.rayleighLevel = " <0.01 ";
  r.kuiperLevel = "uniform";
  r.epicentralIntensity = 8.5;
  r.intensityErrH = 0.5;
  r.maxIntensity = 9.0;
  r.boxLength = 24.0;
  r.boxWidth = 12.125;
  r.ellipseConfidence = 0.95;
  // The values run 0.0, 1.5, 3.0 up to 12.0, all different, so two elements swapped in reading
  // would show when the line is written again.
  for (int i = 0; i < 9; ++i) r.ellipsoid[i] = 1.5 * i;
  r.ellipsoidEccentricity = 0.5;
  r.ellipse2D = {3.0, 45.0, 2.0, 135.0, 0.75};
  // The array is compared exactly after the read, so the line has to carry every digit of
  // 0.000125.
  r.attenuation = {0.0085, 0.000125, 1.049, 999.0};
  for (int i = 0; i < 16; ++i) r.magnitudeEstimates[i] = (i % 2 == 0) ? 5.25 : 999.0;
  r.headerMagnitude = 5.25;
  r.headerMagnitudeError = 999.0;
  r.secondMagnitude = 0.0;
  r.secondMagnitudeError = 999.0;
  r.boxDip = 45.0;
  const std::string rl = writeTempResultRecord(p, r);
  EXPECT_EQ(rl.size(), 594u);
  TempResultRecord r2;
  ASSERT_TRUE(tempRecordRead(readTempResultRecord(p, rl, r2)));
  EXPECT_EQ(writeTempResultRecord(p, r2), rl);
  EXPECT_TRUE(r2.inSea);
  EXPECT_EQ(r2.ellipse2D, r.ellipse2D);
  EXPECT_EQ(r2.attenuation, r.attenuation);
  EXPECT_EQ(r2.magnitudeEstimates, r.magnitudeEstimates);
  EXPECT_EQ(r2.kuiperLevel, "uniform");
  EXPECT_EQ(r2.plusMinus, "+-");
  // Exact equality holds although 0.95 has no exact binary form: text that keeps both decimals is
  // read as the same nearest double that the literal gives.
  EXPECT_EQ(r2.ellipseConfidence, 0.95);

  TempErrorRecord e;
  e.latitudeBst = 1.25;
  e.longitudeBst = 999.0;
  e.depthBst = 2.5;
  e.magnitudeBst = 0.125;
  e.azimuthBst = 12.5;
  e.intensityBst = 0.25;
  e.lengthBst = 3.5;
  e.widthBst = 1.75;
  e.ellipsoidBst = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  e.ellipsoidEccentricityBst = 0.5;
  e.ellipse2DBst = {4.0, 30.0, 2.0, 120.0, 0.5};
  e.magnitudeEstimatesBst = {999, 999, 999, 999, 999, 999, 999, 999};
  const std::string el = writeTempErrorRecord(p, e);
  EXPECT_EQ(el.size(), 259u);
  TempErrorRecord e2;
  ASSERT_TRUE(tempRecordRead(readTempErrorRecord(p, el, e2)));
  EXPECT_EQ(writeTempErrorRecord(p, e2), el);
  EXPECT_EQ(e2.ellipse2DBst, e.ellipse2DBst);
  EXPECT_EQ(e2.ellipsoidBst, e.ellipsoidBst);

  TempBoxRecord b;
  b.latitude = {43.1, 43.2, 43.3, 43.4};
  b.longitude = {12.1, -12.2, 12.3, 12.4};
  const std::string bl = writeTempBoxRecord(p, b);
  // The two arrays are interleaved in the line, each latitude followed by the longitude of the
  // same index. The eight values take ten columns each, with four decimals, 80 characters in
  // total.
  EXPECT_EQ(bl, "   43.1000   12.1000   43.2000  -12.2000   43.3000   12.3000   43.4000   12.4000");
  TempBoxRecord b2;
  ASSERT_TRUE(tempRecordRead(readTempBoxRecord(p, bl, b2)));
  EXPECT_EQ(b2.latitude, b.latitude);
  EXPECT_EQ(b2.longitude, b.longitude);

  // The values fill the members in declaration order, so reordering the struct would move the
  // three trues to other names and break the checks by name below.
  TempFlagRecord1 f{true, false, true, false, false, false, true};
  const std::string fl = writeTempFlagRecord1(p, f);
  EXPECT_EQ(fl, " T F T F F F T");
  TempFlagRecord1 f2;
  ASSERT_TRUE(tempRecordRead(readTempFlagRecord1(p, fl, f2)));
  EXPECT_TRUE(f2.noAzimuth && f2.finalPass && f2.bootstrapSkipped);
  EXPECT_FALSE(f2.noEpicentre || f2.bootstrapEnabled || f2.bootstrapActive || f2.samplesRunning);

  std::array<bool, 24> sw{};
  // The first and last switches are among those set, so a shift at either end shows. Each switch
  // takes two characters, hence 48 for 24.
  sw[0] = sw[1] = sw[7] = sw[23] = true;
  const std::string sl = writeTempFlagSwitches(p, sw);
  EXPECT_EQ(sl.size(), 48u);
  std::array<bool, 24> sw2{};
  ASSERT_TRUE(tempRecordRead(readTempFlagSwitches(p, sl, sw2)));
  EXPECT_EQ(sw2, sw);

  TempMdpRecord m{43.1234, -12.5, 4.6, "Casa Bianca"};
  const std::string ml = writeTempMdpRecord(p, m);
  EXPECT_EQ(ml, "   43.1234  -12.5000   4.6 Casa Bianca         ");
  TempMdpRecord m2;
  ASSERT_TRUE(tempRecordRead(readTempMdpRecord(p, ml, m2)));
  EXPECT_EQ(m2.latitude, 43.1234);
  EXPECT_EQ(m2.intensity, 4.6);
  // The 11 characters were filled to 20 when written, and the read keeps the nine blanks.
  EXPECT_EQ(m2.name, "Casa Bianca         ");
}

TEST(TempRecordFormatsTest, AFailedFieldStopsTheReadThere) {
  const TempRecordParsers p;
  TempResultRecord r;
  r.latitude = 43.0;
  r.azimuth = 10.0;
  r.boxLength = 20.0;
  std::string line = writeTempResultRecord(p, r);
  TempResultRecord before;
  // These starting values differ from the 10.0 and 20.0 in the line, so a field left alone can be
  // told from one that was read.
  before.azimuth = -1.0;
  before.boxLength = -2.0;
  // Letters in the azimuth field (columns 98 to 103 of the line).
  const std::size_t azimuthColumn = line.find("10.00") - 1;
  // Six characters replace six, so the later columns do not move. The box length in the line is
  // still readable, and its kept -2.0 therefore shows that the read stopped at the azimuth.
  line.replace(azimuthColumn, 6, "  abcd");
  EXPECT_EQ(readTempResultRecord(p, line, before), ReadStatus::error);
  EXPECT_EQ(before.latitude, 43.0);   // before the failed field: new value
  EXPECT_EQ(before.azimuth, -1.0);    // the failed field keeps its value
  EXPECT_EQ(before.boxLength, -2.0);  // and so does every later field
}

}  // namespace
}  // namespace quelt
