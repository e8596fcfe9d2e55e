// The cards of the first pass of the card reader: folders, input file, version, calibration and
// thresholds. The second pass recognises their keywords and passes them over.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "control/correctiondirend.h"
#include "control/inputs.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/nameni.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// INT of a real for the threshold tags, kept inside the integer range (a value beyond it cannot be
// written in five digits either, so its tag gets asterisks all the same).
int truncateForTag(double value) {
  constexpr double kLimit = 2147483647.0;
  if (std::isnan(value) || value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // toward zero
}

// The tag of a threshold: the letters and the value in five digits with leading zeros. A value
// that five digits cannot hold (negative, or above 99999) would put asterisks into the folder
// name: the card is then refused, saying what the tag holds (`example`) and which values it can
// hold (`limits`), and sets nothing.
bool thresholdTag(RunContext& ctx, const CardReader& reader, std::string_view letters, int value,
                  std::string_view example, std::string_view limits, FixedText<9>& tag) {
  const std::string text = writeText(Format("(A,I5.5)"), letters, value);
  if (text.find('*') != std::string::npos) {
    const std::string_view field = cardColumns(reader, 11, 15);
    const std::string written(trimBlanks(field));
    refuseCard(ctx, reader,
               "the threshold \"" + written +
                   "\" (columns 11-15) cannot be written in the tag of the output folder's name, " +
                   std::string(letters) + " and five digits (" + std::string(example) +
                   "): " + std::string(limits));
    return false;
  }
  tag = text;
  return true;
}

// The path cards feed batch lines: a value with a character that changes what such a line does
// gets the bad-value report, with the character and the reason, and is not taken.
bool pathValue(RunContext& ctx, const CardReader& reader) { return !refuseBatchUnsafe(ctx, reader, true); }

// A folder or file name with '/' separators is taken in the program's form ('\'); a leading '/'
// stays and makes it absolute.
std::string pathText(const CardReader& reader) { return programPathText(valueText(reader)); }

void folderCard(const CardReader& reader, FolderText& folder) {
  folder.text = pathText(reader);
  CORRECTIONDIREND(kFolderTextLength, folder.text, ' ', folder.length);
}

void vers3Card(RunContext& ctx, CardReader& /*reader*/) { ctx.params.version4 = false; }

void vers4Card(RunContext& /*ctx*/, CardReader& /*reader*/) {}

void outfolderCard(RunContext& ctx, CardReader& reader) {
  if (!pathValue(ctx, reader)) return;
  reader.previousOutputFolder = ctx.folders.outputFolder;
  reader.outputFolderGiven = true;
  folderCard(reader, ctx.folders.outputFolder);
}

void inpfolderCard(RunContext& ctx, CardReader& reader) {
  if (pathValue(ctx, reader)) folderCard(reader, ctx.folders.inputFolder);
}

void pathcdCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  if (!pathValue(ctx, reader)) return;
  reader.basePathGiven = true;
  run.basePath = pathText(reader);
  CORRECTIONDIREND(kFolderTextLength, run.basePath, ' ', run.basePathLength);
}

void fileCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  if (!pathValue(ctx, reader)) return;
  run.inputFileName = pathText(reader);
  run.inputFileNameLength = NAMENI(run.inputFileName.view(), static_cast<int>(run.inputFileName.size()), ' ');
  if (run.inputFileNameLength == 1) {
    ctx.console.list(" WARNING : input file -", run.inputFileName.view(), "-");
    // A value of one character is taken for a slip of the card, not for the name of a file.
    ctx.console.line(" FILE (line " + std::to_string(reader.lineNumber) +
                     " of inpparm.dat): an input file name of one character is refused, as a slip of the "
                     "card (a stray character, or a drive letter without its path): give the whole name of "
                     "the input file (FILE      quakes.dat), and rename a file whose name is one character");
    throw ProgramStop(kExitStopped, "input file name of one character");
  }
}

void compcoefCard(RunContext& ctx, CardReader& reader) {
  ctx.params.computeMagCoefficients = true;
  int count = 0;
  if (readCardFields(ctx, reader, count)) reader.magCalibrationCount = count;
}

void noi0Card(RunContext& ctx, CardReader& /*reader*/) { ctx.params.noI0 = true; }

void compcattCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  run.computeAttCoefficients = true;
  int count = 0;
  std::string letter(1, ' ');
  if (!readCardFields(ctx, reader, count, letter)) return;
  if (count > 0) run.calibrationMinCount = count;
  if (!isBlank(letter[0])) run.attLetterGiven = true;
}

void thrnintCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  int value = 0;
  if (!readCardFields(ctx, reader, value)) return;
  if (!thresholdTag(ctx, reader, "NImn", value, "NImn00005 for 5",
                    "the tag holds a number of data points from 0 to 99999",
                    run.thresholdTags[kTagMinIntensityPoints]))
    return;
  run.minIntensityPoints = value;
}

void thrmagCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  double value = 0.0;
  if (!readCardFields(ctx, reader, value)) return;
  if (!thresholdTag(ctx, reader, "MWmn", truncateForTag(10.0 * value),
                    "MWmn00045 for 4.5, ten times the magnitude",
                    "the tag holds a magnitude from 0 to 9999.9", run.thresholdTags[kTagMagnitude]))
    return;
  run.magnitudeThreshold = value;
}

void thrdepCard(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  double value = 0.0;
  if (!readCardFields(ctx, reader, value)) return;
  if (!thresholdTag(ctx, reader, "DPmx", truncateForTag(value), "DPmx00030 for 30 km",
                    "the tag holds a depth from 0 to 99999 km", run.thresholdTags[kTagDepth]))
    return;
  run.depthThreshold = value;
}

constexpr std::array kPassOneCards = {
    CardDefinition{"VERS3", CardGate::none, vers3Card},
    CardDefinition{"VERS4", CardGate::none, vers4Card},
    CardDefinition{"OUTFOLDER", CardGate::none, outfolderCard, CardValue::text},
    CardDefinition{"INPFOLDER", CardGate::none, inpfolderCard, CardValue::text},
    CardDefinition{"PATHCD ", CardGate::none, pathcdCard, CardValue::text},
    CardDefinition{"FILE", CardGate::none, fileCard, CardValue::fileName},
    CardDefinition{"COMPCOEF", CardGate::none, compcoefCard, CardValue::fields, "(I5)"},
    CardDefinition{"NOI0", CardGate::none, noi0Card},
    // After VERS3 a COMPCATT card is passed over without a message in both passes.
    CardDefinition{"COMPCATT", CardGate::version4, compcattCard, CardValue::fields, "(I5,4X,A1)"},
    CardDefinition{"THRNINT", CardGate::none, thrnintCard, CardValue::fields, "(I5)"},
    CardDefinition{"THRMAG", CardGate::none, thrmagCard, CardValue::fields, "(F5.0)"},
    CardDefinition{"THRDEP ", CardGate::none, thrdepCard, CardValue::fields, "(F5.0)"},
};

}  // namespace

std::span<const CardDefinition> passOneCards() { return kPassOneCards; }

}  // namespace quelt
