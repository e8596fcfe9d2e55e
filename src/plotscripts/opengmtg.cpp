/*
 * Opens, then draws and closes, the summary GMT files of one method and result kind, all driven by
 * one table of families. OPENGMTG empties the drawn extents, opens the files and writes each batch
 * head; after the data has been written, CLOSEGMTG appends a map page to each batch and closes the
 * units. Both need the same switches and reach units and folders through SetContext. CLOSEGMTG
 * also relies on the method tag that OPENGMTG left in the work area. gmtSummaryFiles builds the
 * names from the same table without opening anything.
 */
#include "plotscripts/opengmtg.h"

#include <string>
#include <utility>
#include <vector>

#include "mapexport/export_settings.h"
#include "mapexport/export_work_area.h"
#include "mapexport/openmapg.h"
#include "mapexport/plot_folders.h"
#include "platform/migens.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/gmtgens4.h"
#include "plotscripts/plot_names.h"
#include "run/run_context.h"

namespace quelt {

namespace {

enum class PenTexture { plain, fitError, bootstrapError };

// A family without a second file has both an empty secondObject and secondData 0; the code tests
// either one, so the two must agree.
struct Family {
  std::string_view object;
  std::string_view secondObject;  // empty: one data file, point page
  ErrorPrefix error;
  int data;  // elements (from 1) of the 26 summary units
  int batch;
  int secondData;
  PenTexture texture;
};

// Row k belongs to switch k + 1, because switch 0 is the card. The elements 1 to 26 occur once
// each, so no element serves two files. A bootstrap error family uses the elements of its fit
// counterpart plus 9, for example 18 and 19 against 9 and 10.
constexpr std::array<Family, 11> kFamilies = {{
    {"epi_", "", ErrorPrefix::none, 1, 2, 0, PenTexture::plain},
    {"box_", "cir_", ErrorPrefix::none, 3, 4, 5, PenTexture::plain},
    {"azi_", "azc_", ErrorPrefix::none, 6, 7, 8, PenTexture::plain},
    {"epi_", "", ErrorPrefix::fit, 9, 10, 0, PenTexture::fitError},
    {"epi_", "", ErrorPrefix::bootstrap, 18, 19, 0, PenTexture::bootstrapError},
    {"box_", "", ErrorPrefix::fit, 11, 12, 0, PenTexture::fitError},
    {"box_", "", ErrorPrefix::bootstrap, 20, 21, 0, PenTexture::bootstrapError},
    {"azi_", "", ErrorPrefix::fit, 13, 14, 0, PenTexture::fitError},
    {"azi_", "", ErrorPrefix::bootstrap, 22, 23, 0, PenTexture::bootstrapError},
    {"box_M_", "cir_M_", ErrorPrefix::fit, 15, 16, 17, PenTexture::fitError},
    {"box_M_", "cir_M_", ErrorPrefix::bootstrap, 24, 25, 26, PenTexture::bootstrapError},
}};

std::string_view kindPrefix(bool bootstrapKind) { return bootstrapKind ? "Bootstrap_" : "F_"; }

// A file of the set: kind prefix, object prefix, error prefix, method tag and input stem.
SummaryFileName summaryFile(const RunParameters& run, std::string_view folder, bool bootstrapKind,
                            std::string_view object, std::string_view errorPrefix, std::string_view methodTag,
                            std::string_view extension) {
  SummaryFileName f;
  f.firstFolder = run.outputPath.view();
  f.secondFolder = folder;
  f.inputFileName = run.inputFileName.view();
  f.stemLength = inputStemLength(run.inputFileName.view());
  f.prefix1 = kindPrefix(bootstrapKind);
  f.prefix2 = object;
  f.prefix3 = errorPrefix;
  f.methodTag = methodTag;
  f.extension = extension;
  f.onFailure = OpenFailure::stop;
  return f;
}

struct SetContext {
  RunContext& ctx;
  ExportWorkArea& work;
  int method;
  bool bootstrapKind;

  const RunParameters& run() const { return ctx.params; }
  // Elements count from 1 and the array from 0: element 5, the circle data of the boxes, is
  // summaryGmt[4].
  int unit(int element) const {
    return ctx.params.unitWords.summaryGmt[static_cast<std::size_t>(element - 1)];
  }
  // What the family's data file(s) drew: the records appended since the set was opened.
  GeoExtent drawn(const Family& f) const {
    // The extents are indexed by data element like the units, but each result kind has its own
    // array.
    const auto& extents = work.drawn.summary[bootstrapKind ? 1 : 0];
    GeoExtent extent = extents[static_cast<std::size_t>(f.data - 1)];
    if (f.secondData > 0) extent.add(extents[static_cast<std::size_t>(f.secondData - 1)]);
    return extent;
  }
  std::string_view folder() const {
    return work.plotFolders.folder[bootstrapKind ? kGmtSummaryBootstrapFolder : kGmtSummaryFolder]
        .text.view();
  }

  // Takes the error prefix and the method tag from the work area's names, so both must be set
  // before the call; only the object and the extension are passed in.
  void open(std::string_view object, std::string_view extension, int unitNumber) {
    const SummaryFileName f = summaryFile(run(), folder(), bootstrapKind, object, work.names.prefix3.view(),
                                          work.names.methodTag.view(), extension);
    MIGEN(f, unitNumber, ctx.units);  // written afresh: never an older file's records
  }
};

}  // namespace

// Looks at the family switches alone: the card in switch 0 and the method's enabled flag do not
// influence the list.
std::vector<std::string> gmtSummaryFiles(const RunParameters& run, std::string_view summaryFolder, int method,
                                         bool bootstrapKind, const GmtKindSwitches& switches) {
  std::vector<std::string> files;
  const std::string_view tag = methodTagOf(method);
  for (std::size_t k = 0; k < kFamilies.size(); ++k) {
    if (!switches[k + 1]) continue;
    const Family& f = kFamilies[k];
    const std::string_view error = errorPrefixText(f.error, method);
    // Keeps the order in which OPENGMTG opens: for the boxes box_ gmt, box_ bat, then cir_ gmt.
    // The third pair is dropped where the second object is empty.
    for (const auto& [object, extension] :
         {std::pair{f.object, "gmt"}, std::pair{f.object, "bat"}, std::pair{f.secondObject, "gmt"}}) {
      if (object.empty()) continue;
      files.push_back(
          summaryFilePath(summaryFile(run, summaryFolder, bootstrapKind, object, error, tag, extension)));
    }
  }
  return files;
}

void OPENGMTG(RunContext& ctx, ExportWorkArea& work, int method, bool bootstrapKind,
              const GmtKindSwitches& switches) {
  const RunParameters& run = ctx.params;
  // The range test has to stand before the lookup, as methodEnabled is indexed with the method.
  if (method < 0 || method > 6 || !run.methodEnabled[static_cast<std::size_t>(method)]) return;
  // Set before the card is tested, so the tag is current even when no file is opened.
  work.names.methodTag = methodTagOf(method);
  if (!switches[0]) return;

  SetContext set{ctx, work, method, bootstrapKind};
  // Only this kind's extents are emptied; those of the other kind keep what its files drew.
  // Without this, a page would be widened by the records of an earlier set.
  work.drawn.summary[bootstrapKind ? 1 : 0] = {};
  const BatchHeadSettings head{run.ghostscriptGiven, run.ghostscriptCommand.view(), run.gmtEnvGiven,
                               run.gmtEnvBatch.view()};
  for (std::size_t k = 0; k < kFamilies.size(); ++k) {
    if (!switches[k + 1]) continue;
    const Family& f = kFamilies[k];
    work.names.prefix2 = f.object;
    // Must precede the opens below, which read this prefix for the file names.
    work.names.prefix3 = errorPrefixText(f.error, method);
    set.open(f.object, "gmt", set.unit(f.data));
    set.open(f.object, "bat", set.unit(f.batch));
    if (!f.secondObject.empty()) set.open(f.secondObject, "gmt", set.unit(f.secondData));
    // The head goes in right after the opening, so the page that CLOSEGMTG adds later follows it.
    GMTEEBM(ctx.units, head, run.demPath.view(), run.outputPath.view(), set.unit(f.batch));
  }
}

void CLOSEGMTG(RunContext& ctx, ExportWorkArea& work, int method, bool bootstrapKind,
               const GmtKindSwitches& switches, double pageMargin) {
  const RunParameters& run = ctx.params;
  if (method < 0 || method > 6) return;

  MethodPlotStyle style;
  SETMIGMT(method, run.lastMethod, run.methodEnabled, work.event.depth, exportAttenuationDepth(run),
           ctx.console, style);
  const std::string symbolSize(bootstrapKind ? "0.1" : "0.2");
  const std::string penWidth = "001";
  // Plain results get two blanks, which leaves the pen solid. In a bootstrap set only the fit
  // error families get the dotted "to"; the bootstrap error families share the dashed "ta" with
  // the plain ones.
  auto texture = [&](PenTexture t) -> std::string_view {
    if (!bootstrapKind) return "  ";
    return t == PenTexture::fitError ? "to" : "ta";
  };

  if (!run.methodEnabled[static_cast<std::size_t>(method)] || !switches[0]) return;
  SetContext set{ctx, work, method, bootstrapKind};
  const std::string colour(style.methodColour.view());
  const std::string_view kind = kindPrefix(bootstrapKind);

  for (std::size_t k = 0; k < kFamilies.size(); ++k) {
    if (!switches[k + 1]) continue;
    const Family& f = kFamilies[k];
    work.names.prefix2 = f.object;
    work.names.prefix3 = errorPrefixText(f.error, method);
    const int batch = set.unit(f.batch);
    // A page maps the run's extent and what the family drew: a run without an epicentre (one that
    // read no earthquake) has neither, and its batch keeps its head alone.
    if (ctx.units.isOpen(batch) && !(run.geoExtent.empty() && set.drawn(f).empty())) {
      // With the colour 255/0/0 and the texture "to" this gives " -W001/255/0/0to !", 18 of the 25
      // characters.
      const FixedText<25> pen = optionText(" -W" + penWidth + "/" + colour + std::string(texture(f.texture)));
      const FixedText<25> last = optionText("");
      FixedText<25> first;
      FixedText<25> firstPen = pen;
      FixedText<25> second;
      // The epicentres are the only family drawn with the method's own symbol, its size appended
      // directly to the symbol code.
      if (k == 0) {
        first = optionText(" -S" + std::string(style.gmtSymbol.view()) + symbolSize);
        // Leaves the texture out, so the symbol outline stays solid in a bootstrap set too.
        firstPen = optionText(" -W" + penWidth + "/" + colour);
      } else if (f.secondObject.empty()) {
        // Epicentre errors are drawn as GMT ellipses (-SE), the other one-file families as
        // multiple-segment lines (-M).
        first = optionText(f.object == "epi_" ? " -SE" : " -M");
      } else {
        first = optionText(" -M");
        second = optionText(" -SE");
      }
      const FixedText<25> depthPalette = optionText(" -C" + std::string(style.depthPaletteName.view()));

      SummaryMapPageSpec page;
      page.margin = pageMargin;
      page.extent = run.geoExtent;
      page.drawn = set.drawn(f);
      page.inputFileName = run.inputFileName.view();
      page.stemLength = inputStemLength(run.inputFileName.view());
      page.kindPrefix = kind;
      page.objectPrefix = f.object;
      page.secondObjectPrefix = f.secondObject;
      page.errorPrefix = work.names.prefix3.view();
      page.methodTag = work.names.methodTag.view();
      page.ghostscriptEnabled = run.ghostscriptGiven;
      page.ghostscriptFormats = run.ghostscriptFormats;
      page.gmtEnvEnabled = run.gmtEnvGiven;
      page.demPath = run.demPath.view();
      page.depthClasses = &style.depthClasses;
      page.depthPaletteName = style.depthPaletteName.view();
      page.batchUnit = batch;
      SummaryMapPageNames names;
      if (f.secondObject.empty()) {
        // A point page takes three options: symbol or line, pen, palette. Only the epicentres fill
        // the third with the depth palette; the others pass an option text that holds nothing but
        // its end mark.
        page.options = {first.view(), firstPen.view(), (k == 0 ? depthPalette : last).view()};
        page.depthColoured = k == 0;
        GMTGEN4(ctx.units, page, names);
      } else {
        // Two layers need an option and a pen each: -M for the first data file, -SE for the
        // second, both with the same pen.
        page.options = {first.view(), pen.view(), second.view(), pen.view(), last.view()};
        GMTGEN5(ctx.units, page, names);
      }
    }
    // Outside the page condition, so the units are closed even when the family got no page.
    ctx.units.close(set.unit(f.data));
    ctx.units.close(batch);
    if (!f.secondObject.empty()) ctx.units.close(set.unit(f.secondData));
  }
  // Nothing of the set stays open, whatever the switches did in between.
  for (int unit : run.unitWords.summaryGmt) {
    // Units closed above come round again here; words of 0 or less are skipped.
    if (unit > 0) ctx.units.close(unit);
  }
}

}  // namespace quelt
