// The drawing of the bootstrap samples (library): the populations of the method-0 pass and of the
// first pass above 0, the sample headers, the draw over the pass's own population and the seed.
#include "processing/bootstrap_resampling.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "control/init_defaults.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/event_state.h"
#include "processing/scratch_records.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

// One sample as read back from the scratch file.
struct DrawnSample {
  int id = 0;
  EventHeader header;
  std::vector<double> intensity;
  std::vector<std::string> names;
};

struct ResamplingFixture {
  explicit ResamplingFixture(std::uint32_t seed = 11, std::string_view console = "") : f(console) {
    setMainProgramDefaults(f.run(), f.folders());
    setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
    f.ctx().random = UniformRandom(seed);
    EXPECT_EQ(f.ctx().units.open(kOutfullUnit, "outfull.dat"), 0);
    f.run().unitWords.outfull = kOutfullUnit;
    f.run().bootstrapEnabled = true;
    f.run().bootstrapActive = true;
    work.pass.finalPass = false;
    work.event.eventId = 3;
    work.event.header.locality = "Valle del Tronto e dei Monti della Laga";
    work.event.header.locality.resize(40, ' ');
  }
  // Points of the earthquake: intensity and name, around 43 N 13 E.
  void points(const std::vector<std::pair<double, std::string>>& list) {
    DataPoints& p = work.event.points;
    p.count = static_cast<int>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      p.latitude[i] = 43.0 + 0.01 * static_cast<double>(i);
      p.longitude[i] = 13.0 + 0.01 * static_cast<double>(i);
      p.intensity[i] = list[i].first;
      p.locality[i] = list[i].second;
      p.locality[i].resize(20, ' ');
    }
    work.event.eventDataCount = p.count;
  }
  // Draws the samples of pass m on a fresh scratch unit and reads them back.
  std::vector<DrawnSample> draw(int m, int samples) {
    work.pass.methodIndex = m;
    work.pass.sampleUnit = m == 0 ? kSampleUnit : kLaterSampleUnit;
    f.run().bootstrapSamples = samples;
    FileUnits& units = f.ctx().units;
    units.close(work.pass.sampleUnit);
    EXPECT_EQ(units.openScratch(work.pass.sampleUnit), 0);
    drawBootstrapSamples(f.ctx(), work);
    units.rewind(work.pass.sampleUnit);
    std::vector<DrawnSample> out;
    std::string line;
    while (units.readLine(work.pass.sampleUnit, line)) {
      DrawnSample s;
      EXPECT_TRUE(readDataSetHeader(line, work.setup.scratch, s.id, s.header)) << line;
      DataPoints points;
      for (int k = 0; k < s.header.dataCount; ++k) {
        EXPECT_TRUE(units.readLine(work.pass.sampleUnit, line));
        EXPECT_TRUE(readDataPoint(line, work.setup.scratch, points, 0)) << line;
        s.intensity.push_back(points.intensity[0]);
        s.names.push_back(points.locality[0]);
      }
      out.push_back(s);
    }
    return out;
  }
  test::RunFixture f;
  std::unique_ptr<ProcessWork> owner = std::make_unique<ProcessWork>();
  ProcessWork& work = *owner;
};

std::set<double> drawnIntensities(const std::vector<DrawnSample>& samples) {
  std::set<double> drawn;
  for (const DrawnSample& s : samples) drawn.insert(s.intensity.begin(), s.intensity.end());
  return drawn;
}

TEST(BootstrapResampling, SampleHeadersCarryTheirTagAndSize) {
  ResamplingFixture fx;
  fx.work.event.header.magnitude = 6.1;
  fx.work.event.header.magnitudeError = 999.0;
  fx.work.event.header.magnitude2Error = 999.5;
  fx.points({{8.0, "A"}, {7.0, "B"}, {6.0, "C"}});
  const std::vector<DrawnSample> samples = fx.draw(0, 7);
  ASSERT_EQ(samples.size(), 7U);
  const DrawnSample& seventh = samples[6];
  EXPECT_EQ(seventh.id, 3);
  EXPECT_EQ(seventh.header.locality, "B.00007_Valle del Tronto e dei Monti del");
  EXPECT_EQ(seventh.header.localityTail, "la Laga");  // characters 33-39 of the locality
  EXPECT_EQ(seventh.header.dataCount, 3);
  EXPECT_EQ(seventh.header.magnitudeError, 0.0);  // missing errors written as 0.00
  EXPECT_EQ(seventh.header.magnitude2Error, 0.0);
  EXPECT_DOUBLE_EQ(seventh.header.magnitude, 6.1);
  EXPECT_TRUE(fx.work.pass.samplesRunning);
  EXPECT_FALSE(fx.work.pass.saved.finalPass);
  EXPECT_TRUE(fx.work.pass.saved.bootstrapActive);
  EXPECT_TRUE(fx.work.pass.saved.samplesRunning);

  // A short locality: the tag is padded to 40 characters.
  ResamplingFixture shortName;
  shortName.work.event.header.locality = "ABCD" + std::string(36, ' ');
  shortName.points({{8.0, "A"}});
  EXPECT_EQ(shortName.draw(0, 7)[6].header.locality, "B.00007_ABCD" + std::string(28, ' '));
}

// With the BTSTRP parameter 0 every earthquake takes its own largest intensity as the parameter:
// every point of 1.0 or more can be drawn, in the first earthquake and in a later one alike, and
// the run configuration keeps its 0.
TEST(BootstrapResampling, ParameterZeroIsResolvedPerEarthquake) {
  ResamplingFixture fx;
  RunParameters& run = fx.f.run();
  run.bootstrapParameter = 0.0;
  fx.points({{6.0, "A"}, {0.5, "low"}, {1.0, "one"}, {12.5, "high"}, {4.0, "B"}});
  fx.work.event.points.latitude[4] = 0.0;  // no coordinates: never drawn
  EXPECT_EQ(drawnIntensities(fx.draw(0, 200)), (std::set<double>{1.0, 6.0}));
  EXPECT_EQ(run.bootstrapParameter, 0.0);

  fx.points({{10.0, "A"}, {2.0, "B"}, {1.0, "C"}, {9.0, "D"}});
  EXPECT_EQ(drawnIntensities(fx.draw(0, 200)), (std::set<double>{1.0, 2.0, 9.0, 10.0}));

  // A parameter set by the card: Imax - parameter is the floor (at least 1.0).
  run.bootstrapParameter = 2.0;
  EXPECT_EQ(drawnIntensities(fx.draw(0, 200)), (std::set<double>{9.0, 10.0}));
}

// The first pass above 0 draws over its own population, as many points as it holds; with an empty
// population it falls back to the method-0 population and its size.
TEST(BootstrapResampling, LaterPassDrawsOverItsOwnPopulation) {
  ResamplingFixture fx;
  fx.f.folders().lawLetter = "E";
  fx.work.event.methodZeroLatitude = 43.0;
  fx.work.event.methodZeroLongitude = 13.0;
  fx.work.event.methodZeroIntensity = 8.0;
  // Method 0 may draw all six; methods 1 to 6 only the half degrees above 2.0.
  fx.points({{8.0, "A"}, {7.5, "B"}, {7.0, "C"}, {2.0, "D"}, {5.3, "E"}, {6.0, "F"}});
  const std::vector<DrawnSample> zero = fx.draw(0, 100);
  EXPECT_EQ(zero.front().header.dataCount, 6);
  EXPECT_EQ(drawnIntensities(zero), (std::set<double>{2.0, 5.3, 6.0, 7.0, 7.5, 8.0}));

  const std::vector<DrawnSample> later = fx.draw(1, 100);
  ASSERT_EQ(later.size(), 100U);
  EXPECT_EQ(later.front().header.dataCount, 4);
  EXPECT_EQ(drawnIntensities(later), (std::set<double>{6.0, 7.0, 7.5, 8.0}));

  // No point for methods 1 to 6 (no method-0 epicentre): their samples hold P0 points of method 0.
  fx.work.event.methodZeroLatitude = 999.0;
  const std::vector<DrawnSample> fallback = fx.draw(1, 100);
  EXPECT_EQ(fallback.front().header.dataCount, 6);
  EXPECT_EQ(drawnIntensities(fallback), drawnIntensities(zero));
}

// Every point of the population is equally likely: over many samples each is drawn about as often
// as the others (a draw over a larger population than the pass's own would skew this).
TEST(BootstrapResampling, DrawsAreUniformOverThePopulation) {
  ResamplingFixture fx;
  fx.f.folders().lawLetter = "E";
  fx.work.event.methodZeroLatitude = 43.0;
  fx.work.event.methodZeroLongitude = 13.0;
  std::vector<std::pair<double, std::string>> list;
  for (int i = 0; i < 20; ++i) list.push_back({i < 10 ? 6.0 : 1.0, "P" + std::to_string(i)});
  fx.points(list);
  fx.draw(0, 10);                                           // method 0: 20 points
  const std::vector<DrawnSample> later = fx.draw(1, 2000);  // methods 1 to 6: the 10 points of 6.0
  std::map<std::string, int> drawn;
  for (const DrawnSample& s : later) {
    ASSERT_EQ(s.names.size(), 10U);
    for (const std::string& name : s.names) ++drawn[name];
  }
  ASSERT_EQ(drawn.size(), 10U);
  for (const auto& [name, n] : drawn) EXPECT_NEAR(n, 2000, 200) << name;
}

TEST(BootstrapResampling, SameSeedSameSamples) {
  auto names = [](std::uint32_t seed) {
    ResamplingFixture fx(seed);
    fx.points({{8.0, "A"}, {7.0, "B"}, {6.0, "C"}, {5.0, "D"}, {4.0, "E"}});
    std::vector<std::string> all;
    for (const DrawnSample& s : fx.draw(0, 20)) all.insert(all.end(), s.names.begin(), s.names.end());
    return all;
  };
  EXPECT_EQ(names(5), names(5));
  EXPECT_NE(names(5), names(6));
}

// Nothing to draw from (the floor of 12.5 - 0.5 lies above every point within INTRANGE): no
// sample, and the pass goes on as one with too few usable points, to its final pass.
TEST(BootstrapResampling, EmptyPopulationDrawsNoSampleAndSkipsTheBootstrap) {
  ResamplingFixture fx;
  fx.f.run().bootstrapParameter = 0.5;
  fx.points({{0.5, "A"}, {12.5, "B"}, {9.0, "C"}});
  EXPECT_TRUE(fx.draw(0, 50).empty());
  EXPECT_EQ(fx.f.run().bootstrapSamples, 0);
  EXPECT_FALSE(fx.f.run().bootstrapActive);
  EXPECT_TRUE(fx.work.pass.finalPass);
  EXPECT_TRUE(fx.work.pass.bootstrapSkipped);
  EXPECT_FALSE(fx.work.pass.samplesRunning);
  EXPECT_TRUE(fx.work.pass.saved.finalPass);
  EXPECT_FALSE(fx.work.pass.saved.bootstrapActive);
  fx.f.ctx().units.close(kOutfullUnit);
  const std::vector<std::string> outfull = test::readLines(fx.f.path("outfull.dat"));
  ASSERT_EQ(outfull.size(), 3U);
  EXPECT_EQ(outfull[0], " Bootstrap skipped     : no data point to draw samples from (method 0)");
  EXPECT_EQ(outfull[1], " Bootstrap sample size :     0");
}

// Any law letter but S and E: each point that reaches the law test gives the message and a pause,
// and does not join.
TEST(BootstrapResampling, UnknownLawLetterStopsForEachPoint) {
  ResamplingFixture fx(11, "\n\n\n");
  fx.f.folders().lawLetter = "X";
  fx.work.event.methodZeroLatitude = 43.0;
  fx.work.event.methodZeroLongitude = 13.0;
  fx.points({{8.0, "A"}, {7.0, "B"}, {5.3, "C"}});
  fx.draw(0, 5);
  const std::vector<DrawnSample> later = fx.draw(1, 5);
  EXPECT_EQ(later.front().header.dataCount, 3);  // from the method-0 population
  const std::string console = fx.f.consoleText();
  int messages = 0;
  for (std::size_t at = console.find("REGRESSION LAW NOT SELECTED-X-"); at != std::string::npos;
       at = console.find("REGRESSION LAW NOT SELECTED-X-", at + 1)) {
    ++messages;
  }
  EXPECT_EQ(messages, 2);  // 5.3 is not a half degree and stops before the law
}

}  // namespace
}  // namespace quelt
