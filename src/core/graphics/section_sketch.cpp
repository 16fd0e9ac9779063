#include "graphics/section_sketch.h"

#include <cmath>

#include "graphics/canvas.h"
#include "graphics/section_outline.h"
#include "model/model.h"

namespace membrix {

namespace {

struct SketchRow {
  int16_t type;
  OutlineRoutine outline;  // nullptr: the family is shown by its picture only
};

constexpr SketchRow kSketchRows[] = {
    {section::HEA, drawDimsB2Tw},          {section::HEB, drawDimsB2Tw},
    {section::HEM, drawDimsB2Tw},          {section::IPE, drawDimsB2Tw},
    {section::UPE, drawDimsB2Tw},          {section::SHS, drawDimsB2Tw},
    {section::RHS, drawDimsB2Tw},          {section::CFSHS, drawDimsB2Tw},
    {section::CFRHS, drawDimsB2Tw},        {section::AngleEqual, drawDimsB2Tw},
    {section::AngleUnequal, drawDimsB2Tw}, {section::INP, drawDimsB2Tw},
    {section::UNP, drawDimsB2Tw},          {section::IDoubleSym, drawDimsB2Tw},
    {section::ISingleSym, drawDimsB1B2},   {section::Box, drawDimsB1B2},
    {section::HSQSym, drawDimsB1B2},       {section::HSQNonSym, drawDimsB1B2},
    {section::Tee, drawDimsB1B2},          {section::BoxNonSym, drawDimsB1B2},
    {section::Flatbar, drawDimsB2Tw},      {section::Tube, drawTubeDims},
    {section::General, nullptr},           {section::PlateFlatbar, drawDimsB1B2},
    {section::PlateL, drawDimsB1},         {section::PlateLWeld, drawDimsB1B2},
    {section::PlateBulbFlat, drawDimsB1},  {section::PlateTee, drawDimsB1B2},
    {section::UB, drawDimsB2Tw},           {section::J, drawDimsB2Tw},
    {section::PFC, drawDimsB2Tw},
};

const SketchRow* sketchRow(int16_t type) {
  for (const auto& row : kSketchRows)
    if (row.type == type) return &row;
  return nullptr;
}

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
  const SketchRow* row = sketchRow(sectionType);
  return row ? row->outline : nullptr;
}

std::string sectionWindowName(int16_t sectionType) {
  std::string nn = std::to_string(sectionType);
  return "p" + std::string(nn.size() < 2 ? "0" : "") + nn;
}

std::string sectionPictureName(const Model& m) {
  const int16_t type = m.sectionType;
  switch (type) {
    case section::HEA: case section::HEB: case section::HEM:
    case section::IPE: case section::UPE: case section::SHS:
    case section::CFSHS: case section::AngleEqual: case section::AngleUnequal:
    case section::INP: case section::UNP:
      return tablePicture(type);
    case section::RHS:
    case section::CFRHS:
      // Standing as tabulated, or turned by 90 degrees.
      return tablePicture(type) + (m.rhsOrientation == 1 ? "" : "_90");
    case section::ISingleSym:
      // pic22a has the wider flange at the bottom.
      return m.b1ISingleSym < m.b2ISingleSym ? "picture_bu.pic22a"
                                             : "picture_bu.pic22";
    case section::Box:
      return weldedBoxPicture(m);
    case section::IDoubleSym: case section::HSQSym: case section::HSQNonSym:
    case section::Tee: case section::BoxNonSym: case section::Flatbar:
    case section::Tube: case section::General:
      return "picture_bu.pic" + std::to_string(type);
    case section::PlateFlatbar: case section::PlateL: case section::PlateLWeld:
    case section::PlateBulbFlat: case section::PlateTee:
      return "picture_sp.pic" + std::to_string(type);
    case section::UB:
      switch (m.britishIProfileType) {
        case 1: return "picture_uk.picub";
        case 2: return "picture_uk.picuc";
        case 3: return "picture_uk.picubp";
        default: return "";
      }
    case section::J:
      return "picture_uk.picj";
    case section::PFC:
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
  const SketchRow* row = sketchRow(m.sectionType);
  if (!row) return;
  const std::string window = sectionWindowName(m.sectionType);
  Surface* pane = m.ui->pane(window, "pic1");
  if (!pane) return;  // no window to draw on (the engine runs headless)
  Canvas& t = pane->canvas();
  auto setBorder = [&](int style) {
    m.ui->apply({setNumber(window, "pic1", Prop::BorderStyle, style)});
  };

  // The general profile has no outline mode: always its picture.
  if (!row->outline) {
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
  const double S = m.sectionType == section::Tube ? 1.8 * W
                   : W > H                        ? 1.8 * W
                                                  : 1.8 * H;
  // No outline published (or extents that are no size): an empty pane
  // rather than a scale of no extent.
  if (!(S > 0) || !std::isfinite(S)) return;
  t.Scale(0, 0, S, S);
  row->outline(m, t, (S - W) / 2, (S - H) / 2);
}

}  // namespace membrix
