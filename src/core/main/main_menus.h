// The menus of the main window and the picture buttons of its section tab
// strip ProfTab: the whole menu tree with its captions (an ampersand marks
// the access key, "-" is a separator line; no item has a shortcut key), the
// section families they choose, and the action of every item.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace membrix {

struct Model;
class PrintCommands;

// One entry of a menu: its control name, its caption and, for a menu or a
// submenu, its items. A menu without items is a command of the menu bar.
struct MenuEntry {
  std::string name;
  std::string caption;
  std::vector<MenuEntry> items;

  bool isSeparator() const { return caption == "-"; }
};

// The print items of the File menu, which stand after "Save &As" and its
// separator, before the recent files.
std::vector<MenuEntry> filePrintItems();

// The menu bar after "&File" (whose project commands, recent files and
// "&Exit" the project commands own): "&Setup", "&Profiles", "&Loading",
// "&Endforces", "P&rint", "&Help".
std::vector<MenuEntry> menuBarAfterFile();

// The menu "&Profiles" (mnustiff), also the main window's pop-up menu.
MenuEntry profilesMenu();

// A section family as the Profiles menu and the tab strip choose it.
struct SectionFamilyChoice {
  const char* item;     // menu item, e.g. "mnup01"
  const char* caption;  // e.g. "HEA"
  int16_t code;         // sectionType
  const char* window;   // e.g. "p01"
  const char* button;   // tab-strip button, e.g. "p01i" ("Command2" for 54)
};

// Every family in the order of the Profiles menu.
std::span<const SectionFamilyChoice> sectionFamilyChoices();

// The family of a menu item or a tab-strip button; nullptr for any other
// control.
const SectionFamilyChoice* findSectionFamily(std::string_view itemOrButton);

// The tab-strip tabs "Rolled", "Welded", "Stiff Plate", "Other", "British"
// and their buttons from left to right (the first tab in two rows).
struct SectionTab {
  const char* caption;
  std::vector<std::vector<const char*>> rows;
};
const std::vector<SectionTab>& sectionTabs();

// The family's caption without its access key and outer blanks ("Tube").
std::string sectionFamilyName(const SectionFamilyChoice& family);
// The message of a family that cannot be chosen yet.
std::string familyNotAvailableText(const SectionFamilyChoice& family);

// Choosing a family (a menu item or a tab button, alike): stores its code in
// sectionType, for the general profile (41) sets the section figure to the
// family picture, and shows the family's window. Nothing is recalculated:
// the window recalculates when it becomes active. A family that is not
// available yet (run/section_dispatch.h) changes nothing and says so;
// false then.
bool chooseSectionFamily(Model& m, const SectionFamilyChoice& family);

// "&Loading": member loads, the loading window, the load-combination frame
// frLc shown.
void memberLoadsCommand(Model& m);
// "&Endforces": end forces on a member pinned at both ends, the end-force
// window, frLc hidden.
void endForcesCommand(Model& m);
// The vortex-shedding report: for boxes and tubes the vortex values of the
// current member, then the report (refused, before the values, while the
// last recalculation failed); for any other family of the program "Only
// valid for boxes and tubes" and nothing is printed.
void vortexReportCommand(Model& m, PrintCommands& print);

// Runs the menu item or tab-strip button of that name; false for a name
// that is neither (the File menu's project commands are not run here).
bool runMenuCommand(Model& m, std::string_view name, PrintCommands& print);

}  // namespace membrix
