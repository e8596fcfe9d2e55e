/*
 * Writes the opening lines of GMT batch files. Both public heads share one routine, and the
 * extended one calls SETTING.BAT first, so that its variables are set before later commands use
 * them. One switch governs the Ghostscript line; the other governs the environment call and the
 * gmtset lines together.
 */
#include "plotscripts/gmteebm.h"

#include <array>
#include <string>

#include "platform/file_units.h"
#include "platform/nameni.h"
#include "plotscripts/batch_text.h"

namespace quelt {

namespace {

constexpr std::array<std::string_view, 13> kGmtsetBlock = {
    "gmtset PAPER_MEDIA  a4",
    "gmtset OUTPUT_DEGREE_FORMAT  D:mm:ss",
    "gmtset PLOT_DEGREE_FORMAT D:mm:ss",
    "gmtset ANNOT_FONT_SIZE  8p",
    "gmtset LABEL_FONT_SIZE  8p",
    "gmtset BASEMAP_TYPE   plain",
    "gmtset COLOR_NAN  255/255/255",
    "gmtset UNIX_TIME_POS  -0.1c/-0.1c",
    "gmtset ELLIPSOID  WGS-84",
    "gmtset X_ORIGIN\t 0",
    "gmtset Y_ORIGIN\t 0",
    "gmtset PAGE_ORIENTATION portrait",
    "gmtset ANNOT_FONT_SIZE_SECONDARY 6p",
};

constexpr std::string_view kNoGmtset = "rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on ";

// Cuts the blank padding of a card text, with 200 as the length limit, so that no blanks come
// between pieces joined afterwards.
std::string trimmed(std::string_view text) { return std::string(text.substr(0, NAMENI(text, 200, ' '))); }

void head(FileUnits& units, const BatchHeadSettings& s, int unit, bool extended) {
  units.writeLine(unit, (s.ghostscriptEnabled ? "SET " : "rem SET ") + trimmed(s.ghostscriptCommand));
  // Trimming comes before quoting, so a path with inner blanks reaches call as one word without
  // its padding.
  units.writeLine(unit, (s.gmtEnvEnabled ? "call " : "rem call ") + batchWord(trimmed(s.gmtEnvBatch)));
  if (s.gmtEnvEnabled) {
    for (std::string_view line : kGmtsetBlock) units.writeLine(unit, line);
    if (extended) {
      units.writeLine(unit, "gmtset HEADER_FONT_SIZE 8p");
      units.writeLine(unit, "gmtset COLOR_BACKGROUND 255/0/0");
      units.writeLine(unit, "gmtset TICK_PEN 1");
      units.writeLine(unit, "gmtset LINE_STEP 0.015c");
    } else {
      units.writeLine(unit, "gmtset HEADER_FONT_SIZE 7p");
    }
  } else {
    units.writeLine(unit, kNoGmtset);
  }
  units.writeLine(unit, asteriskRule(90));
}

}  // namespace

std::string asteriskRule(int count) { return "REM " + std::string(static_cast<std::size_t>(count), '*'); }

// While the file "multiple" is absent, the GOTO jumps over the REM lines. Both routes meet at
// :continue, so the marker decides just whether the note is passed through.
void writeMultipleNote(FileUnits& units, int unit) {
  const std::string hashes = "REM " + std::string(54, '#');
  units.writeLine(unit, ":yesmultiple");
  units.writeLine(unit, "IF NOT EXIST multiple GOTO continue");
  units.writeLine(unit, hashes);
  units.writeLine(unit, "REM  ## ATTENTION: file MULTIPLE EXIST: GMTSET DISABLED ##");
  units.writeLine(unit, hashes);
  units.writeLine(unit, ":continue");
}

void GMTEEBM(FileUnits& units, const BatchHeadSettings& settings, std::string_view, std::string_view,
             int unit) {
  head(units, settings, unit, false);
}

void GMTEEBMPLUS(FileUnits& units, const BatchHeadSettings& settings, std::string_view, std::string_view path,
                 std::string_view settingFolder, int unit) {
  // The path and folder are joined before batchWord sees them, so one pair of quotes encloses the
  // complete file name.
  units.writeLine(unit, "call " + batchWord(trimmed(path) + trimmed(settingFolder) + "SETTING.BAT"));
  head(units, settings, unit, true);
}

}  // namespace quelt
