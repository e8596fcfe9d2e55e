#include "mapexport/readwritefile.h"

#include <algorithm>
#include <string>

#include "mapexport/block_extent.h"
#include "mapexport/export_event.h"
#include "platform/console_io.h"
#include "platform/file_units.h"
#include "platform/unit_io.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {

const Format kProgress("(' Method:',I2,' --> Earthquake: ',I5,' Date: ',I4,1X,4(I2,1X))");
const Format kSampleNumber("(2X,I5)");

std::string_view trimmedText(std::string_view line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

// The records of a block after its id record, in order.
enum class Record { result, error, box, flag1, flag2, flag3, flag4, flag5, point };

struct Copier {
  FileUnits& units;
  Console& console;
  const TempRecordParsers& p;
  int method;
  int resultKind;
  int source;
  int copy;
  bool bootstrapKind;
  CopyBookkeeping& book;
  BlockTargets& t;
  std::string line;
  int blockLineCount = 0;
  FixedText<3> blockCode;  // the block's method code, "m0" to "m6" and a blank

  bool read() {
    if (!units.readLine(source, line)) return false;
    if (line.size() > kTempLineLength) line.resize(kTempLineLength);
    return true;
  }

  void setEnd() { book.copyEndFlag[method][resultKind - 1] = true; }

  // Lines of a block after its id record: result, error, box and five flag lines of a final block
  // and its data points; result, box and three flag lines of a bootstrap block.
  int linesAfterId(int points) const { return bootstrapKind ? 5 : 8 + std::max(points, 0); }

  // Passes over `count` lines of the source (fewer at its end).
  void skip(int count) {
    for (int i = 0; i < count; ++i) {
      if (!read()) return;
    }
  }

  void recordError(std::string_view errorText, std::string_view format) {
    console.list(" readwrite method ", blockCode.view(), " line: ", blockLineCount + 1);
    console.list(errorText, source, " -> record skipped! ");
    console.list(trimmedText(format));
    console.list(trimmedText(line));
    console.pause();
  }

  // Takes the lines of the block written so far out of the copy.
  void withdraw() {
    for (int i = 0; i < blockLineCount; ++i) units.backspace(copy);
    units.endfile(copy);
  }

  void progress() {
    const ExportEvent& e = t.event;
    if (resultKind != 1 || e.eventNumber % 2000 != 0) return;
    for (const std::string& record : writeRecords(kProgress, e.methodIndex, e.eventNumber, e.eventYear,
                                                  e.eventMonth, e.eventDay, e.eventHour, e.eventMinute)) {
      console.line(record);
    }
  }

  // Copies one block of the method whose header and id lines have been read; false when it
  // failed (the block is withdrawn and the rest of it passed over) or the source ended in it.
  enum class Outcome { copied, failed, sourceEnded };
  Outcome copyBlock(const std::string& headerLine, const TempIdRecord& id);

  void run();
};

Copier::Outcome Copier::copyBlock(const std::string& headerLine, const TempIdRecord& id) {
  TempHeaderRecord header;
  if (!tempRecordRead(decodeHeaderRecord(p, headerLine, t, header))) {
    console.list(" readwrite method ", blockCode.view());
    console.list(" error input header file :", source, " -> record skipped! ");
    std::string full = headerLine;
    full.resize(kTempLineLength, ' ');
    console.list(full);
    console.pause();
    skip(linesAfterId(id.usedPointCount));
    return Outcome::failed;
  }
  std::string copied = headerLine;
  copied.resize(kTempLineLength, ' ');
  units.writeLine(copy, copied);
  units.writeLine(copy, writeTempIdRecord(p, id));

  int points = id.usedPointCount;
  auto copyRecord = [&](Record kind, int point) -> Outcome {
    if (!read()) return Outcome::sourceEnded;
    std::string out;
    ReadStatus status = ReadStatus::ok;
    std::string_view errorText;
    const Format* format = &p.flag;
    switch (kind) {
      case Record::result: {
        TempResultRecord r;
        status = decodeResultRecord(p, line, t, r);
        out = writeTempResultRecord(p, r);
        errorText = " error 104 input file :";
        format = &p.result;
        break;
      }
      case Record::error: {
        TempErrorRecord r;
        status = decodeErrorRecord(p, line, t, r);
        out = writeTempErrorRecord(p, r);
        errorText = " error 106 input file :";
        format = &p.error;
        break;
      }
      case Record::box: {
        TempBoxRecord r;
        status = decodeBoxRecord(p, line, t, r);
        out = writeTempBoxRecord(p, r);
        errorText = " error 108 input file :";
        format = &p.box;
        break;
      }
      case Record::flag1: {
        TempFlagRecord1 r;
        status = decodeFlagRecord1(p, line, t, r);
        out = writeTempFlagRecord1(p, r);
        errorText = " error 110 input file :";
        break;
      }
      case Record::flag2:
      case Record::flag3:
      case Record::flag4:
      case Record::flag5: {
        const int flagLine = 2 + static_cast<int>(kind) - static_cast<int>(Record::flag2);
        const std::span<bool> switches = switchSetOfFlagLine(t.run, flagLine);
        status = readTempFlagSwitches(p, line, switches);
        out = writeTempFlagSwitches(p, switches);
        constexpr std::array<std::string_view, 4> kTexts = {
            " error 112 input file :", " error 114 input file :", " error 116 input file :",
            " error 118 input file :"};
        errorText = kTexts[flagLine - 2];
        break;
      }
      case Record::point: {
        TempMdpRecord r;
        status = decodeMdpRecord(p, line, t, point, r);
        out = writeTempMdpRecord(p, r);
        errorText = " error 120 input file :";
        format = &p.mdp;
        break;
      }
    }
    if (!tempRecordRead(status)) {
      recordError(errorText, format->text());
      withdraw();
      return Outcome::failed;
    }
    units.writeLine(copy, out);
    ++blockLineCount;
    return Outcome::copied;
  };

  // Passes over what is left of a failed block: `done` lines after the id record were read.
  auto passOver = [&](int done) { skip(linesAfterId(points) - done); };

  int done = 0;
  Outcome outcome = copyRecord(Record::result, 0);
  ++done;
  if (outcome == Outcome::failed) passOver(done);
  if (outcome != Outcome::copied) return outcome;
  points = t.event.usedPointCount;
  if (bootstrapKind) readRecord(kSampleNumber, t.event.locality.view(), t.event.sampleNumber);

  const std::array<Record, 7> rest = {Record::error, Record::box,   Record::flag1, Record::flag2,
                                      Record::flag3, Record::flag4, Record::flag5};
  for (Record kind : rest) {
    if (bootstrapKind && (kind == Record::error || kind == Record::flag2 || kind == Record::flag4)) continue;
    outcome = copyRecord(kind, 0);
    ++done;
    if (outcome == Outcome::failed) passOver(done);
    if (outcome != Outcome::copied) return outcome;
  }
  if (!bootstrapKind) {
    for (int i = 1; i <= std::max(points, 0); ++i) {
      outcome = copyRecord(Record::point, i);
      ++done;
      if (outcome == Outcome::failed) passOver(done);
      if (outcome != Outcome::copied) return outcome;
    }
  }
  return Outcome::copied;
}

void Copier::run() {
  book.blocksCopied = 0;
  book.copiedEpicentres = {};
  book.copiedObjects = {};
  if (source <= 0) {
    setEnd();
    return;
  }
  for (;;) {
    // A header line, or the end of the blocks.
    if (!read() || (!line.empty() && line[0] == '*')) {
      setEnd();
      return;
    }
    const std::string headerLine = line;
    blockLineCount = 1;

    // The id record. A source that ends here ends the blocks too.
    if (!read()) {
      setEnd();
      return;
    }
    // The id record is decoded with a method tag of its own: the driver's tag names the method it
    // exports, whatever blocks of other methods are passed over on the way.
    TempIdRecord id;
    FixedText<3> idTag = t.methodTag;
    BlockTargets idTargets{t.event, t.run, idTag, t.lawCode};
    const ReadStatus idStatus = decodeIdRecord(p, line, idTargets, id);
    blockCode = id.methodCode;
    if (!tempRecordRead(idStatus)) {
      recordError(" error 102 input file :", p.id.text());
      continue;  // the next line is taken as a header line
    }
    ++blockLineCount;

    const ExportEvent& e = t.event;
    if (e.methodIndex != method) {
      skip(linesAfterId(id.usedPointCount));
      continue;
    }
    progress();

    book.lastCopiedId[resultKind - 1] = e.eventNumber;
    if (resultKind == 2 && e.eventNumber != book.lastCopiedId[0]) {
      if (e.eventNumber < book.lastCopiedId[0]) {  // samples of an earthquake passed already
        skip(linesAfterId(id.usedPointCount));
        continue;
      }
      units.backspace(source);
      units.backspace(source);
      return;
    }

    const Outcome outcome = copyBlock(headerLine, id);
    if (outcome == Outcome::sourceEnded) return;
    if (outcome == Outcome::failed) continue;
    ++book.blocksCopied;
    book.copiedEpicentres.add(blockEpicentreExtent(t.event));
    book.copiedObjects.add(blockObjectExtent(t.event));
    if (resultKind == 1) return;
    if (t.event.sampleNumber == t.run.bootstrapSamples) return;
  }
}

}  // namespace

void READWRITEFILE(FileUnits& units, Console& console, const TempRecordParsers& p, int method, int resultKind,
                   int sourceUnit, int copyUnit, bool bootstrapKind, CopyBookkeeping& book, BlockTargets& t) {
  Copier copier{units,         console, p, method, resultKind, sourceUnit, copyUnit,
                bootstrapKind, book,    t, {},     0,          {}};
  copier.run();
}

}  // namespace quelt
