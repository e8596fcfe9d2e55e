#pragma once
// A run of the whole program in a temporary folder for the end-to-end tests of event processing:
// "inpparm.dat" (after the administrator password line, so that advanced cards such as TEMPFILE
// are taken) and the input file written, then the real binary or, with a fixed random seed, the
// library entry point run there; and the files it leaves, read back as lines.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "processing/temp_record_formats.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/test_support.h"

namespace quelt::test {

class ProcessRun {
 public:
  // `cards` without the password line; `events` in the default input layout ("input.dat").
  ProcessRun(std::string_view cards, const std::vector<InputEvent>& events);
  ProcessRun(std::string_view cards, std::string_view inputText);

  // The test build of the binary (quelt_seeded, which takes the setting of the password line), with
  // `answer` as its standard input.
  const RunResult& runBinary(std::string_view answer = "");
  // The library entry point with the bootstrap's random numbers from `seed`.
  const RunResult& runSeeded(std::uint32_t seed, std::string_view answer = "");

  const RunResult& result() const { return result_; }
  const TempFolder& folder() const { return folder_; }
  std::filesystem::path path(std::string_view name) const { return folder_ / name; }
  // Lines of a file of the folder ("TEMP/OUT_TEMP.DAT" for the temporary results under TEMPFILE).
  std::vector<std::string> lines(std::string_view name) const;
  // Every regular file under the folder, with its path relative to the folder, sorted.
  std::vector<std::filesystem::path> files() const;

 private:
  ScopedAdminSetting admin_;
  TempFolder folder_;
  RunResult result_;
};

// The final blocks of "OUT_TEMP.DAT" walked record by record: header, id, result, error, box, five
// flag records and as many data-point records as the id record counts, each read back with its
// format and written again into the same line; then "***** GENERAL *****" and the map extent.
// `error` names the first record that breaks this, empty when none does.
struct TempBlocks {
  std::vector<TempHeaderRecord> headers;
  std::vector<TempIdRecord> ids;
  std::vector<TempResultRecord> results;
  std::vector<TempErrorRecord> errors;
  std::vector<TempFlagRecord1> flags;
  std::string error;
};
TempBlocks readFinalBlocks(const std::vector<std::string>& lines);

}  // namespace quelt::test
