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

#include "checks/settings_in_use.h"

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

// The last step of every recalculation that ends without an error (and of
// the display of the box with unequal flanges). It writes none of the
// member's settings: the check box ch_vipp shows the user's tick where the
// family takes it, and is hidden, as it stands, where the family does not
// (settingsInUse).
void updateMainForm(Model& m);

// The main window after a run that fails: what the member's input alone
// decides, as updateMainForm and showMemberData show it (its tab, the
// picture on the section button, the lateral-torsional input the family
// takes, the end-support button enabled or greyed, the web-stiffener text,
// the spring field, the buckling length factors), and none of the results
// (no buckling curves in use, no shear resistance in the end-support
// window; no column data for a family that has none). A project opened
// whose run fails then shows the same as the same member failing within
// the session, and nothing of the member calculated before it.
void showSectionFamily(Model& m);

}  // namespace membrix
