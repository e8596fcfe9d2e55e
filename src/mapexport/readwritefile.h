#pragma once
// READWRITEFILE: copies the next earthquake block(s) of one location method from a temporary
// result file (the source) into the scratch copy "filetemp.txt", which READFILE then reads back.
//
// resultKind 1 (plain results, "OUT_TEMP.DAT"): the next final block of the method; blocks of other
// methods are passed over line by line. resultKind 2 (bootstrap results, "OUT_TEMP_BOOTSTRAP.DAT"):
// the sample blocks of the method that belong to the earthquake copied last with kind 1
// (lastCopiedId[0]), one after the other, up to the block of the sample whose number (columns 3 to
// 7 of the sample's locality) equals bootstrapSamples; a block of a later earthquake is left in the
// source (the source steps back over its header and id lines) and ends the call, a block of an
// earlier earthquake (whose plain block was not copied) is passed over. When the source ends, or
// its "*" line (the GENERAL record) comes, where a header line is due, the method's and kind's
// copyEndFlag is set.
//
// Every record of a copied block is decoded with its format (leaving its values in the targets, as
// READFILE does) and written to the copy again with that format; the header line is copied as
// read. lastCopiedId[kind - 1] takes the event number of each block of the method met.
//
// A record after the header that cannot be decoded: four console lines (" readwrite method " with
// the method code and the line's position in its block; the record's error text with the source
// unit and " -> record skipped! "; the format; the line), a pause, and the block is withdrawn
// from the copy (which is cut back to where the block began); the rest of the block is passed over
// by its layout and the copy goes on with the next block. A header line that cannot be decoded
// gives " error input header file :" in the same way. An id record that cannot be decoded leaves
// the layout unknown: the next line is taken as a header line.
// With resultKind 1 an event number that is a multiple of 2000 writes a progress line.

#include <array>

#include "mapexport/readfile.h"
#include "platform/geo_extent.h"

namespace quelt {

class Console;
class FileUnits;

// The driver's bookkeeping of the copy: copyEndFlag[method][kind - 1], lastCopiedId[kind - 1].
struct CopyBookkeeping {
  std::array<std::array<bool, 2>, 7> copyEndFlag{};
  std::array<int, 2> lastCopiedId{};
  int blocksCopied = 0;  // blocks that the last call left in the copy
  // What those blocks draw (block_extent.h): their epicentres, and their epicentres with their
  // boxes or circles.
  GeoExtent copiedEpicentres;
  GeoExtent copiedObjects;
};

void READWRITEFILE(FileUnits& units, Console& console, const TempRecordParsers& p, int method, int resultKind,
                   int sourceUnit, int copyUnit, bool bootstrapKind, CopyBookkeeping& book, BlockTargets& t);

}  // namespace quelt
