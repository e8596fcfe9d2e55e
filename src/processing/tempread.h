#pragma once
// TEMPREAD: the intensity codes of the input file. With a blank option the whole input file is
// scanned before the event loop (each data point's intensity field read as text), the earthquakes
// with data are listed on the console and the user is asked for the value of every code that is
// not a whole or half degree; with option t or T the codes and their values are read from
// "intcor.txt". The table is shown on the console only: processing reads the intensities as
// numbers with the FORMATI format.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fortran_format.h"
#include "processing/event_state.h"

namespace quelt {

struct RunContext;
struct RunParameters;

struct IntensityCodeTable {
  static constexpr int kMaxCodes = 100;
  int count = 0;
  std::array<std::string, kMaxCodes> code;    // as found in the input, 5 characters or the field width
  std::array<std::string, kMaxCodes> answer;  // as given, 5 characters
  std::array<double, kMaxCodes> value{};
  bool present = false;
};

// "intcor.txt" in the input folder: the codes and their values of the TEMPREAD card with option t
// or T (intensityCodesFromFile), read whole before the first earthquake. A run without the file
// goes on without codes; anything else there that cannot be opened as a regular file
// (FileUnits::openToRead: a folder, a FIFO, a device) ends the run (stopOnFile, status 4).
std::string intensityCodeFilePath(const RunContext& ctx);
bool intensityCodesFromFile(const RunParameters& run);

// The TEMPREAD card with a blank option: the whole input file scanned for intensity codes.
bool scansIntensityCodes(const RunParameters& run);

// The format with which the TEMPREAD scan reads a data point: FORMATI with its intensity read as a
// text (textIntensityFormat), or FORMATI itself where it cannot be rewritten; `width` receives the
// width of that text (5 where the descriptor gives none). Empty when the text is not a format.
std::optional<Format> codedIntensityFormat(const RunParameters& run, int& width);

// The FORMATI format with exactly the intensity descriptor (the third data item) replaced by an A
// descriptor of the same width, wherever it stands (repeat counts and repeated groups before it
// are written out). Empty when the text cannot be rewritten (no third data descriptor in the first
// pass through the format, or a text this scanner does not read); `width` receives the width.
std::optional<std::string> textIntensityFormat(std::string_view format, int& width);

// The scan and dialogue of the TEMPREAD card (the input file open on the input unit). The scan reads
// the earthquakes as the method-0 pass does: a header or data-point record refused there is refused
// here, with recordError and the record, its line and why in `work` (the run then ends as an input
// record error). The input file is closed at the end of the scan.
Flow intensityCodePrescan(RunContext& ctx, ProcessWork& work, IntensityCodeTable& table);

}  // namespace quelt
