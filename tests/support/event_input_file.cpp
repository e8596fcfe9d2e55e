/*
 * Builds the text of earthquake input files and runs the program on a folder. The event builders
 * fill plain records with fixed values or with the points of a synthetic quake, and inputFileText
 * writes each record as a header line followed by its point lines. RunningProgram starts the
 * binary with its standard streams tied to files in the folder. Its child is collected once, by
 * running, wait or kill, and ended_ then keeps later calls away from a process number that the
 * system may have given to another process.
 */
#include "support/event_input_file.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/fortran_format.h"
#include "support/test_support.h"

namespace quelt::test {

std::string headerLine(const InputEvent& e) {
  // A negative announcedCount means the true number of points; any other value is written as
  // given, so a header can disagree with the lines that follow it.
  const int count = e.announcedCount >= 0 ? e.announcedCount : static_cast<int>(e.points.size());
  std::string locality = e.locality;
  locality.resize(20, ' ');  // an A field longer than its text would right-align it
  return writeText(Format("(i5,5i2,15x,a20,1x,f5.1,1x,i5)"), e.year, e.month, e.day, e.hour, e.minute,
                   e.second, locality, e.magnitude, count);
}

std::string pointLine(const InputPoint& p, std::string_view format) {
  // The intensity goes in as text, left-aligned in five columns: 7.5 becomes "7.5" and two blanks.
  // The point format therefore needs an A field, not a numeric one, in third place.
  std::string intensity = writeText(Format("(F0.1)"), p.intensity);
  intensity.resize(5, ' ');
  std::string name = p.name;
  name.resize(20, ' ');
  return writeText(Format(format), p.latitude, p.longitude, intensity, name);
}

std::string inputFileText(const std::vector<InputEvent>& events, std::string_view pointFormat) {
  std::string text;
  for (const InputEvent& e : events) {
    text += headerLine(e) + "\n";
    for (const InputPoint& p : e.points) text += pointLine(p, pointFormat) + "\n";
  }
  return text;
}

std::string earthquakesOfEqualSize(int count, int points) {
  std::vector<InputEvent> events;
  for (int k = 1; k <= count; ++k) {
    InputEvent event;
    event.year = 1900 + k;
    event.locality = "Quake" + std::to_string(k);
    for (int i = 0; i < points; ++i) {
      // Points of one earthquake step north by 0.01 degrees and successive earthquakes step east
      // by the same amount, so no two earthquakes share a point position.
      event.points.push_back({42.0 + 0.01 * i, 13.0 + 0.01 * k, 6.0, "Place" + std::to_string(i + 1)});
    }
    events.push_back(event);
  }
  return inputFileText(events);
}

InputEvent fivePointEvent() {
  InputEvent e;
  e.year = 1781;
  e.month = 6;
  e.day = 3;
  e.hour = 21;
  e.minute = 10;
  e.locality = "Cagliese";
  e.magnitude = 6.2;
  e.points = {{43.100, 13.100, 8.0, "Alpha"},
              {43.120, 13.080, 7.5, "Beta"},
              {43.080, 13.140, 7.0, "Gamma"},
              {43.140, 13.120, 7.0, "Delta"},
              {43.300, 13.400, 6.0, "Epsilon"}};
  return e;
}

InputEvent eventWithoutPoints(std::string_view locality, int year, double magnitude) {
  InputEvent e;
  e.year = year;
  e.month = 5;
  e.day = 12;
  e.hour = 10;
  e.minute = 30;
  e.locality = std::string(locality);
  e.magnitude = magnitude;
  return e;
}

InputEvent syntheticEvent(const testing::SyntheticQuake& quake, std::string_view locality, int year) {
  InputEvent e = eventWithoutPoints(locality, year, 5.5);
  for (std::size_t i = 0; i < quake.latitude.size(); ++i) {
    // Coordinates are rounded to three decimals, so 42.12345 becomes 42.123, and the record
    // differs slightly from the quake it was made from.
    e.points.push_back({std::round(quake.latitude[i] * 1000.0) / 1000.0,
                        std::round(quake.longitude[i] * 1000.0) / 1000.0, quake.intensity[i],
                        "P" + std::to_string(i + 1)});
  }
  return e;
}

std::vector<InputEvent> syntheticEvents(int count, int points, std::string_view locality, int firstYear,
                                        double latitude, double longitude, std::uint64_t seed) {
  std::vector<InputEvent> events;
  for (int k = 0; k < count; ++k) {
    // Each earthquake has its own epicentre and seed: from latitude 42 the third one lies at 43,
    // with the seed raised by 2.
    const testing::SyntheticSource source{.latitude = latitude + 0.5 * k, .longitude = longitude + 0.4 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source,
        {.count = points, .maxDistance = 90.0, .noise = 0.4, .seed = seed + static_cast<std::uint64_t>(k)});
    events.push_back(syntheticEvent(quake, std::string(locality) + std::to_string(k + 1), firstYear + k));
  }
  return events;
}

std::vector<InputEvent> attenuationCalibrationEvents() {
  std::vector<InputEvent> events;
  for (int k = 0; k < 40; ++k) {
    testing::SyntheticSource source;
    source.latitude = 42.0 + 0.05 * k;
    source.longitude = 12.0 + 0.04 * k;
    // Epicentral intensities climb evenly from 7.0 to 9.925 over the 40 earthquakes, which spreads
    // the data along the relation between intensity and magnitude.
    source.intensity = 7.0 + 0.075 * k;
    source.a = 0.003;
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 80, .noise = 0.3, .seed = 1000u + static_cast<unsigned>(k)});
    InputEvent event = syntheticEvent(quake, "Synthetic " + std::to_string(k + 1), 1950 + k);
    // The offset cycles through -0.1, 0 and 0.1 instead of being drawn. For k = 0 the magnitude is
    // 0.6 + 3.85 - 0.1 = 4.35.
    event.magnitude = 0.6 + 0.55 * source.intensity + (k % 3 - 1) * 0.1;
    events.push_back(event);
  }
  return events;
}

namespace {

// The index k sets the name, the year and the seed together: k = 2 gives "Quake3", 1902 and seed
// 9. Reusing an index would repeat all three.
InputEvent synthetic(int k, int points, double latitude, double longitude) {
  const testing::SyntheticSource source{.latitude = latitude, .longitude = longitude};
  const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
      source,
      {.count = points, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(7 + k)});
  return syntheticEvent(quake, "Quake" + std::to_string(k + 1), 1900 + k);
}

}  // namespace

std::string earthquakesOfEveryKind() {
  std::vector<InputEvent> events;
  events.push_back(synthetic(0, 30, 42.0, 12.5));
  InputEvent low = synthetic(1, 20, 42.3, 12.7);
  for (InputPoint& p : low.points) p.intensity = 1.5;
  events.push_back(low);
  events.push_back(synthetic(2, 34, 42.6, 12.9));
  InputEvent lifted = synthetic(3, 24, 42.9, 13.1);
  // Capped at 9 first, so that the 12 set below is the only highest value.
  for (InputPoint& p : lifted.points) p.intensity = std::min(p.intensity, 9.0);
  // The highest intensity of the earthquake at a point whose latitude is missing: it lifts the floor
  // of the draw while the point itself cannot be drawn.
  lifted.points.front().intensity = 12.0;
  lifted.points.front().latitude = 0.0;
  events.push_back(lifted);
  InputEvent flat = synthetic(4, 14, 43.2, 13.3);
  for (InputPoint& p : flat.points) p.intensity = 2.0;
  events.push_back(flat);
  events.push_back(synthetic(5, 8, 43.5, 13.5));
  events.push_back(synthetic(6, 30, 43.8, 13.7));
  events.push_back(synthetic(7, 25, 37.73, 15.0));
  return inputFileText(events);
}

RunningProgram::RunningProgram(const std::filesystem::path& folder, std::string_view stdinText) {
  const std::filesystem::path input = folder / "stdin.txt";
  writeFile(input, stdinText);
  // The folder should be an absolute path: the child changes into it before opening these files,
  // so a relative path would be looked up inside the folder itself. Standard error is copied from
  // standard output after the file is opened, so both streams end up in stdout.txt.
  const std::string output = (folder / "stdout.txt").string();
  const std::string in = input.string();
  const std::string dir = folder.string();
  // Spawned, not forked: a fork copies the page tables of the test process, large under the
  // sanitizers.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  ::posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // A named string, because argv takes pointers to writable characters and has to stay valid
  // through the spawn call.
  std::string program = QUELT_BINARY;
  char* argv[] = {program.data(), nullptr};
  pid_t child = -1;
  if (::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0) {
    pid_ = child;
  } else {  // as a child that cannot open its files, change folder or run the program
    // Marking the child as ended makes running and kill return at once and lets wait report 127
    // without waiting for a process.
    ended_ = true;
    status_ = 127;
  }
  ::posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram() {
  // Without this a child still at work would outlive the test and go on writing into its folder.
  if (pid_ > 0 && !ended_) kill();
}

bool RunningProgram::running() {
  if (ended_ || pid_ <= 0) return false;
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child is still at work. A return of pid_ has
  // collected the child, so the status must be stored now; it cannot be asked for again.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    ended_ = true;
    // An end by a signal carries no exit code and is reported as -1.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }
  return true;
}

void RunningProgram::kill() {
  if (pid_ <= 0 || ended_) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  // The signal alone would leave a zombie entry; waiting removes it, and also ensures that the
  // child has ended when kill returns.
  waitpid(pid_, &status, 0);
  ended_ = true;
  status_ = -1;
}

int RunningProgram::wait() {
  // Blocks only while the child is uncollected; a second call, or one after running has seen the
  // end, returns the stored status.
  if (pid_ > 0 && !ended_) {
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_;
}

}  // namespace quelt::test
