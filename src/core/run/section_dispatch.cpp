#include "run/section_dispatch.h"

#include <array>

#include "checks/settings_in_use.h"
#include "input/end_support.h"
#include "input/vipping_input.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "sections/angles/angle_windows.h"
#include "sections/angles/flatbar_section.h"
#include "sections/angles/general_profile.h"
#include "sections/hollow/box_section.h"
#include "sections/hollow/hollow_windows.h"
#include "sections/hollow/tube_section.h"
#include "sections/plated/plated_windows.h"
#include "sections/rolled/british_channels.h"
#include "sections/rolled/british_i_sections.h"
#include "sections/rolled/rolled_windows.h"
#include "sections/rolled/section_windows.h"
#include "sections/rolled/upe_section.h"
#include "sections/rolled/welded_i_section.h"
#include "sections/shared/section_windows.h"
#include "sections/welded/hsq_window.h"
#include "sections/welded/i_single_sym.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

// The display routines of each family join this table as the family is
// built; until then its window is opened but nothing is written into it.
constexpr std::array<SectionWindowRow, 31> kSectionWindows = {{
    {section::HEA, "p01", showDimensionsHEA, showPropertiesHEA},
    {section::HEB, "p02", showDimensionsHEB, showPropertiesHEB},
    {section::HEM, "p03", showDimensionsHEM, showPropertiesHEM},
    {section::IPE, "p04", showDimensionsIPE, showPropertiesIPE},
    {section::UPE, "p05", showDimensionsUPE, showPropertiesUPE},
    {section::SHS, "p06", showDimensionsSHS, showPropertiesSHS},
    {section::RHS, "p07", showDimensionsRHS, showPropertiesRHS},
    {section::CFSHS, "p08", showDimensionsCFSHS, showPropertiesCFSHS},
    {section::CFRHS, "p09", showDimensionsCFRHS, showPropertiesCFRHS},
    {section::AngleEqual, "p10", showDimensionsAngleEqual, showPropertiesAngleEqual},
    {section::AngleUnequal, "p11", showDimensionsAngleUnequal, showPropertiesAngleUnequal},
    {section::INP, "p15", showDimensionsINP, showPropertiesINP},
    {section::UNP, "p16", showDimensionsUNP, showPropertiesUNP},
    {section::IDoubleSym, "p21", showDimensionsIDoubleSym,
     showPropertiesIDoubleSym},
    {section::ISingleSym, "p22", showDimensionsISingleSym, showPropertiesISingleSym},
    {section::Box, "p23", showDimensionsBox, showPropertiesBox},
    {section::HSQSym, "p24", showDimensionsHSQSym, showPropertiesHSQSym},
    {section::HSQNonSym, "p25", showDimensionsHSQNonSym, showPropertiesHSQNonSym},
    {section::Tee, "p26", showDimensionsT, showPropertiesT},
    {section::BoxNonSym, "p27", showDimensionsBoxNonSym, showPropertiesBoxNonSym},
    {section::Flatbar, "p28", showDimensionsFlatbar, showPropertiesFlatbar},
    {section::Tube, "p31", showDimensionsTube, showPropertiesTube},
    // The general profile is given by its properties: they are its
    // dimensions too.
    {section::General, "p41", showDimensionsGeneral, showPropertiesGeneral},
    {section::PlateFlatbar, "p51", showDimensionsPlateFlatbar,
     showPropertiesPlateFlatbar},
    {section::PlateL, "p52", showDimensionsPlateL, showPropertiesPlateL},
    {section::PlateLWeld, "p53", showDimensionsPlateLWeld, showPropertiesPlateLWeld},
    {section::PlateBulbFlat, "p54", showDimensionsPlateBulbFlat,
     showPropertiesPlateBulbFlat},
    // Plate and trapezoid (55) has no window.
    {section::PlateTee, "p56", showDimensionsPlateTee, showPropertiesPlateTee},
    {section::UB, "p101", showDimensionsUB, showPropertiesUB},
    {section::J, "p102", showDimensionsJ, showPropertiesJ},
    {section::PFC, "p103", showDimensionsPFC, showPropertiesPFC},
}};

// The section windows that are built, family by family: each family joins
// with the function that lists its descriptions.
using WindowList = std::span<const SectionWindowDescription> (*)();
constexpr WindowList kWindowLists[] = {
    rolledSectionWindows,
    hollowSectionWindows,
    angleSectionWindows,
    flatbarSectionWindows,
    generalSectionWindows,
    boxSectionWindows,
    tubeSectionWindows,
    iSingleSymSectionWindows,
    teeSectionWindows,
    hsqSectionWindows,
    platedSectionWindows,
};

}  // namespace

std::span<const SectionWindowRow> sectionWindows() { return kSectionWindows; }

const SectionWindowRow* findSectionWindow(int16_t sectionType) {
  for (const auto& row : kSectionWindows)
    if (row.sectionType == sectionType) return &row;
  return nullptr;
}

bool sectionFamilyAvailable(int16_t sectionType) {
  const SectionWindowRow* row = findSectionWindow(sectionType);
  return row && row->showProperties && hasSectionRoutine(sectionType);
}

void showProfileForm(Model& m) {
  if (const SectionWindowRow* row = findSectionWindow(m.sectionType))
    m.ui->showWindow(row->window);
}

void showProfileData(Model& m) {
  if (const SectionWindowRow* row = findSectionWindow(m.sectionType))
    showSectionWindowData(m, *row);
}

namespace {

// The member's section window, where it is loaded: a run writes no window
// that is not (one that loads later fills itself, showSectionWindowData).
const SectionWindowRow* loadedSectionWindow(Model& m) {
  const SectionWindowRow* row = findSectionWindow(m.sectionType);
  return row && m.ui->loaded(row->window) ? row : nullptr;
}

}  // namespace

void showProfileDimensions(Model& m) {
  const SectionWindowRow* row = loadedSectionWindow(m);
  if (row && row->showDimensions) row->showDimensions(m);
}

void showProfileResults(Model& m) {
  const SectionWindowRow* row = loadedSectionWindow(m);
  if (row && row->showProperties && !lastRunFailed(m)) row->showProperties(m);
}

namespace {

// Whether the window shows the dimensions of a catalogue size (a rolled or
// hollow section, an angle), which the family's display reads from the
// section record.
bool showsCatalogueDimensions(const SectionWindowDescription& d) {
  for (const CaptionedControl& r : d.dimensions)
    if (r.catalogue) return true;
  return false;
}

}  // namespace

void showSectionWindowData(Model& m, const SectionWindowRow& row) {
  const SectionWindowDescription* d = findSectionWindowDescription(row.window);
  if (!lastRunFailed(m)) {
    if (row.showDimensions) row.showDimensions(m);
    if (row.showProperties) row.showProperties(m);
    return;
  }
  // The section record holds the section of the last run that finished,
  // not the one now typed or chosen: a family that shows its typed input
  // shows it again, one that shows a catalogue size's dimensions keeps
  // those the run that failed has shown (or emptied), and the values are
  // emptied.
  if (row.showDimensions && !(d && showsCatalogueDimensions(*d))) row.showDimensions(m);
  if (d) m.ui->apply(blankSectionResults(*d, true));
}

void closeWindowsOfOtherFamilies(Model& m) {
  for (const SectionWindowRow& row : kSectionWindows)
    if (row.sectionType != m.sectionType && m.ui->loaded(row.window))
      m.ui->closeWindow(row.window);
  const bool noLateralBuckling = vippingGroup(m) == VippingGroup::None;
  if (noLateralBuckling && m.ui->loaded(kVippingWindow)) m.ui->closeWindow(kVippingWindow);
  const std::optional<bool> endSupport = endSupportInput(m.sectionType);
  if (endSupport && !*endSupport && m.ui->loaded(kEndSupportWindow))
    m.ui->closeWindow(kEndSupportWindow);
}

void blankLoadedSectionWindows(Model& m, bool dimensionsShown) {
  for (const SectionWindowDescription* d : sectionWindowDescriptions())
    if (m.ui->loaded(d->window))
      m.ui->apply(blankSectionResults(*d, dimensionsShown && d->sectionType == m.sectionType));
}

std::vector<const SectionWindowDescription*> sectionWindowDescriptions() {
  std::vector<const SectionWindowDescription*> all;
  for (const auto& row : kSectionWindows)
    if (const SectionWindowDescription* d = findSectionWindowDescription(row.window))
      all.push_back(d);
  return all;
}

const SectionWindowDescription* findSectionWindowDescription(std::string_view window) {
  for (WindowList list : kWindowLists)
    for (const SectionWindowDescription& d : list())
      if (window == d.window) return &d;
  return nullptr;
}

}  // namespace membrix
