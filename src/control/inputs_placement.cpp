// Between the two passes of the card reader: the final base path and output folder, the move of
// "outfull.dat" into that folder, and the card copy "outparm.dat" of a calibration run.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "control/comment_copy.h"
#include "control/inputs.h"
#include "control/output_tree.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/nameni.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "platform/write_obstacles.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

constexpr char kOutfullName[] = "outfull.dat";

bool blankAt(const FixedText<200>& text, std::size_t first, std::size_t count) {
  return isBlankText(text.view().substr(first, count));
}

bool isAbsolute(const FixedText<200>& text) { return isAbsoluteProgramPath(text.view()); }

// Sets the trimmed length and makes the text end in '\' (when there is room). The root "/" stays as
// it is.
void endWithBackslash(FixedText<200>& text, int& length) {
  length = NAMENI(text.view(), 200, ' ');
  if (length == 1 && text[0] == '/') return;
  if (length > 0 && text[static_cast<std::size_t>(length - 1)] != '\\' && length < 200) {
    text[static_cast<std::size_t>(length)] = '\\';
    ++length;
  }
}

// An absolute output folder (a drive, or a leading '/'): its last component stays the output folder
// and the rest becomes the base path. A root alone ("D:\\", "/") has no component: the root is the
// base path and the default folder is taken.
void splitAbsoluteOutputFolder(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  FolderText& output = ctx.folders.outputFolder;
  const std::string text(output.text.head(output.length));
  const std::size_t root = text.front() == '/' ? 1 : 3;
  // The folder text ends in '\\'; the component before it begins after the '\\' before that.
  const std::size_t inner = text.size() > 1 ? text.find_last_of('\\', text.size() - 2) : std::string::npos;
  const std::size_t cut = inner == std::string::npos || inner + 1 < root ? root : inner + 1;
  reader.basePathGiven = true;
  run.basePath = text.substr(0, std::min(cut, text.size()));
  const std::string last = cut < text.size() ? text.substr(cut) : std::string();
  output.text = last.empty() || last == "\\" ? std::string("OUTPUT") : last;
  endWithBackslash(run.basePath, run.basePathLength);
  output.length = NAMENI(output.text.view(), 200, ' ');
}

// The threshold tags join the folder name: RUN with THRMAG 4.5 gives RUN_MWmn00045\. A name that
// the folder record cannot hold whole is refused (false).
bool appendThresholdTags(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  FolderText& output = ctx.folders.outputFolder;
  bool anyTag = false;
  for (const FixedText<9>& tag : run.thresholdTags)
    anyTag = anyTag || tag.view().find_first_not_of(' ') != std::string_view::npos;
  if (!anyTag) return true;
  std::string name(output.text.head(output.length));
  if (!name.empty() && name.back() == '\\') name.pop_back();
  for (const FixedText<9>& tag : run.thresholdTags) {
    if (tag.view().find_first_not_of(' ') == std::string_view::npos) continue;
    name += '_';
    name += tag.view();
  }
  name += '\\';
  if (name.size() > output.text.size()) {
    refusePathLength(ctx, "OUTFOLDER and the threshold cards", "the output folder with its threshold tags",
                     name.size(), output.text.size());
    return false;
  }
  output.text = name;
  output.length = NAMENI(output.text.view(), kFolderTextLength, ' ');
  return true;
}

// The output path, base path and output folder joined, is held in a folder record of its own, as
// each of the two is in "RESTART.DAT": a longer one is refused (false).
bool outputPathFits(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const std::size_t length = outputFolderPath(ctx, "").size();
  if (length <= run.outputPath.size()) return true;
  refusePathLength(ctx, "PATHCD and OUTFOLDER", "the output path", length, run.outputPath.size());
  return false;
}

// True when two program paths name the same file (the second may not exist yet).
bool sameFile(const RunContext& ctx, std::string_view a, std::string_view b) {
  const std::filesystem::path& folder = ctx.units.workingFolder();
  std::error_code ec;
  const std::filesystem::path hostA = resolvePath(a, folder);
  const std::filesystem::path hostB = resolvePath(b, folder);
  if (std::filesystem::exists(hostA, ec) && std::filesystem::exists(hostB, ec)) {
    return std::filesystem::equivalent(hostA, hostB, ec);
  }
  return std::filesystem::weakly_canonical(hostA, ec) == std::filesystem::weakly_canonical(hostB, ec);
}

// Moves "outfull.dat" into the output folder when the file open on its unit is another one. The
// lines written so far come along, without their trailing blanks; then "RESTART.DAT" records the
// new folder.
void moveOutfull(RunContext& ctx) {
  RunParameters& run = ctx.params;
  const int unit = run.unitWords.outfull;
  const std::string current = ctx.units.name(unit);
  const std::string target = outputFolderPath(ctx, kOutfullName);
  if (sameFile(ctx, current, target)) return;
  if (ctx.units.open(kOutfullMoveUnit, target, OpenStatus::Replace) != 0) return;  // it stays where it is

  ctx.units.rewind(unit);
  std::string line;
  while (ctx.units.readLine(unit, line)) {
    const std::size_t end = line.find_last_not_of(' ');
    ctx.units.writeLine(kOutfullMoveUnit, end == std::string::npos
                                              ? std::string_view()
                                              : std::string_view(line).substr(0, end + 1));
  }
  ctx.units.close(unit, CloseStatus::Delete);
  ctx.units.close(kOutfullMoveUnit);
  if (const int error = ctx.units.open(unit, target, OpenStatus::Unknown, OpenAccess::Append); error != 0)
    stopOnFile(ctx, target, error);
  rewriteRestartFile(ctx);
}

// The card copy of a calibration run, held in a private scratch file until the cards are read
// without error and the checks at the start of the run have passed (writeCardCopy), so that a run
// that ends on card errors, or before its tables, writes no "outparm.dat". A scratch file that
// cannot be made is refused by those checks, with the other refusals before the run begins (the
// scratch folder named, not the copy); a run with card errors ends on them.
void openCardCopy(RunContext& ctx, CardReader& reader, bool placed) {
  RunParameters& run = ctx.params;
  run.unitWords.outparm = kCardCopyUnit;
  if (ctx.units.isOpen(kCardCopyUnit)) ctx.units.close(kCardCopyUnit, CloseStatus::Delete);
  ctx.cardCopyHeld = false;
  ctx.cardCopyScratchError = 0;
  if (reader.changesFiles && placed && run.Ierrmod == 0) {
    ctx.cardCopyScratchError = ctx.units.openScratch(kCardCopyUnit);
    ctx.cardCopyHeld = ctx.cardCopyScratchError == 0;
  }
  if (!ctx.cardCopyHeld) ctx.units.openDiscard(kCardCopyUnit);
  if (run.computeMagCoefficients && !run.computeAttCoefficients && reader.magCalibrationCount > 0) {
    run.calibrationMinCount = reader.magCalibrationCount;
  }
  run.bootstrapEnabled = false;
  const Format disabled("(/1X,A/)");
  if (run.computeMagCoefficients)
    ctx.units.write(run.unitWords.outfull, disabled, " COMPCOEF Bootstrap disabled");
  if (run.computeAttCoefficients)
    ctx.units.write(run.unitWords.outfull, disabled, " COMPCATT Bootstrap disabled");
}

}  // namespace

void writeCardCopy(RunContext& ctx) {
  if (!ctx.cardCopyHeld) return;
  ctx.cardCopyHeld = false;
  const std::vector<bool> written = judgeHeldComments(ctx);
  std::vector<std::string> lines;
  ctx.units.rewind(kCardCopyUnit);
  for (std::string line; ctx.units.readLine(kCardCopyUnit, line);) lines.push_back(std::move(line));
  const std::string path = outputFolderPath(ctx, kCardCopyName);
  if (const int error = ctx.units.open(kCardCopyUnit, path, OpenStatus::Replace); error != 0) {
    stopOnFile(ctx, path, error);
  }
  // The lines of the held copy, each held comment written in its place.
  const std::vector<HeldComment>& comments = ctx.heldComments.comments;
  std::size_t next = 0;
  const auto writeCommentsBefore = [&](std::size_t place) {
    for (; next < comments.size() && static_cast<std::size_t>(comments[next].place) <= place; ++next) {
      const WipedVector<char>& text = comments[next].text;
      if (written[next])
        ctx.units.writeLine(kCardCopyUnit,
                            FixedText<kCardLineLength>(std::string_view(text.data(), text.size())).view());
      else if (comments[next].blankWhenLeftOut)
        ctx.units.writeLine(kCardCopyUnit, FixedText<kCardLineLength>().view());
    }
  };
  for (std::size_t k = 0; k < lines.size(); ++k) {
    writeCommentsBefore(k);
    ctx.units.writeLine(kCardCopyUnit, lines[k]);
  }
  writeCommentsBefore(lines.size());
  ctx.heldComments = HeldComments{};  // the texts and words zeroed as they go
}

void placeOutputFolder(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  OutputFolders& folders = ctx.folders;

  // Base path and input folder defaults.
  const bool root = run.basePathLength == 1 && run.basePath[0] == '/';  // kept from "RESTART.DAT"
  if ((run.basePathLength == 1 && !root) || blankAt(run.basePath, 0, 2)) run.basePath = ".\\";
  if (blankAt(folders.inputFolder.text, 0, 2)) folders.inputFolder.text = ".\\";
  endWithBackslash(folders.inputFolder.text, folders.inputFolder.length);

  // Output folder and base path.
  folders.outputFolder.length = NAMENI(folders.outputFolder.text.view(), 200, ' ');
  if (!blankAt(folders.outputFolder.text, 0, 2) && isAbsolute(folders.outputFolder.text)) {
    splitAbsoluteOutputFolder(ctx, reader);
  } else {
    if (blankAt(folders.outputFolder.text, 0, 2)) folders.outputFolder.text = "OUTPUT";
    if (!isAbsolute(run.basePath) && !reader.basePathGiven &&
        run.basePath.head(run.basePathLength) != ".\\") {
      run.basePath = ".\\";
    }
  }
  endWithBackslash(run.basePath, run.basePathLength);
  endWithBackslash(folders.outputFolder.text, folders.outputFolder.length);

  // The tags join the folder of the OUTFOLDER card, or the default one, in a restart as in a new run
  // (the start-up of a restart places the folder from the cards, not from "RESTART.DAT").
  const bool tagged = appendThresholdTags(ctx);
  // With a card error elsewhere the run ends after the cards, but its narrative goes where the
  // cards place the output. With an error in the cards that place it (here, or in pass 1) nothing
  // is made or moved: "outfull.dat" stays where it is open.
  const bool placed = tagged && outputPathFits(ctx) && !reader.outputCardRefused;
  folders.placed = placed && run.Ierrmod == 0;
  if (!placed) {
    run.basePath = reader.startBasePath.text;
    run.basePathLength = reader.startBasePath.length;
    folders.outputFolder = reader.startOutputFolder;
  }

  if (reader.changesFiles && placed) {
    // The output folder with every folder above it that is missing (PATHCD included).
    const std::string outputFolder = outputFolderPath(ctx, "");
    const std::string failure = createFolders(outputFolder, ctx.units.workingFolder());
    if (!failure.empty()) ctx.console.list(unableToCreateFolderMessage(outputFolder, failure));
    moveOutfull(ctx);
  }
  if (run.computeMagCoefficients || run.computeAttCoefficients) openCardCopy(ctx, reader, placed);
  ctx.units.rewind(run.unitWords.inpparm);
}

}  // namespace quelt
