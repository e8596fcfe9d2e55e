// The intensity-point distance files of card PQMDPS (normal output only): the selected data points
// with their distances from the instrumental hypocentre of the header ("..._hypo_MDPs.dat") and
// from the epicentre of the pass ("..._m<k>_MDPs.dat"), in PQ\INDIVIDUAL\.

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/distgeo.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_files.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

const Format kPointRow("(F9.4,A,F9.4,A,F5.1,A,A20,A,I1,A,F10.6,A,F10.6)");
const std::string kPointTab = "\t";

// A file that cannot be made ends the run, naming it (a file in the way of PQ\INDIVIDUAL\, ...).
void openPointFile(RunContext& ctx, const ProcessWork& work, std::string_view piece) {
  const std::string path = intensityPointPath(ctx, earthquakeNames(work.event), piece);
  ctx.units.close(kPointFileUnit);
  if (const int error = ctx.units.open(kPointFileUnit, path, OpenStatus::Replace); error != 0)
    stopOnFile(ctx, path, error);
}

}  // namespace

void writeIntensityPointFiles(RunContext& ctx, ProcessWork& work) {
  const DataSetState& set = work.dataSet;
  const DataPoints& p = set.points;
  const EventHeader& h = work.event.header;
  const auto n = static_cast<std::size_t>(p.count);
  if (isPresent(std::fabs(h.instLatitude)) && isPresent(std::fabs(h.instLongitude))) {
    openPointFile(ctx, work, kHypocentrePointPiece);
    for (std::size_t i = 0; i < n; ++i) {
      const double epicentral = DISTGEO(h.instLatitude, h.instLongitude, p.latitude[i], p.longitude[i]);
      const double hypocentral =
          isPresent(h.instDepth)
              ? DISTGEOD3D(h.instLatitude, h.instLongitude, p.latitude[i], p.longitude[i], h.instDepth)
              : epicentral;
      ctx.units.write(kPointFileUnit, kPointRow, p.longitude[i], kPointTab, p.latitude[i], kPointTab,
                      p.intensity[i], kPointTab, p.locality[i], kPointTab, 9, kPointTab, epicentral,
                      kPointTab, hypocentral);
    }
  }
  const double lat = set.location.latitude;
  const double lon = set.location.longitude;
  if (!(isPresent(std::fabs(lon)) && !set.epicentreMissing && isPresent(std::fabs(lat)))) return;
  openPointFile(ctx, work, work.pass.methodTag);
  for (std::size_t i = 0; i < n; ++i) {
    const double epicentral = DISTGEO(lat, lon, p.latitude[i], p.longitude[i]);
    ctx.units.write(kPointFileUnit, kPointRow, p.longitude[i], kPointTab, p.latitude[i], kPointTab,
                    p.intensity[i], kPointTab, p.locality[i], kPointTab, work.pass.methodIndex, kPointTab,
                    epicentral, kPointTab, epicentral);
  }
}

}  // namespace quelt
