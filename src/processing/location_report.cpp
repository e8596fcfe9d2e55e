// End of the location report of methods 1 to 6 (comparison with method 0, fit statistics and
// attenuation coefficients), the magnitude of the fitted epicentral intensity, the per-sample
// magnitudes and the store of the location results of the final pass in MethodResults.

#include <cmath>

#include "methods/distgeo.h"
#include "methods/magni2.h"
#include "platform/angles.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kText("(A)");
const Format kHypoDifference("(' Hypo. difference (km) : ',3F9.4)");
const Format kEpicentralDistance("(' Epic. distance,azimuth: ',2F9.4)");
const Format kHypoDistance("(' Hypo. distance (km)   : ',F9.4)");
const Format kRms("(' Rms (intensity degs)  : ',F9.4)");
const Format kUsedData("(' No. of used data      : ',I5)");
const Format kGap("(' Max. azim. gap (deg)  : ',F10.1)");
const Format kMinDistance("(' Min. epic. dist. (km) : ',F10.1)");
const Format kMaxIntensity("(' Maximum intensity     : ',F7.2)");
const Format kIntensity("(' Epicentral intensity  : ',F7.2)");
const Format kIntensityError("(' Epic. intensity unc.  : ',F7.2)");
const Format kLinear("(/,' Attenuation coeff.lin.: ',E10.3)");
const Format kLinearError("(' Att. coeff.lin. unc.  : ',E10.3)");
const Format kLog("(' Attenuation coeff.log.: ',E10.3)");
const Format kLogError("(' Att. coeff.log. unc.  : ',E10.3)");

bool fitsDepth(int m) { return m == 2 || m == 4 || m == 5 || m == 6; }

// Comparison of the located epicentre with the method-0 epicentre of the earthquake. The distance
// is wanted whatever the output level (the AZVAR substitution reads it); the lines only from
// OUTPUT 4.
void compareWithMethodZero(RunContext& ctx, ProcessWork& work, int unit) {
  const RunParameters& run = ctx.params;
  const LocationCells& loc = work.dataSet.location;
  MethodZeroComparison& c = work.chain.methodZero;
  const int m = work.pass.methodIndex;
  const double lat0 = work.results.lat[0];
  const double lon0 = work.results.lon[0];
  c.distance = DISTGEO(loc.latitude, loc.longitude, lat0, lon0);
  c.azimuth = AZIMU1(lat0, lon0, loc.latitude, loc.longitude, c.distance);
  // The depths compared are the reference depth h0 of the attenuation function (the depth of the
  // method-0 solution) and the depth of this location.
  const double h0 = run.attenuationDepthCopy;
  const double depth = loc.depth;
  c.depthDifference1 = std::fabs(h0 - depth);
  if (isPresent(depth) && isPresent(h0) && fitsDepth(m)) {
    c.depthDifference2 = std::fabs(h0 - depth);
    c.hypocentralDistance = DISTGEOD3D(loc.latitude, loc.longitude, lat0, lon0, c.depthDifference2);
  }
  if (run.outputLevel < 4) return;
  const double dLat = (loc.latitude - lat0) * kKmPerDegree;
  const double dLon = longitudeDifference(loc.longitude, lon0) * kKmPerDegree *
                      std::cos((loc.latitude + lat0) / 2.0 * kPi / 180.0);
  ctx.units.write(unit, kText, " HYPO with respect to 0  ");
  ctx.units.write(unit, kHypoDifference, dLat, dLon, c.depthDifference1, c.depthDifference2);
  ctx.units.write(unit, kEpicentralDistance, c.distance, c.azimuth);
  ctx.units.write(unit, kHypoDistance, c.hypocentralDistance);
}

void storeLocationResults(ProcessWork& work) {
  const DataSetState& set = work.dataSet;
  const LocationCells& loc = set.location;
  const MagnitudeCells& mag = work.chain.magnitudes;
  MethodResults& r = work.results;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);
  r.epcsea[m] = set.zones.inSea;
  r.inNationalArea[m] = set.zones.inCountry;
  r.inCatalogueArea[m] = set.zones.inCatalogue;
  r.lat[m] = loc.latitude;
  r.latErh[m] = loc.latErrorKm;
  r.lon[m] = loc.longitude;
  r.lonErh[m] = loc.lonErrorKm;
  r.depth[m] = loc.depth;
  r.depErh[m] = loc.depthError;
  r.nep[m] = loc.usedCount;
  r.i0[m] = loc.intensity;
  r.imax[m] = loc.maxIntensity;
  r.i0Erh[m] = loc.intensityError;
  r.elAxmx[m] = loc.ellipsoidAxis[0];
  r.elAxmd[m] = loc.ellipsoidAxis[1];
  r.elAxmi[m] = loc.ellipsoidAxis[2];
  r.elAzmx[m] = loc.ellipsoidAzimuth[0];
  r.elAzmd[m] = loc.ellipsoidAzimuth[1];
  r.elAzmi[m] = loc.ellipsoidAzimuth[2];
  r.elPlmx[m] = loc.ellipsoidPlunge[0];
  r.elPlmd[m] = loc.ellipsoidPlunge[1];
  r.elPlmi[m] = loc.ellipsoidPlunge[2];
  r.elEcc[m] = loc.ellipsoidEccentricity;
  r.aatt[m] = loc.attenuationA;
  r.aattErh[m] = loc.attenuationAError;
  r.batt[m] = loc.attenuationB;
  r.battErh[m] = loc.attenuationBError;
  r.rms[m] = loc.stdDev;
  r.gap[m] = loc.gap;
  r.disMin[m] = loc.nearestDistance;
  r.mta[m] = mag.ieMagnitude;
  r.mtaErh[m] = mag.ieMagnitudeUncertainty;
  r.mma[m] = loc.dataMagnitudeMean;
  r.mmaErh[m] = loc.dataMagnitudeStd;
  r.mtra[m] = loc.dataMagnitudeTrimmed;
  r.mtraErh[m] = loc.dataMagnitudeTrimmedStd;
  r.e2Axmx[m] = loc.ellipseMajor;
  r.e2Axmi[m] = loc.ellipseMinor;
  r.e2Azmx[m] = loc.ellipseMajorAzimuth;
  r.e2Azmi[m] = loc.ellipseMinorAzimuth;
  r.e2Ecc[m] = loc.ellipseEccentricity;
}

}  // namespace

void finishLocationReport(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const int unit = run.unitWords.outfull;
  const int m = work.pass.methodIndex;
  const LocationCells& loc = work.dataSet.location;
  MagnitudeCells& mag = work.chain.magnitudes;

  // A location without result has been discarded by the location stage (message and resets);
  // its magnitudes keep their presets.
  if (loc.status > 0) {
    compareWithMethodZero(ctx, work, unit);
    ctx.units.write(unit, kRms, loc.stdDev);
    ctx.units.write(unit, kUsedData, loc.usedCount);
    ctx.units.write(unit, kGap, loc.gap);
    ctx.units.write(unit, kMinDistance, loc.nearestDistance);
    ctx.units.write(unit, kMaxIntensity, loc.maxIntensity);
    ctx.units.write(unit, kIntensity, loc.intensity);
    if (m > 2) ctx.units.write(unit, kIntensityError, loc.intensityError);
    if (m >= 5) {
      ctx.units.write(unit, kLinear, loc.attenuationA);
      ctx.units.write(unit, kLinearError, loc.attenuationAError);
    }
    if (m == 6) {
      ctx.units.write(unit, kLog, loc.attenuationB);
      ctx.units.write(unit, kLogError, loc.attenuationBError);
    }
    mag.ieMagnitude = run.mIeCoefA + run.mIeCoefB * loc.intensity;
    // One used point gives no spread of Ie (and no division by zero).
    if (loc.intensityError > 0.0 && isPresent(loc.intensityError) && loc.usedCount > 1) {
      mag.ieMagnitudeUncertainty = run.mIeCoefB * loc.intensityError / std::sqrt(loc.usedCount - 1.0);
    }
    dropImplausibleIeMagnitude(mag.ieMagnitude, mag.ieMagnitudeUncertainty);
  }

  const PassState& pass = work.pass;
  const auto k = static_cast<std::size_t>(pass.sampleNumber);
  if (isBootstrapSample(pass, run) && k >= 1 && k < kReplicateSlots) {
    work.replicates.meanMagnitude[k] = loc.dataMagnitudeMean;
    work.replicates.ieMagnitude[k] = mag.ieMagnitude;
    work.replicates.trimmedMagnitude[k] = loc.dataMagnitudeTrimmed;
  }
  if (pass.finalPass && !pass.samplesRunning) storeLocationResults(work);
}

}  // namespace quelt
