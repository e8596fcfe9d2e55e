// The closing steps of the bootstrap page writer: the sector outlines of the bootstrap boxes
// (Service_azi_bst_ batch), the coloured event box (Service_colored_box_ batch) and the
// end-of-event reset.
//
// Sector outlines: the sectors are the rows of the earthquake's 1-degree azimuth histogram sorted
// by decreasing percentage; each bootstrap sample is drawn in the sector that holds its azimuth
// (the bin HISTOGRAM counts it in), as the outline of its own box (the corners of its block) in the
// colour of the sector's percentage in the percentage palette. A sample without an epicentre gets
// only the "del" line; a sample without an azimuth lies in no sector. The block is written only
// when the histogram was built for this earthquake (its azimuth spread is present).

#include <span>
#include <string>
#include <vector>

#include "mapexport/export_event.h"
#include "mapexport/export_work_area.h"
#include "platform/console_io.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/cptcolor.h"
#include "plotpages/event_label.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/plot_batches.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {

std::string label(const PageCall& call) {
  return eventLabel("F_", call.texts.date, call.texts.locality.view(), call.texts.localityLength);
}

void writeVertex(FileUnits& u, int unit, double longitude, double latitude, std::string_view ending) {
  u.write(unit, Format("(A,A1,F9.4,A1,F9.4,A1,A)"), "echo ", '\t', longitude, '\t', latitude, '\t', ending);
}

bool present(double x) { return x <= kPresentLimit; }

}  // namespace

void writeSectorOutlines(PageCall& call) {
  BootstrapPageWork& w = call.work;
  ColourTriple& colour = w.colour;
  colour.reset();
  const AzimuthHistogram& sectors = w.sortedAzimuth;
  if (sectors.builtFor != w.callNumber) return;
  const ServiceBatch batch = serviceBatch(call.plotUnits, ServiceBatchKind::bootstrapBox);
  if (batch.unit <= 0) return;

  const ExportEvent& e = call.event;
  const int n = call.samples;
  HISTOGRAM(1.0, 0.0, 180.0, std::span<const double>(e.sampleAzimuth), n, kPresentLimit, w.bins);
  std::vector<int> sampleBin(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j)
    sampleBin[static_cast<std::size_t>(j)] = histogramBinOf(w.bins, e.sampleAzimuth[j], kPresentLimit);

  FileUnits& u = call.units;
  const int unit = batch.unit;
  const std::string name = label(call);
  const PaletteTable& percentPalette = call.area.palettes.percent;
  for (int i = 0; i <= sectors.lastRow; ++i) {
    if (sectors.count[i] <= 0) continue;
    for (int j = 0; j < n; ++j) {
      if (sampleBin[static_cast<std::size_t>(j)] != sectors.bin[i]) continue;
      CPTCOLOR(sectors.percent[i], percentPalette, colour);
      if (present(e.sampleLatitude[j]) && present(e.sampleLongitude[j])) {
        const auto& lon = e.sampleBoxLongitude[static_cast<std::size_t>(j)];
        const auto& lat = e.sampleBoxLatitude[static_cast<std::size_t>(j)];
        u.writeLine(unit, sectorCommentLine(sectors.centre[i], sectors.count[i], sectors.percent[i], name));
        writeVertex(u, unit, lon[0], lat[0], "  > box_bd_RGB.dat");
        for (int c = 1; c < 4; ++c) writeVertex(u, unit, lon[c], lat[c], " >> box_bd_RGB.dat");
        writeVertex(u, unit, lon[0], lat[0], " >> box_bd_RGB.dat");
        u.writeLine(unit, "psxy box_bd_RGB.dat -M -L  -R -J -W2/" + colour.slashed() + " -O -K >> temp.ps");
      }
      u.writeLine(unit, "del box_bd_RGB.dat");
    }
  }
}

void writeColouredEventBox(PageCall& call, bool withColour) {
  const ExportEvent& e = call.event;
  ColourTriple& colour = call.work.colour;
  if (withColour) {
    const double spread = e.azimuthBst;
    // The free-format line: a blank, the text, the value in 24 columns, a blank, the text.
    if (spread > 90.0 && isPresent(spread)) {
      call.console.write(Format("(1X,A,G24.15E3,1X,A)"), " std bootstrap angle error > 90 degrees ", spread,
                         " ! warning !");
    }
    colour.reset();
    CPTCOLOR(spread, call.area.palettes.angle, colour);
  }
  const ServiceBatch batch = serviceBatch(call.plotUnits, ServiceBatchKind::colouredBox);
  if (batch.unit <= 0) return;
  FileUnits& u = call.units;
  const int unit = batch.unit;
  if (e.noEpicentre) {
    u.writeLine(unit, "del box_RGB.dat");
    return;
  }
  if (!e.noAzimuth) {
    u.writeLine(unit, "REM " + std::string(48, '*'));
    u.writeLine(unit, "del box_RGB.dat");
    u.writeLine(unit, boxCommentLine(label(call)));
    writeVertex(u, unit, e.boxCornerLongitude[0], e.boxCornerLatitude[0], "  > box_RGB.dat");
    for (int c = 1; c < 4; ++c)
      writeVertex(u, unit, e.boxCornerLongitude[c], e.boxCornerLatitude[c], " >> box_RGB.dat");
    writeVertex(u, unit, e.boxCornerLongitude[0], e.boxCornerLatitude[0], " >> box_RGB.dat");
    u.writeLine(unit, "psxy box_RGB.dat -M -L -R -J -G" + colour.slashed() + " -O -K >> temp.ps");
    u.writeLine(unit, "del box_RGB.dat");
    return;
  }
  const double half = e.boxLength / 2.0;
  u.writeLine(unit, "del box_RGB.dat");
  u.writeLine(unit, boxCommentLine(label(call)));
  u.write(unit, Format("(A,A1,F9.4,A1,F9.4,A1,F5.1,A1,F5.1,A1,F5.1,A1,A)"), "echo ", '\t', e.longitude, '\t',
          e.latitude, '\t', 0.0, '\t', half, '\t', half, '\t', " > box_RGB.dat");
  u.writeLine(unit, "psxy box_RGB.dat -SE -R -J -G" + colour.slashed() + " -O -K >> temp.ps");
  u.writeLine(unit, "del box_RGB.dat");
}

void resetEventValues(PageCall& call) {
  ExportEvent& e = call.event;
  presetSampleRanges(e);
  e.ellipsoid.fill(kMissing);
  e.ellipsoidEccentricity = kMissing;
  e.ellipsoidBst.fill(kMissing);
  e.ellipsoidEccentricityBst = kMissing;
  e.latitudeBst = kMissing;
  e.longitudeBst = kMissing;
  e.depthBst = kMissing;
  e.magnitudeBst = kMissing;
  e.lengthBst = kMissing;
  e.widthBst = kMissing;
  e.azimuthBst = kMissing;
}

}  // namespace quelt
