// The about window "about" and the information windows InfoMEMBRIX,
// InfoPsi, InfoULS, infoendsupport, InfoVipping and infoVortex (the terrain
// categories of the vortex-shedding window): their captions, the
// pictures their panes show, their sizes by their pictures, and which clicks
// close them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kAboutWindow = "about";
inline constexpr const char* kBrowserMessage =
    " There was an error when trying to open a default browser ";

// A pane of a window, its picture and its place (pixels of the window's
// client area at 96 dots per inch).
struct PanePlace {
  std::string control;
  std::string picture;  // "" : the pane stays empty
  double x = 0, y = 0, width = 0, height = 0;
};

struct LabelPlace {
  std::string control;
  std::string text;
  double x = 0, y = 0;
};

struct InfoWindowLayout {
  std::string caption;
  double width = 0, height = 0;  // the window, by its pictures
  std::vector<PanePlace> panes;
  std::vector<LabelPlace> labels;
};

// The information windows, by name.
inline constexpr const char* kInfoWindows[] = {"InfoMEMBRIX", "InfoPsi", "InfoULS",
                                               "infoendsupport", "InfoVipping", "infoVortex"};

// The picture and caption of InfoPsi by the national annex: 0 Eurocode,
// 1 Norway, 2 Sweden, 3 Denmark, 4 UK, 5 Finland, 6 German, 7 and 8 (NORSOK
// and user-defined factors) the Eurocode table; any other annex the design
// caption "Psi Factors" and no picture.
struct PsiChoice {
  std::string caption;
  std::string picture;
};
PsiChoice psiChoice(int nationalAnnex);

// The layout of an information window when it loads (InfoMEMBRIX at its
// design size); nothing for another name.
std::optional<InfoWindowLayout> infoWindowLayout(const Model& m, std::string_view window);

// InfoMEMBRIX at a window size: its picture fills 0.96 of the width and
// 0.92 of the height.
PanePlace infoMembrixImage(double windowWidth, double windowHeight);

// Draws the pictures of an information window into its panes (their
// surfaces from m.ui); InfoMEMBRIX stretched to its pane, the others at
// their own size.
void showInfoPictures(Model& m, std::string_view window);

// Whether a click on a control of an information window (the window's own
// name or "" for its free surface) closes it: InfoPsi and InfoULS on the
// surface and the picture, InfoVipping on its surface only; InfoMEMBRIX and
// infoendsupport never.
bool infoClickCloses(std::string_view window, std::string_view control);

// --- about -------------------------------------------------------------------------

// The caption and labels of the about window: the program's name in the
// accent colour, its subtitle and version, what it does, and two links to
// the program's own help documents (in the accent colour).
ControlUpdates aboutUpdates(const Model& m);

// The pictures of the about window: the program's emblem (Picture1) and a
// small beam (Picture5), each at its own size.
void showAboutPictures(Model& m);

// ab1, ab2, ab3 and Picture5 close the about window; ab4 and Picture1 do
// nothing.
bool aboutClickCloses(std::string_view control);

// The help document a link label of the about window opens (ab5, ab6);
// nullptr for another control.
const char* aboutLinkDocument(std::string_view control);

// A click on a link label: opens its document with the desktop. A missing
// document is reported with its name; one the desktop cannot open with
// " There was an error when trying to open a default browser ". The about
// window stays open either way.
void openAboutLink(Model& m, std::string_view control);

}  // namespace membrix
