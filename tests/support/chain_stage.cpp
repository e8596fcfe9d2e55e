/*
 * Prepares the state that a stage of the result chain expects, without running the stages before
 * it. The constructor reads the cards, assigns the unit numbers and starts the event results;
 * finalPass then describes one located data set, and makeSample can turn it into a bootstrap
 * sample. After a stage has run, the line readers close its unit and return what it wrote. All of
 * this works on one run context and one ProcessWork, so settings that a later call does not
 * overwrite carry over.
 */
#include "support/chain_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/unit_numbers.h"
#include "processing/result_chain.h"
#include "processing/result_stages.h"

namespace quelt::test {

ChainStage::ChainStage(std::string_view cards) : work_(std::make_unique<ProcessWork>()) {
  fixture_.readCards(cards);
  run().attenuationDepthCopy = ctx().location.attenuationDepth;  // as the main program sets it
  UnitWords& u = run().unitWords;
  u.outsummaryNew = kOutsummaryNewUnit;
  u.outsummaryXls = kOutsummaryXlsUnit;
  u.outlookNew = kOutlookNewUnit;
  u.outsummary = kOutsummaryUnit;
  u.outlook = kOutlookUnit;
  u.outsummaryMatlabBootstrap = kMatlabBootstrapUnit;
  run().relDepUnits = {kDeprelFileUnit,          kRosettaHFileUnit,          kRosettaMFileUnit,
                       kDeprelBootstrapFileUnit, kRosettaHBootstrapFileUnit, kRosettaMBootstrapFileUnit};
  ctx().resultUnits.tempResultUnit = kTempResultUnit;
  ctx().resultUnits.tempBootstrapUnit = kTempBootstrapUnit;
  beginEventResults(work());
}

void ChainStage::finalPass(int method, const std::vector<StagePoint>& points, double latitude,
                           double longitude, double intensity, int eventId) {
  ProcessWork& w = work();
  EventWork& event = w.event;
  event.eventId = eventId;
  EventHeader& h = event.header;
  h.year = 1783;
  h.month = 3;
  h.day = 5;
  h.hour = 14;
  h.minute = 7;
  h.locality = "Somewhere";
  // Padded to a fixed width of 40, as the point localities below are to 20.
  h.locality.resize(40, ' ');
  h.magnitudeError = 999.0;
  h.magnitude2Error = 999.0;
  event.yearText = "1783";
  event.monthText = "03";
  event.dayText = "05";
  event.hourText = "14";
  event.minuteText = "07";
  PassState& pass = w.pass;
  pass.methodIndex = method;
  pass.outputMethod = method;
  pass.methodTag = "m" + std::to_string(method) + "_";
  pass.finalPass = true;
  pass.samplesRunning = false;
  pass.sampleNumber = eventId;
  run().bootstrapActive = false;
  run().bootstrapSamples = 0;  // the earthquake is not bootstrapped
  DataSetState& set = w.dataSet;
  set.points.count = static_cast<int>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    set.points.latitude[i] = points[i].latitude;
    set.points.longitude[i] = points[i].longitude;
    set.points.intensity[i] = points[i].intensity;
    set.points.locality[i] = "P" + std::to_string(i + 1);
    set.points.locality[i].resize(20, ' ');
  }
  // Starts from default cells, so nothing of an earlier data set stays in those not assigned here.
  set.location = LocationCells{};
  set.location.latitude = latitude;
  set.location.longitude = longitude;
  set.location.intensity = intensity;
  set.location.maxIntensity = intensity;
  set.location.usedCount = static_cast<int>(points.size());
  // A latitude beyond 998 in size, such as 999, marks the epicentre as missing; the longitude is
  // not looked at.
  set.epicentreMissing = std::abs(latitude) > 998.0;
  set.attenuationPermitted = method > 0;
  set.circleFlag = true;
  // Only method 0 fills slot 0 of the results. For another method the slot keeps what an earlier
  // pass left there.
  if (method == 0) {
    w.results.lat[0] = latitude;
    w.results.lon[0] = longitude;
    w.results.i0[0] = intensity;
  }
  presetDataSetCells(ctx(), w);
}

// Changes only the pass flags and the sample number, so finalPass must come first to supply
// method, points and location. A later finalPass clears bootstrapActive but leaves
// bootstrapEnabled on.
void ChainStage::makeSample(int k) {
  PassState& pass = work().pass;
  pass.finalPass = false;
  pass.samplesRunning = true;
  pass.sampleNumber = k;
  run().bootstrapEnabled = true;
  run().bootstrapActive = true;
}

std::vector<std::string> ChainStage::unitLines(int unit) {
  FileUnits& units = ctx().units;
  // The name is taken before the close; an unconnected unit has none and falls back to its
  // default, "fort.4" for unit 4.
  std::string name = units.name(unit);
  if (name.empty()) name = "fort." + std::to_string(unit);
  units.close(unit);
  return readLines(fixture_.path(name));
}

std::vector<std::string> ChainStage::writtenUnitLines(int unit) {
  if (!std::filesystem::exists(fixture_.path("fort." + std::to_string(unit)))) return {};
  return unitLines(unit);
}

}  // namespace quelt::test
