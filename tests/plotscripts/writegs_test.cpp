#include "plotscripts/writegs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotscripts/gmteebm.h"
#include "support/test_support.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::padded;
using test::rtrim;
using test::UnitsFolder;

constexpr std::size_t kPathWidth = 300;  // the width of the page names and paths of the batch lines

std::vector<std::string> pageEnd(std::string_view pageName, bool gs, std::array<bool, 4> formats,
                                 int* baseLength = nullptr) {
  UnitsFolder f;
  f.units().open(60, "page.bat");
  PageEnd p;
  p.ghostscriptEnabled = gs;
  p.unit = 60;
  const std::string name = padded(pageName, kPathWidth);
  p.pageName = name;
  p.formats = formats;
  const int length = WRITEGS(f.units(), p);
  if (baseLength != nullptr) *baseLength = length;
  return f.lines(60);
}

TEST(WritegsTest, WorkedExampleWithPdfOnly) {
  int base = 0;
  const std::vector<std::string> lines =
      pageEnd("epicenter_histogram.ps", true, {false, false, false, true}, &base);
  const std::string rule = "REM " + std::string(103, '*');
  const std::vector<std::string> expected = {
      "",
      rule,
      "mkdir  PS",
      "del  PS\\epicenter_histogram.ps",
      "copy temp.ps  PS\\" + padded("epicenter_histogram.ps", kPathWidth),
      "",
      rule,
      "    mkdir  PDF",
      "del  PDF\\epicenter_histogram.pdf",
      "    gs -sDEVICE=pdfwrite -q -dBATCH -dNOPAUSE -r300 -sOutputFile=PDF\\epicenter_histogram.pdf    "
      "PS\\" +
          padded("epicenter_histogram.ps", kPathWidth),
      "",
      rule,
      "del temp.ps",
      "",
      rule,
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines[4].size(), 317u);
  EXPECT_EQ(base, 19);
}

TEST(WritegsTest, SwitchesAndFormatOrder) {
  // Without Ghostscript, or with no format, the block is the same 12 records.
  const std::vector<std::string> none = pageEnd("a.ps", false, {true, true, true, true});
  EXPECT_EQ(none.size(), 12u);
  EXPECT_EQ(pageEnd("a.ps", true, {false, false, false, false}), none);
  // All four formats: 24 records, EPS, BMP, JPG, PDF in that order.
  const std::vector<std::string> all = pageEnd("a.ps", true, {true, true, true, true});
  ASSERT_EQ(all.size(), 24u);
  EXPECT_EQ(all[7], "    mkdir  EPS");
  EXPECT_EQ(
      rtrim(all[9]),
      "    gs -sDEVICE=epswrite -dLanguageLevel=2 -q -dBATCH -dNOPAUSE -sOutputFile=EPS\\a.eps    PS\\a.ps");
  EXPECT_EQ(all[10], "    mkdir  BMP");
  EXPECT_EQ(all[12].substr(0, 72),
            "    gs -sDEVICE=bmp256 -q -dBATCH -dNOPAUSE -r300 -sOutputFile=BMP\\a.bmp");
  EXPECT_EQ(all[13], "    mkdir  JPG");
  EXPECT_EQ(all[14], "del  JPG\\a.jpg");
  EXPECT_EQ(all[16], "    mkdir  PDF");
}

TEST(WritegsTest, BaseNames) {
  // Several dots: the base stops at the first; the copy line keeps the whole name.
  std::vector<std::string> lines = pageEnd("a.b.ps", true, {false, false, false, true});
  EXPECT_EQ(lines[3], "del  PS\\a.ps");
  EXPECT_EQ(lines[4], "copy temp.ps  PS\\" + padded("a.b.ps", kPathWidth));
  EXPECT_EQ(lines[8], "del  PDF\\a.pdf");
  // A leading dot is not taken.
  lines = pageEnd(".x.ps", false, {});
  EXPECT_EQ(lines[3], "del  PS\\.x.ps");
  // No dot: the name as it is, without the blanks of its field.
  int base = 0;
  lines = pageEnd("page", false, {}, &base);
  EXPECT_EQ(base, 4);
  EXPECT_EQ(lines[3], "del  PS\\page.ps");
  // A name that cmd would split is one quoted word of del and copy; the copy line keeps its length.
  lines = pageEnd("plot_F_epi_m0_in,put.ps", true, {false, false, false, true});
  EXPECT_EQ(lines[3], "del  \"PS\\plot_F_epi_m0_in,put.ps\"");
  EXPECT_EQ(lines[4], "copy temp.ps  \"PS\\plot_F_epi_m0_in,put.ps\"" + std::string(277, ' '));
  EXPECT_EQ(lines[8], "del  \"PDF\\plot_F_epi_m0_in,put.pdf\"");
}

}  // namespace
}  // namespace quelt
