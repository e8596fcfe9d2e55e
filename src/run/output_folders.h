#pragma once
// OutputFolders: the shared record of the folder names of a run, with the regression-law letter,
// the per-earthquake code letter and the NOMARE and POLY flags.
//
// Every folder is a 200-character blank-padded text with its trimmed length kept beside it
// (FolderText). Folder texts end in '\' and are relative to the output path unless noted. A
// folder that no stage sets stays blank with length 0.
//
// Who writes what: the defaults give lawLetter "S", outputFolder and inputFolder ".\"; the card
// reader sets lawLetter (ATTLCOE, PARREGR), outputFolder (OUTFOLDER), inputFolder (INPFOLDER) and
// the two flags; the folder-tree step of the main program sets the sub-folders; event processing
// sets eventCodeLetter per earthquake; the export stage sets cardsFolder. A restart restores
// outputFolder from "RESTART.DAT".

#include <array>
#include <string_view>

#include "platform/fixed_text.h"

namespace quelt {

inline constexpr int kFolderTextLength = 200;

struct FolderText {
  FixedText<kFolderTextLength> text;
  int length = 0;  // trimmed length of text
};

// Positions in OutputFolders::individualFolders.
enum IndividualFolder : int {
  kPqIndividualFolder = 0,      // "PQ\INDIVIDUAL\"
  kDisintIndividualFolder = 1,  // "DISINT\INDIVIDUAL\"
};
// The texts of those folders, which the cards PQMDPS and RELDEP place.
inline constexpr std::array<std::string_view, 2> kIndividualFolderTexts = {"PQ\\INDIVIDUAL\\",
                                                                           "DISINT\\INDIVIDUAL\\"};

struct OutputFolders {
  FixedText<1> lawLetter;        // regression-law letter: "S" by default, E or S (or another) by card
  FixedText<1> eventCodeLetter;  // per earthquake: the law letter, or K (NOMARE list) or V (EXCLVOLC)
  FolderText histogramFolder;    // ".\" with BTSTRP, "HISTOGRAM\" with BTSTRP, SECBTSTRP and advanced mode
  FolderText resumeFolder;       // "RESUME\" with RESUMEF, RESUMEC or RESUMEM
  FolderText cardsFolder;        // the CARDS folder of the plot scripts
  FolderText outputFolder;       // OUTFOLDER, relative to the base path (PATHCD); ".\" by default
  FolderText tempFolder;         // "TEMP\" with TEMPFILE, else ".\" (its length then stays 0)
  FolderText inputFolder;        // INPFOLDER; ".\" by default
  FolderText matlabFolder;       // "MATLAB\"
  FolderText pqFolder;           // "PQ\"
  FolderText disintFolder;       // "DISINT\"
  std::array<FolderText, 2> individualFolders;  // indexed by IndividualFolder
  FolderText faultFolder;                       // "FAULT\"
  FolderText faultIndividualFolder;             // "FAULT\INDIVIDUAL\"
  bool nomareOption = false;                    // card NOMARE given
  bool polyOption = false;                      // card POLY given
  bool placed = false;  // the cards placed the output folder, and no card error came before the placement
};

}  // namespace quelt
