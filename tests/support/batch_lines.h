#pragma once
// Windows batch files read as the command interpreter reads them, for the tests of the batch files
// the program writes.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::test {

// One operator of a batch line: outside double quotes & | < > (a ^ escapes the character after
// it), and a lone % (one that is not part of "%%" or of a %name% variable) anywhere.
struct BatchOperator {
  char symbol = 0;
  std::size_t column = 0;  // from 0
  std::string target;      // after > or >>: the word it redirects to
};

std::vector<BatchOperator> batchOperators(std::string_view line);

// The words of a line as cmd splits them: at blanks outside double quotes, the quotes dropped.
std::vector<std::string> batchWords(std::string_view line);

// True when the line ends in a ^ outside double quotes, which joins the next line to it.
bool joinsNextLine(std::string_view line);

// The lines of a batch file; `crlf` is false when some line end is not CR LF or the last line has
// no line end.
struct BatchFile {
  std::vector<std::string> lines;
  bool crlf = true;
};
BatchFile readBatchFile(const std::filesystem::path& file);

// Every file under `folder` whose name ends in ".bat" (in any case).
std::vector<std::filesystem::path> batchFilesUnder(const std::filesystem::path& folder);

// The files that the command lines (not the "rem" lines) of the batch files under `runFolder`
// name by the output path `outputPath` (".\RUN\": relative to the folder the program ran in, where
// the batches are run), and that the run did not write: one "file named in batch" text for each
// file and batch. A word in double quotes is one word.
std::vector<std::string> missingNamedFiles(const std::filesystem::path& runFolder,
                                           std::string_view outputPath);

// The "call" lines of the batch files under `runFolder` whose batch does not stand: one "file
// called in batch" text for each. A path with folders ('\' between them, read as '/') is taken from
// `runFolder`, where the batches are run; a bare name from the folder of the batch that calls it
// (the summary batches of CARDS\ call their neighbours so). A word in double quotes is one word.
std::vector<std::string> missingCalledFiles(const std::filesystem::path& runFolder);

}  // namespace quelt::test
