#pragma once
// Input files of earthquakes for the tests of event processing, in the default layouts of the
// FORMATE and FORMATI cards: header (i5,5i2,15x,a20,1x,f5.1,1x,i5) and data points
// (2f7.3,1x,a5,1x,a20), the intensity written with one decimal and left-aligned in its five
// columns (so that the layout reads with an A5 or an F5.1 descriptor alike).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/synthetic_quake.h"

namespace quelt::test {

struct InputPoint {
  double latitude = 0.0;
  double longitude = 0.0;
  double intensity = 0.0;
  std::string name;
};

struct InputEvent {
  int year = 1900;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string locality = "Somewhere";
  double magnitude = 5.0;
  std::vector<InputPoint> points;
  int announcedCount = -1;  // the header's count; -1: the number of points
};

// The layouts of the data points: the default one, and one with room for a longitude of three
// digits and a sign (which a FORMATI card with kWidePointFormat reads).
inline constexpr char kPointFormat[] = "(2f7.3,1x,a5,1x,a20)";
inline constexpr char kWidePointFormat[] = "(2f9.3,1x,a5,1x,a20)";

std::string headerLine(const InputEvent& event);
std::string pointLine(const InputPoint& point, std::string_view format = kPointFormat);
// Header and point lines of each earthquake, one after another.
std::string inputFileText(const std::vector<InputEvent>& events, std::string_view pointFormat = kPointFormat);

// `count` earthquakes of `points` data points each, one header and `points` lines apiece: the
// input file that the restart counters N_EVENT k, N_DATA `points` and LN_REST k * (points + 1)
// describe (the counters of a restart must fit the input file).
std::string earthquakesOfEqualSize(int count, int points);

// The five data points of intensities 8, 7.5, 7, 7 and 6 used by the barycentre tests: the top
// class holds one point, widened to the four points of 7 and more; Ie = 7.5.
InputEvent fivePointEvent();

// An earthquake of 12 May of `year`, 10:30, without data points.
InputEvent eventWithoutPoints(std::string_view locality, int year, double magnitude);
// An earthquake from a synthetic source (data points rounded to 3 decimals of a degree), of 12 May of
// `year`, 10:30, magnitude 5.5.
InputEvent syntheticEvent(const testing::SyntheticQuake& quake, std::string_view locality, int year);

// `count` earthquakes of `points` data points each from synthetic sources (seeds `seed` on) half a
// degree of latitude and 0.4 of longitude apart from (`latitude`, `longitude`), named `locality` and
// their number from 1 ("Place1", ...), of the years from `firstYear` on.
std::vector<InputEvent> syntheticEvents(int count, int points, std::string_view locality, int firstYear,
                                        double latitude, double longitude, std::uint64_t seed);

// Forty earthquakes of one attenuation law for the calibrations: 80 points each, epicentral
// intensities 7 to 10, a linear coefficient small enough for the attenuation fit to end inside
// its bounds, and magnitudes that follow the intensity (so that the magnitude relation has a slope).
std::vector<InputEvent> attenuationCalibrationEvents();

// The input file of eight earthquakes of every kind a run with bootstrap meets (with the cards
// "ATTLOC 10 ...", "BTSTRP 10 ... 2.0 ... 10 all" and EXCLVOLC): solved ones (1, 3, 7); one
// without a method-0 solution (2: every intensity below INTRANGE); one whose bootstrap population
// is empty (4: a point of 12 without its latitude lifts the floor of the draw above all the
// others); one whose
// later-method copy keeps no point (5: every intensity 2.0, the later methods leave rows without a
// solution); one with too few points for samples (6); one whose epicentre falls in the volcanic
// exclusion while its samples run (8).
std::string earthquakesOfEveryKind();

// A running program: started without waiting, with `stdinText` as its standard input and its
// standard output in "stdout.txt" of the folder.
class RunningProgram {
 public:
  RunningProgram(const std::filesystem::path& folder, std::string_view stdinText);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  bool running();  // false once it has ended
  void kill();     // SIGKILL, then waits for it
  int wait();      // waits for the end; the exit status (-1 when killed)

 private:
  int pid_ = -1;
  int status_ = -1;
  bool ended_ = false;
};

}  // namespace quelt::test
