// The section windows of the rolled, British and welded I and channel
// families: p01 HEA, p02 HEB, p03 HEM, p04 IPE, p05 UPE, p15 INP, p16 UNP,
// p21 welded double-symmetric I, p101 UB/UC/UBP, p102 J, p103 PFC/CH.
//
// They follow one pattern. The sketch pane pic1 (with the caption figscale)
// sits at the top left, the frame fr2 "Dimension && Weight" beside it with
// the size list cbo (or the four dimension fields of p21), the button "OK"
// and the dimension rows; below them the frames fr3 "Section property" and
// fr4 "Capacity". Becoming the active window makes the family the member's
// section and recalculates; choosing a size stores its row and
// recalculates; a click on the sketch switches between the outline to
// scale and the family's picture; closing gives the family's button on
// the main window its button-face colour again.
#pragma once

#include <span>
#include <string_view>

#include "sections/shared/section_windows.h"

namespace membrix {

// Every window of these families, in order of their section types.
std::span<const SectionWindowDescription> rolledSectionWindows();
// The description of a window by its name, nullptr for another window.
const SectionWindowDescription* findRolledSectionWindow(std::string_view window);

}  // namespace membrix
