/*
 * Starts a method pass and turns the records of its scratch file into the header and selected
 * points of one data set at a time. setUpPass must run first, since it fixes the unit that
 * readDataSet reads and, for a bootstrap, sets the sample count back. Each record goes through
 * work.inputRecord, from which the header or a point is converted. While bootstrapActive holds,
 * successive calls step through the samples; otherwise each call rewinds the unit and reads the
 * event copy from its start.
 */
#include "processing/data_set_reading.h"

#include <string>

#include "platform/console_io.h"
#include "platform/missing_value.h"
#include "platform/name_characters.h"
#include "platform/namenotbm.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/data_point_selection.h"
#include "processing/event_exits.h"
#include "processing/matlab_rows.h"
#include "processing/sample_fits.h"
#include "processing/scratch_records.h"
#include "run/earthquake_selection.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kMethodHeading("(/,' Location method       : ',I5)");
const Format kMethodConsole("(' Location method ',I5)");
const Format kCoefficientLine("(/,1X,A,2F10.3)");
const Format kBanner("(//,'********************************************')");
const Format kEventNumberLine("(A,I4,/)");
const Format kDateLine("(A,1X,I4,5I3)");
const Format kTextLine("(A,A)");
const Format kMagnitudeErrorLine("(A,2F7.2)");
const Format kRealLine("(A,F6.2)");
const Format kCountLineThenBlank("(A,I5,/)");
const Format kProgressLine("(2(A,I5),A,I4,A)");
const Format kNoLaterPoints(
    "(/,' No data point for methods 1 to 6: none of the',I5,' data points of the earthquake',/,"
    "' passes their selection (intensity above the lower INTRANGE bound and in whole or half',/,"
    "' degrees, valid coordinates, reached by the regression law): no solution')");

// A record of a scratch file into the line buffer; false at the end of the file.
bool readScratchRecord(RunContext& ctx, ProcessWork& work, int unit) {
  std::string line;
  const bool readAhead = work.sampleFits != nullptr && work.sampleFits->nextRecord(unit, line);
  if (!readAhead && !ctx.units.readLine(unit, line)) return false;
  // Short records are filled with blanks and long ones cut, so the conversions get a line of
  // constant length. At the end of the file this is not reached, and the last record stays in the
  // work area.
  line.resize(kInputRecordLength, ' ');
  work.inputRecord = std::move(line);
  work.inputRecordLine = 0;
  return true;
}

void applyFaultStyle(RunContext& ctx) {
  RunParameters& run = ctx.params;
  // The other-style set is the fallback: it serves when tecStyle is off and when the code is none
  // of the three below, a blank one included.
  int set = kFaultStyleOther;
  if (run.tecStyle) {
    const std::string_view code = run.eventFaultStyle.view();
    if (code == "NR") set = kFaultStyleNormal;
    if (code == "TH") set = kFaultStyleThrust;
    if (code == "SS") set = kFaultStyleStrikeSlip;
  }
  const auto s = static_cast<std::size_t>(set);
  run.lengthCoefB = run.faultStyleCoefficients[kFaultLengthB][s];
  run.lengthCoefA = run.faultStyleCoefficients[kFaultLengthA][s];
  run.widthCoefB = run.faultStyleCoefficients[kFaultWidthB][s];
  run.widthCoefA = run.faultStyleCoefficients[kFaultWidthA][s];
  if (!run.tecStyle) return;
  const int unit = run.unitWords.outfull;
  // One format serves the heading and the coefficient lines: as in Fortran, output stops at the
  // first number field that has no value, so only the text appears here.
  ctx.units.write(unit, kCoefficientLine, " Length & Width coef");
  ctx.units.write(unit, kCoefficientLine, " Length coef (a, b):", run.lengthCoefA, run.lengthCoefB);
  ctx.units.write(unit, kCoefficientLine, " Width  coef (a, b):", run.widthCoefA, run.widthCoefB);
}

// The event number printed here is pass.sampleNumber, so readDataSet must have set it before the
// call. The data count is the announced one, as the points have not been selected yet.
void writeEventBlock(RunContext& ctx, const ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const int unit = run.unitWords.outfull;
  const EventHeader& h = work.event.header;
  ctx.units.write(unit, kBanner);
  ctx.units.write(unit, kEventNumberLine, " Event #               : ", work.pass.sampleNumber);
  ctx.units.writeLine(unit, std::string(25, ' ') + " Year Mo Da Ho Mi Se ");
  ctx.units.write(unit, kDateLine, " Date                  : ", h.year, h.month, h.day, h.hour, h.minute,
                  h.second);
  ctx.units.write(unit, kTextLine, " Epicentral area       : ", wholeCharactersField(h.locality, 0, 20));
  if (run.computeMagCoefficients) {
    ctx.units.write(unit, kMagnitudeErrorLine, " Input magnitude & err : ", h.magnitude, h.magnitudeError);
    ctx.units.write(unit, kRealLine, " Input epicentral int  : ", h.epicentralIntensity);
  } else {
    ctx.units.write(unit, kRealLine, " Input magnitude       : ", h.magnitude);
  }
  ctx.units.write(unit, kCountLineThenBlank, " No. of intensity data : ", h.dataCount);
}

// The per-event map switches of FSELECTIONF (MAPINFO and GMT digits 4-7 and 16-23) and of the
// bootstrap dates (BMAPINFO and BGMT digits 4-7 and 12-15): on as the cards set them for an
// earthquake whose selection has those files, off for every other; untouched where no card
// narrows them.
void applyMapSwitches(RunContext& ctx, ProcessWork& work, bool normal) {
  RunParameters& run = ctx.params;
  const EarthquakeSelection unlisted = unlistedSelection(run);
  const bool mapFiles = normal && !unlisted.mapFiles;
  const bool sampleMapFiles = run.bootstrapActive && !unlisted.sampleMapFiles;
  if (!mapFiles && !sampleMapFiles) return;
  // The run switches are overwritten for each earthquake, so the card settings must come from the
  // saved copy. Combined with their own last values, a switch turned off for one earthquake would
  // stay off for all that follow.
  const SavedMapSwitches& saved = work.setup.savedMapSwitches;
  const EarthquakeSelection selection = eventSelection(run, work.event);
  if (mapFiles) {
    // Switch n of the card is [n - 1]; digit d is [d].
    for (std::size_t k = 0; k < run.mapinfoSwitches.size(); ++k) {
      if (!perEarthquakeMapSwitch(static_cast<int>(k))) continue;
      // The same k serves both cards with different numbering: k = 4 is switch 5 of MAPINFO and
      // digit 4 of GMT. Each goes on only if the earthquake is selected and the card had it on.
      run.mapinfoSwitches[k] = selection.mapFiles && saved.mapinfo[k];
      run.gmtSwitches[k] = selection.mapFiles && saved.gmt[k];
    }
  }
  if (sampleMapFiles) {
    for (std::size_t k = 0; k < run.bootstrapMapinfoSwitches.size(); ++k) {
      if (!perEarthquakeSampleMapSwitch(static_cast<int>(k))) continue;
      run.bootstrapMapinfoSwitches[k] = selection.sampleMapFiles && saved.bootstrapMapinfo[k];
      run.bootstrapGmtSwitches[k] = selection.sampleMapFiles && saved.bootstrapGmt[k];
    }
  }
}

}  // namespace

void setUpPass(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  pass.outputMethod = pass.methodIndex;
  // The final pass after the samples has the bootstrap enabled but not active, so it skips the
  // heading already written when the samples began.
  if (run.bootstrapActive || !run.bootstrapEnabled) {
    ctx.units.write(run.unitWords.outfull, kMethodHeading, pass.outputMethod);
    ctx.console.line("");
    ctx.console.write(kMethodConsole, pass.outputMethod);
  }
  work.dataSet.depthCell = run.attenuationDepthCopy;
  work.comparison = MagnitudeComparison{};
  run.Ierrmod = 0;
  pass.bootstrapSizeText = "    -";
  if (!run.bootstrapActive) {
    UnitWords& u = run.unitWords;
    NAMENOTBM(pass.outputMethod, u.dataSetScratch, u.outfull, run.secondaryBootstrap, u.outlookNew,
              u.outsummaryNew, u.outsummaryXls);
  } else {
    UnitWords& u = run.unitWords;
    NAMEYESBM(pass.outputMethod, u.dataSetScratch, u.outfull, run.secondaryBootstrap, u.outlookNew,
              u.outsummaryNew, u.outsummaryXls);
    run.unitWords.outsummaryMatlabBootstrap = kMatlabBootstrapUnit;
    // readDataSet raises the number before it is used, so the first sample becomes number 1.
    pass.sampleNumber = 0;
  }
  // Taken after the NAMENOTBM or NAMEYESBM call, which is handed dataSetScratch, so that reading
  // uses the unit now in force.
  pass.readUnit = run.unitWords.dataSetScratch;
}

DataSetRead readDataSet(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  EventWork& event = work.event;
  EventHeader& h = event.header;
  pass.bootstrapSizeText = "    -";
  const int unit = pass.readUnit;
  if (!run.bootstrapActive) {
    // Each method reads the same event copy, so it starts from the top. The sample file is not
    // rewound, because its data sets follow one another and the position tells which comes next.
    ctx.units.rewind(unit);
    if (!readScratchRecord(ctx, work, unit)) return DataSetRead::endOfPass;
  } else if (!readScratchRecord(ctx, work, unit)) {
    return DataSetRead::endOfSamples;
  }
  h.magnitude = 0.0;
  h.magnitudeError = 0.0;
  h.magnitude2 = 0.0;
  h.magnitude2Error = 0.0;
  h.epicentralIntensity = 0.0;
  if (!readDataSetHeader(work.inputRecord, work.setup.scratch, event.eventId, h))
    return DataSetRead::recordError;
  // Samples are counted from 1 as they are read; outside the samples the number is the event id.
  // The event block and the progress line below depend on it.
  if (pass.samplesRunning && run.bootstrapActive) {
    ++pass.sampleNumber;
  } else {
    pass.sampleNumber = event.eventId;
  }
  // An error of 0, whether read or left by the reset above, becomes kMissing, so that it counts as
  // not given and not as a perfectly exact magnitude.
  if (h.magnitudeError == 0.0) h.magnitudeError = kMissing;
  if (h.magnitude2Error == 0.0) h.magnitude2Error = kMissing;
  applyFaultStyle(ctx);
  if (pass.outputMethod == 0) writeEventBlock(ctx, work);
  work.dataSet.depthCell = run.attenuationDepthCopy;
  // True for the pass that gives the definitive results: the final one after the samples, or any
  // pass when there is no bootstrap. It keeps the MATLAB rows from being written once per sample.
  const bool normal = pass.finalPass || !run.bootstrapEnabled;
  const bool matlabRows = pass.outputMethod == 0 && run.matlabOutput && normal;
  if (matlabRows) writeMatlabEventRows(ctx, work);
  applyMapSwitches(ctx, work, normal);

  const int announced = h.dataCount;
  work.dataSet.announcedCount = announced;
  DataPoints& points = work.dataSet.points;
  if (announced == 0 && pass.outputMethod > 0 && event.eventDataCount > 0) {
    // The later-method copy of an earthquake with points kept none: a data set without a
    // solution, whose rows say so.
    ctx.console.write(kNoLaterPoints, event.eventDataCount);
    ctx.units.write(run.unitWords.outfull, kNoLaterPoints, event.eventDataCount);
    points.count = 0;
    h.dataCount = 0;
    // The state is ready although there are no points, so a caller must be prepared for a count of
    // 0.
    return DataSetRead::ready;
  }
  if (announced == 0) {
    reportEmptyDataSet(ctx, announced);
    return DataSetRead::empty;
  }
  // The points of a bootstrap sample may have been converted ahead on another thread.
  const bool taken =
      !matlabRows && work.sampleFits != nullptr && work.sampleFits->takePoints(ctx, work, announced);
  // When the points were taken over, they are already in place and the loop below is skipped.
  // MATLAB output rules this path out, because its rows are written record by record inside the
  // loop.
  int kept = taken ? points.count : 0;
  for (int i = 0; !taken && i < announced; ++i) {
    if (!readScratchRecord(ctx, work, unit)) return DataSetRead::endOfPass;
    // The room is checked before the conversion, which writes into slot `kept`. One more announced
    // record after the arrays are full is therefore a record error, even if the selection would
    // have refused that point.
    if (kept >= kMaxDataPoints || !readDataPoint(work.inputRecord, work.setup.scratch, points, kept)) {
      return DataSetRead::recordError;
    }
    // Written before the selection, so the rows include the points that are then refused.
    if (matlabRows) writeMatlabPointRow(ctx, work, kept);
    const auto k = static_cast<std::size_t>(kept);
    // A refused point stays in its slot and is overwritten by the next one. If the first and third
    // of three points pass, kept goes 1, 1, 2 and the third ends up in slot 1, without a gap.
    if (selectedDataPoint(run, points.latitude[k], points.longitude[k], points.intensity[k])) ++kept;
  }
  points.count = kept;

  const int outfull = run.unitWords.outfull;
  if (pass.outputMethod == 0) {
    if (kept < announced) {
      ctx.units.write(outfull, kCountLineThenBlank, " No. of used data      : ", kept);
    } else {
      ctx.units.write(outfull, kCountLineThenBlank, " Used data: all data   : ", announced);
    }
  } else {
    ctx.units.writeLine(outfull, "");
    ctx.units.writeLine(outfull, std::string(42, '-'));
  }
  // Changed only after the messages. From here on the header holds the used count, while
  // announcedCount keeps the number read from the file.
  h.dataCount = kept;

  if (!(pass.finalPass && run.bootstrapEnabled) && run.bootstrapActive && run.bootstrapSamples >= 10) {
    const int every = run.bootstrapSamples / 10;  // no progress line below 10 samples (no division by 0)
    if (pass.sampleNumber % every == 0) {
      // With 25 samples a line appears at every second one, and sample 12 shows 48 %. The product
      // with 100 is formed in long long, as it could overflow an int for very large sample
      // numbers.
      ctx.console.write(
          kProgressLine, " Bootstrap in progress: n. ", pass.sampleNumber, "/", run.bootstrapSamples, " ",
          static_cast<int>(static_cast<long long>(pass.sampleNumber) * 100 / run.bootstrapSamples), " %");
    }
  }
  return DataSetRead::ready;
}

}  // namespace quelt
