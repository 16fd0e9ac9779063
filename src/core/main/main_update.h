// The main window after each calculation that ends without an error
// (updateMainForm): the member sketch, the input groups that only some
// families or support cases use, the picture of the current section family
// on the section button, the load-level picture and text, the end-support
// input, and no modal analysis for spring supports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace membrix {

struct Model;

// The picture of the section family on the button cmdpic (the image store
// of the main window): "pic_hea" for HEA, HEB and HEM, "pic_rhs" or
// "pic_rhsw" by the orientation of a rectangular hollow section, "pic_it"
// or "pic_ib" by the wider flange of a single-symmetric I, "pic_box" or
// "pic_box_1" by the overhang of a welded box, "pic_hsq1L"/"pic_hsq1" and
// "pic_hsq2L"/"pic_hsq2" by the flange loading of an HSQ section, the
// British series by their profile type ... Nothing for a code without a
// picture or a British profile type outside its series.
std::optional<std::string> sectionFamilyPicture(const Model& m);

// The picture of a button of the section tab strip (each shows its family).
std::string tabButtonPicture(std::string_view button);

// The lateral-torsional buckling input groups of the families.
enum class VippingGroup {
  Input,      // A: I, channel, flat bar, general and British sections
  None,       // B: hollow sections, angles, boxes, HSQ, T and tube
  BySign,     // C: plates with a stiffener, by the sign of My at mid-span
  Unchanged,  // any other code
};
VippingGroup vippingGroup(int16_t sectionType);

// Whether a family has the end-support input: 1 enabled, 0 disabled (web
// stiffeners and end post reset to none and non-rigid), nothing for a code
// that leaves it as it is.
std::optional<bool> endSupportInput(int16_t sectionType);

// The last step of every recalculation that ends without an error (and of
// the display of the box with unequal flanges). Ticking or clearing the
// check box ch_vipp here runs its handler as a click does when the state
// changes, which recalculates at once.
void updateMainForm(Model& m);

}  // namespace membrix
