#include "sections/plated/plated_windows.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/plated/plated_sections.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

constexpr const char* kBox = "p27";
constexpr const char* kFlatbar = "p51";
constexpr const char* kRolledL = "p52";
constexpr const char* kWeldedL = "p53";
constexpr const char* kBulbFlat = "p54";
constexpr const char* kTee = "p56";

// The messages of the relations between the dimensions.
constexpr const char* kNoBoxWeb = " d = h-tf1-tf2-2*r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoCell = " b1 > 2*(c + tw) ";
constexpr const char* kWebOffFlange = " b2 >= b1 - 2*c ";
// The flat web of the flat bar and of the welded angle (one weld
// allowance, at the plate) and of the T (at the plate and at its flange);
// the flat bar's message in its window's captions, h and t.
constexpr const char* kNoFlatbarWeb = " d = h-r > 0 (r = max(t/2, 4)) ";
constexpr const char* kNoAngleWeb = " d = h-tf-r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoTeeWeb = " d = h-tf-2*r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kFlangeNarrow = " b >= tw ";
constexpr const char* kPlateNarrow = " b1 >= tw ";
constexpr const char* kCAdjusted = " c adjusted ";

using Row = CaptionedControl;

// --- p27 ---------------------------------------------------------------------

constexpr Row kBoxDimensions[] = {{"h =", "isth", true},    {"b1=", "istb1", true},
                                  {"b2=", "istb2", true},   {"c =", "istc", true},
                                  {"tw =", "isttw", true},  {"tf1 =", "isttf1", true},
                                  {"tf2 =", "isttf2", true}};
constexpr Row kBoxPropertyLeft[] = {{"g =", "ostg"},           {"A =", "osta"},
                                    {"Iy =", "ostiy"},         {"Wel,yt =", "ostwelyt"},
                                    {"Wel,yb =", "ostwelyb"}, {"Wply =", "ostwply"}};
constexpr Row kBoxPropertyRight[] = {{"S =", "ostf"}, {"ez =", "ostezel"}, {"ez =", "ostezpl"}};
constexpr Row kBoxCapacityLeft[] = {{"Cross Section Class:", "osectionclass2"},
                                    {"Weff,yt =", "ostweffy2t"},
                                    {"Weff,yb=", "ostweffy2b"},
                                    {"My,Rd =", "omycrd2"},
                                    {"Vc,z,Rd =", "ovrzd"}};

// --- the plate windows -------------------------------------------------------

// The plate's thickness is tf1, as the window's picture and the printed
// page name it (the window captioned it "tf", the stiffener's own flange
// thickness on the other plated windows).
constexpr Row kFlatbarDimensions[] = {{"b1 =", "istb1", true}, {"tf1 =", "isttf1", true},
                                      {"h =", "isth", true},   {"t =", "isttw", true},
                                      {"g =", "ostg"},         {"S =", "ostf"}};
constexpr Row kListDimensions[] = {{"Plate:", nullptr},       {"b1 =", "istb1", true},
                                   {"tf1 =", "istt1", true},  {"Stiffener:", "cbo"},
                                   {"g =", "ostg"},           {"S =", "ostf"}};
constexpr Row kWeldedDimensions[] = {{"b1 =", "istb1", true}, {"tf1 =", "isttf1", true},
                                     {"h =", "isth", true},   {"b =", "istb2", true},
                                     {"tw =", "isttw", true}, {"tf =", "isttf2", true},
                                     {"g =", "ostg"},         {"S =", "ostf"}};
constexpr Row kPlatePropertyLeft[] = {{"A =", "osta"},
                                      {"Iy =", "ostiy"},
                                      {"Wel,yt =", "ostwelyt"},
                                      {"Wel,yb =", "ostwelyb"},
                                      {"Wpl,y =", "ostwply"}};
constexpr Row kFlatbarPropertyRight[] = {{"ez =", "ostezel"}, {"ez=", "ostezpl"}};
constexpr Row kStiffenerPropertyRight[] = {
    {"ez =", "ostezel"}, {"ez=", "ostezpl"}, {"Iz =", "ostiz"}};
constexpr Row kPlateCapacityLeft[] = {{"Sectionclass:", "osectionclass2"},
                                      {"Weff,yt =", "ostweffy2t"},
                                      {"Weff,yb =", "ostweffy2b"},
                                      {"My,Rd =", "omycrd2"},
                                      {"Vc,z,Rd =", "ovrzd"}};

// Case 1 (bottom flange in compression) on the line of case 2.
constexpr Row kCapacityRight[] = {{nullptr, "osectionclass1"},
                                  {nullptr, "ostweffy1t"},
                                  {nullptr, "ostweffy1b"},
                                  {nullptr, "omycrd1"}};

constexpr TwipSize kFr2 = {4890, 3435};
constexpr TwipSize kFr4 = {9765, 2295};

constexpr SectionWindowDescription plate(const char* name, const char* caption, int16_t type,
                                         InputForm (*inputs)(),
                                         std::span<const Row> dimensions,
                                         std::span<const Row> propertyRight) {
  return {.window = name,
          .caption = caption,
          .sectionType = type,
          .button = nullptr,
          .inputs = inputs,
          .fr2 = kFr2,
          .dimensions = dimensions,
          .properties = {.name = "fr3",
                         .caption = kPropertyFrameCaption,
                         .size = {9765, 1725},
                         .left = kPlatePropertyLeft,
                         .right = propertyRight},
          .capacity = {.name = "fr4",
                       .caption = kCapacityFrameCaption,
                       .size = kFr4,
                       .heading1 = kTopFlangeInCompression,
                       .heading2 = kBottomFlangeInCompression,
                       .left = kPlateCapacityLeft,
                       .right = kCapacityRight}};
}

// A window whose shear resistance is the beam check's, formed after the
// display of the recalculation: the activation shows the values again, so
// that they never show the shear resistance of the section before.
constexpr SectionWindowDescription showingFinalShear(SectionWindowDescription w) {
  w.refreshAfterActivate = true;
  return w;
}

// The plate at least as wide as the web (below).
std::string plateWidthRule(double b1, double tw);

// The plate and the size list of p52 and p54.
struct ListWindow {
  const char* window;
  double Model::*b1;
  float Model::*tf1;
  int16_t Model::*row;
  double (*web)(const Model&, int row);  // the web thickness of a list row
};
constexpr ListWindow kRolledLList = {kRolledL, &Model::b1PlateL, &Model::tf1PlateL,
                                     &Model::rowL3, stiffenerWebPlateL};
constexpr ListWindow kBulbFlatList = {kBulbFlat, &Model::b1PlateBulbFlat,
                                      &Model::tf1PlateBulbFlat, &Model::rowHP,
                                      stiffenerWebPlateBulbFlat};

// A window with a size list: the choice shows the values again, with the
// shear resistance of its own recalculation; a stiffener whose web is
// wider than the plate is refused; Enter in the list goes on to the
// plate's width.
template <const ListWindow& L>
constexpr SectionWindowDescription withList(SectionWindowDescription w, void (*load)(Model&)) {
  w.load = load;
  w.storeRow = [](Model& m, int p) { m.*L.row = static_cast<int16_t>(p); };
  w.storedRow = [](const Model& m) -> int { return m.*L.row; };
  w.refuseSize = [](const Model& m, int p) { return plateWidthRule(m.*L.b1, L.web(m, p)); };
  w.refreshAfterChoice = true;
  w.listEnterNext = "istb1";
  return w;
}

const SectionWindowDescription kWindows[] = {
    {.window = kBox,
     .caption = "BOX - Non symmetric flanges",
     .sectionType = section::BoxNonSym,
     .button = "p27i",
     .inputs = inputFormBoxNonSym,
     .refreshAfterActivate = true,
     .centred = true,
     .fr2 = kFr2,
     .dimensionCaption = "Dimension",
     .dimensions = kBoxDimensions,
     .properties = {.name = "fr3",
                    .caption = kPropertyFrameCaption,
                    .size = {9765, 2190},
                    .left = kBoxPropertyLeft,
                    .right = kBoxPropertyRight},
     .capacity = {.name = "fr4",
                  .caption = kCapacityFrameCaption,
                  .size = kFr4,
                  .heading1 = kTopFlangeInCompression,
                  .heading2 = kBottomFlangeInCompression,
                  .left = kBoxCapacityLeft,
                  .right = kCapacityRight},
     .heightFactor = 1.1},
    plate(kWeldedL, "Plate + L-weld", section::PlateLWeld, inputFormPlateLWeld,
          kWeldedDimensions, kStiffenerPropertyRight),
    plate(kTee, "Plate + T-girder", section::PlateTee, inputFormPlateTee, kWeldedDimensions,
          kStiffenerPropertyRight),
    showingFinalShear(plate(kFlatbar, "Plate + Flatbar", section::PlateFlatbar,
                            inputFormPlateFlatbar, kFlatbarDimensions,
                            kFlatbarPropertyRight)),
    showingFinalShear(withList<kRolledLList>(
        plate(kRolledL, "Plate + L", section::PlateL, inputFormPlateL, kListDimensions,
              kStiffenerPropertyRight),
        fillSizeListPlateL)),
    withList<kBulbFlatList>(plate(kBulbFlat, "Plate + Bulb Flat", section::PlateBulbFlat,
                                  inputFormPlateBulbFlat, kListDimensions,
                                  kStiffenerPropertyRight),
                            fillSizeListPlateBulbFlat),
};

// --- display -------------------------------------------------------------------

const ShownValue kProperties[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "##0", " mm2"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
};
const ShownValue kCapacities[] = {
    {"ostweffy1b", [](const Model& m) -> double { return m.Weffyb1; }, "0.000E+0", " mm3"},
    {"ostweffy1t", [](const Model& m) -> double { return m.Weffyt1; }, "0.000E+0", " mm3"},
    {"ostweffy2b", [](const Model& m) -> double { return m.Weffyb2; }, "0.000E+0", " mm3"},
    {"ostweffy2t", [](const Model& m) -> double { return m.Weffyt2; }, "0.000E+0", " mm3"},
    {"omycrd2", [](const Model& m) -> double { return m.MyRd2; }, "0.0", " kNm"},
    {"omycrd1", [](const Model& m) -> double { return m.MyRd1; }, "0.0", " kNm"},
};

// Which shear resistance a window shows after "Vc,z,Rd =": the final one of
// the beam check, or the section's own.
enum class Shear { Final, Section };

// The labels of fr2, fr3 and fr4; `stiffenerUnit` is the unit text of the
// stiffener's Iz, nullptr for a window without it.
void showProperties(Model& m, const char* window, const char* stiffenerUnit, Shear shear) {
  ControlUpdates u = showValues(m, window, kProperties);
  for (auto& r : showValues(m, window, twoFibreShownValues())) u.push_back(std::move(r));
  if (stiffenerUnit)
    u.push_back(setText(window, "ostiz", fmt(m, m.Iz, "0.000E+0") + stiffenerUnit));
  u.push_back(setText(window, "osectionclass1", fmt(m, m.sectionClass1, "0")));
  u.push_back(setText(window, "osectionclass2", fmt(m, m.sectionClass2, "0")));
  for (auto& r : showValues(m, window, kCapacities)) u.push_back(std::move(r));
  const double v = shear == Shear::Final ? static_cast<double>(m.VczRd) : m.VzRd;
  u.push_back(setText(window, "ovrzd", fmt(m, v, "0.0") + " kN"));
  m.ui->apply(u);
}

// --- fields --------------------------------------------------------------------

// An accepted value shows the window again after the recalculation, with
// the results that its member checks formed.
InputField refreshing(InputField f) {
  f.afterRecalculate = showProfileDataAgain;
  return f;
}
InputField field(const char* control, double Model::*value, const char* pattern,
                 float minimum, const char* message, const char* next) {
  return upTo(refreshing(minimumField(control, value, pattern, minimum, message, next)),
              physical::kDimension, Unit{"mm"});
}
InputField field(const char* control, float Model::*value, const char* pattern,
                 float minimum, const char* message, const char* next) {
  return upTo(refreshing(minimumField(control, value, pattern, minimum, message, next)),
              physical::kDimension, Unit{"mm"});
}

// The first broken rule's message, or an empty text.
std::string firstBroken(std::initializer_list<std::pair<bool, const char*>> rules) {
  for (const auto& [holds, message] : rules)
    if (!holds) return message;
  return {};
}

// Box: a flat web between the flanges and their welds, the cell between
// the webs, both webs on the bottom flange. Compared as the section routine
// compares them.
std::string boxWebRule(double h, double tf1, double tf2, double tw) {
  return firstBroken({{hasFlatWeb(h - tf1 - tf2, tw, 2), kNoBoxWeb}});
}
std::string boxWidthRules(double b1, double b2, double c, double tw) {
  return firstBroken({{2 * (c + tw) < b1, kNoCell}, {b2 >= b1 - 2 * c, kWebOffFlange}});
}

// The c that a top flange b1 wider than the bottom flange b2 asks for: the
// outer faces of the webs at the edges of the bottom flange, in single
// precision and not short of them by its rounding; the stored c where it
// already reaches them.
float boxWebDistance(float b1, double b2, float c) {
  const double needed = (b1 - b2) / 2;
  if (!(b1 > b2) || !(c < needed)) return c;
  float adjusted = static_cast<float>(needed);
  for (int step = 0; step < 4 && b2 < b1 - 2.0 * adjusted; ++step)
    adjusted = std::nextafter(adjusted, std::numeric_limits<float>::infinity());
  return adjusted;
}

// Plate with a stiffener: a flat web between the plate, the stiffener's
// flange and their welds, formed as the section routine forms it; the
// plate and the flange at least as wide as the web.
std::string plateWidthRule(double b1, double tw) {
  return firstBroken({{tw <= b1, kPlateNarrow}});
}
std::string flangeWidthRule(double b, double tw) {
  return firstBroken({{tw <= b, kFlangeNarrow}});
}
// The flat bar h high with its weld allowance at the plate.
std::string flatbarWebRule(double h, double tw) {
  return firstBroken({{hasFlatWeb(h, tw, 1), kNoFlatbarWeb}});
}

// The typed dimensions of p53 and p56, and the welded ends of the web
// with the message of its rule.
struct StiffenerFields {
  const char* window;
  double Model::*b1;
  double Model::*tf1;
  double Model::*h;
  double Model::*b;
  double Model::*tw;
  float Model::*tf;
  int weldedEnds;
  const char* noWeb;
};
constexpr StiffenerFields kWeldedLFields = {
    kWeldedL,           &Model::b1PlateLWeld, &Model::tf1PlateLWeld, &Model::hPlateLWeld,
    &Model::b2PlateLWeld, &Model::twPlateLWeld, &Model::tf2PlateLWeld, 1, kNoAngleWeb};
constexpr StiffenerFields kTeeFields = {
    kTee,             &Model::b1PlateTee, &Model::tf1PlateTee, &Model::hPlateTee,
    &Model::b2PlateTee, &Model::twPlateTee, &Model::tf2PlateTee, 2, kNoTeeWeb};

// The web of the stiffener h high (flange and web) with its flange tf.
std::string stiffenerWebRule(const StiffenerFields& d, double h, double tf, double tw) {
  return firstBroken({{hasFlatWeb(h - tf, tw, d.weldedEnds), d.noWeb}});
}

InputForm stiffenerForm(const StiffenerFields& d) {
  InputField b1 = field("istb1", d.b1, kAsTyped, 5, " b >= 5 ", "isttf1");
  b1.relation = [d](const Model& m, float v) { return plateWidthRule(v, m.*d.tw); };
  InputField tf1 = field("isttf1", d.tf1, kAsTyped, 0.1f, " tf1 >= 0.1 ", "isth");
  InputField h = field("isth", d.h, kAsTyped, 20, " h >= 20 ", "istb2");
  h.relation = [d](const Model& m, float v) {
    return stiffenerWebRule(d, v, m.*d.tf, m.*d.tw);
  };
  InputField b = field("istb2", d.b, kAsTyped, 5, " b >= 5 ", "isttw");
  b.relation = [d](const Model& m, float v) { return flangeWidthRule(v, m.*d.tw); };
  InputField tw = field("isttw", d.tw, kAsTyped, 0.1f, " tw >= 0.1 ", "isttf2");
  tw.relation = [d](const Model& m, float v) {
    std::string broken = plateWidthRule(m.*d.b1, v);
    if (broken.empty()) broken = flangeWidthRule(m.*d.b, v);
    return broken.empty() ? stiffenerWebRule(d, m.*d.h, m.*d.tf, v) : broken;
  };
  InputField tf = field("isttf2", d.tf, kAsTyped, 0.1f, " tf >= 0.1 ", "istb1");
  tf.relation = [d](const Model& m, float v) {
    return stiffenerWebRule(d, m.*d.h, v, m.*d.tw);
  };
  return {d.window, {b1, tf1, h, b, tw, tf}};
}

// The plate and the list of p52 and p54: the plate at least as wide as
// the chosen stiffener's web; Enter goes from the thickness to the list.
// The thickness's message names it tf1, as the window captions it (the
// plain message said "t1").
InputForm listForm(const ListWindow& l) {
  InputField width = field("istb1", l.b1, kAsTyped, 0, " b1 > 0 ", "istt1");
  width.accepts = [](const Model&, float v) { return v > 0; };
  width.relation = [l](const Model& m, float v) { return plateWidthRule(v, l.web(m, m.*l.row)); };
  InputField thickness = field("istt1", l.tf1, kAsTyped, 0.1f, " tf1 >= 0.1 ", "cbo");
  return {l.window, {width, thickness}};
}

}  // namespace

std::span<const SectionWindowDescription> platedSectionWindows() { return kWindows; }

InputForm inputFormBoxNonSym() {
  InputField h = field("isth", &Model::hBoxNonSym, kAsTyped, 20, " h >= 20 ", "istb1");
  h.relation = [](const Model& m, float v) {
    return boxWebRule(v, m.tf1BoxNonSym, m.tf2BoxNonSym, m.twBoxNonSym);
  };
  // A top flange wider than the bottom one has no minimum of its own: the
  // webs move out to the bottom flange's edges instead.
  InputField b1 = field("istb1", &Model::b1BoxNonSym, kAsTyped, 20, " b1 >= 20 ", "istb2");
  b1.accepts = [](const Model& m, float v) { return v > m.b2BoxNonSym || v >= 20; };
  b1.relation = [](const Model& m, float v) {
    const float c = boxWebDistance(v, m.b2BoxNonSym, m.cBoxNonSym);
    return boxWidthRules(v, m.b2BoxNonSym, c, m.twBoxNonSym);
  };
  b1.onAccept = [](Model& m) {
    const float c = boxWebDistance(static_cast<float>(m.b1BoxNonSym), m.b2BoxNonSym,
                                   m.cBoxNonSym);
    if (c == m.cBoxNonSym) return;
    m.ui->message(kCAdjusted, MessageIcon::Exclamation, MessageButtons::Ok);
    m.cBoxNonSym = c;
  };
  InputField b2 = field("istb2", &Model::b2BoxNonSym, kAsTyped, 0, " b2 >= (a+tw) ", "istc");
  b2.accepts = [](const Model& m, float v) { return v >= m.cBoxNonSym + m.twBoxNonSym; };
  b2.relation = [](const Model& m, float v) {
    return boxWidthRules(m.b1BoxNonSym, v, m.cBoxNonSym, m.twBoxNonSym);
  };
  InputField c = field("istc", &Model::cBoxNonSym, kAsTyped, 0, " c >= 0 ", "isttw");
  c.relation = [](const Model& m, float v) {
    return boxWidthRules(m.b1BoxNonSym, m.b2BoxNonSym, v, m.twBoxNonSym);
  };
  InputField tw = field("isttw", &Model::twBoxNonSym, kAsTyped, 0.1f, " tw >= 0.1 ", "isttf1");
  tw.relation = [](const Model& m, float v) {
    const std::string broken = boxWidthRules(m.b1BoxNonSym, m.b2BoxNonSym, m.cBoxNonSym, v);
    return broken.empty() ? boxWebRule(m.hBoxNonSym, m.tf1BoxNonSym, m.tf2BoxNonSym, v)
                          : broken;
  };
  InputField tf1 = field("isttf1", &Model::tf1BoxNonSym, kAsTyped, 0.1f, " tf1 >= 0.1 ", "isttf2");
  tf1.relation = [](const Model& m, float v) {
    return boxWebRule(m.hBoxNonSym, v, m.tf2BoxNonSym, m.twBoxNonSym);
  };
  InputField tf2 = field("isttf2", &Model::tf2BoxNonSym, kAsTyped, 0.1f, " tf2 >= 0.1 ", "isth");
  tf2.relation = [](const Model& m, float v) {
    return boxWebRule(m.hBoxNonSym, m.tf1BoxNonSym, v, m.twBoxNonSym);
  };
  return {kBox, {h, b1, b2, c, tw, tf1, tf2}};
}

// The messages name the fields as the window captions them (b1, tf1, t),
// not as the plain rule words them (b, tw).
InputForm inputFormPlateFlatbar() {
  InputField b1 = field("istb1", &Model::b1PlateFlatbar, kAsTyped, 5, " b1 >= 5 ", "isttf1");
  b1.relation = [](const Model& m, float v) { return plateWidthRule(v, m.twPlateFlatbar); };
  InputField tf1 = field("isttf1", &Model::tf1PlateFlatbar, kAsTyped, 0.1f, " tf1 >= 0.1 ", "isth");
  InputField h = field("isth", &Model::hPlateFlatbar, kAsTyped, 20, " h >= 20 ", "isttw");
  h.relation = [](const Model& m, float v) { return flatbarWebRule(v, m.twPlateFlatbar); };
  InputField tw = field("isttw", &Model::twPlateFlatbar, kAsTyped, 0.1f, " t >= 0.1 ", "istb1");
  tw.relation = [](const Model& m, float v) {
    const std::string broken = plateWidthRule(m.b1PlateFlatbar, v);
    return broken.empty() ? flatbarWebRule(m.hPlateFlatbar, v) : broken;
  };
  return {kFlatbar, {b1, tf1, h, tw}};
}

InputForm inputFormPlateL() { return listForm(kRolledLList); }
InputForm inputFormPlateLWeld() { return stiffenerForm(kWeldedLFields); }
InputForm inputFormPlateBulbFlat() { return listForm(kBulbFlatList); }
InputForm inputFormPlateTee() { return stiffenerForm(kTeeFields); }

void showDimensionsBoxNonSym(Model& m) { m.ui->apply(showFields(m, formOnce<inputFormBoxNonSym>())); }
void showDimensionsPlateFlatbar(Model& m) {
  m.ui->apply(showFields(m, formOnce<inputFormPlateFlatbar>()));
}
void showDimensionsPlateL(Model& m) {
  m.ui->apply(showFields(m, formOnce<inputFormPlateL>()));
  // The list follows the angle in use; a row already selected is left
  // alone, so that the list's choice is not made again.
  selectSizeRowPlateL(m);
}
void showDimensionsPlateLWeld(Model& m) { m.ui->apply(showFields(m, formOnce<inputFormPlateLWeld>())); }
void showDimensionsPlateBulbFlat(Model& m) {
  m.ui->apply(showFields(m, formOnce<inputFormPlateBulbFlat>()));
  // The list shows the bulb flat in use, also after a project is opened
  // while the window is loaded.
  selectSizeRowPlateBulbFlat(m);
}
void showDimensionsPlateTee(Model& m) { m.ui->apply(showFields(m, formOnce<inputFormPlateTee>())); }

void showPropertiesBoxNonSym(Model& m) { showProperties(m, kBox, nullptr, Shear::Final); }
void showPropertiesPlateFlatbar(Model& m) {
  showProperties(m, kFlatbar, nullptr, Shear::Final);
}
void showPropertiesPlateL(Model& m) { showProperties(m, kRolledL, " mm4 (prof.)", Shear::Final); }
void showPropertiesPlateLWeld(Model& m) {
  showProperties(m, kWeldedL, " mm4 (profile)", Shear::Section);
}
void showPropertiesPlateBulbFlat(Model& m) {
  showProperties(m, kBulbFlat, " mm4 (prof)", Shear::Section);
}
void showPropertiesPlateTee(Model& m) {
  showProperties(m, kTee, " mm4 (profile)", Shear::Section);
}

}  // namespace membrix
