/*
 * Collects the parts of one earthquake's file name from the run settings, the export names and the
 * caller's arguments; it opens no file itself.
 */
#include "mapexport/event_file_name.h"

#include "mapexport/export_settings.h"

namespace quelt {

PerEventFileName exportEventFileName(const RunParameters& run, const ExportNames& names,
                                     std::string_view folder, const EventDateTexts& dates,
                                     EventFileLocality locality, std::string_view prefix1,
                                     std::string_view prefix2) {
  PerEventFileName f;
  f.firstFolder = run.outputPath.view();
  f.secondFolder = folder;
  f.createFolder = createEventFolders(run);
  f.year = dates.year.view();
  f.month = dates.month.view();
  f.day = dates.day.view();
  f.locality = locality.text;
  // The text is padded to 40 characters, so its used length has to travel with it.
  f.localityLength = locality.length;
  f.prefix1 = prefix1;
  f.prefix2 = prefix2;
  f.prefix3 = names.prefix3.view();
  f.methodTag = names.methodTag.view();
  f.onFailure = OpenFailure::stop;
  return f;
}

}  // namespace quelt
