// The window p41 "General profile (welded)": the identification and the
// eleven typed properties, the class for N, My and Mz, and the family
// picture. It stays open when another window takes the focus; OK names the
// section "General profile" on the main window.
#include <string>
#include <string_view>

#include "base/stored_text.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/angles/general_profile.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p41";

using Row = CaptionedControl;

constexpr Row kProperties[] = {
    {"Ident:", "iident", true, nullptr, ""},      {"Ax =", "istax", true, nullptr, "mm2"},
    {"Ay =", "istay", true, nullptr, "mm2"},       {"Az =", "istaz", true, nullptr, "mm2"},
    {"Ix =", "istix", true, nullptr, "mm4"},       {"Iy =", "istiy", true, nullptr, "mm4"},
    {"Iz =", "istiz", true, nullptr, "mm4"},       {"Iw =", "istiw", true, nullptr, "mm6"},
    {"Wel,y =", "istwely", true, nullptr, "mm3"},  {"Wel,z =", "istwelz", true, nullptr, "mm3"},
    {"Wpl,y =", "istwply", true, nullptr, "mm3"},  {"Wpl,z =", "istwplz", true, nullptr, "mm3"}};

// "1-2" stores class 1, "3" class 3; each pair excludes only itself.
constexpr OptionButton kClassN[] = {{"1-2", "opN1", 1}, {"3", "opN3", 3}};
constexpr OptionButton kClassMy[] = {{"1-2", "opMy1", 1}, {"3", "opMy3", 3}};
constexpr OptionButton kClassMz[] = {{"1-2", "opMz1", 1}, {"3", "opMz3", 3}};
const OptionGroup kClasses[] = {
    {nullptr, "N:", nullptr, &Model::classNGeneral, kClassN, false, Block::Properties},
    {nullptr, "My:", nullptr, &Model::classMyGeneral, kClassMy, false, Block::Properties},
    {nullptr, "Mz:", nullptr, &Model::classMzGeneral, kClassMz, false, Block::Properties}};
constexpr Note kNotes[] = {
    {"lblnote", "Only Cross Section Classes 1-3 is available for this profile", Block::Properties}};

const SectionWindowDescription kWindows[] = {{
    .window = kWindow,
    .caption = kGeneralCaption,
    .sectionType = section::General,
    .button = "p41i",
    .inputs = inputFormGeneral,
    // The profile has no outline to draw to scale: always its picture.
    .onActivate = [](Model& m) { m.figureNotToScale = 1; },
    .onOk = [](Model& m) { setDesignation(m, "General profile"); },
    .closesOnFocusLoss = false,
    .pic1 = {3405, 4800},
    .fr2 = {5200, 4800},
    .dimensionCaption = "Section property",
    .dimensions = kProperties,
    .inputWidth = 1300,
    .properties = {.name = "Frame1", .caption = "Cross Section Class", .size = {9765, 1800}},
    .options = kClasses,
    .notes = kNotes,
}};

// The shear areas are parts of A: Az / A is the web ratio of 6.2.9.1(5).
constexpr const char* kAyAboveA = " Ay <= A ";
constexpr const char* kAzAboveA = " Az <= A ";

}  // namespace

std::span<const SectionWindowDescription> generalSectionWindows() { return kWindows; }

std::span<const OptionButton> generalClassOptions(int16_t Model::*field) {
  for (const OptionGroup& g : kClasses)
    if (g.field == field) return g.buttons;
  return {};
}

InputForm inputFormGeneral() {
  InputField ident;
  ident.control = "iident";
  ident.text = [](const Model& m) { return m.identGeneral; };
  ident.storeText = [](Model& m, std::string_view t) { m.identGeneral = std::string(t); };
  // The project file keeps the name between double quotes on one line.
  ident.textProblem = [](std::string_view t) {
    return storedTextProblem(t, StoredText::Quoted).value_or("");
  };
  ident.recalculates = false;
  ident.next = [](const Model&) { return std::string("istax"); };

  constexpr const char* E = "0.000E+0";
  // Each property up to the end of its physical range (physical::), named
  // and in the unit as its row captions it ("Ax", mm2), not as the lower
  // bound's message names it (" A >= 50 ").
  auto property = [](const char* control, float Model::*value, const char* pattern,
                     float minimum, const char* message, const char* next, float largest) {
    std::string_view symbol = control, unit;
    for (const Row& row : kProperties)
      if (std::string_view(row.control) == control) {
        symbol = row.caption;
        unit = row.unit;
      }
    if (symbol.ends_with(" =")) symbol.remove_suffix(2);
    return upTo(minimumField(control, value, pattern, minimum, message, next), largest, symbol,
                unit);
  };
  using namespace physical;
  InputField A = property("istax", &Model::AxGeneral, kAsTyped, 50, " A >= 50 ", "istay", kArea);
  A.relation = [](const Model& m, float v) -> std::string {
    if (m.AyGeneral > v) return kAyAboveA;
    if (m.AzGeneral > v) return kAzAboveA;
    return {};
  };
  InputField Ay = property("istay", &Model::AyGeneral, kAsTyped, 50, " Ay >= 50 ", "istaz", kArea);
  Ay.relation = [](const Model& m, float v) {
    return v <= m.AxGeneral ? std::string() : kAyAboveA;
  };
  InputField Az = property("istaz", &Model::AzGeneral, kAsTyped, 50, " Az >= 50 ", "istix", kArea);
  Az.relation = [](const Model& m, float v) {
    return v <= m.AxGeneral ? std::string() : kAzAboveA;
  };
  return {kWindow,
          {ident, A, Ay, Az,
           property("istix", &Model::IxGeneral, E, 1000, " Ix >= 1000 ", "istiy", kSecondMoment),
           property("istiy", &Model::IyGeneral, E, 1000, " Iy >= 1000 ", "istiz", kSecondMoment),
           property("istiz", &Model::IzGeneral, E, 1000, " Iz >= 1000 ", "istiw", kSecondMoment),
           property("istiw", &Model::IwGeneral, E, 1000, " Iw >= 1000 ", "istwely", kWarping),
           property("istwely", &Model::WelyGeneral, E, 1000, " Wely >= 1000 ", "istwelz",
                    kModulus),
           property("istwelz", &Model::WelzGeneral, E, 1000, " Welz >= 1000 ", "istwply",
                    kModulus),
           // The rule reads "1000 < W" although 1000 itself is accepted.
           property("istwply", &Model::WplyGeneral, E, 1000, " 1000 < Wply ", "istwplz",
                    kModulus),
           property("istwplz", &Model::WplzGeneral, E, 1000, " 1000 < Wplz ", "iident",
                    kModulus)}};
}

void showPropertiesGeneral(Model& m) {
  ControlUpdates u = showFields(m, formOnce<inputFormGeneral>());
  for (auto& o : optionStates(m, kWindows[0])) u.push_back(std::move(o));
  m.ui->apply(u);
}

void showDimensionsGeneral(Model& m) { showPropertiesGeneral(m); }

}  // namespace membrix
