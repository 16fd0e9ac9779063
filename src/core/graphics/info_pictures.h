// The reference pictures of the about and information windows, drawn by the
// program, named "window.pane" after the pane that shows them:
//   PicturesHelp.EurocodePsi, .NorwayPsi, .SwedenPsi, .DenmarkPsi, .UKPsi,
//   .FinlandPsi, .GermanPsi
//       the combination factors psi0 of imposed, snow, ice, wind and
//       temperature loads in buildings, per national annex of EN 1990;
//   InfoULS.pic1
//       the load factors for ULS of DNV-OS-C101, table D1;
//   infoendsupport.pic1
//       the kinds of end post of a web (EN 1993-1-5 5.1);
//   InfoVipping.Picture1, InfoVipping.piccfactor
//       the moment factors C1, C2, C3 for end moments and for lateral loads
//       (ENV 1993-1-1 Annex F);
//   InfoMEMBRIX.Image1
//       moment, shear and deflection of a uniformly loaded member for the
//       support cases with closed forms, and its first three mode shapes;
//   about.Picture1, about.Picture5
//       the program's emblem and a small beam.
//   hsq.Pichsq
//       the flange-loading rule of the HSQ sections: the load of one flange
//       at e = 60 mm from the web and the reduction of My,Rd.
// Each is drawn on a white ground centred in the device rectangle it is
// given, keeping its proportions, straight onto the Surface.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/sheet.h"

namespace membrix {

// --- the data the pictures show ------------------------------------------------

// One line of a psi table: the action, and psi0 (no value: a heading).
struct PsiRow {
  std::string action;
  std::optional<double> psi0;
};

struct PsiTable {
  std::string picture;  // "PicturesHelp.EurocodePsi" ...
  std::string title;
  std::string source;   // the annex and its table
  std::vector<PsiRow> rows;
};

// The psi tables of the recommended values and of the national annexes, in
// the order EU, NO, SW, DK, UK, FI, GE.
const std::vector<PsiTable>& psiTables();

// The moment factors of one case of the ENV 1993-1-1 Annex F tables.
struct MomentFactors {
  std::string load;  // the case
  double k;          // effective length factor about the weak axis
  double C1, C2, C3;
};

// End moments M and psi M (table F.1.1, k = 1.0): psi from +1 to -1 by
// quarters, with C1 and C3 (C2 is not used for end moments).
struct EndMomentFactors {
  double psi, C1, C3;
};
const std::vector<EndMomentFactors>& endMomentFactors();
// Lateral loads (table F.1.2): each case at k = 1.0 and k = 0.5.
const std::vector<MomentFactors>& lateralLoadFactors();

// A member under a uniform load q, in the units qL^2 (moment), qL (shear)
// and qL^4 / EI (deflection, downward), at t = x / L; sagging moments
// positive; and the first three eigenvalues lambda = beta L of its bending
// vibration, f = lambda^2 / (2 pi L^2) sqrt(EI / m).
struct BeamCase {
  int16_t supportCase;
  std::string title;
  double (*moment)(double t);
  double (*shear)(double t);
  double (*deflection)(double t);
  std::vector<std::string> momentTexts, shearTexts, deflectionTexts;
  std::array<double, 3> lambda;
  // The mode shape n (1 to 3) at t, largest value about 1.
  double (*mode)(int n, double t);
};
// Pinned at both ends, pinned and fixed, fixed at both ends, cantilever.
const std::vector<BeamCase>& beamCases();

// --- the pictures ------------------------------------------------------------------

const std::vector<std::string>& infoPictureNames();

// The size a picture is drawn at on a 96-dpi pane; nothing for a name
// without a picture.
std::optional<PictureSize> infoPictureSize(std::string_view name);

// Draws the picture `name` centred in the device rectangle; false for a name
// without a picture.
bool drawInfoPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                     double width, double height);

}  // namespace membrix
