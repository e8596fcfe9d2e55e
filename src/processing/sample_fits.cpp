#include "processing/sample_fits.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "run/run_context.h"
#include "methods/epcsea.h"
#include "platform/file_units.h"
#include "platform/usable_cpus.h"
#include "processing/data_set_reading.h"
#include "processing/event_state.h"
#include "processing/location_stage.h"
#include "processing/scratch_records.h"

namespace quelt {

namespace {

constexpr int kReportUnit = 1;        // the report sink of a worker's own file units
constexpr int kSamplesPerThread = 4;  // samples held ahead per worker thread

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(std::span<const double> a, std::span<const double> b) {
  return std::ranges::equal(a, b, [](double x, double y) { return sameBits(x, y); });
}

// Whether two locations would compute the same: the same input and the same start.
bool sameFit(const EpcseaInput& a, const EpcseaResult& aStart, const EpcseaInput& b,
             const EpcseaResult& bStart) {
  return a.method == b.method && a.count == b.count && sameBits(a.latitude, b.latitude) &&
         sameBits(a.longitude, b.longitude) && sameBits(a.intensity, b.intensity) &&
         std::ranges::equal(a.names, b.names) && a.outputLevel == b.outputLevel && a.minData == b.minData &&
         sameBits(a.mIeCoefA, b.mIeCoefA) && sameBits(a.mIeCoefB, b.mIeCoefB) &&
         a.weightIntervals == b.weightIntervals && a.likelihood == b.likelihood &&
         a.selectionLaw == b.selectionLaw && sameBits(a.bilinear, b.bilinear) &&
         sameBits(a.latHalfRange, b.latHalfRange) && sameBits(a.lonHalfRange, b.lonHalfRange) &&
         sameBits(a.maxDepth, b.maxDepth) && sameBits(aStart.latitude, bStart.latitude) &&
         sameBits(aStart.longitude, bStart.longitude) && sameBits(aStart.intensity, bStart.intensity) &&
         sameBits(aStart.depth, bStart.depth);
}

// What a worker thread fits with: nothing of it is shared.
struct FitWork {
  explicit FitWork(const std::filesystem::path& folder) : units(folder) { units.openCapture(kReportUnit); }
  LocationData location;
  EpcseaWork epcsea;
  FileUnits units;  // the report sink
};

enum class SlotStage {
  free,     // holds no sample
  unfit,    // a sample read ahead that is not to be fitted ahead
  waiting,  // its fit waits for a thread
  running,  // a thread fits it
  done,     // fitted
};

// A sample read ahead: its selected points, the input and start of its location, and the result.
struct Slot {
  int sample = 0;
  SlotStage stage = SlotStage::free;
  std::vector<double> latitude;
  std::vector<double> longitude;
  std::vector<double> intensity;
  std::vector<std::string> names;
  EpcseaInput in;
  EpcseaResult start;
  EpcseaResult result;
  std::vector<std::string> report;
  std::exception_ptr failure;
};

}  // namespace

struct SampleFits::State {
  ~State() {
    {
      std::lock_guard lock(mutex);
      quit = true;
    }
    fitWanted.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  // Threads and slots, made at the first pass that reads ahead. False with a single CPU.
  bool ready(const FileUnits& units) {
    if (threadCount == 0) threadCount = usableCpuCount();
    if (threadCount < 2) return false;
    if (!threads.empty()) return true;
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
      fitWanted.wait(lock, [this] { return quit || !queue.empty(); });
      if (quit) return;
      Slot& slot = *queue.front();
      queue.pop_front();
      slot.stage = SlotStage::running;
      lock.unlock();
      slot.result = slot.start;
      try {
        EPCSEA(work.location, work.epcsea, slot.in, slot.result, work.units, kReportUnit);
      } catch (...) {
        slot.failure = std::current_exception();
      }
      slot.report = work.units.takeRecords(kReportUnit);
      lock.lock();
      slot.stage = SlotStage::done;
      fitDone.notify_all();
    }
  }

  Slot& slotOf(int sample) { return *slots[static_cast<std::size_t>(sample - 1) % slots.size()]; }

  // Frees a slot; one that a thread is fitting is freed once the fit is over.
  void release(std::unique_lock<std::mutex>& lock, Slot& slot) {
    if (slot.stage == SlotStage::waiting) std::erase(queue, &slot);
    fitDone.wait(lock, [&slot] { return slot.stage != SlotStage::running; });
    slot.stage = SlotStage::free;
    slot.sample = 0;
    slot.failure = nullptr;
  }

  void stop() {
    std::unique_lock lock(mutex);
    for (auto& slot : slots) release(lock, *slot);
    records.clear();
    active = false;
  }

  // Reads the next sample ahead of the driver into its slot, and queues its fit when the driver
  // will locate it by the attenuation function. False at the end of the file or at a record that
  // cannot be read (the driver meets either when it comes there).
  bool readSample(RunContext& ctx, const ProcessWork& work) {
    const RunParameters& run = ctx.params;
    if (!readRecord(ctx)) return false;
    int id = 0;
    if (!readDataSetHeader(record, work.setup.scratch, id, header)) return false;
    const int sample = ++lastRead;
    Slot& slot = slotOf(sample);  // free: the driver is past the sample it held
    slot.sample = sample;
    slot.stage = SlotStage::unfit;
    int kept = 0;
    for (int i = 0; i < header.dataCount; ++i) {
      if (!readRecord(ctx) || kept >= kMaxDataPoints ||
          !readDataPoint(record, work.setup.scratch, points, kept))
        return false;
      const auto k = static_cast<std::size_t>(kept);
      if (selectedDataPoint(run, points.latitude[k], points.longitude[k], points.intensity[k])) ++kept;
    }
    points.count = kept;
    // As the location stage: data points selected, enough for the attenuation location.
    if (kept == 0 || !(run.attenuationLocation && kept >= run.attMagMinData)) return true;
    const auto n = static_cast<std::size_t>(kept);
    slot.latitude.assign(points.latitude.begin(), points.latitude.begin() + kept);
    slot.longitude.assign(points.longitude.begin(), points.longitude.begin() + kept);
    slot.intensity.assign(points.intensity.begin(), points.intensity.begin() + kept);
    slot.names.resize(n);
    std::copy_n(points.locality.begin(), n, slot.names.begin());
    slot.in = attenuationFitInput(ctx, method, points);
    slot.in.latitude = slot.latitude;
    slot.in.longitude = slot.longitude;
    slot.in.intensity = slot.intensity;
    slot.in.names = slot.names;
    slot.start = attenuationFitStart(work.event, run.attenuationDepthCopy);
    {
      std::lock_guard lock(mutex);
      slot.stage = SlotStage::waiting;
      queue.push_back(&slot);
    }
    fitWanted.notify_one();
    return true;
  }

  // A record of the sample file, held for the driver and kept, padded as the driver pads it, in
  // `record`.
  bool readRecord(RunContext& ctx) {
    if (!ctx.units.readLine(unit, record)) return false;
    records.push_back(record);
    record.resize(kInputRecordLength, ' ');
    return true;
  }

  // Reads ahead up to sample `last`.
  void readAhead(RunContext& ctx, const ProcessWork& work, int last) {
    while (active && !ended && lastRead < last) {
      if (!readSample(ctx, work)) ended = true;
    }
  }

  int threadCount = 0;
  std::vector<std::unique_ptr<FitWork>> works;
  std::vector<std::thread> threads;
  std::vector<std::unique_ptr<Slot>> slots;
  std::mutex mutex;
  std::condition_variable fitWanted;
  std::condition_variable fitDone;
  std::deque<Slot*> queue;  // fits waiting for a thread, in sample order
  bool quit = false;

  // Reading ahead (the driver's thread only).
  bool active = false;
  bool ended = false;  // the read-ahead met the end of the file or a record it cannot read
  int unit = 0;        // the sample file
  int method = 0;
  int lastRead = 0;  // the last sample read ahead
  long long taken = 0;
  std::deque<std::string> records;  // records read ahead that the driver has not read yet
  std::string record;
  EventHeader header;
  DataPoints points;  // the sample being read ahead
};

SampleFits::SampleFits() : state_(std::make_unique<State>()) {}

SampleFits::~SampleFits() = default;

void SampleFits::startPass(RunContext& ctx, const ProcessWork& work) {
  State& s = *state_;
  s.stop();
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  if (pass.methodIndex < 1 || !run.bootstrapActive || !pass.samplesRunning || pass.finalPass ||
      !run.attenuationLocation || work.event.methodZeroMissing || !s.ready(ctx.units)) {
    return;
  }
  for (auto& fitWork : s.works) fitWork->location = ctx.location;  // no fit is under way
  s.active = true;
  s.ended = false;
  s.unit = pass.sampleUnit;
  s.method = pass.methodIndex;
  s.lastRead = 0;
  s.readAhead(ctx, work, static_cast<int>(s.slots.size()));
}

void SampleFits::stop() { state_->stop(); }

bool SampleFits::nextRecord(int unit, std::string& line) {
  State& s = *state_;
  if (!s.active || unit != s.unit) return false;
  if (!s.records.empty()) {
    line = std::move(s.records.front());
    s.records.pop_front();
    return true;
  }
  // The driver reads on in the file itself: what is held ahead is behind it.
  if (!s.ended) s.stop();
  return false;
}

bool SampleFits::take(RunContext& ctx, const ProcessWork& work, int sample, const EpcseaInput& in,
                      EpcseaResult& out, int unit) {
  State& s = *state_;
  if (!s.active || sample < 1 || sample > s.lastRead) return false;
  std::unique_lock lock(s.mutex);
  for (auto& slot : s.slots) {
    if (slot->sample != 0 && slot->sample < sample) s.release(lock, *slot);
  }
  lock.unlock();
  // Keep the threads busy while the driver waits and works on.
  s.readAhead(ctx, work, sample + static_cast<int>(s.slots.size()) - 1);
  lock.lock();
  Slot& slot = s.slotOf(sample);
  if (slot.sample != sample || slot.stage == SlotStage::unfit || slot.stage == SlotStage::waiting) {
    if (slot.sample == sample) s.release(lock, slot);  // no thread has begun it: the driver fits it
    return false;
  }
  s.fitDone.wait(lock, [&slot] { return slot.stage == SlotStage::done; });
  const bool same = sameFit(slot.in, slot.start, in, out);
  const std::exception_ptr failure = slot.failure;
  std::vector<std::string> report;
  if (same) {
    out = slot.result;
    report.swap(slot.report);
  }
  s.release(lock, slot);
  lock.unlock();
  if (!same) return false;
  if (failure) std::rethrow_exception(failure);
  for (const std::string& line : report) ctx.units.writeLine(unit, line);
  ++s.taken;
  return true;
}

long long SampleFits::fitsTaken() const { return state_->taken; }

}  // namespace quelt
