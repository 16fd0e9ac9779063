// The one-page vortex-shedding report (EN 1991-1-4 Annex E): the member and
// section data the check uses beside the explanatory picture, the member's
// support for the check, the wind data, the critical wind velocity and the
// verdict of expression (E.1).
//
// The page prints the vortex values as the check left them (the print menu
// works them out just before): it computes nothing of the check itself.
// Every row stands on a fixed line of the 136 x 88 grid, label at
// block1LabelX, " = " at block1ExtraX (39.6) and the value ending at
// block2EqualsX (51.6), so the page always ends on line 34.
#pragma once

namespace membrix {

struct ReportPage;

// The page (the caller ends the document): the measured set-up and the
// vortex header, the fixed grid of the vortex report (block1ExtraX 39.6,
// rightEdge 129.2), then
//   line 10  "Profile/Member" and the explanatory picture (frmVortex.pic1)
//            from column block3LabelX to rightEdge at its own proportions
//            268 / 400, framed;
//   11 - 19  material, E, profile, b, g, Iy, Strouhal number, L, natural
//            frequency;
//   20       "Member Restraint:" and the picture of the support case
//            (btnVortex0 ... 4; a case outside 0 to 4: the frame alone),
//            three lines high at 68 / 25 of its height, framed, from
//            column block1ExtraX;
//   25 - 29  "Wind data": vb, z, Vm, the terrain category (its code; 0
//            "Open sea");
//   31 - 32  "Results:", Vcrit;
//   34       "Control eq E.1: Vcrit >= 1.25Vm" and the verdict in bold:
//            " OK " in green when 1.25 vm (single precision) < vcrit, else
//            " NOK " in red.
// The pictures are placed in millimetres of the printable page; sketchX,
// sketchY, sketchWidth and sketchHeight keep the rectangle of the last one.
void printVortexPage(ReportPage& p);

}  // namespace membrix
