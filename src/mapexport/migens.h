#pragma once
// Names and opens the per-earthquake output files.
//
// The bare name is prefix 1, prefix 2, prefix 3 (left out when it begins with "---"), the method
// tag, year "_" month "_" day "_" and the first `localityLength` characters of the file-name-safe
// locality. Each prefix is a 12-character field that contributes its characters before the first
// blank found from column 2 on (all 12 when it has none). The name is assembled in 300 characters
// and ends before its first blank from column 2 on.
//
// With `unit` above 0 the file first folder + second folder + sub-folder + bare name + "." +
// extension is opened on `unit` (status "unknown": created, or rewritten from its start), the
// sub-folder year_month_day_locality\ being created first when `createFolder` is set; `fileName`
// receives the bare name. With `unit` 0 or less nothing is created or opened and `fileName`
// receives the bare name with "." and the extension. `fileName` is blank-padded to 300.
//
// Returns 0, or the non-zero status of a file that could not be opened (the caller decides).

#include <string>
#include <string_view>

namespace quelt {

class FileUnits;

struct PerEventFileName {
  std::string_view firstFolder;    // output path, ending with '\'
  std::string_view secondFolder;   // folder below it, ending with '\'
  bool createFolder = false;
  std::string_view year;           // 4 characters
  std::string_view month;          // 2 characters
  std::string_view day;            // 2 characters
  std::string_view locality;       // 40 characters, file-name safe
  int localityLength = 0;          // 0 to 40
  std::string_view prefix1;        // 12 characters each
  std::string_view prefix2;
  std::string_view prefix3;
  std::string_view methodTag;      // 3 characters, e.g. "m2_"
  std::string_view extension;      // 3 characters, e.g. "xls"
};

int MIGENS(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units);

}  // namespace quelt
