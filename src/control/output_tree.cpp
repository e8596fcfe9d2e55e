#include "control/output_tree.h"

#include <algorithm>
#include <string>

#include "control/correctiondirend.h"
#include "platform/console_io.h"
#include "platform/createdir.h"
#include "platform/nameni.h"
#include "platform/paths.h"
#include "run/run_context.h"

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

// Stores `text` in the folder field and creates it under the output path (when `flag`).
void makeSubFolder(RunContext& ctx, bool flag, FolderText& folder, std::string_view text) {
  RunParameters& run = ctx.params;
  folder.text = text;
  CREATEDIR(ctx.units.workingFolder(), flag, ' ', run.outputPath.view(), run.outputPathLength,
            folder.text.view(), folder.length);
}

// A folder and its INDIVIDUAL folder, parent first.
void makeFolderWithIndividual(RunContext& ctx, bool flag, FolderText& parent, std::string_view text,
                              FolderText& individual) {
  makeSubFolder(ctx, flag, parent, text);
  makeSubFolder(ctx, flag, individual, std::string(parent.text.head(parent.length)) + "INDIVIDUAL\\");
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
  // A run that ends on card errors makes no folder.
  makeFolders = makeFolders && run.Ierrmod == 0;

  CREATEDIR(ctx.units.workingFolder(),
            makeFolders && (run.outputFilesWanted || run.outlookWanted || run.summaryWanted), ' ',
            run.basePath.view(), run.basePathLength, folders.outputFolder.text.view(),
            folders.outputFolder.length);
  CORRECTIONDIREND(200, folders.outputFolder.text, ' ', folders.outputFolder.length);

  run.outputPath = std::string(run.basePath.head(run.basePathLength)) +
                   std::string(folders.outputFolder.text.head(folders.outputFolder.length));
  run.outputPathLength = NAMENI(run.outputPath.view(), 200, ' ');
  CORRECTIONDIREND(200, run.outputPath, ' ', run.outputPathLength);
  windowsRoot(run.basePath);
  windowsRoot(run.outputPath);
  windowsRoot(run.inputFileName);
  // The input folder keeps its form: inputFolderPath tells an absolute one by its '/'.

  const bool make = makeFolders;
  if (run.tempFileOption) {
    makeSubFolder(ctx, make && run.outputFilesWanted, folders.tempFolder, "TEMP\\");
  } else {
    folders.tempFolder.text = ".\\";  // not created; its length stays as it was
  }
  if (run.matlabOutput) makeSubFolder(ctx, make, folders.matlabFolder, "MATLAB\\");
  if (run.relDep) {
    makeFolderWithIndividual(ctx, make, folders.disintFolder, "DISINT\\",
                             folders.individualFolders[kDisintIndividualFolder]);
  }
  if (run.pqOption) {
    makeFolderWithIndividual(ctx, make, folders.pqFolder, "PQ\\",
                             folders.individualFolders[kPqIndividualFolder]);
  }
  if (run.mondrianOption) {
    makeFolderWithIndividual(ctx, make, folders.faultFolder, "FAULT\\", folders.faultIndividualFolder);
  }
  if (run.bootstrapEnabled) {
    makeSubFolder(ctx, make && run.bootstrapEnabled, folders.histogramFolder, ".\\");
    if (run.advancedMode && run.secondaryBootstrap)
      makeSubFolder(ctx, make, folders.histogramFolder, "HISTOGRAM\\");
  }
  if (run.resumeSwitches[kResumeM] || run.resumeSwitches[kResumeF] || run.resumeSwitches[kResumeC]) {
    makeSubFolder(ctx, make, folders.resumeFolder, "RESUME\\");
  }
}

}  // namespace quelt
