#pragma once
// BACKLINES: steps a file back over the last lines an interrupted earthquake wrote, so that the
// next line written replaces them.
//
// n passes (none when n < 1). Each pass steps back one line. Without the check exactly n lines
// are passed over (all of them when the file holds fewer). With the check, every pass from the
// second on first reads the line in front of the position: when its columns 1-6 differ from the
// earthquake number written as six digits with leading zeros (I6.6), the pass stops there and
// that line stays; when they are equal it is passed over too. So the last line is always passed
// over unseen, and each earlier one only while it carries the earthquake's number.
//
// An empty file has nothing to pass over and is left as it is.

namespace quelt {

class FileUnits;

void BACKLINES(FileUnits& units, int unit, int eventNumber, int n, bool check);

}  // namespace quelt
