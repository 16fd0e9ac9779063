#include "main/info_windows.h"

#include "graphics/canvas.h"
#include "graphics/picture_store.h"
#include "input/vortex_window.h"
#include "main/help.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* A = kAboutWindow;

// A pane that shows no picture keeps its design size.
constexpr PictureSize kEmptyPane{400, 300};

PictureSize sizeOf(const std::string& picture) {
  if (picture.empty()) return kEmptyPane;
  return storedPictureSize(picture).value_or(kEmptyPane);
}

// A window around one picture pane at (left, top) fractions of its size;
// the window is `across` x `down` times the pane.
InfoWindowLayout around(std::string caption, std::string control, std::string picture,
                        double left, double top, double across, double down) {
  const PictureSize s = sizeOf(picture);
  InfoWindowLayout l;
  l.caption = std::move(caption);
  l.width = across * s.width;
  l.height = down * s.height;
  l.panes.push_back({std::move(control), std::move(picture), left * s.width, top * s.height,
                     s.width, s.height});
  return l;
}

// The design size of InfoMEMBRIX: its picture at its own size.
PictureSize membrixWindowSize() {
  const PictureSize s = sizeOf("InfoMEMBRIX.Image1");
  return {s.width / 0.96, s.height / 0.92};
}

}  // namespace

PsiChoice psiChoice(int nationalAnnex) {
  switch (nationalAnnex) {
    case 0:
    case 7:
    case 8: return {"Psi-factors - Eurocode", "PicturesHelp.EurocodePsi"};
    case 1: return {"Psi-factors - Norway", "PicturesHelp.NorwayPsi"};
    case 2: return {"Psi-factors - Sweden", "PicturesHelp.SwedenPsi"};
    case 3: return {"Psi-factors - Denmark", "PicturesHelp.DenmarkPsi"};
    case 4: return {"Psi-factors - UK", "PicturesHelp.UKPsi"};
    case 5: return {"Psi-factors - Finland", "PicturesHelp.FinlandPsi"};
    case 6: return {"Psi-factors - German", "PicturesHelp.GermanPsi"};
    default: return {"Psi Factors", ""};
  }
}

PanePlace infoMembrixImage(double windowWidth, double windowHeight) {
  return {"Image1", "InfoMEMBRIX.Image1", 0.02 * windowWidth, 0.02 * windowHeight,
          0.96 * windowWidth, 0.92 * windowHeight};
}

std::optional<InfoWindowLayout> infoWindowLayout(const Model& m, std::string_view window) {
  if (window == "InfoPsi") {
    PsiChoice c = psiChoice(m.nationalAnnex);
    return around(std::move(c.caption), "pic1", std::move(c.picture), 0.025, 0.03, 1.05, 1.12);
  }
  if (window == "InfoULS")
    return around("Partial Factors ref DNV-OS-C101", "pic1", "InfoULS.pic1", 0.015, 0.05,
                  1.03, 1.2);
  if (window == "infoendsupport")
    return around("End Support", "pic1", "infoendsupport.pic1", 0.015, 0.05, 1.03, 1.18);
  if (window == kTerrainInfoWindow)
    return around(kTerrainInfoCaption, "pic1", "infoVortex.pic1", 0.015, 0.03, 1.03, 1.06);
  if (window == "InfoVipping") {
    const PictureSize moments = sizeOf("InfoVipping.Picture1");
    const PictureSize loads = sizeOf("InfoVipping.piccfactor");
    const double both = moments.width + loads.width;
    InfoWindowLayout l;
    l.caption = "Lateral Torsional buckling";
    l.width = 1.15 * both;
    l.height = 1.25 * loads.height;
    const double top = 0.14 * loads.height, gap = 0.05 * both;
    l.panes.push_back({"Picture1", "InfoVipping.Picture1", gap, top, moments.width,
                       moments.height});
    l.panes.push_back({"piccfactor", "InfoVipping.piccfactor", 2 * gap + moments.width, top,
                       loads.width, loads.height});
    l.labels.push_back({"Label2", "End Moment", gap, 0.06 * loads.height});
    l.labels.push_back({"Label1", "Lateral Load", 2 * gap + moments.width, 0.06 * loads.height});
    return l;
  }
  if (window == "InfoMEMBRIX") {
    const PictureSize w = membrixWindowSize();
    InfoWindowLayout l;
    l.caption = "M-V-Deformation & Mode shapes ";
    l.width = w.width;
    l.height = w.height;
    l.panes.push_back(infoMembrixImage(w.width, w.height));
    return l;
  }
  return std::nullopt;
}

void showInfoPictures(Model& m, std::string_view window) {
  const auto layout = infoWindowLayout(m, window);
  if (!layout) return;
  for (const PanePlace& p : layout->panes) {
    Surface* s = m.ui->pane(std::string(window), p.control);
    if (!s) continue;
    if (window == "InfoMEMBRIX") {
      // The picture stretches to its pane, whatever the window's size.
      s->canvas().BackColor = kWhite;
      s->canvas().SetPicture("");
      drawStoredPicture(*s, p.picture, {0, 0}, s->width(), s->height());
    } else {
      s->canvas().SetPicture(p.picture);
    }
  }
}

bool infoClickCloses(std::string_view window, std::string_view control) {
  const bool surface = control.empty() || control == window;
  if (window == "InfoPsi" || window == "InfoULS") return surface || control == "pic1";
  if (window == "InfoVipping") return surface;
  return false;
}

ControlUpdates aboutUpdates(const Model& m) {
  const double accent = m.accentColor;
  return {
      setText(A, A, "About Membrix EC3"),
      setText(A, "ab1", "Membrix EC3"),
      setNumber(A, "ab1", Prop::ForeColor, accent),
      setText(A, "ab2", "Member Design Program incl updates til Jan 2021"),
      setText(A, "ab3", "Version 1.3.1 "),
      setText(A, "ab4", "Design of single steel members to EN 1993-1-1"),
      setText(A, "ab5", "Help"),
      setNumber(A, "ab5", Prop::ForeColor, accent),
      setText(A, "ab6", "Theory Manual"),
      setNumber(A, "ab6", Prop::ForeColor, accent),
  };
}

void showAboutPictures(Model& m) {
  for (const char* pane : {"Picture1", "Picture5"})
    if (Surface* s = m.ui->pane(A, pane)) s->canvas().SetPicture(std::string("about.") + pane);
}

bool aboutClickCloses(std::string_view control) {
  return control == "ab1" || control == "ab2" || control == "ab3" || control == "Picture5";
}

const char* aboutLinkDocument(std::string_view control) {
  if (control == "ab5") return kHelpDocument;
  if (control == "ab6") return kTheoryManual;
  return nullptr;
}

void openAboutLink(Model& m, std::string_view control) {
  if (const char* document = aboutLinkDocument(control))
    openHelpDocument(m, document, kBrowserMessage);
}

}  // namespace membrix
