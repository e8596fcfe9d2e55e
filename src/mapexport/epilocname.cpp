/*
 * Cuts a locality down to its usable part, replaces unsafe characters one for one, drops a leading
 * tag, and pads the result.
 */
#include "mapexport/epilocname.h"

#include <algorithm>

namespace quelt {

namespace {
bool isDigitOrLetter(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

std::string EPILOCNAME(std::string_view locality, int length, int& resultLength) {
  std::string_view text = locality.substr(0, static_cast<std::size_t>(std::clamp<int>(length, 0, 40)));
  if (const auto paren = text.find('('); paren != std::string_view::npos) text = text.substr(0, paren);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Tested before the replacement below, which turns the '.' into '_'.
  const bool tagged = text.size() >= 2 && (text[0] == 'n' || text[0] == 'N') && text[1] == '.';
  std::string name(text);
  for (char& c : name) {
    if (!isDigitOrLetter(c)) c = '_';
  }
  if (tagged) {
    // The '.' has become '_'; the tag ends at the first '_' after it.
    const auto cut = name.find('_', 2);
    // "n.12 Roma" has become "n_12_Roma" and leaves "Roma"; "N.Roma" has no second '_' and leaves
    // an empty name of length 0.
    name = cut == std::string::npos ? std::string() : name.substr(cut + 1);
  }
  // Taken before the padding, which would make every length 40.
  resultLength = static_cast<int>(name.size());
  name.resize(40, ' ');
  return name;
}

}  // namespace quelt
