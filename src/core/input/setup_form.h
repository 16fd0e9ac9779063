// The settings window "setup": national annex, partial factors, eta,
// lamdaLT,0 and beta, interaction method, material, cross-section options,
// deflection limits, combination rule with its class and psi factors, the
// user load factors, and "Save as default".
//
// Every accepted change is stored in the model and followed by one
// recalculation, so that the main window's results follow each entry.
#pragma once

#include <string>
#include <string_view>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kSetupWindow = "setup";
inline constexpr const char* kSetupCaption = "Setup";  // its title

// Refusal messages of the fields, blanks included: one on each side of
// every relation, as the other fields' messages write them (the plain
// texts ran some together: "100 <= Deflection <=1500 ").
namespace setup_text {
inline constexpr const char* kGammaM0 = " 0.5 <= gammam0 <= 1.5 ";
inline constexpr const char* kGammaM1 = " 0.5 <= gammam1 <= 1.5 ";
inline constexpr const char* kEta = " 1 <= neta <= 1.2 ";
inline constexpr const char* kLamdaLT0 = " 0.1 <= lamdaLT0 <= 0.8 ";
inline constexpr const char* kBetaRolled = " 0.1 <= beta <= 0.8 ";
inline constexpr const char* kBetaWelded = " 0.1 <= beta <= 1 ";
inline constexpr const char* kUflimit = " 0 <= uflimit <= 0.4 ";
inline constexpr const char* kFy = " 50 <= fyk <= 2000 MPa ";
inline constexpr const char* kE = " 1000 MPa <= E-modulus ";
inline constexpr const char* kDeflection = " 100 <= Deflection <= 1500 ";
inline constexpr const char* kLoadFactor = " 0 < Loadfactor < 4.0 ";
}  // namespace setup_text

// The eighteen numeric fields. A refused value is not stored (the window is
// modeless: another window's recalculation or a save must not pick it up).
// The deflection limits are rounded to whole numbers, halves to the even
// neighbour, and a value beyond a 16-bit number is refused with the range
// message; every other field stores a single.
const InputForm& setupInputForm();

// Activation: applies again what the filling's list selections apply (the
// annex defaults, the psi factors, the steel grade, a valid interaction
// method and safety class, the combination factors), recalculates once and
// shows every control of the window from the model.
void fillSetupForm(Model& m);

// Every control of the window as the model stands; writes nothing.
ControlUpdates setupDisplay(const Model& m);

// The class frame the annex and rule call for (none under "ULS/SLS" and
// "Basic loads"), its caption and the chosen button. Writes nothing.
ControlUpdates safetyClassFrameUpdates(const Model& m);

// The class the shown frame can hold: Norway and NORSOK 1 or 2 (reliability
// class 1 or 2-4), Sweden, Denmark and Finland 1, 2 or 3 (anything else 3);
// the stored class when no frame is shown.
int16_t shownSafetyClass(const Model& m);

// --- the window's choices (each ends with one recalculation) ---------------

// Cbo1993: the annex, the program title, the frames of the factors the
// engineer may type (user-defined annex only), the annex defaults and
// combination factors; under NORSOK the rule "ULS/SLS" is shown at once.
void chooseAnnex(Model& m, int position);
// cbofyk: the grade as the main window's list takes it; the setup field
// ifyk is enabled for the user grade only, otherwise shows the table's fy.
void chooseSetupSteelGrade(Model& m, int position);
// CboLoadComb: the rule, the psi and load-factor frames, the class frame,
// the combination list; the main window's list follows.
void chooseSetupCombinationRule(Model& m, int position);
// Cbo_Q1_Psi1 (which = 1), Cbo_Q2_Psi2 (which = 2).
void chooseSetupPsi(Model& m, int which, int position);
// CheckConserControl, CheckElastic, CheckFlangebuck, CheckWebbuck: the flag
// -1 when checked, 0 when not.
void setSetupOption(Model& m, std::string_view checkBox, bool checked);
// rbtnMethod1 / rbtnMethod2.
void chooseInteractionMethod(Model& m, int method);
// rbtnSafetyClass1..3, rbtnSafetyNorwayClass1, rbtnSafetyNorwayClass24.
void chooseSafetyClass(Model& m, std::string_view button);
// Command2 "Save as default".
bool saveSettingsAsDefault(Model& m);

// Enter on a control that is no numeric field (the lists and the method
// buttons): the control that takes the focus, "" for none.
std::string setupEnterTarget(const Model& m, std::string_view control);

}  // namespace membrix
