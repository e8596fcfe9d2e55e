#pragma once
// CardText: the text of a line of "inpparm.dat" that a report may show, which a card line alone has:
// its first 200 columns, trailing blanks trimmed. Only the test of a card makes one (cardTextOf,
// defined beside isCardLine in control/card_reader.cpp, gives one for a card line and nothing for
// any other line), so a line that is not a card (a row of a card, a line that no card takes, one
// that could be the administrator password) cannot reach a report with its text, whatever the call
// site: it is noted by its number alone.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quelt {

class CardText;

// The text of `line` when it is a card line (isCardLine, control/card_reader.h); nothing otherwise.
std::optional<CardText> cardTextOf(std::string_view line);

class CardText {
 public:
  const std::string& text() const { return text_; }

 private:
  explicit CardText(std::string text) : text_(std::move(text)) {}
  friend std::optional<CardText> cardTextOf(std::string_view line);

  std::string text_;
};

}  // namespace quelt
