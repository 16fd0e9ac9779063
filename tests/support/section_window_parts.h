// A section window made for the tests of the window framework, with a part
// of every kind that only some windows use: headings, a typed field with its
// own unit, the size list among the rows, a fixed tip, two option groups
// (one framed, one a captioned line in the capacity frame), a turn button
// and a "Picture" button with its pop-up picture, a hover tip, notes (one
// hidden), two capacity columns with headings beside fr3, a window that
// paints no main-window button, opens centred and answers a right click
// with the section menu.
#pragma once

#include "model/model.h"
#include "sections/shared/section_windows.h"

namespace membrix::test {

// Clicks of the turn button so far.
inline int gPartsTurns = 0;

inline constexpr CaptionedControl kPartsRows[] = {
    {"Plate:", nullptr},
    {"b =", "istb", true},
    {"A =", "ista", true, nullptr, "mm2"},
    {"Stiffener:", "cbo"},
    {"r =", "str", false, nullptr, "mm", " r = 1.5*t "}};
inline constexpr CaptionedControl kPartsLeft[] = {{"Cross Section Class:", "osectionclass2"},
                                                  {"Vc,z,Rd =", "ovrzd"}};
inline constexpr CaptionedControl kPartsRight[] = {{"", "osectionclass1"}};
inline constexpr OptionButton kPartsWelds[] = {{"Yes", "oweld0", 0, "Based on Cold rolling"},
                                               {"No", "oweld1", 1}};
inline constexpr OptionButton kPartsForming[] = {{"Cold formed", "optcold", 0},
                                                 {"Hot finished", "opthot", 1}};
inline const OptionGroup kPartsOptions[] = {
    {"Frame4", "Weldsize (buckling curves)", "a>tw/2", &Model::boxWeldOption, kPartsWelds, true},
    {nullptr, "Forming:", nullptr, &Model::tubeForming, kPartsForming, false, Block::Capacity}};
inline const WindowButton kPartsButtons[] = {
    {"cbuttbucklingy", nullptr, "picture_db.pic07", [](Model&) { ++gPartsTurns; }},
    {"Picture", nullptr, "picture_db.pic07", nullptr}};
inline constexpr Note kPartsNotes[] = {
    {"LblWarning", "Note: local buckling", Block::Capacity, true},
    {"Label3", "Note: shown", Block::Dimensions}};
inline constexpr PopupPicture kPartsPopup{"picbox", "picture_db.pic07", {3000, 2000}, 0.55, 0.55};
inline constexpr HoverTip kPartsTip{"tooltip", "str", "pic2", " r = 2*t ; t<=6 \n"};

// p31's proportions: fr3 and fr4 side by side, height 1.13 (fr3 + pic1).
inline const SectionWindowDescription kPartsWindow{
    .window = "ptest",
    .caption = "Test",
    .sectionType = section::HEA,
    .button = nullptr,
    .storeRow = [](Model& m, int p) { m.rowHEA = static_cast<int16_t>(p); },
    .onActivate = [](Model& m) { m.figureNotToScale = 1; },
    .onOk = [](Model& m) { m.rowHEB = 7; },
    .refreshAfterActivate = true,
    .closesOnFocusLoss = false,
    .centred = true,
    .fr2 = {6500, 3420},
    .dimensionCaption = "Dimension ",
    .dimensions = kPartsRows,
    .properties = {.name = "fr3", .caption = "Section property", .size = {4800, 1500}},
    .capacity = {.name = "fr4",
                 .caption = "Capacity",
                 .size = {4800, 1800},
                 .heading1 = kTopFlangeInCompression,
                 .heading2 = kBottomFlangeInCompression,
                 .left = kPartsLeft,
                 .right = kPartsRight},
    .layout = FrameLayout::SideBySide,
    .heightFactor = 1.13,
    .options = kPartsOptions,
    .buttons = kPartsButtons,
    .notes = kPartsNotes,
    .popup = &kPartsPopup,
    .hoverTip = &kPartsTip,
    .profilesMenuOn = "Frame4",
};

}  // namespace membrix::test
