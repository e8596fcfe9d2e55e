/*
 * Prepares text for batch lines: comments lose their special characters, echo arguments keep them
 * behind escapes, and paths are quoted when a word break would split them.
 */
#include "plotscripts/batch_text.h"

#include "platform/name_characters.h"

namespace quelt {

namespace {

// Each byte of a control character (platform/name_characters.h) as "_".
std::string withoutControls(std::string_view text) {
  std::string out(text);
  replaceControlCharacters(out, '_');
  return out;
}

bool operatorCharacter(char c) { return c == '&' || c == '|' || c == '<' || c == '>' || c == '^'; }

}  // namespace

std::string batchCommentText(std::string_view text) {
  std::string out = withoutControls(text);
  for (char& c : out) {
    if (operatorCharacter(c) || c == '%' || c == '"') c = '_';
  }
  return out;
}

// For example a&b%c becomes a^&b%%c: the percent sign is doubled because a caret does not hold it
// back in a batch file.
std::string batchEchoText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : withoutControls(text)) {
    if (operatorCharacter(c) || c == '"') out += '^';
    if (c == '%') out += '%';
    out += c;
  }
  return out;
}

std::string batchWord(std::string_view path) {
  // For a blank text find_last_not_of gives npos, and adding 1 wraps it to 0, so the word is empty
  // and the text returns unquoted.
  const std::size_t end = path.find_last_not_of(' ') + 1;  // 0 for a blank text
  const std::string_view word = path.substr(0, end);
  if (word.find('"') != std::string_view::npos || word.find_first_of(" \t,;=") == std::string_view::npos) {
    return std::string(path);
  }
  return "\"" + std::string(word) + "\"" + std::string(path.substr(end));
}

}  // namespace quelt
