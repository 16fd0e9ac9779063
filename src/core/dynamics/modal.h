// Modal analysis: the first three natural frequencies of bending vibration
// of the member about its y axis, for the member's own support case, with a
// mass per metre made of the section's mass and the uniform line loads; the
// results window "Modal_ns" shows them with a picture of the mode shapes.
//
// Euler-Bernoulli beam of constant section and uniformly distributed mass:
//   f_i = C_i sqrt(E Iy / (m L^4)),   C_i = lambda_i^2 / (2 pi)
// with E Iy in N m^2 (E in MPa times Iy in mm4 times 1e-6), m in kg/m, L in m
// and f in Hz. The coefficients are those of the classical eigenvalues
// lambda_i = beta_i L rounded to three figures (pinned-pinned: lambda_i =
// i pi, so C = 1.57, 6.28, 14.1).
//
// Where the program departs from the plain rule:
// - an upward (negative) line load adds no mass: a load is no negative mass,
//   so the mass is never below the section's own g;
// - the spring support cases 3 and 5 give no frequencies (the previous ones
//   are kept), and a mode without a frequency shows no period, so that no
//   period of a zero frequency is ever formed;
// - a member without a positive mass, stiffness or length has no
//   frequencies (all zero) instead of a division by zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kModalWindow = "Modal_ns";
inline constexpr const char* kModalCaption = "Modal analysis for q-loads (SLS)";
// The picture pane of the window and its labels.
inline constexpr const char* kModalPicture = "Picture1";
inline constexpr const char* kModalMassLabel = "massa";
inline constexpr const char* kModalModeLabels[] = {"mod1", "mod2", "mod3"};

// Kilograms of mass per kN of line load (1000 / 9.81, as the program takes it).
inline constexpr double kMassPerKiloNewton = 102;

// The frequency coefficients and the mode-shape picture of a support case.
struct ModalCase {
  int16_t supportCase;
  std::array<float, 3> C;  // C1, C2, C3
  const char* picture;     // "pictures_modal.pic_modal0" ...
};

// The case of a support case 0, 1, 2 or 4; nullptr for the spring cases 3
// and 5 and any other value.
const ModalCase* modalCase(int16_t supportCase);

// massFromLoads = 102 (q1 + q2 + q3 + q4) + g, with the uniform line loads
// loadQValue rows 1 to 4 (kN/m) whatever their category, direction or check
// flag, each only when it acts downward (a negative value counts as 0); row 0,
// the self weight, is replaced by the section's mass g.
void calcModalMass(Model& m);

// The modal step of the recalculation (useModal = 1): calcModalMass,
// modalMass = massFromLoads, the three frequencies of the support case into
// naturalFrequency(1 to 3), and the window's texts and mode-shape picture
// written through m.ui where the window is loaded (its activation runs the
// recalculation again).
void showModalAnalysis(Model& m);

// What the window shows of the last modal analysis, in this order: the
// mode-shape picture of the support case (not for the spring cases, whose
// picture stays), then the labels
//   massa  "Mass: m = " & modalMass "#0" & " kg/m"
//   modN   "Mode N: " & fN "#0.00" & " Hz/" & (1 / fN, single) "#0.00" & "s"
// and, for a mode without a frequency, "Mode N: -".
ControlUpdates modalAnalysisTexts(const Model& m);

// For a recalculation that failed: the mass and the three modes of the
// loaded window emptied (the frequencies in the model are those of the
// member calculated before). A window not loaded stays unopened.
void blankModalWindow(Model& m);

// The window closed when it is loaded while the modal analysis is off
// (useModal is not 1): it would show the frequencies of a member that is
// no longer the one typed.
void followModalAnalysisInWindow(Model& m);

}  // namespace membrix
