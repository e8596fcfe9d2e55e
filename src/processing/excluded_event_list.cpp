/*
 * Reads a list of earthquake ids into the setup, then compares the id of an earthquake with it.
 * Only the first excludedCount entries of excludedIds are valid, and both functions rely on that
 * count, so loading has to come before marking. A match writes a report and returns nothing, which
 * leaves the course of the earthquake to the caller.
 */
#include "processing/excluded_event_list.h"

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include "calibration/reference_files.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "platform/user_file_line.h"
#include "processing/exclusion_report.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

void loadExcludedEventList(RunContext& ctx, ProcessSetup& setup) {
  // Reset first, so that a return without a file leaves an empty list.
  setup.excludedCount = 0;
  const Format idFormat("(I5)");
  constexpr std::array<std::string_view, 1> kItems = {"id"};
  const std::string name = FileUnits::defaultName(kExcludedListOrStatisticsUnit);
  const FileRemarks remark{ctx.console, ctx.units, 0, name};
  if (const int error = ctx.units.openToRead(kExcludedListOrStatisticsUnit, name); error != 0) {
    if (error == ENOENT) return;  // no list: no earthquake is marked
    stopOnFile(ctx, name, error);
  }
  std::string line;
  int lineNumber = 0;
  bool cut = false;
  while (readUserFileLine(ctx.units, kExcludedListOrStatisticsUnit, line, lineNumber)) {
    if (const std::string fault = lineNumber == 1 ? otherEncodingFault(line) : std::string();
        !fault.empty()) {
      remark(fileLineNote("WARNING! NOMARE list not read", name, lineNumber, fault));
      // Leaves the loop rather than the function, so the unit is still closed below.
      break;
    }
    if (isBlankLine(line)) continue;  // no id, not the id 0 of a blank field
    int id = 0;
    ReadTrace trace;
    if (readRecordTraced(idFormat, line, trace, id) == ReadStatus::error) {
      remark.lineRefused("WARNING! NOMARE list: record not read", lineNumber, line,
                         refusedFieldText(kItems, trace, line));
      continue;
    }
    // Tested only once a further id has been read: a full list followed by blank or refused lines
    // is not reported as cut, while a 1001st valid id is.
    if (setup.excludedCount == kMaxExcludedEvents) {
      cut = true;
      break;
    }
    setup.excludedIds[static_cast<std::size_t>(setup.excludedCount++)] = id;
  }
  if (cut) ctx.console.list(" WARNING! NOMARE list longer than 1000 ids: the rest is not used");
  ctx.units.close(kExcludedListOrStatisticsUnit);
}

void markExcludedEvent(RunContext& ctx, const ProcessWork& work) {
  const ProcessSetup& setup = work.setup;
  // The scan goes on after a match, so an id listed twice gives two reports.
  for (int i = 0; i < setup.excludedCount; ++i) {
    if (setup.excludedIds[static_cast<std::size_t>(i)] == work.event.eventId) {
      writeExclusionReport(ctx, work.event, 'K', work.event.header.dataCount);
    }
  }
}

}  // namespace quelt
