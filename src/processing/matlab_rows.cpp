#include "processing/matlab_rows.h"

#include <span>
#include <string>

#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/event_state.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The event row: "H", the sample number (the event id), the law letter, date and time, locality,
// the data count announced by the data set, the zone letters of the instrumental epicentre, the
// Macr and Inst positions with depth, the Inst type letter, the Cntr position, depth and their
// errors, the six further reference values, the two values no card sets and the fault-style code.
const Format kEventRow(
    "(A1,1X,I6.6,1X,A1,1X,I4,A1,I2.2,A1,I2.2,2X,I2.2,A1,I2.2,2X,A40,1X,I4,1X,A3,6(1X,F9.4),1X,A1,6(1X,F9.4),"
    "6(1X,F8.3),2(1X,F8.3),1X,A2)");

// The Macr reference location has no depth of its own.
constexpr double kMacrDepth = kMissing;

}  // namespace

void writeMatlabEventRows(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const int unit = ctx.resultUnits.matlabPqUnit;
  if (unit <= 0) return;
  const EventWork& event = work.event;
  const EventHeader& h = event.header;
  const ReferenceLocations& ref = work.referenceLocations;
  std::string record = event.headerRecord;
  record.resize(kInputRecordLength, ' ');
  ctx.units.writeLine(unit, record);
  ctx.units.write(unit, kEventRow, "H", work.pass.sampleNumber, ctx.folders.eventCodeLetter.view(), h.year,
                  "/", h.month, "/", h.day, h.hour, ":", h.minute, h.locality, h.dataCount,
                  event.instrumentalLetters.text(), ref.macrLatitude, ref.macrLongitude, kMacrDepth,
                  ref.instLatitude, ref.instLongitude, ref.instDepth, ref.instTypeLetter.view(),
                  ref.cntrLatitude, ref.cntrLatitudeError, ref.cntrLongitude, ref.cntrLongitudeError,
                  ref.cntrDepth, ref.cntrDepthError, std::span<const double>(ref.referencePlanes),
                  run.headerTrailValue1, run.headerTrailValue2, run.eventFaultStyle.view());
}

void writeMatlabPointRow(RunContext& ctx, ProcessWork& work, int index) {
  const int unit = ctx.resultUnits.matlabPqUnit;
  if (unit <= 0) return;
  const DataPoints& p = work.dataSet.points;
  const auto i = static_cast<std::size_t>(index);
  ctx.units.write(unit, work.chain.tempParsers.mdp, p.latitude[i], p.longitude[i], p.intensity[i],
                  p.locality[i]);
}

}  // namespace quelt
