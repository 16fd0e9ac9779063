// results_dump: everything the program shows of seeded random members of
// every section family, one block per member, so that two builds can be
// compared byte for byte. A change that must keep every result (a change of
// the design, not of the engineering) shows that it does by an empty diff.
//
// How to compare two builds:
//   (old build)  build/bin/results_dump --seed 20261215 --per-family 300 > old.txt
//   (new build)  build/bin/results_dump --seed 20261215 --per-family 300 > new.txt
//   cmp old.txt new.txt        # equal: nothing a user sees has changed
//   diff old.txt new.txt | head # else: the first difference; the block's
//                               # "spec" line rebuilds the member in a test
// Build the old one in a worktree of its own (git worktree add ... <commit>)
// with the same compiler and flags. 300 per family is 10 200 members and
// runs in about a minute. --session runs the members one after another in
// one model, every seventh after a run of the same member that fails (no
// length), to compare what a member shows after others as well. --eq610ab
// gives every member member loads of its own under "EN 1990 Eq 6.10a/b"
// (applyMember), so that each run tries both equations.
//
// Each block holds, in this order: the member (MemberSpec::describe), the
// error state (calcError, calcErrorText), every result row's four texts
// with its ratio and colour, the largest ratios, the unchecked row, every
// control update the run sent to a window (main window, section window,
// lateral-torsional buckling window ... with text, number or list; every
// window counts as loaded), the
// texts drawn on the picture panes (result text, diagrams, section sketch)
// that the run leaves shown, in the order of their names (a pane it hides
// shows no one its drawing; the diagram panes are drawn after the run, as
// the main window draws the ones it shows), the grid of intermediate
// values, and the texts of the section property report and the section
// and stability control report. Numbers are written with 17 significant
// digits, so that no difference hides in the rounding.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/diagram_panes.h"
#include "main/main_buttons.h"
#include "model/model.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {

using test::MemberSpec;
using test::RecordingSurface;
using test::SectionFamily;

struct Options {
  unsigned seed = 20261215u;
  int perFamily = 300;
  bool session = false;
  bool reports = true;
  bool eq610ab = false;
};

void usage() {
  std::fprintf(stderr,
               "usage: results_dump [--seed N] [--per-family N] [--session] [--no-reports]"
               " [--eq610ab]\n"
               "  writes one block per member to stdout; compare two builds with cmp\n");
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seed") {
      const char* v = value();
      if (!v) return false;
      o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    } else if (a == "--per-family") {
      const char* v = value();
      if (!v) return false;
      o.perFamily = std::atoi(v);
      if (o.perFamily < 1) return false;
    } else if (a == "--session") {
      o.session = true;
    } else if (a == "--no-reports") {
      o.reports = false;
    } else if (a == "--eq610ab") {
      o.eq610ab = true;
    } else {
      return false;
    }
  }
  return true;
}

// The output, gathered in one buffer and written at the end of each block.
class Out {
 public:
  void line(const std::string& s) {
    buf_ += s;
    buf_ += '\n';
  }
  void flush() {
    std::fwrite(buf_.data(), 1, buf_.size(), stdout);
    buf_.clear();
  }

 private:
  std::string buf_;
};

std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '\n') q += "\\n";
    else if (c == '"') q += "\\\"";
    else if (c == '\\') q += "\\\\";
    else q += c;
  }
  return q + "\"";
}

const char* propName(Prop p) {
  switch (p) {
    case Prop::Text: return "Text";
    case Prop::ForeColor: return "ForeColor";
    case Prop::BackColor: return "BackColor";
    case Prop::Visible: return "Visible";
    case Prop::Enabled: return "Enabled";
    case Prop::Checked: return "Checked";
    case Prop::Items: return "Items";
    case Prop::Selected: return "Selected";
    case Prop::Picture: return "Picture";
    case Prop::Focus: return "Focus";
    case Prop::BorderStyle: return "BorderStyle";
    case Prop::CentreX: return "CentreX";
    case Prop::Top: return "Top";
  }
  return "?";
}

// A Ui that keeps every control update and gives every picture pane a
// recording surface of its own, in the order the panes were first asked
// for. Message boxes answer as a user who clicks OK (and Cancel where
// there is one) would; the messages are kept.
class DumpUi : public Ui {
 public:
  void apply(const ControlUpdates& updates) override {
    updates_.insert(updates_.end(), updates.begin(), updates.end());
  }
  Answer message(const std::string& text, MessageIcon, MessageButtons b) override {
    messages_.push_back(text);
    return b == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
  }
  Surface* pane(const std::string& window, const std::string& control) override {
    const std::string name = window + "." + control;
    for (auto& [n, s] : panes_)
      if (n == name) return s.get();
    // The panes of the main window about as large as on the screen.
    double w = 400, h = 300;
    if (control == "pic_result") w = 640, h = 180;
    if (control.rfind("Pic", 0) == 0) w = 320, h = 220;
    panes_.emplace_back(name, std::make_unique<RecordingSurface>(w, h, 96));
    return panes_.back().second.get();
  }
  bool openWithDesktop(const std::string&) override { return false; }
  // Every window is loaded, as for a user who has them all open: a run
  // writes a window only where it is loaded, and the dump shows all that a
  // run writes.
  bool loaded(const std::string&) const override { return true; }
  // The diagram panes the run leaves shown, drawn as the main window draws
  // them after a run.
  void resultsChanged() override {
    if (!model_) return;
    for (const char* name : kDiagramPanes)
      if (shown(std::string(kMainWindow) + "." + name)) drawMainDiagramPane(*model_, name);
  }
  void drawFor(Model& m) { model_ = &m; }

  void write(Out& out) const {
    for (const ControlUpdate& u : updates_) {
      std::string s = "ui " + u.window + "." + u.control + " " + propName(u.prop);
      if (u.prop == Prop::Items) {
        for (const std::string& item : u.items) s += " " + quoted(item);
      } else if (u.prop == Prop::Text || u.prop == Prop::Picture) {
        s += " " + quoted(u.text);
      } else {
        s += " " + num(u.number);
      }
      out.line(s);
    }
    for (const std::string& text : messages_) out.line("message " + quoted(text));
    std::vector<const std::pair<std::string, std::unique_ptr<RecordingSurface>>*> panes;
    for (const auto& pane : panes_) panes.push_back(&pane);
    std::sort(panes.begin(), panes.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* pane : panes)
      if (shown(pane->first)) writeTexts(out, "pane " + pane->first, *pane->second);
  }

  // Whether the pane "window.control" is shown at the end of the run: the
  // last update of its visibility (none: shown).
  bool shown(const std::string& pane) const {
    for (auto it = updates_.rbegin(); it != updates_.rend(); ++it)
      if (it->prop == Prop::Visible && it->window + "." + it->control == pane)
        return it->number != 0;
    return true;
  }

  static void writeTexts(Out& out, const std::string& where, const RecordingSurface& s) {
    for (const test::DrawCall& c : s.calls) {
      if (c.kind == test::DrawCall::Clear) {
        out.line(where + " clear");
        continue;
      }
      if (c.kind != test::DrawCall::Text) continue;
      const DrawPoint at = c.points.empty() ? DrawPoint{} : c.points[0];
      out.line(where + " text " + num(at.x) + " " + num(at.y) + " " + num(c.font.size) +
               (c.font.bold ? "b" : "") + " " + num(c.colour) + " " + quoted(c.text));
    }
  }

 private:
  ControlUpdates updates_;
  std::vector<std::string> messages_;
  std::vector<std::pair<std::string, std::unique_ptr<RecordingSurface>>> panes_;
  Model* model_ = nullptr;
};

void writeRow(Out& out, const char* name, const ResultRow& r, const std::string& extra) {
  out.line(std::string("row ") + name + " " + quoted(r[1]) + " " + quoted(r[2]) + " " +
           quoted(r[3]) + " " + quoted(r[4]) + extra);
}

void writeResults(Out& out, const Model& m) {
  out.line("calcError " + num(m.calcError));
  out.line("calcErrorText " + quoted(m.calcErrorText));
  writeRow(out, "section1", m.sectionRow1Text,
           " IR " + num(m.sectionRow1IR) + " colour " + num(m.sectionRow1Color));
  writeRow(out, "section2", m.sectionRow2Text,
           " IR " + num(m.sectionRow2IR) + " colour " + num(m.sectionRow2Color));
  writeRow(out, "section3", m.sectionRow3Text,
           " IR " + num(m.sectionRow3IR) + " colour " + num(m.sectionRow3Color));
  writeRow(out, "buckling1", m.bucklingRow1Text, " colour " + num(m.bucklingRow1Color));
  writeRow(out, "buckling2", m.bucklingRow2Text, " colour " + num(m.bucklingRow2Color));
  writeRow(out, "buckling3", m.bucklingRow3Text, " colour " + num(m.bucklingRow3Color));
  writeRow(out, "deflectionY", m.deflectionYText, " colour " + num(m.deflectionYColor));
  writeRow(out, "deflectionZ", m.deflectionZText, " colour " + num(m.deflectionZColor));
  out.line("notChecked " + quoted(m.notCheckedText));
  out.line("sectionIRMax " + num(m.sectionIRMax) + " bucklingIRMax " + num(m.bucklingIRMax) +
           " IR610a " + num(m.IR610a) + " IR610b " + num(m.IR610b));
}

void writeGrid(Out& out, const Model& m) {
  const DetailedResultGrid g = detailedResultGrid(m);
  for (int r = 0; r < DetailedResultGrid::kRows; ++r) {
    std::string s = "grid " + std::to_string(r);
    bool any = false;
    for (int c = 0; c < DetailedResultGrid::kColumns; ++c) {
      const ResultCell& cell = g.at(r, c);
      any = any || !cell.text.empty();
      s += " " + quoted(cell.text) + (cell.bold ? "b" : "") + (cell.shaded ? "s" : "");
    }
    if (any) out.line(s);
  }
}

// A report page on the recording surface of an A4 page at 600 dpi, as the
// report benchmark records it. Only after a run that finished: the print
// commands refuse to print after one that failed.
void writeReport(Out& out, Model& m, const char* name, void (*printPage)(ReportPage&)) {
  RecordingSurface page(4800, 6800, 600, {4.5, 10});
  page.setPaper(4961, 7016);
  try {
    ReportPage p{m, page.canvas(), {"24.12.2024", 9, 5}};
    printPage(p);
  } catch (const std::exception& e) {
    out.line(std::string("report ") + name + " failed " + quoted(e.what()));
  }
  DumpUi::writeTexts(out, std::string("report ") + name, page);
}

// The member's input into m. With --eq610ab every member takes member
// loads under "EN 1990 Eq 6.10a/b": its axial force and uniform load in z
// permanent, its load in y variable (Q1), and a variable point load Q1 in
// z at 0.37 L against the load in z (0.3 to 0.9 times q L, by the member's
// number, so that the random draws stay those of the plain dump), which
// gives the two equations diagrams of other shapes and signs.
void applyMember(const MemberSpec& s, Model& m, const Options& o, int member) {
  if (!o.eq610ab) {
    s.applyTo(m);
    return;
  }
  MemberSpec t = s;
  t.loadMode = kLoadModeMemberLoads;
  if (t.qz == 0) t.qz = (member % 2 == 0 ? 1.0f : -1.0f) * 400 / (t.L * t.L);
  t.applyTo(m);
  const double share = 0.3 + 0.6 * (member * 0.6180339887 - static_cast<int>(member * 0.6180339887));
  m.combinationRule = rule::Eq610ab;
  m.loadQCategory[2] = kCategoryQ1;
  m.loadPMKind[1] = 0;
  m.loadPMValue[1] = static_cast<float>(-share * t.qz * t.L);
  m.loadPMX[1] = 0.37f * t.L;
  m.loadPMDirection[1] = kDirectionZ;
  m.loadPMCategory[1] = kCategoryQ1;
}

// The member's run with everything it shows, into the output.
void dumpRun(Out& out, Model& m, const Options& o) {
  DumpUi ui;
  ui.drawFor(m);
  Ui* before = m.ui.get();
  m.ui = &ui;
  recalculate(m);
  out.line(lastRunFailed(m) ? "run failed" : "run ok");
  writeResults(out, m);
  ui.write(out);
  writeGrid(out, m);
  if (o.reports && !lastRunFailed(m)) {
    writeReport(out, m, "property", printPropPage);
    writeReport(out, m, "stability", printStabPage);
  }
  m.ui = before;
}

int run(const Options& o) {
  const std::unique_ptr<Model> started = test::startedModel();
  auto work = std::make_unique<Model>(*started);
  auto session = std::make_unique<Model>(*started);
  Out out;
  const auto families = test::sectionFamilies();
  int member = 0;
  for (std::size_t f = 0; f < families.size(); ++f) {
    // The same draws as the property tests make for the family's members.
    std::mt19937 rng(o.seed + static_cast<unsigned>(f) * 7919u);
    for (int k = 0; k < o.perFamily; ++k) {
      MemberSpec s = test::randomSection(rng, families[f], *started);
      // The section's own resistances, without loads, scale the loads.
      MemberSpec bare = s;
      test::randomLoads(rng, bare, {});
      *work = *started;
      bare.applyTo(*work);
      recalculate(*work);
      const test::RoughResistances r =
          lastRunFailed(*work) ? test::RoughResistances{} : test::roughResistances(*work);
      test::randomLoads(rng, s, r);

      ++member;
      out.line("== member " + std::to_string(member) + " family " + families[f].name + " " +
               std::to_string(k + 1) + " of " + std::to_string(o.perFamily));
      out.line("spec " + s.describe());
      Model* m = work.get();
      if (o.session) {
        m = session.get();
        if (member % 7 == 0) {
          // A run of the same member that fails first.
          applyMember(s, *m, o, member);
          m->L = 0;
          recalculate(*m);
          out.line("after a failed run: " + quoted(m->calcErrorText));
        }
      } else {
        *m = *started;
      }
      applyMember(s, *m, o, member);
      dumpRun(out, *m, o);
      out.flush();
    }
  }
  out.line("== end " + std::to_string(member) + " members");
  out.flush();
  return 0;
}

}  // namespace
}  // namespace membrix

int main(int argc, char** argv) {
  membrix::Options o;
  if (!membrix::parse(argc, argv, o)) {
    membrix::usage();
    return 2;
  }
  return membrix::run(o);
}
