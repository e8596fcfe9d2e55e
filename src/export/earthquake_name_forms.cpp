#include "export/earthquake_name_forms.h"

#include <algorithm>
#include <array>

#include "mapexport/plot_folders.h"
#include "platform/epilocname.h"
#include "platform/fixed_text.h"
#include "platform/migens.h"
#include "processing/earthquake_files.h"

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
constexpr std::array<std::string_view, 7> kHistogramPieces = {
    kLatitudeListing, kLongitudeListing, kDepthListing, kMagnitudeListing, kAzimuthListing, "azim_", "epi_"};
constexpr std::size_t kSampleListings = 5;  // the first pieces: event processing writes them

// The batches of the bootstrap pages in CARDS\ (plotpages): prefix 1 and prefix 2.
constexpr std::array<std::array<std::string_view, 2>, 5> kPageBatches = {{{"Cards_", "Earthquake_"},
                                                                          {"H_bootst_", "azi_"},
                                                                          {"H_bootst_", "dep_"},
                                                                          {"H_bootst_", "epi_"},
                                                                          {"H_bootst_", "mag_"}}};

// The figures of the MapInfo and GMT writers (MIGEN3, MIGEN3ER, GMTGEN3, GMTGEN3ER) and their
// error prefixes ("---" none); the intensity points and the page of the intensity points are named
// without error prefix and method tag (MIGENSPQ).
constexpr std::array<std::string_view, 7> kFigures = {"ep_", "bx_", "ci_", "az_", "ac_", "bx_M_", "ci_M_"};
constexpr std::array<std::string_view, 4> kErrorPrefixes = {"---", "err_", "erh_", "bst_"};
constexpr std::array<std::string_view, 1> kMapinfoPointFigures = {"qt_"};
constexpr std::array<std::string_view, 2> kGmtPointFigures = {"qt_", "PQ_"};
constexpr std::array<std::string_view, 2> kMapinfoExtensions = {"mid", "mif"};
constexpr std::array<std::string_view, 2> kGmtExtensions = {"gmt", "bat"};

class FormsBuilder {
 public:
  explicit FormsBuilder(std::vector<std::unordered_map<std::string, WritingStage>>& forms) : forms_(forms) {}

  // The forms of prefixes 1 to 3 with every method tag (with `withThird`), or without prefix 3 and
  // method tag, in each of the extensions.
  void add(std::size_t folder, std::string_view prefix1, std::string_view prefix2, std::string_view prefix3,
           std::span<const std::string_view> extensions, bool withThird = true,
           WritingStage stage = WritingStage::exporting) {
    PerEventFileName parts;
    parts.prefix1 = prefix1;
    parts.prefix2 = prefix2;
    parts.prefix3 = prefix3;
    for (int m = 0; m < (withThird ? kMethodCount : 1); ++m) {
      const std::string tag = methodTag(m);
      parts.methodTag = tag;
      const std::string head = perEventNameHead(parts, withThird);
      for (std::string_view extension : extensions)
        forms_[folder].emplace(head + "." + std::string(extension), stage);
    }
  }

  // The figures of a MapInfo or GMT INDIVIDUAL\ folder.
  void addFigures(std::size_t folder, std::string_view prefix1,
                  std::span<const std::string_view> pointFigures,
                  std::span<const std::string_view> extensions) {
    for (std::string_view figure : kFigures) {
      for (std::string_view error : kErrorPrefixes) add(folder, prefix1, figure, error, extensions);
    }
    for (std::string_view figure : pointFigures) add(folder, prefix1, figure, {}, extensions, false);
  }

 private:
  std::vector<std::unordered_map<std::string, WritingStage>>& forms_;
};

}  // namespace

EarthquakeNameForms::EarthquakeNameForms() : forms_(kFolderCount) {
  FormsBuilder build(forms_);
  constexpr std::array<std::string_view, 1> kListing = {"xls"};
  constexpr std::array<std::string_view, 1> kBatch = {"bat"};
  for (std::size_t folder : {kOutputHistogram, kHistogram}) {
    for (std::size_t k = 0; k < kHistogramPieces.size(); ++k) {
      const WritingStage stage = k < kSampleListings ? WritingStage::processing : WritingStage::exporting;
      build.add(folder, "H_", kHistogramPieces[k], "bst_", kListing, true, stage);
    }
  }
  for (const auto& [prefix1, prefix2] : kPageBatches) build.add(kCards, prefix1, prefix2, "bst_", kBatch);
  build.addFigures(kMapinfoIndividual, "F_", kMapinfoPointFigures, kMapinfoExtensions);
  build.addFigures(kMapinfoIndividualBootstrap, "Bootstrap_", kMapinfoPointFigures, kMapinfoExtensions);
  build.addFigures(kGmtIndividual, "F_", kGmtPointFigures, kGmtExtensions);
  build.addFigures(kGmtIndividualBootstrap, "Bootstrap_", kGmtPointFigures, kGmtExtensions);
  stages_.resize(kFolderCount);
  for (std::size_t folder = 0; folder < kFolderCount; ++folder) {
    for (const auto& [form, stage] : forms_[folder]) stages_[folder][static_cast<std::size_t>(stage)] = true;
  }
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

bool EarthquakeNameForms::writes(std::size_t folder, WritingStage stage) const {
  return folder < stages_.size() && stages_[folder][static_cast<std::size_t>(stage)];
}

bool EarthquakeNameForms::holds(std::size_t folder, std::string_view name, std::string_view subFolderName,
                                WritingStage stage) const {
  if (folder >= forms_.size()) return false;
  const std::size_t point = name.rfind('.');
  if (point == std::string_view::npos || subFolderName.empty()) return false;
  const std::string_view stem = name.substr(0, point);
  if (!stem.ends_with(subFolderName)) return false;
  std::string form(stem.substr(0, stem.size() - subFolderName.size()));
  form += name.substr(point);
  const auto found = forms_[folder].find(form);
  return found != forms_[folder].end() && found->second == stage;
}

}  // namespace quelt
