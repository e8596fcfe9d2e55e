/*
 * Reads a card text while the object is built and turns a program stop into an exit status that a
 * test can check.
 */
#include "support/card_run.h"

#include "platform/program_stop.h"

namespace quelt::test {

CardRun::CardRun(std::string_view cards, CardMode mode) : setting_(mode == CardMode::administrator) {
  std::string text;
  if (mode == CardMode::administrator) {
    text = ScopedAdminSetting::kPassword;
    text += '\n';
  }
  text += cards;
  try {
    fixture_.readCards(text);
  } catch (const ProgramStop& stop) {
    stopStatus = stop.exitStatus();
  }
}

std::vector<std::string> CardRun::fileLines(std::string_view name) {
  // Flushed first, because records still buffered would be absent from the file read back.
  ctx().units.flushAll();
  return readLines(fixture_.path(name));
}

std::string dateLine(std::string_view start, std::string_view date) {
  return padded(start, 46) + std::string(date) + "\n";
}

}  // namespace quelt::test
