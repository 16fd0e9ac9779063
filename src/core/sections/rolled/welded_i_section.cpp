// Properties of the welded doubly symmetric I by plate sums: each plate by
// its width B, height T and lower left corner (x0, y0), x from the left
// flange edge, y from the bottom face. Torsion constant sum of
// (long side) (short side)^3 / 3; warping constant (h - tf)^2 b^3 tf / 24;
// plastic moduli of the three plates.
//
// Dimensions that leave no flat web between the flanges and their welds
// (d = h - 2 tf - 2 r <= 0, r the weld allowance) or no flat flange
// outstand beside the web and its welds (c = (b - tw - 2 r) / 2 <= 0) would
// give plates of no or negative size, a class limit divided by d <= 0 or a
// negative c / tf that reads as a stocky flange: the input fields refuse
// them, and a project file that holds them stops the calculation with a
// clear message instead.
#include "sections/rolled/welded_i_section.h"

#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"
#include "sections/shared/section_parts.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p21";

// The message of the flanges' relation to the web.
constexpr const char* kNoOutstand = " c = (b-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ";

// A flat outstand of each flange beside the web and its welds, as the
// section routine forms c.
std::string outstandRule(double b, double tw) {
  return hasFlangeOutstand(b, tw) ? std::string() : kNoOutstand;
}

}  // namespace

void setSectionIDoubleSym(Model& m) {
  const double h = m.hIDoubleSym, b = m.bIDoubleSym, tw = m.twIDoubleSym,
               tf = m.tfIDoubleSym;
  if (!(positive(h) && positive(b) && positive(tw) && positive(tf)))
    throw CalcFailure("welded I section: every dimension must be positive");
  if (!hasFlatWeb(h - 2 * tf, tw, 2))
    throw CalcFailure(std::string("welded I section: ") + kNoFlatWeb);
  if (!hasFlangeOutstand(b, tw))
    throw CalcFailure(std::string("welded I section: ") + kNoFlangeOutstand);

  const Plate plates[3] = {
      {b, tf, 0, h - tf},               // top flange
      {tw, h - 2 * tf, (b - tw) / 2, tf},  // web
      {b, tf, 0, 0},                    // bottom flange
  };
  const PlateSums s = plateSums(plates);

  m.b = f32(b);
  m.h = f32(h);
  m.tw = f32(tw);
  m.tf = f32(tf);
  m.r = weldAllowance(tw);
  const double r = m.r;
  m.d = flatWebDepth(h - 2 * tf, tw, 2);
  m.c = flangeOutstand(b, tw);
  m.hw = f32(h - 2 * tf);
  const double hw = m.hw;

  m.A = f32(s.A);
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32((4 * tf + 2 * b + 2 * (b - tw) + 2 * (h - 2 * tf)) / 1000);
  m.ey = f32(s.xc);
  m.ez = f32(s.yc);
  const double ey = m.ey, ez = m.ez;
  m.Iy = f32(s.Iy);
  m.Iz = f32(s.Iz);
  m.IzDeflection = m.Iz;
  m.Ix = s.It;
  m.Wely = f32(m.Iy / (h - ez));
  m.Welz = f32(m.Iz / (b - ey));
  m.Iw = f32((h - tf) * (h - tf) * b * b * b * tf / 24);
  m.Wply = f32((h - tf) * tf * b + hw * hw * tw / 4);
  m.Wplz = f32(b * b * tf / 2 + hw * tw * tw / 4);
  m.tmax = m.tw > m.tf ? m.tw : m.tf;

  setDesignation(m, "I " + fmtGeneral(m, m.h) + "x" + fmtGeneral(m, m.b) + "x" +
                        fmtGeneral(m, m.tw) + "x" + fmtGeneral(m, m.tf));
  publishIOutline(m, r, tf);
}

void showDimensionsIDoubleSym(Model& m) {
  m.ui->apply(showFields(m, formOnce<inputFormIDoubleSym>()));
}

void showPropertiesIDoubleSym(Model& m) {
  m.ui->apply(sectionPropertyLabels(m, kWindow));
}

InputForm inputFormIDoubleSym() {
  InputForm form{kWindow, {}};
  auto dimension = [](const char* control, auto value, float minimum,
                      const char* message, const char* next) {
    return upTo(minimumField(control, value, kAsTyped, minimum, message, next),
                physical::kDimension, Unit{"mm"});
  };
  InputField h = dimension("isth", &Model::hIDoubleSym, 20.0f, " h >= 20 ", "istb1");
  h.relation = [](const Model& m, float v) {
    return flatWebRule(v, m.tfIDoubleSym, m.twIDoubleSym);
  };
  InputField b = dimension("istb1", &Model::bIDoubleSym, 5.0f, " b >= 5 ", "isttw");
  b.relation = [](const Model& m, float v) { return outstandRule(v, m.twIDoubleSym); };
  // The bound 0.1 is the 32-bit value, so that a typed 0.1 is accepted.
  InputField tw = dimension("isttw", &Model::twIDoubleSym, 0.1f, " tw >= 0.1 ", "isttf");
  tw.relation = [](const Model& m, float v) {
    const std::string broken = outstandRule(m.bIDoubleSym, v);
    return broken.empty() ? flatWebRule(m.hIDoubleSym, m.tfIDoubleSym, v) : broken;
  };
  InputField tf = dimension("isttf", &Model::tfIDoubleSym, 0.1f, " tf >= 0.1 ", "isth");
  tf.relation = [](const Model& m, float v) {
    return flatWebRule(m.hIDoubleSym, v, m.twIDoubleSym);
  };
  form.fields = {h, b, tw, tf};
  return form;
}

}  // namespace membrix
