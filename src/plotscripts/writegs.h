#pragma once
// WRITEGS: the lines that end a GMT page batch's page. The page drawn into "temp.ps" (of the folder
// in which the batch runs) is kept as PS\ + page name; with the Ghostscript switch (SETGS) it is
// converted into each chosen format (GSEPS epswrite at language level 2, GSBMP bmp256, GSJPG jpeg,
// GSPDF pdfwrite, the last three at 300 dpi), each into a folder named after the format; then
// "temp.ps" is deleted. The lines, each one record:
//   "", rule, "mkdir  PS", "del  PS\" base ".ps", "copy temp.ps  PS\" page name (all 300
//   characters), "", rule, [per chosen format: "    mkdir  F", "del  F\" base "." ext,
//   "    " command "F\" base "." ext "    PS\" page name (300)], "", rule, "del temp.ps", "", rule
// where a rule is "REM " and 103 asterisks and the base name is the page name before its first
// "." found from column 2 (the whole name, without its trailing blanks, when there is none). The
// command is always "gs". The files of the del and copy lines are written as batchWord gives them
// (quoted when the name holds a character at which cmd splits a word). Returns the length of the
// base name.

#include <array>
#include <string_view>

namespace quelt {

class FileUnits;

struct PageEnd {
  bool ghostscriptEnabled = false;
  std::string_view folderPath;  // accepted and not read
  int folderPathLength = 0;     // accepted and not read
  int unit = 0;                 // the page batch, open
  std::string_view year;        // the date and locality pieces are accepted and not read
  std::string_view month;
  std::string_view day;
  std::string_view locality;
  int localityLength = 0;
  std::string_view pageName;  // 300 characters
  char extensionMark = '.';
  std::array<bool, 4> formats{};  // EPS, BMP, JPG, PDF
};

int WRITEGS(FileUnits& units, const PageEnd& page);

}  // namespace quelt
