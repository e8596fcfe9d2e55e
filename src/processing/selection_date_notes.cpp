/*
 * Gathers the dates of the selection cards, strikes off those that a header of the input file
 * matches, and words a note for each one left. The constructor needs the cards already read into
 * the context; headers then come one at a time, from a caller or from matchHeaders, which scans
 * the input file itself. A count of the dates still open lets both stop as soon as no header can
 * change the result. The notes are written from what remains, so they belong after the last
 * header.
 */
#include "processing/selection_date_notes.h"

#include <algorithm>
#include <memory>
#include <span>
#include <tuple>

#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "processing/event_state.h"
#include "processing/input_record_notes.h"
#include "processing/process_setup.h"
#include "run/earthquake_selection.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The dates in force of one card, each with its line (rows that no date line filled left out).
void datesInForce(SelectionCard card, std::span<const EventDate> dates, std::span<const int> lines, int count,
                  std::vector<UnmatchedSelectionDate>& into) {
  // A negative count gives no rows, and one beyond the table is cut to its size; `lines` must
  // reach as far as the rows taken.
  const auto rows = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(dates.size())));
  for (std::size_t k = 0; k < rows; ++k) {
    if (lines[k] > 0) into.push_back({card, lines[k], dates[k]});
  }
}

// Dates in the order of year, month, day, hour and minute.
bool dateOrder(const EventDate& a, const EventDate& b) {
  // Compares the year first and a later part only where the earlier ones are equal. Equal dates
  // end up side by side after the sort, which the walk in header() depends on.
  return std::tie(a.year, a.month, a.day, a.hour, a.minute) <
         std::tie(b.year, b.month, b.day, b.hour, b.minute);
}

// A part of a date in two digits, as the date lines are typed (a value outside 0 to 99 as it is).
std::string twoDigits(int value) {
  // 7 gives "07", while 120 and -1 keep their own digits, which a field of two columns could not
  // show.
  return value >= 0 && value <= 99 ? writeText(Format("(I2.2)"), value) : std::to_string(value);
}

// The comparison for lower_bound, which sets an entry of the list against a bare date.
bool dateEarlier(const UnmatchedSelectionDate& d, const EventDate& date) { return dateOrder(d.date, date); }

}  // namespace

SelectionDateMatch::SelectionDateMatch(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  // The lists that narrow a writer of the run, by the rule of the selection cards.
  const EarthquakeSelection unlisted = unlistedSelection(run);
  if (!unlisted.mapFiles)
    datesInForce(SelectionCard::fselectionf, run.singleEventDates, ctx.selectionDateLines.single,
                 run.singleEventCount, dates_);
  // One narrowed writer is enough for the block to count. A date listed on both cards is entered
  // twice, each with its own card and line, and one header strikes off both.
  if (run.bootstrapEnabled && (!unlisted.bootstrap || !unlisted.sampleMapFiles))
    datesInForce(SelectionCard::btstrp, run.bootstrapEventDates, ctx.selectionDateLines.bootstrap,
                 run.bootstrapEventCount, dates_);
  // By date, so that a header finds the dates it matches at once.
  std::sort(dates_.begin(), dates_.end(),
            [](const UnmatchedSelectionDate& a, const UnmatchedSelectionDate& b) {
              return dateOrder(a.date, b.date);
            });
  // Entry k of `matched_` belongs to entry k of `dates_`, so the dates must keep their order from
  // here on.
  matched_.assign(dates_.size(), false);
  unmatched_ = dates_.size();
}

void SelectionDateMatch::header(const EventHeader& h) {
  if (complete()) return;
  const EventDate date = selectionDate(h);
  // Finds the first entry with this date, then runs through its duplicates.
  auto at = std::lower_bound(dates_.begin(), dates_.end(), date, dateEarlier);
  for (; at != dates_.end() && at->date == date; ++at) {
    const auto k = static_cast<std::size_t>(at - dates_.begin());
    // Counted down only at the first match: a second earthquake in the same minute would otherwise
    // lower the count again, and complete() would be true too early.
    if (!matched_[k]) --unmatched_;
    matched_[k] = true;
  }
}

std::vector<UnmatchedSelectionDate> SelectionDateMatch::unmatched() const {
  std::vector<UnmatchedSelectionDate> named;
  for (std::size_t k = 0; k < dates_.size(); ++k) {
    if (!matched_[k]) named.push_back(dates_[k]);
  }
  // Back from the order of dates to that of the card lines.
  std::sort(named.begin(), named.end(),
            [](const UnmatchedSelectionDate& a, const UnmatchedSelectionDate& b) { return a.line < b.line; });
  return named;
}

void matchHeaders(RunContext& ctx, SelectionDateMatch& match, int records) {
  if (match.complete()) return;
  const RunParameters& run = ctx.params;
  const auto setup = std::make_unique<ProcessSetup>();
  setInputFormats(run, *setup);
  // Without a format or an open file no header is handed over, and the dates stay as they were.
  if (!setup->eventFormat || ctx.units.openToRead(kInputFileUnit, inputPath(run)) != 0) return;
  EarthquakeScan scan(ctx.units, kInputFileUnit, run, *setup->eventFormat);
  EventHeader h;
  // The limit is tested before a header is read, so an earthquake that begins within the first
  // `records` records may run past them.
  while (!match.complete() && scan.linesRead() < records && scan.nextHeader(h)) {
    match.header(h);
    // The header has been matched by now, so it counts even if its data points cannot all be read
    // past.
    if (!scan.readPastDataPoints(h.dataCount)) break;
  }
  ctx.units.close(kInputFileUnit);
}

std::string unmatchedSelectionDateNote(std::string_view inputFile, const UnmatchedSelectionDate& date) {
  const EventDate& d = date.date;
  return "Line " + std::to_string(date.line) + " of inpparm.dat, a date of " +
         (date.card == SelectionCard::fselectionf ? "FSELECTIONF" : "the selection block of BTSTRP") +
         ", matches no earthquake: no header of the input file \"" + std::string(inputFile) +
         "\" has the year, month, day, hour and minute " + std::to_string(d.year) + " " + twoDigits(d.month) +
         " " + twoDigits(d.day) + " " + twoDigits(d.hour) + " " + twoDigits(d.minute) +
         ", so it selects none";
}

void writeSelectionDateNotes(RunContext& ctx, const SelectionDateMatch& match) {
  const std::string file = shownPath(ctx.params.inputFileName.view());
  std::vector<std::string> notes;
  for (const UnmatchedSelectionDate& date : match.unmatched())
    notes.push_back(unmatchedSelectionDateNote(file, date));
  writeStartNotes(ctx, notes);
}

}  // namespace quelt
