#pragma once
// CORRECTIONDIREND: makes a folder text end in '\' and reduces doubled '\'.
//
// Looks at the first n characters of `folder` (callers pass 200). When the text is not blank and
// does not end in '\', a '\' is put after its last character; then, scanning once from the left,
// of every pair of adjacent '\' the first is removed (the rest moves left, a blank fills the end),
// so a pair becomes one '\' and a run of three becomes two. `length` receives the trimmed length
// afterwards. `c` is not used (callers pass a blank).
//
// A blank text stays blank with length 0 (the card reader then puts its default in place). A text
// that fills all n characters without a final '\' has no room for one: it keeps its characters
// (only the doubled '\' are reduced).

#include "platform/fixed_text.h"

namespace quelt {

void CORRECTIONDIREND(int n, FixedText<200>& folder, char c, int& length);

}  // namespace quelt
