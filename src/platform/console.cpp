#include "platform/console.h"

#include <algorithm>
#include <array>

namespace quelt {

namespace {

constexpr std::array<std::string_view, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// The length of the UTF-8 sequence that begins at text[i] and is shown as it is; 0 when the byte
// begins none (a stray byte) or the sequence is a C1 control (U+0080 to U+009F).
std::size_t printableSequence(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (c < 0x80 || c > 0xBF) return 0;
  }
  const auto second = static_cast<unsigned char>(text[i + 1]);
  if (lead == 0xC2 && second <= 0x9F) return 0;  // C1 control
  if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
  if (lead == 0xED && second > 0x9F) return 0;   // surrogate
  if (lead == 0xF0 && second < 0x90) return 0;   // overlong
  if (lead == 0xF4 && second > 0x8F) return 0;   // beyond U+10FFFF
  return length;
}

}  // namespace

std::string consoleShown(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  constexpr std::string_view kHex = "0123456789ABCDEF";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x20 && c < 0x7F) || c == '\t') {  // a TAB moves the cursor and does nothing else
      shown += text[i++];
    } else if (c < 0x20) {
      shown += '<';
      shown += kControlNames[c];
      shown += '>';
      ++i;
    } else if (c == 0x7F) {
      shown += "<DEL>";
      ++i;
    } else if (const std::size_t length = printableSequence(text, i); length > 0) {
      shown += text.substr(i, length);
      i += length;
    } else {
      // A C1 control written in UTF-8 is shown as its code point, a stray byte as itself.
      const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                      static_cast<unsigned char>(text[i + 1]) <= 0x9F;
      const auto code = c1 ? static_cast<unsigned char>(text[i + 1]) : c;
      shown += c1 ? "<U+00" : "<0x";
      shown += kHex[code / 16];
      shown += kHex[code % 16];
      shown += '>';
      i += c1 ? 2 : 1;
    }
  }
  return shown;
}

std::string tabsNamed(std::string_view text) {
  std::string named;
  named.reserve(text.size());
  for (char c : text) {
    if (c == '\t') {
      named += "<TAB>";
    } else {
      named += c;
    }
  }
  return named;
}

Console::Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

void Console::line(std::string_view text) {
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
}

std::string Console::ask(std::string_view defaultAnswer) {
  out_.flush();
  std::string answer;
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
