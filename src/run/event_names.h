#pragma once
// EventNames: the names of per-earthquake folders and files that two earthquakes of one run could
// share: the sub-folder year_month_day_locality of the MapInfo, GMT, CARDS and histogram trees
// (with the per-earthquake names built on it), and the date-and-minute tag of the intensity-point
// and intensity-distance files. The first earthquake of the run that uses a name keeps it; a later
// earthquake that would use the same name gets a distinct one, the name with "_ev" and its event
// number added (cut first where the name has a maximum length), so its files do not replace or mix
// with the earlier one's. Names are compared without regard to letter case, as the file systems of
// Windows and macOS compare them (caseKey of platform/name_characters.h: "Città" and "CITTÀ",
// "Kırıkkale" and "KIRIKKALE" are one name), in UTF-8 or in Windows Latin-1, and a name cut to make
// room keeps its UTF-8 characters whole.
//
// Processing claims the names of every earthquake that passes its thresholds, in the order of the
// input file (a resumed run first claims those of the earthquakes before its restart point, read
// again from the input file), so a resumed run gives every earthquake the name an uninterrupted run
// gives it. The export looks the names up by event number.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/fixed_text.h"

namespace quelt {

class EventNames {
 public:
  // The name that earthquake `event` uses for `name` within `scope`: `name` itself when no other
  // earthquake uses it, else its distinct form. With `claim` the name becomes the earthquake's;
  // without it nothing is recorded (a name no earthquake uses yet is given as it is).
  std::string nameOf(std::string_view scope, std::string_view name, int event, std::size_t maxLength,
                     bool claim);

  // The earthquake that uses the folder name `folder` (year_month_day_ and its locality) or the
  // date-and-minute name `minute`, compared as nameOf compares them; 0 when no earthquake does.
  int folderOwner(std::string_view folder) const;
  int minuteOwner(std::string_view minute) const;

  // The folder name (year_month_day_ and its locality) that each earthquake has claimed, by event
  // number (the first it claimed): every earthquake of the run that has files of its own.
  const std::map<int, std::string>& claimedFolders() const { return folders_; }
  void claimFolder(int event, std::string folder) { folders_.try_emplace(event, std::move(folder)); }

 private:
  std::map<std::string, int> owner_;                          // key -> event that uses the name
  std::map<std::pair<std::string, int>, std::string> given_;  // (key, event) -> name given
  std::map<int, std::string> folders_;                        // event -> folder name claimed
};

// The cleaned locality (EPILOCNAME's text and length) under which earthquake `event` of the date
// year_month_day files its sub-folder and names: the locality itself, or its distinct form.
void eventFolderLocality(EventNames& names, int event, std::string_view year, std::string_view month,
                         std::string_view day, FixedText<40>& cleaned, int& length, bool claim);

// The date and minute "YYYY_MM_DD_HH_MM" of earthquake `event` in the names of its files, or its
// distinct form "YYYY_MM_DD_HH_MM_evN".
std::string eventMinuteName(EventNames& names, int event, std::string_view dateAndMinute, bool claim);

// Whether a text has the form of a name that the two functions above give earthquake `event`:
// - the folder: "YYYY_MM_DD_" (the year's first character a digit or '-', every other one a
//   digit), then the locality as EPILOCNAME cleans it (platform/epilocname.h: no blank, separator,
//   point or control character, at most 40 bytes) up to its last character other than "_", or
//   nothing;
// - the date and minute: "YYYY_MM_DD_HH_MM", or its distinct form with "_ev<event>" or
//   "_ev<event>_<round>" added.
// (The distinct form of a folder name cannot be told from a locality that ends in the same
// characters.) So neither ever names a file outside the folder that it stands in.
bool isEventFolderName(std::string_view folder);
bool isEventMinuteName(std::string_view minute, int event);

}  // namespace quelt
