// The end-force window "endforce": the axial force and, at both member ends,
// the moments about both axes and the shears in both directions, for a
// member in end-force mode (load mode 0).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kEndforceWindow = "endforce";
inline constexpr const char* kEndforceCaption = "Endforce";  // its title

// Shown beside a group of end forces that the checks of the current section
// family leave out, while one of them is not 0.
inline constexpr const char* kEndforceNotUsed = "Not used in the checks of this section";

// The note kEndforceNotUsed in `label` of `window`, in red, shown or hidden
// (the loading window notes its axial loads with it too).
ControlUpdates notUsedNote(const std::string& window, const std::string& label, bool shown);

// The nine fields ine, imy1, imy2, ivz1, ivz2, imz1, imz2, ivy1, ivy2
// ("#0.0", any number); Enter moves on by the section type.
const InputForm& endforceInputForm();

// Which end forces the checks of a family take: N (not 24, 25, 27, 51 to
// 56), My and Vz (not 26), Mz and Vy (not 24 to 28, 51 to 56).
bool usesEndforceN(int16_t sectionType);
bool usesEndforcesZ(int16_t sectionType);
bool usesEndforcesY(int16_t sectionType);

// The nine fields from the end-force record; writes nothing.
ControlUpdates endforceFields(const Model& m);
// The groups: a group the family does not use is hidden while its forces
// are 0; otherwise shown, with the note kEndforceNotUsed beside it, so that
// a force the checks leave out is never left out unseen.
ControlUpdates endforceGroups(const Model& m);
// The notes alone (after a field is left: the field stays where it is).
ControlUpdates endforceNotes(const Model& m);
// After a field is left: the notes its forces now call for. A note no
// longer called for (its forces cleared) stays until the window is shown
// again, as the group does: hidden at once, it took its line away under
// the cursor and the groups below moved up.
ControlUpdates endforceNotesCalledFor(const Model& m);

// Fills the window from the end-force record (fields and groups).
void showEndforces(Model& m);

// Activation: end-force mode, one recalculation, then showEndforces.
void activateEndforce(Model& m);

// Down (down = true) or Up in a field: the next or previous field of the
// cycle ine, imy1, imy2, ivz1, ivz2, imz1, imz2, ivy1, ivy2; a field that
// `shown` says is hidden is passed over. "" when there is none.
std::string endforceMove(std::string_view control, bool down,
                         const std::function<bool(const std::string&)>& shown);

}  // namespace membrix
