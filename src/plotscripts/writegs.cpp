/*
 * Appends to an already open batch the commands that keep, convert and clear away a finished page.
 * The base name is cut from the page name first, because the delete and conversion lines are built
 * on it. Nothing is run here: the commands take effect when the batch runs, in the order written.
 */
#include "plotscripts/writegs.h"

#include <algorithm>
#include <string>

#include "platform/file_units.h"
#include "platform/nameni.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/gmteebm.h"

namespace quelt {

namespace {

struct Conversion {
  std::string_view folder;
  std::string_view extension;
  std::string_view command;
};

// The order must match PageEnd::formats, since one index reads both arrays. Each command ends in
// "-sOutputFile=" so that the output path can follow without a blank.
constexpr std::array<Conversion, 4> kConversions = {{
    {"EPS", "eps", "gs -sDEVICE=epswrite -dLanguageLevel=2 -q -dBATCH -dNOPAUSE -sOutputFile="},
    {"BMP", "bmp", "gs -sDEVICE=bmp256 -q -dBATCH -dNOPAUSE -r300 -sOutputFile="},
    {"JPG", "jpg", "gs -sDEVICE=jpeg -q -dBATCH -dNOPAUSE -r300 -sOutputFile="},
    {"PDF", "pdf", "gs -sDEVICE=pdfwrite -q -dBATCH -dNOPAUSE -r300 -sOutputFile="},
}};

}  // namespace

int WRITEGS(FileUnits& units, const PageEnd& page) {
  std::string pageName(page.pageName.substr(0, std::min<std::size_t>(page.pageName.size(), 300)));
  // Both scans below are told to read 300 characters, so a shorter name is padded; "map.ps" with
  // mark '.' gives the base "map" and the length 3.
  pageName.resize(300, ' ');
  // The base name ends at the first extension mark, and at the end of the name when it has none.
  const int baseLength = std::min(NAMENII(pageName, 300, page.extensionMark), NAMENI(pageName, 300, ' '));
  const std::string base = pageName.substr(0, static_cast<std::size_t>(baseLength));
  const std::string rule = asteriskRule(103);
  const int unit = page.unit;

  units.writeLine(unit, "");
  units.writeLine(unit, rule);
  units.writeLine(unit, "mkdir  PS");
  units.writeLine(unit, "del  " + batchWord("PS\\" + base + ".ps"));
  units.writeLine(unit, "copy temp.ps  " + batchWord("PS\\" + pageName));
  units.writeLine(unit, "");
  units.writeLine(unit, rule);
  if (page.ghostscriptEnabled) {
    for (std::size_t i = 0; i < kConversions.size(); ++i) {
      if (!page.formats[i]) continue;
      const Conversion& c = kConversions[i];
      const std::string output = std::string(c.folder) + "\\" + base + "." + std::string(c.extension);
      units.writeLine(unit, "    mkdir  " + std::string(c.folder));
      units.writeLine(unit, "del  " + batchWord(output));
      units.writeLine(unit, "    " + std::string(c.command) + output + "    PS\\" + pageName);
    }
  }
  units.writeLine(unit, "");
  units.writeLine(unit, rule);
  // Comes after the copy into PS, which is also what the conversions read.
  units.writeLine(unit, "del temp.ps");
  units.writeLine(unit, "");
  units.writeLine(unit, rule);
  return baseLength;
}

}  // namespace quelt
