// The grid-search solution (SBEW around the method-0 epicentre) and the distances and axial
// azimuths of the selected data points from the computed epicentre, with the azimuth range line.

#include <algorithm>
#include <span>

#include "methods/distgeo.h"
#include "methods/sbew.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "processing/sample_fits.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kIdentification("(I6.6,1X,I4,'/',I2.2,'/',I2.2,1X,I2.2,':',I2.2)");

// The comparisons are strict on both sides, so a pole itself, a longitude of exactly 360 and a NaN
// are all refused.
bool validEpicentre(double latitude, double longitude) {
  return longitude > -360.0 && longitude < 360.0 && latitude > -90.0 && latitude < 90.0;
}

}  // namespace

// The search half-width comes from the largest distance between two valid method epicentres, so a
// grid centred on method 0 reaches the epicentres of the other methods. Width, step and missing
// solution cells are set before the early returns, so an event without a search carries no values
// over from the one before.
void gridSearch(RunContext& ctx, ProcessWork& work) {
  ResultChainState& c = work.chain;
  const MethodResults& r = work.results;
  double radius = 0.0;
  for (std::size_t i = 0; i < kResultMethodCount; ++i) {
    for (std::size_t j = i; j < kResultMethodCount; ++j) {
      if (validEpicentre(r.lat[j], r.lon[j]) && validEpicentre(r.lat[i], r.lon[i])) {
        radius = std::max(radius, DISTGEO(r.lat[i], r.lon[i], r.lat[j], r.lon[j]));
      }
    }
  }
  // Epicentres at most 30 apart give a half-width of 40 and a step of 0.5. With fewer than two
  // distinct valid epicentres the radius stays 0, and 100 with a step of 1.25 is used.
  c.bewSearchRadius = radius > 0.0 ? radius + 10.0 : 100.0;
  c.bewGridStep = c.bewSearchRadius / 80.0;
  BeWSolution& bew = work.bew;
  bew.bewLongitude = kMissing;
  bew.bewLatitude = kMissing;
  bew.bewMagnitude = kMissing;
  const DataPoints& p = work.dataSet.points;
  if (p.count <= 1) return;
  // Without a method-0 epicentre there is no grid centre: no search.
  if (!validEpicentre(r.lat[0], r.lon[0])) return;

  const EventHeader& h = work.event.header;
  const std::string id =
      writeText(kIdentification, work.event.eventId, h.year, h.month, h.day, h.hour, h.minute);
  const auto n = static_cast<std::size_t>(p.count);
  BewInput in;
  in.basePath = ctx.params.basePath.view();
  in.outputFolder = ctx.folders.outputFolder.text.view();
  in.n = p.count;
  in.latitudes = std::span(p.latitude).first(n);
  in.longitudes = std::span(p.longitude).first(n);
  in.intensities = std::span(p.intensity).first(n);
  in.centreLongitude = r.lon[0];
  in.centreLatitude = r.lat[0];
  in.halfWidth = c.bewSearchRadius;
  in.step = c.bewGridStep;
  in.identification = id;
  in.continueFiles = continuesProcessing(ctx.params);
  BewResult out;
  SBEW(in, out, c.bew, ctx.units, ctx.console);
  // After a search this cell holds the stepDegrees that SBEW returns; after an early return it
  // keeps the radius divided by 80.
  c.bewGridStep = out.stepDegrees;
  bew.bewLongitude = intoLongitudeRange(out.longitude, longitudeRangeOf(in.longitudes));
  bew.bewLatitude = out.latitude;
  bew.bewMagnitude = out.magnitude;
}

// The size of pointLatitude sets the loop, so the other three spans must be at least as long.
void pointGeometry(double latitude, double longitude, std::span<const double> pointLatitude,
                   std::span<const double> pointLongitude, std::span<double> distance,
                   std::span<double> azimuth, AzimuthRange& range) {
  // The range starts inverted, so the first azimuth replaces both ends. If every point lies on the
  // epicentre, both ends keep their missing values.
  range.azimuthMaximum = kMissingNegative;
  range.azimuthMinimum = kMissing;
  for (std::size_t i = 0; i < pointLatitude.size(); ++i) {
    const double d = DISTGEO(latitude, longitude, pointLatitude[i], pointLongitude[i]);
    distance[i] = d;
    // A point on the epicentre has no direction: it gets a missing azimuth and leaves the range
    // alone.
    if (d != 0.0) {
      azimuth[i] = AZIMUT(latitude, longitude, pointLatitude[i], pointLongitude[i], d);
      range.azimuthMaximum = std::max(range.azimuthMaximum, azimuth[i]);
      range.azimuthMinimum = std::min(range.azimuthMinimum, azimuth[i]);
    } else {
      azimuth[i] = kMissing;
    }
  }
}

// With a missing epicentre only the range is reset; the distance and azimuth arrays keep their
// earlier contents. The range line is written in either case.
void dataPointDistances(RunContext& ctx, ProcessWork& work) {
  PointGeometry& g = work.chain.geometry;
  const DataSetState& set = work.dataSet;
  g.range.azimuthMaximum = kMissingNegative;
  g.range.azimuthMinimum = kMissing;
  g.withAzimuthTerms = false;
  if (!set.epicentreMissing) {
    const double lat = set.location.latitude;
    const double lon = set.location.longitude;
    const DataPoints& p = set.points;
    // A bootstrap sample's geometry may have been computed with its fit on another thread.
    if (work.sampleFits == nullptr || !work.sampleFits->takeGeometry(lat, lon, p, g)) {
      const auto n = static_cast<std::size_t>(p.count);
      pointGeometry(lat, lon, std::span(p.latitude).first(n), std::span(p.longitude).first(n),
                    std::span(g.distance).first(n), std::span(g.azimuth).first(n), g.range);
    }
  }
  ctx.units.writeList(ctx.params.unitWords.outfull, " Az. INT. GAP (min,max): ", g.range.azimuthMinimum,
                      g.range.azimuthMaximum);
}

}  // namespace quelt
