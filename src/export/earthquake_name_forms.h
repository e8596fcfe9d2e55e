#pragma once
// The name forms of the files that the run writes in the folders of one earthquake: the sub-folder
// year_month_day_locality\ (EarthquakeNames::folder) of the histogram folder (the output folder
// itself, or HISTOGRAM\ with the administrator's cards), of CARDS\, and of the MapInfo and GMT
// INDIVIDUAL\ folders and their BOOTSTRAP\ folders. Each such sub-folder is the one earthquake's:
// every file its writers put there (the listings of bootstrap samples, the listings and batches of
// the bootstrap pages, the MapInfo pairs and the GMT data files and batches of the earthquake) is
// named by MIGENS or MIGENSPQ, the pieces of its writer (perEventNameHead of platform/migens.h)
// followed by the earthquake's folder name and an extension.
//
// The forms are those of the writers that the cards of the run switch on: a writer is a card's
// switch (MAPINFO, GMT, BMAPINFO, BGMT, each with its card of the pass; the bootstrap pages with
// GMT and SECBTSTRP; the listings of bootstrap samples), for one method that the cards run, and
// the writers of the bootstrap's files (the listings, the pages, the bootstrap errors, the files of
// the bootstrap results) only with BTSTRP. The selection cards narrow them earthquake by
// earthquake (run/earthquake_selection.h): an earthquake that FSELECTIONF does not list has no
// forms of the per-earthquake switches of MAPINFO and GMT, one that BTSTRP "sel" does not list none
// of the bootstrap's, one that the selection block of BTSTRP does not list (bootstrapped after a
// later BTSTRP "all") none of the per-earthquake switches of BMAPINFO and BGMT, as in a run without
// those writers. A file of one of the forms of an earthquake in its sub-folder is this run's kind of
// file for it; one of any other name (a file of the user's, or of a writer that this run leaves off
// for that earthquake) is not, and stays. A run removes by them what an earlier run gave an
// earthquake that it writes again and that it does not write over
// (control/restart_earthquake_files.h).
//
// The forms are taken from the cards as they are read: an object is made before event processing,
// which turns the per-earthquake switches of the run's records on and off as it goes.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "run/earthquake_selection.h"

namespace quelt {

// The stage of the run that writes the files of a form: event processing (the listings of bootstrap
// samples) or the export (everything else: the listings and batches of the bootstrap pages, the
// MapInfo and GMT files).
enum class WritingStage { processing, exporting };

struct RunContext;

class EarthquakeNameForms {
 public:
  // The forms of the writers that the cards of `ctx` switch on; the listings in the run's own
  // histogram folder alone.
  explicit EarthquakeNameForms(const RunContext& ctx);

  // The folders below the output folder whose sub-folder named after an earthquake holds its files
  // (program texts, each ending in '\').
  static std::span<const std::string_view> folders();

  // The sub-folder of the earthquake of folder name `earthquakeFolder` in folders()[folder]: that
  // name, and in a BOOTSTRAP\ folder the name the export gives the earthquake's first bootstrap
  // sample (the locality tagged "B.00001_" as processing tags it, cleaned by EPILOCNAME). The files
  // there are named after it. (The export names that folder after the first sample whose block it
  // reads: an earthquake whose first sample has no solution has it under another number, which
  // this form does not give.)
  static std::string subFolder(std::size_t folder, std::string_view earthquakeFolder);

  // Whether `name`, a file name in the sub-folder `subFolderName` (subFolder) of folders()[folder],
  // is one of the forms of that folder that `stage` writes for an earthquake of `selection`.
  bool holds(std::size_t folder, std::string_view name, std::string_view subFolderName, WritingStage stage,
             EarthquakeSelection selection = {}) const;
  // Whether `stage` writes a form of folders()[folder] for an earthquake of `selection`.
  bool writes(std::size_t folder, WritingStage stage, EarthquakeSelection selection = {}) const;

 private:
  // The forms of one selection: per folder, the pieces before the earthquake's folder name, each
  // with "." and the extension, and the stage that writes the form; per folder, whether each stage
  // writes a form there.
  struct Forms {
    std::vector<std::unordered_map<std::string, WritingStage>> names;
    std::vector<std::array<bool, 2>> stages;
  };
  static std::size_t variant(EarthquakeSelection selection);
  // By variant(): the selections that the cards can give (the others stay empty).
  std::array<Forms, 8> forms_;
};

}  // namespace quelt
