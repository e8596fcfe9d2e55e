/*
 * Creates, fills and closes the batch file of one bootstrap page. A page opens its batch, writes
 * the head and title, adds its own panels, then writes the page end and closes. The kind stored in
 * PageBatch links the two ends: opening records the unit in the call's plotUnits under that kind,
 * and closing uses it to find the master batch that will call the page. File names come from a
 * single set of name parts, so a name asked for alone matches the file that was opened.
 */
#include "plotpages/page_batch.h"

#include "mapexport/export_settings.h"
#include "platform/file_units.h"
#include "platform/migens.h"
#include "platform/nameni.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/plot_unit_words.h"
#include "plotscripts/writegs.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {

PerEventFileName nameParts(const PageCall& call, std::string_view folder, std::string_view piece1,
                           std::string_view piece2, std::string_view piece3, std::string_view extension) {
  PerEventFileName parts;
  parts.firstFolder = call.run.outputPath.view();
  parts.secondFolder = folder;
  parts.createFolder = call.eventFolders;
  parts.year = call.texts.date.year.view();
  parts.month = call.texts.date.month.view();
  parts.day = call.texts.date.day.view();
  parts.locality = call.texts.locality.view();
  parts.localityLength = call.texts.localityLength;
  parts.prefix1 = piece1;
  parts.prefix2 = piece2;
  parts.prefix3 = piece3;
  parts.methodTag = call.texts.methodTag.view();
  parts.extension = extension;
  parts.onFailure = OpenFailure::stop;
  return parts;
}

// The values are matched by position, so their order must follow the member order of
// BatchHeadSettings.
BatchHeadSettings headSettings(const RunParameters& run) {
  return {run.ghostscriptGiven, run.ghostscriptCommand.view(), run.gmtEnvGiven, run.gmtEnvBatch.view()};
}

}  // namespace

void PathText::set(std::string_view value) {
  text = value;
  // Length is measured together with the text. Assigning text directly would leave used() cutting
  // at the old length.
  length = NAMENI(text.view(), 300, ' ');
}

std::string EventPageTexts::datePart() const {
  // The locality is cut to its length, as its fixed 40 characters would otherwise bring trailing
  // blanks into file names.
  return date.year.str() + "_" + date.month.str() + "_" + date.day.str() + "_" +
         std::string(locality.head(localityLength));
}

std::string ruleLine() { return "REM " + std::string(90, '*'); }

PathText perEventFileName(const PageCall& call, std::string_view piece1, std::string_view piece2,
                          std::string_view piece3, std::string_view extension) {
  std::string name;
  // Unit 0 and an empty folder ask for the name alone; the pieces are the ones openPerEventFile
  // passes on.
  MIGENS(nameParts(call, {}, piece1, piece2, piece3, extension), name, 0, call.units);
  PathText out;
  out.set(name);
  return out;
}

PathText openPerEventFile(PageCall& call, const FolderText& folder, std::string_view piece1,
                          std::string_view piece2, std::string_view piece3, std::string_view extension,
                          int unit) {
  std::string opened;
  MIGENS(nameParts(call, folder.text.view(), piece1, piece2, piece3, extension), opened, unit, call.units);
  // The bare name is returned instead of the opened path, because callers put their own folder
  // text in front, as closePageBatch does with cardsPath.
  return perEventFileName(call, piece1, piece2, piece3, extension);
}

PageBatch openPageBatch(PageCall& call, std::string_view piece1, std::string_view piece2, int unit,
                        MasterBatchKind kind) {
  PageBatch batch;
  batch.unit = unit;
  batch.kind = kind;
  // The value of the kind is the offset of the page's word, so reordering MasterBatchKind moves
  // these words too.
  call.plotUnits[static_cast<std::size_t>(kPageBatchWord + static_cast<int>(kind))] = unit;
  batch.name =
      openPerEventFile(call, call.folders.cardsFolder, piece1, piece2, "bst_", "bat", unit).text.view();
  return batch;
}

void writeHistogramPageHead(PageCall& call, const PageBatch& batch, bool extendedHead) {
  FileUnits& u = call.units;
  const RunParameters& run = call.run;
  const int unit = batch.unit;
  // The jump has to come first: when a file named multiple exists, the lines up to the label are
  // passed over.
  u.writeLine(unit, "IF EXIST multiple GOTO yesmultiple");
  if (extendedHead) {
    const FolderText& cards = call.folders.cardsFolder;
    // Both folder texts are cut at their first blank before joining, otherwise padding would end
    // up inside the path to SETTING.BAT.
    u.writeLine(
        unit, "call " + batchWord(std::string(run.outputPath.head(NAMENI(run.outputPath.view(), 200, ' '))) +
                                  std::string(cards.text.head(NAMENI(cards.text.view(), 200, ' '))) +
                                  "SETTING.BAT"));
    GMTEEBMPLUS(u, headSettings(run), run.demPath.view(), run.outputPath.view(), cards.text.view(), unit);
  } else {
    GMTEEBM(u, headSettings(run), run.demPath.view(), run.outputPath.view(), unit);
  }
  writeMultipleNote(u, unit);
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "del temp.ps");
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "REM temp");
  u.writeLine(unit, ruleLine());
  // The single > starts temp.ps afresh and -K leaves the PostScript open, so later commands must
  // append with -O and >>. The region comes from a variable expanded when the batch runs.
  u.writeLine(unit, "psbasemap -R%orientdim% -Jx1 -G255 -K > temp.ps");
  u.writeLine(unit, "del text.txt");
}

void writePageTitle(PageCall& call, const PageBatch& batch, std::string_view title) {
  // A pstext record: position 10.5, 28.9, size 10, angle 0, font 2, centred on the point, then the
  // title. The bare -R in the next command takes over the region of psbasemap.
  call.units.writeLine(batch.unit,
                       "echo   10.5   28.9    10     0       2  CM " + std::string(title) + " > text.txt");
  call.units.writeLine(batch.unit, "pstext text.txt -R -Jx1 -O -K >> temp.ps");
  call.units.writeLine(batch.unit, "del text.txt");
}

std::string pageNameOf(const PageCall& call, std::string_view piece1, std::string_view piece2,
                       std::string_view pageFile) {
  // For the magnitude page with tag m0_ this gives, for example,
  // H_mag_m0_2001_02_03_Town_magnitude_histogram.ps.
  return namePrefixPiece(piece1) + namePrefixPiece(piece2) + call.texts.methodTag.str() +
         call.texts.datePart() + "_" + std::string(pageFile);
}

void writePageEnd(PageCall& call, const PageBatch& batch, std::string_view pageName) {
  FixedText<300> name(pageName);
  PageEnd end;
  end.ghostscriptEnabled = call.run.ghostscriptGiven;
  end.folderPath = call.texts.cardsPath.text.view();
  end.folderPathLength = call.texts.cardsPath.length;
  end.unit = batch.unit;
  end.year = call.texts.date.year.view();
  end.month = call.texts.date.month.view();
  end.day = call.texts.date.day.view();
  end.locality = call.texts.locality.view();
  end.localityLength = call.texts.localityLength;
  end.pageName = name.view();
  end.extensionMark = '.';
  end.formats = call.run.ghostscriptFormats;
  WRITEGS(call.units, end);
}

void closePageBatch(PageCall& call, const PageBatch& batch) {
  call.units.close(batch.unit);
  const MasterBatch master = masterBatch(call.plotUnits, batch.kind);
  // Without a master unit the finished page batch stays on disk, but no call line is written for
  // it.
  if (master.unit <= 0) return;
  call.units.writeLine(master.unit,
                       "call " + batchWord(std::string(call.texts.cardsPath.used()) + batch.name.str()));
}

}  // namespace quelt
