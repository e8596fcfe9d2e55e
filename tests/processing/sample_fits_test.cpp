// The bootstrap samples of a later method read and located by the driver's own stages (readDataSet,
// locateDataSet) with their fits run ahead on every CPU, against the same on one CPU, where the
// driver fits each sample itself: the same location cells and the same report lines, in the same
// place, with OUTPUT 4 (matrices and data points in every report).
#include "processing/sample_fits.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "processing/data_set_reading.h"
#include "processing/location_stage.h"
#include "processing/result_stages.h"
#include "processing/scratch_records.h"
#include "run/run_context.h"
#include "support/chain_stage.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

constexpr int kSamples = 75;

// The calling thread's affinity narrowed to its first CPU while the object lives.
class OneCpu {
 public:
  OneCpu() {
    CPU_ZERO(&start_);
    ::sched_getaffinity(0, sizeof start_, &start_);
    int first = 0;
    while (first < CPU_SETSIZE - 1 && !CPU_ISSET(first, &start_)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ::sched_setaffinity(0, sizeof one, &one);
  }
  ~OneCpu() { ::sched_setaffinity(0, sizeof start_, &start_); }

 private:
  cpu_set_t start_;
};

int cpuCount() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  return ::sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
}

struct SamplesRun {
  std::vector<std::string> cells;   // per sample, the location cells in hexadecimal floating point
  std::vector<std::string> report;  // the narrative of the samples
  long long fitsTaken = 0;
};

// What runSamples does with each sample after its location.
using AfterLocation = std::function<void(const RunContext&, ProcessWork&)>;

// kSamples samples of 40 points drawn from a synthetic earthquake, written to the sample file of
// the later methods, then read and located as the samples of method m; `afterStart` runs once the
// fits have begun.
SamplesRun runSamples(int method, const std::function<void(ProcessWork&)>& afterStart = {},
                      const AfterLocation& afterLocation = {}) {
  test::ChainStage s;
  RunContext& ctx = s.ctx();
  RunParameters& run = s.run();
  ProcessWork& work = s.work();
  testing::SyntheticOptions options;
  options.count = 40;
  options.seed = 11;
  const testing::SyntheticQuake q = testing::makeSyntheticQuake({}, options);
  s.finalPass(method, {}, 43.0, 13.0, 9.0);
  work.event.methodZeroMissing = false;
  work.event.methodZeroLatitude = 43.02;
  work.event.methodZeroLongitude = 12.97;
  work.event.methodZeroIntensity = 9.0;
  work.event.methodZeroMaxIntensity = 9.0;
  run.attenuationLocation = true;
  run.outputLevel = 4;
  run.bootstrapSamples = kSamples;

  EventHeader header = work.event.header;
  header.magnitudeError = 0.0;
  header.magnitude2Error = 0.0;
  EXPECT_EQ(ctx.units.openScratch(kLaterSampleUnit), 0);
  testing::SeededRandom random(3);
  const int n = options.count;
  for (int k = 1; k <= kSamples; ++k) {
    header.locality = "B." + std::to_string(10000 + k) + "_Somewhere";
    header.locality.resize(40, ' ');
    writeDataSetHeader(ctx.units, kLaterSampleUnit, work.setup.scratch, work.event.eventId, header, n);
    for (int i = 0; i < n; ++i) {
      const auto j = static_cast<std::size_t>(random.uniform() * n);
      writeDataPoint(ctx.units, kLaterSampleUnit, work.setup.scratch, q.latitude[j], q.longitude[j],
                     q.intensity[j], q.names[j]);
    }
  }
  ctx.units.rewind(kLaterSampleUnit);

  s.makeSample(0);
  work.pass.sampleUnit = kLaterSampleUnit;
  setUpPass(ctx, work);
  SampleFits fits;  // ends before the stage's work, whose scratch formats its threads read
  work.sampleFits = &fits;
  fits.startPass(ctx, work);
  if (afterStart) afterStart(work);
  SamplesRun result;
  while (true) {
    const DataSetRead read = readDataSet(ctx, work);
    if (read == DataSetRead::endOfSamples) break;
    EXPECT_EQ(read, DataSetRead::ready);
    if (read != DataSetRead::ready) break;
    locateDataSet(ctx, work);
    if (afterLocation) afterLocation(ctx, work);
    const LocationCells& loc = work.dataSet.location;
    std::ostringstream cells;
    cells << std::hexfloat << work.pass.sampleNumber << ' ' << loc.status << ' ' << loc.latitude << ' '
          << loc.longitude << ' ' << loc.depth << ' ' << loc.intensity << ' ' << loc.latErrorKm << ' '
          << loc.ellipseMajor << ' ' << loc.attenuationA << ' ' << loc.stdDev << ' ' << loc.gap;
    result.cells.push_back(cells.str());
  }
  fits.stop();
  result.fitsTaken = fits.fitsTaken();
  result.report = s.unitLines(run.unitWords.outfull);
  return result;
}

void expectSameRuns(const SamplesRun& all, const SamplesRun& one) {
  ASSERT_EQ(all.cells.size(), static_cast<std::size_t>(kSamples));
  EXPECT_EQ(all.cells, one.cells);
  ASSERT_EQ(all.report.size(), one.report.size());
  for (std::size_t i = 0; i < all.report.size(); ++i)
    ASSERT_EQ(all.report[i], one.report[i]) << "line " << i + 1;
}

TEST(SampleFits, FitsRunAheadGiveWhatTheDriverFitsItself) {
  if (cpuCount() < 2) GTEST_SKIP() << "one CPU only: nothing runs ahead";
  for (const int method : {1, 4, 6}) {
    SCOPED_TRACE(method);
    std::optional<SamplesRun> one;
    {
      OneCpu narrowed;
      one = runSamples(method);
    }
    EXPECT_EQ(one->fitsTaken, 0);
    const SamplesRun all = runSamples(method);
    EXPECT_GT(all.fitsTaken, 0);  // all but those the driver came to before a thread began them
    expectSameRuns(all, *one);
    int reports = 0;
    for (const std::string& line : all.report) reports += line == " Data used to locate epi/hypocenter";
    EXPECT_EQ(reports, kSamples);
  }
}

TEST(SampleFits, AFitFromAnotherStartIsNotTaken) {
  // The start of the location moves once the first samples are fitted ahead: those fits are
  // refused and the driver fits the samples itself, from the start it has.
  if (cpuCount() < 2) GTEST_SKIP() << "one CPU only: nothing runs ahead";
  const auto moveStart = [](ProcessWork& work) { work.event.methodZeroLatitude += 0.05; };
  std::optional<SamplesRun> one;
  {
    OneCpu narrowed;
    one = runSamples(6, moveStart);
  }
  const SamplesRun all = runSamples(6, moveStart);
  expectSameRuns(all, *one);
  EXPECT_LT(all.fitsTaken, kSamples);
}

TEST(SampleFits, TheGeometryOfATakenFitServesOnlyItsOwnEpicentreAndPoints) {
  // The distances and azimuths computed with a fit are offered once, to the same epicentre and
  // points bit for bit: a moved epicentre or a moved point gets none, and what is taken is what
  // the driver would compute; so are the radii of the intensity classes that go with them, for
  // the same point intensities only.
  if (cpuCount() < 2) GTEST_SKIP() << "one CPU only: nothing runs ahead";
  int taken = 0;
  int refused = 0;
  int radiiChecked = 0;
  const AfterLocation check = [&](const RunContext& ctx, ProcessWork& work) {
    const LocationCells& loc = work.dataSet.location;
    if (work.dataSet.epicentreMissing) return;
    DataPoints points = work.dataSet.points;
    const auto n = static_cast<std::size_t>(points.count);
    PointGeometry expected;
    pointGeometry(loc.latitude, loc.longitude, std::span(points.latitude).first(n),
                  std::span(points.longitude).first(n), expected.distance, expected.azimuth, expected.range);
    PointGeometry got;
    double latitude = loc.latitude;
    double longitude = loc.longitude;
    switch (work.pass.sampleNumber % 4) {
      case 0:
        latitude = std::nextafter(latitude, 90.0);
        break;
      case 1:
        longitude = std::nextafter(longitude, 180.0);
        break;
      case 2:
        points.longitude[n - 1] = std::nextafter(points.longitude[n - 1], 180.0);
        break;
      default:
        break;
    }
    const bool same = work.pass.sampleNumber % 4 == 3;
    if (!work.sampleFits->takeGeometry(latitude, longitude, points, got)) {
      ++refused;
      return;
    }
    EXPECT_TRUE(same) << "sample " << work.pass.sampleNumber;
    ++taken;
    // The radii of the intensity classes go with the geometry, for the same bounds and intensities.
    const RunParameters& run = ctx.params;
    const auto classes = static_cast<std::size_t>(std::clamp(run.magClassCount, 0, kClassSlots - 1));
    const auto bounds = std::span(run.magClassIntensity).first(classes + 1);
    std::vector<double> intensities(points.intensity.begin(), points.intensity.begin() + points.count);
    const bool moveIntensity = work.pass.sampleNumber % 8 == 7;
    if (moveIntensity) intensities[n / 2] = std::nextafter(intensities[n / 2], 20.0);
    std::vector<double> radius(classes, -1.0);
    const bool radiiTaken = work.sampleFits->takeClassRadii(bounds, intensities, radius);
    EXPECT_EQ(radiiTaken, !moveIntensity) << "sample " << work.pass.sampleNumber;
    std::vector<double> scratch(n);
    std::vector<double> sorted(n);
    for (std::size_t k = 0; radiiTaken && k < classes; ++k) {
      EXPECT_EQ(radius[k], classRadius(bounds[k], bounds[k + 1], std::span(points.intensity).first(n),
                                       std::span(expected.distance).first(n), scratch, sorted))
          << "class " << k;
    }
    radiiChecked += radiiTaken && classes > 0;
    EXPECT_TRUE(std::equal(got.distance.begin(), got.distance.begin() + n, expected.distance.begin()));
    EXPECT_TRUE(std::equal(got.azimuth.begin(), got.azimuth.begin() + n, expected.azimuth.begin()));
    EXPECT_EQ(got.range.azimuthMinimum, expected.range.azimuthMinimum);
    EXPECT_EQ(got.range.azimuthMaximum, expected.range.azimuthMaximum);
    // Offered once.
    EXPECT_FALSE(work.sampleFits->takeGeometry(loc.latitude, loc.longitude, work.dataSet.points, got));
  };
  runSamples(4, {}, check);
  EXPECT_GT(taken, 0);
  EXPECT_GT(radiiChecked, 0);
  EXPECT_GE(refused, kSamples / 2);
}

}  // namespace
}  // namespace quelt
