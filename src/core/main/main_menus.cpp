#include "main/main_menus.h"

#include <array>

#include "main/help.h"
#include "main/main_buttons.h"
#include "main/main_form.h"
#include "model/model.h"
#include "reports/print_commands.h"
#include "reports/report_commands.h"
#include "run/section_dispatch.h"

namespace membrix {
namespace {

constexpr const char* W = kMainWindow;

constexpr std::array<SectionFamilyChoice, 31> kFamilies = {{
    {"mnup01", "HEA", section::HEA, "p01", "p01i"},
    {"mnup02", "HEB", section::HEB, "p02", "p02i"},
    {"mnup03", "HEM", section::HEM, "p03", "p03i"},
    {"mnup04", "IPE", section::IPE, "p04", "p04i"},
    {"mnup15", "INP", section::INP, "p15", "p15i"},
    {"mnup05", "UPE", section::UPE, "p05", "p05i"},
    {"mnup16", "UNP", section::UNP, "p16", "p16i"},
    {"mnup06", "RHS - Square (Hotformed)", section::SHS, "p06", "p06i"},
    {"mnup07", "RHS - Rect (Hotformed)", section::RHS, "p07", "p07i"},
    {"mnup08", "CFRHS - Square (Coldformed)", section::CFSHS, "p08", "p08i"},
    {"mnup09", "CFRHS - Rect (Coldformed)", section::CFRHS, "p09", "p09i"},
    {"mnup10", "L-equal", section::AngleEqual, "p10", "p10i"},
    {"mnup11", "L-unequal", section::AngleUnequal, "p11", "p11i"},
    {"mnup21", "I - double symmetric", section::IDoubleSym, "p21", "p21i"},
    {"mnup22", "I - single symmetric", section::ISingleSym, "p22", "p22i"},
    {"mnu26", "T", section::Tee, "p26", "p26i"},
    {"mnup23", "Box ", section::Box, "p23", "p23i"},
    {"mnup27", "Box - Non symmetric flanges", section::BoxNonSym, "p27", "p27i"},
    {"mnup24", "HSQ - Symmetric flange ", section::HSQSym, "p24", "p24i"},
    {"mnup25", "HSQ - Non symmetric flange ", section::HSQNonSym, "p25", "p25i"},
    {"mnuplateTg", "Plate + T-girder", section::PlateTee, "p56", "p56i"},
    {"mnuplateLr", "Plate + Lroll", section::PlateL, "p52", "p52i"},
    {"mnuplateLweld", "Plate +  L weld", section::PlateLWeld, "p53", "p53i"},
    {"mnuplateBf", "Plate + Bf", section::PlateBulbFlat, "p54", "Command2"},
    {"mnuplateFb", "Plates + Fb", section::PlateFlatbar, "p51", "p51i"},
    {"mnup31", "&Tube", section::Tube, "p31", "p31i"},
    {"mnup28", "Flatbar", section::Flatbar, "p28", "p28i"},
    {"mnup41", "&General Profile ", section::General, "p41", "p41i"},
    {"mnuU", "U", section::UB, "p101", "p101i"},
    {"mnuj", "J", section::J, "p102", "p102i"},
    {"mnuc", "C", section::PFC, "p103", "p103i"},
}};

MenuEntry item(std::string name, std::string caption) {
  return {std::move(name), std::move(caption), {}};
}

MenuEntry separator(std::string name) { return item(std::move(name), "-"); }

MenuEntry familyItem(std::string_view name) {
  const SectionFamilyChoice* f = findSectionFamily(name);
  return item(f->item, f->caption);
}

}  // namespace

std::vector<MenuEntry> filePrintItems() {
  return {item("mnuprint00", "Print - Section &Property and Capacity"),
          item("mnuprint11", "Print  - Section and Stability Control"),
          item("mnuprint22", "Print  - Vortex shedding")};
}

MenuEntry profilesMenu() {
  MenuEntry menu{"mnustiff", "&Profiles", {}};
  auto add = [&menu](std::initializer_list<const char*> names) {
    for (const char* n : names) menu.items.push_back(familyItem(n));
  };
  add({"mnup01", "mnup02", "mnup03", "mnup04", "mnup15", "mnup05", "mnup16", "mnup06",
       "mnup07", "mnup08", "mnup09", "mnup10", "mnup11"});
  menu.items.push_back(separator("mnuwelded"));
  add({"mnup21", "mnup22", "mnu26", "mnup23", "mnup27", "mnup24", "mnup25"});
  menu.items.push_back(separator("mnuplate"));
  add({"mnuplateTg", "mnuplateLr", "mnuplateLweld", "mnuplateBf", "mnuplateFb"});
  menu.items.push_back(separator("mnuOther"));
  add({"mnup31", "mnup28", "mnup41"});
  menu.items.push_back(separator("mnubrtish"));
  menu.items.push_back(
      {"mnup100", "British profiles", {familyItem("mnuU"), familyItem("mnuj"), familyItem("mnuc")}});
  return menu;
}

std::vector<MenuEntry> menuBarAfterFile() {
  return {
      item("mnusetup", "&Setup"),
      profilesMenu(),
      item("mnuload1", "&Loading"),
      item("mnuendforces", "&Endforces"),
      {"mnuprint",
       "P&rint",
       {item("mnuprint0", "Section &Property and Capacity"),
        item("mnuprint1", "&Section and Stability Control"),
        item("mnuprint2", "&Vortex shedding")}},
      {"mnuhelp",
       "&Help",
       {item("mnuUpdate", "Update Information"), item("mnuTheory", "Theory Manual"),
        separator("line"), item("mnuabout", "&About Membrix - EC3")}},
  };
}

std::span<const SectionFamilyChoice> sectionFamilyChoices() { return kFamilies; }

const SectionFamilyChoice* findSectionFamily(std::string_view name) {
  for (const auto& f : kFamilies)
    if (name == f.item || name == f.button) return &f;
  return nullptr;
}

const std::vector<SectionTab>& sectionTabs() {
  static const std::vector<SectionTab> tabs = {
      {"Rolled",
       {{"p01i", "p02i", "p03i", "p04i", "p15i", "p05i", "p16i"},
        {"p06i", "p07i", "p08i", "p09i", "p10i", "p11i"}}},
      {"Welded", {{"p21i", "p22i", "p23i", "p27i", "p24i", "p25i", "p26i"}}},
      {"Stiff Plate", {{"p56i", "p52i", "p53i", "Command2", "p51i"}}},
      {"Other", {{"p31i", "p28i", "p41i"}}},
      {"British", {{"p101i", "p102i", "p103i"}}},
  };
  return tabs;
}

std::string sectionFamilyName(const SectionFamilyChoice& family) {
  std::string name;
  for (const char* c = family.caption; *c; ++c)
    if (*c != '&') name += *c;
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string familyNotAvailableText(const SectionFamilyChoice& family) {
  return "The section family \"" + sectionFamilyName(family) +
         "\" is not available yet in this version of the program.";
}

bool chooseSectionFamily(Model& m, const SectionFamilyChoice& family) {
  // Without its calculation and window the family would become the member's
  // section with nothing computed for it, and a project saved then would
  // hold a section without its size.
  if (!sectionFamilyAvailable(family.code)) {
    m.ui->message(familyNotAvailableText(family), MessageIcon::Information,
                  MessageButtons::Ok);
    return false;
  }
  m.sectionType = family.code;
  // The general profile has no outline of its own to draw to scale.
  if (family.code == section::General) m.figureNotToScale = 1;
  m.ui->showWindow(family.window);
  return true;
}

void memberLoadsCommand(Model& m) {
  m.loadMode = kLoadModeMemberLoads;
  m.ui->showWindow("Loading");
  m.ui->apply({setNumber(W, "frLc", Prop::Visible, 1)});
}

void endForcesCommand(Model& m) {
  m.loadMode = kLoadModeEndForces;
  m.supportCase = support::PinnedPinned;
  m.ui->showWindow("endforce");
  m.ui->apply({setNumber(W, "frLc", Prop::Visible, 0)});
}

void vortexReportCommand(Model& m, PrintCommands& print) {
  if (isVortexFamily(m.sectionType)) {
    if (refuseWhileCalculationFailed(m)) return;
    print.calcVortexValues(m);
    print.printVortexReport(m);
  } else if (isOtherFamily(m.sectionType)) {
    m.ui->message(kVortexOnlyMessage, MessageIcon::Information, MessageButtons::Ok);
  }
}

bool runMenuCommand(Model& m, std::string_view name, PrintCommands& print) {
  if (const SectionFamilyChoice* f = findSectionFamily(name)) {
    chooseSectionFamily(m, *f);
  } else if (name == "mnusetup") {
    m.ui->showWindow("setup");
  } else if (name == "mnuload1") {
    memberLoadsCommand(m);
  } else if (name == "mnuendforces") {
    endForcesCommand(m);
  } else if (name == "mnuprint0" || name == "mnuprint00") {
    print.printPropReport(m);
  } else if (name == "mnuprint1" || name == "mnuprint11") {
    print.printStabReport(m);
  } else if (name == "mnuprint2" || name == "mnuprint22") {
    vortexReportCommand(m, print);
  } else if (name == "mnuUpdate") {
    openHelpDocument(m, kUpdateInformation);
  } else if (name == "mnuTheory") {
    openHelpDocument(m, kTheoryManual);
  } else if (name == "mnuabout") {
    m.ui->showWindow("about");
  } else {
    return false;
  }
  return true;
}

}  // namespace membrix
