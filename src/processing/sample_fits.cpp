#include "processing/sample_fits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "methods/epcntr.h"
#include "methods/epcsea.h"
#include "methods/orienn.h"
#include "platform/file_units.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "platform/usable_cpus.h"
#include "processing/attenuation_fit_input.h"
#include "processing/data_point_selection.h"
#include "processing/event_state.h"
#include "processing/result_stages.h"
#include "processing/scratch_records.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr int kSamplesPerThread = 4;  // samples held ahead per worker thread

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(std::span<const double> a, std::span<const double> b) {
  return std::ranges::equal(a, b, [](double x, double y) { return sameBits(x, y); });
}

// Whether two locations would compute the same: the same settings (compared whole), the same data
// points and the same start (the fields of attenuationFitStart).
bool sameFit(const EpcseaInput& a, const EpcseaResult& aStart, const EpcseaInput& b,
             const EpcseaResult& bStart) {
  return a.settings == b.settings && a.count == b.count && sameBits(a.latitude, b.latitude) &&
         sameBits(a.longitude, b.longitude) && sameBits(a.intensity, b.intensity) &&
         std::ranges::equal(a.names, b.names) && sameBits(aStart.latitude, bStart.latitude) &&
         sameBits(aStart.longitude, bStart.longitude) && sameBits(aStart.intensity, bStart.intensity) &&
         sameBits(aStart.depth, bStart.depth);
}

// What a worker thread fits with: nothing of it is shared.
struct FitWork {
  explicit FitWork(const std::filesystem::path& folder) : units(folder) {
    units.openCapture(kOutfullBootstrapUnit);
  }
  LocationData location;
  EpcseaWork epcsea;
  FileUnits units;  // the report sink: a sample's report, captured on the unit it goes to
  DataPoints points;
  std::string record;
};

enum class SlotStage {
  free,     // holds no sample
  unfit,    // a sample read ahead that no thread works on
  waiting,  // waits for a thread
  running,  // a thread converts its records
  fitting,  // its points are ready; a thread fits it
  done,     // converted, and fitted when it is to be
};

bool busy(SlotStage stage) { return stage == SlotStage::running || stage == SlotStage::fitting; }

// A sample read ahead. The driver's thread fills in its records and the settings of its selection
// and location; a worker thread converts the records, selects the points as the driver does, fits
// the sample and computes the distances and azimuths of its points from the fitted epicentre.
struct Slot {
  int sample = 0;
  SlotStage stage = SlotStage::free;
  // From the driver's thread.
  std::vector<std::string> lines;  // the data-point records, as read
  int announced = 0;               // the data points the header announces
  double intensityMin = 0.0;       // the selection (INTRANGE)
  double intensityMax = 0.0;
  int method = 0;       // the pass: 0 locates by the barycentre, 1 to 6 by the attenuation function
  int minPointsI0 = 0;  // the barycentre's settings (method 0)
  int outputLevel = 0;
  bool locate = false;  // the attenuation function locates a sample with enough points
  int minPoints = 0;    // the points that it needs
  EpcseaInput in;       // the settings of the location; the worker adds the points
  EpcseaResult start;
  // From the worker.
  bool converted = false;         // every record converted, and no more points than the arrays hold
  int kept = 0;                   // the selected points, first in the arrays below
  std::vector<double> latitude;   // the entries the conversion wrote: the selected points and,
  std::vector<double> longitude;  // when the last record was not selected, that record's values
  std::vector<double> intensity;
  std::vector<std::string> names;
  bool fitted = false;
  EpcseaResult result;
  std::vector<std::string> report;
  std::exception_ptr failure;
  bool located = false;  // the location found an epicentre: the geometry below is from it
  double locatedLatitude = 0.0;
  double locatedLongitude = 0.0;
  std::vector<double> distance;
  std::vector<double> azimuth;
  AzimuthRange range;
  std::vector<double> cubeRootDistance;  // azimuthTerms of the points with an azimuth
  std::vector<double> sinDoubled;
  std::vector<double> cosDoubled;
  std::vector<double> classBounds;  // the bounds of the intensity classes (from the driver's thread)
  std::vector<double> classRadius;  // classRadius of each class
  std::vector<double> classWork;
  std::vector<double> classSorted;
};

// A record read ahead and held for the driver: a header in a text of its own, or a data-point
// record of a sample, line `line` of the records of its slot (which keeps them until the driver is
// past the sample).
struct HeldRecord {
  std::string text;
  const Slot* slot = nullptr;
  int line = 0;
};

// The distances and azimuths of the points of the sample whose fit the driver took last, with what
// they were computed from.
struct TakenGeometry {
  bool held = false;
  double latitude = 0.0;  // the fitted epicentre
  double longitude = 0.0;
  std::vector<double> pointLatitude;
  std::vector<double> pointLongitude;
  std::vector<double> distance;
  std::vector<double> azimuth;
  AzimuthRange range;
  std::vector<double> cubeRootDistance;
  std::vector<double> sinDoubled;
  std::vector<double> cosDoubled;
  bool radiiHeld = false;  // the radii below go with the geometry taken last
  std::vector<double> classBounds;
  std::vector<double> pointIntensity;
  std::vector<double> classRadius;
};

}  // namespace

struct SampleFits::State {
  ~State() {
    {
      std::lock_guard lock(mutex);
      quit = true;
    }
    workWanted.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  // Threads and slots, made at the first pass that reads ahead. False with a single CPU.
  bool ready(const FileUnits& units) {
    if (cpuCount == 0) cpuCount = usableCpuCount();
    if (cpuCount < 2) return false;
    if (!threads.empty()) return true;
    // The driver keeps a CPU of its own: it would otherwise share one with a thread and wait.
    threadCount = cpuCount - 1;
    for (int i = 0; i < threadCount; ++i) works.push_back(std::make_unique<FitWork>(units.workingFolder()));
    try {
      for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([this, i] { serve(*works[static_cast<std::size_t>(i)]); });
    } catch (const std::system_error&) {
      // The system gives no more threads: those it gave do the work.
    }
    threadCount = std::max(static_cast<int>(threads.size()), 1);
    const int slotCount = kSamplesPerThread * threadCount;
    for (int i = 0; i < slotCount; ++i) slots.push_back(std::make_unique<Slot>());
    return !threads.empty();
  }

  void serve(FitWork& work) {
    std::unique_lock lock(mutex);
    while (true) {
      workWanted.wait(lock, [this] { return quit || !queue.empty(); });
      if (quit) return;
      Slot& slot = *queue.front();
      queue.pop_front();
      slot.stage = SlotStage::running;
      lock.unlock();
      convert(slot, work);
      if (slot.method == 0) locateByBarycentre(slot, work);
      lock.lock();
      slot.stage = SlotStage::fitting;
      stageReached.notify_all();
      lock.unlock();
      fit(slot, work);
      lock.lock();
      slot.stage = SlotStage::done;
      stageReached.notify_all();
    }
  }

  // The data-point records of a sample converted and selected as readDataSet does.
  void convert(Slot& slot, FitWork& work) const {
    DataPoints& points = work.points;
    int kept = 0;
    int written = 0;
    slot.converted = true;
    for (const std::string& line : std::span(slot.lines).first(static_cast<std::size_t>(slot.announced))) {
      work.record.assign(line);
      work.record.resize(kInputRecordLength, ' ');
      if (kept >= kMaxDataPoints || !readDataPoint(work.record, *formats, points, kept)) {
        slot.converted = false;
        break;
      }
      written = std::max(written, kept + 1);
      const auto k = static_cast<std::size_t>(kept);
      if (selectedDataPoint(slot.intensityMin, slot.intensityMax, points.latitude[k], points.longitude[k],
                            points.intensity[k]))
        ++kept;
    }
    slot.kept = kept;
    const auto n = static_cast<std::size_t>(written);
    slot.latitude.assign(points.latitude.begin(), points.latitude.begin() + written);
    slot.longitude.assign(points.longitude.begin(), points.longitude.begin() + written);
    slot.intensity.assign(points.intensity.begin(), points.intensity.begin() + written);
    slot.names.resize(n);
    std::copy_n(points.locality.begin(), n, slot.names.begin());
  }

  // The geometry of the points of a sample from the epicentre at (latitude, longitude).
  static void locatedAt(Slot& slot, double latitude, double longitude) {
    const auto n = static_cast<std::size_t>(slot.kept);
    slot.distance.resize(n);
    slot.azimuth.resize(n);
    pointGeometry(latitude, longitude, std::span(slot.latitude).first(n), std::span(slot.longitude).first(n),
                  slot.distance, slot.azimuth, slot.range);
    slot.cubeRootDistance.assign(n, 0.0);
    slot.sinDoubled.assign(n, 0.0);
    slot.cosDoubled.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      if (slot.azimuth[i] != kMissing) {
        azimuthTerms(slot.distance[i], slot.azimuth[i], slot.cubeRootDistance[i], slot.sinDoubled[i],
                     slot.cosDoubled[i]);
      }
    }
    const std::span<const double> intensity = std::span(slot.intensity).first(n);
    const std::size_t classes = slot.classBounds.empty() ? 0 : slot.classBounds.size() - 1;
    slot.classRadius.resize(classes);
    slot.classWork.resize(n);
    slot.classSorted.resize(n);
    for (std::size_t k = 0; k < classes; ++k) {
      slot.classRadius[k] = classRadius(slot.classBounds[k], slot.classBounds[k + 1], intensity,
                                        slot.distance, slot.classWork, slot.classSorted);
    }
    slot.locatedLatitude = latitude;
    slot.locatedLongitude = longitude;
    slot.located = true;
  }

  // Method 0: the geometry of the points from their barycentre, which the driver computes again
  // with its report.
  static void locateByBarycentre(Slot& slot, FitWork& work) {
    slot.located = false;
    if (!slot.converted || slot.kept == 0) return;
    const auto n = static_cast<std::size_t>(slot.kept);
    const EpcntrResult r =
        EPCNTR(slot.kept, std::span(slot.latitude).first(n), std::span(slot.longitude).first(n),
               std::span(slot.intensity).first(n), slot.minPointsI0, slot.outputLevel,
               std::span(slot.names).first(n), work.units, kOutfullBootstrapUnit);
    work.units.takeRecords(kOutfullBootstrapUnit);
    if (isPresent(std::fabs(r.latitude)) && isPresent(std::fabs(r.longitude)))
      locatedAt(slot, r.latitude, r.longitude);
  }

  // The location of a converted sample of methods 1 to 6, as the location stage would locate it,
  // and the geometry of its points from the epicentre found.
  static void fit(Slot& slot, FitWork& work) {
    slot.fitted = false;
    slot.failure = nullptr;
    if (slot.method == 0) return;
    slot.located = false;
    // As the location stage: data points selected, enough for the attenuation location.
    if (!slot.converted || slot.kept == 0 || !slot.locate || slot.kept < slot.minPoints) return;
    const auto n = static_cast<std::size_t>(slot.kept);
    slot.in.count = slot.kept;
    slot.in.latitude = std::span(slot.latitude).first(n);
    slot.in.longitude = std::span(slot.longitude).first(n);
    slot.in.intensity = std::span(slot.intensity).first(n);
    slot.in.names = std::span(slot.names).first(n);
    slot.result = slot.start;
    slot.fitted = true;
    try {
      EPCSEA(work.location, work.epcsea, slot.in, slot.result, work.units, kOutfullBootstrapUnit);
    } catch (...) {
      slot.failure = std::current_exception();
    }
    slot.report = work.units.takeRecords(kOutfullBootstrapUnit);
    if (!slot.failure && slot.result.status != EpcseaStatus::tooFewData)
      locatedAt(slot, slot.result.latitude, slot.result.longitude);
  }

  // The geometry of a slot's points (`latitude`, `longitude`) held for the driver.
  void hold(Slot& slot, std::span<const double> latitude, std::span<const double> longitude) {
    geometry.held = true;
    geometry.latitude = slot.locatedLatitude;
    geometry.longitude = slot.locatedLongitude;
    const auto n = static_cast<std::size_t>(slot.kept);
    geometry.pointLatitude.assign(latitude.begin(), latitude.begin() + static_cast<std::ptrdiff_t>(n));
    geometry.pointLongitude.assign(longitude.begin(), longitude.begin() + static_cast<std::ptrdiff_t>(n));
    geometry.distance.swap(slot.distance);
    geometry.azimuth.swap(slot.azimuth);
    geometry.range = slot.range;
    geometry.pointIntensity.assign(slot.intensity.begin(),
                                   slot.intensity.begin() + static_cast<std::ptrdiff_t>(n));
    geometry.classBounds.assign(slot.classBounds.begin(), slot.classBounds.end());
    geometry.classRadius.swap(slot.classRadius);
    geometry.cubeRootDistance.swap(slot.cubeRootDistance);
    geometry.sinDoubled.swap(slot.sinDoubled);
    geometry.cosDoubled.swap(slot.cosDoubled);
  }

  Slot& slotOf(int sample) { return *slots[static_cast<std::size_t>(sample - 1) % slots.size()]; }

  // Frees a slot; one that a thread works on is freed once the work is over.
  void release(std::unique_lock<std::mutex>& lock, Slot& slot) {
    if (slot.stage == SlotStage::waiting) std::erase(queue, &slot);
    stageReached.wait(lock, [&slot] { return !busy(slot.stage); });
    slot.stage = SlotStage::free;
    slot.sample = 0;
    slot.failure = nullptr;
  }

  void stop() {
    std::unique_lock lock(mutex);
    for (auto& slot : slots) release(lock, *slot);
    records.clear();
    geometry.held = false;
    geometry.radiiHeld = false;
    active = false;
  }

  // Reads the records of the next sample ahead of the driver into its slot and queues the work
  // on them. False at the end of the file or at a header that cannot be read (the driver meets
  // either when it comes there).
  bool readSample(RunContext& ctx, const ProcessWork& work) {
    const RunParameters& run = ctx.params;
    if (!readRecord(ctx, record)) return false;
    holdRecord(record);
    record.resize(kInputRecordLength, ' ');
    int id = 0;
    if (!readDataSetHeader(record, work.setup.scratch, id, header)) return false;
    const int sample = ++lastRead;
    Slot& slot = slotOf(sample);  // free: the driver is past the sample it held
    slot.sample = sample;
    slot.stage = SlotStage::unfit;
    slot.announced = std::max(header.dataCount, 0);
    if (slot.lines.size() < static_cast<std::size_t>(slot.announced))
      slot.lines.resize(static_cast<std::size_t>(slot.announced));
    for (int i = 0; i < slot.announced; ++i) {
      if (!readRecord(ctx, slot.lines[static_cast<std::size_t>(i)])) return false;
      records.push_back({{}, &slot, i});
    }
    slot.intensityMin = run.intensityRange[kIntensityMin];
    slot.intensityMax = run.intensityRange[kIntensityMax];
    slot.method = method;
    slot.minPointsI0 = run.minPointsI0;
    slot.outputLevel = run.outputLevel;
    const int classes = std::max(std::min(run.magClassCount, kClassSlots - 1), 0);
    slot.classBounds.assign(run.magClassIntensity.begin(), run.magClassIntensity.begin() + classes + 1);
    slot.locate = fitting;
    slot.minPoints = run.attMagMinData;
    if (fitting) {
      slot.in = attenuationFitInput(ctx, method, noPoints);
      slot.start = attenuationFitStart(work.event, run.attenuationDepthCopy);
    }
    {
      std::lock_guard lock(mutex);
      slot.stage = SlotStage::waiting;
      queue.push_back(&slot);
    }
    ++unannounced;
    return true;
  }

  // A record of the sample file into `line`.
  bool readRecord(RunContext& ctx, std::string& line) { return ctx.units.readLine(unit, line); }

  // A header record held for the driver in a text of its own.
  void holdRecord(const std::string& line) {
    HeldRecord held;
    if (!spare.empty()) {
      held.text = std::move(spare.back());
      spare.pop_back();
    }
    held.text.assign(line);
    records.push_back(std::move(held));
  }

  // The first `count` held records read past; their texts are kept for the records to come.
  void dropRecords(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (records.front().slot == nullptr) spare.push_back(std::move(records.front().text));
      records.pop_front();
    }
  }

  // Reads ahead up to sample `last`.
  void readAhead(RunContext& ctx, const ProcessWork& work, int last) {
    while (active && !ended && lastRead < last) {
      if (!readSample(ctx, work)) ended = true;
    }
    // The threads are woken for a batch of samples, not one at a time: a wake costs the driver
    // more than reading a sample, and the samples are wanted only a window later.
    if (unannounced > 0 && (unannounced >= threadCount || ended || lastRead - sampleTaken <= threadCount)) {
      unannounced = 0;
      workWanted.notify_all();
    }
  }

  // The driver has come to sample `sample`: the slots of the samples before it are freed and the
  // samples after it read ahead.
  void advance(RunContext& ctx, const ProcessWork& work, int sample) {
    sampleTaken = sample;
    {
      std::unique_lock lock(mutex);
      for (auto& slot : slots) {
        if (slot->sample != 0 && slot->sample < sample) release(lock, *slot);
      }
    }
    // Keep the threads busy while the driver waits and works on.
    readAhead(ctx, work, sample + static_cast<int>(slots.size()) - 1);
  }

  int cpuCount = 0;  // the CPUs of the process's affinity mask
  int threadCount = 0;
  std::vector<std::unique_ptr<FitWork>> works;
  std::vector<std::thread> threads;
  std::vector<std::unique_ptr<Slot>> slots;
  std::mutex mutex;
  std::condition_variable workWanted;
  std::condition_variable stageReached;
  std::deque<Slot*> queue;  // samples waiting for a thread, in sample order
  bool quit = false;

  // Reading ahead (the driver's thread only).
  bool active = false;
  bool ended = false;  // the read-ahead met the end of the file or a record it cannot read
  int unit = 0;        // the sample file
  int method = 0;
  bool fitting = false;                     // the samples are located by the attenuation function
  const ScratchFormats* formats = nullptr;  // the record formats of the sample file
  int lastRead = 0;                         // the last sample read ahead
  int sampleTaken = 0;                      // the sample the driver has come to
  int unannounced = 0;                      // samples queued since the threads were last woken
  long long taken = 0;
  std::deque<HeldRecord> records;  // records read ahead that the driver has not read yet
  std::vector<std::string> spare;  // texts of header records read past, for the next ones
  std::string record;
  EventHeader header;
  DataPoints noPoints;
  TakenGeometry geometry;
};

SampleFits::SampleFits() : state_(std::make_unique<State>()) {}

SampleFits::~SampleFits() = default;

void SampleFits::startPass(RunContext& ctx, const ProcessWork& work) {
  State& s = *state_;
  s.stop();
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  if (!run.bootstrapActive || !pass.samplesRunning || pass.finalPass || !s.ready(ctx.units)) return;
  s.fitting = pass.methodIndex > 0 && run.attenuationLocation && !work.event.methodZeroMissing;
  for (auto& fitWork : s.works) fitWork->location = ctx.location;  // no fit is under way
  s.active = true;
  s.ended = false;
  s.unit = pass.sampleUnit;
  s.method = pass.methodIndex;
  s.formats = &work.setup.scratch;
  s.lastRead = 0;
  s.sampleTaken = 0;
  s.unannounced = 0;
  s.readAhead(ctx, work, static_cast<int>(s.slots.size()));
}

void SampleFits::stop() { state_->stop(); }

bool SampleFits::nextRecord(int unit, std::string& line) {
  State& s = *state_;
  if (!s.active || unit != s.unit) return false;
  if (!s.records.empty()) {
    HeldRecord& held = s.records.front();
    if (held.slot != nullptr) {
      line.assign(held.slot->lines[static_cast<std::size_t>(held.line)]);
    } else {
      line.swap(held.text);
    }
    s.dropRecords(1);
    return true;
  }
  // The driver reads on in the file itself: what is held ahead is behind it.
  if (!s.ended) s.stop();
  return false;
}

bool SampleFits::takePoints(RunContext& ctx, ProcessWork& work, int announced) {
  State& s = *state_;
  s.geometry.held = false;
  s.geometry.radiiHeld = false;
  const int sample = work.pass.sampleNumber;
  if (!s.active || work.pass.readUnit != s.unit || sample < 1 || sample > s.lastRead) return false;
  s.advance(ctx, work, sample);
  std::unique_lock lock(s.mutex);
  Slot& slot = s.slotOf(sample);
  if (slot.sample != sample || slot.stage == SlotStage::unfit) return false;
  if (slot.stage == SlotStage::waiting) {
    // No thread has begun it: the driver reads and locates the sample itself.
    std::erase(s.queue, &slot);
    slot.stage = SlotStage::unfit;
    return false;
  }
  s.stageReached.wait(lock,
                      [&slot] { return slot.stage == SlotStage::fitting || slot.stage == SlotStage::done; });
  lock.unlock();
  // The points are the driver's when they were converted from the very records it reads next.
  const auto count = static_cast<std::size_t>(announced);
  if (!slot.converted || announced < 1 || announced != slot.announced || s.records.size() < count)
    return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (s.records[i].slot != &slot || s.records[i].line != static_cast<int>(i)) return false;
  }
  DataPoints& points = work.dataSet.points;
  std::ranges::copy(slot.latitude, points.latitude.begin());
  std::ranges::copy(slot.longitude, points.longitude.begin());
  std::ranges::copy(slot.intensity, points.intensity.begin());
  for (std::size_t i = 0; i < slot.names.size(); ++i) points.locality[i].assign(slot.names[i]);
  points.count = slot.kept;
  work.inputRecord.assign(slot.lines[count - 1]);
  work.inputRecord.resize(kInputRecordLength, ' ');
  work.inputRecordLine = 0;
  s.dropRecords(count);
  // Method 0 has the geometry with the points; methods 1 to 6 with the fit.
  if (slot.method == 0 && slot.located) s.hold(slot, slot.latitude, slot.longitude);
  return true;
}

bool SampleFits::take(RunContext& ctx, const ProcessWork& work, int sample, const EpcseaInput& in,
                      EpcseaResult& out, int unit) {
  State& s = *state_;
  s.geometry.held = false;
  s.geometry.radiiHeld = false;
  if (!s.active || sample < 1 || sample > s.lastRead) return false;
  s.advance(ctx, work, sample);
  std::unique_lock lock(s.mutex);
  Slot& slot = s.slotOf(sample);
  if (slot.sample != sample || slot.stage == SlotStage::unfit || slot.stage == SlotStage::waiting) {
    if (slot.sample == sample) s.release(lock, slot);  // no thread has begun it: the driver fits it
    return false;
  }
  s.stageReached.wait(lock, [&slot] { return slot.stage == SlotStage::done; });
  const bool same = slot.fitted && sameFit(slot.in, slot.start, in, out);
  const std::exception_ptr failure = slot.failure;
  std::vector<std::string> report;
  if (same) {
    out = slot.result;
    report.swap(slot.report);
    if (slot.located) s.hold(slot, slot.in.latitude, slot.in.longitude);
  }
  s.release(lock, slot);
  lock.unlock();
  if (!same) return false;
  if (failure) std::rethrow_exception(failure);
  for (const std::string& line : report) ctx.units.writeLine(unit, line);
  ++s.taken;
  return true;
}

bool SampleFits::takeGeometry(double latitude, double longitude, const DataPoints& points,
                              PointGeometry& geometry) {
  TakenGeometry& g = state_->geometry;
  g.radiiHeld = false;
  if (!g.held) return false;
  g.held = false;
  const auto n = static_cast<std::size_t>(points.count);
  if (!sameBits(latitude, g.latitude) || !sameBits(longitude, g.longitude) || n != g.pointLatitude.size() ||
      !sameBits(std::span(points.latitude).first(n), g.pointLatitude) ||
      !sameBits(std::span(points.longitude).first(n), g.pointLongitude))
    return false;
  std::ranges::copy(g.distance, geometry.distance.begin());
  std::ranges::copy(g.azimuth, geometry.azimuth.begin());
  geometry.range = g.range;
  std::ranges::copy(g.cubeRootDistance, geometry.cubeRootDistance.begin());
  std::ranges::copy(g.sinDoubled, geometry.sinDoubled.begin());
  std::ranges::copy(g.cosDoubled, geometry.cosDoubled.begin());
  geometry.withAzimuthTerms = true;
  g.radiiHeld = true;
  return true;
}

bool SampleFits::takeClassRadii(std::span<const double> bounds, std::span<const double> intensity,
                                std::span<double> radius) {
  TakenGeometry& g = state_->geometry;
  if (!g.radiiHeld) return false;
  g.radiiHeld = false;
  if (!sameBits(bounds, g.classBounds) || !sameBits(intensity, g.pointIntensity) ||
      radius.size() != g.classRadius.size())
    return false;
  std::ranges::copy(g.classRadius, radius.begin());
  return true;
}

long long SampleFits::fitsTaken() const { return state_->taken; }

}  // namespace quelt
