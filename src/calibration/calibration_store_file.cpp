/*
 * Mirrors the calibration stores in memory to a text file and rebuilds them from it at a restart.
 * Opening decides the course: a fresh run empties the file, while a continued one replays its
 * records into the stores, cuts the file after the last record taken and notes the counters
 * reached. Appending then writes only the entries between those noted counts and the current
 * counters, so it relies on the opening having run first. Replay works record by record and stops
 * at the first one it cannot take, which keeps the stores, the counters and the file in step.
 */
#include "calibration/calibration_store_file.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block_line_reader.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/attenuation_calibration_data.h"
#include "run/calibration_data.h"
#include "run/restart_share.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

// The records, each read back with the format it is written with.
const Format kKey("(I6,1X,A1)");
// The 44 reals are the 22 class radii followed by the 22 class weights, so the three arrays handed
// over must fill these repeat counts exactly.
const Format kMagnitudeEvent("(I6.6,' C',3E25.17E3,22I6,44E25.17E3)", NonFiniteReads::accept);
const Format kPair("(I6.6,1X,A1,2E25.17E3)", NonFiniteReads::accept);
const Format kAttenuationEvent("(I6.6,' A',6I6,1X,A40,5E25.17E3,I6)", NonFiniteReads::accept);
const Format kPoint("(I6.6,' D',2E25.17E3)", NonFiniteReads::accept);
const Format kMarker("(I6.6,' M',A1)");

bool isCalibrationRun(const RunParameters& run) {
  return run.computeMagCoefficients || run.computeAttCoefficients;
}

std::string storePath(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const FolderText& temp = ctx.folders.tempFolder;
  // The folder length is clamped before the cast, because a negative length would turn into a huge
  // unsigned one.
  return std::string(run.outputPath.head(run.outputPathLength)) +
         std::string(
             temp.text.head(static_cast<std::size_t>(std::clamp(temp.length, 0, kFolderTextLength)))) +
         kCalibrationStoreName;
}

// The bytes of the file as it stands (none when it is missing or cannot be read): the program's own
// file, read only as a regular file, never through a link.
std::string storeText(const RunContext& ctx) {
  return readRegularFile(resolvePath(storePath(ctx), ctx.units.workingFolder())).text;
}

// A record read whole: its values written back give the line again (a record that broke off
// would read as if padded with blanks).
bool read(const Format& format, std::string_view line, auto&... items) {
  return readRecord(format, line, items...) == ReadStatus::ok && writeText(format, items...) == line;
}

// One earthquake of the attenuation calibration with its points, appended to the store as STORCOA
// stored it (without its console line).
void restoreAttenuationEvent(RunContext& ctx, AttenuationCalibrationEvent event,
                             const std::vector<double>& distances, const std::vector<double>& intensities) {
  AttenuationCalibrationData& store = ctx.attenuationStore;
  // The start index has to be taken before the points are appended: with 50 points already stored,
  // the new earthquake's points begin at index 50.
  event.firstPoint = store.mdpDistance.size();
  store.mdpDistance.insert(store.mdpDistance.end(), distances.begin(), distances.end());
  store.mdpIntensity.insert(store.mdpIntensity.end(), intensities.begin(), intensities.end());
  store.events.push_back(event);
  // The counter in the run parameters and the store's own count move together, so that later
  // entries continue from the same number.
  store.storedEventCount = ++ctx.params.calibrationCounters[kAttCalibrationEventCount];
  store.largestMdpCount = std::max(store.largestMdpCount, event.mdpCount);
}

// Reads the record of `lines` at `next` (of earthquake `key`, kind `letter`) into the stores;
// returns the position after it, or `next` itself when the record cannot be taken (it broke off,
// or its points are missing).
std::size_t restoreRecord(RunContext& ctx, const std::vector<std::string_view>& lines, std::size_t next,
                          int key, std::string letter) {
  RunParameters& run = ctx.params;
  CalibrationData& data = ctx.calibration;
  const std::string_view line = lines[next];
  switch (letter[0]) {
    case 'C': {
      double intensity = 0.0, magnitude = 0.0, sigma = 0.0;
      std::array<int, kMagClassRows> counts{};
      std::array<double, kMagClassRows> radii{}, weights{};
      // The record is read into locals first, so a broken one returns before beginCalibrationEvent
      // has counted an earthquake or claimed a slot.
      if (!read(kMagnitudeEvent, line, key, intensity, magnitude, sigma, counts, radii, weights)) return next;
      const auto i = static_cast<std::size_t>(
          beginCalibrationEvent(data, run.calibrationCounters[kCalibrationEventCount], ctx.console));
      data.eventIntensity[i] = intensity;
      data.eventMagnitude[i] = magnitude;
      data.eventMagnitudeSigma[i] = sigma;
      data.classDataCount[i] = counts;
      data.classRadius[i] = radii;
      data.classWeight[i] = weights;
      return next + 1;
    }
    case 'P':
    case 'Q': {
      double magnitude = 0.0, intensity = 0.0;
      if (!read(kPair, line, key, letter, magnitude, intensity)) return next;
      // P and Q records share one layout; the letter alone decides which pair arrays and which
      // counter receive the values.
      const bool coefficients = letter[0] == 'P';
      storeMagnitudeIntensityPair(
          data, coefficients ? CalibrationPairKind::magnitudeCoefficients : CalibrationPairKind::attenuation,
          run.calibrationCounters[coefficients ? kMioPairCount : kAttMioPairCount], magnitude, intensity, key,
          ctx.console);
      return next + 1;
    }
    case 'A': {
      AttenuationCalibrationEvent event;
      std::string locality(40, ' ');
      // The point count is checked within the same condition that reads it, since it sizes the
      // vectors below and tells how many D records must follow.
      if (!read(kAttenuationEvent, line, key, event.year, event.month, event.day, event.hour, event.minute,
                event.second, locality, event.epicentreLat, event.epicentreLon, event.epicentralIntensity,
                event.magnitude, event.magnitudeError, event.mdpCount) ||
          event.mdpCount < 0 || event.mdpCount > kAttenuationPointCapacity) {
        return next;
      }
      event.locality = locality;
      std::vector<double> distances(static_cast<std::size_t>(event.mdpCount));
      std::vector<double> intensities(distances.size());
      for (std::size_t j = 0; j < distances.size(); ++j) {
        int pointKey = 0;
        const std::size_t at = next + 1 + j;
        // Every point must be present, readable and of the same earthquake before anything is
        // stored; otherwise the A record is refused together with its points, and no half-filled
        // earthquake enters the store.
        if (at >= lines.size() || !read(kPoint, lines[at], pointKey, distances[j], intensities[j]) ||
            pointKey != key) {
          return next;
        }
      }
      restoreAttenuationEvent(ctx, event, distances, intensities);
      // The A line and its points are passed together: a record at position 10 with 3 points gives
      // 14.
      return next + 1 + distances.size();
    }
    case 'M':
      if (!read(kMarker, line, key, letter)) return next;
      // Each marker replaces the one before, so after the replay the letter is that of the last
      // marker taken.
      ctx.folders.eventCodeLetter = letter;
      return next + 1;
    default:
      return next;
  }
}

// The records of the earthquakes before `firstDropped` (all of them when it is 0) go back into the
// stores; returns the number of lines taken.
std::size_t restoreStores(RunContext& ctx, const std::vector<std::string_view>& lines, int firstDropped) {
  std::size_t taken = 0;
  while (taken < lines.size()) {
    int key = 0;
    std::string letter(1, ' ');
    // This looks at the number and the letter only, which stand in the same columns in every
    // record kind; the full layout is chosen from the letter afterwards.
    if (readRecord(kKey, lines[taken], key, letter) != ReadStatus::ok) break;
    // With firstDropped 3 and records of earthquakes 1, 1, 2, 3, the loop ends with 3 lines taken,
    // and earthquake 3 is left to be processed again.
    if (firstDropped > 0 && key >= firstDropped) break;
    const std::size_t after = restoreRecord(ctx, lines, taken, key, letter);
    // An unchanged position means the record was refused; going on would either loop forever or
    // take records from behind a gap.
    if (after == taken) break;
    taken = after;
  }
  return taken;
}

}  // namespace

CalibrationStoreFile openCalibrationStoreFile(RunContext& ctx) {
  RunParameters& run = ctx.params;
  CalibrationStoreFile file;
  // The file returned here is marked as not open, which turns every later appendCalibrationStores
  // into a no-op.
  if (!isCalibrationRun(run)) return file;
  const std::string path = storePath(ctx);
  ctx.calibrationStoreLines = 0;
  // A fresh start leaves the written counts at zero, so the run's counters must be zero as well,
  // or old entries would be appended as new.
  if (!continuesProcessing(run)) {
    if (const int error = ctx.units.open(kCalibrationStoreUnit, path, OpenStatus::Replace,
                                         OpenAccess::Sequential, Links::Refuse);
        error != 0) {
      stopOnFile(ctx, path, error);
    }
    file.open = true;
    return file;
  }
  // The status must not be Replace here, because the contents are still needed for the replay
  // below.
  if (const int error = ctx.units.open(kCalibrationStoreUnit, path, OpenStatus::Unknown,
                                       OpenAccess::Sequential, Links::Refuse);
      error != 0) {
    stopOnFile(ctx, path, error);
  }
  const std::string text = storeText(ctx);
  const InterruptedShare interrupted = interruptedShare(run.restartCounters);
  const std::size_t kept =
      restoreStores(ctx, textLines(text), interrupted.resumed ? interrupted.eventNumber : 0);
  // The file ends after the records taken back: the resumed run writes the rest again.
  ctx.units.rewind(kCalibrationStoreUnit);
  // The lines taken are read past once more on the unit so that it stands right behind them;
  // endfile then drops the rest. The number of lines fits because D records are counted in it too.
  std::string skipped;
  for (std::size_t i = 0; i < kept; ++i) ctx.units.readLine(kCalibrationStoreUnit, skipped);
  ctx.units.endfile(kCalibrationStoreUnit);
  file.open = true;
  // The replayed entries are already on file; without this the first append would write them a
  // second time.
  file.written = run.calibrationCounters;
  ctx.calibrationStoreLines = static_cast<int>(kept);
  return file;
}

std::string calibrationStorePath(const RunContext& ctx) { return storePath(ctx); }

int keptCalibrationStoreLines(RunContext& ctx) {
  if (!isCalibrationRun(ctx.params)) return 0;
  const std::string text = storeText(ctx);
  const InterruptedShare interrupted = interruptedShare(ctx.params.restartCounters);
  // The replay adds to the stores and counters of ctx without clearing them first, so a second
  // call on the same context would enter the entries twice. The file itself is only read.
  return static_cast<int>(
      restoreStores(ctx, textLines(text), interrupted.resumed ? interrupted.eventNumber : 0));
}

void appendCalibrationStores(RunContext& ctx, CalibrationStoreFile& file, int eventNumber) {
  if (!file.open) return;
  const RunParameters& run = ctx.params;
  const CalibrationData& data = ctx.calibration;
  const AttenuationCalibrationData& store = ctx.attenuationStore;
  // Each record written is one line more of the file.
  const auto put = [&ctx](const Format& format, const auto&... items) {
    ctx.units.write(kCalibrationStoreUnit, format, items...);
    ++ctx.calibrationStoreLines;
  };
  // The loops below count with references into this array, so writing an entry also marks it as
  // written. With 4 on file and a counter of 5, only index 4 is written and the count becomes 5.
  std::array<int, 4>& written = file.written;
  for (int& i = written[kCalibrationEventCount]; i < run.calibrationCounters[kCalibrationEventCount]; ++i) {
    const auto e = static_cast<std::size_t>(i);
    put(kMagnitudeEvent, eventNumber, data.eventIntensity[e], data.eventMagnitude[e],
        data.eventMagnitudeSigma[e], data.classDataCount[e], data.classRadius[e], data.classWeight[e]);
  }
  for (int& p = written[kMioPairCount]; p < run.calibrationCounters[kMioPairCount]; ++p) {
    const auto e = static_cast<std::size_t>(p);
    put(kPair, eventNumber, 'P', data.mioMagnitude[e], data.mioIntensity[e]);
  }
  for (int& p = written[kAttMioPairCount]; p < run.calibrationCounters[kAttMioPairCount]; ++p) {
    const auto e = static_cast<std::size_t>(p);
    put(kPair, eventNumber, 'Q', data.attMioMagnitude[e], data.attMioIntensity[e]);
  }
  for (int& k = written[kAttCalibrationEventCount]; k < run.calibrationCounters[kAttCalibrationEventCount];
       ++k) {
    const AttenuationCalibrationEvent& event = store.events[static_cast<std::size_t>(k)];
    put(kAttenuationEvent, eventNumber, event.year, event.month, event.day, event.hour, event.minute,
        event.second, event.locality.view(), event.epicentreLat, event.epicentreLon,
        event.epicentralIntensity, event.magnitude, event.magnitudeError, event.mdpCount);
    // The points follow their A record directly and in number equal to its mdpCount, which is what
    // restoreRecord expects when it reads them back.
    for (int j = 0; j < event.mdpCount; ++j) {
      put(kPoint, eventNumber, store.distance(k, j), store.intensity(k, j));
    }
  }
  // The marker goes out at each call of such a run, even when the earthquake added no entry, and
  // after the entries, so it closes the earthquake's block.
  if (run.computeAttCoefficients) put(kMarker, eventNumber, ctx.folders.eventCodeLetter.view());
}

}  // namespace quelt
