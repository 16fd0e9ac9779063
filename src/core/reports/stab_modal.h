// The modal block of the section and stability control report: the first
// three natural frequencies of the member with their periods, the mass they
// were computed with and the mode shapes of its support case.
#pragma once

namespace membrix {

struct ReportPage;

// Runs the modal analysis again (dynamics/modal.h: showModalAnalysis), so
// that the rows match the model at the moment of printing, then, in the
// font in force, from the line R1 = reportLine + 1 at the left margin:
//   R1      "Modal analysis:" bold and underlined, then
//           " (Self weight + q-loads)" plain and, after three blanks,
//           "Mass m = " modalMass "#0" " kg/m";
//   R1 + 1 to R1 + 3
//           "Mode n: " fn "#0.00" " Hz/" (1 / fn, single) "#0.00" "s"; a
//           mode without a frequency (0 or less: a spring case never
//           computed) prints its period as "-";
// and right of the rows, ending at the frame, the mode shapes of the
// support case (0, 1, 2, 4; the spring cases none) from R1 + 0.5, 3.5
// lines high and 48 columns wide. Leaves reportLine on R1 + 3, the Mode 3
// row. (The mass on a line of its own and the shapes 4 lines high beside
// the rows took a fifth line the fullest pages did not have.)
void printStabModal(ReportPage& p);

}  // namespace membrix
