#pragma once
// EarthquakeFilesWatch: what the run tells the look at the files that an earlier run left under an
// earthquake's names. Event processing tells it that it begins an earthquake (the start recorded,
// before the earthquake makes any file, with the names of its files: run/restart_writes.h), and the
// export that it reaches one (a block of the earthquake's results read, before anything of the block
// is written, with the earthquake's number: export/outplots.cpp). The main program installs the one
// of the stage that runs in RunContext::earthquakeFilesWatch (control/restart_earthquake_files.h);
// none in the tests of a stage alone.

namespace quelt {

struct RunContext;
struct EarthquakeNames;
struct EventDate;

class EarthquakeFilesWatch {
 public:
  virtual ~EarthquakeFilesWatch() = default;
  // Event processing has recorded the start of an earthquake whose files have the names `names`.
  virtual void processingBegins(RunContext& ctx, const EarthquakeNames& names) = 0;
  // The export has read a block of the results of the earthquake of number `event` and of `date`.
  virtual void exportReaches(RunContext& ctx, int event, const EventDate& date) = 0;
};

}  // namespace quelt
