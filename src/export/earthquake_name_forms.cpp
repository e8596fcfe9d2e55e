#include "export/earthquake_name_forms.h"

#include <algorithm>
#include <array>

#include "mapexport/plot_folders.h"
#include "platform/epilocname.h"
#include "platform/fixed_text.h"
#include "platform/migens.h"
#include "processing/earthquake_files.h"
#include "run/run_context.h"

namespace quelt {

namespace {

enum FolderIndex : std::size_t {
  kOutputHistogram,  // the histogram folder without the administrator's cards: the output folder
  kHistogram,
  kCards,
  kMapinfoIndividual,
  kMapinfoIndividualBootstrap,
  kGmtIndividual,
  kGmtIndividualBootstrap,
  kFolderCount
};

constexpr std::array<std::string_view, kFolderCount> kFolders = {
    ".\\",
    "HISTOGRAM\\",
    "CARDS\\",
    kPlotFolderTexts[kMapinfoIndividualFolder],
    kPlotFolderTexts[kMapinfoIndividualBootstrapFolder],
    kPlotFolderTexts[kGmtIndividualFolder],
    kPlotFolderTexts[kGmtIndividualBootstrapFolder],
};

// The listings in the histogram folder: those of the bootstrap samples (processing/earthquake_files.h)
// and those that the bootstrap pages write beside them (plotpages: the azimuth rose, the epicentre
// density).
constexpr std::array<std::string_view, 5> kSampleListings = {
    kLatitudeListing, kLongitudeListing, kDepthListing, kMagnitudeListing, kAzimuthListing};
constexpr std::array<std::string_view, 2> kPageListings = {"azim_", "epi_"};

// The batches of the bootstrap pages in CARDS\ (plotpages): prefix 1 and prefix 2.
constexpr std::array<std::array<std::string_view, 2>, 5> kPageBatches = {{{"Cards_", "Earthquake_"},
                                                                          {"H_bootst_", "azi_"},
                                                                          {"H_bootst_", "dep_"},
                                                                          {"H_bootst_", "epi_"},
                                                                          {"H_bootst_", "mag_"}}};

// The figures of the MapInfo and GMT writers of the final results, each with the switch of the
// MAPINFO or GMT card that writes it: MIGEN3 and GMTGEN3 (the epicentre, the box or its circle, the
// azimuth line or its circle), MIGEN3ER and GMTGEN3ER (the error ellipse, the error boxes, the
// azimuth fan, the boxes and circles scaled by the magnitude error, each with the covariance errors
// and with the bootstrap spreads). The results of the bootstrap samples have the first five
// (BMAPINFO, BGMT). The switches are the elements of RunParameters::mapinfoSwitches and its twins.
struct Figure {
  std::string_view prefix;
  ErrorPrefix errors;
  int cardSwitch;
};
constexpr std::array<Figure, 15> kFigures = {{{"ep_", ErrorPrefix::none, 4},
                                              {"bx_", ErrorPrefix::none, 5},
                                              {"ci_", ErrorPrefix::none, 5},
                                              {"az_", ErrorPrefix::none, 6},
                                              {"ac_", ErrorPrefix::none, 6},
                                              {"ep_", ErrorPrefix::fit, 16},
                                              {"ep_", ErrorPrefix::bootstrap, 17},
                                              {"bx_", ErrorPrefix::fit, 18},
                                              {"bx_", ErrorPrefix::bootstrap, 19},
                                              {"az_", ErrorPrefix::fit, 20},
                                              {"az_", ErrorPrefix::bootstrap, 21},
                                              {"bx_M_", ErrorPrefix::fit, 22},
                                              {"ci_M_", ErrorPrefix::fit, 22},
                                              {"bx_M_", ErrorPrefix::bootstrap, 23},
                                              {"ci_M_", ErrorPrefix::bootstrap, 23}}};
constexpr std::size_t kSampleFigures = 5;
constexpr int kIntensityPointSwitch = 7;  // the intensity points, named without error prefix and method tag
constexpr std::array<std::string_view, 1> kMapinfoPointFigures = {"qt_"};
constexpr std::array<std::string_view, 2> kGmtPointFigures = {"qt_", "PQ_"};
constexpr std::array<std::string_view, 2> kMapinfoExtensions = {"mid", "mif"};
constexpr std::array<std::string_view, 2> kGmtExtensions = {"gmt", "bat"};

class FormsBuilder {
 public:
  FormsBuilder(std::vector<std::unordered_map<std::string, WritingStage>>& forms, const RunParameters& run,
               EarthquakeSelection selection)
      : forms_(forms), run_(run), selection_(selection) {}

  // The forms of prefixes 1 to 3 and the method tag of method m, or (without `withThird`) of
  // prefixes 1 and 2 alone, in each of the extensions.
  void add(std::size_t folder, std::string_view prefix1, std::string_view prefix2, std::string_view prefix3,
           int m, std::span<const std::string_view> extensions, bool withThird = true,
           WritingStage stage = WritingStage::exporting) {
    PerEventFileName parts;
    parts.prefix1 = prefix1;
    parts.prefix2 = prefix2;
    parts.prefix3 = prefix3;
    const std::string tag = methodTag(m);
    parts.methodTag = tag;
    const std::string head = perEventNameHead(parts, withThird);
    for (std::string_view extension : extensions)
      forms_[folder].emplace(head + "." + std::string(extension), stage);
  }

  // The figures of a MapInfo or GMT INDIVIDUAL\ folder that the switches `card` of the final
  // results write, for the methods that the export takes.
  template <std::size_t N>
  void addFigures(std::size_t folder, const std::array<bool, N>& card,
                  std::span<const std::string_view> pointFigures,
                  std::span<const std::string_view> extensions) {
    if (!card[kMapCardGiven]) return;
    for (int m = 0; m < kMethodCount; ++m) {
      if (!exported(m)) continue;
      for (const Figure& figure : kFigures) {
        if (!switchedOn(card, figure.cardSwitch)) continue;
        if (figure.errors == ErrorPrefix::bootstrap && !bootstrap()) continue;
        add(folder, "F_", figure.prefix, errorPrefixText(figure.errors, m), m, extensions);
      }
    }
    if (!switchedOn(card, kIntensityPointSwitch) || !anyExported()) return;
    for (std::string_view figure : pointFigures) add(folder, "F_", figure, {}, 0, extensions, false);
  }

  // The figures of the results of the bootstrap samples (BMAPINFO, BGMT: `card`) in the
  // BOOTSTRAP\ folder of a pass, which the card of the pass (`pass`) runs.
  template <std::size_t N>
  void addSampleFigures(std::size_t folder, bool pass, const std::array<bool, N>& card,
                        std::span<const std::string_view> extensions) {
    if (!pass || !card[kMapCardGiven] || !run_.secondaryBootstrap || !bootstrap()) return;
    for (int m = 0; m < kMethodCount; ++m) {
      if (!exported(m)) continue;
      for (std::size_t i = 0; i < kSampleFigures; ++i) {
        if (sampleSwitchedOn(card, kFigures[i].cardSwitch))
          add(folder, "Bootstrap_", kFigures[i].prefix, "---", m, extensions);
      }
    }
  }

  bool exported(int m) const { return run_.methodEnabled[static_cast<std::size_t>(m)]; }
  bool anyExported() const {
    return std::any_of(run_.methodEnabled.begin(), run_.methodEnabled.end(), [](bool on) { return on; });
  }
  // The bootstrap's files, with BTSTRP for an earthquake that its selection bootstraps.
  bool bootstrap() const { return run_.bootstrapEnabled && selection_.bootstrap; }

 private:
  // A switch of a MAPINFO or GMT card for the earthquake: a per-earthquake one only where
  // FSELECTIONF leaves the earthquake's map files on.
  template <std::size_t N>
  bool switchedOn(const std::array<bool, N>& card, int cardSwitch) const {
    return card[static_cast<std::size_t>(cardSwitch)] &&
           (selection_.mapFiles || !perEarthquakeMapSwitch(cardSwitch));
  }
  // A switch of a BMAPINFO or BGMT card for the earthquake: a per-earthquake one only where the
  // selection leaves the files of its samples' results on.
  template <std::size_t N>
  bool sampleSwitchedOn(const std::array<bool, N>& card, int cardSwitch) const {
    return card[static_cast<std::size_t>(cardSwitch)] &&
           (selection_.sampleMapFiles || !perEarthquakeSampleMapSwitch(cardSwitch));
  }

  std::vector<std::unordered_map<std::string, WritingStage>>& forms_;
  const RunParameters& run_;
  EarthquakeSelection selection_;
};

// The folder of the forms that is the run's histogram folder; kFolderCount without one.
std::size_t histogramFolderOf(const RunContext& ctx) {
  const FolderText& histogram = ctx.folders.histogramFolder;
  const std::string_view text = histogram.text.head(std::clamp(histogram.length, 0, kFolderTextLength));
  for (std::size_t folder : {kOutputHistogram, kHistogram}) {
    if (text == kFolders[folder]) return folder;
  }
  return kFolderCount;
}

// The forms of the earthquakes of `selection`.
void buildForms(const RunContext& ctx, EarthquakeSelection selection,
                std::vector<std::unordered_map<std::string, WritingStage>>& forms) {
  const RunParameters& run = ctx.params;
  forms.assign(kFolderCount, {});
  FormsBuilder build(forms, run, selection);
  constexpr std::array<std::string_view, 1> kListing = {"xls"};
  constexpr std::array<std::string_view, 1> kBatch = {"bat"};
  // The bootstrap pages of the GMT pass (WRITEGMTOUT), with their listings and batches.
  const bool pages = run.gmtSwitches[kMapCardGiven] && run.secondaryBootstrap && build.bootstrap();
  const bool listings = selection.bootstrap && listsSampleReplicates(ctx);
  const std::size_t histogram = histogramFolderOf(ctx);
  for (int m = 0; m < kMethodCount; ++m) {
    if (listings && histogram < kFolderCount && methodPassRuns(run, m)) {
      for (std::string_view piece : kSampleListings)
        build.add(histogram, "H_", piece, "bst_", m, kListing, true, WritingStage::processing);
    }
    if (!pages || !build.exported(m)) continue;
    if (histogram < kFolderCount) {
      for (std::string_view piece : kPageListings) build.add(histogram, "H_", piece, "bst_", m, kListing);
    }
    for (const auto& [prefix1, prefix2] : kPageBatches)
      build.add(kCards, prefix1, prefix2, "bst_", m, kBatch);
  }
  build.addFigures(kMapinfoIndividual, run.mapinfoSwitches, kMapinfoPointFigures, kMapinfoExtensions);
  build.addSampleFigures(kMapinfoIndividualBootstrap, run.mapinfoSwitches[kMapCardGiven],
                         run.bootstrapMapinfoSwitches, kMapinfoExtensions);
  build.addFigures(kGmtIndividual, run.gmtSwitches, kGmtPointFigures, kGmtExtensions);
  build.addSampleFigures(kGmtIndividualBootstrap, run.gmtSwitches[kMapCardGiven], run.bootstrapGmtSwitches,
                         kGmtExtensions);
}

}  // namespace

EarthquakeNameForms::EarthquakeNameForms(const RunContext& ctx) {
  // The writers that the cards leave on for every earthquake.
  const EarthquakeSelection unlisted = unlistedSelection(ctx.params);
  for (std::size_t v = 0; v < forms_.size(); ++v) {
    const EarthquakeSelection selection{(v & 1U) == 0, (v & 2U) == 0, (v & 4U) == 0};
    // A selection that no earthquake of the run can have.
    if ((!selection.mapFiles && unlisted.mapFiles) || (!selection.bootstrap && unlisted.bootstrap) ||
        (!selection.sampleMapFiles && unlisted.sampleMapFiles))
      continue;
    Forms& forms = forms_[v];
    buildForms(ctx, selection, forms.names);
    forms.stages.assign(kFolderCount, {});
    for (std::size_t folder = 0; folder < kFolderCount; ++folder) {
      for (const auto& [form, stage] : forms.names[folder])
        forms.stages[folder][static_cast<std::size_t>(stage)] = true;
    }
  }
}

std::size_t EarthquakeNameForms::variant(EarthquakeSelection selection) {
  return (selection.mapFiles ? 0U : 1U) + (selection.bootstrap ? 0U : 2U) +
         (selection.sampleMapFiles ? 0U : 4U);
}

std::span<const std::string_view> EarthquakeNameForms::folders() { return kFolders; }

std::string EarthquakeNameForms::subFolder(std::size_t folder, std::string_view earthquakeFolder) {
  if (folder != kMapinfoIndividualBootstrap && folder != kGmtIndividualBootstrap) {
    return std::string(earthquakeFolder);
  }
  // year_month_day_ and the locality; a sample's locality keeps the first 32 bytes of it, whole
  // characters, after its tag (processing/bootstrap_resampling.h).
  constexpr std::size_t kDate = 11;
  constexpr std::size_t kSampleLocality = 32;
  if (earthquakeFolder.size() < kDate) return {};
  const std::string_view locality = earthquakeFolder.substr(kDate);
  std::size_t cut = std::min(locality.size(), kSampleLocality);
  while (cut > 0 && cut < locality.size() && (static_cast<unsigned char>(locality[cut]) & 0xC0) == 0x80)
    --cut;
  const FixedText<40> tagged("B.00001_" + std::string(locality.substr(0, cut)));
  FixedText<40> cleaned;
  int length = 0;
  EPILOCNAME(true, tagged, cleaned, length);
  return std::string(earthquakeFolder.substr(0, kDate)) + std::string(cleaned.head(length));
}

bool EarthquakeNameForms::writes(std::size_t folder, WritingStage stage,
                                 EarthquakeSelection selection) const {
  const std::vector<std::array<bool, 2>>& stages = forms_[variant(selection)].stages;
  return folder < stages.size() && stages[folder][static_cast<std::size_t>(stage)];
}

bool EarthquakeNameForms::holds(std::size_t folder, std::string_view name, std::string_view subFolderName,
                                WritingStage stage, EarthquakeSelection selection) const {
  const std::vector<std::unordered_map<std::string, WritingStage>>& forms = forms_[variant(selection)].names;
  if (folder >= forms.size()) return false;
  const std::size_t point = name.rfind('.');
  if (point == std::string_view::npos || subFolderName.empty()) return false;
  const std::string_view stem = name.substr(0, point);
  if (!stem.ends_with(subFolderName)) return false;
  std::string form(stem.substr(0, stem.size() - subFolderName.size()));
  form += name.substr(point);
  const auto found = forms[folder].find(form);
  return found != forms[folder].end() && found->second == stage;
}

}  // namespace quelt
