/*
 * Turns text that may hold any bytes into text fit for a terminal, and runs the line-by-line
 * dialogue over the two streams given. The naming functions take one decoded character at a time
 * and rest on one another: a described character is a named one plus a remark, and a named one
 * falls back on the console's own form. Output lines pass through the same conversion, and the
 * pause prompt is an output line like the others, so it is flushed and counted too.
 */
#include "platform/console.h"

#include <algorithm>
#include <array>

#include "platform/name_characters.h"

namespace quelt {

namespace {

// Indexed by the character code itself, so the order is fixed: 0x1B is 27, which gives "ESC".
constexpr std::array<std::string_view, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

}  // namespace

std::string consoleShown(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const NameCharacter c = nameCharacterAt(text, i);
    if (c.code == '\t' || (c.code >= 0x20 && c.code < 0x7F)) {  // a TAB moves the cursor, no more
      shown += text[i];
    } else if (c.code < 0x20) {
      shown += '<';
      shown += kControlNames[c.code];
      shown += '>';
    } else if (c.code == 0x7F) {
      // From here on the code is 0x80 or more, so a length of one byte means a stray byte. This
      // test stands before the control test: a lone 0x9B gives "<0x9B>", the UTF-8 pair C2 9B
      // "<U+009B>".
      shown += "<DEL>";
    } else if (c.length == 1) {
      shown += "<0x" + hexDigits(static_cast<unsigned char>(text[i]), 2) + ">";  // a byte that is not UTF-8
    } else if (isControlCharacter(c) || c.code == 0xFEFF) {
      // A C1 control, a line or paragraph separator, a byte-order mark (which shows nothing).
      shown += "<U+" + hexDigits(c.code, 4) + ">";
    } else {
      shown += text.substr(i, c.length);
    }
    i += c.length;
  }
  return shown;
}

std::string tabsNamed(std::string_view text) {
  std::string named;
  named.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\t') {
      named += "<TAB>";
    } else if (text.substr(i).starts_with(kByteOrderMark)) {
      named += "<U+FEFF>";
      // The loop's own ++i takes the last byte of the mark: two here, one there, for its three.
      i += kByteOrderMark.size() - 1;
    } else {
      named += text[i];
    }
  }
  return named;
}

std::string characterNamed(std::string_view text, std::size_t at) {
  const NameCharacter c = nameCharacterAt(text, at);
  if (c.code == '\t') return "<TAB>";
  // ASCII, and a byte that is not UTF-8, as the console shows them.
  if (c.code < 0x80 || c.length == 1) return consoleShown(text.substr(at, c.length));
  return "<U+" + hexDigits(c.code, 4) + ">";
}

std::string_view blankLookingCharacter(char32_t code) {
  switch (code) {
    case 0xA0:
      return "a no-break space";
    case 0x202F:
      return "a narrow no-break space";
    case 0xAD:
      return "a soft hyphen";
    case 0x1680:
    case 0x205F:
      return "a space";
    case 0x200B:
      return "a zero-width space";
    case 0x200C:
      return "a zero-width non-joiner";
    case 0x200D:
      return "a zero-width joiner";
    case 0x2060:
      return "a word joiner";
    case 0x3000:
      return "an ideographic space";
    case 0xFEFF:
      return "a byte-order mark";
    default:
      // U+200B, just past this range, has its own case above.
      return code >= 0x2000 && code <= 0x200A ? "a space" : "";
  }
}

std::string characterDescribed(std::string_view text, std::size_t at) {
  const std::string_view what = blankLookingCharacter(nameCharacterAt(text, at).code);
  return characterNamed(text, at) + (what.empty() ? std::string() : " (" + std::string(what) + ")");
}

Console::Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

void Console::line(std::string_view text) {
  // A line feed inside `text` is not plain and goes out as "<LF>", so each call stays one line and
  // the count holds.
  const bool plain = std::all_of(text.begin(), text.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 0x20 && c < 0x7F) || c == '\t';
  });
  if (plain) {
    out_ << text << '\n';
  } else {
    out_ << consoleShown(text) << '\n';
  }
  out_.flush();
  ++linesShown_;
}

std::string Console::ask(std::string_view defaultAnswer) {
  out_.flush();
  std::string answer;
  // Only a failed read gives the default: an empty line typed by the user comes back as an empty
  // answer.
  if (!in_.good() || !std::getline(in_, answer)) return std::string(defaultAnswer);
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer;
}

void Console::pause() {
  line(kPausePrompt);
  if (!in_.good()) return;
  std::string ignored;
  std::getline(in_, ignored);
}

}  // namespace quelt
