#include "processing/process.h"

#include <memory>
#include <string>

#include "calibration/calibration_store_file.h"
#include "calibration/catalogue_loading.h"
#include "platform/console_io.h"
#include "platform/missing_value.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/bootstrap_resampling.h"
#include "processing/bootstrap_summary.h"
#include "processing/data_set_reading.h"
#include "processing/earthquake_files.h"
#include "processing/end_of_processing.h"
#include "processing/event_exits.h"
#include "processing/event_input.h"
#include "processing/event_selection.h"
#include "processing/event_state.h"
#include "processing/location_stage.h"
#include "processing/process_setup.h"
#include "processing/restart_counters.h"
#include "processing/result_chain.h"
#include "processing/rows_without_solution.h"
#include "processing/sample_fits.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

const Format kTextLine("(A)");
const Format kCutShort(
    "(/,' EVENT cut short    :',I7,1X,I4,'/',I2.2,'/',I2.2,1X,A,/,"
    "' by the end of the input file after',I5,' of its',I5,' data points: not processed')");
const Format kNoReferenceRecord("(/,' EVENT id > maximum :',I7,' >',I6,': no reference record (HEAD)')");

// The per-earthquake preset of the records handed to the summary tables: every value missing
// (999), the magnitudes 0 with errors 999, the attenuation coefficients those of the run.
void presetEventResults(RunContext& ctx, ProcessWork& work) {
  MethodResults& r = work.results;
  r = MethodResults{};
  for (MethodDoubles* magnitude : {&r.mm, &r.mt, &r.mma, &r.mtra, &r.mta, &r.mm2, &r.mtr2, &r.mt2}) {
    magnitude->fill(0.0);
  }
  r.aatt.fill(ctx.location.attenuationLinear);
  r.batt.fill(ctx.location.attenuationLog);
  for (auto& text : r.rayleigh) text.clear();
  for (auto& text : r.kuiper) text.clear();
  work.referenceLocations = ReferenceLocations{};
  work.referenceMagnitudes = ReferenceMagnitudes{};
  work.identity = EventIdentity{};
}

// With the HEAD card outside calibration runs the earthquake headers are the reference catalogue:
// the record at the event id, preset to missing and, with RESUMEM, filled from the header. An id
// beyond the records is processed all the same, without its record, and outfull.dat says so.
void storeHeaderReference(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  const int id = work.event.eventId;
  if (!run.catalogueOptions[kCatalogueHead] || calibration || id < 1) return;
  if (id > kCatalogueRecordCapacity) {
    ctx.units.write(run.unitWords.outfull, kNoReferenceRecord, id, kCatalogueRecordCapacity);
    return;
  }
  ReferenceCatalogue& c = work.catalogue;
  const auto n = static_cast<std::size_t>(id);
  presetCatalogueRecord(c, id);
  c.catalogueLatitude[n] = kMissingNegative;
  c.catalogueLongitude[n] = kMissingNegative;
  c.catalogueDepth[n] = kMissingNegative;
  c.catalogueMagnitudes[n][kCatalogueMagnitudeTypes - 1].value = 0.0;
  if (!run.resumeSwitches[kResumeM]) return;
  const EventHeader& h = work.event.header;
  c.catalogueYear[n] = h.year;
  c.catalogueMonth[n] = h.month;
  c.catalogueDay[n] = h.day;
  c.catalogueHour[n] = h.hour;
  c.catalogueMinute[n] = h.minute;
  c.catalogueSecond[n] = h.second;
  c.catalogueLocality[n] = wholeCharactersField(h.locality, 0, 30);
  c.catalogueLatitude[n] = h.instLatitude;
  c.catalogueLongitude[n] = h.instLongitude;
  c.catalogueDepth[n] = h.instDepth;
  c.catalogueMagnitudes[n][kCatalogueMagnitudeTypes - 1].value = h.magnitude;
  setCatalogueDayNumbers(c, id);
  setCatalogueAtSea(c, ctx.zones, id);
  if (c.loadedRecordCount < id) c.loadedRecordCount = id;
}

// The head of an earthquake: banner, per-event flags and presets, the unit words of the observed
// data, the scratch units released, and the method loop set up.
void eventHead(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  UnitWords& u = run.unitWords;
  ctx.console.line(std::string(25, '>') + std::string(27, '<'));
  ctx.console.line(" ---- PROCESSING NEW EVENT ----");
  ctx.units.write(u.outfull, kTextLine, " ---- PROCESSING NEW EVENT ----");
  ctx.console.line("");

  PassState& pass = work.pass;
  pass.saved = SavedDataSetState{};  // final pass true, bootstrap active and samples running false
  work.dataSet.epicentreMissing = false;
  work.dataSet.circleFlag = false;

  u.outfull = kOutfullUnit;
  u.outsummaryNew = kOutsummaryNewUnit;
  u.outlookNew = kOutlookNewUnit;
  u.outsummaryXls = kOutsummaryXlsUnit;
  // The old-format tables only where the main program connected them (OUTSUMM / OUTLOOK not 2).
  if (run.summaryFormat != 2) u.outsummary = kOutsummaryUnit;
  if (run.outlookFormat != 2) u.outlook = kOutlookUnit;
  releaseScratchUnits(ctx);

  EventWork& event = work.event;
  event.header.instLatitude = kMissing;
  event.header.instLongitude = kMissing;
  event.header.instDepth = kMissing;
  event.instrumentalZones = ZoneFlags{};
  event.instrumentalLetters = ZoneLetters{};
  event.methodZeroMissing = false;
  event.methodZeroLatitude = kMissing;
  event.methodZeroLongitude = kMissing;
  event.methodZeroIntensity = kMissing;
  event.methodZeroMaxIntensity = kMissing;
  event.m0MomentMagnitude = 0.0;
  event.m0MagnitudeFromI0 = 0.0;
  event.headerRead = false;
  event.skipped = false;
  work.population.methodZero.count = 0;
  work.population.later.count = 0;
  ctx.folders.eventCodeLetter = ctx.folders.lawLetter.view();
  presetEventResults(ctx, work);
  beginEventResults(work);

  pass.resumeNow = false;
  pass.anyMethodEnabled = false;
  for (const bool enabled : run.methodEnabled) pass.anyMethodEnabled = pass.anyMethodEnabled || enabled;
  pass.copyPending = true;
  pass.resamplingPending = true;
  pass.methodIndex = -1;
  pass.methodsMet = 0;
}

// The end of the bootstrap samples: their summary, then the flags of the final pass, the event copy
// rewound and the pass set up again.
void endOfSamples(RunContext& ctx, ProcessWork& work) {
  work.sampleFits->stop();
  summariseBootstrapSamples(ctx, work);
  PassState& pass = work.pass;
  pass.sampleNumber = work.event.eventId;
  work.event.header.localityTail.assign(7, ' ');
  pass.finalPass = true;
  ctx.params.bootstrapActive = false;
  pass.samplesRunning = false;
  ctx.units.rewind(pass.outputMethod == 0 ? kEventCopyUnit : kLaterEventCopyUnit);
  setUpPass(ctx, work);
}

// The resampling of a pass and the restore of the saved data-set state.
void startPass(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  const int m = pass.methodIndex;
  const bool firstLater = m > 0 && pass.resamplingPending && pass.anyMethodEnabled;
  if (m == 0 || firstLater) {
    if (firstLater) pass.resamplingPending = false;
    if (run.bootstrapActive) {
      pass.sampleUnit = m == 0 ? kSampleUnit : kLaterSampleUnit;
      ctx.units.close(pass.sampleUnit);
      openScratchOrStop(ctx, pass.sampleUnit);
      drawBootstrapSamples(ctx, work);
    }
  }
  ctx.units.rewind(m == 0 ? kEventCopyUnit : kLaterEventCopyUnit);
  if (!run.bootstrapEnabled) return;
  if (m == 0) pass.sampleUnit = kSampleUnit;
  if (firstLater) pass.sampleUnit = kLaterSampleUnit;
  if (!pass.bootstrapSkipped) ctx.units.rewind(pass.sampleUnit);
  pass.finalPass = pass.saved.finalPass;
  run.bootstrapActive = pass.saved.bootstrapActive;
  pass.samplesRunning = pass.saved.samplesRunning;
  if (firstLater) pass.anyMethodEnabled = false;
}

// The data sets of a method pass: the bootstrap samples (when drawn), then the observed data.
Flow runDataSets(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  setUpPass(ctx, work);
  while (true) {
    switch (readDataSet(ctx, work)) {
      case DataSetRead::endOfPass:
        return Flow::next;
      case DataSetRead::endOfSamples:
        endOfSamples(ctx, work);
        continue;
      case DataSetRead::empty:
        return Flow::endEvent;
      case DataSetRead::recordError:
        return Flow::recordError;
      case DataSetRead::ready:
        break;
    }
    // Neither a sample nor the observed data (a pass that drew no sample): its final pass follows.
    if (run.bootstrapEnabled && !pass.finalPass && !run.bootstrapActive) {
      endOfSamples(ctx, work);
      continue;
    }
    writeCounterBlock(ctx, work);
    const LocationStageResult located = locateDataSet(ctx, work);
    if (located.outcome == LocationOutcome::excluded) {
      takeBackDataSetLines(work);
      work.event.skipped = true;
      return Flow::endEvent;
    }
    if (located.outcome == LocationOutcome::noSelection) {
      writeRowsWithoutSolution(ctx, work);
      if (pass.finalPass) {
        writeStopTrace(ctx, pass.finalPass, work.dataSet.points.count);
        // Without a method-0 solution the earthquake ends; a later method without points (its
        // copy kept none) leaves its rows, comparison rows too, and the next method follows.
        if (pass.outputMethod == 0) return Flow::endEvent;
        handFinalResultOn(ctx, work);
        return Flow::next;
      }
    }
    runResultChain(ctx, work, located.entry);
    if (pass.finalPass || !run.bootstrapEnabled) return Flow::next;
  }
}

// One method pass: the header of the earthquake (method 0), its preparation, the resampling and
// the data sets.
Flow runMethodPass(RunContext& ctx, ProcessWork& work) {
  PassState& pass = work.pass;
  if (pass.methodIndex == 0) {
    EventHeader& h = work.event.header;
    h.magnitude = 0.0;
    h.magnitudeError = 0.0;
    h.magnitude2 = 0.0;
    h.magnitude2Error = 0.0;
    h.epicentralIntensity = 0.0;
    const Flow header = readEventHeader(ctx, work);
    if (header != Flow::next) return header;
    work.event.headerRead = true;
    work.event.linesAtHeader = work.progress.linesRead;
    ++work.progress.eventNumber;
    work.event.eventId = work.progress.eventNumber;
    if (ctx.earthquakeSeed) {
      ctx.random = UniformRandom(*ctx.earthquakeSeed + static_cast<std::uint32_t>(work.event.eventId));
    }
    work.referenceLocations.instLatitude = h.instLatitude;
    work.referenceLocations.instLongitude = h.instLongitude;
    work.referenceLocations.instDepth = h.instDepth;
    storeHeaderReference(ctx, work);
  }
  const Flow prepared = prepareMethodPass(ctx, work);
  if (prepared != Flow::next) return prepared;
  startPass(ctx, work);
  work.sampleFits->startPass(ctx, work);
  return runDataSets(ctx, work);
}

// One earthquake: its method passes 0 to 6 (those not enabled cost their console line only).
Flow processEvent(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  eventHead(ctx, work);
  PassState& pass = work.pass;
  while (true) {
    ++pass.methodIndex;
    const int m = pass.methodIndex;
    pass.outputMethod = m;
    if (m >= kMethodCount) {
      endOfEvent(ctx, pass);
      return Flow::next;
    }
    const bool enabled = methodPassRuns(run, m);
    if (enabled) {
      pass.methodTag = methodTag(m);
      ++pass.methodsMet;
    }
    if (run.resumeSwitches[kResumeC] && m == run.lastMethod) pass.resumeNow = true;
    ctx.console.line(" ---------------------------------------------------- ");
    work.replicates.clear();
    work.chain.disInt.clearReplicates();
    work.bootstrap.clear();
    if (!enabled) continue;
    const Flow flow = runMethodPass(ctx, work);
    if (flow == Flow::endEvent) return Flow::next;
    if (flow != Flow::next) return flow;
  }
}

// An earthquake whose data points the end of the input file cut short: named on the console and
// in outfull.dat, with the points it had, and not processed.
void reportCutShort(RunContext& ctx, const ProcessWork& work) {
  const EventWork& event = work.event;
  const EventHeader& h = event.header;
  const int read = work.progress.linesRead - event.linesAtHeader;
  const std::string locality = wholeCharactersField(h.locality, 0, 20);
  ctx.console.write(kCutShort, event.eventId, h.year, h.month, h.day, locality, read, h.dataCount);
  ctx.units.write(kOutfullUnit, kCutShort, event.eventId, h.year, h.month, h.day, locality, read,
                  h.dataCount);
}

// The count of the closing messages, once an earthquake is left.
void countEvent(RunContext& ctx, const ProcessWork& work, Flow flow) {
  const EventWork& event = work.event;
  if (!event.headerRead || flow == Flow::recordError) return;
  EarthquakeTally& tally = ctx.earthquakes;
  ++tally.read;
  if (flow == Flow::endOfInput) reportCutShort(ctx, work);
  ++(flow == Flow::endOfInput || event.skipped ? tally.skipped : tally.processed);
}

}  // namespace

void PROCESS(RunContext& ctx) {
  auto work = std::make_unique<ProcessWork>();
  // Ends before the work (its threads joined), whose scratch formats the threads read.
  SampleFits sampleFits;
  work->sampleFits = &sampleFits;
  work->chain.azimuth.boxDip = ctx.resumedBox.dip;  // 0 and zero corners in a new run
  work->chain.azimuth.corners = ctx.resumedBox.corners;
  Flow flow = setUpProcessing(ctx, *work);
  CalibrationStoreFile calibrationStores;
  if (flow == Flow::next) {
    calibrationStores = openCalibrationStoreFile(ctx);
    openInputFile(ctx, *work);
    flow = restartSkip(ctx, *work);
    if (flow == Flow::next || processingWasOver(ctx.params)) claimEarlierEventNames(ctx, *work);
  }
  while (flow == Flow::next) {
    flow = processEvent(ctx, *work);
    countEvent(ctx, *work, flow);
    if (work->event.headerRead && flow != Flow::recordError) {
      appendCalibrationStores(ctx, calibrationStores, work->event.eventId);
    }
    syncRestartFile(ctx);  // at most once in a while: what a machine crash would spare
  }
  if (flow == Flow::recordError) {
    inputRecordErrorExit(ctx, *work);
  } else {
    endOfProcessing(ctx, *work);
    recordProcessingEnd(ctx, *work);
  }
}

}  // namespace quelt
