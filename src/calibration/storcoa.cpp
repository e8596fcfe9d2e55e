/*
 * Appends one earthquake to a store made of a list of events and two parallel point arrays shared
 * by all of them. Each event marks its own slice of the arrays by firstPoint and mdpCount, so
 * events and points have to be added and cut together.
 */
#include "calibration/storcoa.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "platform/console_io.h"
#include "run/calibration_data.h"

namespace quelt {

void STORCOA(AttenuationCalibrationData& store, int& eventCount, const AttenuationEventInput& input,
             Console& console) {
  // The count is raised before the limit is tested, so after a stop both counters hold the number
  // that was refused.
  ++eventCount;
  store.storedEventCount = eventCount;
  const int k = eventCount;
  if (k > kAttenuationEventCapacity) {
    console.list("nter=", k);
    stopCalibrationStore(console, kTooManyAttenuationEvents);
  }
  // A count below the events already kept (a caller that reset its count) overwrites from there.
  const auto index = static_cast<std::size_t>(k - 1);
  // Points are cut back before the events are, because the cut position is read from the event
  // about to be replaced. With 5 events stored and k = 3, the points from events[2].firstPoint on
  // go, then the resize below drops events 4 and 5.
  if (store.events.size() > index) {
    store.mdpDistance.resize(store.events[index].firstPoint);
    store.mdpIntensity.resize(store.events[index].firstPoint);
  }
  store.events.resize(index + 1);

  AttenuationCalibrationEvent& event = store.events[index];
  event = AttenuationCalibrationEvent{};
  event.epicentreLat = input.epicentreLat;
  event.epicentreLon = input.epicentreLon;
  event.epicentralIntensity = input.epicentralIntensity;
  event.magnitude = input.magnitude;
  event.magnitudeError = input.magnitudeError;
  event.locality = input.locality;
  event.year = input.year;
  event.month = input.month;
  event.day = input.day;
  event.hour = input.hour;
  event.minute = input.minute;
  event.second = input.second;
  // Taken before the inserts below, while the array size is still the index of this event's first
  // point.
  event.firstPoint = store.mdpDistance.size();

  const int n = input.pointCount;
  if (n > kAttenuationPointCapacity) {
    console.list("npo=", n);
    stopCalibrationStore(console, kTooManyAttenuationPoints);
  }
  // A negative count is stored as an event without points.
  const int stored = std::max(n, 0);
  assert(input.distances.size() >= static_cast<std::size_t>(stored));
  assert(input.intensities.size() >= static_cast<std::size_t>(stored));
  store.mdpDistance.insert(store.mdpDistance.end(), input.distances.begin(),
                           input.distances.begin() + stored);
  store.mdpIntensity.insert(store.mdpIntensity.end(), input.intensities.begin(),
                            input.intensities.begin() + stored);
  event.mdpCount = stored;
  store.largestMdpCount = std::max(store.largestMdpCount, n);
  console.list("N_EQKS", k, "NPOV", store.largestMdpCount);
}

}  // namespace quelt
