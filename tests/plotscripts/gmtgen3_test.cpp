/*
 * Runs GMTGEN3 on one prepared earthquake and reads back the files it leaves in the earthquake's
 * own folder and in the summaries. The helper struct sets up folders, unit numbers, open summary
 * units and switches first, then a case adjusts the event, calls write() and inspects the results.
 * Bootstrap cases call write() once per sample on the same object, because the open units must
 * carry over from one sample to the next. The page cases compare the map region in a batch with
 * the extent of what is drawn.
 */
#include "plotscripts/gmtgen3.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mapexport/event_texts.h"
#include "methods/box.h"
#include "platform/namenotbm.h"
#include "platform/unit_numbers.h"
#include "support/angles.h"
#include "support/export_fixture.h"

namespace quelt {
namespace {

using test::ExportFixture;

// The folder is named after date and locality. In "Old Mill (Upper)" the blanks and the opening
// bracket become underscores, which gives the double one, and nothing is left of the closing
// bracket.
constexpr char kFolder[] = "OUT\\GMT\\INDIVIDUAL\\1905_03_12_Old_Mill__Upper\\";

std::string vertex(double longitude, double latitude) {
  char text[32];
  std::snprintf(text, sizeof text, " %9.4f %9.4f", longitude, latitude);
  return text;
}

struct Gmt {
  ExportFixture f;
  bool bootstrap;

  // The one flag picks the unit table here and the kind that write() passes on, so the two cannot
  // disagree.
  explicit Gmt(bool bootstrapKind = false) : bootstrap(bootstrapKind) {
    f.makePlotFolders();
    UnitWords& u = f.run().unitWords;
    if (bootstrap)
      NAMEYESBGMT(0, u.outfull, u.summaryGmt, u.eventGmt);
    else
      NAMENOTBGMT(0, u.outfull, u.summaryGmt, u.eventGmt);
    // The summary data files that the summary writers would have opened.
    for (int element : {1, 3, 5, 6, 8}) {
      // Elements count from 1 and the array from 0: element 3, the boxes, is at index 2, and
      // element 6, the azimuth lines, at index 5.
      f.ctx().units.open(u.summaryGmt[element - 1], "OUT\\summary" + std::to_string(element) + ".gmt");
    }
    f.work().names.methodTag = "m0_";
    f.work().names.prefix3 = "---";
    // Both sets of switches are on, so a file that is absent in a case is absent because of the
    // event, not because of a switch.
    for (int k = 0; k <= 7; ++k) {
      f.run().gmtSwitches[k] = true;
      f.run().bootstrapGmtSwitches[k] = true;
    }
    f.oldMillEvent();
  }
  void write() { GMTGEN3(f.ctx(), f.work(), bootstrap); }
  // Closes the unit before reading the file back, so call it after the last write() that should
  // add to this element.
  std::vector<std::string> summary(int element) {
    f.ctx().units.close(f.run().unitWords.summaryGmt[element - 1]);
    return f.lines("OUT\\summary" + std::to_string(element) + ".gmt");
  }
};

TEST(Gmtgen3Test, PlainFilesOfAnEarthquake) {
  Gmt g;
  ExportEvent& e = g.f.event();
  e.usedPointCount = 2;
  e.pointLatitude[0] = 43.1;
  e.pointLongitude[0] = 12.2;
  e.pointIntensity[0] = 7.5;
  e.pointName[0] = "Casa";
  e.pointLatitude[1] = 43.6;
  e.pointLongitude[1] = 12.9;
  e.pointIntensity[1] = 4.6;
  e.pointName[1] = "Villa";
  g.write();
  EXPECT_EQ(e.dateText.view(), "1905-03-12 06:52,00");
  EXPECT_EQ(g.f.work().names.prefix1.view().substr(0, 2), "F_");

  const std::vector<std::string> points =
      g.f.lines(std::string(kFolder) + "F_qt_1905_03_12_Old_Mill__Upper.gmt");
  // Longitude precedes latitude, tabs separate the columns, and the name is filled up with blanks
  // to 20 characters.
  const std::vector<std::string> expectedPoints = {"   12.2000\t  43.1000\t   7.5\tCasa                ",
                                                   "   12.9000\t  43.6000\t   4.6\tVilla               "};
  EXPECT_EQ(points, expectedPoints);
  const std::vector<std::string> batch =
      g.f.lines(std::string(kFolder) + "F_qt_1905_03_12_Old_Mill__Upper.bat");
  ASSERT_GE(batch.size(), 4u);
  EXPECT_EQ(batch[0], "rem SET ghostscript");
  EXPECT_EQ(batch[3], "REM " + std::string(90, '*'));
  EXPECT_TRUE(g.f.exists(std::string(kFolder) + "F_PQ_1905_03_12_Old_Mill__Upper.bat"));

  // Box polygon: the date line, corners 1 2 3 4 1, the closing line; in the summary and the data file.
  const std::vector<std::string> box = {"> 1905-03-12 06:52,00",
                                        vertex(e.boxCornerLongitude[0], e.boxCornerLatitude[0]),
                                        vertex(e.boxCornerLongitude[1], e.boxCornerLatitude[1]),
                                        vertex(e.boxCornerLongitude[2], e.boxCornerLatitude[2]),
                                        vertex(e.boxCornerLongitude[3], e.boxCornerLatitude[3]),
                                        vertex(e.boxCornerLongitude[0], e.boxCornerLatitude[0]),
                                        "> "};
  EXPECT_EQ(g.f.lines(std::string(kFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.gmt"), box);
  EXPECT_EQ(g.summary(3), box);
  // Azimuth line: the long axis of the box.
  const std::vector<std::string> axis = {"> 1905-03-12 06:52,00",
                                         vertex((e.boxCornerLongitude[0] + e.boxCornerLongitude[3]) / 2,
                                                (e.boxCornerLatitude[0] + e.boxCornerLatitude[3]) / 2),
                                         vertex((e.boxCornerLongitude[1] + e.boxCornerLongitude[2]) / 2,
                                                (e.boxCornerLatitude[1] + e.boxCornerLatitude[2]) / 2),
                                         "> "};
  // Corners 1 and 4 bound one end of the box and corners 2 and 3 the other, so the midpoints of
  // these two sides are the ends of the axis.
  EXPECT_EQ(g.f.lines(std::string(kFolder) + "F_az_m0_1905_03_12_Old_Mill__Upper.gmt"), axis);
  EXPECT_EQ(g.summary(6), axis);
  // Batches with their heads; no circle files.
  for (const char* name : {"F_ep_m0_1905_03_12_Old_Mill__Upper.bat", "F_bx_m0_1905_03_12_Old_Mill__Upper.bat",
                           "F_az_m0_1905_03_12_Old_Mill__Upper.bat"}) {
    const std::vector<std::string> lines = g.f.lines(std::string(kFolder) + name);
    // With both switches off the head takes indexes 0 to 3, so index 4 is the first line of the
    // page itself.
    ASSERT_GT(lines.size(), 4u) << name;
    EXPECT_EQ(lines[4], "del temp.ps") << name;  // the map page follows the head
  }
  EXPECT_TRUE(g.f.exists(std::string(kFolder) + "F_ep_m0_1905_03_12_Old_Mill__Upper.gmt"));
  EXPECT_FALSE(g.f.exists(std::string(kFolder) + "F_ci_m0_1905_03_12_Old_Mill__Upper.gmt"));
  EXPECT_FALSE(g.f.exists(std::string(kFolder) + "F_ac_m0_1905_03_12_Old_Mill__Upper.gmt"));
  // The units of the single earthquake lie ten apart, ten of them from the base on. A plain result
  // must leave them closed, since the next earthquake uses the same numbers.
  for (int unit = kEventGmtUnitBase; unit <= kEventGmtUnitBase + 90; unit += 10)
    EXPECT_FALSE(g.f.ctx().units.isOpen(unit)) << unit;
}

TEST(Gmtgen3Test, CirclesWithoutAzimuthAndNothingWithoutEpicentre) {
  Gmt g;
  ExportEvent& e = g.f.event();
  e.noAzimuth = true;
  g.write();
  BoxCorners c;
  // Latitude, longitude, azimuth, dip, length and width. The corners in the event equal this
  // result after write(), so the missing azimuth does not clear them.
  BOXPLANE(43.5, 12.25, 30.0, 45.0, 24.0, 12.0, c);
  EXPECT_EQ(e.boxCornerLatitude, c.latitude);
  // The box page is still written without an azimuth, but the circle files take the place of the
  // box data file, and the summary of boxes stays empty.
  EXPECT_TRUE(g.f.exists(std::string(kFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.bat"));
  EXPECT_TRUE(g.f.exists(std::string(kFolder) + "F_ci_m0_1905_03_12_Old_Mill__Upper.gmt"));
  EXPECT_TRUE(g.f.exists(std::string(kFolder) + "F_ac_m0_1905_03_12_Old_Mill__Upper.gmt"));
  EXPECT_FALSE(g.f.exists(std::string(kFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.gmt"));
  EXPECT_TRUE(g.summary(3).empty());

  // The intensity points do not depend on the epicentre, so their file is expected even though the
  // epicentre and box pages and both summaries get nothing.
  Gmt h;
  h.f.event().noEpicentre = true;
  h.f.event().usedPointCount = 1;
  h.write();
  EXPECT_TRUE(h.f.exists(std::string(kFolder) + "F_qt_1905_03_12_Old_Mill__Upper.gmt"));
  EXPECT_FALSE(h.f.exists(std::string(kFolder) + "F_ep_m0_1905_03_12_Old_Mill__Upper.bat"));
  EXPECT_FALSE(h.f.exists(std::string(kFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.bat"));
  EXPECT_TRUE(h.summary(3).empty());
  EXPECT_TRUE(h.summary(6).empty());
}

TEST(Gmtgen3Test, BootstrapSamplesShareTheFilesOfTheirEarthquake) {
  Gmt g(true);
  ExportEvent& e = g.f.event();
  g.f.run().bootstrapSamples = 3;
  e.usedPointCount = 2;  // never drawn for bootstrap results
  const std::string folder = "OUT\\GMT\\INDIVIDUAL\\BOOTSTRAP\\1905_03_12_Old_Mill__Upper\\";
  for (int sample = 1; sample <= 3; ++sample) {
    e.sampleNumber = sample;
    // The unconverted locality is put back before each call, so every sample starts from the same
    // text.
    e.locality = "Old Mill (Upper)";
    g.write();
    // The data file stays open after samples 1 and 2 and is closed when the sample number reaches
    // bootstrapSamples; closing it earlier would cut off the later samples.
    EXPECT_EQ(g.f.ctx().units.isOpen(kEventGmtBootstrapUnitBase + 40), sample < 3)
        << sample;  // the "bx_" data file
  }
  // Three samples of seven lines each: the date line, five vertices and the closing line.
  EXPECT_EQ(g.f.lines(folder + "Bootstrap_bx_m0_1905_03_12_Old_Mill__Upper.gmt").size(), 21u);
  EXPECT_TRUE(g.f.lines(folder + "Bootstrap_ci_m0_1905_03_12_Old_Mill__Upper.gmt").empty());
  const std::vector<std::string> batch = g.f.lines(folder + "Bootstrap_bx_m0_1905_03_12_Old_Mill__Upper.bat");
  ASSERT_GT(batch.size(), 4u);
  EXPECT_EQ(batch[4], "del temp.ps");  // the map page follows the head
  EXPECT_FALSE(g.f.exists(folder + "Bootstrap_qt_1905_03_12_Old_Mill__Upper.gmt"));
}

// The region of a page's first coastline line ("pscoast -R" to the next blank).
std::string pageRegion(const std::vector<std::string>& batch) {
  for (const std::string& line : batch) {
    // The searched prefix has 10 characters, so the region starts at index 10. The later coastline
    // line has a blank right after -R and would give an empty text, which is why the first match
    // is returned.
    if (line.starts_with("pscoast -R")) return line.substr(10, line.find(' ', 10) - 10);
  }
  // A missing batch or one without a coastline ends here, and the comparison in the caller then
  // fails.
  return "";
}

// A box 400 km long that reaches 1.8 degrees north and south of the epicentre (43.5 N 12.25 E): the
// box and azimuth pages, the summary box and the earthquake's own objects take it in, the epicentre
// page keeps the epicentre's region.
TEST(Gmtgen3Test, PagesEncloseTheBoxTheyDraw) {
  Gmt g;
  ExportEvent& e = g.f.event();
  BoxCorners c;
  // Azimuth 0 lays the long axis north-south, so half the length, 200 km, is the reach in
  // latitude.
  BOX(e.latitude, e.longitude, 0.0, e.boxDip, 400.0, 12.0, c);
  // The corners have to be in the event before write(), which draws the stored ones.
  e.boxCornerLatitude = c.latitude;
  e.boxCornerLongitude = c.longitude;
  g.write();
  const auto page = [&](const char* name) { return pageRegion(g.f.lines(std::string(kFolder) + name)); };
  EXPECT_EQ(page("F_ep_m0_1905_03_12_Old_Mill__Upper.bat"), "0011/0013/0043/0045");
  EXPECT_EQ(page("F_bx_m0_1905_03_12_Old_Mill__Upper.bat"), "0011/0013/0041/0046");
  EXPECT_EQ(page("F_az_m0_1905_03_12_Old_Mill__Upper.bat"), "0011/0013/0041/0046");
  // Index 2 again stands for element 3.
  const GeoExtent& box = g.f.work().drawn.summary[0][2];  // the summary "box_" file
  EXPECT_NEAR(box.north, 43.5 + 200.0 / test::kKmPerDegree, 1e-3);
  EXPECT_NEAR(box.south, 43.5 - 200.0 / test::kKmPerDegree, 1e-3);
  // The extent of the earthquake as a whole must reach as far north as its box, the object that
  // goes farthest here.
  EXPECT_NEAR(g.f.work().drawn.event.north, box.north, 1e-12);

  // Without azimuth the circle of the box (a quarter of the box length around the epicentre).
  Gmt h;
  h.f.event().noAzimuth = true;
  // A quarter of 800 km is 200 km, the same reach as above: about 1.8 degrees of latitude and 2.5
  // of longitude. That spans 41.7 to 45.3 and 9.8 to 14.7, and the whole degrees around it are 41,
  // 46, 9 and 15.
  h.f.event().boxLength = 800.0;
  h.write();
  EXPECT_EQ(pageRegion(h.f.lines(std::string(kFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.bat")),
            "0009/0015/0041/0046");
}

// The pages of an earthquake's samples are written at its first sample: they take in every sample
// that the export driver found in the earthquake's blocks.
TEST(Gmtgen3Test, SamplePagesEncloseEverySample) {
  Gmt g(true);
  ExportEvent& e = g.f.event();
  g.f.run().bootstrapSamples = 2;
  GeoExtent samples;
  samples.add(12.25, 43.5);
  samples.add(12.3, 46.2);  // the second sample, far north
  // Both extents are filled, one for the epicentre page and one for the box page. Just sample 1 is
  // written below, so a north bound of 47 can come from nowhere but these extents.
  g.f.work().drawn.sampleEpicentres = samples;
  g.f.work().drawn.sampleObjects = samples;
  e.sampleNumber = 1;
  e.locality = "Old Mill (Upper)";
  g.write();
  const std::string folder = "OUT\\GMT\\INDIVIDUAL\\BOOTSTRAP\\1905_03_12_Old_Mill__Upper\\";
  EXPECT_EQ(pageRegion(g.f.lines(folder + "Bootstrap_ep_m0_1905_03_12_Old_Mill__Upper.bat")),
            "0011/0013/0043/0047");
  EXPECT_EQ(pageRegion(g.f.lines(folder + "Bootstrap_bx_m0_1905_03_12_Old_Mill__Upper.bat")),
            "0011/0013/0043/0047");
}

TEST(Gmtgen3Test, DateTexts) {
  struct Case {
    int year;
    const char* yearText;
    const char* dateText;
  };
  // The year text has four characters filled with zeros, the date text four filled with blanks.
  // -1234 does not fit: the year text keeps the sign and the last three digits, the date text
  // turns into asterisks.
  const Case cases[] = {{1905, "1905", "1905-03-12 06:52,00"},
                        {856, "0856", " 856-03-12 06:52,00"},
                        {-856, "-856", "-856-03-12 06:52,00"},
                        {-1234, "-234", "****-03-12 06:52,00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(eventDateTexts(c.year, 3, 12).year.view(), c.yearText) << c.year;
    EXPECT_EQ(eventDateTime(c.year, 3, 12, 6, 52, 0).view(), c.dateText) << c.year;
  }
  // A negative month gives the same text as the positive one, without its sign, and leaves the day
  // alone.
  EXPECT_EQ(eventDateTexts(1905, -3, 7).month.view(), "03");
  EXPECT_EQ(eventDateTexts(1905, -3, 7).day.view(), "07");
}

}  // namespace
}  // namespace quelt
