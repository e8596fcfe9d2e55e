/*
 * Builds data file and page names from prefix pieces and handles the marks that end option texts.
 * Both data name functions start with pieces and bring their parts to a set width with head;
 * pageNameOf then uses the name only up to its first blank.
 */
#include "plotscripts/plot_names.h"

#include <algorithm>

#include "platform/migens.h"
#include "platform/nameni.h"

namespace quelt {

namespace {

// Returns exactly n characters, cut or padded with blanks: "abc" with n = 5 gets two blanks. A
// negative n counts as 0.
std::string head(std::string_view text, int n) {
  std::string out(
      text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(n, 0)))));
  out.resize(static_cast<std::size_t>(std::max(n, 0)), ' ');
  return out;
}

std::string pieces(const PageNamePieces& p) {
  std::string name = namePrefixPiece(p.kindPrefix) + namePrefixPiece(p.objectPrefix);
  // An error prefix that begins with "---" means none and adds nothing to the name.
  if (p.errorPrefix.substr(0, 3) != "---") name += namePrefixPiece(p.errorPrefix);
  name += head(p.methodTag, 3);
  return name;
}

}  // namespace

FixedText<300> summaryDataName(const PageNamePieces& p, std::string_view inputFileName, int stemLength) {
  return FixedText<300>(pieces(p) + head(inputFileName, std::min(stemLength, 300)));
}

FixedText<300> eventDataName(const PageNamePieces& p, std::string_view year, std::string_view month,
                             std::string_view day, std::string_view locality, int localityLength) {
  return FixedText<300>(pieces(p) + head(year, 4) + "_" + head(month, 2) + "_" + head(day, 2) + "_" +
                        head(locality, std::min(localityLength, 40)));
}

std::string nameUpToBlank(std::string_view name) {
  const int n = static_cast<int>(name.size());
  return std::string(name.substr(0, static_cast<std::size_t>(NAMENII(name, n, ' '))));
}

FixedText<300> pageNameOf(const FixedText<300>& dataName) {
  return FixedText<300>("plot_" + nameUpToBlank(dataName.view()) + ".ps");
}

std::string optionContent(std::string_view optionText) {
  const std::string text = head(optionText, 25);
  return text.substr(0, static_cast<std::size_t>(NAMENII(text, 25, '!')));
}

// Adds the end mark that optionContent searches for: " -M" becomes " -M !". That search covers 25
// characters, so the options themselves may take at most 23.
FixedText<25> optionText(std::string_view options) { return FixedText<25>(std::string(options) + " !"); }

int inputStemLength(std::string_view inputFileName) { return NAMENII(inputFileName, 300, '.'); }

std::string inputStem(std::string_view inputFileName) {
  const std::string_view stem = inputFileName.substr(
      0, std::min(inputFileName.size(), static_cast<std::size_t>(inputStemLength(inputFileName))));
  return nameUpToBlank(stem);
}

}  // namespace quelt
