#include "graphics/member_elevation.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "checks/settings_in_use.h"
#include "graphics/figure.h"
#include "model/model.h"
#include "model/ui.h"

namespace membrix {

namespace {

// Frame units: x across 1000, y up 300. The member runs from x = 150 (the
// end x = 0) to x = 850 (the end x = L); its web lies between the flanges
// y = 150 to 159 and y = 231 to 240.
constexpr double kLeft = 150, kRight = 850, kSpan = kRight - kLeft;
constexpr double kBottom = 150, kWebBottom = 159, kWebTop = 231, kTop = 240;

// The support symbols of the elevation, all black.
void supports(Figure& f, int16_t supportCase) {
  SupportSymbols s;
  s.pin = [&] {
    f.disc(150, 132, 18);
    f.line(80, 114, 220, 114);
  };
  s.triangle = [&] {
    // 28 lines down from the apex (0.095 H = 28.5, halves to even), 40 to
    // either side at the base.
    f.rowsCentred(850, 150, -1, 0, 40.0 / 28, 0, 28);
    f.line(780, 123, 920, 123);
  };
  s.fixedLeft = [&] {
    f.line(150, 120, 150, 270);
    f.strokes(100, 150, 135, 21, 7);
  };
  s.fixedRight = [&] {
    f.line(850, 120, 850, 270);
    f.strokes(850, 900, 135, 21, 7);
  };
  s.springLeft = [&] {
    f.coil(195, 110, 40, 100, 30, 110, 20);
    f.line(50, 120, 130, 120);
    f.line(90, 120, 90, 201);
  };
  s.springRight = [&] {
    f.coil(195, 890, 40, 900, 30, 890, 20);
    f.line(950, 120, 870, 120);
    f.line(910, 120, 910, 201);
  };
  drawSupports(supportCase, s);
}

// Transverse web stiffeners at the spacing a: n = 1000 L / a panels, each
// s = 700 / n frame units wide, both rounded to whole numbers.
void webStiffeners(const Model& m, Figure& f) {
  if (!(m.aStiffener > 0)) return;
  const double n = roundHalfEven(1000.0 * m.L / m.aStiffener);
  if (!(n >= 1) || !std::isfinite(n)) return;  // a spacing above twice the member
  const double s = roundHalfEven(kSpan / n);
  if (!(s >= 1)) return;  // more than 1400 panels: no room for a line
  // The rounded spacing may add up to more than the member: no stiffener
  // is drawn beyond its end.
  for (double i = 1; i <= n - 1 && i * s < kSpan; ++i)
    f.line(kLeft + i * s, kWebBottom, kLeft + i * s, kWebTop);
}

// Lateral restraints as dots on the compression flange: the top flange when
// the moment at mid-span is positive, else the bottom one. After a run that
// failed no moment is known (the model holds the member before it's): the
// top flange, that of a beam in sagging.
void lateralRestraints(const Model& m, Figure& f, int k) {
  if (k <= 0) return;
  const double level = lastRunFailed(m) || m.MyAtMid > 0 ? kTop : kBottom;
  float x = static_cast<float>(kLeft);
  for (int i = 1; i <= k; ++i) {
    x = static_cast<float>(x + kSpan / (k + 1));
    f.disc(x, level, 6);
  }
}

void charPoints(const Model& m, Figure& f) {
  if (m.calcPointMode == 0) return;
  f.t.DrawStyle = line_style::DashDot;
  // At most the three points the calculation-point window holds.
  const int count = std::min<int>(m.charPointCount, 3);
  for (int i = 1; i <= count; ++i) {
    const double x = kLeft + kSpan * m.charPointX[i] / m.L;
    f.line(x, 120, x, 270);
  }
  f.t.DrawStyle = line_style::Solid;
}

}  // namespace

void drawMember(Model& m, Canvas& t, double x0, double y0, int16_t printMode) {
  Figure f(t, x0, y0);
  if (printMode == 0) {
    t.Cls();
    t.Scale(0, 300, 1000, 0);
  } else {
    f.pageFrame(0, 0, 1000, 300);
  }

  // Flanges blue, the web in the colour of inactive window borders.
  t.ForeColor = kBlue;
  t.FillStyle = fill_style::Solid;
  t.DrawStyle = line_style::Solid;
  t.FillColor = kBlue;
  f.box(kLeft, kBottom, kRight, kWebBottom);
  f.box(kLeft, kWebTop, kRight, kTop);
  t.FillColor = kSystemInactiveBorder;
  f.box(kLeft, kWebBottom, kRight, kWebTop);

  t.ForeColor = kBlack;
  t.FillColor = kBlack;
  for (double y : {kBottom, kWebBottom, kTop, kWebTop}) f.line(kLeft, y, kRight, y);
  f.line(kLeft, kBottom, kLeft, kTop);
  f.line(kRight, kBottom, kRight, kTop);

  // The dimension line of the length, open in the middle for the length.
  f.line(150, 51, 300, 51);
  f.line(150, 24, 150, 90);
  f.line(850, 48, 700, 48);
  f.line(850, 24, 850, 90);

  if (printMode != 0) {
    f.print(320, 99, "L = ", AfterPrint::StayOnLine);
    t.Print(fmt(m, m.L, "#0.000") + " m");
  } else {
    // The length field, centred on x = 500 with its upper edge at y = 90.
    m.ui->apply({setNumber(kMainWindow, "il", Prop::CentreX, t.deviceX(x0 + 500)),
                 setNumber(kMainWindow, "il", Prop::Top, t.deviceY(y0 + 90))});
  }

  // What the family takes of the end supports and restraints.
  const SettingsInUse inUse = settingsInUse(m);
  if (inUse.endPost == 1) {
    f.line(160, kWebBottom, 160, kWebTop);
    if (m.supportCase != support::Cantilever) f.line(840, kWebBottom, 840, kWebTop);
  }
  if (inUse.webStiffeners == 1) webStiffeners(m, f);

  t.DrawWidth = 2;
  lateralRestraints(m, f, inUse.lateralRestraints);
  t.DrawWidth = 1;

  charPoints(m, f);
  supports(f, m.supportCase);
}

void drawMemberPane(Model& m) {
  if (Surface* pane = m.ui->pane(kMainWindow, "pic11"))
    drawMember(m, pane->canvas(), 1, 1, 0);
}

}  // namespace membrix
