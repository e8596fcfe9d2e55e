/*
 * Turns the header held in work.event into a named earthquake ready for a method pass.
 * prepareMethodPass works on that shared header in a fixed order: naming, filtering (method 0),
 * zone flags, file names, then the copy of the data points and the bootstrap decision; a stage
 * that answers other than next ends the preparation with that answer. The names live in
 * ctx.eventNames and are claimed in the method-0 pass. claimEventNames repeats that claiming for
 * earlier earthquakes from their headers alone, through the same naming helpers, so both paths
 * must build names alike.
 */
#include "processing/event_selection.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/console_io.h"
#include "platform/epilocname.h"
#include "platform/name_characters.h"
#include "platform/nameni.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "processing/event_copy.h"
#include "processing/event_input.h"
#include "processing/event_thresholds.h"
#include "processing/excluded_event_list.h"
#include "processing/zone_flags.h"
#include "run/event_names.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kEchoLine("(A,I4,4I3,1X,A,1X,I5,1X,A)");
// Event 42 at 7:05 gives "N000042_07_05", 13 characters.
const Format kGeneratedName("(A,I6.6,2(A1,I2.2))");
const Format kFlagLine("(A,L1)");
const Format kEventNumber("(/,' Event # ',I6,/)");
const Format kEventLine("(1X,I4,5I3,2X,A20,1X,F6.1,/)");
const Format kDataCount("(' No. of intensity data ',I5,/)");

void echo(RunContext& ctx, const ProcessWork& work) {
  const EventHeader& h = work.event.header;
  const std::string backslashes(51, '\\');
  ctx.console.line(backslashes);
  ctx.console.write(kEchoLine, "PROCESSING EVENT: ", h.year, h.month, h.day, h.hour, h.minute,
                    wholeCharactersField(h.locality, 0, 20), h.dataCount, work.pass.methodTag);
  ctx.console.line(backslashes);
}

void instrumentalZones(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  // Without POLY, or in a run that meets neither header condition, the zone flags and letters stay
  // as they were.
  if (!ctx.folders.polyOption ||
      !(run.catalogueOptions[kCatalogueHead] || (calibration && run.attLetterGiven))) {
    return;
  }
  EventWork& event = work.event;
  event.instrumentalZones = zoneFlags(ctx, event.header.instLatitude, event.header.instLongitude);
  const int unit = run.unitWords.outfull;
  // A zone line is written just for a flag that is set, so a missing line in outfull.dat means
  // false.
  if (event.instrumentalZones.inSea) ctx.units.write(unit, kFlagLine, " INSTRUM: EPIC. IN SEA : ", true);
  if (event.instrumentalZones.inCountry) ctx.units.write(unit, kFlagLine, " INSTRUM: EPIC. ITALY : ", true);
  if (event.instrumentalZones.inCatalogue) ctx.units.write(unit, kFlagLine, " INSTRUM: EPIC. CPTI  : ", true);
  event.instrumentalLetters = zoneLettersOf(event.instrumentalZones);
  // The letters travel with the reference locations (the header record of a result block, the
  // MATLAB event row and the summary tables).
  work.referenceLocations.macrZoneLetters = event.instrumentalLetters.text();
}

// The sign and the hundreds are dropped first so that the value fits the two columns: -5 gives
// "05" and 123 gives "23".
std::string twoDigits(int value) { return writeText(Format("(I2.2)"), std::abs(value) % 100); }

// An earthquake without locality is named "N." + event number + "_" + hour + "_" + minute.
void nameUnnamedEarthquake(EventHeader& h, int eventId) {
  if (NAMENI(h.locality, static_cast<int>(h.locality.size()), ' ') != 0) return;
  h.locality = writeText(kGeneratedName, "N", eventId, "_", h.hour, "_", h.minute);
  // Padded back to the 40 characters that EventHeader gives a locality.
  h.locality.resize(40, ' ');
}

// The file-name locality and the date-and-minute tag of the earthquake, as the run's names give
// them to it (EventNames); with `claim` they become the earthquake's. The locality is cleaned
// without the generated-name rule, as the export cleans it for the folders and files that the
// batch lines name, so that the earthquake has one name in every tree.
void setEventFileNames(RunContext& ctx, EventWork& event, bool claim) {
  // The date texts come first because the folder locality and the minute tag below are built from
  // them.
  buildDateTexts(event);
  FixedText<40> cleaned;
  EPILOCNAME(false, FixedText<40>(event.header.locality), cleaned, event.localityFileNameLength);
  eventFolderLocality(ctx.eventNames, event.eventId, event.yearText, event.monthText, event.dayText, cleaned,
                      event.localityFileNameLength, claim);
  event.localityFileName = cleaned.str();
  const std::string dateAndMinute = event.yearText + "_" + event.monthText + "_" + event.dayText + "_" +
                                    event.hourText + "_" + event.minuteText;
  // The name returned must begin with the tag passed in, since as many characters as the tag has
  // are cut off: "1693_01_11_13_30_ev12" leaves "_ev12", and an unchanged tag leaves an empty
  // suffix.
  event.minuteTagSuffix =
      eventMinuteName(ctx.eventNames, event.eventId, dateAndMinute, claim).substr(dateAndMinute.size());
}

}  // namespace

void buildDateTexts(EventWork& event) {
  const EventHeader& h = event.header;
  event.yearText = writeText(Format("(I4.4)"), std::abs(h.year) % 10000);
  // The sign replaces the first digit, so the text keeps four characters: year -50 gives "0050",
  // then "-050".
  if (h.year < 0) event.yearText[0] = '-';
  event.monthText = twoDigits(h.month);
  event.dayText = twoDigits(h.day);
  event.hourText = twoDigits(h.hour);
  event.minuteText = twoDigits(h.minute);
}

void claimEventNames(RunContext& ctx, const std::string& path, const Format& eventFormat, int last) {
  const RunParameters& run = ctx.params;
  if (last <= 0 || path.empty() || ctx.units.openToRead(kEarlierEventsUnit, path) != 0) return;
  // A separate EventWork keeps the run's current earthquake untouched; it is on the heap because
  // it carries whole data-point arrays.
  auto event = std::make_unique<EventWork>();
  EventHeader& h = event->header;
  EarthquakeScan scan(ctx.units, kEarlierEventsUnit, run, eventFormat);
  // `last` may be INT_MAX (every earthquake), where the first test alone would never fail; the
  // second stops the count before it overflows.
  for (event->eventId = 1; event->eventId <= last && event->eventId < INT_MAX; ++event->eventId) {
    if (!scan.nextHeader(h)) break;
    // An earthquake that fails the thresholds still uses up its event number but claims no name,
    // as in its method-0 pass.
    const bool kept = thresholdVerdict(run, h) == ThresholdVerdict::kept;
    if (kept) {
      nameUnnamedEarthquake(h, event->eventId);
      setEventFileNames(ctx, *event, true);
    }
    // Done for kept and dropped earthquakes alike, since the next header follows the announced
    // data points.
    if (!scan.readPastDataPoints(h.dataCount)) break;
  }
  ctx.units.close(kEarlierEventsUnit);
}

void claimEarlierEventNames(RunContext& ctx, const ProcessWork& work) {
  const RunParameters& run = ctx.params;
  // With INT_MAX the scan runs until the input gives no further header.
  const int last = processingWasOver(run) ? INT_MAX : work.progress.eventNumber;
  if (!work.setup.eventFormat) return;
  claimEventNames(ctx, ctx.units.name(run.unitWords.inputFile), *work.setup.eventFormat, last);
}

Flow prepareMethodPass(RunContext& ctx, ProcessWork& work) {
  EventWork& event = work.event;
  PassState& pass = work.pass;
  EventHeader& h = event.header;
  const int m = pass.methodIndex;
  echo(ctx, work);
  nameUnnamedEarthquake(h, event.eventId);
  if (m == 0) {
    // A filtered earthquake leaves here, before it can claim a file name or be copied.
    const Flow filters = applyEventThresholds(ctx, work);
    if (filters != Flow::next) return filters;
  }
  instrumentalZones(ctx, work);
  // Saved in the method-0 pass because data sets read back later overwrite the header, whose
  // dataCount then becomes the number of points kept.
  if (m == 0) event.eventDataCount = h.dataCount;
  // The names of the earthquake's files: claimed in its method-0 pass, once it passed the filters.
  setEventFileNames(ctx, event, m == 0);
  ctx.console.write(kEventNumber, event.eventId);
  ctx.console.write(kEventLine, h.year, h.month, h.day, h.hour, h.minute, h.second,
                    wholeCharactersField(h.locality, 0, 20), h.magnitude);
  ctx.console.write(kDataCount, h.dataCount);
  markExcludedEvent(ctx, work);

  if (m == 0) {
    const Flow copied = copyEventForMethodZero(ctx, work);
    if (copied != Flow::next) return copied;
  } else if (pass.copyPending) {
    // Cleared before the copy, so the passes after this one do not copy the earthquake again.
    pass.copyPending = false;
    const Flow copied = copyEventForLaterMethods(ctx, work);
    if (copied != Flow::next) return copied;
  }
  if (m == 0 || pass.anyMethodEnabled) decideBootstrap(ctx, work);
  return Flow::next;
}

}  // namespace quelt
