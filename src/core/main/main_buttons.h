// The buttons, option buttons, check boxes and diagram panes of the main
// window "membrix" besides its text fields and menus: the support cases
// cbutt0 to cbutt5, the modal-analysis, lateral-torsional buckling and
// deflection options, the buttons that open the other windows, and the
// moment panes' read-out of the values under the mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dynamics/vortex.h"  // isVortexFamily
#include "model/ui.h"

namespace membrix {

struct Model;

// Messages of this group of controls, blanks included.
inline constexpr const char* kSpringEnterMessage = " 1 < springstiffness 99 ";
inline constexpr const char* kModalSpringMessage =
    " Modal analysis not possible for spring supports ";
// The vortex check takes the hollow sections, the double-symmetric welded
// box and the tube; the message names them, so that it does not read as
// taking the box with unequal flanges.
// Shown with the information icon (the bare box of the plain rule looked
// like a fault of the program, not an answer to the user's choice).
inline constexpr const char* kVortexOnlyMessage =
    "Only valid for hollow sections, the double-symmetric welded box and the tube";

// --- support cases ------------------------------------------------------------

// The buckling case (1 to 4) and length factor that a support case gives
// both axes: 0 pinned 2 / 1.0, 1 pinned-fixed 3 / 0.7, 2 fixed 4 / 0.5,
// 3 springs 2 / 1.0, 4 cantilever 1 / 2.0, 5 pin and spring 2 / 1.0.
struct DefaultBuckling {
  int16_t bucklingCase;
  float factor;
};
std::optional<DefaultBuckling> defaultBuckling(int16_t supportCase);

// A support-case button cbutt0 ... cbutt5: stores the case, shows the spring
// field for the spring cases (with the stored percentage, focused) or hides
// it, draws the member sketch again, gives both axes the buckling case of
// the support unless they hold case 5 (no flexural buckling) or 6 (a typed
// factor), checks the loads (not for the cantilever, whose own load rules
// apply at the next load check), recalculates, and for the spring cases
// closes the modal results, which they do not have. A case outside 0 to 5
// changes nothing.
void chooseSupportCase(Model& m, int16_t supportCase);

// Enter while the case-5 button has the focus: the text of the spring field
// (rounded to a whole number, halves to even) becomes the spring restraint
// when it is a number from 1 to 99; otherwise the stored value stays, a
// message names the rule (" 1 < springstiffness 99 ", or "Input string
// mismatch " for text that is no number) and the focus goes to the field.
// The field shows the stored value. No recalculation: leaving the field
// recalculates.
void springEnterOnSupportButton(Model& m, std::string_view springText);

// --- options ------------------------------------------------------------------

// ch_modal: the modal analysis on or off and the button "Modeshape 1-3"
// with it. Not for the spring supports: a message, and the box is cleared
// again. No recalculation (the next one runs the analysis). Switched off,
// an open modal results window closes.
void setModalAnalysis(Model& m, bool checked);

// ch_vipp: the lateral-torsional buckling check on (kLT from the buckling
// length case: 2.0, 1.0, 0.7, 0.5; case 5, a typed k, keeps it, and after
// the check was off takes the k typed before, or 1.0) or off (no lateral
// restraints, kLT 0.001); recalculates.
void setLateralTorsionalCheck(Model& m, bool checked);
// kLT while the lateral-torsional buckling check is off.
inline constexpr float kLTOff = 0.001f;

// CheckSLS: the deflection check on (-1) or off (0); recalculates.
void setDeflectionCheck(Model& m, bool checked);

// --- window buttons -------------------------------------------------------------

// The window a button of the main window shows: cbuttbucklingy "bucklingy",
// cbuttbucklingz "bucklingz", cbuttsupport "endstiff", cbuttlateral
// "vipping", cp "chpoints", CmdResult "detailedresult", Picture
// "InfoMEMBRIX"; nullptr for any other control.
const char* buttonWindow(std::string_view control);

// A click on one of those buttons: shows its window (modeless, owned by the
// main window, brought to the front when it is open).
void clickWindowButton(Model& m, std::string_view control);

// "Modeshape 1-3": recalculates (the modal analysis runs in it), then shows
// the modal results window "Modal_ns".
void showModalResults(Model& m);

// Any other family of the program (1 to 200): the vortex check does not
// apply and kVortexOnlyMessage says so.
bool isOtherFamily(int16_t sectionType);

// "Vortex shedding": the vortex window "frmVortex" for boxes and tubes; for
// any other family the message kVortexOnlyMessage.
void showVortexWindow(Model& m);

// --- diagram panes ----------------------------------------------------------------

inline constexpr const char* kDiagramPanes[] = {"PicLoadZ", "PicMy", "PicLoadY", "PicMz"};

// Whether the pane is one of the four diagram panes kDiagramPanes (not the
// result text "pic_result", not the member sketch).
bool isDiagramPane(std::string_view pane);

// A click on a diagram pane: the loading window "Loading" in the member-load
// mode, else the end-force window "endforce". A click on any other pane
// opens nothing.
void diagramPaneClick(Model& m, std::string_view pane);

// The user scale of the diagram panes, (0, 200) at the top-left to (100, 0)
// at the bottom-right: the diagrams and the read-out rely on it.
void scaleDiagramPanes(Model& m);

// Whether a pane reads out values: the moment panes PicMy and PicMz.
bool hasReadout(std::string_view pane);

// The read-out of the moment pane PicMy (My and Vz) or PicMz (Mz and Vy) at
// the pane's user coordinate X: the exact position under the mouse and the
// values of the nearest of the 51 stations (halves to the even station),
// for example " x = 2.500 m  My = 12.5 kNm  Vz = 0.0 kN ". The member spans
// the pane as the diagrams of the current load mode draw it
// (resultDiagramSpan). Nothing outside the span (both ends excluded), for
// another pane, or after a recalculation that failed.
std::optional<std::string> diagramReadout(const Model& m, std::string_view pane,
                                          double X);

}  // namespace membrix
