#pragma once
// The step of the main program between the card reader and the cumulative output files: folder
// names end in '\', the input file's path is resolved and shown with the other paths on the
// console, and the output folder with the sub-folders of the switched-on outputs is created under
// the base path. The step reports nothing else; only a folder that cannot be made ends the run.
//
// Input path, first rule that applies: an absolute file name (a drive, ":\" at positions 2-3, or a
// leading '/') stays; an input folder with a drive, a leading '/' or beginning with ".\" goes
// before the name; an absolute base path goes before input folder and name; otherwise the name
// stays and a warning block is shown. The paths are shown as the file system sees them. Then the
// '/' that marks an absolute path of this platform becomes '\' in the base path, the output path,
// the input folder and the input file's path: the Windows form that the batch files get.
// An input file's path longer than the 300 characters of its field is not cut: it is refused as a
// card error (refusePathLength) and the name stays as FILE gave it (the run ends after the cards).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quelt {

struct RunContext;

// With `makeFolders` false the folder fields and paths are settled as they would be, but no folder
// is made (the start-up of a run, whose checks at the start come first, and the checks of a restart,
// which change nothing); with it, and no card error, makeOutputTree follows.
void settleOutputTree(RunContext& ctx, bool makeFolders = true);

// The folders of the output tree that the cards ask for (program paths), parents first: the output
// folder, then the sub-folders of the switched-on outputs as settleOutputTree placed them (TEMP\,
// MATLAB\, DISINT\ and DISINT\INDIVIDUAL\, PQ\ and PQ\INDIVIDUAL\, FAULT\ and FAULT\INDIVIDUAL\,
// HISTOGRAM\, RESUME\).
std::vector<std::string> outputTreeFolders(const RunContext& ctx);

// Makes every folder of outputTreeFolders that is missing (with any missing folder above it). One
// that is not there afterwards ends the run (status 4): `Unable to create folder "<path>": ` and
// why, the file that stands in its place or on its way named.
void makeOutputTree(RunContext& ctx);

// A path that would not fit whole in its field (`field` characters) is refused, never cut: the
// console shows "WARNING !" and one line naming the cards whose values make it, the path, its
// length and the field; Ierrmod becomes 1, so the run ends after the cards with "errors in input
// Cards".
void refusePathLength(RunContext& ctx, std::string_view cards, std::string_view path, std::size_t length,
                      std::size_t field);

// The program path of a file in the output folder: the base path (PATHCD) and the output folder
// (OUTFOLDER), each cut at its kept length, then `name`.
std::string outputFolderPath(const RunContext& ctx, std::string_view name);

// The output folder of the run (RunParameters::outputPath) on this platform: the working folder when
// the run writes there.
std::filesystem::path outputFolderHost(const RunContext& ctx);

}  // namespace quelt
