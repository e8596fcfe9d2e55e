#pragma once
// INPUTS: reads the parameter cards of "inpparm.dat" (open on the card-file unit since INIT) into
// the run configuration.
//
// The order of the work:
// 1. prologue: the fields that card reading starts from, and the opening lines;
// 2. administrator gate: a scan of the whole file for the administrator-password line, which
//    turns advancedMode on; then the file is rewound. A line that could be the password line (its
//    columns 1-13 are a password of the setting's rule) is never echoed, copied, handed to a card
//    or shown: pass 1 names any such line other than the password line by its number, with
//    the reason it was not taken (no setting installed, setting unreadable, password not
//    recognised) and how a card is laid out, and it is a card error. So is a line that begins with
//    characters that no password line begins with (a control character, a byte-order mark, a
//    no-break space, any byte outside printable ASCII, and blanks and comment marks after them) and
//    could hold the password after them (passwordLineHead): the report names the first of them. Which
//    lines could be the password line follows the rule of the setting (a password of that rule in
//    columns 1-13; without a setting, of either rule). No comment is hashed here; a refused
//    advanced card names the first comment whose first word could be the password when there is no
//    password line;
// 3. pass 1: a comment that begins with a blank and then a card's keyword is named on the console
//    (a card typed after a blank); the keyword columns of every line are checked and upper-cased; a
//    line that names a card is echoed to "outfull.dat" (no other line: a line of a selection block
//    that pass 1 meets as a line of its own neither), the value of every card checked
//    (cardValueFault: each value in its field as written, no NUL byte, a file name not blank, a
//    format that reads the records), and the pass-1 cards (folders, input file, version,
//    calibration, thresholds) applied; a card refused here is a card error, which pass 2 passes
//    over, and the placement then makes nothing.
//    A file that begins with the byte-order mark of UTF-16 gives no line (readCardFileLine) and is
//    one card error;
// 4. placement: the final base path and output folder, the move of "outfull.dat" into it (with
//    the rewrite of "RESTART.DAT"), the card copy of a calibration run (the folder, the move and
//    the copy only when the reader changes files, see readCardsOnly, and pass 1 found no card
//    error), held in a private scratch file until the cards are read;
// 5. pass 2: every comment and card line is copied (calibration run), but a comment that holds the
//    administrator password (control/comment_copy.h), every card line echoed and
//    handed to the card tables; a line that no card takes gets the unknown-card report. A line that
//    is not a card (no card has its keyword, or its keyword columns are not valid) is a card error
//    in either pass, named by its number, the columns at fault and what is needed there, with the
//    keyword that its first word resembles: nothing of its text is echoed, copied, kept or shown,
//    whatever it looks like (it may hold anything, a mistyped password among them; one that begins
//    with another language's comment mark is told where comments begin). Of the further lines that
//    a card reads (rows), only the values read are copied and kept;
// 6. end of card reading: the closing line and, without card errors, the final settings, then the
//    card file is closed. The card copy stays held: the main program writes it to "outparm.dat"
//    (writeCardCopy) once the checks at the start of the run have passed, so that a run that ends
//    on card errors or before its tables leaves no "outparm.dat", and that of an earlier run stays
//    as it is; the comments held with words to check against the setting are judged then.
//
// Card errors never stop the reading: each is reported on the console, naming the card, its line
// of "inpparm.dat" and why, and sets Ierrmod to 1, and
// the main program ends the run after INPUTS. A FILE value of one character ends the program at
// once (ProgramStop).

#include "control/card_reader.h"

namespace quelt {

struct RunContext;

void INPUTS(RunContext& ctx);

// Reads the cards as INPUTS does, for their values alone: no folder is made, "outfull.dat" does not
// move, "RESTART.DAT" is not rewritten, and the card copy of a calibration run goes to a sink. The
// units of "outfull.dat" (and of anything else the reader writes to) must be sinks: the checks of a
// restart read the cards so into a run context of their own, before the run changes anything.
void readCardsOnly(RunContext& ctx);

// The steps of INPUTS, each on its own file; INPUTS runs them in this order.
void startCardReading(RunContext& ctx, CardReader& reader);
void administratorGate(RunContext& ctx, CardReader& reader);
void readPassOne(RunContext& ctx, CardReader& reader);
void placeOutputFolder(RunContext& ctx, CardReader& reader);
void readPassTwo(RunContext& ctx, CardReader& reader);
// Before pass 2, with a setting: when no card line is the password line, the reason of a refused
// advanced card names the first comment whose first word is a password of the setting's rule (a
// password line typed as a comment?) by its number.
void noteComments(RunContext& ctx, CardReader& reader);
void endCardReading(RunContext& ctx);

inline constexpr char kCardCopyName[] = "outparm.dat";

// The card copy of a calibration run, held since the placement: the held comments judged
// (judgeHeldComments), then written to "outparm.dat" in the output folder, each held comment that is
// kept in its place, where it stays open on its unit for the calibration to append to. Nothing when
// no copy is held (RunContext::cardCopyHeld).
void writeCardCopy(RunContext& ctx);

}  // namespace quelt
