#include "run/event_names.h"

#include <algorithm>
#include <utility>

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
  if (name == cleaned.head(std::clamp(length, 0, 40))) return;
  cleaned = name;
  length = static_cast<int>(name.size());
}

std::string eventMinuteName(EventNames& names, int event, std::string_view dateAndMinute, bool claim) {
  return names.nameOf("minute", dateAndMinute, event, std::string::npos, claim);
}

}  // namespace quelt
