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
//
// Each window is described here once, as data; the desktop program builds
// every window from its description and routes its events to the handlers
// below. Sizes are in twips (1/1440 inch, 15 to a pixel at 96 dpi).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/ui.h"

namespace membrix {

struct Model;

struct TwipSize {
  double width = 0, height = 0;
};

struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// A caption and the control beside it. An input field has the unit "mm"
// after it; a caption label that the program writes has a name.
struct CaptionedControl {
  const char* caption;
  const char* control;
  bool input = false;
  const char* captionControl = nullptr;
};

struct SectionWindowDescription {
  const char* window;   // "p01"
  const char* caption;  // window title, "HEA"
  int16_t sectionType;
  const char* button;   // the family's button on the main window, "p01i"
  // Runs once when the window is created, after it is built: fills the
  // size list and selects the stored row. nullptr: nothing to prepare.
  void (*load)(Model&);
  // Stores the chosen list position as the row of the family (by series
  // for the British windows). nullptr: the window has no size list.
  void (*storeRow)(Model&, int position);
  // An option button of the series (1, 2, 3) was clicked. nullptr: the
  // window has no series.
  void (*chooseSeries)(Model&, int kind);
  // The size choice shows the window's values again after its
  // recalculation.
  bool refreshAfterChoice;
  // The window closes when it loses the focus itself (not one of its
  // controls).
  bool closesOnFocusLoss;
  // Design sizes of the four blocks.
  TwipSize pic1, fr2, fr3, fr4;
  // Rows of the dimension group, top to bottom.
  std::span<const CaptionedControl> dimensions;
  // Option buttons of the series in the frame fr11 "Profile type" (caption
  // and name, "UB" prof1 ...); empty for a family without series.
  std::span<const CaptionedControl> series;
};

// Every window of these families, in order of their section types.
std::span<const SectionWindowDescription> rolledSectionWindows();
// The description of a window by its name, nullptr for another window.
const SectionWindowDescription* findRolledSectionWindow(std::string_view window);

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

// The "Section property" group: left and right column, six rows each.
std::span<const CaptionedControl> propertyColumnLeft();
std::span<const CaptionedControl> propertyColumnRight();
// The "Capacity" group below its class row: left and right column.
std::span<const CaptionedControl> capacityColumnLeft();
std::span<const CaptionedControl> capacityColumnRight();

// Outer size after load: width (pic1 + fr2) x 1.04, height (fr3 + fr4 +
// pic1) x 1.09, from the design sizes.
TwipSize sizeAfterLoad(const SectionWindowDescription& w);

// Positions of the blocks in a window of outer size W x H (twips),
// relative to the client area; pic2 relative to fr2.
struct SectionWindowLayout {
  TwipRect pic1, fr2, pic2, fr3, fr4;
};
SectionWindowLayout layoutSectionWindow(const SectionWindowDescription& w, double W,
                                        double H);

// --- events ------------------------------------------------------------------

// Load: the desc's load routine (size list and stored row).
void loadSectionWindow(Model& m, const SectionWindowDescription& w);
// Activation: the main window's button white, the sketch caption, the
// family becomes the member's section, recalculate.
void activateSectionWindow(Model& m, const SectionWindowDescription& w);
// The list's choice made while the window loads: the row is stored, the
// recalculation is left to the one that follows (the window's activation,
// or the recalculation whose display created the window).
void storeSizeChoice(Model& m, const SectionWindowDescription& w, int position);
// The user's (or the program's) choice in the size list: store the row,
// recalculate and, where the window does so, show its values again. A
// position below 0 (no entry chosen) changes nothing.
void chooseSize(Model& m, const SectionWindowDescription& w, int position);
// A series option button: the desc's chooseSeries.
void chooseSeries(Model& m, const SectionWindowDescription& w, int kind);
// A click on the sketch: figureNotToScale 0 becomes 1, anything else 0; the
// caption follows; the sketch is drawn again without a recalculation.
void toggleSketch(Model& m, const SectionWindowDescription& w);
// Closing, for whatever reason: the family's button on the main window
// gets the button-face colour again. The model is not changed.
void unloadSectionWindow(Model& m, const SectionWindowDescription& w);

// The caption of figscale for the current figureNotToScale.
ControlUpdate figureScaleCaption(const Model& m, const SectionWindowDescription& w);

}  // namespace membrix
