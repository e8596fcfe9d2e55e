#include "platform/console.h"

namespace quelt {

Console::Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

void Console::line(std::string_view text) {
  out_ << text << '\n';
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
