// The loading window "Loading": the member loads of load mode 1 (axial,
// uniform, trapezoidal and point loads or moments, each with its category
// and plane), self weight, positions typed in metres or as x/L, the
// combination rule with its psi factors and the combination list, removal
// of marked loads, and "OK" through the load check.
//
// Rows are control arrays: an element is named "name(row)", rows numbered as
// in the load tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kLoadingWindow = "Loading";
inline constexpr const char* kLoadingCaption = "Loading";  // its title

// Refusal messages of the position fields, blanks included: as x/L up to
// 1; in metres up to the member length with its value, " 0 < x <= 5.000 m "
// (positionInMetresMessage).
namespace loading_text {
inline constexpr const char* kX1Relative = " 0 < x1 <= 1 ";
inline constexpr const char* kX2Relative = " 0 < x2 <= 1 ";
inline constexpr const char* kXRelative = " 0 < x <= 1 ";
}  // namespace loading_text

// The value fields inn(1-3), iq(1-4), iqt1(1-3), iqt2(1-3), ipm(1-8) ("#0.0",
// any number) and the position fields iqtx1(1-3), iqtx2(1-3), ipmx(1-8)
// ("#0.000", in metres or as x/L by the coordinate mode; 0 <= x <= L or
// 0 <= x/L <= 1, bounds included). A refused position is not stored: the
// row keeps the position it had, so that no recalculation of another
// window uses it.
const InputForm& loadingInputForm();

// How a key moves the focus between the text fields.
enum class FieldMove { Enter, Down, Up, Left, Right };

// The field that a key in `control` moves the focus to (N, q, point and
// trapezoidal groups chained in that order); a target that `shown` says is
// hidden is passed over in the same direction. "" when there is none.
std::string loadingMove(std::string_view control, FieldMove move,
                        const std::function<bool(const std::string&)>& shown);

// Whether the window shows its axial group fr_n: for the families that
// carry axial loads, and for any other while one of its rows is not 0 (then
// with the note kEndforceNotUsed in lblNNote), so that a load the main
// window names as not checked can be seen and cleared here.
bool axialGroupShown(const Model& m);
// Whether the window shows a text field: the axial group's as above.
bool loadingFieldShown(const Model& m, const std::string& control);

// Every control of the window from the model (showLoading); writes nothing.
ControlUpdates loadingDisplay(const Model& m);
void showLoading(Model& m);
// lstCombination: the combination texts of the rule.
void fillCombinationList(Model& m);

// Activation: member-load mode, the psi factors of the lists, one
// recalculation, then every control from the model.
void activateLoading(Model& m);

// A button of a row: the category buttons inn_gq, iq_gq, iqt_gq, ipm_gq
// (G -> Q1 -> Q2 -> G), the direction buttons iq_yz, iqt_yz, ipm_yz (Y <-> Z;
// for a moment Mz <-> My), the kind buttons ipm_pm (P <-> M); and the
// commands "Command3" (psi pictures) and "CmdRemove" (remove all checked
// loads). Each change of a load is followed by a recalculation.
void pressLoadingButton(Model& m, std::string_view control);

// A check box: the row marks ch_nn, ch_q, ch_qt, ch_pm (-1 checked, 0 not)
// and check_selfweight (1 / 0); each followed by a recalculation.
void checkLoadingBox(Model& m, std::string_view control, bool checked);

// The coordinate options qtxabsolute, qtxrelative, pmxabsolute, pmxrelative:
// the stored positions stay; the fields show them in the new mode.
void chooseLoadingCoordinates(Model& m, std::string_view option);

// CboLoadComb and the psi lists (which = 1 for Q1, 2 for Q2).
void chooseLoadingCombinationRule(Model& m, int position);
void chooseLoadingPsi(Model& m, int which, int position);

// "OK" or closing the window: the load check, a recalculation with the
// loads it adjusted, and whether the window may close. A refused
// trapezoidal row keeps the window open, its fields shown again and the
// focus on the field of the row the check names.
bool confirmLoading(Model& m);

}  // namespace membrix
