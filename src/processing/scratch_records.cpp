#include "processing/scratch_records.h"

#include "platform/file_units.h"
#include "platform/unit_io.h"
#include "processing/temp_record_formats.h"

namespace quelt {

// The header and data-point formats of the temporary result file.
ScratchFormats::ScratchFormats()
    : header(kTempRecordFormatTexts[kTempHeaderFormat]), point(kTempRecordFormatTexts[kTempPointFormat]) {}

void writeDataSetHeader(FileUnits& units, int unit, const ScratchFormats& formats, int id,
                        const EventHeader& h, int dataCount) {
  units.write(unit, formats.header, id, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality,
              h.magnitude, dataCount, h.localityTail, h.magnitudeError, h.epicentralIntensity,
              h.magnitudeType, h.magnitude2, h.magnitude2Error, h.magnitude2Type);
}

bool readDataSetHeader(std::string_view record, const ScratchFormats& formats, int& id, EventHeader& h) {
  h.locality.assign(40, ' ');
  h.localityTail.assign(7, ' ');
  h.magnitudeType.assign(4, ' ');
  h.magnitude2Type.assign(4, ' ');
  const ReadStatus status =
      readRecord(formats.header, record, id, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality,
                 h.magnitude, h.dataCount, h.localityTail, h.magnitudeError, h.epicentralIntensity,
                 h.magnitudeType, h.magnitude2, h.magnitude2Error, h.magnitude2Type);
  return status != ReadStatus::error;
}

void writeDataPoint(FileUnits& units, int unit, const ScratchFormats& formats, double latitude,
                    double longitude, double intensity, std::string_view locality) {
  units.write(unit, formats.point, latitude, longitude, intensity, locality);
}

std::vector<std::string> dataPointRecords(const ScratchFormats& formats, double latitude, double longitude,
                                          double intensity, std::string_view locality) {
  return writeRecords(formats.point, latitude, longitude, intensity, locality);
}

bool readDataPoint(std::string_view record, const ScratchFormats& formats, DataPoints& points, int index) {
  std::string& locality = points.locality[static_cast<std::size_t>(index)];
  locality.assign(20, ' ');
  const auto i = static_cast<std::size_t>(index);
  return readRecord(formats.point, record, points.latitude[i], points.longitude[i], points.intensity[i],
                    locality) != ReadStatus::error;
}

}  // namespace quelt
