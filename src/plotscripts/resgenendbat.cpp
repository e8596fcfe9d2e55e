#include "plotscripts/resgenendbat.h"

#include "platform/file_units.h"
#include "plotscripts/writegs.h"

namespace quelt {

void RESGENENDBAT(FileUnits& units, bool ghostscriptEnabled, std::string_view folder, int folderLength,
                  const std::array<bool, 4>& ghostscriptFormats, std::string_view pageName, int unit) {
  if (!units.isOpen(unit)) return;  // no regional map was begun for the method
  units.writeLine(unit, "pscoast -R -J  -Dh -A400/0/4 -Na1 -W1/0/0/0 -O >> temp.ps");
  PageEnd end;
  end.ghostscriptEnabled = ghostscriptEnabled;
  end.folderPath = folder;
  end.folderPathLength = folderLength;
  end.unit = unit;
  end.year = "    ";
  end.month = "  ";
  end.day = "  ";
  end.locality = " ";
  end.localityLength = 0;
  end.pageName = pageName;
  end.formats = ghostscriptFormats;
  WRITEGS(units, end);
  for (const char* file : {"box_RGB.dat", "box_bd_RGB.dat", "dempalette.cpt", "palette_epiperc.cpt",
                           "palette_angle.cpt", "palette_percentage.cpt"}) {
    units.writeLine(unit, std::string("del ") + file);
  }
  units.close(unit);
}

}  // namespace quelt
