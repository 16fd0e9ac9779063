#include "graphics/section_sketch.h"

#include <cmath>

#include "graphics/canvas.h"
#include "graphics/section_outline.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {

namespace {

// The outline routine of the family's sketch; nullptr where it draws its
// picture only.
OutlineRoutine routineOf(SketchOutline o) {
  switch (o) {
    case SketchOutline::B2Tw: return drawDimsB2Tw;
    case SketchOutline::B1B2: return drawDimsB1B2;
    case SketchOutline::B1: return drawDimsB1;
    case SketchOutline::Tube: return drawTubeDims;
    default: return nullptr;
  }
}

bool hasSketch(SketchOutline o) { return o != SketchOutline::None && o != SketchOutline::Unset; }

// The pane's picture of a table family: "picture_db.picNN".
std::string tablePicture(int16_t type) {
  std::string nn = std::to_string(type);
  return "picture_db.pic" + std::string(nn.size() < 2 ? "0" : "") + nn;
}

std::string weldedBoxPicture(const Model& m) {
  if (m.aBox != 0.0f) return "picture_bu.pic23";  // flanges overhang the webs
  if (m.hBox > m.bBox) return "picture_bu.pic23a";
  if (m.hBox < m.bBox) return "picture_bu.pic23b";
  return "picture_bu.pic23c";
}

}  // namespace

OutlineRoutine outlineRoutine(int16_t sectionType) {
  return routineOf(sectionTraits(sectionType).outline);
}

std::string sectionWindowName(int16_t sectionType) {
  std::string nn = std::to_string(sectionType);
  return "p" + std::string(nn.size() < 2 ? "0" : "") + nn;
}

std::string sectionPictureName(const Model& m) {
  const int16_t type = m.sectionType;
  switch (sectionTraits(type).picture) {
    case SectionPicture::Table:
      return tablePicture(type);
    case SectionPicture::TableTurnable:
      // Standing as tabulated, or turned by 90 degrees.
      return tablePicture(type) + (m.rhsOrientation == 1 ? "" : "_90");
    case SectionPicture::SingleSymmetricI:
      // pic22a has the wider flange at the bottom.
      return m.b1ISingleSym < m.b2ISingleSym ? "picture_bu.pic22a"
                                             : "picture_bu.pic22";
    case SectionPicture::WeldedBox:
      return weldedBoxPicture(m);
    case SectionPicture::Welded:
      return "picture_bu.pic" + std::to_string(type);
    case SectionPicture::StiffenedPlate:
      return "picture_sp.pic" + std::to_string(type);
    case SectionPicture::BritishI:
      switch (m.britishIProfileType) {
        case 1: return "picture_uk.picub";
        case 2: return "picture_uk.picuc";
        case 3: return "picture_uk.picubp";
        default: return "";
      }
    case SectionPicture::BritishJ:
      return "picture_uk.picj";
    case SectionPicture::BritishChannel:
      switch (m.britishChannelProfileType) {
        case 1: return "picture_uk.picpfc";
        case 2: return "picture_uk.picch";
        default: return "";
      }
    default:
      return "";
  }
}

void drawProfile(Model& m) {
  const SketchOutline outline = sectionTraits(m.sectionType).outline;
  if (!hasSketch(outline)) return;
  const OutlineRoutine routine = routineOf(outline);
  const std::string window = sectionWindowName(m.sectionType);
  // A window not loaded is not drawn (it draws itself when it loads).
  if (!m.ui->loaded(window)) return;
  Surface* pane = m.ui->pane(window, "pic1");
  if (!pane) return;  // no window to draw on (the engine runs headless)
  Canvas& t = pane->canvas();
  auto setBorder = [&](int style) {
    m.ui->apply({setNumber(window, "pic1", Prop::BorderStyle, style)});
  };

  // The general profile has no outline mode: always its picture.
  if (!routine) {
    setBorder(0);
    t.SetPicture(sectionPictureName(m));
    return;
  }

  t.SetPicture("");
  setBorder(1);

  // Picture mode: the stored pictures carry their own frame.
  if (m.figureNotToScale != 0) {
    setBorder(0);
    t.SetPicture(sectionPictureName(m));
    return;
  }

  // Outline mode: a square of 1.8 times the larger extent (the tube's width
  // always), the bounding box centred in it.
  const double W = m.outlineWidth, H = m.outlineHeight;
  const double S = outline == SketchOutline::Tube ? 1.8 * W
                   : W > H                        ? 1.8 * W
                                                  : 1.8 * H;
  // No outline published (or extents that are no size): an empty pane
  // rather than a scale of no extent.
  if (!(S > 0) || !std::isfinite(S)) return;
  t.Scale(0, 0, S, S);
  routine(m, t, (S - W) / 2, (S - H) / 2);
}

}  // namespace membrix
