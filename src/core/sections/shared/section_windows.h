// The section windows of every family (p01 ... p103): each window is a
// description here, as data, plus the engine routines of its family. The
// desktop program has one window class that builds every section window
// from its description and routes its events to the routines below; it
// holds no code of its own for any one window.
//
// How a family adds its window
//
// 1. Describe the window once, as a constant SectionWindowDescription in
//    the family's folder (sections/<family>/..._window.cpp), and list it in
//    a function that returns the family's descriptions:
//      - its name "pNN", caption, sectionType and the button it paints on
//        the main window (nullptr: it paints none);
//      - the design sizes of its blocks in twips: the sketch pic1, the
//        dimension frame fr2, the property frame fr3 and the capacity frame
//        fr4 (stacked, side by side, or fr3 alone);
//      - the rows of fr2: value labels, typed fields (input = true, with
//        their unit label), headings (control nullptr) and, where the size
//        list stands among them, a row named "cbo"; typed fields that the
//        display hides stand in a frame of their own (fieldFrames);
//      - the rows of fr3 and fr4 in a left and a right column, a class line
//        above them and, for the windows of two compression cases, the two
//        column headings;
//      - option groups bound to a 16-bit model field, extra buttons (a turn
//        button, "Picture") with their engine handler, notes, a pop-up
//        picture, a tip shown while the pointer is over one control, and
//        the control whose right click pops up the main window's section
//        menu;
//      - its behaviour: whether it closes when it loses the focus itself,
//        opens centred on the screen, shows its values again after a size
//        choice or an activation.
// 2. Give its handlers as engine routines of the family: `load` (fill the
//    size list and select the stored row), `storeRow` (a size chosen),
//    `storedRow` and `refuseSize` (the row in use, and the sizes that the
//    typed dimensions refuse),
//    `inputs` (the InputForm of its typed fields: range rules, `relation`
//    rules between fields, Enter cycle; a refused value is never stored),
//    `onActivate` and `onOk`, and the click of each extra button.
// 3. Write the family's display routines showDimensions.../
//    showProperties... (showValues of section_display.h writes the value
//    labels, optionStates below the option buttons, from the model).
// 4. Join the window table of run/section_dispatch.cpp: the display
//    routines in the family's row and the family's list of descriptions.
//    The desktop program then registers and builds the window by itself.
//
// Every control that the engine writes into a window is declared by its
// description, once (declaredControls); the tests check it for every
// window of the table. Sizes are in twips (1/1440 inch, 15 to a pixel at
// 96 dpi).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "input/input_field.h"
#include "model/ui.h"

namespace membrix {

struct Model;

// Fixed texts of the windows.
inline constexpr const char* kDimensionFrameCaption = "Dimension && Weight";
inline constexpr const char* kPropertyFrameCaption = "Section property";
inline constexpr const char* kCapacityFrameCaption = "Capacity";
inline constexpr const char* kSeriesFrameCaption = "Profile type";
inline constexpr const char* kOkCaption = "OK";
inline constexpr const char* kClassCaption = "Cross Section Class: ";
inline constexpr const char* kClassSuffix = "(N/My/Mz)";
inline constexpr const char* kFigureToScale = "Figure to scale";
inline constexpr const char* kFigureNotToScale = "Figure not to scale";
inline constexpr const char* kTopFlangeInCompression = "Top flange in compression";
inline constexpr const char* kBottomFlangeInCompression = "Bottom flange in compression";
// The menu that a right click on a window's profilesMenuOn pops up.
inline constexpr const char* kProfilesMenu = "mnustiff";

struct TwipSize {
  double width = 0, height = 0;
};

struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// A caption and the control beside it. An input field (input = true) has
// its unit label after it; a caption label that the program writes has a
// name. A row without control is a heading of the rows below it.
struct CaptionedControl {
  const char* caption;
  const char* control;
  bool input = false;
  const char* captionControl = nullptr;
  const char* unit = "mm";    // the label after an input field; "" none
  const char* tip = nullptr;  // a fixed tip shown over the control
  // A value of a catalogue size (h, b, tw, tf, r of a rolled or hollow
  // section or an angle, its mass g and surface S, a channel's et and es,
  // an angle's ey to v3): chosen with the size, not a result, which a
  // calculation that fails leaves shown (blankSectionResults).
  bool catalogue = false;
};

// A value label of a catalogue size's dimension.
constexpr CaptionedControl catalogueDimension(const char* caption, const char* control,
                                              const char* captionControl = nullptr,
                                              const char* tip = nullptr) {
  return {caption, control, false, captionControl, "mm", tip, true};
}

// A value label of a catalogue size's other values (g, S, et ...).
constexpr CaptionedControl catalogueValue(const char* caption, const char* control) {
  return {caption, control, false, nullptr, "", nullptr, true};
}

// The block of the window a group, button or note stands in.
enum class Block : uint8_t { Dimensions, Properties, Capacity };

// A result frame (fr3, fr4): an optional line above its columns (caption,
// value label, text after it), optional column headings, and a left and a
// right column of caption and value pairs. In the windows of two
// compression cases a right-column row without caption puts its value
// under the second heading, on the line of the left row.
struct ResultFrame {
  const char* name = nullptr;  // "fr3"; nullptr: the window has no such frame
  const char* caption = nullptr;
  TwipSize size = {};
  const char* lineCaption = nullptr;
  const char* lineControl = nullptr;
  const char* lineSuffix = nullptr;
  const char* heading1 = nullptr;
  const char* heading2 = nullptr;
  std::span<const CaptionedControl> left = {};
  std::span<const CaptionedControl> right = {};
};

// One option button: it stores `value` in the field of its group.
struct OptionButton {
  const char* caption;
  const char* control;
  int16_t value;
  const char* tip = nullptr;
};

// Option buttons that choose one value of a 16-bit model field, exclusive
// among themselves. A click stores the value and recalculates, then shows
// the window's values again where `refresh` says so.
struct OptionGroup {
  const char* frame;    // the group's frame; nullptr: a captioned line
  const char* caption;  // the frame's caption, or the line's
  const char* note;     // a text beside the buttons, or nullptr
  int16_t Model::*field;
  std::span<const OptionButton> buttons;
  bool refresh = false;
  Block block = Block::Dimensions;
  // A small stored picture before the buttons (what the choice is about),
  // with its control name; nullptr: none.
  const char* pictureControl = nullptr;
  const char* picture = nullptr;
};

// A button of the window besides OK: a text button or a picture button
// (picture: a stored picture of the program). Its click runs `click`; a
// button without click shows the window's pop-up picture.
struct WindowButton {
  const char* control;
  const char* caption;  // nullptr for a picture button
  const char* picture;  // nullptr for a text button
  void (*click)(Model&);
  const char* tip = nullptr;
  Block block = Block::Dimensions;
};

// A fixed text of the window; a hidden one is shown by the display when it
// applies.
struct Note {
  const char* control;
  const char* text;
  Block block = Block::Dimensions;
  bool hidden = false;
};

// A picture shown over the window by its picture button and hidden again
// by a click on it, centred across the window, its top at topOfWindow x H
// - topOfPicture x its height.
struct PopupPicture {
  const char* control;
  const char* picture;
  TwipSize size = {};
  double topOfWindow = 0.5;
  double topOfPicture = 0.5;
};

// A tip label shown while the pointer moves over `over` and hidden when it
// moves over the panel `hideOver`.
struct HoverTip {
  const char* control;
  const char* over;
  const char* hideOver;
  const char* text;
};

// Typed fields in a frame of their own, which the display shows or hides
// (a field that applies only while an option is chosen).
struct FieldFrame {
  const char* frame;
  const char* caption;  // nullptr: a frame without caption
  std::span<const CaptionedControl> rows;
  Block block = Block::Dimensions;
};

// How fr3 and fr4 stand below the sketch: one above the other (fr4 may be
// missing), or side by side.
enum class FrameLayout : uint8_t { Stacked, SideBySide };

struct SectionWindowDescription {
  const char* window;   // "p01"
  const char* caption;  // window title, "HEA"
  int16_t sectionType;
  // The family's button on the main window, "p01i", painted white while the
  // window is active and given back its face colour when it closes;
  // nullptr: the window paints no button.
  const char* button;

  // --- handlers of the family ---------------------------------------------
  // Runs once when the window is created, after it is built: fills the
  // size list and selects the stored row. nullptr: nothing to prepare.
  void (*load)(Model&) = nullptr;
  // Stores the chosen list position as the row of the family (by series
  // for the British windows). nullptr: the window has no size list.
  void (*storeRow)(Model&, int position) = nullptr;
  // The stored row's position in the size list. A choice of that position
  // (the display selecting it again) changes nothing, and a refused choice
  // puts the list back to it. nullptr: every choice is stored.
  int (*storedRow)(const Model&) = nullptr;
  // A size that the typed dimensions refuse (a stiffener whose web is wider
  // than the plate): the message of the rule it breaks, or "" for a size
  // the section takes. nullptr: every size is taken.
  std::string (*refuseSize)(const Model&, int position) = nullptr;
  // An option button of the series (1, 2, 3) was clicked. nullptr: the
  // window has no series.
  void (*chooseSeries)(Model&, int kind) = nullptr;
  // The rules of the window's typed fields. nullptr: none.
  InputForm (*inputs)() = nullptr;
  // Runs on activation before the sketch caption is set and the family
  // becomes the member's section.
  void (*onActivate)(Model&) = nullptr;
  // Runs when OK closes the window.
  void (*onOk)(Model&) = nullptr;

  // --- behaviour ----------------------------------------------------------
  // The size choice shows the window's values again after its
  // recalculation.
  bool refreshAfterChoice = false;
  // The activation shows the window's values again after its
  // recalculation.
  bool refreshAfterActivate = false;
  // The window closes when it loses the focus itself (not one of its
  // controls).
  bool closesOnFocusLoss = true;
  // The window opens centred on the screen.
  bool centred = false;
  // Enter in the size list moves the focus to this control; nullptr:
  // Enter does nothing there.
  const char* listEnterNext = nullptr;

  // --- blocks -------------------------------------------------------------
  TwipSize pic1{3405, 3420};
  TwipSize fr2 = {};
  const char* dimensionCaption = kDimensionFrameCaption;
  // Rows of the dimension group, top to bottom.
  std::span<const CaptionedControl> dimensions = {};
  // Width of the typed fields among them.
  double inputWidth = 840;
  // Option buttons of the series in the frame fr11 "Profile type" (caption
  // and name, "UB" prof1 ...); empty for a family without series.
  std::span<const CaptionedControl> series = {};
  ResultFrame properties = {};  // fr3
  ResultFrame capacity = {};    // fr4
  FrameLayout layout = FrameLayout::Stacked;
  // Height after load: heightFactor x (pic1 + fr3, + fr4 when stacked).
  double heightFactor = 1.09;
  std::span<const OptionGroup> options = {};
  std::span<const FieldFrame> fieldFrames = {};
  std::span<const WindowButton> buttons = {};
  std::span<const Note> notes = {};
  const PopupPicture* popup = nullptr;
  const HoverTip* hoverTip = nullptr;
  // The control whose right click pops up the main window's section menu
  // "mnustiff"; nullptr: none.
  const char* profilesMenuOn = nullptr;
};

// The "Section property" group of the I, channel and hollow windows: left
// and right column, six rows each (A, Iy, Ix, Wel,y, Wpl,y, Weff,y | Aeff,
// Iz, Iw, Wel,z, Wpl,z, Weff,z).
std::span<const CaptionedControl> propertyColumnLeft();
std::span<const CaptionedControl> propertyColumnRight();
// Their "Capacity" group below the class line: Nt,Rd, Nc,Rd, Vc,z,Rd,
// Vc,y,Rd | My,Rd, Mz,Rd.
std::span<const CaptionedControl> capacityColumnLeft();
std::span<const CaptionedControl> capacityColumnRight();

// The result frames of the I and channel windows, which the tabled hollow
// sections and the box share: fr3 "Section property" with its two columns
// and fr4 "Capacity" with the class line, at their design sizes.
ResultFrame sectionPropertyFrame(std::span<const CaptionedControl> left = propertyColumnLeft(),
                                 std::span<const CaptionedControl> right = propertyColumnRight());
ResultFrame sectionCapacityFrame();

// Every control name the window declares (its frames, rows, lists,
// options, buttons, notes, pictures), in the order of the description; a
// name the description gives twice appears twice.
std::vector<std::string> declaredControls(const SectionWindowDescription& w);

// Outer size after load: width (pic1 + fr2) x 1.04, height heightFactor x
// (pic1 + fr3, + fr4 when stacked), from the design sizes.
TwipSize sizeAfterLoad(const SectionWindowDescription& w);

// Positions of the blocks in a window of outer size W x H (twips),
// relative to the client area; pic2 relative to fr2.
struct SectionWindowLayout {
  TwipRect pic1, fr2, pic2, fr3, fr4;
};
SectionWindowLayout layoutSectionWindow(const SectionWindowDescription& w, double W,
                                        double H);

// Where the pop-up picture stands in a window of outer size W x H.
TwipRect popupPictureRect(const PopupPicture& p, double W, double H);

// Where the hover tip of `width` stands, in the coordinates of the panel
// that holds `over`: centred 10 units right of the pointer at (x, y) inside
// `over`, its top 15 units below the pointer's line under `over`.
struct TwipPoint {
  double left = 0, top = 0;
};
TwipPoint hoverTipPosition(const TwipRect& over, double x, double y, double width);

// --- events ------------------------------------------------------------------

// Load: the desc's load routine (size list and stored row).
void loadSectionWindow(Model& m, const SectionWindowDescription& w);
// Activation: the main window's button white, the window's own activation
// step, the sketch caption, the family becomes the member's section,
// recalculate (and show the values again where the window says so).
void activateSectionWindow(Model& m, const SectionWindowDescription& w);
// The list's choice made while the window loads: the row is stored, the
// recalculation is left to the one that follows (the window's activation,
// or the recalculation whose display created the window).
void storeSizeChoice(Model& m, const SectionWindowDescription& w, int position);
// The user's (or the program's) choice in the size list: store the row,
// recalculate and, where the window does so, show its values again. A
// position below 0 (no entry chosen) or the stored row changes nothing; a
// size the window refuses shows the rule it breaks, and the list its
// stored row again.
void chooseSize(Model& m, const SectionWindowDescription& w, int position);
// A series option button: the desc's chooseSeries.
void chooseSeries(Model& m, const SectionWindowDescription& w, int kind);
// An option button of a group: its value into the group's field,
// recalculate and, where the group says so, show the values again.
void chooseOption(Model& m, const OptionGroup& group, const OptionButton& option);
// An extra button: its click routine (a button without one only shows the
// pop-up picture, which the window does itself).
void pressSectionButton(Model& m, const WindowButton& button);
// OK: the window's own step before it closes.
void confirmSectionWindow(Model& m, const SectionWindowDescription& w);
// A click on the sketch: figureNotToScale 0 becomes 1, anything else 0; the
// caption follows; the sketch is drawn again without a recalculation.
void toggleSketch(Model& m, const SectionWindowDescription& w);
// Closing, for whatever reason: the family's button on the main window
// gets the button-face colour again. The model is not changed.
void unloadSectionWindow(Model& m, const SectionWindowDescription& w);

// The current section written into its window again after the
// recalculation that an event started: the run's showProfileData, which
// the model carries (m.steps.showProfileData).
void showProfileDataAgain(Model& m);

// The window's typed fields (its `inputs`) named as the window shows them,
// for the messages that name a field: the window's caption and beside each
// field its row's caption without " =" ("HEA", "Flatbar: h",
// "General profile (welded): Ax").
InputForm sectionInputForm(const SectionWindowDescription& w);

// The window's values emptied, for a calculation that failed: every label
// of its dimension frame that is no typed field and no list (a typed
// section's mass and surface), and every value of its property and
// capacity frames with the class line; a note that a result shows (one
// that starts hidden, such as the tube's class 4 note) hidden again. What
// the user typed or chose stays, and so do the values of the chosen
// catalogue size (its dimensions, mass and surface: the rows marked
// catalogue) where the run that failed has shown them (keepCatalogue):
// they are the size's, not a result. Without them (the run failed before it read the size) they are
// emptied too, since they would be those of the size calculated before.
ControlUpdates blankSectionResults(const SectionWindowDescription& w, bool keepCatalogue = false);

// The caption of figscale for the current figureNotToScale.
ControlUpdate figureScaleCaption(const Model& m, const SectionWindowDescription& w);

// The option buttons of every group checked by the stored value of its
// field (a value of no button checks none of the group).
ControlUpdates optionStates(const Model& m, const SectionWindowDescription& w);

}  // namespace membrix
