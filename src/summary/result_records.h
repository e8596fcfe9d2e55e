#pragma once
// The records that event processing hands to the summary-table writer RESUME at the end of the
// final pass of a location method: the earthquake's identity, the results of every method, the
// reference magnitudes and locations of the earthquake header, the grid-search solution and the
// azimuth range of the data points.
//
// Event processing owns them, presets them per earthquake and fills them during the method
// passes; RESUME reads them (and writes the few cells noted below). Method-indexed fields are
// std::array<..., 7> indexed by the method number 0 to 6.
//
// Missing values: 999.0 for a result that was not computed (a value is present below 998.0); 99
// for a missing day, month, hour or minute and 9999 for a missing year. Units: latitudes,
// longitudes, azimuths, strikes, dips and rakes in degrees; depths, distances, lengths, widths and
// ellipse axes in km; intensities in degrees of the macroseismic scale.

#include <array>

#include "platform/fixed_text.h"

namespace quelt {

inline constexpr int kResultMethodCount = 7;  // location methods 0 to 6

using MethodDoubles = std::array<double, kResultMethodCount>;
using MethodInts = std::array<int, kResultMethodCount>;
using MethodFlags = std::array<bool, kResultMethodCount>;

// A method-indexed array of doubles with every entry set to `value` (the per-earthquake preset).
constexpr MethodDoubles methodFilled(double value) {
  MethodDoubles a{};
  for (double& x : a) x = value;
  return a;
}

// The earthquake as the summary tables identify it.
struct EventIdentity {
  int id = 0;                      // ID: header number, or the running count of earthquakes when that is 0
  int sampleNumber = 0;            // the sample number; in a final pass the event id
  int year = 9999;                 // YEAR, 9999 when missing
  int month = 99;                  // MONTH, 99 when missing (RESUME turns a 0 into 99)
  int day = 99;                    // DAY, 99 when missing (RESUME turns a 0 into 99)
  int hours = 99;                  // HOURS
  int minutes = 99;                // MINUTES
  double seconds = 0.0;            // SECONDS: not set by event processing; RESUME sets it to 0.0
  FixedText<40> locality;          // LOCALITY of the header
  FixedText<40> fileNameLocality;  // the locality in a form usable in file names
  int fileNameLocalityLength = 0;  // trimmed length of fileNameLocality
  int ntot = 0;                    // NTOT: data points selected for the earthquake
  FixedText<3> methodTag;          // the method code followed by "_" ("m0_")
  FixedText<12> namePart;          // name piece of the intensity-distance files ("bst_" or blank)
};

// Results of every location method for the current earthquake, named after the columns of the
// per-method summary table (resume_m<k>.xls). _ERH is the error from the fit, _BST the bootstrap
// error. Every double is preset to 999.0 per earthquake unless event processing says otherwise.
struct MethodResults {
  // Zone flags of the epicentre (zone groups of the zone table).
  MethodFlags epcsea{};           // EPCSEA: at sea, outside every zone of the first (nations) group
  MethodFlags inNationalArea{};   // inside a zone of the second group (national areas, "ITA")
  MethodFlags inCatalogueArea{};  // inside a zone of the third group (catalogue area, "CPTI")

  MethodDoubles lat = methodFilled(999.0), latErh = methodFilled(999.0), latBst = methodFilled(999.0);
  MethodDoubles lon = methodFilled(999.0), lonErh = methodFilled(999.0), lonBst = methodFilled(999.0);
  MethodDoubles depth = methodFilled(999.0), depErh = methodFilled(999.0), depBst = methodFilled(999.0);
  MethodDoubles me = methodFilled(999.0), meErh = methodFilled(999.0), meBst = methodFilled(999.0);

  MethodInts nep{};      // NEP: data points used for the epicentre
  MethodInts naz{};      // NAZ: data points used for the azimuth
  MethodInts ntotAtn{};  // NTOT_ATN: data behind the attenuation magnitude

  MethodDoubles azim = methodFilled(999.0), azErh = methodFilled(999.0), azBst = methodFilled(999.0);
  std::array<FixedText<7>, kResultMethodCount> rayleigh{};  // RAYLEIGH: outcome of the Rayleigh test
  std::array<FixedText<7>, kResultMethodCount> kuiper{};    // KUIPER: outcome of the Kuiper test

  MethodDoubles i0 = methodFilled(999.0), i0Erh = methodFilled(999.0), i0Bst = methodFilled(999.0);
  MethodDoubles imax = methodFilled(999.0);   // IMAX: largest observed intensity
  MethodDoubles i0Atn = methodFilled(999.0);  // I0_ATN: epicentral intensity of the attenuation magnitude

  MethodDoubles length = methodFilled(999.0), lenBst = methodFilled(999.0);  // box length
  MethodDoubles width = methodFilled(999.0), widBst = methodFilled(999.0);   // box width

  // Hypocentre error ellipsoid from the fit: length (AX), azimuth (AZ) and plunge (PL) of the
  // maximum (MX), medium (MD) and minimum (MI) semi-axis, then the eccentricity.
  MethodDoubles elAxmx = methodFilled(999.0), elAzmx = methodFilled(999.0), elPlmx = methodFilled(999.0);
  MethodDoubles elAxmd = methodFilled(999.0), elAzmd = methodFilled(999.0), elPlmd = methodFilled(999.0);
  MethodDoubles elAxmi = methodFilled(999.0), elAzmi = methodFilled(999.0), elPlmi = methodFilled(999.0);
  MethodDoubles elEcc = methodFilled(999.0);
  // The same for the ellipsoid of the bootstrap solutions (EL_BAXMX .. EL_BECC).
  MethodDoubles elBaxmx = methodFilled(999.0), elBazmx = methodFilled(999.0), elBplmx = methodFilled(999.0);
  MethodDoubles elBaxmd = methodFilled(999.0), elBazmd = methodFilled(999.0), elBplmd = methodFilled(999.0);
  MethodDoubles elBaxmi = methodFilled(999.0), elBazmi = methodFilled(999.0), elBplmi = methodFilled(999.0);
  MethodDoubles elBecc = methodFilled(999.0);
  // Epicentre error ellipse from the fit: length and azimuth of the maximum and minimum
  // semi-axis, then the eccentricity (E2_AXMX .. E2_ECC), and its bootstrap twin.
  MethodDoubles e2Axmx = methodFilled(999.0), e2Azmx = methodFilled(999.0);
  MethodDoubles e2Axmi = methodFilled(999.0), e2Azmi = methodFilled(999.0), e2Ecc = methodFilled(999.0);
  MethodDoubles e2Baxmx = methodFilled(999.0), e2Bazmx = methodFilled(999.0);
  MethodDoubles e2Baxmi = methodFilled(999.0), e2Bazmi = methodFilled(999.0), e2Becc = methodFilled(999.0);

  // Attenuation coefficients (linear AATT, logarithmic BATT) with their errors.
  MethodDoubles aatt = methodFilled(999.0), aattErh = methodFilled(999.0);
  MethodDoubles batt = methodFilled(999.0), battErh = methodFilled(999.0);

  // The eight magnitude kinds, each with its errors. MM (isoseismal classes) carries two fit
  // errors: mmErh1 (not shown by the summary tables) and mmErh2, the M_ERH column of MM.
  MethodDoubles mm = methodFilled(999.0), mmErh1 = methodFilled(999.0), mmErh2 = methodFilled(999.0),
                mmBst = methodFilled(999.0);
  MethodDoubles mt = methodFilled(999.0), mtErh = methodFilled(999.0), mtBst = methodFilled(999.0);
  MethodDoubles mma = methodFilled(999.0), mmaErh = methodFilled(999.0), mmaBst = methodFilled(999.0);
  MethodDoubles mtra = methodFilled(999.0), mtraErh = methodFilled(999.0), mtraBst = methodFilled(999.0);
  MethodDoubles mta = methodFilled(999.0), mtaErh = methodFilled(999.0), mtaBst = methodFilled(999.0);
  MethodDoubles mm2 = methodFilled(999.0), mm2Erh = methodFilled(999.0), mm2Bst = methodFilled(999.0);
  MethodDoubles mtr2 = methodFilled(999.0), mtr2Erh = methodFilled(999.0), mtr2Bst = methodFilled(999.0);
  MethodDoubles mt2 = methodFilled(999.0), mt2Erh = methodFilled(999.0), mt2Bst = methodFilled(999.0);

  // Quality of the location: rms of the intensity residuals, largest azimuthal gap (degrees),
  // smallest epicentral distance (km).
  MethodDoubles rms = methodFilled(999.0), gap = methodFilled(999.0), disMin = methodFilled(999.0);

  // Written by RESUME only (event processing neither sets nor reads them): the distance of each
  // method's epicentre from the instrumental epicentre Inst (km), and D_ER_M_AG, MM minus the
  // first reference magnitude.
  MethodDoubles instDistances = methodFilled(999.0);
  MethodDoubles magnitudeDifferenceAg = methodFilled(999.0);
};

// The two magnitudes of the earthquake header. Event processing presets values and errors to 0.0
// and after reading the header replaces an error of exactly 0.0 by 999.0; a value the header does
// not give stays 0.0.
struct ReferenceMagnitudes {
  double firstMagnitude = 0.0;          // MWr
  double firstMagnitudeError = 999.0;   // its error
  FixedText<4> firstMagnitudeType;      // its type
  double secondMagnitude = 0.0;         // MaWr
  double secondMagnitudeError = 999.0;  // its error
  FixedText<4> secondMagnitudeType;     // its type
};

// Reference locations of the earthquake: "Macr", "Inst" (the instrumental hypocentre of the
// header) and "Cntr", with their zone flags, and the reference fault planes. Positions, errors and
// planes are 999.0 when missing; event processing sets only the Inst position and depth from the
// header, and the flags in the final pass.
struct ReferenceLocations {
  double macrLatitude = 999.0, macrLongitude = 999.0;
  FixedText<3> macrZoneLetters;
  bool macrInSea = false;

  double instLatitude = 999.0, instLongitude = 999.0, instDepth = 999.0;
  FixedText<1> instTypeLetter;
  bool instInSea = false;
  bool instInNationalArea = false;   // inside a zone of the second group ("ITA" area)
  bool instInCatalogueArea = false;  // inside a zone of the third group ("CPTI" area)

  double cntrLatitude = 999.0, cntrLatitudeError = 999.0;
  double cntrLongitude = 999.0, cntrLongitudeError = 999.0;
  double cntrDepth = 999.0, cntrDepthError = 999.0;
  bool cntrInSea = false;

  // Strike, dip and rake of fault plane A, then of plane B.
  std::array<double, 6> referencePlanes{999.0, 999.0, 999.0, 999.0, 999.0, 999.0};
};

// Positions in ReferenceLocations::referencePlanes and in the six plane values of a catalogue
// record.
enum PlaneValue : int { kStrikeA = 0, kDipA = 1, kRakeA = 2, kStrikeB = 3, kDipB = 4, kRakeB = 5 };

// The grid-search solution of the earthquake. Zero at the start of the run; the summary tables
// treat a zero position or magnitude as absent, and 999.0 as missing.
struct BeWSolution {
  double bewLongitude = 0.0;
  double bewLatitude = 0.0;
  double bewMagnitude = 0.0;
  double ie = 0.0;  // a further cell that travels with the solution; not read by the summary tables
};

// Smallest and largest azimuth (degrees) from the epicentre of the current pass to the data points
// at a non-zero distance from it; 999 and -999 when there is none (GAP_AZ_MIN, GAP_AZ_MAX).
struct AzimuthRange {
  double azimuthMinimum = 999.0;
  double azimuthMaximum = -999.0;
};

}  // namespace quelt
