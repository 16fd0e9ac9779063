#include "sections/welded/hsq_window.h"

#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"
#include "sections/welded/hsq.h"

namespace membrix {
namespace {

constexpr const char* kSym = "p24";
constexpr const char* kNonSym = "p25";

using Row = CaptionedControl;

constexpr Row kDimensionsSym[] = {{"h =", "isth", true},     {"b1 =", "istb1", true},
                                  {"b2 =", "istb2", true},   {"tw =", "isttw", true},
                                  {"tf1 =", "isttf1", true}, {"tf2 =", "isttf2", true}};
constexpr Row kDimensionsNonSym[] = {{"h =", "isth", true},   {"b1=", "istb1", true},
                                     {"b2=", "istb2", true},  {"c =", "istc", true},
                                     {"tw =", "isttw", true}, {"tf1 =", "isttf1", true},
                                     {"tf2 =", "isttf2", true}};
constexpr Row kLoadShare[] = {{"Max loading on one flange (%):", "iload", true, nullptr,
                               "(50-90%)"}};
const FieldFrame kLoadFrame[] = {{"frame_loading", nullptr, kLoadShare}};

constexpr Row kPropertyLeft[] = {{"A =", "osta"},
                                 {"Iy =", "ostiy"},
                                 {"Wel,yt =", "ostwelyt"},
                                 {"Wel,yb =", "ostwelyb"}};
constexpr Row kPropertyRight[] = {
    {"ez =", "ostezel"}, {"ez =", "ostezpl"}, {"g =", "ostg"}, {"S =", "ostf"}};
// Case 2 (top flange in compression) under the first heading, case 1 on
// the same line under the second.
constexpr Row kCapacityLeft[] = {{"Cross Section Class:", "osectionclass2"},
                                 {"Weff,yt =", "ostweffy2t"},
                                 {"Weff,yb=", "ostweffy2b"},
                                 {"Wply =", "ostwply2"},
                                 {"My,Rd =", "omycrd2"},
                                 {"Vc,z,Rd =", "ovrzd"}};
constexpr Row kCapacityRight[] = {{nullptr, "osectionclass1"}, {nullptr, "ostweffy1t"},
                                  {nullptr, "ostweffy1b"},     {nullptr, "ostwply1"},
                                  {nullptr, "omycrd1"}};

constexpr OptionButton kFlangeLoading[] = {{"Yes", "opthsq0", 0}, {"No", "opthsq1", 1}};
constexpr OptionButton kClassUpgrade[] = {{"Yes", "OptClass23Y", 0},
                                          {"No", "OptClass23N", 1}};
constexpr const char* kUpgradeCaption = "Upgrade section class if Class 3 web (Ch 6.2.2.24)";
const OptionGroup kOptionsSym[] = {
    {"Frame4", "Consider flange loading (valid for q-load)", nullptr,
     &Model::flangeLoadingOption, kFlangeLoading, true},
    {"Frame5", kUpgradeCaption, nullptr, &Model::class3WebOption, kClassUpgrade, true}};
const OptionGroup kOptionsNonSym[] = {
    {"Frame4", "Consider flange loading (q-load)", nullptr, &Model::flangeLoadingOption,
     kFlangeLoading, true},
    {"Frame5", kUpgradeCaption, nullptr, &Model::class3WebOption, kClassUpgrade, true}};

// The spectacles show the picture of the flange-loading rule.
const WindowButton kButtons[] = {{"Picture", nullptr, "spectacles", nullptr}};
const PopupPicture kPicture = {"Pichsq", "hsq.Pichsq", {7200, 4500}, 0.5, 0.2};

constexpr TwipSize kPic1 = {3405, 4800};
constexpr TwipSize kFr2 = {7000, 4800};

constexpr SectionWindowDescription window(const char* name, const char* caption,
                                          int16_t type, const char* button,
                                          InputForm (*inputs)(),
                                          std::span<const Row> dimensions,
                                          std::span<const OptionGroup> options) {
  return {.window = name,
          .caption = caption,
          .sectionType = type,
          .button = button,
          .inputs = inputs,
          // Vc,z,Rd comes from the member check, after the display that
          // the recalculation runs.
          .refreshAfterActivate = true,
          .pic1 = kPic1,
          .fr2 = kFr2,
          .dimensionCaption = "Dimension ",
          .dimensions = dimensions,
          .properties = {.name = "fr3",
                         .caption = kPropertyFrameCaption,
                         .size = {9765, 1350},
                         .left = kPropertyLeft,
                         .right = kPropertyRight},
          .capacity = {.name = "fr4",
                       .caption = kCapacityFrameCaption,
                       .size = {9765, 2100},
                       .heading1 = kTopFlangeInCompression,
                       .heading2 = kBottomFlangeInCompression,
                       .left = kCapacityLeft,
                       .right = kCapacityRight},
          .options = options,
          .buttons = kButtons,
          .popup = &kPicture};
}

const SectionWindowDescription kWindows[] = {
    [] {
      SectionWindowDescription w =
          window(kSym, "HSQ -  symmetric flanges", section::HSQSym, "p24i",
                 inputFormHSQSym, kDimensionsSym, kOptionsSym);
      w.fieldFrames = kLoadFrame;
      w.profilesMenuOn = "Frame5";
      return w;
    }(),
    window(kNonSym, "HSQ - Non symmetric flanges", section::HSQNonSym, "p25i",
           inputFormHSQNonSym, kDimensionsNonSym, kOptionsNonSym),
};

const ShownValue kProperties[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "##0", " mm2"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
    {"ostwelyt", [](const Model& m) -> double { return m.Welyt; }, "0.000E+0", " mm3"},
    {"ostwelyb", [](const Model& m) -> double { return m.Welyb; }, "0.000E+0", " mm3"},
    {"ostezel", [](const Model& m) -> double { return m.ezel; }, "#0.0", " mm (elastic)"},
    {"ostezpl", [](const Model& m) -> double { return m.ezpl; }, "#0.0", " mm (plastic)"},
    {"ostg", [](const Model& m) -> double { return m.g; }, "#0.0", " kg/m"},
    {"ostf", [](const Model& m) -> double { return m.S; }, "#0.000", " m2/m"},
};
const ShownValue kResults[] = {
    {"ostweffy2t", [](const Model& m) -> double { return m.Weffyt2; }, "0.000E+0", " mm3"},
    {"ostweffy1t", [](const Model& m) -> double { return m.Weffyt1; }, "0.000E+0", " mm3"},
    {"ostweffy1b", [](const Model& m) -> double { return m.Weffyb1; }, "0.000E+0", " mm3"},
    {"ostweffy2b", [](const Model& m) -> double { return m.Weffyb2; }, "0.000E+0", " mm3"},
    {"ostwply1", [](const Model& m) -> double { return m.WplyMminus; }, "0.000E+0", " mm3"},
    {"ostwply2", [](const Model& m) -> double { return m.WplyMplus; }, "0.000E+0", " mm3"},
    {"omycrd1", [](const Model& m) -> double { return m.MyRd1; }, "0.0", " kNm"},
    {"omycrd2", [](const Model& m) -> double { return m.MyRd2; }, "0.0", " kNm"},
    {"ovrzd", [](const Model& m) -> double { return m.VczRd; }, "0.0", " kN"},
};

// A class as a whole number; an upgraded class 3 web as "3/2".
std::string classText(const Model& m, double cls) {
  if (cls == kClassUpgradedWeb) return "3/2";
  return fmt(m, cls, "0");
}

void showProperties(Model& m, const char* window) {
  ControlUpdates u = showValues(m, window, kProperties);
  u.push_back(setText(window, "osectionclass1", classText(m, m.sectionClass1)));
  u.push_back(setText(window, "osectionclass2", classText(m, m.sectionClass2)));
  for (auto& r : showValues(m, window, kResults)) u.push_back(std::move(r));
  m.ui->apply(u);
}

// The typed dimensions of one window.
struct Dimensions {
  float Model::*h;
  float Model::*b1;
  float Model::*b2;
  float Model::*c;  // nullptr: the bottom flange projects equally
  float Model::*tw;
  float Model::*tf1;
  float Model::*tf2;
};
constexpr Dimensions kSymDims = {&Model::hHSQSym,  &Model::b1HSQSym,  &Model::b2HSQSym,
                                 nullptr,          &Model::twHSQSym,  &Model::tf1HSQSym,
                                 &Model::tf2HSQSym};
constexpr Dimensions kNonSymDims = {&Model::hHSQNonSym,  &Model::b1HSQNonSym,
                                    &Model::b2HSQNonSym, &Model::cHSQNonSym,
                                    &Model::twHSQNonSym, &Model::tf1HSQNonSym,
                                    &Model::tf2HSQNonSym};

// The bottom flange reaches the outer faces of both webs: b2 >= b1 + 2 tw
// (+ c), compared in single precision.
std::string widthRule(const Dimensions& d, float b1, float b2, float c, float tw) {
  const float needed = b1 + c + 2 * tw;
  if (b2 >= needed) return {};
  return d.c ? " b2 >= b1+c+2*tw " : " b2 >= b1+2*tw ";
}

// The webs, which end tw below the top face, keep a flat depth d = hw - r
// above their weld to the bottom flange; h is the total height as it is
// stored, and the web height is formed as the section routine forms it.
std::string webRule(float h, float tf2, float tw) {
  return hasFlatWeb(double(h) - tf2 - tw, tw, 1) ? std::string()
                                                 : " d = h-tw-r > 0 (r = max(tw/2, 4)) ";
}

// The height above the bottom flange holds the top flange.
std::string topFlangeRule(float shown, float tf1) {
  return shown > tf1 ? std::string() : " h > tf1 ";
}

float shownHeight(const Model& m, const Dimensions& d) { return m.*d.h - m.*d.tf2; }
// The total height stored for a height `shown` above a bottom flange tf2.
float storedHeight(float shown, float tf2) { return shown + tf2; }
float overhang(const Model& m, const Dimensions& d) { return d.c ? m.*d.c : 0.0f; }

// An accepted value shows the window again after the recalculation, with
// the shear resistance that the member check has formed.
InputField field(const char* control, float Model::*value, const char* pattern,
                 float minimum, const char* message, const char* next) {
  InputField f = minimumField(control, value, pattern, minimum, message, next);
  f.afterRecalculate = showProfileDataAgain;
  return upTo(std::move(f), physical::kDimension, Unit{"mm"});
}

// The fields that both windows have, in the order of the Enter cycle; b1
// and b2 come with the range of their window.
std::vector<InputField> dimensionFields(const Dimensions& d, InputField b1, InputField b2,
                                        const char* afterB2) {
  InputField h = field("isth", d.h, kAsTyped, 20, " h >= 20 ", "istb1");
  h.get = [d](const Model& m) -> double { return shownHeight(m, d); };
  h.set = [d](Model& m, double v) { m.*d.h = storedHeight(static_cast<float>(v), m.*d.tf2); };
  h.relation = [d](const Model& m, float v) {
    const std::string broken = webRule(storedHeight(v, m.*d.tf2), m.*d.tf2, m.*d.tw);
    return broken.empty() ? topFlangeRule(v, m.*d.tf1) : broken;
  };

  b1.relation = [d](const Model& m, float v) {
    return widthRule(d, v, m.*d.b2, overhang(m, d), m.*d.tw);
  };
  b2.relation = [d](const Model& m, float v) {
    return widthRule(d, m.*d.b1, v, overhang(m, d), m.*d.tw);
  };
  b2.next = [afterB2](const Model&) { return std::string(afterB2); };

  InputField tw = field("isttw", d.tw, kAsTyped, 0.1f, " tw >= 0.1 ", "isttf1");
  tw.relation = [d](const Model& m, float v) {
    std::string broken = widthRule(d, m.*d.b1, m.*d.b2, overhang(m, d), v);
    return broken.empty() ? webRule(m.*d.h, m.*d.tf2, v) : broken;
  };
  InputField tf1 = field("isttf1", d.tf1, kAsTyped, 0.1f, " tf1 >= 0.1 ", "isttf2");
  tf1.relation = [d](const Model& m, float v) { return topFlangeRule(shownHeight(m, d), v); };
  // The height above the bottom flange stays as shown.
  InputField tf2 = field("isttf2", d.tf2, kAsTyped, 0.1f, " tf2 >= 0.1 ", "isth");
  tf2.set = [d](Model& m, double v) {
    const float shown = shownHeight(m, d);
    m.*d.tf2 = static_cast<float>(v);
    m.*d.h = storedHeight(shown, m.*d.tf2);
  };
  tf2.relation = [d](const Model& m, float v) {
    return webRule(storedHeight(shownHeight(m, d), v), v, m.*d.tw);
  };

  std::vector<InputField> fields = {h, b1, b2};
  if (d.c) {
    InputField c = field("istc", d.c, kAsTyped, 0, " 0 <= c <= b1/2 ", "isttw");
    c.accepts = [d](const Model& m, float v) {
      const float half = m.*d.b1 / 2;
      return v >= 0 && v <= half;
    };
    c.relation = [d](const Model& m, float v) {
      return widthRule(d, m.*d.b1, m.*d.b2, v, m.*d.tw);
    };
    fields.push_back(c);
  }
  for (const InputField& f : {tw, tf1, tf2}) fields.push_back(f);
  return fields;
}

ControlUpdates showDimensions(const Model& m, const InputForm& form,
                              const SectionWindowDescription& w) {
  ControlUpdates u = showFields(m, form);
  for (auto& o : optionStates(m, w)) u.push_back(std::move(o));
  return u;
}

}  // namespace

std::span<const SectionWindowDescription> hsqSectionWindows() { return kWindows; }

InputForm inputFormHSQSym() {
  const Dimensions& d = kSymDims;
  InputField b1 = field("istb1", d.b1, kAsTyped, 5, " b >= 5 ", "istb2");
  InputField b2 = field("istb2", d.b2, kAsTyped, 0, " b2 > 50 ", "isttw");
  b2.accepts = [](const Model&, float v) { return v > 50; };
  InputField load = field("iload", &Model::flangeLoadHSQSym, kAsTyped, 50,
                          " 50% <= Load on one flange <= 90% ", "isth");
  load.accepts = [](const Model&, float v) { return v >= 50 && v <= 90; };
  load.largestMessage.clear();  // a share, with its own range: no dimension
  std::vector<InputField> fields = dimensionFields(d, b1, b2, "isttw");
  fields.push_back(load);
  return {kSym, std::move(fields)};
}

InputForm inputFormHSQNonSym() {
  const Dimensions& d = kNonSymDims;
  InputField b1 = field("istb1", d.b1, kAsTyped, 5, " 5 < b1 < (b2-c) ", "istb2");
  b1.accepts = [d](const Model& m, float v) {
    const float room = m.*d.b2 - m.*d.c;
    return v >= 5 && v <= room;
  };
  InputField b2 = field("istb2", d.b2, kAsTyped, 5, " b2 >= 5 ", "istc");
  return {kNonSym, dimensionFields(d, b1, b2, "istc")};
}

void showDimensionsHSQSym(Model& m) {
  ControlUpdates u = showDimensions(m, formOnce<inputFormHSQSym>(), kWindows[0]);
  // The load share applies only while flange loading is considered.
  if (m.flangeLoadingOption == 0 || m.flangeLoadingOption == 1)
    u.push_back(setNumber(kSym, "frame_loading", Prop::Visible,
                          m.flangeLoadingOption == 0 ? 1 : 0));
  m.ui->apply(u);
}

void showDimensionsHSQNonSym(Model& m) {
  m.ui->apply(showDimensions(m, formOnce<inputFormHSQNonSym>(), kWindows[1]));
}

void showPropertiesHSQSym(Model& m) { showProperties(m, kSym); }
void showPropertiesHSQNonSym(Model& m) { showProperties(m, kNonSym); }

}  // namespace membrix
