#pragma once
// Batch heads of the GMT batch files (Windows batch text), written to an open unit before any GMT
// command of the batch.
//
// GMTEEBM, the standard head:
//   "SET " + the Ghostscript text (with the SETGS card; else "rem SET " + the text)
//   "call " + the GMT environment batch (with the SETGMT card; else "rem call " + the batch)
//   with SETGMT the 14 gmtset lines (A4 portrait, degree formats, font sizes, plain frame, WGS-84,
//   zero page origin); without it the line "rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and
//   so on " (ending in one blank)
//   "REM " and 90 asterisks.
// GMTEEBMPLUS, the extended head of the batches that take their page from "SETTING.BAT": first
// "call " + path + folder + "SETTING.BAT" (nothing between the pieces, whatever the switches),
// then the standard head with "gmtset HEADER_FONT_SIZE 8p" in place of 7p and three more gmtset
// lines (COLOR_BACKGROUND, TICK_PEN, LINE_STEP).
// Texts are used up to their last non-blank character.

#include <string_view>

namespace quelt {

class FileUnits;

struct BatchHeadSettings {
  bool ghostscriptEnabled = false;      // the SETGS card was given
  std::string_view ghostscriptCommand;  // 200 characters
  bool gmtEnvEnabled = false;           // the SETGMT card was given
  std::string_view gmtEnvBatch;         // 200 characters
};

// The two texts after the GMT environment batch are accepted and not read.
void GMTEEBM(FileUnits& units, const BatchHeadSettings& settings, std::string_view unusedText1,
             std::string_view unusedText2, int unit);
// path: the folder tree (outputPath); settingFolder: the folder of "SETTING.BAT" below it (CARDS\).
void GMTEEBMPLUS(FileUnits& units, const BatchHeadSettings& settings, std::string_view unusedText,
                 std::string_view path, std::string_view settingFolder, int unit);

// "REM " followed by `count` asterisks.
std::string asteriskRule(int count);

// The jump target of a head that skips its set-up while the marker file "multiple" exists, with
// the note of it: ":yesmultiple", "IF NOT EXIST multiple GOTO continue", the attention note
// between two rules of "REM " and 54 '#', ":continue".
void writeMultipleNote(FileUnits& units, int unit);

}  // namespace quelt
