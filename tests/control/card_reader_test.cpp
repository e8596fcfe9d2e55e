// The text of the card file that a report may show: a card's alone, which only the test of a card
// makes (cardTextOf); no other line can be handed to a report with its text.
#include "control/card_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "run/card_text.h"

namespace quelt {
namespace {

static_assert(!std::is_constructible_v<CardText, std::string>);
static_assert(!std::is_constructible_v<CardText, std::string_view>);
static_assert(!std::is_constructible_v<CardText, const char*>);

TEST(CardReader, OnlyACardLineHasATextThatMayBeShown) {
  const std::string row = "            4.0          3.034          0.074          0.019  0.1500  1.0000   3";
  const struct {
    std::string line;
    std::optional<std::string> shown;
  } cases[] = {
      {"OUTSUMM       3", "OUTSUMM       3"},
      {"outsumm       3   ", "outsumm       3"},  // as read, trailing blanks off
      {"FSELECTIONF    2    2", "FSELECTIONF    2    2"},
      {"OUTSUMM       3" + std::string(200, ' ') + "beyond column 200", "OUTSUMM       3"},
      {"Quelt.T@st-13", std::nullopt},  // a password
      {"Quelt.T@st-13 OUTSUMM", std::nullopt},
      {row, std::nullopt},  // a row of MAGCOEF
      {std::string(46, ' ') + "1997 09 26 09 40", std::nullopt},
      {"EVENTSF  Amatrice                             2016 08 24 01 36", std::nullopt},
      {"BSELECTIONB%    1    1", std::nullopt},
      {"# OUTSUMM       3", std::nullopt},
      {" OUTSUMM       3", std::nullopt},
      {"OUTFOLDR  RESULTS", std::nullopt},
      {"\tOUTSUMM       3", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<CardText> text = cardTextOf(c.line);
    EXPECT_EQ(text.has_value(), isCardLine(c.line));
    EXPECT_EQ(text ? std::optional<std::string>(text->text()) : std::nullopt, c.shown);
  }
}

}  // namespace
}  // namespace quelt
