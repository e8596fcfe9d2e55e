#pragma once
// The bootstrap samples of a method pass, read, converted and located ahead of the driver on every
// CPU the process may use.
//
// The driver keeps its order: it reads each sample from the sample scratch file, locates it, runs
// the result chain and writes every row, record and counter line in sample order. At the start of
// the samples of a pass the records of the next samples are read ahead of the driver (which then
// reads them from here, in the order of the file), and worker threads convert their data-point
// records, select the points as the driver selects them, locate the samples of methods 1 to 6 by
// the attenuation function (EPCSEA) and compute the distances and azimuths of the points from the
// epicentre found (from the barycentre for method 0), each thread with its own LocationData,
// EpcseaWork and report sink; at most a few samples per thread are held at a time. The driver takes
// the points of a sample when they were converted from the very records it reads next; the fit, and
// the report lines it wrote (which go to the narrative file there as if the fit had run at that
// moment), only when it had exactly the input of the driver's own call; and the geometry only for
// the same epicentre and points. Otherwise, or when no thread has begun the sample yet, the driver
// does the work itself. What a thread computes reads nothing but the sample and the run's settings,
// so the output is the same whatever the number of threads.
//
// The threads are one fewer than the CPUs in the process's affinity mask when the first pass with
// samples begins, the driver keeping a CPU of its own; with one CPU nothing runs ahead and the
// driver does every sample itself.
//
// PROCESS owns the one of the run; the stages reach it through ProcessWork::sampleFits.

#include <memory>
#include <span>
#include <string>

namespace quelt {

struct RunContext;
struct ProcessWork;
struct EpcseaInput;
struct EpcseaResult;
struct DataPoints;
struct PointGeometry;

class SampleFits {
 public:
  SampleFits();
  ~SampleFits();  // waits for the fits under way
  SampleFits(const SampleFits&) = delete;
  SampleFits& operator=(const SampleFits&) = delete;

  // At the start of every method pass, after the resampling and the rewind of the sample file:
  // drops what an earlier pass left and, for the samples of the pass, begins reading and working
  // ahead.
  void startPass(RunContext& ctx, const ProcessWork& work);
  // When the samples of a pass are over: stops reading and working ahead.
  void stop();

  // The next record of `unit` that was read ahead of the driver; false when none is held, and the
  // driver reads the unit itself.
  bool nextRecord(int unit, std::string& line);

  // The data points of the current bootstrap sample (work.pass.sampleNumber), whose header the
  // driver has read and which announces `announced` points, when a thread converted them from the
  // records the driver would read next: they go to work.dataSet.points as readDataSet selects
  // them, its records are read past (the last in work.inputRecord), and true is returned.
  // Otherwise false, and the driver reads the records itself.
  bool takePoints(RunContext& ctx, ProcessWork& work, int announced);

  // The location of bootstrap sample `sample` with input `in` from the start `out`, when it was
  // fitted ahead from the same: `out` receives the result, its report lines go to `unit` of
  // ctx.units, and true is returned. Otherwise false, and the caller locates the sample itself.
  bool take(RunContext& ctx, const ProcessWork& work, int sample, const EpcseaInput& in, EpcseaResult& out,
            int unit);

  // The distances and azimuths of the points from the epicentre of the fit taken last, when they
  // were computed from that epicentre (latitude, longitude) and the same points: they go to
  // `geometry` and true is returned. Otherwise false, and the caller computes them.
  bool takeGeometry(double latitude, double longitude, const DataPoints& points, PointGeometry& geometry);

  // The radii of the intensity classes [bounds[k], bounds[k+1]) (classRadius) of the sample whose
  // geometry was taken last, when they were computed from the same bounds and point intensities:
  // they go to `radius` and true is returned. Otherwise false, and the caller computes them.
  bool takeClassRadii(std::span<const double> bounds, std::span<const double> intensity,
                      std::span<double> radius);

  // The fits taken from the threads so far.
  long long fitsTaken() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quelt
