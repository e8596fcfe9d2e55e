#pragma once
// PageBatch: one batch file that builds one bootstrap page of one earthquake, in the event's
// folder under CARDS\ ("eventCardsPath"), named piece 1 + piece 2 + "bst_" + method tag + date +
// ".bat" and opened on the page's fixed unit (an existing file is written again). Every page batch
// starts with the marker jump and a batch head, and ends with the page end (the page kept under
// its page name, converted with Ghostscript), after which its "call" line goes to the method's
// MasterBatch of its kind: "call " + eventCardsPath + the batch name at its full 300 characters.
//
// The other per-earthquake files of the pages (sample listings, density list, rose file) are
// named the same way in the event's HISTOGRAM folder.

#include <string>
#include <string_view>

#include "plotpages/page_call.h"
#include "plotscripts/plot_batches.h"
#include "run/output_folders.h"

namespace quelt {

struct PageBatch {
  int unit = 0;
  FixedText<300> name;  // the batch name with ".bat", no folder
  MasterBatchKind kind = MasterBatchKind::epicentreHistogram;
};

// "REM " followed by 90 asterisks.
std::string ruleLine();

// The name of a per-earthquake file with its extension: piece 1, piece 2, piece 3 (each up to its
// first blank), method tag, date part, ".", extension.
PathText perEventFileName(const PageCall& call, std::string_view piece1, std::string_view piece2,
                          std::string_view piece3, std::string_view extension);
// The same file opened on `unit` in `folder` (CARDS\ or HISTOGRAM\) below the output path, the
// event's sub-folder created first; a file that cannot be opened stops the run.
PathText openPerEventFile(PageCall& call, const FolderText& folder, std::string_view piece1,
                          std::string_view piece2, std::string_view piece3, std::string_view extension,
                          int unit);

// Opens the page batch; `kind` names the page (and its MasterBatch), which sets its PlotUnits word.
PageBatch openPageBatch(PageCall& call, std::string_view piece1, std::string_view piece2, int unit,
                        MasterBatchKind kind);

// The head of a histogram page, from the marker jump to "del text.txt" before the title: the
// epicentre page takes the standard head, the others the call of "SETTING.BAT" and the extended
// head.
void writeHistogramPageHead(PageCall& call, const PageBatch& batch, bool extendedHead);

// The title lines of a histogram page: the echo line, the pstext line and "del text.txt".
void writePageTitle(PageCall& call, const PageBatch& batch, std::string_view title);

// piece 1 + piece 2 + method tag + date part + "_" + page file.
std::string pageNameOf(const PageCall& call, std::string_view piece1, std::string_view piece2,
                       std::string_view pageFile);

// The page end block (the page kept under its name and converted).
void writePageEnd(PageCall& call, const PageBatch& batch, std::string_view pageName);
// Closes the batch and writes its "call" line to its MasterBatch.
void closePageBatch(PageCall& call, const PageBatch& batch);

}  // namespace quelt
