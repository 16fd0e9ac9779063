#include "input/endforce_form.h"

#include <array>
#include <cctype>

#include "analysis/load_tables.h"
#include "base/number_format.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

constexpr const char* W = kEndforceWindow;
constexpr uint32_t kNoteColor = rgb(192, 0, 0);

constexpr std::array<const char*, 9> kCycle = {"ine",  "imy1", "imy2", "ivz1", "ivz2",
                                               "imz1", "imz2", "ivy1", "ivy2"};

// Enter in Vz2: on to the Mz field of the families with forces about z,
// back to My1 for those loaded in the z plane only, to N for the welded
// single-symmetric I; the others stay.
std::string afterVz2(const Model& m) {
  switch (sectionTraits(m.sectionType).afterVz2) {
    case EndforceAfterVz2::ToMz1: return "imz1";
    case EndforceAfterVz2::ToMy1: return "imy1";
    case EndforceAfterVz2::ToN: return "ine";
    default: return {};
  }
}

InputField forceField(const char* control, float Model::*scalar,
                      Arr<float, 2> Model::*pair, int end,
                      std::function<std::string(const Model&)> next) {
  InputField f;
  f.control = control;
  if (scalar) {
    f.get = [scalar](const Model& m) { return static_cast<double>(m.*scalar); };
    f.set = [scalar](Model& m, double v) { m.*scalar = static_cast<float>(v); };
  } else {
    f.get = [pair, end](const Model& m) { return static_cast<double>((m.*pair)[end]); };
    f.set = [pair, end](Model& m, double v) { (m.*pair)[end] = static_cast<float>(v); };
  }
  f.pattern = "#0.0";
  f.next = std::move(next);
  // A force the family leaves out is named beside its group.
  f.afterRecalculate = [](Model& m) { m.ui->apply(endforceNotesCalledFor(m)); };
  // Named as the window captions the field: N, My1, Vz2 ...
  std::string name = std::string_view(control) == "ine" ? "N" : std::string(control + 1);
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  // Moments in kNm, forces in kN (the window's heading "kN, kNm").
  const char* unit = name[0] == 'M' ? "kNm" : "kN";
  return eitherSignUpTo(std::move(f), physical::kLoad, name, unit);
}

std::function<std::string(const Model&)> to(const char* next) {
  return [next](const Model&) { return std::string(next); };
}

InputForm buildEndforceForm() {
  InputForm f{W, {}, kEndforceCaption};
  f.fields.push_back(forceField("ine", &Model::NEndforce, nullptr, 0, [](const Model& m) {
    // A family without My, Vz end forces (the T) stays in N.
    return usesEndforcesZ(m.sectionType) ? std::string("imy1") : std::string();
  }));
  f.fields.push_back(forceField("imy1", nullptr, &Model::MyEndforce, 1, to("imy2")));
  f.fields.push_back(forceField("imy2", nullptr, &Model::MyEndforce, 2, to("ivz1")));
  f.fields.push_back(forceField("ivz1", nullptr, &Model::VzEndforce, 1, to("ivz2")));
  f.fields.push_back(forceField("ivz2", nullptr, &Model::VzEndforce, 2, afterVz2));
  f.fields.push_back(forceField("imz1", nullptr, &Model::MzEndforce, 1, to("imz2")));
  f.fields.push_back(forceField("imz2", nullptr, &Model::MzEndforce, 2, to("ivy1")));
  f.fields.push_back(forceField("ivy1", nullptr, &Model::VyEndforce, 1, to("ivy2")));
  f.fields.push_back(forceField("ivy2", nullptr, &Model::VyEndforce, 2, to("ine")));
  return f;
}

bool anyNonZero(const Arr<float, 2>& a, const Arr<float, 2>& b) {
  return a[1] != 0 || a[2] != 0 || b[1] != 0 || b[2] != 0;
}

struct Group {
  bool used;
  bool forces;  // one of its forces is not 0
  bool shown() const { return used || forces; }
  bool note() const { return !used && forces; }
};

Group groupN(const Model& m) { return {usesEndforceN(m.sectionType), m.NEndforce != 0}; }
Group groupZ(const Model& m) {
  return {usesEndforcesZ(m.sectionType), anyNonZero(m.MyEndforce, m.VzEndforce)};
}
Group groupY(const Model& m) {
  return {usesEndforcesY(m.sectionType), anyNonZero(m.MzEndforce, m.VyEndforce)};
}

}  // namespace

const InputForm& endforceInputForm() {
  static const InputForm form = buildEndforceForm();
  return form;
}

bool usesEndforceN(int16_t t) { return carriesAxialLoads(t); }
bool usesEndforcesZ(int16_t t) { return carriesEndForcesZ(t); }
bool usesEndforcesY(int16_t t) { return carriesEndForcesY(t) && carriesLoadsInY(t); }

ControlUpdates endforceFields(const Model& m) {
  ControlUpdates u;
  for (const auto& f : endforceInputForm().fields) {
    u.push_back(showField(m, endforceInputForm(), f));
    u.push_back(setNumber(W, f.control, Prop::BackColor, kFieldNormalColor));
  }
  return u;
}

ControlUpdates notUsedNote(const std::string& window, const std::string& label, bool shown) {
  return {setText(window, label, shown ? kEndforceNotUsed : ""),
          setNumber(window, label, Prop::ForeColor, kNoteColor),
          setNumber(window, label, Prop::Visible, shown ? 1 : 0)};
}

ControlUpdates endforceNotes(const Model& m) {
  ControlUpdates u;
  const std::pair<const char*, Group> notes[] = {
      {"lblNNote", groupN(m)}, {"lblMyVzNote", groupZ(m)}, {"lblMzVyNote", groupY(m)}};
  for (const auto& [label, group] : notes)
    for (auto& c : notUsedNote(W, label, group.note())) u.push_back(std::move(c));
  return u;
}

ControlUpdates endforceNotesCalledFor(const Model& m) {
  ControlUpdates u;
  const std::pair<const char*, Group> notes[] = {
      {"lblNNote", groupN(m)}, {"lblMyVzNote", groupZ(m)}, {"lblMzVyNote", groupY(m)}};
  for (const auto& [label, group] : notes)
    if (group.note())
      for (auto& c : notUsedNote(W, label, true)) u.push_back(std::move(c));
  return u;
}

ControlUpdates endforceGroups(const Model& m) {
  const Group n = groupN(m);
  ControlUpdates u = {setNumber(W, "fr310", Prop::Visible, groupZ(m).shown() ? 1 : 0),
                      setNumber(W, "fr311", Prop::Visible, groupY(m).shown() ? 1 : 0)};
  for (const char* c : {"ine", "Label16", "Label17"})
    u.push_back(setNumber(W, c, Prop::Visible, n.shown() ? 1 : 0));
  for (auto& c : endforceNotes(m)) u.push_back(std::move(c));
  return u;
}

void showEndforces(Model& m) {
  ControlUpdates u = endforceFields(m);
  for (auto& c : endforceGroups(m)) u.push_back(std::move(c));
  m.ui->apply(u);
}

void activateEndforce(Model& m) {
  m.loadMode = kLoadModeEndForces;
  m.steps.recalculate(m);
  showEndforces(m);
}

std::string endforceMove(std::string_view control, bool down,
                         const std::function<bool(const std::string&)>& shown) {
  const int n = static_cast<int>(kCycle.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (control == kCycle[static_cast<std::size_t>(i)]) at = i;
  if (at < 0) return {};
  for (int step = 1; step < n; ++step) {
    const int i = ((at + (down ? step : -step)) % n + n) % n;
    const std::string target = kCycle[static_cast<std::size_t>(i)];
    if (!shown || shown(target)) return target;
  }
  return {};
}

}  // namespace membrix
