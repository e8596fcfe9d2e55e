// Calls of the summary writer: which tables are written, their heads and rows.
#include "summary/resume.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/file_units.h"
#include "platform/juliantime.h"
#include "run/output_folders.h"
#include "run/run_parameters.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::TempFolder;

// A table read back: head labels (trimmed) and rows split at the separator.
struct Table {
  // Raw head lines with their trailing separator. A wide table can have more than one, and labels
  // then joins their cells into one column list.
  std::vector<std::string> headLines;
  std::vector<std::string> labels;
  std::vector<std::string> rowLines;
  std::vector<std::vector<std::string>> rows;

  // The cell of the first column with this label.
  const std::string& cell(std::size_t row, const std::string& label) const {
    // The first match wins. Where a label occurs twice, such as "MT", the later column can only be
    // reached by its index in rows.
    for (std::size_t c = 0; c < labels.size(); ++c) {
      if (labels[c] == label) return rows.at(row).at(c);
    }
    throw std::out_of_range("no column " + label);
  }
};

std::vector<std::string> split(const std::string& line, char separator) {
  // Starting with one empty cell makes n separators give n + 1 cells, so empty cells between
  // separators are kept.
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == separator) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

class ResumeTest : public ::testing::Test {
 protected:
  ResumeTest() {
    // Writing a file creates the folder. RESUME does not create it and fails when it is absent, as
    // MissingFolderEndsTheRun shows.
    folder.write("OUT/RESUME/.keep", "");
    // The settings use backslashes while the tables are read back below OUT/RESUME, so the path
    // handling has to convert them.
    outputPath = "OUT\\";
    settings.outputPath = outputPath.view();
    settings.resumeFolder = "RESUME\\";
    settings.resumeSwitches[kResumeF] = true;
    settings.resumeSwitches[kResumeC] = true;
    settings.resumeSwitches[kResumeM] = true;
    settings.lastMethod = 2;
    // Method 1 stays off although lastMethod is 2. This gap lets the tests see how columns of a
    // method that did not run are filled.
    settings.methodEnabled[0] = true;
    settings.methodEnabled[2] = true;
    settings.bootstrapSamples = 100;
    settings.ellipseConfidence = 1.0;
    settings.eventMarker = 'S';
    units = std::make_unique<FileUnits>(folder.path(), folder.path());
    // Serves all calls of one test, so that a second call adds a row without a second head.
    // Replacing it, together with units, imitates a new run.
    state = std::make_unique<SummaryState>();
    catalogue = std::make_unique<ReferenceCatalogue>();

    event.id = 42;
    event.sampleNumber = 42;
    event.year = 1980;
    event.month = 11;
    event.day = 23;
    event.hours = 18;
    event.minutes = 34;
    // The TAB has to become a blank in the row, otherwise the following cells would move one
    // column to the right.
    event.locality = "Irpinia\tarea";
    event.ntot = 250;

    for (int k : {0, 2}) {
      results.lat[k] = 40.8 + 0.01 * k;
      results.lon[k] = 15.3;
      // Errors of 2 and 1 give a difference of 1 and a ratio of 2 in the per-method table. The
      // longitude errors are left unset to produce missing cells.
      results.latErh[k] = 2.0;
      results.latBst[k] = 1.0;
      results.depth[k] = k == 0 ? 10.0 : 5.0;
      results.me[k] = 6.7;
      results.nep[k] = 120 + k;
      results.naz[k] = 80;
      results.azim[k] = 170.0;
      results.i0[k] = 9.5;
      results.length[k] = 40.0;
      results.width[k] = 20.0;
      results.mm[k] = 5.2;
      results.mmErh2[k] = 0.2;
      results.mmBst[k] = 0.45;
      results.mt[k] = 6.0;
      results.mm2[k] = 6.5;
      results.rayleigh[k] = "SIGN\t";
      results.kuiper[k] = "NOSIG";
      results.elEcc[k] = 0.5;
      results.elBecc[k] = 0.25;
    }
    magnitudes.firstMagnitude = 5.5;
    magnitudes.firstMagnitudeError = 0.3;
    magnitudes.firstMagnitudeType = "Mw";
    locations.instLatitude = 40.8;
    locations.instLongitude = 15.4;
    locations.instDepth = 8.0;
    // Two planes with strikes of 10 and 100 degrees. An axis of 170 lies 20 from the first, across
    // north, and 70 from the second.
    locations.referencePlanes = {10, 45, 90, 100, 45, 90};
    bew.bewLatitude = 40.7;
    bew.bewLongitude = 15.2;
    bew.bewMagnitude = 5.7;
    // The row shows these as 170 and 359: the sign is dropped and the fraction is cut, not
    // rounded.
    azimuthRange = {-170.6, 359.9};

    // One record of source ISC 30 s after the origin, one of source KOLT with fault planes.
    ReferenceCatalogue& c = *catalogue;
    // Names and records are both counted from 1; slot 0 is not used.
    c.catalogueNames[1] = "ISC";
    c.catalogueNames[2] = "KOLT";
    c.catalogueNameCount = 2;
    c.planeCatalogueNames[1] = "KOLT";
    c.planeCatalogueNameCount = 1;
    c.catalogueMagnitudeCount = 5;
    int day = 23, month = 11, year = 1980;
    for (int n : {1, 2}) {
      c.catalogueCode[n] = n == 1 ? "ISC" : "KOLT";
      c.catalogueLatitude[n] = 40.75;
      c.catalogueLongitude[n] = 15.35;
      c.catalogueDepth[n] = 12.0;
      // The seconds given as 99 count as 30 here, which is 30 / 86400 = 0.00035 of a day after the
      // event.
      c.catalogueJulianTime[n] = JULIANTIME(day, month, year, 18, 34, 99.0);
      c.catalogueMagnitudes[n][0] = {6.8, 0.1, 0};
      c.catalogueMagnitudes[n][4] = {6.9, 0.2, 0};
      c.catalogueAtSea[n] = false;
    }
    // Only record 2 has planes. Strikes of 300 and 120 are the same axis, so both orientation
    // differences from 170 come out as 50.
    c.cataloguePlanes[2] = {300, 60, -90, 120, 30, -90};
    c.loadedRecordCount = 2;
  }

  // Stands for the call made once per method and event. The call also changes event, results and
  // catalogue, so tests look at these members afterwards.
  void call(int method) {
    RESUME(*state, *units, settings, method, event, results, magnitudes, locations, *catalogue, bew,
           azimuthRange);
  }

  Table table(const std::string& name, char separator = '\t') {
    // The units still hold the tables open, so rows have to be flushed before the file is read.
    units->flushAll();
    Table t;
    const std::vector<std::string> lines = folder.lines("OUT/RESUME/" + name);
    for (const std::string& line : lines) {
      // Head lines end with the separator; rows never do.
      if (!line.empty() && line.back() == separator && t.rowLines.empty()) {
        // Heads are recognised only before the first row. After that a line counts as a row
        // whatever it ends with, so a repeated head would show up as an extra row.
        t.headLines.push_back(line);
        std::vector<std::string> cells = split(line, separator);
        // The separator at the end of a head line leaves one empty cell behind, which is not a
        // column.
        cells.pop_back();
        // For a label of blanks alone the search gives npos, and npos + 1 wraps to 0, so the label
        // becomes empty instead of failing. Row cells are not trimmed, which is why expected cells
        // carry their padding.
        for (std::string& label : cells) t.labels.push_back(label.substr(0, label.find_last_not_of(' ') + 1));
      } else {
        t.rowLines.push_back(line);
        t.rows.push_back(split(line, separator));
      }
    }
    return t;
  }

  TempFolder folder;
  FixedText<200> outputPath;
  ResumeSettings settings;
  std::unique_ptr<FileUnits> units;
  std::unique_ptr<SummaryState> state;
  std::unique_ptr<ReferenceCatalogue> catalogue;
  EventIdentity event;
  MethodResults results;
  ReferenceMagnitudes magnitudes;
  ReferenceLocations locations;
  BeWSolution bew;
  AzimuthRange azimuthRange;
};

TEST_F(ResumeTest, TwoMethodsWriteOneRowPerCallInEveryTable) {
  call(0);
  call(2);
  EXPECT_FALSE(folder.exists("OUT/RESUME/resume_m1.xls"));
  const std::map<std::string, int> labelCounts = {
      {"resume_m0.xls", 179},
      {"resume_m2.xls", 179},
      {"resume_hypocenter_catalog.xls", 11 + 77 + 14 * 2},
      {"resume_hypocenter_methods_dif.xls", 158},
      {"resume_parameter_method_dif.xls", 116},
      {"resume_hypocenter_catalog_dif.xls", 11 + 29 * 2},
      {"resume_magnitude.xls", 11 + 3 + 63 + 20},
      {"resume_hypocenter_comp.xls", 240},
      {"resume_hypocenter_comp_differences.xls", 78},
      {"resume_orientation_comp_differences.xls", 96},
      {"resume_orientation.xls", 11 + 84 + 23},
      {"resume_magnitude_comp_Mw.xls", 142},
      {"resume_magnitude_Mwa.xls", 142},
  };
  for (const auto& [name, count] : labelCounts) {
    const Table t = table(name);
    // A per-method table gets a row only from the call of its own method; the other tables get one
    // from each call, so two here.
    const int rows = name == "resume_m0.xls" || name == "resume_m2.xls" ? 1 : 2;
    EXPECT_EQ(t.headLines.size(), 1u) << name;
    EXPECT_EQ(static_cast<int>(t.labels.size()), count) << name;
    ASSERT_EQ(static_cast<int>(t.rows.size()), rows) << name;
    for (const auto& row : t.rows) EXPECT_EQ(row.size(), t.labels.size()) << name;
  }
  const Table twin = table("resume_magnitude.txt", ' ');
  ASSERT_EQ(twin.headLines.size(), 1u);
  // 11 + 3 + 63 + 20 = 97 labels of 14 characters, each followed by one blank. Splitting at blanks
  // would break the padded labels, so the length is checked instead of the columns.
  EXPECT_EQ(twin.headLines[0].size(), 97u * 15u);
}

TEST_F(ResumeTest, PerMethodRowHoldsResultsAndDerivedCells) {
  call(0);
  call(2);
  const Table m0 = table("resume_m0.xls");
  // 179 labels of 15 characters, separator included.
  ASSERT_EQ(m0.headLines[0].size(), 2685u);
  ASSERT_EQ(m0.rowLines.size(), 1u);
  EXPECT_EQ(m0.rowLines[0].size(), 1510u);
  const std::string prefix = "000042\t0\tS\t1980\t11\t23\t18\t34\t 0.00\t";
  EXPECT_EQ(m0.rowLines[0].substr(0, prefix.size()), prefix);
  // The locality is padded to 40 characters: 12 of text and 28 blanks.
  EXPECT_EQ(m0.cell(0, "LOCALITY"), "Irpinia area" + std::string(28, ' '));
  EXPECT_EQ(m0.cell(0, "EL_SIGMA"), "1.00000000");
  EXPECT_EQ(m0.cell(0, "NBSTR"), "  100");
  EXPECT_EQ(m0.cell(0, "MStr_co"), "Mw  ");
  // Method 0 against itself.
  for (const char* label : {"D_EPI_w0", "D_DEP_w0", "D_INT_w0", "D_ANG_w0", "D_LEN_w0", "D_AMM_w0"}) {
    EXPECT_EQ(m0.cell(0, label), "   0.000") << label;
  }
  for (const char* label : {"DR_DEP_w0", "DR_INT_w0", "DR_ANG_w0", "DR_WID_w0", "DR_AM2_w0"}) {
    EXPECT_EQ(m0.cell(0, label), "   1.000") << label;
  }
  EXPECT_EQ(m0.cell(0, "D_ER_LAT"), "   1.000");
  EXPECT_EQ(m0.cell(0, "DR_ER_LAT"), "   2.000");
  EXPECT_EQ(m0.cell(0, "D_ER_LON"), " 999.000");  // errors missing
  EXPECT_EQ(m0.cell(0, "D_EL_ECC"), "   0.250");
  // 5.2 minus the first reference magnitude of 5.5. The second reference is not set, so the
  // matching AB cell is missing.
  EXPECT_EQ(m0.cell(0, "D_ER_M_AG"), "  -0.300");
  EXPECT_EQ(m0.cell(0, "D_ER_M_AB"), " 999.000");
  // The difference is also handed back to the caller in results, not only printed.
  EXPECT_DOUBLE_EQ(results.magnitudeDifferenceAg[0], 5.2 - 5.5);

  const Table m2 = table("resume_m2.xls");
  EXPECT_EQ(m2.cell(0, "MT"), "2");
  EXPECT_EQ(m2.cell(0, "D_DEP_w0"), "   5.000");
  // Method 0 is the denominator: 5 km / 10 km = 0.5.
  EXPECT_EQ(m2.cell(0, "DR_DEP_w0"), "   0.500");
}

TEST_F(ResumeTest, MatchedRecordReachesTheCatalogueTables) {
  call(0);
  const Table h = table("resume_hypocenter_catalog.xls");
  EXPECT_EQ(h.cell(0, "ISC_EPCSEA"), "F");
  EXPECT_EQ(h.cell(0, "ISC_LAT"), "  40.750");
  EXPECT_EQ(h.cell(0, "ISC_Mw"), "  6.90");
  // The magnitude at index 4 of the record lands under Mw; the entries that were not set print as
  // 0.00.
  EXPECT_EQ(h.cell(0, "ISC_ERR_Mw"), "  0.20");
  EXPECT_EQ(h.cell(0, "ISC_mb"), "  0.00");
  EXPECT_EQ(h.cell(0, "m0_I0"), "  9.5");
  EXPECT_EQ(h.cell(0, "m1_LAT"), " 999.0000");  // a method that did not run shows what it holds

  const Table d = table("resume_hypocenter_catalog_dif.xls");
  EXPECT_EQ(d.cell(0, "D_ISC_TIME"), "   0.00035");
  // Record minus method: 40.75 - 40.80. The depth percentage below goes the other way, (10 - 12) /
  // 12.
  EXPECT_EQ(d.cell(0, "D_m0_ISC_LAT"), "  -0.050");
  EXPECT_EQ(d.cell(0, "D_m0_ISC_DIZ"), " -16.667");  // 10 km against 12 km
  EXPECT_EQ(d.cell(0, "D_m1_ISC_LAT"), " 999.000");

  const Table o = table("resume_orientation.xls");
  EXPECT_EQ(o.cell(0, "KOLT_STRIKEA"), " 300.000");
  EXPECT_EQ(o.cell(0, "D_m0_KOLT-pA"), "  50.000");  // axes of 170 and 120
  EXPECT_EQ(o.cell(0, "D_m0_KOLT-mn"), "  50.000");
  EXPECT_EQ(o.cell(0, "D_m1_KOLT-pA"), " 999.000");

  const Table od = table("resume_orientation_comp_differences.xls");
  EXPECT_EQ(od.cell(0, "D_m0_STRIKE_mi"), "  20.000");
  EXPECT_EQ(od.cell(0, "m0_RAYLEIGH"), "SIGN   ");  // 7 characters, the TAB as a blank
  EXPECT_EQ(od.cell(0, "MWr_co"), "Mw  ");
}

TEST_F(ResumeTest, ReferencePointAndMagnitudeComparisonRows) {
  results.mm[2] = 999.0;  // enabled, not computed: passes "gt 0"
  // Only method 2 is called, yet the m0 columns below are filled: the comparison tables read the
  // results of the enabled methods, not just those of the current one.
  call(2);
  const Table hc = table("resume_hypocenter_comp.xls");
  EXPECT_EQ(hc.cell(0, "GAP_AZ_MIN"), " 170");
  EXPECT_EQ(hc.cell(0, "GAP_AZ_MAX"), " 359");
  EXPECT_EQ(hc.cell(0, "M_instr"), " 5.50");
  EXPECT_EQ(hc.cell(0, "m1_Mag"), "*****");  // 999 under F5.2
  EXPECT_EQ(hc.cell(0, "m0_Inst_EPSEA"), "T");
  EXPECT_EQ(hc.cell(0, "m1_Inst_KM"), " 999.000");
  EXPECT_NE(results.instDistances[2], 999.0);

  const Table hcd = table("resume_hypocenter_comp_differences.xls");
  EXPECT_EQ(hcd.cell(0, "Cntr_LAT"), " 999.000");
  EXPECT_EQ(hcd.cell(0, "Ins_Cen_dis"), " 999.000");
  // The two epicentres differ by 0.02 degrees of latitude, about 2.22 km.
  EXPECT_EQ(hcd.cell(0, "m0_m2_KM"), "   2.224");

  const Table mw = table("resume_magnitude_comp_Mw.xls");
  EXPECT_EQ(mw.cell(0, "D_m0_Mw-MM"), "  0.30");
  // 5.5 - 999 = -993.50 needs seven characters and the cell has six, so it prints as asterisks.
  // The missing code 999.00 just fits.
  EXPECT_EQ(mw.cell(0, "D_m2_Mw-MM"), "******");
  EXPECT_EQ(mw.cell(0, "D_m1_Mw-MM"), "999.00");
  EXPECT_EQ(mw.cell(0, "BeW-Ins_dif_Ma"), "  0.20");
  EXPECT_EQ(mw.rows[0][14 + 63 + 1], "  0.10");  // D_m0_ERH of MM: 0.30 - 0.20
  EXPECT_EQ(mw.rows[0][14 + 63 + 2], " -0.15");  // D_m0_BST of MM: 0.30 - 0.45
  const Table mwa = table("resume_magnitude_Mwa.xls");
  // No second reference magnitude is set, so its own cell shows 0.00 and the differences built on
  // it are missing.
  EXPECT_EQ(mwa.cell(0, "MaWr"), "  0.00");
  EXPECT_EQ(mwa.cell(0, "D_m0_Mwa-MM"), "999.00");
  EXPECT_EQ(mwa.cell(0, "BeW-Ins_dif_Ma"), "999.00");
}

TEST_F(ResumeTest, HeadsAreWrittenOnceAndLaterRowsFollow) {
  call(0);
  event.id = 43;
  call(0);
  const Table m0 = table("resume_m0.xls");
  EXPECT_EQ(m0.headLines.size(), 1u);
  ASSERT_EQ(m0.rows.size(), 2u);
  EXPECT_EQ(m0.rows[1][0], "000043");
  EXPECT_EQ(m0.headLines[0].back(), '\t');
  // A trailing separator marks heads only. The reader in table() depends on this to tell the two
  // kinds of line apart.
  EXPECT_NE(m0.rowLines[1].back(), '\t');
}

TEST_F(ResumeTest, ResumecAloneWritesTheLastMethodAndItsTablesOnly) {
  // Only the second switch is on. The files listed as absent below therefore need one of the other
  // switches.
  settings.resumeSwitches = {false, true, false, false};
  settings.lastMethod = 4;
  settings.methodEnabled = {true, false, false, false, true, false, false};
  call(4);
  EXPECT_TRUE(folder.exists("OUT/RESUME/resume_m4.xls"));
  EXPECT_FALSE(folder.exists("OUT/RESUME/resume_m0.xls"));
  for (const char* name :
       {"resume_hypocenter_catalog_dif.xls", "resume_hypocenter_comp.xls",
        "resume_hypocenter_comp_differences.xls", "resume_orientation_comp_differences.xls",
        "resume_magnitude_comp_Mw.xls", "resume_magnitude_Mwa.xls"}) {
    EXPECT_TRUE(folder.exists(std::string("OUT/RESUME/") + name)) << name;
  }
  for (const char* name : {"resume_hypocenter_catalog.xls", "resume_hypocenter_methods_dif.xls",
                           "resume_parameter_method_dif.xls", "resume_magnitude.xls", "resume_magnitude.txt",
                           "resume_orientation.xls"}) {
    EXPECT_FALSE(folder.exists(std::string("OUT/RESUME/") + name)) << name;
  }
}

TEST_F(ResumeTest, RowPrefixEdgeCases) {
  struct Case {
    int id, year, month, day;
    // These rows have no method number after the ID, unlike those of the per-method tables.
    const char* prefix;
  };
  // A month or day of 0 prints as 99, a date before 1900 gets day number 0, and an ID that is
  // negative or longer than six digits fills its cell with asterisks.
  const Case cases[] = {
      {7, 1980, 0, 0, "000007\tS\t1980\t99\t99\t18\t34\t 0.00\t"},
      {7, 1899, 5, 6, "000007\tS\t1899\t05\t06\t18\t34\t 0.00\t       0.000000\t"},
      {1000000, 1980, 11, 23, "******\tS\t1980\t"},
      {-5, 1980, 11, 23, "******\tS\t1980\t"},
  };
  settings.resumeSwitches = {true, false, false, false};
  settings.resumeSwitches[kResumeC] = true;
  int n = 0;
  for (const Case& c : cases) {
    event.id = c.id;
    event.year = c.year;
    event.month = c.month;
    event.day = c.day;
    // Set again before each call because RESUME sets the seconds to 0, in the row as well as in
    // the caller's event.
    event.seconds = 12.0;
    call(0);
    const Table t = table("resume_hypocenter_comp.xls");
    // The cases share one file, so case n is row n, and an extra or lost row shows up here.
    ASSERT_EQ(t.rowLines.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(t.rowLines[n].substr(0, std::string(c.prefix).size()), c.prefix) << c.year;
    EXPECT_EQ(event.seconds, 0.0);
    ++n;
  }
  // The caller keeps the missing codes of the first case... and the day number of 1900 counts.
  event.year = 1900;
  event.month = 1;
  event.day = 1;
  event.hours = 12;
  event.minutes = 0;
  call(0);
  // Noon on 1 January 1900 gives 0.5, so that day itself counts from 0. Column 8 follows the ID,
  // marker and six date and time cells.
  EXPECT_EQ(table("resume_hypocenter_comp.xls").rows.back()[8], "       0.500000");
}

TEST_F(ResumeTest, MissingDateCodesStayWithTheCaller) {
  event.month = 0;
  event.day = 0;
  call(0);
  // The event is changed in place: later users of the record see 99, not the 0 it came with.
  EXPECT_EQ(event.month, 99);
  EXPECT_EQ(event.day, 99);
}

TEST_F(ResumeTest, UnloadedCatalogueCountsBecomeDefaults) {
  catalogue = std::make_unique<ReferenceCatalogue>();
  call(0);
  // Counts of zero are replaced in the caller's catalogue, so the tables are laid out for 20 names
  // and five magnitudes even with nothing loaded.
  EXPECT_EQ(catalogue->catalogueNameCount, 20);
  EXPECT_EQ(catalogue->planeCatalogueNameCount, 20);
  EXPECT_EQ(catalogue->catalogueMagnitudeCount, 5);
  const Table o = table("resume_orientation.xls");
  ASSERT_EQ(o.headLines.size(), 2u);
  // The head is broken after 350 labels and the remaining 205 follow on a second line, while the
  // row stays whole with 555 cells. The 1 taken off is the empty cell after the last separator.
  EXPECT_EQ(split(o.headLines[0], '\t').size() - 1, 350u);
  EXPECT_EQ(o.labels.size(), 555u);
  EXPECT_EQ(o.rows[0].size(), 555u);
  const Table m = table("resume_magnitude.xls");
  EXPECT_EQ(m.labels.size(), 277u);
  // Twenty blank names give the same label twenty times; this reads the first of them.
  EXPECT_EQ(m.cell(0, "_Ms"), "  0.00");
}

TEST_F(ResumeTest, BlankSeparatedMagnitudeTwin) {
  call(0);
  units->flushAll();
  const std::vector<std::string> lines = folder.lines("OUT/RESUME/resume_magnitude.txt");
  ASSERT_EQ(lines.size(), 2u);
  // Thirty characters are two labels of 14 with their blanks.
  EXPECT_EQ(lines[0].substr(0, 30), "ID             RLAW           ");
  EXPECT_EQ(lines[1].find('\t'), std::string::npos);
  // After the prefix: both reference triples, then the counts of methods (lastMethod + 1) and types.
  const std::string expected = "   5.50   0.30 Mw     0.00 999.00      3 3   5.20   0.20   0.45";
  EXPECT_NE(lines[1].find(expected), std::string::npos) << lines[1];
}

TEST_F(ResumeTest, RestartContinuesExistingTablesAndANewRunStartsThemAgain) {
  call(0);
  // The old units have to let go of the tables before new ones open the same files.
  units->closeAll();
  // A restarted run: the row of the interrupted run stays, no second head.
  units = std::make_unique<FileUnits>(folder.path(), folder.path());
  // A fresh state no longer knows which heads were written, so continueTables has to keep the
  // second head out of a table that already exists.
  state = std::make_unique<SummaryState>();
  settings.continueTables = true;
  event.id = 43;
  call(0);
  Table m0 = table("resume_m0.xls");
  EXPECT_EQ(m0.headLines.size(), 1u);
  ASSERT_EQ(m0.rows.size(), 2u);
  EXPECT_EQ(m0.rows[0][0], "000042");
  EXPECT_EQ(m0.rows[1][0], "000043");
  // A table the interrupted run never wrote gets its head.
  EXPECT_EQ(table("resume_m2.xls").headLines.size(), 0u);
  call(2);
  EXPECT_EQ(table("resume_m2.xls").headLines.size(), 1u);
  units->closeAll();

  // A new run writes the tables again from their start.
  units = std::make_unique<FileUnits>(folder.path(), folder.path());
  state = std::make_unique<SummaryState>();
  // Without it the first call starts the file afresh, so the rows of events 42 and 43 are gone and
  // only 44 is left.
  settings.continueTables = false;
  event.id = 44;
  call(0);
  m0 = table("resume_m0.xls");
  ASSERT_EQ(m0.rows.size(), 1u);
  EXPECT_EQ(m0.rows[0][0], "000044");
}

TEST(ResumeSettingsTest, TakenFromTheRunRecords) {
  RunParameters params;
  OutputFolders folders;
  params.outputPath = ".\\OUT\\";
  params.resumeSwitches = {false, true, false, true};
  params.lastMethod = 5;
  params.methodEnabled[5] = true;
  params.bootstrapSamples = 321;
  params.ellipseConfidence = 0.95;
  params.restartMode = true;
  // Continuing needs both the restart mode and a counter above 0. With the counter at 0, checked
  // at the end, the tables start from new even in a restart.
  params.restartCounters[RestartFile::N_EVENT] = 3;  // the interrupted run had begun processing
  folders.resumeFolder.text = "RESUME\\";
  folders.resumeFolder.length = 7;
  folders.eventCodeLetter = "K";
  const ResumeSettings s = resumeSettings(params, folders);
  // The path comes through with its blank padding, so six characters and the first blank are
  // compared. The writer has to cut the padding itself.
  EXPECT_EQ(s.outputPath.substr(0, 7), ".\\OUT\\ ");
  EXPECT_EQ(s.resumeFolder, "RESUME\\");
  EXPECT_EQ(s.resumeSwitches, params.resumeSwitches);
  EXPECT_EQ(s.lastMethod, 5);
  EXPECT_TRUE(s.methodEnabled[5]);
  EXPECT_FALSE(s.methodEnabled[0]);
  // 321 and 0.95 are unlike the values used elsewhere in these tests, so a field filled from the
  // wrong source would be noticed.
  EXPECT_EQ(s.bootstrapSamples, 321);
  EXPECT_EQ(s.ellipseConfidence, 0.95);
  EXPECT_EQ(s.eventMarker, 'K');
  EXPECT_TRUE(s.continueTables);
  params.restartCounters[RestartFile::N_EVENT] = 0;  // stopped before its first data set
  EXPECT_FALSE(resumeSettings(params, folders).continueTables);
}

TEST_F(ResumeTest, MissingFolderEndsTheRun) {
  settings.resumeFolder = "NOWHERE\\";
  EXPECT_THROW(call(0), FileUnitError);
}

// A symbolic link at the name of a table is never written through: the run ends naming it, and the
// file it names stays as it was. The same table as a file of its own is written (the control).
TEST_F(ResumeTest, ALinkAtTheNameOfATableEndsTheRun) {
  folder.write("victim.txt", "the user's\n");
  std::filesystem::create_symlink(folder / "victim.txt", folder / "OUT/RESUME/resume_m0.xls");
  // The exception is caught by hand because its message is tested as well as its type.
  try {
    call(0);
    // Reached only when the call returns without throwing.
    ADD_FAILURE() << "written through the link";
  } catch (const FileUnitError& e) {
    EXPECT_NE(
        std::string(e.what()).find("Unable to open file \"OUT/RESUME/resume_m0.xls\": a symbolic link "
                                   "stands in its place, which the run does not follow: remove the link"),
        std::string::npos)
        << e.what();
  }
  EXPECT_EQ(test::readFile(folder / "victim.txt"), "the user's\n");
  // Removes the link itself; the file it points to stays.
  std::filesystem::remove(folder / "OUT/RESUME/resume_m0.xls");
  // The failed call may have left its mark in the state, so the control starts with a new one.
  state = std::make_unique<SummaryState>();
  call(0);
  EXPECT_EQ(table("resume_m0.xls").rows.size(), 1U);
}

}  // namespace
}  // namespace quelt
