// The windows p06 to p09 of the tabled hollow sections: the size list, the
// dimensions and mass in fr2, the properties in fr3, the classes and
// resistances in fr4. The rectangular windows (p07, p09) turn the section;
// the corner radius is explained by a fixed tip on the hot-finished
// windows and by a tip label that follows the pointer on the cold-formed
// ones, whose radius depends on the wall thickness.
#include "sections/hollow/hollow_windows.h"

#include <string>
#include <vector>

#include "model/model.h"
#include "sections/hollow/hollow_sections.h"
#include "sections/shared/section_display.h"
#include "sections/shared/section_windows.h"

namespace membrix {
namespace {

struct HollowFamily {
  const char* window;
  int16_t sectionType;
  int lastRow;  // rows 0 to lastRow are listed
  int16_t SelectedSizes::*row;
};

constexpr HollowFamily kSHS{"p06", section::SHS, 100, &SelectedSizes::rowSHS};
constexpr HollowFamily kRHS{"p07", section::RHS, 157, &SelectedSizes::rowRHS};
constexpr HollowFamily kCFSHS{"p08", section::CFSHS, 104, &SelectedSizes::rowCFSHS};
constexpr HollowFamily kCFRHS{"p09", section::CFRHS, 118, &SelectedSizes::rowCFRHS};

// Every row is listed, also a row that a short table file left empty
// ("RHS 0x0x0"): its loader refuses it when it is chosen.
void fillAndSelect(Model& m, const HollowFamily& f) {
  std::vector<std::string> items;
  for (int i = 0; i <= f.lastRow; ++i) items.push_back(hollowSizeName(m, f.sectionType, i));
  ControlUpdates u = {setItems(f.window, "cbo", std::move(items))};
  // A row outside the list (only a foreign project file holds one) leaves
  // the list without a current entry; the window still opens.
  const int row = m.*f.row;
  if (row >= 0 && row <= f.lastRow) u.push_back(setNumber(f.window, "cbo", Prop::Selected, row));
  m.ui->apply(u);
}

void showDimensions(Model& m, const HollowFamily& f) {
  const std::string w = f.window;
  ControlUpdates u = {dimensionLabel(m, w, "sth", m.h, "##0"),
                      dimensionLabel(m, w, "stb", m.b, "##0"),
                      dimensionLabel(m, w, "sttw", m.tw, "##0.0"),
                      dimensionLabel(m, w, "str", m.r, "##0.0")};
  for (ControlUpdate& g : massAndSurfaceLabels(m, w)) u.push_back(std::move(g));
  m.ui->apply(u);
}

void showProperties(Model& m, const HollowFamily& f) {
  m.ui->apply(sectionPropertyLabels(m, f.window));
}

using Row = CaptionedControl;

// The hot-finished sections have the one corner radius of EN 10210-2.
constexpr const char* kHotRadiusTip = " r = 1.5*t ";
constexpr Row kHotRows[] = {catalogueDimension("h =", "sth"),
                            catalogueDimension("b =", "stb"),
                            catalogueDimension("t =", "sttw"),
                            catalogueDimension("r =", "str", nullptr, kHotRadiusTip),
                            catalogueValue("g =", "ostg"),
                            catalogueValue("S =", "ostf")};
constexpr Row kColdRows[] = {catalogueDimension("h =", "sth"), catalogueDimension("b =", "stb"),
                             catalogueDimension("t =", "sttw"), catalogueDimension("r =", "str"),
                             catalogueValue("g =", "ostg"),     catalogueValue("S =", "ostf")};

// The property captions of p07 to p09 (p06 writes those of the I windows).
constexpr Row kPropertyLeft[] = {{"A =", "osta"},       {"Iy =", "ostiy"},
                                 {"Ix =", "ostix"},     {"Wely =", "ostwely"},
                                 {"Wply =", "ostwply"}, {"Weffy =", "ostweffy"}};
constexpr Row kPropertyRight[] = {{"Aeff =", "ostaeff"},  {"Iz =", "ostiz"},
                                  {"Iw =", "ostiw"},      {"Welz =", "ostwelz"},
                                  {"Wplz =", "ostwplz"},  {"Weffz =", "ostweffz"}};

constexpr TwipSize kFr2{4500, 3645};

const WindowButton kTurn[] = {{"cbuttbucklingy", nullptr, "pic_rhsw", turnHollowSection,
                               "Turn the section by 90 degrees"}};

// The cold-formed corner radius of EN 10219-2, as setSectionCFRHS takes it.
const HoverTip kColdRadiusTip{"tooltip", "str", "pic2",
                              " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n"};

// A window of these families: the size list, the six dimension rows and
// the two result frames; it closes when it loses the focus itself.
SectionWindowDescription hollow(SectionWindowDescription w) {
  w.refreshAfterChoice = true;
  w.fr2 = kFr2;
  w.capacity = sectionCapacityFrame();
  if (w.properties.name == nullptr)
    w.properties = sectionPropertyFrame(kPropertyLeft, kPropertyRight);
  return w;
}

const SectionWindowDescription kWindows[] = {
    hollow({.window = "p06", .caption = "RHS-square - Hot formed", .sectionType = section::SHS,
            .button = "p06i", .load = fillSizeListSHS,
            .storeRow = [](Model& m, int p) { m.rowSHS = static_cast<int16_t>(p); },
            .dimensions = kHotRows,
            .properties = sectionPropertyFrame()}),
    hollow({.window = "p07", .caption = "RHS-rectangular - hot formed",
            .sectionType = section::RHS, .button = "p07i", .load = fillSizeListRHS,
            .storeRow = [](Model& m, int p) { m.rowRHS = static_cast<int16_t>(p); },
            .dimensions = kHotRows, .buttons = kTurn}),
    hollow({.window = "p08", .caption = "CFRHS-square - cold formed",
            .sectionType = section::CFSHS, .button = "p08i", .load = fillSizeListCFSHS,
            .storeRow = [](Model& m, int p) { m.rowCFSHS = static_cast<int16_t>(p); },
            .dimensions = kColdRows, .hoverTip = &kColdRadiusTip}),
    hollow({.window = "p09", .caption = "CFRHS-rectangular - cold formed",
            .sectionType = section::CFRHS, .button = "p09i", .load = fillSizeListCFRHS,
            .storeRow = [](Model& m, int p) { m.rowCFRHS = static_cast<int16_t>(p); },
            .dimensions = kColdRows, .buttons = kTurn,
            .hoverTip = &kColdRadiusTip}),
};

}  // namespace

void fillSizeListSHS(Model& m) { fillAndSelect(m, kSHS); }
void fillSizeListRHS(Model& m) { fillAndSelect(m, kRHS); }
void fillSizeListCFSHS(Model& m) { fillAndSelect(m, kCFSHS); }
void fillSizeListCFRHS(Model& m) { fillAndSelect(m, kCFRHS); }

void showDimensionsSHS(Model& m) { showDimensions(m, kSHS); }
void showDimensionsRHS(Model& m) { showDimensions(m, kRHS); }
void showDimensionsCFSHS(Model& m) { showDimensions(m, kCFSHS); }
void showDimensionsCFRHS(Model& m) { showDimensions(m, kCFRHS); }

void showPropertiesSHS(Model& m) { showProperties(m, kSHS); }
void showPropertiesRHS(Model& m) { showProperties(m, kRHS); }
void showPropertiesCFSHS(Model& m) { showProperties(m, kCFSHS); }
void showPropertiesCFRHS(Model& m) { showProperties(m, kCFRHS); }

void turnHollowSection(Model& m) {
  m.rhsOrientation = m.rhsOrientation == 1 ? 0 : 1;
  m.steps.recalculate(m);
  showProfileDataAgain(m);
}

std::span<const SectionWindowDescription> hollowSectionWindows() { return kWindows; }

}  // namespace membrix
