#include "processing/bootstrap_resampling.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/console_io.h"
#include "platform/missing_value.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "processing/event_copy.h"
#include "processing/event_state.h"
#include "processing/scratch_records.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kSampleTag("('B.',I5.5,'_',A32)");
const Format kNoPopulation(
    "(' Bootstrap skipped     : no data point to draw samples from (method',I2,')',/,"
    "' Bootstrap sample size :     0',/)");

constexpr double kLowestFloor = 1.0;

void join(DataPoints& population, const DataPoints& points, std::size_t i) {
  const auto k = static_cast<std::size_t>(population.count);
  population.latitude[k] = points.latitude[i];
  population.longitude[k] = points.longitude[i];
  population.intensity[k] = points.intensity[i];
  population.locality[k] = points.locality[i];
  ++population.count;
}

// Method 0: the points from Imax - BTSTRP parameter (at least 1.0) to the upper INTRANGE bound, with
// valid non-zero coordinates. A parameter of 0 means the earthquake's own largest intensity, so
// that every point of 1.0 or more can be drawn; it is resolved for this earthquake only and leaves
// the run configuration as the cards set it.
void methodZeroPopulation(const RunParameters& run, const EventWork& event, DataPoints& population) {
  const DataPoints& points = event.points;
  const auto n = static_cast<std::size_t>(std::clamp(event.eventDataCount, 0, points.count));
  double largest = 0.0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, points.intensity[i]);
  const double parameter = run.bootstrapParameter == 0.0 ? largest : run.bootstrapParameter;
  const double floor = std::max(largest - parameter, kLowestFloor);
  population.count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double lat = points.latitude[i];
    const double lon = points.longitude[i];
    const double intensity = points.intensity[i];
    if (intensity >= floor && intensity <= run.intensityRange[kIntensityMax] && lat != 0.0 && lon != 0.0 &&
        lat >= -90.0 && lat <= 90.0 && lon >= -360.0 && lon <= 360.0) {
      join(population, points, i);
    }
  }
}

// Methods 1 to 6: the points of the later-method copy, kept by the regression law.
void laterPopulation(RunContext& ctx, const EventWork& event, DataPoints& population) {
  const RunParameters& run = ctx.params;
  const char law = ctx.folders.lawLetter[0];
  const DataPoints& points = event.points;
  population.count = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(points.count); ++i) {
    const double lat = points.latitude[i];
    const double lon = points.longitude[i];
    const double intensity = points.intensity[i];
    if (!laterMethodPoint(run, 'E', event, lat, lon, intensity)) continue;  // the tests before the law
    if (law == 'E' || law == 'e') {
      join(population, points, i);
    } else if (law == 'S' || law == 's') {
      if (laterMethodPoint(run, law, event, lat, lon, intensity)) join(population, points, i);
    } else {
      ctx.units.writeList(run.unitWords.outfull, "REGRESSION LAW NOT SELECTED");
      ctx.console.list(std::string("REGRESSION LAW NOT SELECTED-") + law + "-");
      ctx.console.pause();
    }
  }
}

}  // namespace

void drawBootstrapSamples(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  const EventWork& event = work.event;
  BootstrapPopulation& populations = work.population;

  // The population of the pass; an empty one of methods 1 to 6 falls back to that of method 0.
  const DataPoints* drawn = &populations.methodZero;
  if (pass.methodIndex == 0) {
    methodZeroPopulation(run, event, populations.methodZero);
  } else {
    laterPopulation(ctx, event, populations.later);
    if (populations.later.count > 0) drawn = &populations.later;
  }
  // Each sample has as many points as its population, and draws them over that population.
  const int size = drawn->count;
  if (size == 0) {
    // Nothing to draw from: the pass runs as one with too few usable points.
    ctx.units.write(run.unitWords.outfull, kNoPopulation, pass.methodIndex);
    run.bootstrapSamples = 0;
    run.bootstrapActive = false;
    pass.finalPass = true;
    pass.bootstrapSkipped = true;
    pass.samplesRunning = false;
    pass.saved = {true, false, false};
    return;
  }

  EventHeader header = event.header;
  const std::string locality = event.header.locality + std::string(40, ' ');
  header.localityTail = wholeCharactersField(locality, 32, 7);
  if (header.magnitudeError > kPresentLimit) header.magnitudeError = 0.0;
  if (header.magnitude2Error > kPresentLimit) header.magnitude2Error = 0.0;
  const std::span<double> uniform = std::span(populations.uniform).first(static_cast<std::size_t>(size));
  // The record of a point is formatted once: the samples repeat it.
  std::vector<std::vector<std::string>> pointRecords(static_cast<std::size_t>(size));
  for (std::size_t k = 0; k < pointRecords.size(); ++k) {
    pointRecords[k] = dataPointRecords(work.setup.scratch, drawn->latitude[k], drawn->longitude[k],
                                       drawn->intensity[k], drawn->locality[k]);
  }

  // The tag keeps the first 32 bytes of the locality, or fewer, blank-padded, so as not to cut a
  // UTF-8 character in two: the bootstrap export names its folders and files after it.
  std::string taggedLocality(wholeCharactersHead(locality, 32));
  taggedLocality.resize(32, ' ');
  for (int sample = 1; sample <= run.bootstrapSamples; ++sample) {
    header.locality = writeText(kSampleTag, sample, taggedLocality);
    writeDataSetHeader(ctx.units, pass.sampleUnit, work.setup.scratch, event.eventId, header, size);
    ctx.random.fill(uniform);
    for (const double r : uniform) {
      const int index = std::min(size, static_cast<int>(size * r) + 1);
      for (const std::string& record : pointRecords[static_cast<std::size_t>(index - 1)])
        ctx.units.writeLine(pass.sampleUnit, record);
    }
  }
  pass.samplesRunning = true;
  pass.saved = {pass.finalPass, run.bootstrapActive, pass.samplesRunning};
}

}  // namespace quelt
