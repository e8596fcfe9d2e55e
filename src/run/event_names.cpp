#include "run/event_names.h"

#include <algorithm>
#include <utility>

#include "platform/epilocname.h"
#include "platform/name_characters.h"

namespace quelt {

namespace {

// Names are compared as the case-insensitive file systems compare them, in whichever of the two
// encodings they come.
std::string keyOf(std::string_view scope, std::string_view name) {
  return caseKey(std::string(scope) + '\n' + std::string(name));
}

// The distinct form number `round` (0, 1, ...) of `name` for earthquake `event`.
std::string distinctName(std::string_view name, int event, int round, std::size_t maxLength) {
  std::string suffix = (name.empty() ? "ev" : "_ev") + std::to_string(event);
  if (round > 0) suffix += "_" + std::to_string(round);
  const std::size_t room = maxLength > suffix.size() ? maxLength - suffix.size() : 0;
  return std::string(wholeCharactersHead(name, room)) + suffix;
}

// The scope of the folder names of a date: "YYYY_MM_DD_", as eventFolderLocality makes it.
constexpr std::size_t kDateScopeLength = 11;

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "YYYY_MM_DD_" as buildDateTexts writes the date (I4.4 of the year, '-' first when it is negative;
// I2.2 of the month and day).
bool isDateScope(std::string_view text) {
  return text.size() == kDateScopeLength && (text[0] == '-' || isDigits(text.substr(0, 1))) &&
         isDigits(text.substr(1, 3)) && text[4] == '_' && isDigits(text.substr(5, 2)) && text[7] == '_' &&
         isDigits(text.substr(8, 2)) && text[10] == '_';
}

}  // namespace

std::string EventNames::nameOf(std::string_view scope, std::string_view name, int event,
                               std::size_t maxLength, bool claim) {
  const std::string key = keyOf(scope, name);
  if (const auto given = given_.find({key, event}); given != given_.end()) return given->second;
  const auto owner = owner_.find(key);
  std::string result(name);
  if (owner != owner_.end() && owner->second != event) {
    // A later earthquake: the first distinct form that no other earthquake uses.
    for (int round = 0;; ++round) {
      result = distinctName(name, event, round, maxLength);
      const auto taken = owner_.find(keyOf(scope, result));
      if (taken == owner_.end() || taken->second == event) break;
    }
  }
  if (claim) {
    owner_.emplace(keyOf(scope, result), event);
    given_.emplace(std::make_pair(key, event), result);
  }
  return result;
}

void eventFolderLocality(EventNames& names, int event, std::string_view year, std::string_view month,
                         std::string_view day, FixedText<40>& cleaned, int& length, bool claim) {
  const std::string scope = std::string(year) + "_" + std::string(month) + "_" + std::string(day) + "_";
  const std::string name = names.nameOf(scope, cleaned.head(std::clamp(length, 0, 40)), event, 40, claim);
  if (claim) names.claimFolder(event, scope + name);
  if (name == cleaned.head(std::clamp(length, 0, 40))) return;
  cleaned = name;
  length = static_cast<int>(name.size());
}

std::string eventMinuteName(EventNames& names, int event, std::string_view dateAndMinute, bool claim) {
  return names.nameOf("minute", dateAndMinute, event, std::string::npos, claim);
}

int EventNames::folderOwner(std::string_view folder) const {
  if (folder.size() < kDateScopeLength) return 0;
  const auto owner = owner_.find(keyOf(folder.substr(0, kDateScopeLength), folder.substr(kDateScopeLength)));
  return owner == owner_.end() ? 0 : owner->second;
}

int EventNames::minuteOwner(std::string_view minute) const {
  const auto owner = owner_.find(keyOf("minute", minute));
  return owner == owner_.end() ? 0 : owner->second;
}

bool isEventFolderName(std::string_view folder) {
  if (folder.size() < kDateScopeLength || !isDateScope(folder.substr(0, kDateScopeLength))) return false;
  const std::string_view locality = folder.substr(kDateScopeLength);
  return isCleanedLocality(locality) && !locality.ends_with('_');
}

bool isEventMinuteName(std::string_view minute, int event) {
  constexpr std::size_t kMinuteLength = kDateScopeLength + 5;  // "YYYY_MM_DD_HH_MM"
  if (minute.size() < kMinuteLength || !isDateScope(minute.substr(0, kDateScopeLength)) ||
      !isDigits(minute.substr(11, 2)) || minute[13] != '_' || !isDigits(minute.substr(14, 2))) {
    return false;
  }
  const std::string_view suffix = minute.substr(kMinuteLength);
  if (suffix.empty()) return true;
  const std::string distinct = "_ev" + std::to_string(event);
  if (!suffix.starts_with(distinct)) return false;
  const std::string_view round = suffix.substr(distinct.size());
  // The rounds count from 1 (std::to_string: no leading zero).
  return round.empty() ||
         (round.size() >= 2 && round[0] == '_' && round[1] != '0' && isDigits(round.substr(1)));
}

}  // namespace quelt
