#include "control/output_tree.h"

#include <algorithm>
#include <string>
#include <vector>

#include "control/correctiondirend.h"
#include "platform/console_io.h"
#include "platform/nameni.h"
#include "platform/paths.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

constexpr char kStars[] = "***********************************************";

// Resolves the input file's path from FILE, INPFOLDER and PATHCD: an absolute FILE as it is, any
// other in the input folder (inputFolderPath: the folder of every file of the input). A path that
// its field cannot hold is refused and the name stays.
void resolveInputFile(RunContext& ctx) {
  RunParameters& run = ctx.params;
  const std::string file(run.inputFileName.head(run.inputFileNameLength));
  const std::string input(ctx.folders.inputFolder.text.head(ctx.folders.inputFolder.length));
  const std::string base(run.basePath.head(run.basePathLength));
  if (isAbsoluteProgramPath(file)) return;
  const std::string folder = inputFolderPath(base, input);
  const std::string path = folder + file;
  const std::string_view cards = folder == input ? "INPFOLDER and FILE" : "PATHCD, INPFOLDER and FILE";
  if (path.size() > run.inputFileName.size()) {
    refusePathLength(ctx, cards, "the input file's path", path.size(), run.inputFileName.size());
  } else {
    run.inputFileName = path;
  }
}

// The paths of the blocks, as the file system sees them.
void pathLines(RunContext& ctx, std::string_view base, std::string_view input, std::string_view file) {
  const RunParameters& run = ctx.params;
  Console& console = ctx.console;
  console.list(base, shownPath(run.basePath.head(run.basePathLength)));
  console.list(input, shownPath(ctx.folders.inputFolder.text.head(ctx.folders.inputFolder.length)));
  console.list(file, shownPath(run.inputFileName.head(run.inputFileNameLength)));
}

void pathSummary(RunContext& ctx) {
  Console& console = ctx.console;
  console.list(kStars);
  console.list("   INPUT FILE OR PATHCD OR INPUT DIRECTORY");
  console.list(kStars);
  pathLines(ctx, "PATH  DIRECTORY : ", "INPUT DIRECTORY : ", "INPUT FILE      : ");
  console.list("OUTPUT DIRECTORY: ",
               shownPath(ctx.folders.outputFolder.text.head(ctx.folders.outputFolder.length)));
  console.list(kStars);
}

// From here on the paths keep the Windows form of the batch files: the '/' that marks an absolute
// path of this platform becomes '\' (the file system opens the path at its root all the same).
template <std::size_t N>
void windowsRoot(FixedText<N>& text) {
  if (text[0] == '/') text[0] = '\\';
}

// Stores `text` in the folder field, with its length; the folder is made by makeOutputTree.
void placeSubFolder(FolderText& folder, std::string_view text) {
  folder.text = text;
  folder.length = NAMENI(folder.text.view(), kFolderTextLength, ' ');
}

// A folder and its INDIVIDUAL folder.
void placeFolderWithIndividual(FolderText& parent, std::string_view text, FolderText& individual) {
  placeSubFolder(parent, text);
  placeSubFolder(individual, std::string(parent.text.head(parent.length)) + "INDIVIDUAL\\");
}

bool anyResumeSwitch(const RunParameters& run) {
  return run.resumeSwitches[kResumeM] || run.resumeSwitches[kResumeF] || run.resumeSwitches[kResumeC];
}

}  // namespace

void refusePathLength(RunContext& ctx, std::string_view cards, std::string_view path, std::size_t length,
                      std::size_t field) {
  ctx.cardErrors.noteUnshown(ctx.console, 0);  // the cards named in the report
  ctx.console.list("WARNING !");
  ctx.console.line(" " + std::string(cards) + ": " + tabsNamed(path) + " would have " +
                   std::to_string(length) + " characters, more than the " + std::to_string(field) +
                   " that hold it: refused");
  ctx.params.Ierrmod = 1;
}

std::string outputFolderPath(const RunContext& ctx, std::string_view name) {
  std::string path(ctx.params.basePath.head(ctx.params.basePathLength));
  path += ctx.folders.outputFolder.text.head(ctx.folders.outputFolder.length);
  path += name;
  return path;
}

std::filesystem::path outputFolderHost(const RunContext& ctx) {
  const std::string output(ctx.params.outputPath.head(std::clamp(ctx.params.outputPathLength, 0, 200)));
  return output.empty() ? ctx.units.workingFolder() : resolvePath(output, ctx.units.workingFolder());
}

void settleOutputTree(RunContext& ctx, bool makeFolders) {
  RunParameters& run = ctx.params;
  OutputFolders& folders = ctx.folders;

  CORRECTIONDIREND(200, folders.inputFolder.text, ' ', folders.inputFolder.length);
  CORRECTIONDIREND(200, folders.outputFolder.text, ' ', folders.outputFolder.length);

  resolveInputFile(ctx);
  run.inputFileNameLength = NAMENI(run.inputFileName.view(), static_cast<int>(run.inputFileName.size()), ' ');
  ctx.cardErrors.consoleLinesAfter = ctx.console.linesShown();  // the card errors are all told
  pathSummary(ctx);
  run.basePathLength = NAMENI(run.basePath.view(), 200, ' ');
  folders.outputFolder.length = NAMENI(folders.outputFolder.text.view(), 200, ' ');
  CORRECTIONDIREND(200, folders.outputFolder.text, ' ', folders.outputFolder.length);

  run.outputPath = std::string(run.basePath.head(run.basePathLength)) +
                   std::string(folders.outputFolder.text.head(folders.outputFolder.length));
  run.outputPathLength = NAMENI(run.outputPath.view(), 200, ' ');
  CORRECTIONDIREND(200, run.outputPath, ' ', run.outputPathLength);
  windowsRoot(run.basePath);
  windowsRoot(run.outputPath);
  windowsRoot(run.inputFileName);
  // The input folder keeps its form: inputFolderPath tells an absolute one by its '/'.

  if (run.tempFileOption) {
    placeSubFolder(folders.tempFolder, "TEMP\\");
  } else {
    folders.tempFolder.text = ".\\";  // not created; its length stays as it was
  }
  if (run.matlabOutput) placeSubFolder(folders.matlabFolder, "MATLAB\\");
  if (run.relDep) {
    placeFolderWithIndividual(folders.disintFolder, "DISINT\\",
                              folders.individualFolders[kDisintIndividualFolder]);
  }
  if (run.pqOption) {
    placeFolderWithIndividual(folders.pqFolder, "PQ\\", folders.individualFolders[kPqIndividualFolder]);
  }
  if (run.mondrianOption) {
    placeFolderWithIndividual(folders.faultFolder, "FAULT\\", folders.faultIndividualFolder);
  }
  if (run.bootstrapEnabled) {
    // The output folder itself, unless SECBTSTRP gives the listings a folder of their own.
    placeSubFolder(folders.histogramFolder, ".\\");
    if (run.advancedMode && run.secondaryBootstrap) placeSubFolder(folders.histogramFolder, "HISTOGRAM\\");
  }
  if (anyResumeSwitch(run)) placeSubFolder(folders.resumeFolder, "RESUME\\");

  // A run that ends on card errors makes no folder.
  if (makeFolders && run.Ierrmod == 0) makeOutputTree(ctx);
}

std::vector<std::string> outputTreeFolders(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const OutputFolders& folders = ctx.folders;
  const std::string output(run.outputPath.head(std::clamp(run.outputPathLength, 0, 200)));
  std::vector<std::string> tree = {output};
  const auto add = [&](bool on, const FolderText& folder) {
    if (on)
      tree.push_back(output + std::string(folder.text.head(std::clamp(folder.length, 0, kFolderTextLength))));
  };
  add(run.tempFileOption && run.outputFilesWanted, folders.tempFolder);
  add(run.matlabOutput, folders.matlabFolder);
  add(run.relDep, folders.disintFolder);
  add(run.relDep, folders.individualFolders[kDisintIndividualFolder]);
  add(run.pqOption, folders.pqFolder);
  add(run.pqOption, folders.individualFolders[kPqIndividualFolder]);
  add(run.mondrianOption, folders.faultFolder);
  add(run.mondrianOption, folders.faultIndividualFolder);
  add(run.bootstrapEnabled && run.advancedMode && run.secondaryBootstrap, folders.histogramFolder);
  add(anyResumeSwitch(run), folders.resumeFolder);
  return tree;
}

void makeOutputTree(RunContext& ctx) {
  for (const std::string& folder : outputTreeFolders(ctx)) makeFolderOrStop(ctx, folder);
}

}  // namespace quelt
