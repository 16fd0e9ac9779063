// The one place that maps a section family (sectionType) to its section
// window (p01 ... p103), to the description the window is built from and to
// the pair of routines that write the current section into that window.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace membrix {

struct Model;
struct SectionWindowDescription;

using SectionDisplay = void (*)(Model&);

struct SectionWindowRow {
  int16_t sectionType;
  const char* window;             // "p01" ... "p103"
  SectionDisplay showDimensions;  // nullptr: none (general profile) or not yet built
  SectionDisplay showProperties;  // nullptr: not yet built
};

// Every family that has a section window, in code order.
std::span<const SectionWindowRow> sectionWindows();

// The row of a family, nullptr for a code without a window (0, 55, 12 ...).
const SectionWindowRow* findSectionWindow(int16_t sectionType);

// Shows the window of the current family (modeless, owned by the main
// window; one already open comes to the front). A code without a window
// shows nothing, without a message.
void showProfileForm(Model& m);

// Writes the current section into the window of its family: dimensions,
// then properties (the window is created hidden when it is not open). A code
// without a window writes nothing.
void showProfileData(Model& m);

// The dimensions alone, as a run shows them before its member analysis:
// the run ends by showing the properties (showProfileResults) or, when it
// fails, by emptying the window's values, so properties written before
// the checks would never stay on show. Only into a loaded window: a run
// writes no window that is not (its activation fills it).
void showProfileDimensions(Model& m);

// The properties, once the member checks have run, into the window if it
// is loaded: the window's Vc,z,Rd is the one the governing shear check
// took (sections/shared/section_check.h, GoverningShearZ), which the page
// and the main window show beside that check's row.
void showProfileResults(Model& m);

// Whether a family can be chosen: it has a section routine and its window
// row has its display routines. A family joins by adding those rows; until
// then its menu item and button change nothing.
bool sectionFamilyAvailable(int16_t sectionType);

// The display routines of one row: dimensions, then properties. After a
// recalculation that failed (lastRunFailed) the section record holds the
// section of the last run that finished: the window's values are emptied
// instead of the properties shown (blankSectionResults), the typed
// dimensions shown again, and the values of a catalogue size (dimensions,
// mass, surface) left as the run that failed left them (its own size's, or
// none).
void showSectionWindowData(Model& m, const SectionWindowRow& row);

// Empties the values of every section window that is loaded (open or
// hidden), for a recalculation that failed: none of them may show a
// section or resistance as if it belonged to the member now typed. The
// member's own window keeps the values of its catalogue size (dimensions,
// mass, surface) where the run that failed has shown them
// (dimensionsShown): they are the size now chosen.
void blankLoadedSectionWindows(Model& m, bool dimensionsShown = false);

// A window belongs to the member's family: closes every loaded section
// window of another family, the lateral-torsional buckling window where
// the member's section has no lateral-torsional buckling (vippingGroup
// None: a square or turned hollow section among them) and the
// end-support window where it has no end-support input. Run at the end of
// every recalculation, so that whatever changed the family (a window's
// activation, a menu, a project opened), no window of another family
// stays open whose activation or OK would make its family the member's
// again, or whose settings the member does not use. (The plain rule keeps
// every section window open until closed, the one activated last
// deciding the family.)
void closeWindowsOfOtherFamilies(Model& m);

// The descriptions of every section window that is built, in the order of
// the table; the desktop program builds and registers its windows from
// them.
std::vector<const SectionWindowDescription*> sectionWindowDescriptions();

// The description of a window by its name ("p28"), nullptr for a window
// that is not built (yet) or not a section window.
const SectionWindowDescription* findSectionWindowDescription(std::string_view window);

}  // namespace membrix
