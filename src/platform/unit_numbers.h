#pragma once
// The unit numbers of the program's files: the one table of them, one name per number. Every file
// the program opens on a fixed unit takes the number from here, and the unit words of RunParameters
// (unitWords, restartUnit, relDepUnits) take their values from here.
//
// A number that serves two files says so in its name and its comment: the two are never open at
// the same time. Families of files, one per method m (0 to 6), are given by their base:
//   base + m                  the per-method files (resume tables, plot batches)
//   base + m + 10 (i - 1)     element i (from 1) of a group of unit words (NAMENOTBMAP, NAMEYESBMAP,
//                             NAMENOTBGMT, NAMEYESBGMT), 10 apart so that the methods stay apart
// Units not listed here are connected to "fort.<unit>" in the working folder at their first use.

namespace quelt {

// --- The run: restart file, cards and narrative ---
inline constexpr int kRestartUnit = 444;  // "RESTART.DAT" (restartUnit)
// "inpparm.dat" while the cards are read (unitWords.inpparm); after them, in the GMT export,
// "SETTING.BAT" in the CARDS folder.
inline constexpr int kCardFileOrSettingBatUnit = 99;
// "outparm.dat", the card copy of a calibration run (unitWords.outparm).
inline constexpr int kCardCopyUnit = 5;
inline constexpr int kOutfullUnit = 4;  // "outfull.dat" (unitWords.outfull while no bootstrap sample runs)
// "outfull_bootstrap.dat" (unitWords.outfull while bootstrap samples run); a worker thread that fits
// samples ahead captures on it, in its own file units, the report that the sample would write there.
inline constexpr int kOutfullBootstrapUnit = 64;
inline constexpr int kOutfullMoveUnit = 1036;  // "outfull.dat" copied into the output folder of the cards
inline constexpr int kOutfullReadUnit = 1037;  // "outfull.dat" read by a resume for the notes it holds

// --- Event processing: the input file and the scratch files of an earthquake ---
inline constexpr int kInputFileUnit = 111;      // the input file of earthquakes (unitWords.inputFile)
inline constexpr int kEarlierEventsUnit = 194;  // the input file read again for the names before a restart
inline constexpr int kEventCopyUnit = 1;        // event copy scratch file of the method-0 pass
inline constexpr int kSampleUnit = 2;           // bootstrap samples of the method-0 pass
inline constexpr int kLaterEventCopyUnit = 21;  // event copy scratch file of methods 1 to 6
inline constexpr int kLaterSampleUnit = 22;     // bootstrap samples of methods 1 to 6
// "fort.44" in the working folder, the NOMARE list read before the event loop; then, with
// STATREAD, "intensity_statistics.xls" in the output folder.
inline constexpr int kExcludedListOrStatisticsUnit = 44;
// "intcor.txt", the intensity codes of TEMPREAD option t, read once and closed; before it (from the
// end of the cards, output level below 3) the sink of the numerical library's printed tables.
inline constexpr int kIntcorOrLibrarySinkUnit = 98;
inline constexpr int kDisIntFileUnit = 195;  // the per-earthquake "..._DisInt_Range[_MDPs].dat" files
inline constexpr int kPointFileUnit = 196;   // the per-earthquake "..._MDPs.dat" files
inline constexpr int kBewListingUnit = 26;   // the BeW grid listing "fort.26" (never opened by name)
inline constexpr int kBewSummaryUnit = 27;   // "BeW_outsummary.txt"

// --- Result tables filled across the run ---
inline constexpr int kOutlookNewUnit = 3;               // "outlook_new.dat" (unitWords.outlookNew)
inline constexpr int kOutlookNewBootstrapUnit = 66;     // "outlook_new_bootstrap.dat"
inline constexpr int kOutsummaryNewUnit = 7;            // "outsummary_new.dat" (unitWords.outsummaryNew)
inline constexpr int kOutsummaryNewBootstrapUnit = 67;  // "outsummary_new_bootstrap.dat"
inline constexpr int kOutsummaryXlsUnit = 51;           // "outsummary_new.xls" (unitWords.outsummaryXls)
inline constexpr int kOutsummaryXlsBootstrapUnit = 52;  // "outsummary_new_bootstrap.xls"
inline constexpr int kOutsummaryUnit = 108;             // "outsummary.dat" (unitWords.outsummary)
inline constexpr int kOutlookUnit = 109;                // "outlook.dat" (unitWords.outlook)
inline constexpr int kMatlabBootstrapUnit = 70;         // "outsummary_new_MATLAB_bootstrap.dat"
inline constexpr int kMatlabPqUnit = 110;               // "MATLAB_PQ.DAT"
inline constexpr int kDeprelFileUnit = 199;             // "DEPREL.xls" (relDepUnits)
inline constexpr int kRosettaHFileUnit = 198;           // "ROSETTAh.xls"
inline constexpr int kRosettaMFileUnit = 197;           // "ROSETTAm.xls"
inline constexpr int kDeprelBootstrapFileUnit = 189;    // "DEPREL_b.xls"
inline constexpr int kRosettaHBootstrapFileUnit = 188;  // the bootstrap twin of "ROSETTAh.xls"
inline constexpr int kRosettaMBootstrapFileUnit = 187;  // the bootstrap twin of "ROSETTAm.xls"
inline constexpr int kRoseUnit = 179;                   // "ROSE.xls"
inline constexpr int kMondrianUnit = 178;               // "MONDRIAN.xls"
inline constexpr int kRoseBootstrapUnit = 169;          // the bootstrap twin of "ROSE.xls"
inline constexpr int kMondrianBootstrapUnit = 168;      // the bootstrap twin of "MONDRIAN.xls"
inline constexpr int kTempResultUnit = 120;             // "OUT_TEMP.DAT"
inline constexpr int kTempBootstrapUnit = 130;          // "OUT_TEMP_BOOTSTRAP.DAT"
inline constexpr int kCalibrationStoreUnit = 125;       // "OUT_TEMP_CALIBRATION.DAT"

// --- Bootstrap pages of an earthquake ---
inline constexpr int kEpicentrePageUnit = 6010;    // "H_bootst_epi_bst_..." page batch
inline constexpr int kAzimuthPageUnit = 6030;      // "H_bootst_azi_bst_..." page batch
inline constexpr int kMagnitudePageUnit = 23050;   // "H_bootst_mag_bst_..." page batch
inline constexpr int kDepthPageUnit = 6070;        // "H_bootst_dep_bst_..." page batch
inline constexpr int kDensityPageUnit = 6090;      // "Cards_Earthquake_bst_..." page batch
inline constexpr int kDensityListUnit = 200;       // "H_epi_bst_....xls", the epicentre density list
inline constexpr int kAzimuthListingUnit = 210;    // "H_azi_bst_....xls", the sample azimuths
inline constexpr int kRoseFileUnit = 220;          // "H_azim_bst_....xls", the azimuth rose
inline constexpr int kLatitudeListingUnit = 230;   // "H_epi_lat_bst_....xls", the sample latitudes
inline constexpr int kLongitudeListingUnit = 240;  // "H_epi_lon_bst_....xls", the sample longitudes
inline constexpr int kMagnitudeListingUnit = 250;  // "H_mag_bst_....xls", the sample magnitudes
inline constexpr int kDepthListingUnit = 260;      // "H_epi_dep_bst_....xls", the sample depths

// --- Calibration and reference catalogues ---
// An input file of reference data read whole and closed: a reference catalogue ("merge2.prn",
// "MERGE_CPTIe_csd.txt") or the zone file.
inline constexpr int kReferenceInputUnit = 999;
inline constexpr int kCatalogueCopyUnit = 998;  // the copy of a catalogue ("merge2_test.prn", ...)
inline constexpr int kIeValuesUnit = 999999;    // "Ie_values_eqk_Header_data.dat"

// --- Summary tables of the RESUME folder ---
inline constexpr int kResumeMethodTableUnitBase = 5350;         // "resume_m<m>.xls": base + m
inline constexpr int kResumeHypocentreCatalogueUnit = 5371;     // "resume_hypocenter_catalog.xls"
inline constexpr int kResumeOrientationCompDiffUnit = 5379;     // "resume_orientation_comp_differences.xls"
inline constexpr int kResumeHypocentreMethodsDifUnit = 5381;    // "resume_hypocenter_methods_dif.xls"
inline constexpr int kResumeParameterMethodDifUnit = 5382;      // "resume_parameter_method_dif.xls"
inline constexpr int kResumeHypocentreCatalogueDifUnit = 5383;  // "resume_hypocenter_catalog_dif.xls"
inline constexpr int kResumeMagnitudeUnit = 5384;               // "resume_magnitude.xls"
inline constexpr int kResumeHypocentreCompDiffUnit = 5385;      // "resume_hypocenter_comp_differences.xls"
inline constexpr int kResumeHypocentreCompUnit = 5386;          // "resume_hypocenter_comp.xls"
inline constexpr int kResumeMagnitudeCompMwUnit = 5387;         // "resume_magnitude_comp_Mw.xls"
inline constexpr int kResumeMagnitudeMwaUnit = 5388;            // "resume_magnitude_Mwa.xls"
inline constexpr int kResumeOrientationUnit = 5389;             // "resume_orientation.xls"
inline constexpr int kResumeMagnitudeTwinUnit = 5395;           // "resume_magnitude.txt"

// --- Export: the MapInfo and GMT files ---
inline constexpr int kExportScratchUnit = 129;           // "filetemp.txt", the results of an earthquake
inline constexpr int kExportBootstrapScratchUnit = 139;  // "filetemp.txt", the results of its samples
// The groups of unit words (element i of 30, 32, 26 and 30 words: base + m + 10 (i - 1)).
inline constexpr int kSummaryMapinfoUnitBase = 3000;           // summary MapInfo files of a method
inline constexpr int kEventMapinfoUnitBase = 3300;             // per-earthquake MapInfo files
inline constexpr int kSummaryMapinfoBootstrapUnitBase = 4000;  // the same of the bootstrap results
inline constexpr int kEventMapinfoBootstrapUnitBase = 4300;
inline constexpr int kSummaryGmtUnitBase = 1400;  // summary GMT files of a method
inline constexpr int kEventGmtUnitBase = 1700;    // per-earthquake GMT files
inline constexpr int kSummaryGmtBootstrapUnitBase = 2400;
inline constexpr int kEventGmtBootstrapUnitBase = 2700;
// The plot batches that stay open across earthquakes (plotscripts/plot_batches.h).
inline constexpr int kMasterBatchUnitBase = 6110;         // base + m + 20 * kind, five kinds
inline constexpr int kRegionalMapBatchUnitBase = 6330;    // "Resume_Regional_m<m>_...bat": base + m
inline constexpr int kColouredBoxServiceUnitBase = 6350;  // "Service_colored_box_m<m>_...bat": base + m
inline constexpr int kAzimuthSummaryUnitBase = 6370;      // "outsummary_histogram_azimuth_m<m>.dat": base + m
inline constexpr int kBootstrapBoxServiceUnitBase = 6450;  // "Service_azi_bst_m<m>_...bat": base + m
// "Resume_R_Legend.bat", on the number of method 0's regional map batch: the legend is written and
// closed, with the files of the first enabled method, before any regional map batch opens.
inline constexpr int kLegendBatchUnit = kRegionalMapBatchUnitBase;
inline constexpr int kAnglePaletteUnit = 6340;    // "palette_angle.cpt"
inline constexpr int kPercentPaletteUnit = 6440;  // "palette_perc.cpt"

}  // namespace quelt
