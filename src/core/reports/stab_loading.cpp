#include "reports/stab_loading.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/number_format.h"
#include "graphics/canvas.h"
#include "graphics/colour.h"
#include "graphics/text_fit.h"
#include "model/model.h"
#include "reports/report_page.h"

namespace membrix {

namespace {

constexpr const char* kCategories[] = {"G", "Q1", "Q2"};
// Between two axial sums on one line.
constexpr const char* kAxialGap = "    ";
// The lines between the blocks of the loading information, and from one
// row of a load table to the next. (A whole line to a table row and 0.3
// lines between the blocks left the fullest pages running past the page's
// foot.)
constexpr float kBlockGap = 0.2f;
constexpr float kRowPitch = 0.9f;

// One direction's loads as the split left them, by category G, Q1, Q2.
struct LoadTable {
  const char* title;
  const char* momentLabel;
  const float* uniform[3];
  const Arr<float, 4>* qt1[3];
  const Arr<float, 4>* qt2[3];
  const Arr<float, 9>* pointLoads[3];
  const Arr<float, 9>* moments[3];
};

class LoadingBlock {
 public:
  explicit LoadingBlock(ReportPage& p) : m_(p.m), c_(p.c), x_(p.m.block1LabelX) {}

  void print();

 private:
  // A text at an offset from block1LabelX on the current line.
  void at(double offset, std::string_view text) {
    c_.CurrentX = x_ + offset;
    c_.CurrentY = m_.reportLine;
    c_.Print(text, AfterPrint::StayOnLine);
  }
  void advance() { m_.reportLine += 1; }
  void advanceRow() { m_.reportLine += kRowPitch; }
  std::string number(double v, std::string_view pattern) const { return fmt(m_, v, pattern); }

  void axialLines();
  // The width of the column left of the diagrams.
  double columnWidth() const { return m_.block2EqualsX + 5.5 - x_; }
  void table(const LoadTable& t);
  void row(std::string_view label, const std::string& value, const std::string& position,
           int category);
  // Upright lines at offsets from block1LabelX over the current line.
  void uprights(std::initializer_list<double> offsets) {
    for (double x : offsets)
      c_.Line(x_ + x, m_.reportLine, x_ + x, m_.reportLine + kRowPitch, kBlack);
  }

  Model& m_;
  Canvas& c_;
  const double x_;
};

void LoadingBlock::print() {
  m_.reportLine += kBlockGap;
  c_.FontUnderline = true;
  at(0, "Loading information: (kN/kNm/m)");
  c_.FontUnderline = false;
  advance();
  at(0, "G=Permanent; Q1/Q2=Variable, Q1 = Main");
  advance();
  axialLines();
  // The loads the section leaves unchecked, as the section control says,
  // on as many lines as the column left of the diagrams needs.
  if (!m_.notCheckedText.empty()) {
    const Colour before = c_.ForeColor;
    c_.ForeColor = paletteColour(kColorRed);
    const double width = columnWidth();
    for (const std::string& line : breakLines(c_, wordPieces(m_.notCheckedText), width, width)) {
      at(0, line);
      advance();
    }
    c_.ForeColor = before;
  }

  const LoadTable z{"Loading in z-direction:",
                    "My",
                    {&m_.loadSumQzG, &m_.loadSumQzQ1, &m_.loadSumQzQ2},
                    {&m_.splitQt1ZG, &m_.splitQt1ZQ1, &m_.splitQt1ZQ2},
                    {&m_.splitQt2ZG, &m_.splitQt2ZQ1, &m_.splitQt2ZQ2},
                    {&m_.splitPZG, &m_.splitPZQ1, &m_.splitPZQ2},
                    {&m_.splitMyG, &m_.splitMyQ1, &m_.splitMyQ2}};
  const LoadTable y{"Loading in y-direction:",
                    "Mz",
                    {&m_.loadSumQyG, &m_.loadSumQyQ1, &m_.loadSumQyQ2},
                    {&m_.splitQt1YG, &m_.splitQt1YQ1, &m_.splitQt1YQ2},
                    {&m_.splitQt2YG, &m_.splitQt2YQ1, &m_.splitQt2YQ2},
                    {&m_.splitPYG, &m_.splitPYQ1, &m_.splitPYQ2},
                    {&m_.splitMzG, &m_.splitMzQ1, &m_.splitMzQ2}};
  if (m_.loadsInZ == 1) table(z);
  if (m_.loadsInY == 1) table(y);

  if (m_.noLateralEndforces != 1) {
    at(0, m_.includeSelfweight != 0 ? "Selfweight of member included "
                                    : "Selfweight of member not included");
    advance();
  }
  at(0, "Psi(Q1/Q2) = " + number(m_.psiQ1, "0.0") + "/" + number(m_.psiQ2, "0.0"));
}

void LoadingBlock::axialLines() {
  auto axial = [&](float sum, const char* category) {
    return "N = " + number(sum, "##0.0") + " (" + category + ")";
  };
  const std::string g = m_.loadSumNG != 0 ? axial(m_.loadSumNG, "G") : "";
  const float q1 = m_.loadSumNQ1, q2 = m_.loadSumNQ2;
  std::string q;
  if (q1 != 0) q = axial(q1, "Q1");
  if (q2 != 0) q += (q.empty() ? "" : kAxialGap) + axial(q2, "Q2");
  // All on one line where the column holds them, else the permanent sum
  // on a line of its own.
  if (!g.empty() && !q.empty() && c_.TextWidth(g + kAxialGap + q) <= columnWidth()) {
    at(0, g + kAxialGap + q);
    advance();
    return;
  }
  for (const std::string& line : {g, q})
    if (!line.empty()) {
      at(0, line);
      advance();
    }
}

void LoadingBlock::row(std::string_view label, const std::string& value,
                       const std::string& position, int category) {
  at(1, label);
  at(5, value);
  if (!position.empty()) at(19, position);
  at(33, kCategories[category]);
  uprights({-0.5, 4.5, 18.5, 31.5, 36});
  advanceRow();
}

void LoadingBlock::table(const LoadTable& t) {
  const Loads& w = m_.analysisLoads;
  m_.reportLine += kBlockGap;
  at(0, t.title);
  advance();

  c_.FillStyle = fill_style::Solid;
  c_.FillColor = kSystemScrollBar;
  c_.LineBox(x_ - 0.5, m_.reportLine, x_ + 36, m_.reportLine + kRowPitch, kBlack);
  uprights({4.5, 18.5, 31.5});
  at(0, "Load");
  at(5, "kN/kNm");
  at(19, "x/x1/x2 (m)");
  at(32, "G/Q");
  advanceRow();

  for (int c = 0; c < 3; ++c)
    if (*t.uniform[c] != 0) row("q ", number(*t.uniform[c], "##0.0"), {}, c);
  for (int i = 1; i <= 3; ++i)
    for (int c = 0; c < 3; ++c) {
      const float q1 = (*t.qt1[c])[i], q2 = (*t.qt2[c])[i];
      if (q1 == 0 && q2 == 0) continue;
      row("q", number(q1, "##0.0") + "/" + number(q2, "##0.0"),
          number(w.loadQtX1[i], "##0.000") + "/" + number(w.loadQtX2[i], "##0.000"), c);
    }
  // Every point load before every moment, each in row order.
  for (const auto* kind : {&t.pointLoads, &t.moments})
    for (int i = 1; i <= 8; ++i)
      for (int c = 0; c < 3; ++c) {
        const float value = (*(*kind)[c])[i];
        if (value == 0) continue;
        row(kind == &t.pointLoads ? "P" : t.momentLabel, number(value, "##0.0"),
            number(w.loadPMX[i], "##0.000"), c);
      }
  c_.Line(x_ - 0.5, m_.reportLine, x_ + 36, m_.reportLine, kBlack);
}

}  // namespace

void printStabLoading(ReportPage& p) { LoadingBlock(p).print(); }

}  // namespace membrix
