#pragma once
// The reference data files that cards name: the zone file of POLY, the hypocentre list of HYPO
// ("merge2.prn") and the merged catalogue of CPTI ("MERGE_CPTIe_csd.txt"). Their readers
// (INITREG_MOD, STRHYP, STRHYP2) tell the caller whether the file could be opened and read (one
// that begins with the byte-order mark of UTF-16 is not), and report the lines they leave out with
// the file's name and line number, on the console and in "outfull.dat";
// loadReferenceData (calibration/reference_data_loading.h) runs them in their order before the
// batch and ends the run on a file that cannot be opened or read.

#include <string>
#include <string_view>

namespace quelt {

class Console;
class FileUnits;

// The catalogue files in the input folder: the list of the HYPO card and the merged catalogue of
// the CPTI card.
inline constexpr std::string_view kHypocentreListName = "merge2.prn";
inline constexpr std::string_view kMergedCatalogueName = "MERGE_CPTIe_csd.txt";
// The copies that their readers write beside them.
inline constexpr std::string_view kHypocentreListCopyName = "merge2_test.prn";
inline constexpr std::string_view kMergedCatalogueCopyName = "MERGE_CPTIe_test.txt";

// What a reader of a reference file tells its caller.
struct ReferenceFileRead {
  std::string path;   // the file as the program opened it (program path text)
  int openError = 0;  // 0, or why the file could not be opened (FileUnits::openToRead: an errno
                      // value, or kNotRegularFile)
  std::string fault;  // why the file that opened is not read (otherEncodingFault of its first line),
                      // empty when it is
  int records = 0;    // zones or catalogue records stored
};

// Opens the file `read.path` on `unit` for its reader, as a regular file only (FileUnits::openToRead):
// false when it cannot be opened (why in read.openError: a FIFO, a socket or a device is not
// opened, nor waited on) or it begins with the byte-order mark of UTF-16 (why in
// read.fault; the unit closed again). Else the file stands at its start.
bool openReferenceFile(FileUnits& units, int unit, ReferenceFileRead& read);

// The file between double quotes, as the console shows paths.
std::string quotedFileName(std::string_view path);

// Where a reader of a reference file sends its remarks about the file and its lines: the console
// and, when `narrativeUnit` is above 0, "outfull.dat" on that unit. `path` is the file read.
struct FileRemarks {
  Console& console;
  FileUnits& units;
  int narrativeUnit = 0;
  std::string_view path;
  void operator()(std::string_view line) const;
  // A line that the read of a value in its field refused (platform/field_fault.h): lineLeftOut
  // without a detail, then ` <why>` on a line of its own, its TABs named.
  void lineRefused(std::string_view what, int lineNumber, std::string_view text, std::string_view why) const;
};

// ` <what> ("<file>", line <n>): <text>`, or with a detail ` <what> ("<file>", line <n>, <detail>):
// <text>`: the report of a line that is left out; trailing blanks of the text are not shown, and its
// TABs are named ("<TAB>", as the console names the other control characters).
std::string lineLeftOut(std::string_view what, std::string_view path, int lineNumber, std::string_view detail,
                        std::string_view text);

// ` <what> "<file>", line <n>: <message>`: a remark on a line of a file.
std::string fileLineNote(std::string_view what, std::string_view path, int lineNumber,
                         std::string_view message);

}  // namespace quelt
