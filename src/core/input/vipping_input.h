// The lateral-torsional buckling window "vipping" ("vipping" is the
// program's own word for lateral-torsional buckling): the settings of the
// check of EN 1993-1-1 6.3.2 - the method of the reduction factor (6.3.2.2
// or 6.3.2.3), the buckling length factor k, the intermediate lateral
// restraints of the compression flange, the level of the transverse load
// (with a typed distance Za) and how C1, C2 and C3 are obtained. The results
// of the check (Mb,Rd, the governing segment, C1, C2, C3, Za) are written
// into it from the results of a run once the run has finished, and only
// while it is loaded; a window that loads later fills itself from them
// (activateVipping).
#pragma once

#include <cstdint>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kVippingWindow = "vipping";
inline constexpr const char* kVippingCaption = "Lateral Torsional Buckling parameters";  // its title

inline constexpr const char* kC1Message = " 0.2 <= C1i <= 4 ";
inline constexpr const char* kC2Message = " 0 <= C2i <= 4 ";
inline constexpr const char* kC3Message = " 0 <= C3i <= 4 ";

// The restraint list cbo: "0" to "6" (entry i: i restraints).
inline constexpr int16_t kMaxLateralRestraints = 6;

// The notes shown on activation. The load level reaches Mcr wherever the
// member carries loads: the whole member's and, between lateral
// restraints, each segment's by its own diagram; so the note no longer
// limits it to a member without restraints.
inline constexpr const char* kLoadLevelNote =
    "This has only influence if you have loading on the beam (C2-factor)";
inline constexpr const char* kLengthFactorNote =
    "k-factor is related to member length or the "
    " length between restraint points ";

// ic1, ic2, ic3 (the typed C1i, C2i, C3i, "#0.000"; C1i from 0.2 to 4, C2i
// and C3i from 0 to 4) and iza (Za in mm, "#00", any number). Each stores
// its value in single precision.
const InputForm& vippingForm();

// kLT of a length case 1 to 4 (2.0, 1.0, 0.7, 0.5 in single precision); 0
// for any other case.
float vippingLengthFactor(int16_t lengthCase);

// Activation: what the window shows of the stored settings (length options
// by support case, the marked options, the load-level pictures of the
// family, the restraint list, the notes, the load-level frame and the
// moment-factor group) and the results of the last run (vippingResults).
// A family without the rolled-section curve shows the general case it
// takes (settingsInUse); nothing is stored and nothing recalculated.
ControlUpdates activateVipping(Model& m);

// Curve2 / Curve3: vippingCurveCase 2 or 3; recalculates.
void chooseVippingCurve(Model& m, int16_t curveCase);
// latbuckl1 to latbuckl4: vippingLengthCase and kLT; recalculates.
void chooseVippingLength(Model& m, int16_t lengthCase);
// cbo: lateralRestraints = the entry (0 to 6); recalculates; then the
// load-level frame and the moment-factor group as on activation (they apply
// only to member loads without restraints).
void chooseLateralRestraints(Model& m, int entry);
// loadl1 to loadl4: loadLevel; the Za field shown for level 4 only;
// recalculates; level 4 then focuses iza.
void chooseLoadLevel(Model& m, int16_t level);
// C1factor: alternativeC1 = -1 (checked) or 0; recalculates.
void setAlternativeC1(Model& m, bool checked);
// Cfactor cleared: manualCFactors = 0, the factor fields disabled;
// recalculates. Checked: manualCFactors = -1 and the factors of the last
// calculation (none after a calculation that failed) become the typed ones (a factor outside its field's range,
// left by a calculation that computed none, keeps the typed value); the
// fields the load mode uses enabled; no recalculation.
void setManualCFactors(Model& m, bool checked);

// The results of the last run as the window shows them: those the
// lateral-torsional check left (ltbResultTexts, checks/lateral_torsional.h);
// where the run checked no lateral-torsional buckling, or failed, none
// (as blankVippingResults).
ControlUpdates vippingResults(const Model& m);
// A run that finished: vippingResults into the window, if it is loaded.
void showVippingResults(Model& m);

// After a recalculation that failed, in a loaded window: the results the
// check writes (Mb,Rd, the governing segment, the computed C1, C2, C3 and
// Za) would be those of the member calculated before, so ombrd is emptied
// and beampart hidden, the factor fields show the typed factors where the
// user types them (manualCFactors) and nothing otherwise, and iza the typed
// Za at load level 4 and nothing otherwise.
void blankVippingResults(Model& m);

// The explanation panes: Command1 shows piclateralrestraint, Command2
// picvipping (the other one hidden); a click on a pane hides both.
enum class VippingPane { LateralRestraint, Vipping };
ControlUpdates showVippingPane(VippingPane pane);
ControlUpdates hideVippingPanes();
// Command3: both panes hidden, the table of C factors shown (window
// "InfoVipping").
void showCFactorInfo(Model& m);

}  // namespace membrix
