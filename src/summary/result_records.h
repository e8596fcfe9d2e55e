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
// Missing values: 999 for a result that was not computed (a value is present below 998); 99
// for a missing day, month, hour or minute and 9999 for a missing year. Units: latitudes,
// longitudes, azimuths, strikes, dips and rakes in degrees; depths, distances, lengths, widths and
// ellipse axes in km; intensities in degrees of the macroseismic scale.

#include <array>

#include "platform/fixed_text.h"
#include "platform/missing_value.h"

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
// error. Every double is preset to 999 per earthquake unless event processing says otherwise.
struct MethodResults {
  // Zone flags of the epicentre (zone groups of the zone table).
  MethodFlags epcsea{};           // EPCSEA: at sea, outside every zone of the first (nations) group
  MethodFlags inNationalArea{};   // inside a zone of the second group (national areas, "ITA")
  MethodFlags inCatalogueArea{};  // inside a zone of the third group (catalogue area, "CPTI")

  MethodDoubles lat = methodFilled(kMissing), latErh = methodFilled(kMissing),
                latBst = methodFilled(kMissing);
  MethodDoubles lon = methodFilled(kMissing), lonErh = methodFilled(kMissing),
                lonBst = methodFilled(kMissing);
  MethodDoubles depth = methodFilled(kMissing), depErh = methodFilled(kMissing),
                depBst = methodFilled(kMissing);
  MethodDoubles me = methodFilled(kMissing), meErh = methodFilled(kMissing), meBst = methodFilled(kMissing);

  MethodInts nep{};      // NEP: data points used for the epicentre
  MethodInts naz{};      // NAZ: data points used for the azimuth
  MethodInts ntotAtn{};  // NTOT_ATN: data behind the attenuation magnitude

  MethodDoubles azim = methodFilled(kMissing), azErh = methodFilled(kMissing), azBst = methodFilled(kMissing);
  std::array<FixedText<7>, kResultMethodCount> rayleigh{};  // RAYLEIGH: outcome of the Rayleigh test
  std::array<FixedText<7>, kResultMethodCount> kuiper{};    // KUIPER: outcome of the Kuiper test

  MethodDoubles i0 = methodFilled(kMissing), i0Erh = methodFilled(kMissing), i0Bst = methodFilled(kMissing);
  MethodDoubles imax = methodFilled(kMissing);   // IMAX: largest observed intensity
  MethodDoubles i0Atn = methodFilled(kMissing);  // I0_ATN: epicentral intensity of the attenuation magnitude

  MethodDoubles length = methodFilled(kMissing), lenBst = methodFilled(kMissing);  // box length
  MethodDoubles width = methodFilled(kMissing), widBst = methodFilled(kMissing);   // box width

  // Hypocentre error ellipsoid from the fit: length (AX), azimuth (AZ) and plunge (PL) of the
  // maximum (MX), medium (MD) and minimum (MI) semi-axis, then the eccentricity.
  MethodDoubles elAxmx = methodFilled(kMissing), elAzmx = methodFilled(kMissing),
                elPlmx = methodFilled(kMissing);
  MethodDoubles elAxmd = methodFilled(kMissing), elAzmd = methodFilled(kMissing),
                elPlmd = methodFilled(kMissing);
  MethodDoubles elAxmi = methodFilled(kMissing), elAzmi = methodFilled(kMissing),
                elPlmi = methodFilled(kMissing);
  MethodDoubles elEcc = methodFilled(kMissing);
  // The same for the ellipsoid of the bootstrap solutions (EL_BAXMX .. EL_BECC).
  MethodDoubles elBaxmx = methodFilled(kMissing), elBazmx = methodFilled(kMissing),
                elBplmx = methodFilled(kMissing);
  MethodDoubles elBaxmd = methodFilled(kMissing), elBazmd = methodFilled(kMissing),
                elBplmd = methodFilled(kMissing);
  MethodDoubles elBaxmi = methodFilled(kMissing), elBazmi = methodFilled(kMissing),
                elBplmi = methodFilled(kMissing);
  MethodDoubles elBecc = methodFilled(kMissing);
  // Epicentre error ellipse from the fit: length and azimuth of the maximum and minimum
  // semi-axis, then the eccentricity (E2_AXMX .. E2_ECC), and its bootstrap twin.
  MethodDoubles e2Axmx = methodFilled(kMissing), e2Azmx = methodFilled(kMissing);
  MethodDoubles e2Axmi = methodFilled(kMissing), e2Azmi = methodFilled(kMissing),
                e2Ecc = methodFilled(kMissing);
  MethodDoubles e2Baxmx = methodFilled(kMissing), e2Bazmx = methodFilled(kMissing);
  MethodDoubles e2Baxmi = methodFilled(kMissing), e2Bazmi = methodFilled(kMissing),
                e2Becc = methodFilled(kMissing);

  // Attenuation coefficients (linear AATT, logarithmic BATT) with their errors.
  MethodDoubles aatt = methodFilled(kMissing), aattErh = methodFilled(kMissing);
  MethodDoubles batt = methodFilled(kMissing), battErh = methodFilled(kMissing);

  // The eight magnitude kinds, each with its errors. MM (isoseismal classes) carries two fit
  // errors: mmErh1 (not shown by the summary tables) and mmErh2, the M_ERH column of MM.
  MethodDoubles mm = methodFilled(kMissing), mmErh1 = methodFilled(kMissing), mmErh2 = methodFilled(kMissing),
                mmBst = methodFilled(kMissing);
  MethodDoubles mt = methodFilled(kMissing), mtErh = methodFilled(kMissing), mtBst = methodFilled(kMissing);
  MethodDoubles mma = methodFilled(kMissing), mmaErh = methodFilled(kMissing),
                mmaBst = methodFilled(kMissing);
  MethodDoubles mtra = methodFilled(kMissing), mtraErh = methodFilled(kMissing),
                mtraBst = methodFilled(kMissing);
  MethodDoubles mta = methodFilled(kMissing), mtaErh = methodFilled(kMissing),
                mtaBst = methodFilled(kMissing);
  MethodDoubles mm2 = methodFilled(kMissing), mm2Erh = methodFilled(kMissing),
                mm2Bst = methodFilled(kMissing);
  MethodDoubles mtr2 = methodFilled(kMissing), mtr2Erh = methodFilled(kMissing),
                mtr2Bst = methodFilled(kMissing);
  MethodDoubles mt2 = methodFilled(kMissing), mt2Erh = methodFilled(kMissing),
                mt2Bst = methodFilled(kMissing);

  // Quality of the location: rms of the intensity residuals, largest azimuthal gap (degrees),
  // smallest epicentral distance (km).
  MethodDoubles rms = methodFilled(kMissing), gap = methodFilled(kMissing), disMin = methodFilled(kMissing);

  // Written by RESUME only (event processing neither sets nor reads them): the distance of each
  // method's epicentre from the instrumental epicentre Inst (km), and D_ER_M_AG, MM minus the
  // first reference magnitude.
  MethodDoubles instDistances = methodFilled(kMissing);
  MethodDoubles magnitudeDifferenceAg = methodFilled(kMissing);
};

// The two magnitudes of the earthquake header. Event processing presets values and errors to 0.0
// and after reading the header replaces an error of exactly 0.0 by 999; a value the header does
// not give stays 0.0.
struct ReferenceMagnitudes {
  double firstMagnitude = 0.0;             // MWr
  double firstMagnitudeError = kMissing;   // its error
  FixedText<4> firstMagnitudeType;         // its type
  double secondMagnitude = 0.0;            // MaWr
  double secondMagnitudeError = kMissing;  // its error
  FixedText<4> secondMagnitudeType;        // its type
};

// Reference locations of the earthquake: "Macr", "Inst" (the instrumental hypocentre of the
// header) and "Cntr", with their zone flags, and the reference fault planes. Positions, errors and
// planes are 999 when missing; event processing sets only the Inst position and depth from the
// header, and the flags in the final pass.
struct ReferenceLocations {
  double macrLatitude = kMissing, macrLongitude = kMissing;
  FixedText<3> macrZoneLetters;
  bool macrInSea = false;

  double instLatitude = kMissing, instLongitude = kMissing, instDepth = kMissing;
  FixedText<1> instTypeLetter;
  bool instInSea = false;
  bool instInNationalArea = false;   // inside a zone of the second group ("ITA" area)
  bool instInCatalogueArea = false;  // inside a zone of the third group ("CPTI" area)

  double cntrLatitude = kMissing, cntrLatitudeError = kMissing;
  double cntrLongitude = kMissing, cntrLongitudeError = kMissing;
  double cntrDepth = kMissing, cntrDepthError = kMissing;
  bool cntrInSea = false;

  // Strike, dip and rake of fault plane A, then of plane B.
  std::array<double, 6> referencePlanes{kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
};

// Positions in ReferenceLocations::referencePlanes and in the six plane values of a catalogue
// record.
enum PlaneValue : int { kStrikeA = 0, kDipA = 1, kRakeA = 2, kStrikeB = 3, kDipB = 4, kRakeB = 5 };

// The grid-search solution of the earthquake. Zero at the start of the run; the summary tables
// treat a zero position or magnitude as absent, and 999 as missing.
struct BeWSolution {
  double bewLongitude = 0.0;
  double bewLatitude = 0.0;
  double bewMagnitude = 0.0;
  double ie = 0.0;  // a further cell that travels with the solution; not read by the summary tables
};

// Smallest and largest azimuth (degrees) from the epicentre of the current pass to the data points
// at a non-zero distance from it; 999 and -999 when there is none (GAP_AZ_MIN, GAP_AZ_MAX).
struct AzimuthRange {
  double azimuthMinimum = kMissing;
  double azimuthMaximum = kMissingNegative;
};

}  // namespace quelt
